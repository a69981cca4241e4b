#pragma once

#include "ui/sprites/textured_rect.h"
#include "ui/text/label.h"

namespace Tavro::UI {

/// A label that shows a sprite where its text says "<icon>". The icon is transparent until `Appear`.
///
///     price_ = Add<IconedLabel>({"price", "w:100%;opacity:0;"}, main["icon.coin.gold"],
///     ScreenHeight(0.04f)); price_->SetIconedText("<icon>250");
class IconedLabel : public Label {
public:
    /// The vertical offset is in screen heights, the horizontal one in screen widths.
    IconedLabel(const AtlasSprite& iconSprite, float iconVerticalOffset, float iconHorizontalOffset,
                Unit size, TextAlign align = TextAlign::left, TextVAlign valign = TextVAlign::top,
                Ref<Font> font = {}, Ref<Engine::Material> sharedMaterial = {});
    IconedLabel(const AtlasSprite& iconSprite, float iconVerticalOffset, Unit size,
                TextAlign align = TextAlign::left, TextVAlign valign = TextVAlign::top, Ref<Font> font = {})
        : IconedLabel(iconSprite, iconVerticalOffset, 0, size, align, valign, std::move(font)) {}
    IconedLabel(const AtlasSprite& iconSprite, Unit size, TextAlign align = TextAlign::left,
                TextVAlign valign = TextVAlign::top, Ref<Font> font = {})
        : IconedLabel(iconSprite, 0, 0, size, align, valign, std::move(font)) {}

    /// Lays it out at once. Of several markers, the last gets the icon.
    IconedLabel& SetIconedText(std::string_view text);
    /// Centres the icon across the label until the text is next laid out. The position asked for is not used.
    IconedLabel& SetIconPos(float position);

    IconedLabel& Appear();
    void Desappear(Action afterAnim = {});
    using Label::Show;
    /// Fades in evenly, over that many seconds.
    void Show(float time);

    const Ref<TexturedRect> Icon;

protected:
    virtual void PlaceIcon(Vector2 corner);

private:
    void EmbedProcess(TextEmbed& embed);
    void EmbedPlaced(TextEmbed& embed);

    Vector2 iconOffset_;
};

/// With a second icon under the first, for when its button is inactive.
class ExtendedIconedLabel final : public IconedLabel {
public:
    ExtendedIconedLabel(const AtlasSprite& iconSprite, const AtlasSprite& inactiveIconSprite,
                        float iconVerticalOffset, float iconHorizontalOffset, Unit size, TextAlign align,
                        TextVAlign valign, Ref<Font> font = {});

    /// Despite its name, the text itself and not a key: the same as `SetIconedText`.
    ExtendedIconedLabel& SetIconedTextByID(std::string_view text);
    TexturedRect& IconFor(bool active) const { return active ? *Icon : *inactiveIcon; }
    /// The text, and the icon of that state.
    void Appear(bool active);
    void Desappear(bool active);

    const Ref<TexturedRect> inactiveIcon;

private:
    void PlaceIcon(Vector2 corner) override;
};

}  // namespace Tavro::UI
