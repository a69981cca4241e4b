#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/player/player_clan.h"
#include "ui/rect.h"

namespace YarroSDK::UI {
class Label;
class Panel;
class ScrollingZoneVertical;
class TexturedRect;
}  // namespace YarroSDK::UI

namespace Tavro::UI::Clans {

class ClanMemberInfo;

enum class ClanMemberListSortType { byRating = 0, byDonations = 1, byRank = 2 };

/// The left block of the clan screen: the player's clan under its name, online count and rating, and a
/// scrolling list of its members, best first. It asks the server for the clan when it is made, and follows
/// the model's member signals (joins, departures, kicks, new roles) while it lives; a change that comes
/// before the clan's data is left to that data. A tap on a row opens the member's profile. The screen that
/// holds it places it and calls `Appear` and `Desappear`; it is transparent until then.
class ClanMemberList final : public Rect {
public:
    ClanMemberList();

    void Appear();
    void Desappear();

    // The live updates. Each sorts and builds the rows again.
    /// As a newcomer, unless he is listed already.
    void AddNewParticipant(const ShortPlayerDesc& added);
    void RemovePerticipant(const ShortPlayerDesc& removed) { RemovePerticipant(removed.uid); }
    void RemovePerticipant(std::uint64_t uid);
    void ChangePerticipantRole(const ShortPlayerDesc& changed, ClanRole newRole) {
        ChangePerticipantRole(changed.uid, newRole);
    }
    void ChangePerticipantRole(std::uint64_t uid, ClanRole newRole);

    std::uint64_t clanID() const { return clanID_; }
    ClanMemberListSortType sortType() const { return sortType_; }
    /// Empty until the clan's data has come.
    const std::optional<ClanFullData>& clanFullData() const { return clanFullData_; }
    /// In the order shown.
    const std::vector<ParticipantDesc>& participantsList() const { return participantsList_; }
    const std::vector<Ref<ClanMemberInfo>>& clansMembers() const { return clansMembers_; }
    /// Null until the first build.
    ScrollingZoneVertical* scrollingZone() const { return scrollingZone_.get(); }
    int online() const { return online_; }
    const Label& clanOnline() const { return *clanOnline_; }
    const Label& clanRating() const { return *clanRating_; }

    /// The content height of a list of that many members, in screen heights.
    static float ContentHeight(std::size_t members);
    /// The top of the row at that index, in screen heights.
    static float RowTop(std::size_t index);

private:
    void Created() override;
    void CreateComponents();
    void GetData();
    void ClanDataCallBack(const ClanFullData& data);
    void RoleChanged(const PlayerClan::RoleChange& change) { ChangePerticipantRole(change.uid, change.role); }
    void Sorting();
    void CreateClanMembersList();
    /// After a live update.
    void Rebuild();
    /// The parts of the header, which fade together.
    std::vector<Element*> Header() const;

    std::uint64_t clanID_ = 0;
    std::string clanName_;
    ClanMemberListSortType sortType_ = ClanMemberListSortType::byRating;
    std::optional<ClanFullData> clanFullData_;
    std::vector<ParticipantDesc> participantsList_;
    std::vector<Ref<ClanMemberInfo>> clansMembers_;
    Ref<ScrollingZoneVertical> scrollingZone_;
    int online_ = 0;
    bool listIsDesappear_ = true;

    Ref<Panel> ClanNameBack_;
    Ref<Label> clanNameLabel_;
    Ref<Label> clanOnline_;
    Ref<Label> clanRating_;
    Ref<Panel> emblemBack_;
    Ref<TexturedRect> emblem_;
    Ref<TexturedRect> topGradientBack_;
    Ref<TexturedRect> bottomGradientBack_;
};

}  // namespace Tavro::UI::Clans
