#pragma once

#include <cstdint>
#include <vector>

#include "game/clans/clan_data.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/windows/large_titled_window.h"

namespace YarroSDK::UI {
class ScrollingZoneVertical;
}

namespace Tavro::UI {

class CheckBox;
namespace Clans {
class ClanMemberInfo;
}

/// Joins the clan that it is given, or leaves the player's own.
class ClanPassButton final : public LabelButton {
public:
    ClanPassButton();

    void SetClanAction(std::uint64_t clanID);

private:
    void Leave();
    void JoinToClan(std::uint64_t clanID);
};

/// One clan, as the server describes it when the window opens: name, emblem and rating, six figures, its
/// members, and the one thing that the player may do about it (join, leave, edit) or why they may do none.
/// It holds nothing open: an answer that comes after it has closed is dropped.
class ClanInfoWindow final : public LargeTitledWindow {
public:
    static constexpr int statsCount = 6;
    /// A clan holds this many members at most.
    static constexpr int kMaxMembers = 50;

    /// `defaultOnlineMode` lists only the members who are online at first. It opens the window.
    ClanInfoWindow(std::uint64_t clanID, bool defaultOnlineMode);

    void Appear() override;
    void Desappear() override;

    std::uint64_t clanID() const { return clanID_; }
    bool clanMembersInfoReady() const { return clanMembersInfoReady_; }
    int online() const { return online_; }
    Label& clanNameLabel() const { return *clanNameLabel_; }
    /// The value of a figure's row, from 0.
    Label& statValue(int row) const { return *statLabel_.at(2 * row + 1); }
    /// Null until the answer, and when another action is shown.
    ClanPassButton* clanPassButton() const { return clanPassButton_.get(); }
    LabelButton* editClanButton() const { return editClanButton_.get(); }
    Label* interLabel() const { return interLabel_.get(); }
    /// In the order shown.
    const std::vector<Ref<Clans::ClanMemberInfo>>& clansMembers() const { return clansMembers_; }
    ScrollingZoneVertical& scrollingZone() const { return *scrollingZone_; }
    CheckBox& checkBoxOnline() const { return *checkBoxOnline_; }

private:
    void CreateComponents();
    void CreateHeader();
    void CreateStats();
    void CreateMemberArea();
    void GetData();
    void ClanDataCallBack(const ClanFullData& clan);
    void ShowName(const std::string& name);
    void ShowStats();
    void fillMemberList(bool onlineOnly, bool show);
    void clearMemberList();
    void OnlineToggled(bool onlineOnly);
    void CreateButtons();
    void ShowReason(std::string_view key);
    void OpenSettings();

    std::uint64_t clanID_;
    bool defaultOnlineMode_;

    Ref<Panel> clanNameBack_;
    Ref<Label> clanNameLabel_;
    Ref<Label> clanRatingLabel_;
    Ref<Panel> emblemBack_;
    Ref<TexturedRect> emblem_;
    Ref<TexturedRect> verticalDividerLine_;
    std::vector<Ref<Label>> statLabel_;
    std::vector<Ref<TexturedRect>> statBack_;

    Ref<Label> membersLabel_;
    Ref<Label> membersCountLabel_;
    Ref<Label> onlineLabel_;
    Ref<CheckBox> checkBoxOnline_;
    Ref<Rect> clanMambersBlock_;
    Ref<TexturedRect> topGradientBack_;
    Ref<TexturedRect> bottomGradientBack_;
    Ref<ScrollingZoneVertical> scrollingZone_;
    std::vector<Ref<Clans::ClanMemberInfo>> clansMembers_;

    bool clanMembersInfoReady_ = false;
    ClanFullData clanFullData_;
    std::vector<ParticipantDesc> participantsList_;
    int online_ = 0;
    std::uint64_t clanHeadUID_ = 0;

    Ref<ClanPassButton> clanPassButton_;
    Ref<LabelButton> editClanButton_;
    Ref<Label> interLabel_;
};

}  // namespace Tavro::UI
