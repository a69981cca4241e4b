#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "game_ui/buttons/hub_buttons.h"
#include "game_ui/icons/car_renderers.h"
#include "game_ui/stack/screen.h"
#include "game_ui/stack/screen_manager.h"
#include "screens/common/cards/car_skin_card.h"
#include "screens/garage/cars/car_selector.h"
#include "screens/garage/cars/car_skin_item.h"
#include "screens/garage/cars/cars_list.h"
#include "screens/home/home_screen.h"
#include "screens/rewards/quests/quest_panel.h"
#include "tests/journeys/support/journey.h"
#include "ui/element.h"
#include "ui/gui.h"
#include "ui/rect.h"

namespace Tavro {
namespace {

/// Wide, as a phone held sideways; square, as an old tablet; and the usual.
constexpr std::pair<int, int> kSizes[] = {{2400, 1080}, {1024, 768}, {1280, 720}};

class ResizeJourney : public Journey {
protected:
    static UI::ScreenManager& Screens() { return UI::ScreenManager::instance(); }

    void Resize(int width, int height) {
        runtime().ResizeWindow(width, height);
        Pass(0.5);
    }

    /// The current screen fills the window, and the top bar's button for coins keeps to its right edge.
    static void ExpectLaidOutFor(int width, std::string_view what) {
        SCOPED_TRACE(what);
        EXPECT_FLOAT_EQ(UI::GUI::screenWidth(), static_cast<float>(width));
        const UI::StyleRect screen = Screens().currentScreen().container().clientRect();
        EXPECT_NEAR(screen.right - screen.left, UI::GUI::screenWidth(), 2);
        if (const UI::Element* coins = Find("button.addcoins")) {
            const float right = coins->clientRect().right;
            EXPECT_LE(right, UI::GUI::screenWidth() + 1);
            EXPECT_GE(right, UI::GUI::screenWidth() - 0.1f * UI::GUI::screenHeight());
        }
    }

    static std::string Named(std::string_view what, int width, int height) {
        return fmt::format("{}-{}x{}", what, width, height);
    }
};

TEST_F(ResizeJourney, ScreensFollowTheWindowBetweenThemAndWhileOpen) {
    StartAs(players::Veteran());
    DismissTheFirstOffer();
    Tap("buttonGarage");
    WaitForScreen("CarSelector");
    Picture("garage-before-resizing");
    BackHome();
    for (const auto& [width, height] : kSizes) {
        SCOPED_TRACE(Named("window", width, height));
        // Between screens: the hub changes under the player, and a screen opened next is made for the new
        // size.
        Resize(width, height);
        ExpectLaidOutFor(width, "the hub");
        // Of the window's own height, also where the layout's screen height is less.
        EXPECT_FLOAT_EQ(UI::GUI::tapZoneSize, 0.02f * static_cast<float>(height));
        Picture(Named("hub", width, height));
        Tap("buttonShop");
        WaitForScreen("ShopScreen");
        ExpectLaidOutFor(width, "the shop opened afterwards");
        Picture(Named("shop", width, height));
        BackHome();
    }

    // On an open screen, and back to the hub beneath it.
    Tap("buttonTuning");
    WaitForScreen("TuningScreen");
    for (const auto& [width, height] : kSizes) {
        Resize(width, height);
        ExpectLaidOutFor(width, Named("tuning", width, height));
        Picture(Named("tuning", width, height));
    }
    Resize(2400, 1080);
    BackHome();
    ExpectLaidOutFor(2400, "the hub after the tuning");
    Picture("hub-after-tuning-2400x1080");

    // With a window open over a screen.
    Tap("SettingsButton");
    WaitForScreen("SettingsScreen");
    Tap("common.language");
    WaitFor("button.de");
    Pass(0.5);
    Resize(1024, 768);
    Picture("language-window-1024x768");
    Back();
    WaitUntil([] { return !Find("ChooseLanguageWin"); }, "the language window to close");
    ExpectLaidOutFor(1024, "the settings under the window");
    Picture("settings-1024x768");
    BackHome();
    Resize(JourneyLook::Current().width, JourneyLook::Current().height);
    Tap("buttonGarage");
    WaitForScreen("CarSelector");
    ExpectLaidOutFor(JourneyLook::Current().width, "the garage in the journey's own window");
    Picture("garage-own-size");

    // The cars' pictures are rendered for this window, neither larger than their tiles show them nor taken
    // from the sizes that the window had before.
    int photographed = 0;
    for (const Ref<UI::CarSkinItem>& tile :
         UI::ScreenManager::Current<UI::CarSelector>()->carsList().carList()) {
        const UI::CarSkinCard& card = tile->carBlock();
        if (const PlayerCashedRenderer* renderer = card.iconRenderer()) {
            const float shown = card.carIcon().clientRect().bottom - card.carIcon().clientRect().top;
            EXPECT_NEAR(static_cast<float>(renderer->iconParams.height), shown, shown * 0.06f);
            ++photographed;
        }
    }
    EXPECT_GT(photographed, 0);
}

TEST_F(ResizeJourney, TheQuestPanelsArrowShowsOpenAndClosedAtEverySize) {
    StartAs(players::Rookie());
    for (const auto& [width, height] : kSizes) {
        SCOPED_TRACE(Named("panel", width, height));
        Resize(width, height);
        UI::QuestPanel& panel = UI::HomeScreen::current().questPanel();
        for (const bool open : {true, false}) {
            Tap("OpenQuestPanelButton");
            WaitUntil([&] { return panel.opened() == open && !panel.inProcess(); }, "the panel to move");
            Pass(0.5);
            const UI::Element& arrow = panel.openPanelButton().icon();
            EXPECT_EQ(panel.openPanelButton().iconFlipped(), open);
            EXPECT_TRUE(arrow.gameObject().activeSelf()) << (open ? "open" : "closed");
            EXPECT_GT(arrow.cropRect().bottom - arrow.cropRect().top, 0) << (open ? "open" : "closed");
            if (open) {
                Picture(Named("quests-open", width, height));
            }
        }
    }
}

}  // namespace
}  // namespace Tavro
