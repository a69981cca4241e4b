/*
 * Builds the screen for a player without a clan and runs the founding of a new one. The
 * constructor lays out the form under one main block, beside a divider and the block of
 * recommended clans, and registers the parts with the fades. A tap on the button checks the input
 * locally, then sends the form's values as a command, with `creating_` raised until an answer
 * comes. Refusals from the local check and from the server meet in `ShowInputError`, which blocks
 * the button while its message is up. Success here just takes the button away; the move to the
 * clan's own screen comes from the recommended clans block, which watches the player's clan.
 */
#include "screens/clans/no_clan_screen.h"

#include "commands/clans/clan_commands.h"
#include "framework/localization.h"
#include "framework/timer.h"
#include "game/player/consumables.h"
#include "game/player/player_state.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/fades.h"
#include "game_ui/widgets/slider_box.h"
#include "game_ui/widgets/text_inputs.h"
#include "game_ui/windows/canvas.h"
#include "screens/clans/clan_emblem_button.h"
#include "screens/clans/clan_form.h"
#include "screens/clans/recommend_clans_block.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/textured_rect.h"
#include "ui/text/font.h"
#include "ui/text/label.h"

namespace Tavro::UI {
namespace {

constexpr Rgba kDividerColor{0.115f, 0.2812f, 0.5188f, 0};
/// A light red, since a pure one is too dark to be read on the panel.
constexpr Rgba kErrorColor{1, 0.4157f, 0.3608f, 1};
// Same red as `kErrorColor` with no alpha, so the fade-out changes the opacity and never the hue.
constexpr Rgba kErrorClear{1, 0.4157f, 0.3608f, 0};

}  // namespace

NoClanScreen::NoClanScreen() : CanvasScreen("NoClanScreen", {.showBottomGradient = true, .topOffset = true}) {
    SetTransitionTimerNames("ClanScreen.Activation TIMER", "ClanScreen.Deactivation TIMER");
    mainBlock_ = backCanvas().Add<Rect>(
        {"mainBlock", "width:1.75sh;height:100%;center:0sh;middle:-0.02sh;pixel-correction:0,0,0.044,0#sh;"});
    // Needs `mainBlock_`, since the form hangs under it.
    CreateForm();
    verticalDividerLine_ = fades.Add(mainBlock_->Add<TexturedRect>(
        {"verticalDividerLine", "middle:0sh;right:0.641sh;width:0.002sh;height:0.8sh;z-index:5;"}));
    verticalDividerLine_->SetColor(kDividerColor);
    reccomendClansBlock_ = fades.Add(mainBlock_->Add<ReccomendClansBlock>({"Recommended Clans Block", ""}));
}

// Builds from the outside in: the fields and the button are added to `subBlock_createClanForm_`,
// so it has to exist before the last two calls.
void NoClanScreen::CreateForm() {
    clanBlock_ = fades.Add(mainBlock_->Add<Block>(
        {"clanBlock", "left:0.012sh;top:0.014sh;pixel-correction:0,0,0.02,0#sh;z-index:2;"},
        Localization::GetString("clan.title"), ScreenHeight(1.08f), Percent(100)));
    subBlock_createClanForm_ = fades.Add(clanBlock_->Add<SubBlock>(
        {"subBlock_createClanForm", "center:0sh;top:0.076sh;pixel-correction:0,0,0.083,0#sh;color:#fff0;"},
        Localization::GetString("clan.create.title"), ScreenHeight(1.065f), Percent(100)));
    CreateFormFields();
    CreateButton();
}

void NoClanScreen::CreateFormFields() {
    SubBlock& form = *subBlock_createClanForm_;
    // Adds a caption to the form, registers it with the fades and keeps a reference in
    // `captions_`. Style and text key vary; parent and bookkeeping are the same for each.
    const auto caption = [&](std::string_view name, std::string_view style, std::string_view key) {
        captions_.push_back(fades.Add(ClanForm::AddCaption(form, name, style, key)));
    };
    caption("clanNameLabel", "top:0.06sh;center:-0.26sh;width:0.4sh;color:#fff0;z-index:7;",
            "clan.create.label.name");
    clanName_Input_ = fades.Add(form.Add<InputTextBlock>(
        {"ClanName_Input", "top:0.12sh;center:-0.26sh;z-index:7;"}, 0.49f, 0.05f, false));
    caption("clanDescLabel", "top:0.21sh;center:-0.26sh;width:0.4sh;color:#fff0;z-index:7;",
            "clan.create.label.desc");
    clanDesc_Input_ = fades.Add(form.Add<InputTextBlock>(
        {"ClanDesc_Input", "top:0.27sh;center:-0.26sh;z-index:7;"}, 0.49f, 0.195f, true));
    clanDesc_Input_->SetValue("");
    caption("clanEmblemLabel", "top:0.06sh;center:0.275sh;width:0.4sh;color:#fff0;z-index:7;",
            "clan.create.label.emblem");
    clanEmblem_ = fades.Add(form.Add<ClanEmblemButton>({"clanEmblem", "top:0.087sh;center:0.282sh;"}));
    caption("clanTypeLabel", "top:0.21sh;center:0.275sh;width:0.4sh;color:#fff0;z-index:7;",
            "clan.create.label.type");
    clanPrivacy_ = fades.Add(form.Add<SliderBox<ClanPrivacy>>(
        {"SliderBox: ClanType", "top:0.27sh;center:0.275sh;color:#fff0;z-index:7;"}, 0.45f));
    // The choices must be in the slider before a tap on the button, because `CreateClanAction`
    // reads the selected value without a fallback. The same goes for the rating slider below.
    ClanForm::FillPrivacySlider(*clanPrivacy_);
    caption("clanRatingLabel", "top:0.353sh;center:0.275sh;width:0.4sh;color:#fff0;z-index:7;",
            "clan.create.label.rating");
    MinRating_ = fades.Add(form.Add<SliderBox<int>>(
        {"SliderBox: MinRating", "top:0.411sh;center:0.275sh;color:#fff0;z-index:7;"}, 0.45f));
    ClanForm::FillRatingSlider(*MinRating_);
}

void NoClanScreen::CreateButton() {
    const Atlas& main = Atlas::Get("main");
    // The price on the button is the text of `createClanCost`, "1000". The affordability check in
    // `CreateClanAction` gets the player's silver but not this constant, so a new price has to
    // agree with what `ClanForm::CheckNewClan` uses.
    createClanButton_ = fades.Add(subBlock_createClanForm_->Add<IconedLabelButton>(
        {"button.CreateClan", "w:0.444sh;h:0.15sh;b:0.01sh;c:0sh;opacity:0;z-index:15;"},
        ButtonStyles::GreenButton(), main["icon.coin.silver"] * 0.96f,
        main["icon.coin.silver.inactive"] * 0.96f, ColorFillingStyles::LightSilver, 0.05f,
        std::to_string(createClanCost), -0.001f, 0.0f));
    createClanButton_->AddLabel(Localization::GetString("clan.create.label.create"), 0.039f,
                                ScreenHeight(0.05f), ScreenHeight(0.05f), TextAlign::center,
                                TextVAlign::middle);
    createClanButton_->SetAction({this, &NoClanScreen::CreateClanAction});
}

void NoClanScreen::CreateClanAction() {
    // The silver is taken when the request leaves; a second request would take it twice.
    if (creating_ || !createClanButton_) {
        return;
    }
    const std::string& name = clanName_Input_->value();
    const std::string& info = clanDesc_Input_->value();
    // The local check comes before `creating_` is raised, so a bad name or too little silver costs
    // no request and leaves the player free to try again once the message has gone.
    const ClanSaveError error = ClanForm::CheckNewClan(name, info, Player().Consumables->Silver.value());
    if (error != ClanSaveError::none) {
        return ShowInputError(error);
    }
    // From here until `EditSaveSuccess` or `EditSaveFailed` runs, further taps return at the top.
    // Each way a command can end must therefore reach one of these two, or the button would stay
    // dead.
    creating_ = true;
    const Ref<CreateClan> create =
        Send<CreateClan>(ClanConfig{.name = name,
                                    .info = info,
                                    .privacy = clanPrivacy_->value().value(),
                                    .ratingThreshold = MinRating_->value().value()});
    create->onFailed = {this, &NoClanScreen::EditSaveFailed};
    create->onSuccess = {this, &NoClanScreen::EditSaveSuccess};
    // A command that fails as a whole answers neither of the two.
    create->onUndo.Subscribe(this, [this] { EditSaveFailed(ClanSaveError::unknown); });
}

// The answer, and a tap that was on its way, may come after the screen has gone with its button.
void NoClanScreen::EditSaveSuccess() {
    creating_ = false;
    // Clearing the reference matters as much as removing the button: a null `createClanButton_`
    // stops later taps, keeps `ShowInputError` from touching a missing button, and is what
    // `createClanButton()` reports after a founding.
    if (createClanButton_ && !removed()) {
        createClanButton_->Remove();
        createClanButton_ = {};
    }
}

// The flag is lowered even if the screen has gone; whether there is still anything to show is
// decided in `ShowInputError`.
void NoClanScreen::EditSaveFailed(ClanSaveError error) {
    creating_ = false;
    ShowInputError(error);
}

void NoClanScreen::ShowInputError(ClanSaveError error) {
    // One message at a time: an error that arrives while another is up is dropped, and the running
    // timer is not extended.
    if (removed() || errorLabel_ || !createClanButton_) {
        return;
    }
    // The button rests while the message is up, and `HideInputError` wakes it again.
    createClanButton_->SetActive(false, true);
    errorLabel_ = subBlock_createClanForm_->Add<Label>(
        {"errorLabel", "bottom:0.21sh;center:0sh;width:1sh;color:#f000;z-index:7;"}, Font::Get("Roboto"),
        ScreenHeight(0.034f), TextAlign::center, TextVAlign::top);
    errorLabel_->SetTextByID(ClanForm::ErrorKey(error));
    TintIn(*errorLabel_, kErrorColor);
    // The time counts from the start of the fade-in. After `kErrorSeconds`, 3 seconds, the label
    // begins to fade for `kFadeSeconds`, and only then does `HideInputError` run, so the button
    // stays off a little longer than 3 seconds.
    Timer::Once(kErrorSeconds,
                {this,
                 [this] {
                     if (errorLabel_) {
                         errorLabel_->Animate(kFadeSeconds, CurvePrefab::smoothStart,
                                              {this, &NoClanScreen::HideInputError},
                                              Anim::Color(kErrorClear));
                     }
                 }},
                "ShowInputError timer");
}

// Emptying `errorLabel_` lets the next error be shown, since `ShowInputError` refuses while it is
// set. The button is checked because a successful founding removes it.
void NoClanScreen::HideInputError() {
    errorLabel_->Remove();
    errorLabel_ = {};
    if (createClanButton_) {
        createClanButton_->SetActive(true, true);
    }
}

}  // namespace Tavro::UI
