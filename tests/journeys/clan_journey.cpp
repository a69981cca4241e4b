/*
 * Plays the clan screens as a player would, by tapping and typing, and compares the screen with
 * the player's own state and with the world held by the test server. StartAs comes first in every
 * test, because it sets the player and clans that the rest relies on. Answers arrive some time
 * after a tap, so the tests wait for a condition before they look. A call that delays or alters
 * the next answer has to come before the step that sends that request, and after any earlier
 * request of the same name has been answered.
 */
#include "tests/journeys/support/clan_journey.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/input/virtual_input.h"
#include "framework/localization.h"
#include "game/clans/clan_data.h"
#include "game/player/consumables.h"
#include "game/player/player_clan.h"
#include "game/player/player_state.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/stack/screen_manager.h"
#include "game_ui/widgets/slider_box.h"
#include "game_ui/widgets/text_inputs.h"
#include "screens/clans/clan_info_block.h"
#include "screens/clans/clan_info_window.h"
#include "screens/clans/clan_screen.h"
#include "screens/clans/clan_settings_window.h"
#include "screens/clans/members/clan_member_info.h"
#include "screens/clans/no_clan_screen.h"
#include "screens/clans/recommend_clans_block.h"
#include "server/world/world.h"
#include "ui/gui.h"
#include "ui/text/label.h"
#include "ui/text/markup.h"
#include "ui/widgets/scrolling_zone.h"

