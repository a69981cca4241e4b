/*
 * Puts text on a button and keeps its colours and opacity in step with the button's state. The
 * shared base holds up to two captions, each a label with an active and an inactive fill; a state
 * change goes to the panel first and then to the captions. A subclass makes its own main label and
 * must hand it to `AdoptCaption` in its constructor, since later calls use that label without a
 * check. The second caption is optional, and its label is null until one is added.
 */
#include "game_ui/buttons/label_button.h"

#include "engine/log.h"
#include "game_ui/fades.h"

namespace Tavro::UI {
namespace {

void ShowText(Label& label, std::string_view text, bool textByID) {
    textByID ? label.SetTextByID(text) : label.SetText(text, true);
}

}  // namespace

Rgba CaptionedButton::Caption::restingColor() const {
    // A solid fill rests at its first colour; with another filling, the tint to go back to is
    // white.
    return active.filling == FontColorFilling::solid ? active.firstColor : kWhite;
}

void CaptionedButton::Caption::Fill(bool isActive, bool animate) const {
    const ColorFillingStyle& fill = isActive ? active : inactive;
    // `SetActive` fills both captions, so an absent second line comes here with a null label and
    // is skipped.
    if (label && animate) {
        label->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::ColorFillingStyle(fill));
    } else if (label) {
        label->SetColorFilling(fill);
    }
}

void CaptionedButton::AdoptCaption(std::string_view name, float textSize, Caption caption) {
    main_ = std::move(caption);
    // `Out` goes back to this colour after a press, so it is taken from the fill the button is
    // built with.
    activeLabelColor_ = main_.restingColor();
    main_.Fill(true, false);
    Adopt(mainLabel(), {name, "w:100%;c:0sh;z-index:3;opacity:0;"});
    // Text of size 0.05 gets an offset of -0.005 screen heights from the middle.
    mainLabel().IgnoreEvents().Middle(ScreenHeight(-0.1f * textSize));
}

// `Out` goes back to `color` from now on. The pressed colour is overwritten too, so a
// `SetPressedColor` of the caller's own has to come after this.
void CaptionedButton::SetLabelColor(Rgba color) {
    mainLabel().SetColor(color);
    activeLabelColor_ = color;
    pressedLabelColor_ = color * RectedButtonStyle::pressedGeneralColor;
}

void CaptionedButton::SetFontSize(float mainLabelSHSize, float addLabelSHSize) {
    if (mainLabelSHSize > 0) {
        mainLabel().SetFontSize(ScreenHeight(mainLabelSHSize));
    }
    if (addLabelSHSize > 0 && additional_.label) {
        additional_.label->SetFontSize(ScreenHeight(addLabelSHSize));
    }
}

void CaptionedButton::AddBottomLabel(std::string_view labelText, float textSize, Unit topLabelPos,
                                     Unit bottomLabelPos, TextAlign align, TextVAlign valign) {
    // The grey face of an inactive button says that it is inactive; a grey caption on it would not read.
    AddBottomLabel(labelText, textSize, topLabelPos, bottomLabelPos, ColorFillingStyles::DefaultWhite,
                   ColorFillingStyles::DefaultWhite, align, valign);
}

void CaptionedButton::AddBottomLabel(std::string_view labelText, float textSize, Unit topLabelPos,
                                     Unit bottomLabelPos, const ColorFillingStyle& active,
                                     const ColorFillingStyle& inactive, TextAlign align, TextVAlign valign) {
    mainLabel().Top(topLabelPos);
    // Starts transparent, so a line added after `Appear` stays unseen until `Appear` runs again.
    const auto label = Add<Label>({"AdditionalLabel", "c:0sh;w:100%;z-index:3;opacity:0;"},
                                  ScreenHeight(textSize), align, valign);
    label->SetText(labelText).SetColorFilling(active).Bottom(bottomLabelPos);
    // One record holds the second line, so only the label added last follows the button's states.
    additional_ = {label, active, inactive};
}

void CaptionedButton::SetAdditionalLabelText(std::string_view text, bool textByID) {
    if (additional_.label) {
        ShowText(*additional_.label, text, textByID);
    } else {
        Engine::Log::Error("Button don't have a additional label to set text");
    }
}

