#pragma once

#include <array>

#include "game/clans/clan_data.h"
#include "game/player/full_player_data.h"
#include "game_ui/widgets/pop_up_menu.h"

namespace Tavro::UI::Clans {

class PlayerInfoWindow;

/// The officer's menu in a member's profile: a list of roles to give, the hand-over of the headship, and
/// the kick. It offers only what the officer's role may do to the member's; each action goes to the server,
/// whose verdict shows in a message window. It lives and dies with its profile window.
class ParticipantSettingsMenu final : public PopUpMenu {
public:
    /// The roles of the list, in the order of its radio items.
    static constexpr std::array<ClanRole, 4> clanRolesSubMenuItems = {ClanRole::newbie, ClanRole::veteran,
                                                                      ClanRole::recruter, ClanRole::viceHead};

    ParticipantSettingsMenu(PlayerInfoWindow& plInfoWindow, const ParticipantDesc& myParticipantDesc,
                            const FullPlayerData& targetPlayerData);

    /// Null when it is not offered.
    PopUpSubmenu* roleList() const { return roleList_.get(); }
    PopUpButton* transferButton() const { return transferButton_.get(); }
    PopUpButton& kickButton() const { return *kickButton_; }
    bool kickActive() const { return kickActive_; }

private:
    void AddRoleList();
    void AddTransfer();
    void AddKick();

    void ChangeParticipantRole(int index);
    void ClanHeadTransferConfirm();
    void ClanHeadTransfer();
    void KickFromClan();
    void ChangeRole_CallBack(bool success);
    void ClanHeadTransfer_CallBack(bool success);
    void Kick_CallBack(bool success);
    /// Shows the verdict, with the member's name in red.
    void ShowResult(std::string_view titleKey, std::string_view templateKey) const;

    Weak<PlayerInfoWindow> plInfoWindow_;
    ParticipantDesc myParticipantDesc_;
    FullPlayerData plData_;
    ClanRole plRole_;
    Ref<PopUpSubmenu> roleList_;
    Ref<PopUpButton> transferButton_;
    Ref<PopUpButton> kickButton_;
    bool kickActive_ = false;
};

}  // namespace Tavro::UI::Clans
