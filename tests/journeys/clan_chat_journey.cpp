#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "commands/clans/chat_message.h"
#include "engine/input/virtual_input.h"
#include "framework/application.h"
#include "framework/localization.h"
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
#include "screens/clans/members/clan_member_info.h"
#include "screens/clans/members/clan_member_list.h"
#include "screens/clans/profile/participant_settings_menu.h"
#include "screens/clans/profile/player_info_window.h"
#include "screens/common/cards/owned_detail_card.h"
#include "server/world/clans.h"
#include "tests/journeys/support/clan_journey.h"
#include "ui/gui.h"
#include "ui/text/label.h"
#include "ui/text/markup.h"
#include "ui/widgets/scrolling_zone.h"

namespace Tavro {
namespace {

using UI::Clans::CardRequestCloud;
using UI::Clans::CardRequestScreen;
using UI::Clans::ChatCloud;
using UI::Clans::ClanMemberInfo;
using UI::Clans::ClanMemberList;
using UI::Clans::MessageCloud;
using UI::Clans::PlayerInfoWindow;
using UI::Clans::SystemCloud;
using ChatView = UI::Clans::ClanChat;
using enum ClanRole;
using Server::PlayerID;

/// What the clan screen does for the member list and the chat, and no more: it holds and fades them.
class ClanHost final : public UI::CanvasScreen {
public:
    ClanHost() : CanvasScreen("ClanHost", {.showBottomGradient = true, .topOffset = true}) {
        members = fades.Add(backCanvas().Add<ClanMemberList>({}));
        chat = fades.Add(backCanvas().Add<ChatView>({}));
    }

    Ref<ClanMemberList> members;
    Ref<ChatView> chat;
};

constexpr std::string_view kMarkedName = "<* c:f00;>Жора</> <icon>";
constexpr std::string_view kMarkedText = "<* c:0f0; s:3;>Газу!</> {0} <icon> ёлки";

/// The first members of the computers' clan, past the player, take these roles.
players::Seed::Change GiveRoles(std::vector<ClanRole> roles) {
    return [roles](Server::World& world, Server::Player& player) {
        auto& members = world.EditClan(world.ClanOf(player.id)->id).members;
        std::size_t next = 0;
        for (auto& [id, member] : members) {
            if (id != player.id && next < roles.size()) {
                member.role = roles[next++];
            } else if (id != player.id) {
                member.role = newbie;
            }
        }
    };
}

class ClanChatJourney : public ClanJourney {
protected:
    static ClanHost* Host() { return UI::ScreenManager::Current<ClanHost>(); }
    static ChatView& Chat() { return *Host()->chat; }
    static ClanMemberList& Members() { return *Host()->members; }

    void OpenClan() {
        WaitUntil([] { return UI::ScreenManager::AllowChange(); }, "the hub");
        UI::ScreenManager::TryPush<ClanHost>();
        WaitUntil([] { return Host() && Host()->activated(); }, "the clan");
        WaitUntil([] { return Members().clanFullData().has_value() && Chat().scrollZoneHeightSh() > 0; },
                  "the members and the chat");
        Pass(0.5);
    }

    const Server::Clan& ServerClan() { return *server().world().ClanOf(server().player().id); }

    /// A member of the player's clan on the server with this role, other than the player.
    PlayerID Holding(ClanRole role) {
        for (const auto& [id, member] : ServerClan().members) {
            if (member.role == role && id != server().player().id) {
                return id;
            }
        }
        ADD_FAILURE() << "nobody is " << EnumName(role);
        return 0;
    }

    std::optional<ClanRole> ListedRole(PlayerID id) {
        for (const ParticipantDesc& member : Members().participantsList()) {
            if (member.user.uid == id) {
                return member.role;
            }
        }
        return std::nullopt;
    }

    void Post(Server::ChatMessage message) {
        server().Edit([message](Server::World& world, Server::Player& player) mutable {
            message.time = world.now();
            world.EditClan(world.ClanOf(player.id)->id).Post(message);
        });
    }

