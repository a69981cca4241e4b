/*
 * Steps through the clan screen as a player would while reading and editing the same clan on the
 * test server. Lookups start at the screen manager: the screen on top gives the chat and the
 * member list, so OpenClan must have run before any of them is used. ServerClan and Post go to the
 * server's world instead, and the waits bridge the time until the screen catches up with it.
 */
#include "tests/journeys/support/clan_chat_journey.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/enum_names.h"
#include "game/player/player_cards.h"
#include "game/player/player_owned_card.h"
#include "game/player/player_state.h"
#include "game_ui/stack/screen_manager.h"
#include "rules/cards/card_prefab.h"
#include "screens/clans/clan_screen.h"
#include "screens/clans/members/clan_member_info.h"
#include "screens/clans/members/clan_member_list.h"
#include "ui/gui.h"
#include "ui/text/label.h"
#include "ui/widgets/scrolling_zone.h"

namespace Tavro {

using Server::PlayerID;
using UI::Clans::ClanMemberInfo;
using UI::Clans::ClanMemberList;

// Members take the roles in the container's order, skipping the player, whose own role stays.
// Everyone left over becomes a newbie, so nobody keeps an earlier role: with two roles and five
// members including the player, two get the roles and two become newbies. The player must already
// be in a clan when this change is applied.
players::Seed::Change GiveRoles(std::vector<ClanRole> roles) {
    return [roles = std::move(roles)](Server::World& world, Server::Player& player) {
        auto& members = world.EditClan(world.ClanOf(player.id)->id).members;
        std::size_t next = 0;
        for (auto& [id, member] : members) {
            if (id != player.id && next < roles.size()) {
                member.role = roles[next++];
            } else if (id != player.id) {
                member.role = ClanRole::newbie;
            }
        }
    };
}

UI::ClanScreen* ClanChatJourney::Host() {
    return UI::ScreenManager::Current<UI::ClanScreen>();
}

UI::Clans::ClanChat& ClanChatJourney::Chat() {
    return Host()->clanChat();
}

ClanMemberList& ClanChatJourney::Members() {
    return Host()->clanMemberList();
}

void ClanChatJourney::OpenClan() {
    WaitUntil([] { return UI::ScreenManager::AllowChange(); }, "the hub");
    OpenClans("ClanScreen");
    // The data alone is not enough: the chat's scroll zone must also have a height, which shows
    // that it has been laid out.
    WaitUntil([] { return Members().clanFullData().has_value() && Chat().scrollZoneHeightSh() > 0; },
              "the members and the chat");
    Pass(0.5);
}

const Server::Clan& ClanChatJourney::ServerClan() {
    return *server().world().ClanOf(server().player().id);
}

PlayerID ClanChatJourney::Holding(ClanRole role) {
    for (const auto& [id, member] : ServerClan().members) {
        if (member.role == role && id != server().player().id) {
            return id;
        }
    }
    // This marks the test as failed but does not stop it, so the caller goes on with 0 as the id.
    ADD_FAILURE() << "nobody is " << EnumName(role);
    return 0;
}

std::optional<ClanRole> ClanChatJourney::ListedRole(PlayerID id) {
    for (const ParticipantDesc& member : Members().participantsList()) {
        if (member.user.uid == id) {
            return member.role;
        }
    }
    return std::nullopt;
}

void ClanChatJourney::Post(Server::ChatMessage message) {
    server().Edit([message](Server::World& world, Server::Player& player) mutable {
        // The message is stamped with the server's clock at the moment of the edit, replacing any
        // time the caller set.
        message.time = world.now();
        world.EditClan(world.ClanOf(player.id)->id).Post(message);
    });
}

void ClanChatJourney::WaitForMessage(const std::function<bool(const Message&)>& wanted,
                                     std::string_view what) {
    // The whole history is searched, so a message that was there before also ends the wait. The
    // condition has to fit only the new one.
    WaitUntil([&] { return std::ranges::any_of(Chat().messageHistory(), wanted); }, what);
    Pass(0.5);
}

// The reference holds only until the list rebuilds its rows, so look the row up again after any
// pause.
ClanMemberInfo& ClanChatJourney::RowOf(PlayerID id) {
    for (const Ref<ClanMemberInfo>& row : Members().clansMembers()) {
        if (row->participantDesc().user.uid == id) {
            return *row;
        }
    }
    throw std::runtime_error("no such row");
}

void ClanChatJourney::OpenProfileFromList(PlayerID id) {
    // The clan's computer drivers come and go, and a notice of theirs builds the rows anew under the
    // finger.
    for (int attempt = 0; attempt < 3 && !Find("PlayerInfoWindow"); ++attempt) {
        UI::ScrollingZoneVertical& zone = *Members().scrollingZone();
        const auto& rows = Members().clansMembers();
        // For an id that is not listed the index equals the number of rows, and RowOf below then
        // throws.
        const auto index =
            std::ranges::find_if(rows,
                                 [id](const auto& row) { return row->participantDesc().user.uid == id; }) -
            rows.begin();
        const float top = ClanMemberList::RowTop(static_cast<std::size_t>(index)) * UI::GUI::screenHeight();
        const float room = zone.scrollingZoneSize() - zone.v2Size().y;
        // Puts the row a third of the way down the zone, within the scroll range. With a zone 900
        // high and 2400 of content, a row at 1000 scrolls to 700, one at 100 to 0 and one at 2300
        // to 1500. A list shorter than its zone gives a negative room, which is raised to 0
        // because clamp needs its bounds in order.
        zone.SetScrolling(std::clamp(top - zone.v2Size().y / 3, 0.0f, std::max(room, 0.0f)));
        Pass(0.3);
        Tap(RowOf(id));
        Pass(0.5);
    }
    WaitProfile();
}

void ClanChatJourney::WaitProfile() {
    WaitUntil([] { return Find("PlayerInfoWindow") != nullptr; }, "the profile");
    // The figures show a dash until they arrive, so the window being open does not yet mean they
    // can be read.
    WaitUntil([] { return Find("statValue") && Find("statValue")->As<UI::Label>()->text() != "-"; },
              "the profile's figures");
    Pass(0.5);
}

void ClanChatJourney::CloseWindow(std::string_view button) {
    Tap(button);
    WaitUntil([] { return !Find("window shader") && !Find("PlayerInfoWindow"); }, "the windows to close");
    Pass(0.3);
}

void ClanChatJourney::OpenMenu() {
    Tap("participantSettings");
    Pass(0.3);
}

CardID ClanChatJourney::SpareCommonCard() {
    for (const Ref<PlayerOwnedCard>& card : Player().Cards->storage.cards()) {
        // The prefab is tested for null before its tier is read. The first match in storage order
        // wins.
        if (card->level.value() > 0 && card->cardsCount.value() > 0 && card->prefab &&
            card->prefab->Tier == CardTier::common) {
            return card->id;
        }
    }
    throw std::runtime_error("no spare common card");
}

}  // namespace Tavro
