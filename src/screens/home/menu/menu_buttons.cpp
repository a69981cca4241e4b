/*
 * Gives each menu button its icon, caption and tap target. Most taps hand a screen type to
 * `ScreenManager::TryPush`; the shop goes through a `Navigator` hook, and clans first checks the
 * player's arena and membership. The shop and tuning buttons also follow player data: they build
 * their badges in the constructor and start listening in `Created`, so the handlers find the
 * widgets in place.
 */
#include "screens/home/menu/menu_buttons.h"

#include "framework/localization.h"
#include "game/clans/clan_data.h"
#include "game/player/common_data.h"
#include "game/player/daily_offers.h"
#include "game/player/player_cards.h"
#include "game/player/player_clan.h"
#include "game/player/player_owned_card.h"
#include "game/player/player_state.h"
#include "game/player/shop_offers.h"
#include "game_ui/fades.h"
#include "game_ui/navigator.h"
#include "game_ui/stack/screen_manager.h"
#include "screens/clans/clan_screen.h"
#include "screens/clans/no_clan_screen.h"
#include "screens/common/dialogs.h"
#include "screens/events/events_screen.h"
#include "screens/garage/cars/car_selector.h"
#include "screens/garage/styling/styling_screen.h"
#include "screens/garage/tuning/tuning_screen.h"
#include "screens/progression/leaderboards/leaderboard_screen.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/sliced_images.h"
#include "ui/sprites/textured_rect.h"
#include "ui/text/label.h"

