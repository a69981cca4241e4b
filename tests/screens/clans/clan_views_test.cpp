/*
 * Checks the clan chat, the card requests, the member list and the profile mostly through their
 * calculations: ages, progress, column layout, grid sizes and figures written as text. Card
 * request clouds are the exception, built as real widgets by the fixture from JSON and from the
 * player's own cards. The expected numbers follow from the player's state where the rules depend
 * on it, such as the limit on giving.
 */
#include <fmt/core.h>

#include "core/json.h"
#include "framework/application.h"
#include "framework/localization.h"
#include "game/clans/chat_message.h"
#include "game/player/common_data.h"
#include "game/player/full_player_data.h"
#include "game/player/player_cards.h"
#include "game/player/player_owned_card.h"
#include "game/player/player_state.h"
#include "game_ui/buttons/label_button.h"
#include "screens/clans/chat/card_request_cloud.h"
#include "screens/clans/chat/card_request_screen.h"
#include "screens/clans/chat/chat_column.h"
#include "screens/clans/chat/clan_chat_view.h"
#include "screens/clans/members/clan_member_list.h"
#include "screens/clans/profile/player_info_window.h"
#include "tests/game_ui/support/game_ui_test.h"
#include "ui/text/label.h"

namespace Tavro::UI::Clans {
namespace {

class ClanViews : public GameUiTest {
protected:
    /// A request of another member for a common card that the player holds `owned` spare copies of.
    Ref<CardRequestCloud> OthersRequest(int target, int received, int givenByPlayer, int owned) {
        // Any common card will do, since the limit goes by tier. Cards without a prefab are passed
        // over because their tier cannot be read.
        PlayerOwnedCard* card = nullptr;
        for (const Ref<PlayerOwnedCard>& candidate : Player().Cards->storage.cards()) {
            if (candidate->prefab && candidate->prefab->Tier == CardTier::common) {
                card = candidate.get();
                break;
            }
        }
        // This changes the player's own record, so a later call in the same test sets the count
        // anew for the same card.
        card->CorrectValues(owned);
        const Json source =
            J(fmt::format(R"({{"id": 7, "card": {}, "tcnt": {}, "cnt": {},
                                               "dntr": [{{"uid": {}, "cnt": {}}}]}})",
                          static_cast<int>(card->id), target, received, Player().Uid(), givenByPlayer));
        // The author's id must differ from the player's, or the request would be the player's own.
        // The player appears among the donors instead, with what he has already given.
        const ShortPlayerDesc author{.uid = Player().Uid() + 1, .name = "Rita"};
        return Add<CardRequestCloud>({}, author, Application::serverTime() - 30,
                                     *Make<CardRequestData>(source));
    }

    // The number of common cards that the player may give to one request: it grows by one with
    // each arena reached.
    static int CommonLimit() { return Player().Common->maxArenaIndex.value() + 3; }
};

TEST_F(ClanViews, TimeAgoCountsInTheLargestUnitsThatMatter) {
    // Read once, so that each case subtracts its age from the same moment.
    const int now = Application::serverTime();
    const std::string h = Localization::GetString("clan.chat.cloud.time.h");
    const std::string m = Localization::GetString("clan.chat.cloud.time.m");
    const std::string ago = Localization::GetString("clan.chat.cloud.time.ago");
    // Anything under 65 seconds is "just now". From there minutes are whole, 65 / 60 giving 1, and
    // 7500 seconds read as 2 hours 5 minutes. Exact hours drop both the minutes and the word
    // "ago", and from a day on the hours go too: 25 hours are 1 day.
    const struct {
        int age;
        std::string shown;
    } cases[] = {
        {64, Localization::GetString("clan.chat.cloud.time.justnow")},
        {65, fmt::format("1{} {}", m, ago)},
        {2 * 3600 + 5 * 60, fmt::format("2{} 5{} {}", h, m, ago)},
        {3 * 3600, fmt::format("3{}", h)},
        {25 * 3600, fmt::format("1{}", Localization::GetString("clan.chat.cloud.time.d"))},
    };
    for (const auto& [age, shown] : cases) {
        EXPECT_EQ(ChatCloud::CalculateTimeAgo(now - age), shown) << age;
    }
}

TEST_F(ClanViews, ARequestForNothingShowsAFullBar) {
    // A target of zero must not divide, so it counts as complete. Otherwise the share is received
    // / target, 2 / 8 = 0.25, and is held at 1 when more came than was asked for.
    EXPECT_EQ(CardRequestCloud::Progress(0, 0), 1);
    EXPECT_EQ(CardRequestCloud::Progress(3, 0), 1);
    EXPECT_EQ(CardRequestCloud::Progress(2, 8), 0.25f);
    EXPECT_EQ(CardRequestCloud::Progress(9, 8), 1);

    // The player holds three copies here, so it is the empty request and not a lack of cards that
    // hides the button and the label.
    const Ref<CardRequestCloud> cloud = OthersRequest(0, 0, 0, 3);
    RunFor(0.2);
    EXPECT_EQ(cloud->cardCount().text(), "0/0");
    EXPECT_FALSE(cloud->shareButton()->bVisible());
    EXPECT_FALSE(cloud->canGiveLabel()->bVisible());
}

