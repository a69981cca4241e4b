#include <functional>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "catalogues/cards.h"
#include "screens/clans/clan_settings_window.h"
#include "screens/common/card_window/slot_windows.h"
#include "screens/home/settings/link_label.h"
#include "screens/shop/gold_silver_sections.h"
#include "tests/game_ui/support/game_ui_test.h"
#include "ui/text/label.h"

namespace Tavro::UI {
namespace {

/// The part to watch, and what tells it to go.
using Shown = std::pair<Element*, std::function<void()>>;

class LeavingFades : public GameUiTest {
protected:
    void TearDown() override {
        TakeReports();  // the windows' sprites are still to be drawn
        GameUiTest::TearDown();
    }

public:
    Shown Ribbon(std::string_view part) {
        const Ref<Shop::DoubleBanner> ribbon = Add<Shop::DoubleBanner>({"", ""}, 100);
        ribbon->Appear();
        return {Named(*ribbon, part), [ribbon] { ribbon->Desappear(); }};
    }

    Shown Link() {
        const Ref<Settings::LinkLabel> link = Add<Settings::LinkLabel>(
            {"link", "w:0.3sh;"}, ScreenHeight(0.04f), TextAlign::center, TextVAlign::middle);
        link->Appear();
        return {link.get(), [link] { link->Desappear(); }};
    }

    /// A window shows itself.
    static Shown InWindow(const Ref<OverlayWindow>& window, std::string_view part) {
        return {Named(window->windowCanvas(), part), [window] { window->Close(); }};
    }

private:
    static Element* Named(Element& root, std::string_view name) {
        if (name.empty()) {
            return &root;
        }
        return root.GetChild([name](Element& child) { return child.name() == name; }, true);
    }
};

TEST_F(LeavingFades, EachPartLeavesOnItsOwnCurve) {
    const CardPrefab& card = *Cards::GetPrefab(CardID::engine_v6);
    const struct {
        std::string_view what;
        std::function<Shown()> show;
        /// Most parts go slowly at first (t²); these go fast at first (2t - t²).
        bool fastAtFirst;
    } cases[] = {
        {"bonus ribbon", [&] { return Ribbon(""); }, true},
        {"bonus ribbon's title", [&] { return Ribbon("title"); }, true},
        {"link", [&] { return Link(); }, true},
        {"no free slot",
         [&] { return InWindow(Make<Tuning::UnavailableSlotWindow>(false, card), "warningMessage"); }, true},
        {"card swap", [&] { return InWindow(Make<Tuning::ChangeCardWindow>(Action{}), "warningMessage"); },
         false},
        {"clan settings", [&] { return InWindow(Make<ClanSettingsWindow>(7), "clanNameLabel"); }, true},
        {"clan settings' rating", [&] { return InWindow(Make<ClanSettingsWindow>(7), "clanRatingLabel"); },
         true},
    };
    for (const auto& leaving : cases) {
        SCOPED_TRACE(leaving.what);
        const auto [shown, hide] = leaving.show();
        ASSERT_TRUE(shown);
        // A closed window takes its parts with it once they have faded out.
        const Weak<Element> part = shown;
        RunFor(0.3);
        ASSERT_FLOAT_EQ(part->color().a, 1);
        hide();
        // About halfway, t² has taken less than half and 2t - t² more.
        RunFor(0.075);
        const float left = part->color().a;
        if (leaving.fastAtFirst) {
            EXPECT_LT(left, 0.5f);
        } else {
            EXPECT_GT(left, 0.5f);
        }
        RunFor(0.3);
        if (part) {
            EXPECT_NEAR(part->color().a, 0, 1e-3f);
        }
    }
}

}  // namespace
}  // namespace Tavro::UI
