#pragma once

#include <optional>
#include <vector>

#include "ui/sprites/textured_rect.h"
#include "ui/text/label.h"

namespace Tavro {
class Deck;
class PlayerOwnedCard;
struct SimpleCarSpecks;
}  // namespace Tavro

namespace Tavro::UI {

class SimpleCanvas;

/// One figure of a car. It counts to a new value while the difference drifts off, green if it is a gain.
class StateLabel final : public Label {
public:
    /// With `invert`, less is better.
    explicit StateLabel(bool invert);

    void SetValue(int value);
    /// While a card's window is open the change waits, so that the player sees it afterwards. A change back
    /// to the figure that the label holds drops the one that waits.
    void ChangeValue(int newValue);

    /// The figure as committed: the target of the last count.
    int value() const { return value_; }
    bool counting() const { return count_.has_value(); }
    std::optional<int> waitingValue() const { return waitingValue_; }
    Label& deltaLabel() const { return *deltaLabel_; }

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
    void DropWaitingChange();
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

    void Appear();
    void Desappear();

    StateLabel& labelTwr() const { return *labelTwr_; }
    StateLabel& labelGrip() const { return *labelGrip_; }
    StateLabel& labelTransmission() const { return *labelTransmission_; }

private:
    Ref<SimpleCanvas> canvas_;
    std::vector<Ref<TexturedRect>> icons_;
    Ref<StateLabel> labelTwr_;
    Ref<StateLabel> labelGrip_;
    Ref<StateLabel> labelTransmission_;
};

/// Those of the active car, following the active deck and its cards' levels.
class TuningStateBlock final : public Rect {
public:
    TuningStateBlock();

    void Appear();
    void Desappear();

    CarStateBlock& stateBlock() const { return *stateBlock_; }

private:
    /// Binding reaches the model, which the constructor leaves alone.
    void Created() override;
    void DeckChanged(const Ref<Deck>& deck);
    void DeckModifed(Deck& deck);
    void EnyCardUpdated(PlayerOwnedCard& card);
    void UpdateStats();

    Ref<TexturedRect> gradient_;
    Ref<CarStateBlock> stateBlock_;
    Ref<Deck> activeDeck_;
    bool eventsBinded_ = false;
};

}  // namespace Tavro::UI
