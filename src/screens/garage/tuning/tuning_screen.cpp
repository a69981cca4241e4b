/*
 * Runs the tuning screen, with the deck area beside the spare cards and the test races in the top
 * bar. A change of active deck, section or slot ends in a refill of the spare list, which reads
 * the deck and section afresh. The test race buttons follow the silver balance on their own, and a
 * press pushes a race environment and covers it with the load screen. Observers bound in the
 * Created methods are released in Remove, which must therefore run before these objects are
 * dropped.
 */
#include "screens/garage/tuning/tuning_screen.h"

#include <fmt/core.h>

#include "game/game.h"
#include "game/player/consumables.h"
#include "game/player/player_cards.h"
#include "game/player/player_state.h"
#include "game_ui/curve_prefab.h"
#include "game_ui/indicators/load_screen.h"
#include "game_ui/stack/home_gui.h"
#include "game_ui/stack/screen_manager.h"
#include "game_ui/widgets/fitted_label.h"
#include "game_ui/widgets/iconed_label.h"
#include "race/client/race_client.h"
#include "race/client/race_state.h"
#include "race/match/match_kinds.h"
#include "race/race_env.h"
#include "screens/common/deck/player_tuning_sections.h"
#include "screens/garage/tuning/owned_details_list.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"

namespace Tavro::UI {
namespace {

constexpr float kFadeTime = 0.15f;
/// A test run button's name, and the width that it may take before the price's coin.
constexpr float kRaceNameSize = 0.035f;
constexpr float kRaceNameRoom = 0.12f;

const RaceInfo kQuarterRace{RaceType::drag, RaceLength::quarter, MapID::portQuarter};
const RaceInfo kMileRace{RaceType::drag, RaceLength::mile, MapID::portMile};

}  // namespace

TrainingRaceButton::TrainingRaceButton(std::string_view text, int cost)
    : RectedButton(ButtonStyles::BlueButton(), HoveringType::sizeAndColor) {
    mainLabel_ =
        Add<Label>({"mainLabel", "t:0.025sh;l:0.05sh;z-index:3;color:#fff0;"}, ScreenHeight(kRaceNameSize));
    // The text is set before the fitting below, which measures it against the room left of the
    // coin.
    mainLabel_->SetTextByID(text);
    // "1/4 Meile" would run into the coin.
    FitOnOneLine(*mainLabel_, kRaceNameSize, kRaceNameRoom, true);
    const Atlas& main = Atlas::Get("main");
    priceLabel_ =
        Add<ExtendedIconedLabel>({"priceLabel", "t:0.016sh;r:0.044sh;z-index:3;color:#fff0;"},
                                 main["icon.coin.silver"], main["icon.coin.silver.inactive"], -0.002f, 0.0f,
                                 ScreenHeight(0.05f), TextAlign::right, TextVAlign::top);
    priceLabel_->SetColorFilling(ColorFillingStyles::LightSilver);
    priceLabel_->SetIconedText(fmt::format("<icon> {}", cost));
}

// The `animate` flag reaches the base button only; the coin and the price's filling ignore it.
void TrainingRaceButton::SetActive(bool active, bool animate) {
    RectedButton::SetActive(active, animate);
    // At once, and so that of two changes within a frame the later one holds.
    SwitchIcons(*priceLabel_->Icon, *priceLabel_->inactiveIcon, active, false);
    priceLabel_->SetColorFilling(active ? ColorFillingStyles::LightSilver
                                        : ColorFillingStyles::LightSilver_Inactive);
}

void TrainingRaceButton::Appear() {
    RectedButton::Appear();
    mainLabel_->StopAnimation().Animate(kFadeTime, CurvePrefab::smoothStop, Anim::Opacity(1));
    // The coin of the state that the button is in, as the other waits unseen.
    priceLabel_->Appear(controller().active);
}

void TrainingRaceButton::Desappear() {
    RectedButton::Desappear();
    // Starts from whatever opacity a stopped fade-in had reached, so a quick reversal does not
    // jump.
    mainLabel_->StopAnimation().Animate(kFadeTime, CurvePrefab::smoothStart, Anim::Opacity(0));
    priceLabel_->Desappear(controller().active);
}

StartTrainingRaceHolder::StartTrainingRaceHolder() {
    // Clear of the balances' expand button on the right.
    Style("center:-0.17sh;width:1.0sh;height:100%;color:#fff5;z-index:10;")
        .SetName("StartTrainingRaceHolder");
    title_ = Add<Label>({"mainLabel", "t:0.023sh;l:0.02sh;z-index:3;color:#fff0;height:100%;width:0.45sh;"},
                        ScreenHeight(0.04f));
    title_->SetTextByID("tuning.settings.testrace");
    // Both buttons are 0.33sh wide; with this one 0.34sh from the right edge and the other at 0, a
    // gap of 0.01sh stays between them.
    quarterButton_ = Add<TrainingRaceButton>({"StartTestRace", "h:0.095sh;w:0.33sh;t:0.00sh;r:0.34sh;"},
                                             "tuning.settings.button.testrace", testRaceCost);
    mileButton_ = Add<TrainingRaceButton>({"StartTestRace", "h:0.095sh;w:0.33sh;t:0.00sh;r:0sh;"},
                                          "tuning.settings.button2.testrace", testRaceCost);
    quarterButton_->SetAction({this, [this] { StartRace(kQuarterRace); }});
    mileButton_->SetAction({this, [this] { StartRace(kMileRace); }});
}

void StartTrainingRaceHolder::Created() {
    Rect::Created();
    // Keeps the buttons in step with the balance while the holder lives. Remove has to name the
    // same object and method to unbind it.
    Player().Consumables->Silver.BindObserver(this, &StartTrainingRaceHolder::SilverChanged);
    // The top bar's countdown to a shutdown takes the title's place.
    Game::state().serverState()->state.BindObserver(this, [this](ServerState::State state) {
        title_->SetVisible(state != ServerState::State::shuttingDown);
    });
}

void StartTrainingRaceHolder::SilverChanged(const int& silver) {
    // A balance of exactly the cost is enough. Both races cost the same, so one comparison serves
    // both buttons.
    const bool active = silver >= testRaceCost;
    quarterButton_->SetActive(active, false);
    mileButton_->SetActive(active, false);
}

// Neither checks nor takes any silver: the balance is compared in SilverChanged alone. While the
// screen stack may not change, the press is dropped rather than kept for later.
void StartTrainingRaceHolder::StartRace(RaceInfo info) {
    if (!ScreenManager::AllowChange()) {
        return;
    }
    // The local reference keeps the environment alive across both calls, as the load screen needs
    // the same race that was pushed.
    const Ref<RaceEnv> race = Make<RaceEnv>(Make<TestCarMatch>(info));
    Environment::PushEnvironment(race);
    Load::LoadScreen::CoverRace(*race);
}

void StartTrainingRaceHolder::Appear() {
    quarterButton_->Appear();
    mileButton_->Appear();
    title_->StopAnimation().Animate(kFadeTime, CurvePrefab::smoothStop, Anim::Opacity(1));
}

void StartTrainingRaceHolder::Desappear() {
    quarterButton_->Desappear();
    mileButton_->Desappear();
    title_->StopAnimation().Animate(kFadeTime, CurvePrefab::smoothStop, Anim::Opacity(0));
}

void StartTrainingRaceHolder::Remove() {
    Rect::Remove();
    Player().Consumables->Silver.RemoveObserver(this, &StartTrainingRaceHolder::SilverChanged);
}

TuningScreen::TuningScreen() : CanvasScreen("TuningScreen", {.showBottomGradient = true, .topOffset = true}) {
    SetTopBarMode(TopBarMode::customCenter);
    SetTransitionTimerNames("TuningScreen.Activation TIMER", "TuningScreen.Deactivation TIMER");
    mainBlock_ =
        backCanvas().Add<Rect>({"mainBlock", "w:1.78sh;h:100%;c:0sh;m:0sh;pixel-correction:0,0,0.044,0#sh;"});
    // Must come before the spare list, whose constructor takes this object by reference and keeps
    // only a weak hold on it. This screen's own reference is what keeps the deck area available to
    // the list.
    playerTuningSections_ =
        Make<PlayerTuningSections>(*mainBlock_, Action(this, &TuningScreen::SectionChanged),
                                   Action(this, &TuningScreen::ChangeSlotAction));
    sparesBlock_ = mainBlock_->Add<OwnedDetailsList>({}, *playerTuningSections_);
}

void TuningScreen::Created() {
    CanvasScreen::Created();
    Player().Cards->deckManager.activeDeck.BindObserver(this, &TuningScreen::ActiveDeckChanged);
}

void TuningScreen::ActiveDeckChanged(const Ref<Deck>& deck) {
    // The deck has to be set first, since the refill filters by the one that the list holds; the
    // other way round, the grid would show the spares of the previous deck.
    sparesBlock_->SetWorkingDeck(deck);
    sparesBlock_->RefillCardList();
}

void TuningScreen::SectionChanged() {
    sparesBlock_->RefillCardList();
}

void TuningScreen::ChangeSlotAction() {
    // The deck area receives this action in the constructor before the spare list is made, so a
    // call that early finds no list to refill.
    if (sparesBlock_) {
        sparesBlock_->RefillCardList();
    }
}

void TuningScreen::Appear() {
    CanvasScreen::Appear();
    playerTuningSections_->Appear();
    sparesBlock_->Appear();
}

void TuningScreen::Desappear() {
    CanvasScreen::Desappear();
    playerTuningSections_->Desappear();
    sparesBlock_->Desapear();
}

// Builds a new test race holder on every activation and hands it to the top bar before it fades
// in. The completion action is moved into the base call, so it is empty or unspecified afterwards
// and must not be used below.
void TuningScreen::Activation(Action onComplited) {
    CanvasScreen::Activation(std::move(onComplited));
    trainStart_ = Make<StartTrainingRaceHolder>();
    HomeGUI::current().SetTopCustomContent(*trainStart_);
    trainStart_->Appear();
}

void TuningScreen::Deactivation(Action onComplited) {
    CanvasScreen::Deactivation(std::move(onComplited));
    // Empty if the screen was never activated. The holder is only faded out here; the reference
    // stays until the next activation replaces it.
    if (trainStart_) {
        trainStart_->Desappear();
    }
}

// Leaves the deck area null, so Appear and Desappear, which use it unchecked, must not be called
// afterwards. The active deck's observer goes too, or a later change of deck would still reach
// this removed screen.
void TuningScreen::Remove() {
    CanvasScreen::Remove();
    Player().Cards->deckManager.activeDeck.RemoveObserver(this, &TuningScreen::ActiveDeckChanged);
    // The deck area's actions hold this screen: let go of it, or neither would ever be freed.
    playerTuningSections_ = nullptr;
}

}  // namespace Tavro::UI
