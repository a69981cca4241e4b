#pragma once

#include "game_ui/buttons/rected_button.h"
#include "game_ui/widgets/iconed_label.h"

namespace Tavro::UI {

/// What the two buttons with text share: a main label, perhaps a second line, and their colours. Text sizes
/// are in screen heights.
class CaptionedButton : public RectedButton {
public:
    /// Also darkens the pressed colour to match.
    void SetLabelColor(Rgba color);
    void SetPressedColor(Rgba color) { pressedLabelColor_ = color; }
    /// A size of 0 leaves that label as it is.
    void SetFontSize(float mainLabelSHSize, float addLabelSHSize);

    /// Moves the main label up to `topLabelPos`, and adds a second line below it.
    void AddBottomLabel(std::string_view labelText, float textSize, Unit topLabelPos, Unit bottomLabelPos,
                        TextAlign align, TextVAlign valign);
    void AddBottomLabel(std::string_view labelText, float textSize, Unit topLabelPos, Unit bottomLabelPos,
                        const ColorFillingStyle& active, const ColorFillingStyle& inactive, TextAlign align,
                        TextVAlign valign);
    /// Logs an error if there is no second line.
    void SetAdditionalLabelText(std::string_view text, bool textByID = false);
    /// Null if there is none.
    Label* additionalLabel() const { return additional_.label.get(); }

    void Appear() override;
    void Desappear() override;
    void SetActive(bool active, bool animate) override;
    void Hover() override;
    void Out() override;

protected:
    struct Caption {
        /// The element's own colour at rest.
        Rgba restingColor() const;
        void Fill(bool active, bool animate) const;

        Ref<Label> label;
        ColorFillingStyle active = ColorFillingStyles::DefaultWhite;
        ColorFillingStyle inactive = ColorFillingStyles::DefaultWhite_Inactive;
    };

    explicit CaptionedButton(const RectedButtonStyle& style)
        : RectedButton(style, HoveringType::sizeAndColor) {}

    /// Places and fills the main label. The constructor of a subclass calls it.
    void AdoptCaption(std::string_view name, float textSize, Caption caption);
    void SetAdditional(Caption caption) { additional_ = std::move(caption); }
    Label& mainLabel() const { return *main_.label; }

private:
    Caption main_;
    Caption additional_;
    Rgba activeLabelColor_ = kWhite;
    Rgba pressedLabelColor_ = RectedButtonStyle::pressedGeneralColor;
};

class LabelButton : public CaptionedButton {
public:
    /// With `stringByID`, the text is a localisation key.
    LabelButton(const RectedButtonStyle& style, float textSHSize, std::string_view labelText,
                bool stringByID);

    Label& label() const { return mainLabel(); }
    void SetLabelText(std::string_view text, bool textByID = false);
    /// A second label that the caller places. It is opaque from the start.
    Label& AddLabel(std::string_view labelText, Unit fontSize, TextAlign align, TextVAlign valign);
};

/// A button whose text begins with an icon: a price.
class IconedLabelButton : public CaptionedButton {
public:
    /// The offsets are those of `IconedLabel`. Without an inactive icon or fill, the icon stays and the
    /// fill's own variant is used.
    IconedLabelButton(const RectedButtonStyle& style, const AtlasSprite& icon,
                      const AtlasSprite& inactiveIcon, const ColorFillingStyle& active,
                      const ColorFillingStyle& inactive, float textSize, std::string_view labelText,
                      float iconVerticalOffset = 0, float iconHorizontalOffset = 0);
    IconedLabelButton(const RectedButtonStyle& style, const AtlasSprite& icon,
                      const AtlasSprite& inactiveIcon, const ColorFillingStyle& fill, float textSize,
                      std::string_view labelText, float vertical = 0, float horizontal = 0)
        : IconedLabelButton(style, icon, inactiveIcon, fill, fill.GetInactive(), textSize, labelText,
                            vertical, horizontal) {}
    IconedLabelButton(const RectedButtonStyle& style, const AtlasSprite& icon, const ColorFillingStyle& fill,
                      float textSize, std::string_view labelText, float vertical = 0, float horizontal = 0)
        : IconedLabelButton(style, icon, icon, fill, textSize, labelText, vertical, horizontal) {}
    IconedLabelButton(const RectedButtonStyle& style, const AtlasSprite& icon,
                      const AtlasSprite& inactiveIcon, float textSize, std::string_view labelText,
                      float vertical = 0, float horizontal = 0)
        : IconedLabelButton(style, icon, inactiveIcon, ColorFillingStyles::DefaultWhite, textSize, labelText,
                            vertical, horizontal) {}
    IconedLabelButton(const RectedButtonStyle& style, const AtlasSprite& icon, float textSize,
                      std::string_view labelText, float vertical = 0, float horizontal = 0)
        : IconedLabelButton(style, icon, icon, textSize, labelText, vertical, horizontal) {}

    ExtendedIconedLabel& label() const { return *label_; }
    /// Unlike the constructor, it adds no "<icon>" of its own.
    void SetLabelText(std::string_view text) { label_->SetIconedText(text); }
    /// Takes what `AddBottomLabel` does.
    template <class... Args>
    void AddLabel(Args&&... args) {
        AddBottomLabel(std::forward<Args>(args)...);
    }

    void Appear() override;
    void Desappear() override;
    void SetActive(bool active, bool animate) override;
    void Hover() override;
    void Out() override;

private:
    Ref<ExtendedIconedLabel> label_;
};

}  // namespace Tavro::UI
