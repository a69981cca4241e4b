#pragma once

#include "game_ui/stack/screen.h"
#include "game_ui/windows/canvas.h"
#include "screens/clans/clan_block.h"

namespace YarroSDK::UI {
class Label;
class StretchHorizontal;
class TexturedRect;
}  // namespace YarroSDK::UI

namespace Tavro::UI {

class ClanInfoWindow;
namespace Buttons {
class SpriteButton;
}
namespace Clans {
class ClanChat;
class ClanMemberList;
}  // namespace Clans

/// The wide canvas of the clan screen: its title, and a loupe that shows the player's own clan.
class ClanChatCanvas final : public Canvas {
public:
    explicit ClanChatCanvas(std::string_view title);

    void Appear() override;
    void Desappear() override;

    Buttons::SpriteButton& loupeButton() const { return *loupeButton_; }

private:
    void OpenClanInfo();

    ClanTitle title_;
    Ref<Buttons::SpriteButton> loupeButton_;
    Weak<ClanInfoWindow> clanInfoWindow_;
};

/// The screen of a player in a clan: its members on the left, its chat on the right. The list follows the
/// model's member signals by itself, also while another screen covers this one.
class ClanScreen final : public CanvasScreen {
public:
    ClanScreen();

    ClanChatCanvas& clanChatCanvas() const { return *clanChatCanvas_; }
    Clans::ClanChat& clanChat() const { return *clanChat_; }
    Clans::ClanMemberList& clanMemberList() const { return *clanMemberList_; }

private:
    Ref<ClanChatCanvas> clanChatCanvas_;
    Ref<Clans::ClanChat> clanChat_;
    Ref<Clans::ClanMemberList> clanMemberList_;
};

}  // namespace Tavro::UI