namespace Tavro::UI::Home {
namespace {

/// The tip is this much wider than its word, in pixels.
constexpr float kFreeTipPadding = 17;

}  // namespace

MenuShop::MenuShop() : MainMenuButton("buttonShop", "main.menu.button.icon.shop", "main.menu.button.shop") {
    freeTip_ =
        Add<StretchHorizontal>({"freeTip", "c:0px;t:-0.01sh;z-index:10;opacity:0;"}, ScreenHeight(0.024f),
                               Atlas::Get("main")["main.menu.label.free"], Unit(26));
    freeTip_->SetOuter();
    labelFree_ = freeTip_->Add<Label>({"labelFree", "t:0.0015sh;c:0sh;opacity:0;"}, ScreenHeight(0.02f),
                                      TextAlign::center);
    labelFree_->SetAutosize(true, true).SetMultyline(false);
    labelFree_->SDF_SetThreshold(0.5f, 0.4f);
    // Attached before the text is set, so that the first word sizes the tip too, as does a later
    // change of language. A word 60 pixels wide gives a tip of 77.
    labelFree_->OnTextRebuild({this, [this] { freeTip_->Width(labelFree_->v2Size().x + kFreeTipPadding); }});
    labelFree_->SetTextByID("main.menu.shop.free", true);
    CreateAttention();
}

void MenuShop::Created() {
    MainMenuButton::Created();
    ShopOffers& shop = *Player().Shop;
    shop.specialOffers.activeOffersCount.BindObserver(this, &MenuShop::OffersCounted);
    shop.dailyOffers.cycle.BindObserver(this, &MenuShop::CycleChanged);
}

void MenuShop::TapAction() {
    // The hook is tested as well as called: while nothing is assigned to it, a tap does nothing.
    if (ScreenManager::AllowChange() && Navigator::OpenShop) {
        Navigator::OpenShop(ShopSectionID::specialOffer);
    }
}

void MenuShop::OffersCounted(int count) {
    // Kept for `FirstOfferTaken`, which decides whether the badge returns but is not told the
    // count.
    needShowCount_ = count != 0;
    ShowCount(count);
}

void MenuShop::CycleChanged(const Ref<DailyOfferCycle>& cycle) {
    // The observer must leave the previous offer first, or a change to that offer would still
    // switch the tip of the new cycle.
    if (DailyOffer* old = firstOffer_.get()) {
        old->taked.RemoveObserver(this);
    }
    firstOffer_ = {};
    // Until a cycle with offers arrives there is nothing free to point at.
    if (!cycle || cycle->offers().empty()) {
        // Treated as already taken: the tip goes, and the badge may show if there are special
        // offers.
        return FirstOfferTaken(true);
    }
    firstOffer_ = cycle->offers().front();
    cycle->offers().front()->taked.BindObserver(this, &MenuShop::FirstOfferTaken);
}

void MenuShop::FirstOfferTaken(bool taken) {
    // An untaken offer shows the tip and hides the badge. Once it is taken, the tip goes and the
    // badge shows if special offers were counted: with 3 it appears, with 0 both stay hidden.
    freeTip_->SetVisible(!taken);
    attention()->SetVisible(taken && needShowCount_);
}

void MenuShop::Appear() {
    MainMenuButton::Appear();
    // The tip is not part of the base class's badge, so it and its word need their own fades here
    // and in `Desappear`.
    FadeToOpaque(*freeTip_);
    FadeToOpaque(*labelFree_);
}

void MenuShop::Desappear() {
    MainMenuButton::Desappear();
    FadeToClear(*freeTip_);
    FadeToClear(*labelFree_);
}

MenuGarage::MenuGarage()
    : MainMenuButton("buttonGarage", "main.menu.button.icon.car", "main.menu.button.car") {}

void MenuGarage::TapAction() {
    ScreenManager::TryPush<CarSelector>();
}

MenuTuning::MenuTuning()
    : MainMenuButton("buttonTuning", "main.menu.button.icon.tuning", "main.menu.button.tuning") {
    CreateAttention();
}

void MenuTuning::Created() {
    MainMenuButton::Created();
    PlayerOwnedCard::onAnyCardOpened.Subscribe(this, &MenuTuning::CardOpened);
    // The subscription reports only cards opened from now on, so the cards already held are
    // counted once here.
    CountNewCards();
}

void MenuTuning::TapAction() {
    ScreenManager::TryPush<TuningScreen>();
}

void MenuTuning::CountNewCards() {
    // Counted afresh each time instead of adjusted by one, so a repeated event cannot make the
    // number drift.
    newCards_ = 0;
    for (const Ref<PlayerOwnedCard>& card : Player().Cards->storage.cards()) {
        // Tests the one bit, since a card may carry other flags beside it.
        if ((static_cast<int>(card->flags.value()) & static_cast<int>(CardDataFlags::newCard)) != 0) {
            ++newCards_;
        }
    }
    ShowCount(newCards_);
}

MenuStyling::MenuStyling()
    : MainMenuButton("buttonStyling", "main.menu.button.icon.styling", "main.menu.button.styling") {}

void MenuStyling::TapAction() {
    ScreenManager::TryPush<StylingScreen>();
}

MenuClans::MenuClans()
    : MainMenuButton("buttonClans", "main.menu.button.icon.clans", "main.menu.button.clans") {}

void MenuClans::TapAction() {
    // The arena is checked before membership. A highest index of 1 gets the message; 2 passes on
    // to the choice of screen.
    if (Player().Common->maxArenaIndex.value() < kFirstClanArena) {
        OpenWindow<MessageWindow>(Localization::GetString("clan.noaccess.title"),
                                  Localization::GetString("clan.noaccess.message"));
        return;
    }
    // An empty clan title means that the player is in no clan.
    if (Player().ClanInfo->current.value().isEmpty()) {
        ScreenManager::TryPush<NoClanScreen>();
    } else {
        ScreenManager::TryPush<ClanScreen>();
    }
}

MenuEvents::MenuEvents()
    : MainMenuButton("buttonEvents", "main.menu.button.icon.events", "events.career.event.title") {
    // Replaces the -0.017sh set by the base constructor, moving this icon by 0.002sh relative to
    // the others.
    icon().Middle(ScreenHeight(-0.015f));
}

void MenuEvents::TapAction() {
    ScreenManager::TryPush<Events::EventsScreen>();
}

MenuRatings::MenuRatings()
    : MainMenuButton("buttonRatings", "main.menu.button.icon.ratings", "leaderboard.label") {}

void MenuRatings::TapAction() {
    ScreenManager::TryPush<Leaderboard::LeaderboardScreen>();
}

}  // namespace Tavro::UI::Home
