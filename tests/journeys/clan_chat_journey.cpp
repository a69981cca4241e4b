/*
 * Exercises the clan chat from both ends: messages are seeded or posted on the server and looked
 * for as bubbles, and things done in the client are looked for in the server's clan. Most checks
 * follow one pattern, which is to post or tap, wait for the matching message, then read the newest
 * bubble of a kind. Because the newest one is read, the order of posting decides which message a
 * check is about. Card requests, the member list and the request countdown share the same clan
 * state and are tested along with it.
 */
#include "tests/journeys/support/clan_chat_journey.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/input/virtual_input.h"
#include "framework/application.h"
#include "framework/localization.h"
#include "game/clans/chat_message.h"
#include "game/player/consumables.h"
#include "game/player/player_cards.h"
#include "game/player/player_clan.h"
#include "game/player/player_owned_card.h"
#include "game/player/player_state.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/stack/screen_manager.h"
#include "game_ui/widgets/iconed_label.h"
#include "game_ui/windows/window.h"
#include "rules/cards/card_prefab.h"
#include "screens/clans/chat/card_request_cloud.h"
#include "screens/clans/chat/card_request_screen.h"
#include "screens/clans/chat/clan_chat_view.h"
#include "screens/clans/clan_screen.h"
#include "screens/clans/members/clan_member_info.h"
#include "screens/clans/members/clan_member_list.h"
#include "screens/clans/profile/player_info_window.h"
#include "screens/common/cards/owned_detail_card.h"
#include "server/world/clans.h"
#include "ui/text/label.h"
#include "ui/text/markup.h"
#include "ui/widgets/scrolling_zone.h"

