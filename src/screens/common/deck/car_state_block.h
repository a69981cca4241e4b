#pragma once

#include <optional>

#include "game_ui/fade_group.h"
#include "ui/text/label.h"

namespace Tavro {
class Deck;
class PlayerOwnedCard;
struct SimpleCarSpecks;
}  // namespace Tavro

namespace Tavro::UI {

/// One figure of a car. It counts to a new value while the difference drifts off, green if it is a gain.
class StateLabel final : public Label {
public:
    /// With `invert`, less is better.
    explicit StateLabel(bool invert);

    void SetValue(int value);
    /// While a card's window is open the change waits, so that the player sees it afterwards.
    void ChangeValue(int newValue);

    void Appear();
    void Desappear();
    void Update() override;

private:
    struct Count {
        int deltaValue = 0;
        Rgba targetColor;
        float currentTime = 0;
        /// Of the last number written.
        float lastTime = 0;
    };

    void ChangeValue_DeferredAction();
    void StartChangeValueAnimation(int newValue);
    void Drift(const Count& count);
    void Step(Count& count);
    void EndAnimation();

    bool invert_;
    Ref<Label> deltaLabel_;
    int value_ = 0;
    int lastValue_ = 0;
    std::optional<int> waitingValue_;
    std::optional<Count> count_;
};

/// A car's acceleration, grip and shift time, side by side.
class CarStateBlock final : public Rect {
public:
    CarStateBlock();

    /// At once, and by counting.
    void SetStates(const SimpleCarSpecks& simpleStats);
    void ChangeStates(const SimpleCarSpecks& simpleStats);

    void Appear() { fades_.Appear(); }
    void Desappear() { fades_.Desappear(); }

private:
    FadeGroup fades_;
    Ref<StateLabel> labelTwr_;
    Ref<StateLabel> labelGrip_;
    Ref<StateLabel> labelTransmission_;
};

/// Those of the active car, following the active deck and its cards' levels.
class TuningStateBlock final : public Rect {
public:
    TuningStateBlock();

    void Appear() { fades_.Appear(); }
    void Desappear() { fades_.Desappear(); }

private:
    void DeckChanged(const Ref<Deck>& deck);
    void EnyCardUpdated(PlayerOwnedCard& card);
    void UpdateStats();

    FadeGroup fades_;
    Ref<CarStateBlock> stateBlock_;
    Ref<Deck> activeDeck_;
    bool eventsBinded_ = false;
};

}  // namespace Tavro::UI