    /// The chat polls every ten seconds while people talk.
    void WaitForMessage(const std::function<bool(const Message&)>& wanted, std::string_view what) {
        WaitUntil([&] { return std::ranges::any_of(Chat().messageHistory(), wanted); }, what);
        Pass(0.5);
    }

    template <class Cloud>
    static Cloud* NewestCloud() {
        Cloud* newest = nullptr;
        int newestID = 0;
        for (const auto& [id, cloud] : Chat().cloudByID()) {
            if (auto* kind = dynamic_cast<Cloud*>(cloud.get()); kind && id > newestID) {
                newest = kind;
                newestID = id;
            }
        }
        return newest;
    }

    ClanMemberInfo& RowOf(PlayerID id) {
        for (const Ref<ClanMemberInfo>& row : Members().clansMembers()) {
            if (row->participantDesc().user.uid == id) {
                return *row;
            }
        }
        throw std::runtime_error("no such row");
    }

    /// Through the member's row, scrolled into view.
    void OpenProfileFromList(PlayerID id) {
        // The clan's computer drivers come and go, and a notice of theirs builds the rows anew under the
        // finger.
        for (int attempt = 0; attempt < 3 && !Find("PlayerInfoWindow"); ++attempt) {
            UI::ScrollingZoneVertical& zone = *Members().scrollingZone();
            const auto& rows = Members().clansMembers();
            const auto index =
                std::ranges::find_if(
                    rows, [id](const auto& row) { return row->participantDesc().user.uid == id; }) -
                rows.begin();
            const float top =
                ClanMemberList::RowTop(static_cast<std::size_t>(index)) * UI::GUI::screenHeight();
            const float room = zone.scrollingZoneSize() - zone.v2Size().y;
            zone.SetScrolling(std::clamp(top - zone.v2Size().y / 3, 0.0f, std::max(room, 0.0f)));
            Pass(0.3);
            Tap(RowOf(id));
            Pass(0.5);
        }
        WaitProfile();
    }

    void WaitProfile() {
        WaitUntil([] { return Find("PlayerInfoWindow") != nullptr; }, "the profile");
        WaitUntil([] { return Find("statValue") && Find("statValue")->As<UI::Label>()->text() != "-"; },
                  "the profile's figures");
        Pass(0.5);
    }

    void CloseWindow(std::string_view button) {
        Tap(button);
        WaitUntil([] { return !Find("window shader") && !Find("PlayerInfoWindow"); }, "the windows to close");
        Pass(0.3);
    }

    /// Opens the officer's menu of the open profile.
    void OpenMenu() {
        Tap("participantSettings");
        Pass(0.3);
    }

    /// Through the settings, as the player would.
    void ChooseLanguage(std::string_view language) {
        Tap("SettingsButton");
        Tap("common.language");
        Tap("button." + std::string(language));
        WaitUntil([language] { return Localization::prefix() == language; }, "the language");
        Back();
        WaitUntil([] { return !Find("ChooseLanguageWin"); }, "the language window to close");
        Pass(0.3);
        Back();
        WaitUntil(
            [] { return UI::ScreenManager::instance().depth() == 0 && UI::ScreenManager::AllowChange(); },
            "the hub");
        Pass(0.3);
    }

