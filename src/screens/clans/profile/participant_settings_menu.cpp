/*
 * Builds an officer's menu for one clan member and carries out what is picked in it. The
 * constructor copies both players' data and adds the role list, the hand-over and the kick, each
 * judged by the officer's permissions and by rank. Each action sends a command whose result
 * callback ends in `ShowResult`. A successful role change or kick also closes the profile window,
 * while the hand-over closes it earlier, before asking for confirmation.
 */
#include "screens/clans/profile/participant_settings_menu.h"

#include "commands/clans/clan_commands.h"
#include "core/enum_names.h"
#include "framework/localization.h"
#include "game/player/player_state.h"
#include "screens/clans/profile/player_info_window.h"
#include "screens/common/dialogs.h"
#include "ui/text/markup.h"

namespace Tavro::UI::Clans {
namespace {

constexpr float kItemText = 0.04f;
/// The hand-over's text is long in every language.
constexpr float kTransferText = 0.028f;

// Compares the numeric values of the enum, so `ClanRole` must list its roles from lowest to
// highest. The comparison is strict: a vice head does not outrank another vice head.
bool Outranks(ClanRole officer, ClanRole member) {
    return static_cast<int>(member) < static_cast<int>(officer);
}

/// The member's name in red, inside a message.
std::string MarkedName(std::string_view name) {
    // The name passes through `LiteralText` so that only the tags written here act as markup,
    // whatever characters a player has put in the name.
    return "<* c:f55;>" + LiteralText(name) + "</>";
}

// The key ends in the enum's own name, so a role offered in the list needs a text under its key,
// and renaming an enumerator changes the key.
std::string RoleText(ClanRole role) {
    return Localization::GetString("clan.member.status." + EnumName(role));
}

}  // namespace

// Rights and role are copies taken now: a change made while the menu exists does not alter what it
// offers. The window is held weakly, which is why it is tested before each `Close`.
ParticipantSettingsMenu::ParticipantSettingsMenu(PlayerInfoWindow& plInfoWindow,
                                                 const ParticipantDesc& myParticipantDesc,
                                                 const FullPlayerData& targetPlayerData)
    : PopUpMenu(ButtonStyles::BlueButton(), Localization::GetString("player.settings")),
      plInfoWindow_(plInfoWindow),
      myParticipantDesc_(myParticipantDesc),
      plData_(targetPlayerData),
      plRole_(targetPlayerData.playerClanData.role) {
    SetName("participantSettings");
    // The order of these calls is the order of the items in the menu.
    AddRoleList();
    AddTransfer();
    AddKick();
}

void ParticipantSettingsMenu::AddRoleList() {
    using enum ClanRole;
    // The member's present role must be one that the list can replace. A head is not among them,
    // so his profile gets no role list.
    const bool listedRole = plRole_ == none || plRole_ == newbie || plRole_ == veteran ||
                            plRole_ == recruter || plRole_ == viceHead;
    if (!myParticipantDesc_.Can(ClanPermission::grandPermissions) ||
        !Outranks(myParticipantDesc_.role, plRole_) || !listedRole) {
        return;
    }
    roleList_ = Make<PopUpSubmenu>(ButtonStyles::BlueButton(), kItemText,
                                   Localization::GetString("player.settings.permission"));
    roleList_->SetName("roleList");
    // Only a head may make another vice head.
    const std::size_t offered = myParticipantDesc_.role == head ? clanRolesSubMenuItems.size() : 3;
    std::vector<Ref<PopUpItem>> radios;
    for (std::size_t i = 0; i < offered; ++i) {
        const ClanRole role = clanRolesSubMenuItems[i];
        // The present role starts checked. A member whose role is `none` matches no entry, so his
        // list opens with nothing checked.
        const Ref<PopUpRadioButton> radio =
            Make<PopUpRadioButton>(kItemText, RoleText(role), role == plRole_);
        radio->SetName("role." + EnumName(role));
        radios.push_back(radio);
    }
    roleList_->AddItem(radios);
    roleList_->OnRadioCheched({this, &ParticipantSettingsMenu::ChangeParticipantRole});
    AddItem({roleList_});
}

void ParticipantSettingsMenu::AddTransfer() {
    // Headship passes from the head to a vice head and to nobody else, so another member must be
    // promoted first.
    if (myParticipantDesc_.role != ClanRole::head || plRole_ != ClanRole::viceHead) {
        return;
    }
    transferButton_ = Make<PopUpButton>(ButtonStyles::BlueButton(), kTransferText,
                                        Localization::GetString("player.settings.changeclanleader"));
    transferButton_->SetName("transferButton");
    transferButton_->SetAction({this, &ParticipantSettingsMenu::ClanHeadTransferConfirm}, true);
    AddItem({transferButton_});
}

// Unlike the other two items, the kick is added in every case and merely switched off when not
// allowed, so `kickButton()` can return a reference.
void ParticipantSettingsMenu::AddKick() {
    kickButton_ = Make<PopUpButton>(ButtonStyles::RedButton(), kItemText,
                                    Localization::GetString("player.settings.kick"));
    kickButton_->SetName("kickButton");
    kickActive_ = myParticipantDesc_.Can(ClanPermission::kick) && Outranks(myParticipantDesc_.role, plRole_);
    if (kickActive_) {
        kickButton_->SetAction({this, &ParticipantSettingsMenu::KickFromClan}, true);
    } else {
        kickButton_->SetActive(false, false);
    }
    AddItem({kickButton_});
}

void ParticipantSettingsMenu::ChangeParticipantRole(int index) {
    // The radio items were made from the front of the same array, so the index fits even when the
    // list was cut to 3. An index outside the array makes `at` throw.
    const ClanRole role = clanRolesSubMenuItems.at(static_cast<std::size_t>(index));
    Send<ChangeRole>(plData_.uid, role)->onResult = {this, &ParticipantSettingsMenu::ChangeRole_CallBack};
}

void ParticipantSettingsMenu::ClanHeadTransferConfirm() {
    if (plInfoWindow_) {
        plInfoWindow_->Close();
    }
    OpenWindow<Home::ConfirmWindow>(
        Localization::GetString("clan.transfer.title"),
        Localization::GetFormatetString("clan.transfer.confirm.message", MarkedName(plData_.name)),
        Action{this, &ParticipantSettingsMenu::ClanHeadTransfer});
}

void ParticipantSettingsMenu::ClanHeadTransfer() {
    Send<ClanTransfer>(Player().Uid(), plData_.uid)->onResult = {
        this, &ParticipantSettingsMenu::ClanHeadTransfer_CallBack};
}

void ParticipantSettingsMenu::KickFromClan() {
    // The qualified name is needed: inside the class, plain `KickFromClan` means this method and
    // not the command.
    Send<Tavro::KickFromClan>(plData_.uid)->onResult = {this, &ParticipantSettingsMenu::Kick_CallBack};
}

// After a refusal the profile stays open behind the message. After a success it closes, since it
// still shows the data loaded before the change.
void ParticipantSettingsMenu::ChangeRole_CallBack(bool success) {
    if (success && plInfoWindow_) {
        plInfoWindow_->Close();
    }
    ShowResult("clan.changerole.title", success ? "clan.changerole.successful" : "clan.changerole.fail");
}

// No `Close` here, as `ClanHeadTransferConfirm` has already closed the profile.
void ParticipantSettingsMenu::ClanHeadTransfer_CallBack(bool success) {
    ShowResult("clan.transfer.title", success ? "clan.transfer.successful" : "clan.transfer.fail");
}

void ParticipantSettingsMenu::Kick_CallBack(bool success) {
    if (success && plInfoWindow_) {
        plInfoWindow_->Close();
    }
    ShowResult("clan.kick.title", success ? "clan.kick.successful" : "clan.kick.fail");
}

void ParticipantSettingsMenu::ShowResult(std::string_view titleKey, std::string_view templateKey) const {
    OpenWindow<Home::MessageWindow>(Localization::GetString(titleKey),
                                    Localization::GetFormatetString(templateKey, MarkedName(plData_.name)));
}

}  // namespace Tavro::UI::Clans
