#include <fmt/core.h>

#include "engine/services/local_advertising.h"
#include "framework/application.h"
#include "framework/net/command_manager.h"
#include "game/game.h"
#include "game/player/consumables.h"
#include "game/player/daily_offers.h"
#include "game/player/flags.h"
#include "game/player/player_cards.h"
#include "game/player/player_owned_card.h"
#include "game/player/player_state.h"
#include "game/player/shop_offers.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/stack/screen_manager.h"
#include "game_ui/windows/window.h"
#include "screens/rewards/reveal/get_reward_screen.h"
#include "screens/shop/day_offer/day_offer_section.h"
#include "screens/shop/gold_silver_sections.h"
#include "screens/shop/shop_screen.h"
#include "screens/shop/special/offer_layout.h"
#include "server/world/shop.h"
#include "tests/journeys/support/journey.h"

namespace Tavro {
namespace {

using UI::ShopScreen;
using Rewards = UI::Rewards::GetRewardScreen;

class ShopJourney : public Journey {
protected:
    static ShopScreen* Shop() { return UI::ScreenManager::Current<ShopScreen>(); }

    void OpenShop() {
        Tap("buttonShop");
        WaitUntil([] { return Shop() && UI::ScreenManager::AllowChange(); }, "the shop");
        Pass(0.5);
    }

    void ScrollTo(UI::ShopSectionID section) {
        Shop()->ScrollToSection(section);
        Pass(0.3);
    }

    /// Waits until nothing is queued and the server's balances are the game's.
    void ExpectBalancesAsTheServer() {
        WaitUntil([] { return CommandManager::instance()->commands().empty(); }, "the queue to empty");
        Pass(6);
        const Server::Player& onServer = server().player();
        EXPECT_EQ(Player().Consumables->Gold.value(), onServer.gold);
        EXPECT_EQ(Player().Consumables->Silver.value(), onServer.silver);
    }

    static Rewards* Reveal() { return UI::ScreenManager::Current<Rewards>(); }

    /// Taps through the reveal and its chests until the shop is current again.
    void TakeTheReveal(std::string_view picture) {
        WaitUntil([] { return Reveal() && Reveal()->rewardBlock(); }, "the first reward");
        Pass(1.2);
        Picture(picture);
        while (!Shop()) {
            if (Reveal() && Reveal()->acceptButton().isButtonActive()) {
                Tap("button_accept");
                Pass(1);
                continue;
            }
            Hands::Tap(Vector2(200, 360));
            Pass(1.6);
        }
        WaitUntil([] { return UI::ScreenManager::AllowChange(); }, "back in the shop");
        Pass(0.5);
    }
};

TEST_F(ShopJourney, EverySectionOfTheStrip) {
    StartAs(players::Veteran().WithRating(2500));
    Picture("hub");
    OpenShop();
    Picture("day-offers");
    ScrollTo(UI::ShopSectionID::chests);
    Picture("chests");
    ScrollTo(UI::ShopSectionID::goldSection);
    Picture("gold");
    ScrollTo(UI::ShopSectionID::silverSection);
    Picture("silver");
}

}  // namespace
}  // namespace Tavro