namespace Tavro {
namespace {

using UI::Clans::CardRequestCloud;
using UI::Clans::CardRequestScreen;
using UI::Clans::ClanMemberInfo;
using UI::Clans::ClanMemberList;
using UI::Clans::MessageCloud;
using UI::Clans::PlayerInfoWindow;
using UI::Clans::SystemCloud;
using enum ClanRole;
using Server::PlayerID;

// Both strings mix tags, an icon mark and letters outside ASCII, and the text also holds a format
// placeholder. Either would look different on screen if it were parsed or formatted instead of
// shown as typed.
constexpr std::string_view kMarkedName = "<* c:f00;>Жора</> <icon>";
constexpr std::string_view kMarkedText = "<* c:0f0; s:3;>Газу!</> {0} <icon> ёлки";

// Seeds the chat before the clan is opened, so the messages come with the first update and not as
// live posts, then sends the same marked text from the player's side.
TEST_F(ClanChatJourney, ChatShowsEachMessageOnceAndEveryTextAsTyped) {
    StartAs(players::Veteran().InClan().With([](Server::World& world, Server::Player& player) {
        Server::Clan& clan = world.EditClan(world.ClanOf(player.id)->id);
        // Picks any member other than the player. The iterator is dereferenced at once, so the
        // seeded clan must have a second member.
        const PlayerID talker = std::ranges::find_if(clan.members, [&](const auto& member) {
                                    return member.first != player.id;
                                })->first;
        world.Edit(talker).name = std::string(kMarkedName);
        // Posted from older to newer, so the marked text is the last one and is what NewestCloud
        // finds below.
        clan.Post({.time = world.now() - 7400, .author = talker, .text = "Кто на миле?"});
        clan.Post({.time = world.now() - 300, .author = talker, .text = std::string(kMarkedText)});
    }));
    OpenClan();

    // The first update brings its messages both one by one and in its list.
    std::set<int> ids;
    for (const Message& message : Chat().messageHistory()) {
        // insert reports false in second when the id is already in the set, so a message that was
        // taken both singly and from the list fails here under its own id.
        EXPECT_TRUE(ids.insert(message.id).second) << "message " << message.id << " twice";
    }
    // The lower bound stands for the two seeded messages; the upper one says that the client never
    // holds more than the server has.
    EXPECT_GE(ids.size(), 2U);
    EXPECT_LE(ids.size(), ServerClan().chat.size());

    const auto* said = NewestCloud<MessageCloud>();
    ASSERT_NE(said, nullptr);
    EXPECT_EQ(said->messLabel().text(), UI::LiteralText(kMarkedText));
    EXPECT_EQ(said->playerNameLabel().text(), UI::LiteralText(kMarkedName));
    EXPECT_EQ(said->style(), UI::Clans::CloudStyle::speechOther);
    const ClanMemberInfo& row = RowOf(said->author().uid);
    // Only the beginning is compared, which leaves room for more text after the name in the row.
    EXPECT_TRUE(row.memberName().text().starts_with(UI::LiteralText(kMarkedName)));

    Tap("SendMessButton");
    Pass(0.3);
    Engine::VirtualInput::Type(kMarkedText);
    Engine::VirtualInput::PressKey(Engine::Key::enter);
    WaitForMessage(
        [](const Message& message) {
            const auto* text = std::get_if<PlayerMessage>(&message.kind);
            return text && text->author.isPlayer();
        },
        "the player's message");
    // The server must keep the text exactly as typed. The literal form belongs to display, which
    // is why the label below is compared with LiteralText and this one is not.
    EXPECT_EQ(ServerClan().chat.back().text, kMarkedText);
    const auto* own = NewestCloud<MessageCloud>();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->style(), UI::Clans::CloudStyle::speechYou);
    EXPECT_EQ(own->messLabel().text(), UI::LiteralText(kMarkedText));
    Picture("chat-and-members");
}

// Sends a chain of notices about the same few members and checks that the list ends up as if each
// had been applied once and in order.
TEST_F(ClanChatJourney, NoticesShowAsBubblesAndKeepTheListRight) {
    StartAs(players::Veteran().InClan().With(GiveRoles({head, viceHead, veteran})));
    OpenClan();
    const std::size_t listed = Members().participantsList().size();
    // This local name hides the enumerator brought in by using enum, so from here on the role has
    // to be written as ClanRole::head. The same goes for newbie.
    const PlayerID head = Holding(ClanRole::head);
    const PlayerID deputy = Holding(viceHead);
    const PlayerID newbie = Holding(ClanRole::newbie);

    // Enough lines to make the chat longer than its view, which the scrolling check at the end
    // needs.
    for (int line = 0; line < 8; ++line) {
        Post({.author = deputy, .text = "Кто на миле? " + std::to_string(line)});
    }
    // The member joined before the list was loaded: he keeps one row.
    Post({.type = MessageType::particepantJoin, .author = newbie});
    // The order carries the test: the role changes while the member is still listed, the
    // leadership passes on, and the leaving comes last. Waiting for that last notice therefore
    // covers the ones before it.
    Post({.type = MessageType::particepantChangeRole, .author = head, .subject = newbie, .role = veteran});
    Post({.type = MessageType::particepantClanHeadTransfer, .author = head, .subject = deputy});
    Post({.type = MessageType::particepantLeave, .author = newbie});
    WaitForMessage([](const Message& message) { return std::holds_alternative<SystemLeave>(message.kind); },
                   "the notices");

    // One less than at the start. The repeated join must add no row and the leaving must remove
    // one, so 10 listed members become 9.
    EXPECT_EQ(Members().participantsList().size(), listed - 1);
    EXPECT_FALSE(ListedRole(newbie));
    // The notice names only the new head, yet both rows change: the former head steps down to
    // viceHead.
    EXPECT_EQ(ListedRole(head), viceHead);
    EXPECT_EQ(ListedRole(deputy), ClanRole::head);
    const auto* notice = NewestCloud<SystemCloud>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->style(), UI::Clans::CloudStyle::systemRed);
    Picture("notices");

    Chat().scrollingZone().ScrollintTo(0);
    Pass(0.5);
    // Scrolled to the other end, the newest message is still in the history but has no bubble, so
    // a bubble can't be counted on for a message out of view.
    EXPECT_FALSE(Chat().cloudByID().contains(Chat().messageHistory().back().id));
    Picture("chat-scrolled-up");
}