TEST_F(ClanViews, ThePlayerIsOfferedWhatTheRequestNeedsHeHoldsAndMayGive) {
    const int limit = CommonLimit();
    // The offer is the least of three numbers: what is still needed, what is owned and what the
    // limit leaves. In the first case these are 10 - 5 = 5, 3 and 2, so 2 are offered; the next
    // two cases make the need and then the stock decide. With the limit used up, or with no
    // copies, the button goes and the label says why.
    const struct {
        int target, received, given, owned;
        std::string_view key;
        int shown;
        bool button;
    } cases[] = {
        {10, 5, limit - 2, 3, "clan.chat.request.cangive", 2, true},
        {10, 9, 0, 3, "clan.chat.request.cangive", 1, true},
        {10, 2, 0, 1, "clan.chat.request.cangive", 1, true},
        {10, 2, limit, 3, "clan.chat.request.cantgive", 0, false},
        {10, 2, 1, 0, "clan.chat.request.noCards", limit - 1, false},
    };
    for (const auto& [target, received, given, owned, key, shown, button] : cases) {
        SCOPED_TRACE(fmt::format("{} of {}, given {}, owned {}", received, target, given, owned));
        const Ref<CardRequestCloud> cloud = OthersRequest(target, received, given, owned);
        EXPECT_EQ(cloud->shareButton()->bVisible(), button);
        EXPECT_EQ(cloud->canGiveLabel()->text(), Localization::GetFormatetString(key, shown));
        // Removed before the next case, so that the clouds do not pile up on the screen.
        cloud->Remove();
    }
}

TEST_F(ClanViews, TheColumnLaysSlotsByTheMessagesHeights) {
    const ShortPlayerDesc someone{.uid = 5, .name = "Ilya"};
    const std::vector<Message> messages = {
        {1, 0, PlayerMessage{someone, "hi"}},
        {2, 0, CardRequestMesage{someone, {}}},
        {3, 0, SystemJoin{someone}},
    };
    std::vector<float> tops;
    float content = ClanChat::kContentMargin;
    // The view starts at 0 and is far taller than the column, so the callback for messages out of
    // view must not run. Each top is the previous one plus that message's height: 0.01 + 0.145 =
    // 0.155, then + 0.2 = 0.355.
    LayColumn(
        messages, {ClanChat::kFirstTop, 0, 10},
        [&](const Message& message, float top) {
            tops.push_back(top);
            content += message.guiHaight();
        },
        [](const Message&) { FAIL() << "all are in view"; });
    ASSERT_EQ(tops.size(), 3U);
    EXPECT_FLOAT_EQ(tops[0], 0.01f);
    EXPECT_FLOAT_EQ(tops[1], 0.155f);
    EXPECT_FLOAT_EQ(tops[2], 0.355f);
    EXPECT_FLOAT_EQ(content, 0.56f);

    std::vector<int> shown;
    // The view now covers 0.2 to 0.3. The first message ends at 0.155 and the third begins at
    // 0.355, so the second alone is in view.
    LayColumn(
        messages, {ClanChat::kFirstTop, 0.2f, 0.1f},
        [&](const Message& message, float) { shown.push_back(message.id); }, [](const Message&) {});
    EXPECT_EQ(shown, (std::vector{2}));
}

TEST_F(ClanViews, ListsAndGridsFollowTheirCounts) {
    // The tenth row has index 9, and from its top to the end of the content there is 0.972 - 0.879
    // = 0.093.
    EXPECT_FLOAT_EQ(ClanMemberList::ContentHeight(10), 0.972f);
    EXPECT_FLOAT_EQ(ClanMemberList::RowTop(9), 0.879f);

    EXPECT_FLOAT_EQ(CardRequestScreen::ContentWidth(5), 0.87f);
    // Tiles stand two to a column, and columns are 0.27 apart: tile 2 begins the second column at
    // 0.042 + 0.27 = 0.312, and tiles 4 and 5 share the third.
    EXPECT_FLOAT_EQ(CardRequestScreen::TileLeft(0), 0.042f);
    EXPECT_FLOAT_EQ(CardRequestScreen::TileLeft(2), 0.312f);
    EXPECT_FLOAT_EQ(CardRequestScreen::TileLeft(4), 0.582f);
    EXPECT_FLOAT_EQ(CardRequestScreen::TileLeft(5), 0.582f);
    const float aspect = 16.0f / 9;
    // Fourteen tiles fill seven columns and still fit at 16:9; the fifteenth opens an eighth and
    // brings the scrollbar.
    EXPECT_FALSE(CardRequestScreen::NeedsScrollbar(CardRequestScreen::ContentWidth(14), aspect));
    EXPECT_TRUE(CardRequestScreen::NeedsScrollbar(CardRequestScreen::ContentWidth(15), aspect));
}

TEST_F(ClanViews, TheProfileWritesItsFiguresAsPlayersKnowThem) {
    FullPlayerData data;
    data.mmr = 1450;
    data.maxArena = 4;
    data.totalDonation = 12;
    data.statistic = {.winsCount = 7, .raceCount = 0, .chestOpened = 3, .quests = 9};
    data.statistic.bestQuarter = 11.25f;
    data.statistic.bestSpeed = 10;
    const std::string mph = Localization::GetString("common.units.mph");
    EXPECT_EQ(
        PlayerInfoWindow::StatisticTexts(data),
        (std::vector<std::string>{"1450", "4", "0", "7", "-", "11.25", "22.37 " + mph, "9", "3", "12"}));

    data.statistic.raceCount = 5;
    // Seven wins in five races would be 140%, so the rate is held at 100. With twelve races it is
    // 7 / 12 = 58.33%.
    EXPECT_EQ(PlayerInfoWindow::StatisticTexts(data)[4], "100.00%");
    data.statistic.raceCount = 12;
    EXPECT_EQ(PlayerInfoWindow::StatisticTexts(data)[4], "58.33%");
}

}  // namespace
}  // namespace Tavro::UI::Clans
