/*
 * Checks what each clan role may do to the others, by opening members' profiles and reading or
 * using the menu inside. Holding finds a member by role, so a test first seeds the clan with the
 * roles it will ask for. ExpectOffers opens the clan itself, while ExpectNoMenu expects that to
 * have been done. The last test carries the actions out and compares the server's clan, the list
 * on screen and the player's own state.
 */
#include <gtest/gtest.h>

#include "core/enum_names.h"
#include "framework/localization.h"
#include "game/player/player_clan.h"
#include "game/player/player_state.h"
#include "game_ui/widgets/pop_up_menu.h"
#include "screens/clans/members/clan_member_info.h"
#include "screens/clans/members/clan_member_list.h"
#include "screens/clans/profile/participant_settings_menu.h"
#include "screens/clans/profile/player_info_window.h"
#include "server/world/clans.h"
#include "tests/journeys/support/clan_chat_journey.h"

namespace Tavro {
namespace {

using UI::Clans::PlayerInfoWindow;
using enum ClanRole;
using Server::PlayerID;

// One expected menu, found by the target's role. {viceHead, 4, true, true} means four roles to
// choose from, with both the hand-over and the expulsion on offer.
struct Offer {
    ClanRole target;
    std::size_t radios;  ///< 0 for no role list.
    bool transfer;
    bool kick;
};

class MemberMenuJourney : public ClanChatJourney {
protected:
    /// Opens the profile of a member of each role, as a leaderboard does, and looks at the menu.
    void ExpectOffers(const std::vector<Offer>& offers) {
        OpenClan();
        for (const Offer& offer : offers) {
            SCOPED_TRACE(EnumName(offer.target));
            const PlayerID member = Holding(offer.target);
            const Ref<PlayerInfoWindow> window = Make<PlayerInfoWindow>(member, std::nullopt);
            WaitUntil([&] { return window->loaded(); }, "the profile");
            Pass(0.4);
            // Guards the dereference below. When it fails the helper returns, so the remaining
            // offers are not looked at.
            ASSERT_NE(window->participantSettings(), nullptr);
            const UI::Clans::ParticipantSettingsMenu& menu = *window->participantSettings();
            // A missing role list counts as 0, so one number covers both whether there is a list
            // and how long it is.
            EXPECT_EQ(menu.roleList() ? menu.roleList()->subMenuBlock().popUpItems().size() : 0,
                      offer.radios);
            EXPECT_EQ(menu.transferButton() != nullptr, offer.transfer);
            EXPECT_EQ(menu.kickActive(), offer.kick);
            // menu refers into this window and must not be used once it has closed.
            CloseWindow("buttonClose");
        }
    }