// As the player's own messages do.
TEST_F(ClanChatJourney, ThePlayersOwnJoinNoticeSaysYou) {
    StartAs(players::Veteran().InClan());
    OpenClan();
    Post({.type = MessageType::particepantJoin, .author = Player().Uid()});
    WaitForMessage([](const Message& message) { return std::holds_alternative<SystemJoin>(message.kind); },
                   "the notice");
    Pass(0.5);
    const auto* notice = NewestCloud<SystemCloud>();
    ASSERT_NE(notice, nullptr);
    const auto* name = dynamic_cast<const UI::Label*>(notice->GetChild("playerName"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), Localization::GetString("clan.chat.cloud.you"));
    Picture("own-join");
}

// Follows one request through its life: the choice of a card, the start of the waiting time, the
// bubble in the chat and the cards that come in.
TEST_F(ClanChatJourney, RequestedCardsArriveFromTheClan) {
    StartAs(players::Veteran().InClan());
    OpenClan();
    ASSERT_TRUE(Chat().cardRequestAvailable());
    Picture("request-button");

    Tap("cardRequestButton");
    // A current screen may still be moving in, so the wait also asks that the stack allows a
    // change; otherwise the next tap could come too early.
    WaitUntil(
        [] { return UI::ScreenManager::Current<CardRequestScreen>() && UI::ScreenManager::AllowChange(); },
        "the card request screen");
    Pass(0.5);
    CardRequestScreen& screen = *UI::ScreenManager::Current<CardRequestScreen>();
    ASSERT_FALSE(screen.cardList().empty());
    for (const auto& tile : screen.cardList()) {
        const PlayerOwnedCard& owned = *Player().Cards->storage.GetCard(tile->cardID());
        EXPECT_GT(owned.level.value(), 0);
        EXPECT_NE(owned.prefab->Tier, CardTier::epic);
    }
    // Prefers the second card, so that the choice differs from the first tile. With a single card
    // it gives min(1, 0), which is 0. The list was asserted not to be empty, as 0 - 1 would wrap
    // round in an unsigned type.
    const std::size_t chosen = std::min<std::size_t>(1, screen.cardList().size() - 1);
    Tap(screen.cardList()[chosen]->detailOwnedCard());
    Pass(0.5);
    // Despite its name the value is the position in the list; the card's own id is read from the
    // tile below.
    EXPECT_EQ(screen.selectCardID(), static_cast<int>(chosen));
    Picture("card-request");
    const CardID card = screen.cardList()[chosen]->cardID();
    const int before = Player().Cards->storage.GetCard(card)->cardsCount.value();

    Tap("selectButton");
    WaitUntil([] { return Host() && UI::ScreenManager::AllowChange(); }, "the chat again");
    EXPECT_FALSE(Chat().cardRequestAvailable());
    // The margin of 5 covers time that passed between the request and this line. At a server time
    // of 1000 the next request has to be at 22595 or later.
    EXPECT_GE(Player().ClanInfo->nextRequest.value(), Application::serverTime() + 21600 - 5);
    WaitForMessage(
        [card](const Message& message) {
            const auto* request = std::get_if<CardRequestMesage>(&message.kind);
            return request && request->author.isPlayer() && request->request->cardID == card;
        },
        "the player's request");
    const auto* cloud = NewestCloud<CardRequestCloud>();
    ASSERT_NE(cloud, nullptr);
    EXPECT_TRUE(cloud->isYourRequest());
    // One's own request has no share button at all, unlike a request from someone else, where the
    // button exists and may be hidden.
    EXPECT_EQ(cloud->shareButton(), nullptr);

    EXPECT_EQ(cloud->cardCount().text(), fmt::format("0/{}", cloud->requestData().targetCount));
    // Measured before any card has come, as the value that the bar must exceed later.
    const float emptyBar = cloud->progressbar().v2Size().x;

    // The computer drivers of the clan answer requests on their turns, and the bubble fills as they do.
    WaitUntil([&] { return Player().Cards->storage.GetCard(card)->cardsCount.value() > before; },
              "the clan's cards");
    Pass(0.5);
    const int given = Player().Cards->storage.GetCard(card)->cardsCount.value() - before;
    // Three figures must agree: the growth of the player's own stock, the request's count and the
    // label. The same bubble is read as before, so it has to be updated in place.
    EXPECT_EQ(cloud->requestData().currentCount.value(), given);
    EXPECT_EQ(cloud->cardCount().text(), fmt::format("{}/{}", given, cloud->requestData().targetCount));
    EXPECT_GT(cloud->progressbar().v2Size().x, emptyBar);
    Picture("request-and-countdown");
}

