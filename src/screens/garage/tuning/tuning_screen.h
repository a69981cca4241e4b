#pragma once

#include "game_ui/buttons/rected_button.h"
#include "game_ui/stack/screen.h"
#include "rules/race/race_info.h"
#include "rules/race/state_frame.h"

namespace YarroSDK::UI {
class Label;
}

namespace Tavro {
class Deck;
}  // namespace Tavro

namespace Tavro::UI {

class ExtendedIconedLabel;
class OwnedDetailsList;
class PlayerTuningSections;

/// One of the two buttons that start a test race: its name and its price in silver.
class TrainingRaceButton final : public RectedButton {
public:
    TrainingRaceButton(std::string_view text, int cost);

    void Appear() override;
    void Desappear() override;
    void SetActive(bool active, bool animate) override;

    Label& mainLabel() const { return *mainLabel_; }
    ExtendedIconedLabel& priceLabel() const { return *priceLabel_; }

private:
    Ref<Label> mainLabel_;
    Ref<ExtendedIconedLabel> priceLabel_;
};

/// The test races in the top bar's middle, over a quarter and over a mile. They take touches only while the
/// player can pay for one.
class StartTrainingRaceHolder final : public Rect {
public:
    static constexpr int testRaceCost = 10;

    StartTrainingRaceHolder();

    void Appear();
    void Desappear();
    void Remove() override;

    TrainingRaceButton& quarterButton() const { return *quarterButton_; }
    TrainingRaceButton& mileButton() const { return *mileButton_; }

private:
    void Created() override;
    void SilverChanged(const int& silver);
    void StartRace(RaceInfo info);

    Ref<TrainingRaceButton> quarterButton_;
    Ref<TrainingRaceButton> mileButton_;
    Ref<Label> title_;
};

/// Where the player fits the active car with cards: the deck on the left, the spare cards on the right, and
/// the test races in the top bar. Cards go into the deck by being dragged from the list onto a slot, and out
/// by being dragged back.
class TuningScreen final : public CanvasScreen {
public:
    TuningScreen();

    void Activation(Action onComplited) override;
    void Deactivation(Action onComplited) override;
    void Remove() override;
    void Appear() override;
    void Desappear() override;

    /// Whenever a shown slot's card changes.
    void ChangeSlotAction();

    OwnedDetailsList& sparesBlock() const { return *sparesBlock_; }
    PlayerTuningSections& playerTuningSections() const { return *playerTuningSections_; }
    /// Null before the first activation.
    StartTrainingRaceHolder* trainStart() const { return trainStart_.get(); }

private:
    void Created() override;
    void ActiveDeckChanged(const Ref<Deck>& deck);
    void SectionChanged();

    Ref<Rect> mainBlock_;
    Ref<PlayerTuningSections> playerTuningSections_;
    Ref<OwnedDetailsList> sparesBlock_;
    Ref<StartTrainingRaceHolder> trainStart_;
};

}  // namespace Tavro::UI
