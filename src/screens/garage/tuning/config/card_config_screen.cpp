/*
 * Gives the card settings screens their common frame: the reset, cancel and accept buttons, the
 * slider rows and the way edits reach the player's cards. A subclass builds the rows and fills in
 * `Reset`, `ApplyAction` and `ShowConfig`. On accept, `ApplyConfig` copies the present
 * configuration, lets the subclass write its sliders into the copy, sends that and closes. In a
 * row, the slider holds the value; the step buttons write to it and the value box is refreshed
 * from it.
 */
#include "screens/garage/tuning/config/card_config_screen.h"

#include <algorithm>

#include "commands/card_commands.h"
#include "framework/localization.h"
#include "game/player/player_cards.h"
#include "game/player/player_state.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/curve_prefab.h"
#include "game_ui/legacy/rect_button.h"
#include "game_ui/stack/home_gui.h"
#include "game_ui/stack/screen_manager.h"
#include "ui/gui.h"
#include "ui/sprites/textured_rect.h"
#include "ui/text/label.h"

namespace Tavro::UI {
namespace {

constexpr float kFadeTime = 0.15f;
constexpr float kCaptionSize = 0.045f;
/// From a caption's right end to the edge of a wide screen, less a margin, in screen heights. A longer
/// caption, as some languages have, is set smaller.
constexpr float kCaptionRoom = 0.29f;

}  // namespace

CardConfigScreen::CardConfigScreen(const CardConfig& config, std::string_view titleKey, std::string_view name)
    : CanvasScreen(name, {.showBottomGradient = true, .topOffset = true, .backdrop = "screen.backdrop"}),
      config_(config),
      titleText_(Localization::GetString(titleKey)) {
    SetTopBarMode(TopBarMode::titleMode);
    container().SetName("CardConfigScreen");
    // The key serves both as the button's name and as the id of its text. With a width of 0.395
    // and centres 0.48 apart, neighbouring buttons have a gap of 0.085 screen heights.
    const auto addButton = [&](std::string_view key, const RectedButtonStyle& style, float center) {
        Ref<LabelButton> button = backCanvas().Add<LabelButton>(
            {key, "w:0.395sh;h:0.132sh;b:0.033sh;z-index:30;"}, style, 0.039f, key, true);
        button->Center(ScreenHeight(center));
        return button;
    };
    buttonReset_ = addButton("button.reset", ButtonStyles::RedButton(), -0.48f);
    buttonCancel_ = addButton("button.cancel", ButtonStyles::BlueButton(), 0);
    buttonAccept_ = addButton("button.accept", ButtonStyles::GreenButton(), 0.48f);
    // `Reset` has no body in this class; the call is made at the press, when the subclass is
    // complete.
    buttonReset_->SetAction({this, [this] { Reset(); }});
    buttonCancel_->SetAction({this, &CardConfigScreen::Close}, true);
    buttonAccept_->SetAction({this, &CardConfigScreen::ApplyConfig}, true);
}

const CardConfig& CardConfigScreen::current() const {
    // The player's stored configuration comes first; the copy given to the constructor is the
    // fallback for a card that has none stored. The reference may point into the player's data, so
    // copy the result before changing it.
    const CardConfig* stored = Player().Cards->configs.Get(config_.id);
    return stored ? *stored : config_;
}

void CardConfigScreen::Activation(Action onComplited) {
    HomeGUI::current().SetTopBarTitle(titleText_);
    CanvasScreen::Activation(std::move(onComplited));
}

void CardConfigScreen::Appear() {
    CanvasScreen::Appear();
    buttonReset_->Appear();
    buttonCancel_->Appear();
    buttonAccept_->Appear();
}

void CardConfigScreen::Desappear() {
    CanvasScreen::Desappear();
    buttonReset_->Desappear();
    buttonCancel_->Desappear();
    buttonAccept_->Desappear();
}

void CardConfigScreen::ApplyConfig() {
    // A copy, so the player's stored settings are not touched by the edit. Starting from the
    // present ones also keeps any value for which the subclass has no slider.
    CardConfig edited = current();
    ApplyAction(edited.settings);
    Send<ConfigurateCard>(edited)->onModification = {this, &CardConfigScreen::ConfigChanged};
    Close();
}

void CardConfigScreen::ConfigChanged() {
    // The screen closes right after sending, so a change can arrive when it is no longer active;
    // the rows are then left alone.
    if (activated()) {
        ShowConfig(current().settings);
    }
}

void CardConfigScreen::Close() {
    ScreenManager::instance().PopCurrentScreen(this);
}

ConfigSlider::ConfigSlider(std::int16_t min, std::int16_t max, std::int16_t current, Formatter formatter)
    : TooltipSlider(std::min(min, max), std::max(min, max),
                    std::clamp(current, std::min(min, max), std::max(min, max))),
      formatter_(std::move(formatter)) {
    // Above the row, so nothing that holds the row may clip it.
    tooltipBack().DisableClipping();
    tooltipLabel().Style("w:100%;h:0.05sh;").DisableClipping();
}

GonfigInpunArea::GonfigInpunArea() : ButtonCanvas(0.195f, 0.095f, buttonStyle::darkBlue) {
    Style("m:0sh;r:0.115sh;color:#fff;").SetName("GonfigInpunArea");
    label_ = Add<Label>({"label", "t:0.011sh;c:0sh;w:100%;color:#fff0;z-index:10;"}, ScreenHeight(0.055f),
                        TextAlign::center);
}

void GonfigInpunArea::Appear() {
    ButtonCanvas::Appear();
    // The label starts clear and is faded separately from the canvas that holds it.
    label_->StopAnimation().Animate(kFadeTime, CurvePrefab::smoothStop, Anim::Opacity(1));
}

void GonfigInpunArea::Desappear() {
    ButtonCanvas::Desappear();
    label_->StopAnimation().Animate(kFadeTime, CurvePrefab::smoothStop, Anim::Opacity(0));
}

std::string GonfigInpunArea::value() const {
    // This is the formatted text, not the number; the number is `ConfigSliderBlock::value`.
    return label_->text();
}

void GonfigInpunArea::SetValue(std::string_view text) {
    // A slider change may still be reported after the box has been removed; the text is then left
    // as it is.
    if (!removed()) {
        label_->SetText(text);
    }
}

ConfigSliderBlock::ConfigSliderBlock(std::string_view caption, Ref<ConfigSlider> slider)
    : slider_(std::move(slider)) {
    Style("w:1.675sh;h:0.12sh;").SetName("ConfigSliderBlock");
    sliderLabel_ = Add<Label>({"sliderLabel", "m:-0.01sh;c:-0.58sh;height:0.095sh;opacity:0;"},
                              ScreenHeight(kCaptionSize), TextAlign::right, TextVAlign::middle);
    // The caption stands left of the row's own width.
    sliderLabel_->SetOuter();
    // The text is laid out now because its width is read on the next line.
    sliderLabel_->SetMultyline(false).SetText(caption).RebuildImmediately();
    const float captionWidth = sliderLabel_->calculatedSize().x / static_cast<float>(GUI::screenHeight());
    if (captionWidth > kCaptionRoom) {
        // Shrinks the font in proportion to the excess: a caption 0.58 wide is twice the room of
        // 0.29, so 0.045 becomes 0.0225.
        sliderLabel_->SetFontSize(ScreenHeight(kCaptionSize * kCaptionRoom / captionWidth));
    }
    buttonMinus_ = AddStepButton("buttonMinus", "-", -0.515f, -1);
    buttonPlus_ = AddStepButton("buttonPlus", "+", 0.777f, 1);
    inputArea_ = Add<GonfigInpunArea>({"inputBack", "m:0sh;c:0.612sh;color:#fff;"});
    Adopt(*slider_, {"slider", "m:0sh;c:0.03sh;width:1sh;z-index:10;"});
    slider_->SetOuter();
    // Keeps the box in step while the player drags. The box already exists at this point, and the
    // call after this one fills it with the starting value.
    slider_->onChange.Subscribe(this, [this](ShortSlider&, std::int16_t) { ShowValue(); });
    ShowValue();
}

Ref<TextRectButton> ConfigSliderBlock::AddStepButton(std::string_view name, std::string_view text,
                                                     float center, int step) {
    Ref<TextRectButton> button =
        Add<TextRectButton>({name, "m:0sh;"}, 0.095f, 0.095f, 0.073f, text, buttonStyle::darkBlue, 0.0f);
    button->Center(ScreenHeight(center));
    // The touch area is 0.12 wide against the button's 0.095, so a press slightly beside the
    // button still counts. It shares the button's centre, and the two must move together.
    Ref<Rect> touchArea = Add<Rect>({{}, "m:0sh;w:0.12sh;h:0.12sh;z-index:10;"});
    touchArea->Center(ScreenHeight(center));
    button->BindEventAdapter(*touchArea);
    // The sum is computed as `int` and narrowed back for the slider: from 12, minus gives 11 and
    // plus gives 13. The range is not checked here; that is left to the slider.
    button->SetAction({this, [this, step] { SetValue(static_cast<std::int16_t>(value() + step)); }});
    return button;
}

void ConfigSliderBlock::SetValue(std::int16_t newValue) {
    slider_->SetValue(newValue);
    // Called directly, so the box is right whether or not the slider reports a value set from
    // code.
    ShowValue();
}

void ConfigSliderBlock::ShowValue() {
    inputArea_->SetValue(slider_->formatedValue());
}

void ConfigSliderBlock::Appear() {
    sliderLabel_->StopAnimation().Animate(kFadeTime, CurvePrefab::smoothStop, Anim::Opacity(1));
    buttonMinus_->Appear();
    buttonPlus_->Appear();
    inputArea_->Appear();
    // The slider is faded through its whole colour, between white and clear white, where the
    // caption is faded by opacity alone.
    slider_->StopAnimation().Animate(kFadeTime, CurvePrefab::smoothStop, Anim::Color(kWhite));
}

void ConfigSliderBlock::Desappear() {
    sliderLabel_->StopAnimation().Animate(kFadeTime, CurvePrefab::smoothStart, Anim::Opacity(0));
    buttonMinus_->Desappear();
    buttonPlus_->Desappear();
    inputArea_->Desappear();
    slider_->StopAnimation().Animate(kFadeTime, CurvePrefab::smoothStart, Anim::Color(kClearWhite));
}

}  // namespace Tavro::UI
