#pragma once

#include <array>

#include "game_ui/buttons/button_controller.h"
#include "ui/sprites/textured_rect.h"

namespace YarroSDK::UI {
class Label;
}

namespace Tavro {
class Deck;
}

namespace Tavro::UI {

/// The numbered button of one of the player's three decks.
class DeckSelectButton final : public TexturedRect, public IInteractable {
public:
    DeckSelectButton(int index, Handler<int> selectAction);

    void Select();
    void Deselect();
    bool selected() const { return selected_; }

    void Hover() override;
    void Out() override;
    void Appear();
    void Desappear();

    const int index;

private:
    Handler<int> selectAction_;
    Ref<Label> number_;
    Ref<ButtonController> controller_;
    bool selected_ = false;
};

/// A column of the three decks with the active one lit. A tap on another hands its index to the owner,
/// whose command makes it active; the light follows the active deck, so an undone change takes it back.
class DeckSelector final : public Rect {
public:
    explicit DeckSelector(Handler<int> changePreset);

    int currentPreset() const { return currentPreset_; }
    DeckSelectButton& button(int index) const { return *buttons_.at(static_cast<std::size_t>(index)); }

    void Appear();
    void Desappear();

private:
    void Created() override;
    void SelectorAction(int id);
    void ActiveDeckChanged(const Ref<Deck>& deck);
    void Light(int id);

    Handler<int> changePreset_;
    int currentPreset_ = 0;
    std::array<Ref<DeckSelectButton>, 3> buttons_;
};

}  // namespace Tavro::UI
