#pragma once

#include "game_ui/buttons/label_button.h"
#include "game_ui/windows/large_titled_window.h"
#include "screens/championships/tab_canvas.h"

namespace Tavro {
class ParticipateDrag;
struct DragParticipant;
}  // namespace Tavro

namespace Tavro::UI::Events {

/// The green button that enters a championship, with its price in tickets.
class ReadyButton final : public LabelButton {
public:
    explicit ReadyButton(const Championship& championship);

    void Appear() override;
    void Desappear() override;

    int price() const { return price_; }
    IconedLabel& priceLabel() const { return *priceLabel_; }

private:
    int price_;
    Ref<IconedLabel> priceLabel_;
};

/// Before the start, for a player who has asked to take part: a car to choose and the button that pays the
/// tickets and enters with it. Once entered, it only shows the car.
class RequestCanvas final : public ChampionshipTabCanvas {
public:
    explicit RequestCanvas(Championship& championship);

    void Appear() override;
    void Desappear() override;
    void Remove() override;

    /// Locks the car and takes the button away.
    void SetReady();

    /// Null until a car was chosen, or the player had entered with one.
    PlayerCarData* selectedCar() const { return selectedCar_.get(); }
    ReadyButton& readyButton() const { return *readyButton_; }
    Label& attentionsLabel() const { return *attentionsLabel_; }
    CarSettingsCanvas& settingsCanvas() const { return *settingsCanvas_; }

private:
    void CarSelected(PlayerCarData& car);
    void Ready();
    void Participated(const DragParticipant& participant, int tFiltredCards, int lFiltredCards);
    void Refused();

    Ref<PlayerCarData> selectedCar_;
    Ref<CarSettingsCanvas> settingsCanvas_;
    Ref<Label> attentionsLabel_;
    Ref<ReadyButton> readyButton_;
    Ref<ParticipateDrag> command_;
    /// A participation is on its way: a second tap would pay again.
    bool sending_ = false;
};

/// Tells which of the deck's cards the championship's limits leave out or lower.
class CardsFiltredWindow final : public LargeTitledWindow {
public:
    CardsFiltredWindow(int tFiltredCards, int lFiltredCards, int level);

    /// The window's text for these counts.
    static std::string Text(int tFiltredCards, int lFiltredCards, int level);
    Label& label() const { return *label_; }

private:
    Ref<Label> label_;
};

}  // namespace Tavro::UI::Events