void CaptionedButton::Appear() {
    RectedButton::Appear();
    AppearAll(main_.label, additional_.label);
}

void CaptionedButton::Desappear() {
    RectedButton::Desappear();
    DesappearAll(main_.label, additional_.label);
}

void CaptionedButton::SetActive(bool active, bool animate) {
    RectedButton::SetActive(active, animate);
    // The base ignores a call that changes nothing, but the captions are filled either way, even
    // before `Appear`.
    main_.Fill(active, animate);
    additional_.Fill(active, animate);
}

void CaptionedButton::Hover() {
    RectedButton::Hover();
    Tint(mainLabel(), pressedLabelColor_);
    if (additional_.label) {
        Tint(*additional_.label, RectedButtonStyle::pressedGeneralColor);
    }
}

void CaptionedButton::Out() {
    RectedButton::Out();
    Tint(mainLabel(), activeLabelColor_);
    if (additional_.label) {
        Tint(*additional_.label, additional_.restingColor());
    }
}

LabelButton::LabelButton(const RectedButtonStyle& style, float textSHSize, std::string_view labelText,
                         bool stringByID)
    : CaptionedButton(style) {
    NameAs("LabelButton");
    AdoptCaption("Button.Label", textSHSize,
                 {Make<Label>(ScreenHeight(textSHSize), TextAlign::center, TextVAlign::middle)});
    SetLabelText(labelText, stringByID);
}

void LabelButton::SetLabelText(std::string_view text, bool textByID) {
    ShowText(label(), text, textByID);
}

Label& LabelButton::AddLabel(std::string_view labelText, Unit fontSize, TextAlign align, TextVAlign valign) {
    // With the default white fills, the label then follows presses, fades and state changes as a
    // second line does.
    SetAdditional({Add<Label>({}, fontSize, align, valign)});
    return additionalLabel()->SetText(labelText);
}

IconedLabelButton::IconedLabelButton(const RectedButtonStyle& style, const AtlasSprite& icon,
                                     const AtlasSprite& inactiveIcon, const ColorFillingStyle& active,
                                     const ColorFillingStyle& inactive, float textSize,
                                     std::string_view labelText, float iconVerticalOffset,
                                     float iconHorizontalOffset)
    : CaptionedButton(style),
      label_(Make<ExtendedIconedLabel>(icon, inactiveIcon, iconVerticalOffset, iconHorizontalOffset,
                                       ScreenHeight(textSize), TextAlign::center, TextVAlign::middle)) {
    NameAs("IconLabelButton");
    // The base keeps the same element as a plain `Label`; `label_` keeps its full type, to reach
    // the icons.
    AdoptCaption("Button.IconedLabel", textSize, {label_, active, inactive});
    if (!labelText.empty()) {
        // A text of "5" is set as "<icon>5"; for an empty one nothing is set.
        SetLabelText(std::string("<icon>").append(labelText));
    }
}

void IconedLabelButton::Appear() {
    CaptionedButton::Appear();
    FadeToOpaque(label_->IconFor(controller().active).Show());
}

void IconedLabelButton::Desappear() {
    CaptionedButton::Desappear();
    DesappearAll(label_->Icon, label_->inactiveIcon);
}

void IconedLabelButton::SetActive(bool active, bool animate) {
    // Read before the base call, which overwrites the flag.
    const bool changes = active != controller().active;
    CaptionedButton::SetActive(active, animate);
    // Before `Appear` nothing is switched, since `Appear` picks the icon by the flag.
    if (changes && isButtonActive()) {
        SwitchIcons(*label_->Icon, *label_->inactiveIcon, active, animate);
    }
}

void IconedLabelButton::Hover() {
    CaptionedButton::Hover();
    Tint(*label_->Icon, RectedButtonStyle::pressedGeneralColor);
}

void IconedLabelButton::Out() {
    CaptionedButton::Out();
    if (controller().active) {
        Tint(*label_->Icon, kWhite);
    }
}

}  // namespace Tavro::UI
