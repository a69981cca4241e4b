#pragma once

#include <optional>

#include "game/clans/clan_data.h"
#include "game/player/player_state_component.h"

namespace Tavro {

class ClanChat;

/// The player's own membership.
class PlayerClan final : public PlayerStateComponent {
public:
    PlayerClan();

    void Parse(const Json& source) override;

    /// Empty without a clan.
    const Ref<ClanChat>& chat() const { return chat_; }

    // For the clan commands and the chat.

    /// Starts and stops the chat as needed. The record is in place before observers hear of the clan.
    void ChangeClan(const ClanTitleInfo& title, const std::optional<ParticipantDesc>& record);
    void Join(const ClanTitleInfo& title, ClanRole role);
    void Leave() { ChangeClan({}, std::nullopt); }
    void ChangeRole(ClanRole role);
    void SetNextRequest(int time) { nextRequest.SetValue(time); }
    void SetTotalDonation(int count) { totalDonation.SetValue(count); }

    void MemberJoined(const ShortPlayerDesc& member) const;
    void MemberLeft(std::uint64_t uid) const;
    void MemberRoleChanged(std::uint64_t uid, ClanRole role) const;
    void HeadChanged(std::uint64_t oldHead, std::uint64_t newHead) const;

    /// An empty title without a clan.
    Observable<ClanTitleInfo, PlayerClan> current{"currentClan"};
    Observable<std::optional<ParticipantDesc>, PlayerClan> participant{"clanPart"};
    /// The server time from which the player may ask for cards again.
    Observable<int, PlayerClan> nextRequest{"nextcardRequest"};
    Observable<int, PlayerClan> totalDonation{"totalDonation"};

    // What an open member list follows. One change can come twice: from its command, and from the chat.
    Signal<const ShortPlayerDesc&> onMemberJoined;
    Signal<std::uint64_t> onMemberLeft;
    struct RoleChange {
        std::uint64_t uid;
        ClanRole role;
    };
    Signal<RoleChange> onMemberRoleChanged;

private:
    void DonationAccepted(const Json& params);

    Ref<ClanChat> chat_;
};

}  // namespace Tavro