    /// Only officers get a menu, and never in their own profile.
    void ExpectNoMenu(PlayerID member) {
        const Ref<PlayerInfoWindow> window = Make<PlayerInfoWindow>(member, std::nullopt);
        // The menu's absence means something only after the profile has loaded and had time to
        // build, hence this wait and the short pass after it.
        WaitUntil([&] { return window->loaded(); }, "the profile");
        Pass(0.4);
        EXPECT_EQ(window->participantSettings(), nullptr);
        CloseWindow("buttonClose");
    }
};

TEST_F(MemberMenuJourney, AnOfficerMayOnlyExpel) {
    // The list names hr although the player is one too: a second hr is needed as a target, since
    // the player's own profile has no menu.
    StartAs(players::Veteran().InClan(hr).With(GiveRoles({head, viceHead, hr, recruter, veteran})));
    // Expulsion stops below the officer's own rank: a recruter may be expelled, another hr may
    // not.
    ExpectOffers({{newbie, 0, false, true},
                  {veteran, 0, false, true},
                  {recruter, 0, false, true},
                  {hr, 0, false, false},
                  {viceHead, 0, false, false}});
    ExpectNoMenu(server().player().id);
}

TEST_F(MemberMenuJourney, ADeputyMayPromoteUpToRecruiter) {
    StartAs(players::Veteran().InClan(viceHead).With(GiveRoles({head, viceHead, hr, recruter, veteran})));
    // An hr can be expelled by a deputy but gets no role list, so the two rights are checked
    // apart. Another deputy and the head can be neither changed nor expelled.
    ExpectOffers({{newbie, 3, false, true},
                  {veteran, 3, false, true},
                  {recruter, 3, false, true},
                  {hr, 0, false, true},
                  {viceHead, 0, false, false},
                  {head, 0, false, false}});
}

TEST_F(MemberMenuJourney, TheLeaderMayDoEverything) {
    StartAs(players::Veteran().InClan(head).With(GiveRoles({viceHead, hr, recruter, veteran})));
    // Even the leader gets no role list for an hr. Of the roles tried here, only the deputy can be
    // handed the clan.
    ExpectOffers({{newbie, 4, false, true},
                  {recruter, 4, false, true},
                  {hr, 0, false, true},
                  {viceHead, 4, true, true}});
    ExpectNoMenu(server().player().id);
}

TEST_F(MemberMenuJourney, ARecruiterHasNoMenu) {
    StartAs(players::Veteran().InClan(recruter));
    // Needed here because ExpectNoMenu does not open the clan itself.
    OpenClan();
    ExpectNoMenu(Holding(newbie));
}

TEST_F(MemberMenuJourney, AFailedOrClanlessProfileOffersNoMenu) {
    StartAs(players::Veteran().InClan(head));
    OpenClan();
    // Only the rows flagged online carry the mark, and only they are counted.
    int online = 0;
    for (const auto& row : Members().clansMembers()) {
        const bool flagged = row->participantDesc().user.online;
        online += flagged ? 1 : 0;
        EXPECT_EQ(row->onlineMark() != nullptr, flagged) << row->participantDesc().user.name;
    }
    EXPECT_EQ(Members().online(), online);
    // At least one row must be offline, or a mark drawn on every row would pass the loop above.
    EXPECT_LT(online, static_cast<int>(Members().clansMembers().size()));

    server().RefuseNext("player.GetFullInfo");
    const Ref<PlayerInfoWindow> window = Make<PlayerInfoWindow>(Holding(newbie), std::nullopt);
    // A fixed pass instead of a wait, since a refused profile never becomes loaded and there is no
    // condition to wait for.
    Pass(1);
    EXPECT_FALSE(window->loaded());
    EXPECT_EQ(window->titleLabel().text(), "load");
    for (int row = 0; row < PlayerInfoWindow::kStatisticRows; ++row) {
        EXPECT_EQ(window->statValue(row).text(), "-") << row;
    }
    EXPECT_EQ(window->participantSettings(), nullptr);
    CloseWindow("buttonClose");

    // Without a clan in the answer the profile says so, in grey, and offers no menu.
    server().AlterNext("player.GetFullInfo", [](Json& answer) { answer["userData"].Erase("clan"); });
    const Ref<PlayerInfoWindow> clanless = Make<PlayerInfoWindow>(Holding(newbie), std::nullopt);
    WaitUntil([&] { return clanless->loaded(); }, "the profile");
    EXPECT_EQ(clanless->clanNameLabel().text(), Localization::GetString("clan.noClan"));
    EXPECT_FLOAT_EQ(clanless->clanNameLabel().color().r, 0.7333f);
    EXPECT_EQ(clanless->participantSettings(), nullptr);
    CloseWindow("buttonClose");
}

TEST_F(MemberMenuJourney, AServerWithoutProfilesLeavesTheRowsDeaf) {
    // Set before StartAs, because the full state is loaded during the start. The version is the
    // last one without profiles, so the test stands right on the boundary.
    server().AlterNext("game.loadFullState", [](Json& state) {
        state["server"]["version"] = UI::Clans::ClanMemberInfo::kLastVersionWithoutProfiles;
    });
    StartAs(players::Veteran().InClan(head));
    OpenClan();
    Tap(RowOf(Members().clansMembers().front()->participantDesc().user.uid));
    // Gives a profile window time to appear, so that not finding one is a real result.
    Pass(1);
    EXPECT_FALSE(Find("PlayerInfoWindow"));
}

TEST_F(ClanChatJourney, TheLeaderPromotesExpelsAndHandsOver) {
    StartAs(players::Veteran().InClan(head).With(GiveRoles({viceHead})));
    OpenClan();
    Picture("members");
    std::vector<PlayerID> newbies;
    // The ids are copied out first, because the steps below change the roles and the membership
    // that this loop reads.
    for (const auto& [id, member] : ServerClan().members) {
        if (member.role == newbie) {
            newbies.push_back(id);
        }
    }
    // One newbie is promoted and another expelled; the first no longer has the role by then.
    ASSERT_GE(newbies.size(), 2U);

    OpenProfileFromList(newbies[0]);
    Picture("profile");
    OpenMenu();
    Tap("roleList");
    Pass(0.3);
    Picture("member-menu");
    Tap("role.veteran");
    WaitUntil([] { return Find("okButton") != nullptr; }, "the verdict");
    EXPECT_EQ(ServerClan().members.at(newbies[0]).role, veteran);
    EXPECT_EQ(ListedRole(newbies[0]), veteran);
    Picture("role-changed");
    CloseWindow("okButton");

    OpenProfileFromList(newbies[1]);
    OpenMenu();
    Tap("kickButton");
    WaitUntil([] { return Find("okButton") != nullptr; }, "the verdict");
    EXPECT_FALSE(ServerClan().members.contains(newbies[1]));
    // ListedRole comes back empty for someone who is not in the list, so this checks that the row
    // has gone.
    EXPECT_FALSE(ListedRole(newbies[1]));
    Picture("expelled");
    CloseWindow("okButton");

    // Looked up before the hand-over, because afterwards the player is the one who holds viceHead.
    const PlayerID deputy = Holding(viceHead);
    OpenProfileFromList(deputy);
    OpenMenu();
    Tap("transferButton");
    WaitUntil([] { return Find("confirm Button") != nullptr; }, "the question");
    Picture("hand-over");
    Tap("confirm Button");
    WaitUntil([] { return Find("okButton") != nullptr; }, "the verdict");
    EXPECT_EQ(ServerClan().members.at(deputy).role, ClanRole::head);
    // The hand-over is a swap: the deputy becomes head and the former head takes the deputy's
    // role. The player's own state and both rows of the list must show it.
    EXPECT_EQ(Player().ClanInfo->participant.value()->role, viceHead);
    EXPECT_EQ(ListedRole(deputy), ClanRole::head);
    EXPECT_EQ(ListedRole(server().player().id), viceHead);
    CloseWindow("okButton");
}

}  // namespace
}  // namespace Tavro