// Compares two requests from one member, for a card the player can spare and for one he has none
// of, then gives once and tries again with nothing left.
TEST_F(ClanChatJourney, DonatingGivesACardForSilverWithinTheLimit) {
    StartAs(players::Veteran().InClan());
    const CardID spare = SpareCommonCard();
    CardID missing = CardID::none;
    for (const Ref<PlayerOwnedCard>& card : Player().Cards->storage.cards()) {
        if (card->cardsCount.value() == 0 && card->prefab && card->prefab->Tier == CardTier::common) {
            missing = card->id;
        }
    }
    OpenClan();
    const PlayerID asker = Holding(newbie);
    // The order matters: the request for the spare card is posted last, so that it is the one
    // NewestCloud returns and the one whose arrival shows that both are there.
    Post({.type = MessageType::cardRequest, .author = asker, .request = {.card = missing, .wanted = 9}});
    Post({.type = MessageType::cardRequest, .author = asker, .request = {.card = spare, .wanted = 9}});
    WaitForMessage(
        [spare](const Message& message) {
            const auto* request = std::get_if<CardRequestMesage>(&message.kind);
            return request && request->request->cardID == spare;
        },
        "the requests");

    CardRequestCloud& cloud = *NewestCloud<CardRequestCloud>();
    const CardRequestData& request = cloud.requestData();
    const int owned = Player().Cards->storage.GetCard(spare)->cardsCount.value();
    // The offer is the smallest of what is still wanted, what the player owns and what he may
    // still give. With 9 wanted, 3 owned and a limit of 5 it is 3; with 20 owned it would be 5.
    const int offered = std::min({request.targetCount - request.currentCount.value(), owned,
                                  request.donationLimit - request.currentDonated.value()});
    ASSERT_TRUE(cloud.shareButton()->realVisible());
    EXPECT_EQ(cloud.canGiveLabel()->text(),
              Localization::GetFormatetString("clan.chat.request.cangive", offered));
    // The other request isn't the newest, so it is found by its card among the bubbles shown.
    // Bubbles of other kinds fail the cast and are skipped.
    for (const auto& [id, other] : Chat().cloudByID()) {
        if (auto* lacking = dynamic_cast<CardRequestCloud*>(other.get());
            lacking && lacking->requestData().cardID == missing) {
            EXPECT_FALSE(lacking->shareButton()->realVisible());
            EXPECT_EQ(lacking->canGiveLabel()->text(),
                      Localization::GetFormatetString("clan.chat.request.noCards", request.donationLimit));
        }
    }
    Picture("requests-of-others");

    const int silver = Player().Consumables->Silver.value();
    Tap(*cloud.shareButton());
    Pass(0.5);
    EXPECT_EQ(Player().Consumables->Silver.value(), silver + 5);
    // The count of given cards is checked right after the tap's pause, while the card leaving the
    // stock is waited for separately.
    EXPECT_EQ(request.currentDonated.value(), 1);
    WaitUntil([&] { return Player().Cards->storage.GetCard(spare)->cardsCount.value() == owned - 1; },
              "the card to go");
    // Donations are kept per player in the server's message, so the request is looked up by its id
    // and then read under the player's own id.
    const auto onServer = std::ranges::find(ServerClan().chat, request.requestID, &Server::ChatMessage::id);
    ASSERT_NE(onServer, ServerClan().chat.end());
    EXPECT_EQ(onServer->request.donations.at(server().player().id), 1);
    Picture("donated");

    // The cards went elsewhere after the bubble last looked: the button it still shows gives nothing.
    Player().Cards->storage.GetCard(spare)->CorrectValues(0);
    Pass(0.8);
    ASSERT_TRUE(cloud.shareButton()->realVisible());
    Tap(*cloud.shareButton());
    WaitUntil([] { return Find("okButton") != nullptr; }, "the warning");
    // Still 1 from the first donation: the refused tap must not count towards the limit.
    EXPECT_EQ(request.currentDonated.value(), 1);
    Pass(0.5);
    Picture("nothing-to-give");
    CloseWindow("okButton");
}

