#pragma once

#include "screens/home/menu/main_menu_button.h"

namespace YarroSDK::UI {
class StretchHorizontal;
}

namespace Tavro {
class DailyOffer;
class DailyOfferCycle;
class PlayerOwnedCard;
}  // namespace Tavro

// The seven buttons of the hub's bottom menu, from left to right.
namespace Tavro::UI::Home {

/// Opens the shop at its special offers. Its badge counts the special offers; while the day's first offer
/// is still to be taken, a "free" tip stands in for the badge.
class MenuShop final : public MainMenuButton {
public:
    MenuShop();

    void Appear() override;
    void Desappear() override;

    StretchHorizontal& freeTip() const { return *freeTip_; }

private:
    void Created() override;
    void TapAction() override;
    void OffersCounted(int count);
    void CycleChanged(const Ref<DailyOfferCycle>& cycle);
    void FirstOfferTaken(bool taken);

    Ref<StretchHorizontal> freeTip_;
    Ref<Label> labelFree_;
    /// The offer whose `taked` is observed, so that a new cycle drops the old one's observer.
    Weak<DailyOffer> firstOffer_;
    bool needShowCount_ = false;
};

class MenuGarage final : public MainMenuButton {
public:
    MenuGarage();

private:
    void TapAction() override;
};

/// Opens the tuning screen. Its badge counts the cards that the player has not looked at yet.
class MenuTuning final : public MainMenuButton {
public:
    MenuTuning();

    /// Zero while the badge is hidden.
    int newCards() const { return newCards_; }

private:
    void Created() override;
    void TapAction() override;
    void CountNewCards();
    void CardOpened(PlayerOwnedCard& /*card*/) { CountNewCards(); }

    int newCards_ = 0;
};

/// Opens the styling of the active car.
class MenuStyling final : public MainMenuButton {
public:
    MenuStyling();

private:
    void TapAction() override;
};

/// Clans open from the third arena on; before that a tap explains so, even while the screens are changing.
class MenuClans final : public MainMenuButton {
public:
    /// The lowest highest-arena index that lets a player into clans.
    static constexpr int kFirstClanArena = 2;

    MenuClans();

private:
    void TapAction() override;
};

class MenuEvents final : public MainMenuButton {
public:
    MenuEvents();

private:
    void TapAction() override;
};

class MenuRatings final : public MainMenuButton {
public:
    MenuRatings();

private:
    void TapAction() override;
};

}  // namespace Tavro::UI::Home
