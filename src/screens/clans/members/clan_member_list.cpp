/*
 * Keeps a sorted list of a clan's members and turns it into rows in a scrolling zone. Created
 * subscribes to the member signals and then requests the clan; the reply fills participantsList_,
 * and from then on each signal edits that list and calls Rebuild, which sorts it and replaces all
 * the rows. clanFullData_ doubles as the sign that the reply has come, so the edits return early
 * while it is empty. The header parts are made once and fade separately from the rows.
 */
#include "screens/clans/members/clan_member_list.h"

#include <algorithm>

#include "commands/clans/clan_commands.h"
#include "framework/localization.h"
#include "game/player/player_state.h"
#include "game_ui/fades.h"
#include "screens/clans/members/clan_member_info.h"
#include "ui/color_filling_style.h"
#include "ui/gui.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/sliced_images.h"
#include "ui/sprites/textured_rect.h"
#include "ui/text/label.h"
#include "ui/text/markup.h"
#include "ui/widgets/scrolling_zone.h"

namespace Tavro::UI::Clans {
namespace {

// In screen heights, as are the next two. A row is 0.078 high, so this pitch leaves 0.01 between
// rows.
constexpr float kRowPitch = 0.088f;
constexpr float kFirstRowTop = 0.087f;
constexpr float kContentMargin = 0.092f;
constexpr Rgba kGround{0, 0.1412f, 0.2f, 1};

// A higher key puts a member nearer the top. By rank the key is the enumerator's number, so the
// order in which ClanRole declares its values decides the order of the list.
int SortKey(const ParticipantDesc& member, ClanMemberListSortType type) {
    switch (type) {
        case ClanMemberListSortType::byDonations: return member.weekDonation;
        case ClanMemberListSortType::byRank: return static_cast<int>(member.role);
        default: return member.user.rating;
    }
}

}  // namespace

ClanMemberList::ClanMemberList() {
    Style("l:0.01sh;t:0.027sh;w:0.625sh;h:100%;pc:0,0,0.027,0#sh;z-index:10;").SetName("Clan Members Block");
    // The player must be in a clan when the list is made, since value() has no fallback for an
    // empty one. The id and name are copied here and stay as they are for the life of the list.
    const ClanTitleInfo& clan = Player().ClanInfo->current.value();
    clanID_ = clan.clanID;
    clanName_ = clan.name;
    CreateComponents();
}

void ClanMemberList::Created() {
    Rect::Created();
    PlayerClan& clan = *Player().ClanInfo;
    clan.onMemberJoined.Subscribe(this, [this](const ShortPlayerDesc& member) { AddNewParticipant(member); });
    clan.onMemberLeft.Subscribe(this, [this](std::uint64_t uid) { RemovePerticipant(uid); });
    clan.onMemberRoleChanged.Subscribe(this, &ClanMemberList::RoleChanged);
    // Asked for last, when the subscriptions are already in place, so no gap is left between the
    // reply and the first signal that is heard.
    GetData();
}

void ClanMemberList::CreateComponents() {
    const Atlas& main = Atlas::Get("main");
    ClanNameBack_ =
        Add<Panel>({"ClanNameBack", "t:0.051sh;l:0.035sh;size:0.6sh,0.105sh;z-index:15;color:#fff0;"},
                   ScreenHeight(0.0454f), main["panel.darkblue"], 49);
    clanNameLabel_ = ClanNameBack_->Add<Label>({"clanName", "t:0.018sh;l:0.063sh;w:0.5sh;color:#fff0;"},
                                               ScreenHeight(0.04f), TextAlign::left);
    clanNameLabel_->SetText(LiteralText(clanName_));
    clanOnline_ = ClanNameBack_->Add<Label>({"clanOnline", "t:0.056sh;l:0.063sh;w:0.5sh;color:#fff0;"},
                                            Font::Get("Roboto"), ScreenHeight(0.024f), TextAlign::left);
    clanRating_ = ClanNameBack_->Add<Label>({"clanRating", "t:0.022sh;r:0.03sh;w:0.5sh;color:#fff0;"},
                                            ScreenHeight(0.05f), TextAlign::right);
    clanRating_->SetColorFilling(ColorFillingStyles::LightSilver);
    clanRating_->SDF_SetThreshold(0.1f, 0.52f);
    // A placeholder until ClanDataCallBack writes the real rating.
    clanRating_->SetText("-");
    emblemBack_ =
        Add<Panel>({"emblemBack", "l:0.007sh;t:0.06sh;size:0.076sh,0.087sh;z-index:16;color:#fff0;"},
                   ScreenHeight(0.00833f), main["clan.emblem.back"], 9);
    emblem_ = emblemBack_->Add<TexturedRect>({"emblem", "c:0sh;m:0sh;color:#fff0;"}, main["clan.emblem.1"]);
    topGradientBack_ =
        Add<TexturedRect>({"topGradientBack 123", "t:0.06sh;c:0sh;w:95%;h:0.09sh;z-index:9;color:#fff0;"});
    topGradientBack_->VertexPaint(kGround, kGround, WithAlpha(kGround, 0), WithAlpha(kGround, 0));
    bottomGradientBack_ = Add<TexturedRect>({"bottomGradientBack", "b:0.003sh;c:0sh;z-index:9;color:#fff0;"},
                                            main["vscroll.gradient.bottom"]);
    bottomGradientBack_->Style("w:95%;h:0.015sh;");
}

void ClanMemberList::GetData() {
    Send<GetClanInfo>(clanID_)->onDataReady = {this, &ClanMemberList::ClanDataCallBack};
}

void ClanMemberList::ClanDataCallBack(const ClanFullData& data) {
    // The reply can come after the list has been removed from the screen; nothing should be built
    // then.
    if (removed()) {
        return;
    }
    // Filling this lets the live updates through. They change participantsList_ and not this copy,
    // so its participants remain those of the server's reply.
    clanFullData_ = data;
    participantsList_ = data.participants;
    Sorting();
    clanRating_->SetText(std::to_string(data.rating));
    CreateClanMembersList();
    // Appear may have run already, while there were no rows, and it would not show them on a
    // second call. The new rows are therefore shown from here.
    for (const Ref<ClanMemberInfo>& row : clansMembers_) {
        row->Appear();
    }
}

// Sorts downwards: ratings of 900, 1500 and 1200 become 1500, 1200, 900. The sort is not stable,
// so members with equal keys may come out in any order.
void ClanMemberList::Sorting() {
    std::ranges::sort(participantsList_, std::greater(),
                      [type = sortType_](const ParticipantDesc& member) { return SortKey(member, type); });
}

// Ten members need 0.088 * 10 + 0.092 = 0.972. The last row starts at 0.879 and ends at 0.957,
// which leaves 0.015 below it. An empty list still has the margin of 0.092.
float ClanMemberList::ContentHeight(std::size_t members) {
    return kRowPitch * static_cast<float>(members) + kContentMargin;
}

float ClanMemberList::RowTop(std::size_t index) {
    return kFirstRowTop + kRowPitch * static_cast<float>(index);
}

void ClanMemberList::CreateClanMembersList() {
    // Old rows and their zone are dropped before new ones are made, so repeated calls do not pile
    // up elements.
    for (const Ref<ClanMemberInfo>& row : clansMembers_) {
        row->Remove();
    }
    clansMembers_.clear();
    if (scrollingZone_) {
        scrollingZone_->Remove();
    }
    scrollingZone_ = Add<ScrollingZoneVertical>({"scrollingZone", "t:0.07sh;size:100%;pc:0,0,0.075,0#sh;"});
    // The zone takes its size in pixels, hence the product with the screen's height.
    scrollingZone_->SetScrollingZoneSize(GUI::screenHeight() * ContentHeight(participantsList_.size()));
    // Counted afresh on each build, because joins and departures change it too.
    online_ = 0;
    for (std::size_t i = 0; i < participantsList_.size(); ++i) {
        const ParticipantDesc& member = participantsList_[i];
        online_ += member.user.online ? 1 : 0;
        const Ref<ClanMemberInfo> row =
            scrollingZone_->Add<ClanMemberInfo>({{}, "c:0sh;"}, static_cast<int>(i) + 1, member);
        row->SetAsButton();
        row->Top(ScreenHeight(RowTop(i)));
        clansMembers_.push_back(row);
    }
    clanOnline_->SetText(Localization::GetFormatetString("clan.online", online_, participantsList_.size()));
}

// Expects participantsList_ to be edited already. The rows it makes are new and start transparent,
// so they have to be shown again.
void ClanMemberList::Rebuild() {
    Sorting();
    CreateClanMembersList();
    for (const Ref<ClanMemberInfo>& row : clansMembers_) {
        row->Appear();
    }
}

void ClanMemberList::AddNewParticipant(const ShortPlayerDesc& added) {
    if (!clanFullData_) {
        return;
    }
    // A member may be in the server's reply and also be announced by a signal; matching by uid
    // keeps him to one row.
    if (std::ranges::none_of(participantsList_,
                             [&](const ParticipantDesc& member) { return member.user.uid == added.uid; })) {
        participantsList_.push_back(ParticipantDesc{added});
    }
    Rebuild();
}

void ClanMemberList::RemovePerticipant(std::uint64_t uid) {
    if (!clanFullData_) {
        return;
    }
    std::erase_if(participantsList_, [&](const ParticipantDesc& member) { return member.user.uid == uid; });
    Rebuild();
}

void ClanMemberList::ChangePerticipantRole(std::uint64_t uid, ClanRole newRole) {
    if (!clanFullData_) {
        return;
    }
    const auto found = std::ranges::find_if(
        participantsList_, [&](const ParticipantDesc& member) { return member.user.uid == uid; });
    if (found != participantsList_.end()) {
        // A copy, taken before the erase below, which invalidates found. The name, rating and
        // donations carry over and the role alone is new. The entry goes to the end of the list,
        // and the sort in Rebuild gives it its place.
        const ParticipantDesc changed{found->user, newRole, found->weekDonation};
        std::erase_if(participantsList_,
                      [&](const ParticipantDesc& member) { return member.user.uid == uid; });
        participantsList_.push_back(changed);
    }
    Rebuild();
}

// Rows are left out because they fade through their own Appear and Desappear.
std::vector<Element*> ClanMemberList::Header() const {
    return {topGradientBack_.get(), bottomGradientBack_.get(), ClanNameBack_.get(), clanNameLabel_.get(),
            clanOnline_.get(),      clanRating_.get(),         emblemBack_.get(),   emblem_.get()};
}

void ClanMemberList::Appear() {
    for (Element* part : Header()) {
        TintIn(*part);
    }
    // The flag starts true and is cleared here, so a second Appear without a Desappear between
    // does not start the rows' fade again.
    if (listIsDesappear_) {
        for (const Ref<ClanMemberInfo>& row : clansMembers_) {
            row->Appear();
        }
        listIsDesappear_ = false;
    }
}

void ClanMemberList::Desappear() {
    for (Element* part : Header()) {
        TintOut(*part);
    }
    listIsDesappear_ = true;
    for (const Ref<ClanMemberInfo>& row : clansMembers_) {
        row->Desappear();
    }
}

}  // namespace Tavro::UI::Clans