namespace Tavro {
namespace {

using players::Seed;
using UI::ScreenManager;

// The key ends in the enumerator's number, so an error whose value is 3 is looked up as
// "clan.error.3". Renumbering ClanSaveError therefore means renumbering the texts too.
std::string ErrorText(ClanSaveError error) {
    return Localization::GetString("clan.error." + std::to_string(static_cast<int>(error)));
}

/// The clan of one that the player heads.
Seed HeadOfAClanOfOne(const Seed& seed) {
    // Indexing members with the player's id creates the entry, and the role is then set on it.
    // Nobody else is added, which the deletion test needs: the remove button is expected to be
    // inactive while others are in the clan.
    return seed.With([](Server::World& world, Server::Player& player) {
        Server::Clan& clan = world.AddClan();
        clan.name = "Solo Run";
        clan.info = "Just me";
        clan.members[player.id].role = ClanRole::head;
    });
}

}  // namespace

TEST_F(ClanJourney, FoundingTurnsBadFormsDownAndChargesOnce) {
    StartAs(players::Veteran().WithSilver(5000));
    OpenClans("NoClanScreen");
    Picture("no-clan");

    // Waits until the error has been shown and has gone again.
    const auto expectError = [&](ClanSaveError error) {
        const std::string expected = ErrorText(error);
        // Both waits matter. Without the second, a label left from this refusal could still be up
        // when the next one is looked for, and the same text twice in a row could not be told
        // apart.
        WaitUntil([&] { return LabelText("errorLabel") == expected; }, "the error " + expected);
        WaitUntil([] { return !Find("errorLabel"); }, "the error to go");
        Pass(0.3);
    };
    Tap("button.CreateClan");
    expectError(ClanSaveError::nameIsEmpty);
    // Three characters with the space, two without it. The expected answer is still
    // nameIsTooShort, so a trailing space must not rescue a short name.
    TypeInto("ClanName_Input", "ab ");
    Tap("button.CreateClan");
    expectError(ClanSaveError::nameIsTooShort);
    TypeInto("ClanName_Input", "Green Light");
    Tap("button.CreateClan");
    // Waits only for the error to show, so that the picture is taken while it is still up. The
    // expectError call after the picture meets the same label again and then sees it go.
    WaitUntil([] { return LabelText("errorLabel") == ErrorText(ClanSaveError::nameIsUsed); }, "the refusal");
    Pass(0.3);
    Picture("name-taken");
    expectError(ClanSaveError::nameIsUsed);
    EXPECT_EQ(Player().Consumables->Silver.value(), 5000) << "a refusal gives the silver back";

    // Tags and Cyrillic letters go in together. The name is later compared as typed in the
    // player's state, and in its UI::LiteralText form on the label.
    TypeInto("ClanName_Input", "<* c:f00;>Ночь");
    TypeInto("ClanDesc_Input", "Гоняем <i>ночью</i>");
    // Holds the number of answers so far, so that the check below counts only what the next two
    // taps cause, however many earlier attempts reached the server.
    const int sent = server().TimesAnswered("clans.admin.createNew");
    // The answer is held back for 3 and only 1 has passed when the second tap lands, so that tap
    // falls while the first request is still open.
    server().DelayNext("clans.admin.createNew", 3);
    Tap("button.CreateClan");
    Pass(1);
    Tap("button.CreateClan");
    WaitUntil([] { return !Player().ClanInfo->current.value().isEmpty(); }, "the new clan");
    EXPECT_EQ(server().TimesAnswered("clans.admin.createNew"), sent + 1) << "the second tap sent nothing";
    // Founding costs 1000 here, so 5000 becomes 4000. A charge for the second tap, or one kept
    // from the refused name, would leave 3000.
    EXPECT_EQ(Player().Consumables->Silver.value(), 4000);
    EXPECT_EQ(Player().ClanInfo->current.value().name, "<* c:f00;>Ночь");
    // The player's state may name the clan before the screen has changed, so the screen gets a
    // wait of its own.
    WaitUntil([] { return ScreenManager::Current<UI::ClanScreen>() != nullptr; }, "the clan screen");

    // The name prints as it was typed, tags and all.
    Pass(0.5);
    Tap("loupeButton");
    WaitFor("button.editClan");
    EXPECT_EQ(LabelText("clanName"), UI::LiteralText("<* c:f00;>Ночь"));
    Pass(0.5);
    Picture("founded-clan-info");
}

TEST_F(ClanJourney, SearchInspectJoinAndLeave) {
    StartAs(players::Veteran());
    // Renamed before the screen opens, so that the list it asks for already carries the new name.
    server().world().EditClan(Seed::kOpenClan).name = "<* c:f00;>Зелёный";
    OpenClans("NoClanScreen");
    // This reference points into the current screen and is good only while that screen lives. Its
    // last use is before the join, which leaves the screen.
    UI::ReccomendClansBlock& list = ScreenManager::Current<UI::NoClanScreen>()->reccomendClansBlock();
    // More than one clan must be listed before the search. Otherwise the later wait for exactly
    // one could be met by the old list, before the search had done anything.
    WaitUntil([&] { return list.shownClans().size() > 1; }, "the recommended clans");
    Picture("recommended");
    const auto named = [&](const std::string& name) {
        // The projection turns each block into the text of its name label, so plain strings are
        // compared. Expecting a count of 1 rules out a duplicate as well as a missing clan.
        return std::ranges::count(list.shownClans(), name,
                                  [](const auto& block) { return block->clanName().text(); });
    };
    EXPECT_EQ(named(UI::LiteralText("<* c:f00;>Зелёный")), 1) << "a name shows as it was written";

    TypeInto("searchInput", "dock");
    WaitUntil([&] { return list.shownClans().size() == 1; }, "the clans found");
    EXPECT_EQ(list.shownClans().front()->clanName().text(), "Dock Runners");
    Picture("searched");

    // One block is left after the search, so this name can only mean Dock Runners.
    Tap("ClanInfoBlock");
    WaitFor("button.enter");
    Pass(0.5);
    Picture("clan-info-join");
    Tap("button.enter");
    WaitUntil([] { return Player().ClanInfo->current.value().name == "Dock Runners"; }, "the player's clan");
    // Nothing here taps back: joining must close the window and return to the hub by itself.
    WaitUntil([] { return AtHome() && !Find("ClanInfoWindow"); }, "the way back to the hub");

    OpenClans("ClanScreen");
    Picture("clan-screen");
    Tap("loupeButton");
    WaitFor("button.leave");
    Pass(0.5);
    Picture("clan-info-leave");
    Tap("button.leave");
    WaitUntil([] { return AtHome() && !Find("ClanInfoWindow"); }, "the way back to the hub");
    EXPECT_TRUE(Player().ClanInfo->current.value().isEmpty());
    // The player's state is checked at once, but the server is waited for, since the two need not
    // drop the membership at the same moment.
    WaitUntil([&] { return server().world().ClanOf(Player().Uid()) == nullptr; }, "the server to let go");
}

// The card was made before the player joined, when it said "No clan" in the player's language.
TEST_F(ClanJourney, TheHubCardKeepsAJoinedClanThroughAChangeOfLanguage) {
    StartAs(players::Veteran());
    OpenClans("NoClanScreen");
    UI::ReccomendClansBlock& list = ScreenManager::Current<UI::NoClanScreen>()->reccomendClansBlock();
    WaitUntil([&] { return !list.shownClans().empty(); }, "the recommended clans");
    Tap("ClanInfoBlock");
    Tap("button.enter");
    WaitUntil([] { return !Player().ClanInfo->current.value().isEmpty(); }, "the player's clan");
    WaitUntil([] { return AtHome() && !Find("ClanInfoWindow"); }, "the way back to the hub");
    // Looks the card up anew on each call, so no pointer is kept across a change of language that
    // may rebuild it. A missing card or label gives an empty string, which keeps a wait going and
    // fails a comparison instead of crashing.
    const auto cardClan = [] {
        const UI::Element* card = Find("PlayerInfoBlock");
        const auto* clan = card ? dynamic_cast<const UI::Label*>(card->GetChild("clanName")) : nullptr;
        return clan ? clan->text() : std::string();
    };
    const std::string clan = "[" + UI::LiteralText(Player().ClanInfo->current.value().name) + "]";
    WaitUntil([&] { return cardClan() == clan; }, "the clan on the hub's card");
    // The loop variable is a std::string because the picture's name is joined with +, which two
    // plain character pointers do not allow.
    for (const std::string language : {"de", "ru"}) {
        SCOPED_TRACE(language);
        ChangeLanguage(language);
        // The expected text was put together before the language changed, so a match means that
        // the card did not fall back to its "No clan" wording.
        EXPECT_EQ(cardClan(), clan);
        Picture("hub-card-" + language);
    }
}

TEST_F(ClanJourney, EachPlayerIsOfferedOnlyWhatTheyMayDo) {
    // 900 lies between the two thresholds tried below: it meets 500 and misses 1200.
    StartAs(players::Veteran().WithRating(900));
    // What the window offers for that clan: a button's name, or the sentence that says why there is none.
    const auto offered = [&](Server::ClanID clan) {
        const Ref<UI::ClanInfoWindow> window = Make<UI::ClanInfoWindow>(clan, false);
        WaitUntil([&] { return window->clanMembersInfoReady(); }, "the clan's page");
        // The order decides: an edit button wins over a pass button, and the sentence is read only
        // when there is neither. A window without buttons must therefore have its interLabel,
        // which is used unchecked. The result is a string of its own, so it outlives the window
        // closed next.
        std::string offer = window->editClanButton()   ? window->editClanButton()->name()
                            : window->clanPassButton() ? window->clanPassButton()->name()
                                                       : window->interLabel()->text();
        window->Close();
        WaitUntil([] { return !Find("ClanInfoWindow"); }, "the window to close");
        return offer;
    };
    const auto reason = [](const char* key) { return Localization::GetString(key); };
    EXPECT_EQ(offered(Seed::kClosedClan), reason("clan.join.privateClan"));
    EXPECT_EQ(offered(Seed::kFullClan), reason("clan.join.clanFull"));
    EXPECT_EQ(offered(7), reason("clan.join.needRating")) << "it asks for 1200";
    EXPECT_EQ(offered(5), "button.enter") << "it asks for 500";

    // The returned Ref is not kept; the tap that follows relies on the window staying on screen
    // without it.
    Make<UI::ClanInfoWindow>(Seed::kOpenClan, false);
    Tap("button.enter");
    WaitUntil([] { return !Player().ClanInfo->current.value().isEmpty(); }, "the player's clan");
    EXPECT_EQ(offered(Seed::kOpenClan), "button.leave") << "a member who is not its head";
    // The player now belongs to the open clan, so another clan's page must give the membership as
    // its reason instead of a button.
    EXPECT_EQ(offered(2), reason("clan.join.already"));
}

TEST_F(ClanJourney, TheOnlineBoxListsOnlyThoseOnline) {
    StartAs(players::Veteran());
    const Ref<UI::ClanInfoWindow> window = Make<UI::ClanInfoWindow>(2, false);
    WaitUntil([&] { return window->clanMembersInfoReady(); }, "the clan's page");
    Pass(0.5);
    EXPECT_EQ(window->clansMembers().size(), 9U);
    // Equal ratings may stand side by side: 900, 900, 700 passes, while 700, 900 fails.
    EXPECT_TRUE(std::ranges::is_sorted(window->clansMembers(), std::greater(), [](const auto& row) {
        return row->participantDesc().user.rating;
    })) << "the highest rated first";
    Tap("checkBoxOnline");
    // The size is asserted before the rows are walked, so the checks below run over exactly as
    // many rows as the window counts online.
    ASSERT_EQ(window->clansMembers().size(), static_cast<std::size_t>(window->online()));
    for (std::size_t i = 0; i < window->clansMembers().size(); ++i) {
        // Numbers start at 1 and follow the filtered list, so the row at index 0 must show 1
        // whatever its place was among all nine.
        EXPECT_EQ(window->clansMembers()[i]->number(), static_cast<int>(i) + 1)
            << "numbered among those listed";
        EXPECT_TRUE(window->clansMembers()[i]->participantDesc().user.online);
    }
    // Each row takes 0.088 of the screen's height and a fixed 0.11 is added. With four members
    // online that makes 0.352 + 0.11 = 0.462 of the height.
    EXPECT_FLOAT_EQ(window->scrollingZone().scrollingZoneSize(),
                    UI::GUI::screenHeight() * (0.088f * static_cast<float>(window->online()) + 0.11f))
        << "room for the rows listed";
    Pass(0.5);
    Picture("clan-info-online");
    // A second tap clears the box, and the rows it had taken out must come back.
    Tap("checkBoxOnline");
    EXPECT_EQ(window->clansMembers().size(), 9U);
}

TEST_F(ClanJourney, ANewcomerIsToldToReachTheSecondArena) {
    StartAs(players::Rookie());
    const std::string name = "Green Light Night Drivers Club";
    server().world().EditClan(Seed::kOpenClan).name = name;
    const Ref<UI::ClanInfoWindow> window = Make<UI::ClanInfoWindow>(Seed::kOpenClan, false);
    WaitUntil([&] { return window->clanMembersInfoReady(); }, "the clan's page");
    // Asserted rather than expected, because the next line reads through the pointer.
    ASSERT_TRUE(window->interLabel());
    EXPECT_EQ(window->interLabel()->text(), Localization::GetString("clan.join.needArena"));

    const std::string shown = window->clanNameLabel().text();
    ASSERT_TRUE(shown.ends_with("..")) << "a long name is cut to its plate: " << shown;
    EXPECT_LT(shown.size(), name.size());
    // Takes the two dots off and requires the rest to be the start of the real name. "Green Light
    // Ni.." has 16 characters, and its first 14 must open the name. The assertion above guarantees
    // at least two characters, so the subtraction cannot wrap.
    EXPECT_TRUE(name.starts_with(shown.substr(0, shown.size() - 2)));
    Pass(0.5);
    Picture("clan-info-newcomer");
}

TEST_F(ClanJourney, AHeadEditsTheClanAndSavesOnlyListedValues) {
    StartAs(players::Veteran().InClan(ClanRole::head, Seed::kClosedClan));
    // A clan that the pickers cannot show as it is: hidden, asking for 800, and with no description at all.
    server().world().EditClan(Seed::kClosedClan).privacy = ClanPrivacy::hidden;
    OpenClans("ClanScreen");
    Tap("loupeButton");
    WaitFor("button.editClan");
    // Set only now, when the edit button shows that the info window has its answer. Set earlier,
    // it would be used up by that window's own clans.getInfo and the settings would get the
    // description after all.
    server().AlterNext("clans.getInfo", [](Json& result) { result["clanInfo"].Erase("info"); });
    Tap("button.editClan");
    WaitUntil([] { return !Find("ClanInfoWindow") && Find("ClanSettings"); }, "the settings");
    // The settings can be on screen before their fields are filled, so the clan's name serves as
    // the sign that the answer has arrived.
    WaitUntil([] { return Shown<UI::InputTextBlock>("ClanName_Input").value() == "Viertelmeile"; },
              "the clan's settings");
    Pass(0.5);
    Picture("settings");
    EXPECT_EQ(Shown<UI::InputTextBlock>("ClanDesc_Input").value(), "");
    // Neither value is among those the pickers offer, so each picker settles on one that is:
    // hidden becomes closed, and 800 becomes 1000.
    EXPECT_EQ(Shown<UI::SliderBox<ClanPrivacy>>("SliderBox: ClanPrivacy").value(), ClanPrivacy::closed);
    EXPECT_EQ(Shown<UI::SliderBox<int>>("SliderBox: MinRating").value(), 1000);
    EXPECT_FALSE(Shown<UI::LabelButton>("button.RemoveClan").controller().active) << "others are in the clan";

    TypeInto("ClanDesc_Input", "Schalten <b>im</b> grünen Bereich");
    Tap("button.SaveSettings");
    // The mark fades in, so the wait goes on until it is more than half opaque and can be seen in
    // the picture. The first Find guards the second against a null pointer.
    WaitUntil([] { return Find("successMark") && Find("successMark")->color().a > 0.5f; }, "the tick");
    Picture("settings-saved");
    const Server::Clan& clan = *server().world().FindClan(Seed::kClosedClan);
    EXPECT_EQ(clan.info, "Schalten <b>im</b> grünen Bereich");
    // The test never touched either picker, so saving writes the values they settled on, not the
    // hidden and 800 that the clan had before.
    EXPECT_EQ(clan.privacy, ClanPrivacy::closed);
    EXPECT_EQ(clan.ratingThreshold, 1000);
}

TEST_F(ClanJourney, AHeadAloneDeletesTheClan) {
    StartAs(HeadOfAClanOfOne(players::Veteran()));
    OpenClans("ClanScreen");
    Tap("loupeButton");
    Tap("button.editClan");
    WaitUntil([] { return !Find("ClanInfoWindow") && Find("ClanSettings"); }, "the settings");
    // The settings may appear before the button is ready, and a tap is meant to count only once
    // its controller is active.
    WaitUntil([] { return Shown<UI::LabelButton>("button.RemoveClan").controller().active; },
              "the remove button");
    Tap("button.RemoveClan");
    WaitFor("confirm Button");
    Pass(0.5);
    Picture("delete-confirm");
    Tap("confirm Button");
    // Both must hold at the same time: the player's clan is empty and the hub is showing.
    WaitUntil([] { return Player().ClanInfo->current.value().isEmpty() && AtHome(); },
              "the way back to the hub");
    EXPECT_EQ(server().world().ClanOf(Player().Uid()), nullptr);
}

TEST_F(ClanJourney, AWindowClosedBeforeItsAnswerDoesNoHarm) {
    StartAs(players::Veteran().InClan(ClanRole::head));
    OpenClans("ClanScreen");
    // The answer is held back for 2, and the window is closed before that. Passing 3 afterwards
    // makes sure that the answer comes when its window is already gone.
    server().DelayNext("clans.getInfo", 2);
    Tap("loupeButton");
    WaitFor("ClanInfoWindow");
    Back();
    WaitUntil([] { return !Find("ClanInfoWindow"); }, "the window to close");
    Pass(3);
    EXPECT_FALSE(Find("button.editClan")) << "the answer left nothing on screen";
    EXPECT_FALSE(Find("interLabel"));

    Tap("loupeButton");
    Tap("button.editClan");
    WaitUntil([] { return Find("ClanSettings") != nullptr; }, "the settings");
    // The same for saving: the settings close while the request is open, so neither the tick nor
    // an error may appear later.
    server().DelayNext("clans.admin.edit", 2);
    Tap("button.SaveSettings");
    Back();
    WaitUntil([] { return !Find("ClanSettings"); }, "the settings to close");
    Pass(3);
    EXPECT_FALSE(Find("successMark"));
    EXPECT_FALSE(Find("errorLabel"));
}

// The answer to a founding comes after the player has left the form: a refusal, and then a success.
TEST_F(ClanJourney, AFoundingLeftBeforeItsAnswerDoesNoHarm) {
    StartAs(players::Veteran().WithSilver(5000));
    // The first name is already taken and is refused, the second is free. The delay is set on each
    // round because it holds for one answer only.
    for (const char* name : {"Green Light", "Night Shift"}) {
        OpenClans("NoClanScreen");
        TypeInto("ClanName_Input", name);
        server().DelayNext("clans.admin.createNew", 2);
        Tap("button.CreateClan");
        Back();
        // Waiting for AllowChange as well lets the change of screen finish, so that the next round
        // can open the form again.
        WaitUntil([] { return ScreenManager::AllowChange() && !ScreenManager::Current<UI::NoClanScreen>(); },
                  "the form to close");
        Pass(3);
        EXPECT_FALSE(Find("errorLabel"));
    }
    EXPECT_EQ(Player().ClanInfo->current.value().name, "Night Shift");
    // The first round must end at 5000 again and the second takes 1000. A refusal that kept the
    // silver would leave 3000.
    EXPECT_EQ(Player().Consumables->Silver.value(), 4000) << "the refusal gave the silver back";
}

TEST_F(ClanJourney, ClansThatComeAfterTheScreenHasAppearedAreSeen) {
    StartAs(players::Veteran());
    // Set before the screen opens, so that the first search is the one held back and the list
    // fills on a screen that is already up.
    server().DelayNext("clans.search", 2);
    OpenClans("NoClanScreen");
    UI::ReccomendClansBlock& list = ScreenManager::Current<UI::NoClanScreen>()->reccomendClansBlock();
    WaitUntil([&] { return !list.shownClans().empty(); }, "the recommended clans");
    Pass(0.5);
    // A block added late must still reach full opacity. Its name label has a colour of its own and
    // is checked separately.
    EXPECT_FLOAT_EQ(list.shownClans().front()->color().a, 1);
    EXPECT_FLOAT_EQ(list.shownClans().front()->clanName().color().a, 1);

    // Leaving before a search is answered leaves the answer nowhere to go.
    server().DelayNext("clans.search", 2);
    TypeInto("searchInput", "green");
    Back();
    WaitUntil([] { return AtHome(); }, "the hub");
    Pass(3);
    EXPECT_FALSE(Find("ClanInfoBlock"));
}

/// "Members:" ends at a fixed place and runs to the left, towards the divider beside the stats.
void ExpectTheMembersWordClearOfTheDivider() {
    const auto* word = dynamic_cast<const UI::Label*>(Journey::Find("membersLabel"));
    const UI::Element* divider = Journey::Find("verticalDividerLine");
    // A failed assertion returns from this helper only, and the calling test goes on. It also
    // keeps the lines below from reading through a null pointer.
    ASSERT_TRUE(word && divider);
    // The right edge of the label's box less the width of the text. A box at 0.50 that is 0.20
    // wide, holding text 0.12 wide, has its first letter at 0.58.
    const float wordLeft = word->v2Position().x + word->v2Size().x - word->calculatedSize().x;
    EXPECT_GE(wordLeft, divider->v2Position().x + divider->v2Size().x + 0.005f * UI::GUI::screenHeight())
        << word->text();
}

// German and Russian run longest.
TEST_F(ClanJourney, TheFormsFitInGermanAndRussian) {
    StartAs(players::Veteran().InClan(ClanRole::head, Seed::kClosedClan));
    for (const std::string language : {"de", "ru"}) {
        SCOPED_TRACE(language);
        // Changed at the hub, before the clan screens are opened, so that they are built in the
        // new language.
        ChangeLanguage(language);

        OpenClans("ClanScreen");
        Tap("loupeButton");
        WaitFor("button.editClan");
        Pass(0.5);
        Picture("clan-info-" + language);
        ExpectTheMembersWordClearOfTheDivider();
        Tap("button.editClan");
        WaitUntil([] { return Shown<UI::InputTextBlock>("ClanName_Input").value() == "Viertelmeile"; },
                  "the clan's settings");
        Pass(0.5);
        Picture("settings-" + language);
        Back();
        WaitUntil([] { return !Find("ClanSettings"); }, "the settings to close");
        // The first Back closed the settings and this one leaves the clan screen. An empty stack
        // lets the next round start from the hub.
        Back();
        WaitUntil([] { return AtHome() && ScreenManager::instance().depth() == 0; }, "the hub");
        Pass(0.5);
    }
}

}  // namespace Tavro