    /// A card that the player has spare copies of and may ask for.
    static CardID SpareCommonCard() {
        for (const Ref<PlayerOwnedCard>& card : Player().Cards->storage.cards()) {
            if (card->level.value() > 0 && card->cardsCount.value() > 0 && card->prefab &&
                card->prefab->Tier == CardTier::common) {
                return card->id;
            }
        }
        throw std::runtime_error("no spare common card");
    }
};

TEST_F(ClanChatJourney, ChatShowsEachMessageOnceAndEveryTextAsTyped) {
    StartAs(players::Veteran().InClan().With([](Server::World& world, Server::Player& player) {
        Server::Clan& clan = world.EditClan(world.ClanOf(player.id)->id);
        const PlayerID talker = std::ranges::find_if(clan.members, [&](const auto& member) {
                                    return member.first != player.id;
                                })->first;
        world.Edit(talker).name = std::string(kMarkedName);
        clan.Post({.time = world.now() - 7400, .author = talker, .text = "Кто на миле?"});
        clan.Post({.time = world.now() - 300, .author = talker, .text = std::string(kMarkedText)});
    }));
    OpenClan();

    // The first update brings its messages both one by one and in its list.
    std::set<int> ids;
    for (const Message& message : Chat().messageHistory()) {
        EXPECT_TRUE(ids.insert(message.id).second) << "message " << message.id << " twice";
    }
    EXPECT_GE(ids.size(), 2U);
    EXPECT_LE(ids.size(), ServerClan().chat.size());

    const auto* said = NewestCloud<MessageCloud>();
    ASSERT_NE(said, nullptr);
    EXPECT_EQ(said->messLabel().text(), UI::LiteralText(kMarkedText));
    EXPECT_EQ(said->playerNameLabel().text(), UI::LiteralText(kMarkedName));
    EXPECT_EQ(said->style(), UI::Clans::CloudStyle::speechOther);
    const ClanMemberInfo& row = RowOf(said->author().uid);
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
    EXPECT_EQ(ServerClan().chat.back().text, kMarkedText);
    const auto* own = NewestCloud<MessageCloud>();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->style(), UI::Clans::CloudStyle::speechYou);
    EXPECT_EQ(own->messLabel().text(), UI::LiteralText(kMarkedText));
    Picture("chat-and-members");
}

TEST_F(ClanChatJourney, NoticesShowAsBubblesAndKeepTheListRight) {
    StartAs(players::Veteran().InClan().With(GiveRoles({head, viceHead, veteran})));
    OpenClan();
    const std::size_t listed = Members().participantsList().size();
    const PlayerID head = Holding(ClanRole::head);
    const PlayerID deputy = Holding(viceHead);
    const PlayerID newbie = Holding(ClanRole::newbie);

    for (int line = 0; line < 8; ++line) {
        Post({.author = deputy, .text = "Кто на миле? " + std::to_string(line)});
    }
    // The member joined before the list was loaded: he keeps one row.
    Post({.type = MessageType::particepantJoin, .author = newbie});
    Post({.type = MessageType::particepantChangeRole, .author = head, .subject = newbie, .role = veteran});
    Post({.type = MessageType::particepantClanHeadTransfer, .author = head, .subject = deputy});
    Post({.type = MessageType::particepantLeave, .author = newbie});
    WaitForMessage([](const Message& message) { return std::holds_alternative<SystemLeave>(message.kind); },
                   "the notices");

    EXPECT_EQ(Members().participantsList().size(), listed - 1);
    EXPECT_FALSE(ListedRole(newbie));
    EXPECT_EQ(ListedRole(head), viceHead);
    EXPECT_EQ(ListedRole(deputy), ClanRole::head);
    const auto* notice = NewestCloud<SystemCloud>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->style(), UI::Clans::CloudStyle::systemRed);
    Picture("notices");

    Chat().scrollingZone().ScrollintTo(0);
    Pass(0.5);
    EXPECT_FALSE(Chat().cloudByID().contains(Chat().messageHistory().back().id));
    Picture("chat-scrolled-up");
}

