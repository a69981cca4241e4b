/*
 * Shows three figures of a car on one plate and animates them when they change. A new active deck,
 * a change inside it or an update of one of its cards leads to UpdateStats, which works out the
 * specifications again and hands them down to the three labels. A label starts to count at once,
 * or keeps the newest figure until the card window closes. Its Update then moves the count on
 * frame by frame, and a count is running exactly while count_ is set.
 */
#include "screens/common/deck/car_state_block.h"

#include <cmath>
#include <cstdint>

#include <fmt/core.h>

#include "catalogues/cards.h"
#include "engine/time.h"
#include "game/player/cars_collection.h"
#include "game/player/player_cards.h"
#include "game/player/player_state.h"
#include "game_ui/fades.h"
#include "game_ui/widgets/backgrounds.h"
#include "race/cards/live_deck.h"
#include "rules/figures/specifications.h"
#include "screens/common/card_window/card_window.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/textured_rect.h"

namespace Tavro::UI {
namespace {

/// The length of a count, in seconds.
constexpr float kCountSeconds = 0.6f;
/// The number is written at most this often, in seconds.
constexpr float kCountStep = 0.04f;
/// At the end of a count the remaining difference has shrunk by 0.8 to this power.
constexpr double kCountingCount = 20;
// Halfway through a count the exponent is 10 and about 0.107 of the difference is left; at the end
// it is 20 and about 0.012 is left.
constexpr double kCountBase = 0.8;
constexpr float kIconScale = 0.85f;

/// The label's own easing of a count: 1 at the start, 0 at the end.
const AnimationCurve kCountCurve{{0, 1, 1, 1}, {1, 0, -3.511269f, -3.511269f}};

constexpr Rgba kGain{0, 1, 0, 1};
constexpr Rgba kLoss{1, 0, 0, 1};

}  // namespace

StateLabel::StateLabel(bool invert)
    : Label(ScreenHeight(0.032f), TextAlign::left, TextVAlign::top), invert_(invert) {
    SetName("StateLabel").Style("top:0.007sh;width:0.1sh;z-index:4;color:#fff0;");
    SetText("0");
    deltaLabel_ = Add<Label>({"deltaLabel", "m:0sh;c:-0.027sh;w:0.1sh;color:#fff0;z-index:20;"},
                             ScreenHeight(0.032f), TextAlign::center, TextVAlign::middle);
    deltaLabel_->SetCropMode(CropMode::none);
    deltaLabel_->SetOuter();
}

// Writes the figure without a count. It is also the base from which the next change takes its
// difference.
void StateLabel::SetValue(int value) {
    value_ = value;
    SetText(fmt::format("{}", value));
}

void StateLabel::ChangeValue(int newValue) {
    if (newValue == value_) {
        // Back to the figure that the car has: a change that waits for the card window would count to a
        // figure that it no longer has.
        DropWaitingChange();
        return;
    }
    if (!CardWindow::cardWindowOpened()) {
        // A figure left waiting is dropped first, so that closing a window later cannot start a
        // count to an older figure.
        DropWaitingChange();
        StartChangeValueAnimation(newValue);
        return;
    }
    // One subscription serves however many changes arrive while the window is open, and only the
    // newest figure is kept. With 100 committed, changes to 120 and then to 130 give a single
    // count with +30.
    if (!waitingValue_) {
        CardWindow::CloseCardWindow_Event.Subscribe(this, &StateLabel::ChangeValue_DeferredAction);
    }
    waitingValue_ = newValue;
}

// The label is subscribed to the close event for as long as waitingValue_ is set, so the two are
// cleared together.
void StateLabel::DropWaitingChange() {
    if (waitingValue_) {
        CardWindow::CloseCardWindow_Event.Unsubscribe(this, &StateLabel::ChangeValue_DeferredAction);
        waitingValue_.reset();
    }
}

void StateLabel::ChangeValue_DeferredAction() {
    CardWindow::CloseCardWindow_Event.Unsubscribe(this, &StateLabel::ChangeValue_DeferredAction);
    // The figure is taken out before the count starts, so a change that comes later finds
    // waitingValue_ empty and subscribes afresh.
    if (const std::optional<int> waiting = std::exchange(waitingValue_, std::nullopt)) {
        StartChangeValueAnimation(*waiting);
    }
}

void StateLabel::StartChangeValueAnimation(int newValue) {
    // The difference is taken from the committed figure, not from the number on screen. If a
    // change to 130 arrives while a count from 100 to 120 is running, the label shows +10 and the
    // new count sets out from 120.
    const int delta = newValue - value_;
    value_ = newValue;
    // An inverted label turns the sign round: from 200 to 180 the delta is -20, which is a gain
    // there and turns green.
    const bool gain = (delta > 0) != invert_;
    count_ = Count{.deltaValue = delta, .targetColor = gain ? kGain : kLoss};
    deltaLabel_->SetText(delta > 0 ? fmt::format("+{}", delta) : fmt::format("{}", delta));
    deltaLabel_->SetColor(count_->targetColor);
    deltaLabel_->Middle(ScreenHeight(0));
}

void StateLabel::Update() {
    Label::Update();
    if (count_) {
        Step(*count_);
    }
}

// Colours and drift move on every frame, while the number waits until kCountStep has passed since
// its last turn.
void StateLabel::Step(Count& count) {
    count.currentTime += Engine::Time::deltaTime();
    if (count.currentTime >= kCountSeconds) {
        // The parameter refers into count_, which EndAnimation resets, so nothing may use it after
        // this call.
        EndAnimation();
        return;
    }
    Drift(count);
    if (count.currentTime < count.lastTime + kCountStep) {
        return;
    }
    // The cast below cuts off the fraction, so an upward count would stay one short: from 100 to
    // 110 it ends near 109.88, written as 109. Reaching the target minus one therefore ends the
    // count, and EndAnimation writes the exact figure.
    if (lastValue_ == value_ - 1) {
        EndAnimation();
        return;
    }
    count.lastTime = count.currentTime;
    const double remaining = std::pow(kCountBase, count.currentTime * kCountingCount / kCountSeconds);
    // Halfway from 100 to 110 this is 110 - 0.107 * 10 = 108.93, written as 108. Downwards the
    // delta is negative, so halfway from 110 to 100 it is 101.07, written as 101.
    const auto shown = static_cast<std::int64_t>(value_ - remaining * count.deltaValue);
    if (shown != lastValue_) {
        SetText(fmt::format("{}", shown));
        lastValue_ = static_cast<int>(shown);
    }
}

void StateLabel::Drift(const Count& count) {
    const float progress = count.currentTime / kCountSeconds;
    const float ease = kCountCurve.Evaluate(progress);
    // The clamp keeps the figure's tint between white and the target colour, even where the curve
    // leaves the range from 0 to 1.
    const float clamped = std::clamp(ease, 0.0f, 1.0f);
    const Rgba& target = count.targetColor;
    SetColor(Rgba(1) + (target - Rgba(1)) * clamped);
    deltaLabel_->SetColor(WithAlpha(target, ease));
    // Positive middle offsets point down: a gain rises, a loss sinks.
    const float away = 0.02f + 0.02f * progress;
    // The direction follows the sign of the delta and not the colour, so on an inverted label a
    // green difference sinks. A rising one moves from -0.015 to -0.035 sh, a sinking one from
    // 0.025 to 0.045 sh.
    const bool rising = count.deltaValue > 0;
    deltaLabel_->Middle(ScreenHeight(rising ? 0.005f - away : 0.005f + away));
}

void StateLabel::EndAnimation() {
    // Appear calls this whether or not a count is running; without one, text and colour must stay
    // as they are.
    if (!count_) {
        return;
    }
    SetText(fmt::format("{}", value_));
    SetColor(kWhite);
    deltaLabel_->SetColor(kClearWhite);
    count_.reset();
}

void StateLabel::Appear() {
    // A running count is finished first, so that the label fades in with its final figure and Step
    // does not set the colour against the fade.
    EndAnimation();
    TintIn(*this);
}

void StateLabel::Desappear() {
    TintOut(*this);
}

CarStateBlock::CarStateBlock() {
    const Atlas& main = Atlas::Get("main");
    SetName("CarStateBlock").Style("top:0.003sh;right:0sh;width:0.359sh;height:0.06sh;z-index:1;");
    canvas_ = Add<SimpleCanvas>({"canvas", "top:0.01sh;right:0.013sh;z-index:3;"}, 0.32f, 0.042f,
                                Rgba(0.1373f, 0.3451f, 0.5451f, 1));
    const auto icon = [&](std::string_view name, std::string_view style, std::string_view sprite) {
        Ref<TexturedRect> rect = Add<TexturedRect>({name, style}, main[sprite] * kIconScale);
        icons_.push_back(rect);
    };
    // Each figure and its icon keep to a third of the plate, which starts 0.026 sh in, with a gap between
    // them.
    icon("iconAcceleration", "top:0.006sh;left:0.031sh;z-index:4;color:#fff0;", "stats.icon.twr");
    icon("iconSpeed", "top:0.006sh;left:0.138sh;z-index:4;color:#fff0;", "stats.icon.hook");
    icon("iconTransmission", "top:0.006sh;left:0.244sh;z-index:4;color:#fff0;", "stats.icon.transmission");
    // Each label starts 0.051 sh to the right of its icon: 0.082 against 0.031, 0.189 against
    // 0.138 and 0.295 against 0.244.
    labelTwr_ = Add<StateLabel>({}, false);
    labelTwr_->SetName("labelAcceleration").Style("left:0.082sh;");
    labelGrip_ = Add<StateLabel>({}, false);
    labelGrip_->SetName("labelSpeed").Style("left:0.189sh;");
    labelTransmission_ = Add<StateLabel>({}, true);
    labelTransmission_->SetName("labelTransmission").Style("left:0.295sh;");
}

void CarStateBlock::SetStates(const SimpleCarSpecks& simpleStats) {
    labelTwr_->SetValue(simpleStats.twr);
    labelGrip_->SetValue(simpleStats.grip);
    labelTransmission_->SetValue(simpleStats.gearbox);
}

// A label whose figure is the same starts no count, so only the figures that differ move.
void CarStateBlock::ChangeStates(const SimpleCarSpecks& simpleStats) {
    labelTwr_->ChangeValue(simpleStats.twr);
    labelGrip_->ChangeValue(simpleStats.grip);
    labelTransmission_->ChangeValue(simpleStats.gearbox);
}

void CarStateBlock::Appear() {
    canvas_->Appear();
    for (const Ref<TexturedRect>& icon : icons_) {
        TintIn(*icon);
    }
    labelTwr_->Appear();
    labelGrip_->Appear();
    labelTransmission_->Appear();
}

void CarStateBlock::Desappear() {
    canvas_->Desappear();
    for (const Ref<TexturedRect>& icon : icons_) {
        TintOut(*icon);
    }
    labelTwr_->Desappear();
    labelGrip_->Desappear();
    labelTransmission_->Desappear();
}

TuningStateBlock::TuningStateBlock() {
    SetName("TuningStateBlock").Style("t:0.003sh;r:0sh;w:0.531sh;h:0.06sh;z-index:1;");
    Ref<Rect> gradientRect = Add<Rect>({"gradientRect", "width:1px;height:1px;center:-0.135sh;middle:0sh;"});
    gradientRect->SetRotation(103);
    gradient_ = gradientRect->Add<TexturedRect>(
        {"gradient", "middle:0sh;center:0sh;width:0.1sh;height:0.08sh;color:#fff0;"},
        Atlas::Get("main")["window.fullsize.gradient"]);
    gradient_->SetOuter();
    stateBlock_ = Add<CarStateBlock>({});
    stateBlock_->Style("r:0sh;m:0sh;");
}

void TuningStateBlock::Created() {
    Player().Cards->deckManager.activeDeck.BindObserver(this, &TuningStateBlock::DeckChanged);
    PlayerOwnedCard::onAnyCardUpdated.Subscribe(this, &TuningStateBlock::EnyCardUpdated);
    // This is set last, so that an update that runs during the binding puts its figures in place
    // at once. With the flag set earlier, such an update would count up from 0.
    eventsBinded_ = true;
}

void TuningStateBlock::DeckChanged(const Ref<Deck>& deck) {
    // The old deck must be let go before the new one is stored, or its later changes would still
    // reach this block.
    if (activeDeck_) {
        activeDeck_->onChanged.Unsubscribe(this, &TuningStateBlock::DeckModifed);
    }
    activeDeck_ = deck;
    activeDeck_->onChanged.Subscribe(this, &TuningStateBlock::DeckModifed);
    UpdateStats();
}

void TuningStateBlock::DeckModifed(Deck& /*deck*/) {
    UpdateStats();
}

void TuningStateBlock::EnyCardUpdated(PlayerOwnedCard& card) {
    // A card outside the active deck does not alter the figures and is passed over. There is no
    // deck to ask before the first DeckChanged.
    if (activeDeck_ && card.prefab && activeDeck_->Contains(card.prefab)) {
        UpdateStats();
    }
}

// Needs an active car and an active deck, as both are used without a check. Car, deck and cards
// are read afresh on each call, so no earlier result has to be kept valid.
void TuningStateBlock::UpdateStats() {
    const PlayerState& player = Player();
    const CarPrefab& car = player.Cars->activeCar.value()->carPrefab;
    const DeckSnapshot snapshot = TakeSnapshot(*activeDeck_, *player.Cards);
    const SimpleCarSpecks stats = Cards::GetSpecifications(car, snapshot).GetSimpleState();
    if (eventsBinded_) {
        stateBlock_->ChangeStates(stats);
    } else {
        stateBlock_->SetStates(stats);
    }
}

void TuningStateBlock::Appear() {
    TintIn(*gradient_, Rgba(1, 1, 1, 0.7f));
    stateBlock_->Appear();
}

void TuningStateBlock::Desappear() {
    TintOut(*gradient_);
    stateBlock_->Desappear();
}

}  // namespace Tavro::UI
