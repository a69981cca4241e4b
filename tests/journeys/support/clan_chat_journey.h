#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "game/clans/chat_message.h"
#include "rules/cards/card_ids.h"
#include "rules/meta/clan_ids.h"
#include "screens/clans/chat/clan_chat_view.h"
#include "server/world/clans.h"
#include "tests/journeys/support/clan_journey.h"

namespace Tavro::UI {
class ClanScreen;
}
namespace Tavro::UI::Clans {
class ClanMemberInfo;
class ClanMemberList;
}  // namespace Tavro::UI::Clans

namespace Tavro {

/// The first members of the computers' clan, past the player, take these roles.
players::Seed::Change GiveRoles(std::vector<ClanRole> roles);

/// The clan screen of a player in a clan: its chat, its member list and the profiles opened from it.
/// The chat's cases and the officers' cases each live in a file of their own.
class ClanChatJourney : public ClanJourney {
protected:
    /// The clan screen while it is on top.
    static UI::ClanScreen* Host();
    static UI::Clans::ClanChat& Chat();
    static UI::Clans::ClanMemberList& Members();

    /// From the hub, until the members and the chat are in.
    void OpenClan();

    const Server::Clan& ServerClan();
    /// A member of the player's clan on the server with this role, other than the player.
    Server::PlayerID Holding(ClanRole role);
    std::optional<ClanRole> ListedRole(Server::PlayerID id);

    void Post(Server::ChatMessage message);
    /// The chat polls every ten seconds while people talk.
    void WaitForMessage(const std::function<bool(const Message&)>& wanted, std::string_view what);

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

    UI::Clans::ClanMemberInfo& RowOf(Server::PlayerID id);
    /// Through the member's row, scrolled into view.
    void OpenProfileFromList(Server::PlayerID id);
    void WaitProfile();
    void CloseWindow(std::string_view button);
    /// Opens the officer's menu of the open profile.
    void OpenMenu();

    /// A card that the player has spare copies of and may ask for.
    static CardID SpareCommonCard();
};

}  // namespace Tavro