TEST_F(ClanChatJourney, ReadsInGermanAndRussian) {
    StartAs(players::Veteran().InClan(head).With(GiveRoles({viceHead})));
    for (const std::string_view language : {"de", "ru"}) {
        ChangeLanguage(language);
        OpenClan();
        const PlayerID deputy = Holding(viceHead);
        Post({.type = MessageType::particepantChangeRole,
              .author = server().player().id,
              .subject = Holding(newbie),
              .role = veteran});
        Post({.type = MessageType::cardRequest,
              .author = deputy,
              .request = {.card = SpareCommonCard(), .wanted = 9}});
        // The exact id is awaited, because a request left from the first language would satisfy a
        // check by kind alone and the picture could be taken too soon.
        const int posted = ServerClan().lastMessageID();
        WaitForMessage([posted](const Message& message) { return message.id == posted; }, "the request");
        Picture(std::string(language) + "-chat");
        OpenProfileFromList(deputy);
        OpenMenu();
        Tap("roleList");
        Pass(0.3);
        Picture(std::string(language) + "-member-menu");
        CloseWindow("buttonClose");
        // Leaves the clan so that the next language is set from the hub and the chat is opened
        // anew with it.
        UI::ScreenManager::instance().PopCurrentScreen(Host());
        WaitUntil([] { return !Host() && UI::ScreenManager::AllowChange(); }, "the hub");
    }
}

// Closes a screen and then a window while their answers are still due. Each pause of 4 outlasts
// the delay of 3, so the late answer does arrive before the check.
TEST_F(ClanChatJourney, WhatClosesBeforeItsAnswerIsLeftAlone) {
    StartAs(players::Veteran().InClan());
    server().DelayNext("clans.getInfo", 3);
    WaitUntil([] { return UI::ScreenManager::AllowChange(); }, "the hub");
    UI::ScreenManager::TryPush<UI::ClanScreen>();
    WaitUntil([] { return Host() && UI::ScreenManager::AllowChange(); }, "the clan");
    // A weak reference, so that the test itself doesn't keep the list in existence. The check
    // passes whether the list has gone or is still there without data, and asks inPlay first
    // because reading through it is allowed only then.
    const Weak<ClanMemberList> list = Host()->clanMemberList();
    UI::ScreenManager::instance().PopCurrentScreen(Host());
    Pass(4);
    EXPECT_FALSE(list.inPlay() && list->clanFullData());
    // Back on the hub for the first time, which greets the player with an offer.
    DismissTheFirstOffer();

    OpenClan();
    server().DelayNext("player.GetFullInfo", 3);
    // Held by a strong reference, in contrast to the list above, so that its fields can be read
    // after the window was closed. The name must stay the one given here, not one from the late
    // answer.
    const Ref<PlayerInfoWindow> window = Make<PlayerInfoWindow>(Holding(newbie), "Ждём");
    Pass(0.5);
    CloseWindow("buttonClose");
    Pass(4);
    EXPECT_FALSE(window->loaded());
    EXPECT_EQ(window->name(), "Ждём");
}

TEST_F(ClanChatJourney, TheRequestButtonWakesWhenItsTimeComes) {
    // The time is set relative to the world's clock, so opening the clan must take less than 20
    // for the button to be found still asleep.
    StartAs(players::Veteran().InClan().With(
        [](Server::World& world, Server::Player& player) { player.nextCardRequest = world.now() + 20; }));
    OpenClan();
    EXPECT_FALSE(Chat().cardRequestAvailable());
    EXPECT_NE(Chat().timerLabel().text(), "");
    Picture("countdown");

    // Goes 2 beyond the 20 that were set. The screen is neither reopened nor sent anything in
    // between, so the button has to wake by the passing of time alone.
    Pass(22);
    EXPECT_TRUE(Chat().cardRequestAvailable());
    Tap("cardRequestButton");
    WaitUntil([] { return UI::ScreenManager::Current<CardRequestScreen>() != nullptr; },
              "the card request screen");
}

}  // namespace
}  // namespace Tavro