TEST_F(ClanChatJourney, RequestedCardsArriveFromTheClan) {
    StartAs(players::Veteran().InClan());
    OpenClan();
    ASSERT_TRUE(Chat().cardRequestAvailable());
    Picture("request-button");

    Tap("cardRequestButton");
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
    const std::size_t chosen = std::min<std::size_t>(1, screen.cardList().size() - 1);
    Tap(screen.cardList()[chosen]->detailOwnedCard());
    Pass(0.5);
    EXPECT_EQ(screen.selectCardID(), static_cast<int>(chosen));
    Picture("card-request");
    const CardID card = screen.cardList()[chosen]->cardID();
    const int before = Player().Cards->storage.GetCard(card)->cardsCount.value();

    Tap("selectButton");
    WaitUntil([] { return Host() && UI::ScreenManager::AllowChange(); }, "the chat again");
    EXPECT_FALSE(Chat().cardRequestAvailable());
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
    EXPECT_EQ(cloud->shareButton(), nullptr);

    // The computer drivers of the clan answer requests on their turns.
    WaitUntil([&] { return Player().Cards->storage.GetCard(card)->cardsCount.value() > before; },
              "the clan's cards");
    Picture("request-and-countdown");
}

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
    const int offered = std::min({request.targetCount - request.currentCount.value(), owned,
                                  request.donationLimit - request.currentDonated.value()});
    ASSERT_TRUE(cloud.shareButton()->realVisible());
    EXPECT_EQ(cloud.canGiveLabel()->text(),
              Localization::GetFormatetString("clan.chat.request.cangive", offered));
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
    EXPECT_EQ(request.currentDonated.value(), 1);
    WaitUntil([&] { return Player().Cards->storage.GetCard(spare)->cardsCount.value() == owned - 1; },
              "the card to go");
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
    EXPECT_EQ(request.currentDonated.value(), 1);
    Pass(0.5);
    Picture("nothing-to-give");
    CloseWindow("okButton");
}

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
            ASSERT_NE(window->participantSettings(), nullptr);
            const UI::Clans::ParticipantSettingsMenu& menu = *window->participantSettings();
            EXPECT_EQ(menu.roleList() ? menu.roleList()->subMenuBlock().popUpItems().size() : 0,
                      offer.radios);
            EXPECT_EQ(menu.transferButton() != nullptr, offer.transfer);
            EXPECT_EQ(menu.kickActive(), offer.kick);
            CloseWindow("buttonClose");
        }
    }

    /// Only officers get a menu, and never in their own profile.
    void ExpectNoMenu(PlayerID member) {
        const Ref<PlayerInfoWindow> window = Make<PlayerInfoWindow>(member, std::nullopt);
        WaitUntil([&] { return window->loaded(); }, "the profile");
        Pass(0.4);
        EXPECT_EQ(window->participantSettings(), nullptr);
        CloseWindow("buttonClose");
    }
};

TEST_F(MemberMenuJourney, AnOfficerMayOnlyExpel) {
    StartAs(players::Veteran().InClan(hr).With(GiveRoles({head, viceHead, hr, recruter, veteran})));
    ExpectOffers({{newbie, 0, false, true},
                  {veteran, 0, false, true},
                  {recruter, 0, false, true},
                  {hr, 0, false, false},
                  {viceHead, 0, false, false}});
    ExpectNoMenu(server().player().id);
}

TEST_F(MemberMenuJourney, ADeputyMayPromoteUpToRecruiter) {
    StartAs(players::Veteran().InClan(viceHead).With(GiveRoles({head, viceHead, hr, recruter, veteran})));
    ExpectOffers({{newbie, 3, false, true},
                  {veteran, 3, false, true},
                  {recruter, 3, false, true},
                  {hr, 0, false, true},
                  {viceHead, 0, false, false},
                  {head, 0, false, false}});
}

TEST_F(MemberMenuJourney, TheLeaderMayDoEverything) {
    StartAs(players::Veteran().InClan(head).With(GiveRoles({viceHead, hr, recruter, veteran})));
    ExpectOffers({{newbie, 4, false, true},
                  {recruter, 4, false, true},
                  {hr, 0, false, true},
                  {viceHead, 4, true, true}});
    ExpectNoMenu(server().player().id);
}

TEST_F(MemberMenuJourney, ARecruiterHasNoMenu) {
    StartAs(players::Veteran().InClan(recruter));
    OpenClan();
    ExpectNoMenu(Holding(newbie));
}

TEST_F(ClanChatJourney, TheLeaderPromotesExpelsAndHandsOver) {
    StartAs(players::Veteran().InClan(head).With(GiveRoles({viceHead})));
    OpenClan();
    Picture("members");
    std::vector<PlayerID> newbies;
    for (const auto& [id, member] : ServerClan().members) {
        if (member.role == newbie) {
            newbies.push_back(id);
        }
    }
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
    EXPECT_FALSE(ListedRole(newbies[1]));
    Picture("expelled");
    CloseWindow("okButton");

    const PlayerID deputy = Holding(viceHead);
    OpenProfileFromList(deputy);
    OpenMenu();
    Tap("transferButton");
    WaitUntil([] { return Find("confirm Button") != nullptr; }, "the question");
    Picture("hand-over");
    Tap("confirm Button");
    WaitUntil([] { return Find("okButton") != nullptr; }, "the verdict");
    EXPECT_EQ(ServerClan().members.at(deputy).role, ClanRole::head);
    EXPECT_EQ(Player().ClanInfo->participant.value()->role, viceHead);
    EXPECT_EQ(ListedRole(deputy), ClanRole::head);
    EXPECT_EQ(ListedRole(server().player().id), viceHead);
    CloseWindow("okButton");
}

TEST_F(ClanChatJourney, ReadsInGermanAndRussian) {
    StartAs(players::Veteran().InClan(head).With(GiveRoles({viceHead})));
    for (const std::string_view language : {"de", "ru"}) {
        ChooseLanguage(language);
        OpenClan();
        const PlayerID deputy = Holding(viceHead);
        Post({.type = MessageType::particepantChangeRole,
              .author = server().player().id,
              .subject = Holding(newbie),
              .role = veteran});
        Post({.type = MessageType::cardRequest,
              .author = deputy,
              .request = {.card = SpareCommonCard(), .wanted = 9}});
        const int posted = ServerClan().lastMessageID();
        WaitForMessage([posted](const Message& message) { return message.id == posted; }, "the request");
        Picture(std::string(language) + "-chat");
        OpenProfileFromList(deputy);
        OpenMenu();
        Tap("roleList");
        Pass(0.3);
        Picture(std::string(language) + "-member-menu");
        CloseWindow("buttonClose");
        UI::ScreenManager::instance().PopCurrentScreen(Host());
        WaitUntil([] { return !Host() && UI::ScreenManager::AllowChange(); }, "the hub");
    }
}

TEST_F(ClanChatJourney, WhatClosesBeforeItsAnswerIsLeftAlone) {
    StartAs(players::Veteran().InClan());
    server().DelayNext("clans.getInfo", 3);
    WaitUntil([] { return UI::ScreenManager::AllowChange(); }, "the hub");
    UI::ScreenManager::TryPush<ClanHost>();
    WaitUntil([] { return Host() && UI::ScreenManager::AllowChange(); }, "the clan");
    const Weak<ClanMemberList> list = Host()->members;
    UI::ScreenManager::instance().PopCurrentScreen(Host());
    Pass(4);
    EXPECT_FALSE(list.inPlay() && list->clanFullData());

    OpenClan();
    server().DelayNext("player.GetFullInfo", 3);
    const Ref<PlayerInfoWindow> window = Make<PlayerInfoWindow>(Holding(newbie), "Ждём");
    Pass(0.5);
    CloseWindow("buttonClose");
    Pass(4);
    EXPECT_FALSE(window->loaded());
    EXPECT_EQ(window->name(), "Ждём");
}

TEST_F(ClanChatJourney, TheRequestButtonWakesWhenItsTimeComes) {
    StartAs(players::Veteran().InClan().With(
        [](Server::World& world, Server::Player& player) { player.nextCardRequest = world.now() + 20; }));
    OpenClan();
    EXPECT_FALSE(Chat().cardRequestAvailable());
    EXPECT_NE(Chat().timerLabel().text(), "");
    Picture("countdown");

    Pass(22);
    EXPECT_TRUE(Chat().cardRequestAvailable());
    Tap("cardRequestButton");
    WaitUntil([] { return UI::ScreenManager::Current<CardRequestScreen>() != nullptr; },
              "the card request screen");
}

}  // namespace
}  // namespace Tavro
