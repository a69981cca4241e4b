/*
 * Draws one row of a clan list from its own copy of a member's description. The constructor builds
 * every part at once, and the figures are not refreshed afterwards, so a changed member needs a
 * new row. The name sits in a container of its own with the online mark and a shading strip.
 * Tapping is optional: SetAsButton creates the controller that Update then drives, and until that
 * call the row is display alone.
 */
#include "screens/clans/members/clan_member_info.h"

#include <string>

#include <glm/common.hpp>

#include "framework/localization.h"
#include "game/game.h"
#include "game_ui/fades.h"
#include "game_ui/legacy/button_controller_leg.h"
#include "game_ui/widgets/backgrounds.h"
#include "game_ui/widgets/iconed_label.h"
#include "screens/clans/profile/player_info_window.h"
#include "ui/color_filling_style.h"
#include "ui/gui.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"
#include "ui/text/markup.h"

namespace Tavro::UI::Clans {
namespace {

// In screen heights. PlaceOnlineMark turns it into pixels, so on a screen 1000 pixels high the gap
// is 8.
constexpr float kMarkGap = 0.008f;
constexpr Rgba kFigureBack{0.0314f, 0.2235f, 0.2863f, 1};
constexpr Rgba kShading{0, 0.0941f, 0.1216f, 1};
/// The caption takes its role's colour lifted this far towards white, the least that lets every role read on
/// its row with a little to spare: a recruiter's deep blue is the hardest, a head's magenta the next.
constexpr float kRoleLift = 0.3f;

}  // namespace

ClanMemberInfo::ClanMemberInfo(int number, const ParticipantDesc& participantDesc)
    : Panel(ScreenHeight(0.0074f)), number_(number), participantDesc_(participantDesc) {
    SetSprite(Atlas::Get("main")["clan.info.back"], 8);
    Style("size:0.59sh,0.078sh;color:#fff0;").SetName("ClanMemberBlock");
    CreateComponents();
}

void ClanMemberInfo::CreateComponents() {
    const Atlas& main = Atlas::Get("main");
    memberNumber_ = Add<Label>({"number", "t:0.008sh;c:-0.251sh;w:0.5sh;z-index:5;color:#fff0;"},
                               ScreenHeight(0.05f), TextAlign::center);
    memberNumber_->SetText(std::to_string(number_) + ".");

    nameContainer_ = Add<Rect>({"nameContainer", "t:0.008sh;l:0.08sh;size:0.25sh,0.05sh;"});
    // The label is 0.5 wide in a container of 0.25, so a long name can reach the shading at the
    // container's right end.
    memberName_ = nameContainer_->Add<Label>({"name", "t:0sh;l:0sh;w:0.5sh;color:#fff0;"},
                                             ScreenHeight(0.035f), TextAlign::left);
    // Long names run on under the shading rather than onto a second line.
    memberName_->SetMultyline(false);
    memberName_->SetText(LiteralText(participantDesc_.user.name), true);
    if (participantDesc_.user.online) {
        onlineMark_ = nameContainer_->Add<TexturedRect>({"onlineMark", "m:-0.002sh;z-index:2;opacity:0;"},
                                                        main["clan.online.mark"]);
        // The text was set before this handler was attached, so the direct call below places the
        // mark the first time. The handler then moves it whenever the name's text is rebuilt.
        memberName_->OnTextRebuild({this, &ClanMemberInfo::PlaceOnlineMark});
        PlaceOnlineMark();
    }
    nameGradientShading_ = nameContainer_->Add<TexturedRect>(
        {"nameGradientShading", "r:0sh;m:0sh;w:0.07sh;h:100%;z-index:3;color:#fff0;"});
    // The strip goes from clear on its left to solid on its right, so a long name fades out
    // instead of stopping at a hard edge.
    nameGradientShading_->VertexPaint(WithAlpha(kShading, 0), kShading, kShading, WithAlpha(kShading, 0));

    memberStatus_ = Add<Label>({"status", "t:0.044sh;l:0.08sh;w:0.5sh;z-index:5;"}, Font::Get("Roboto"),
                               ScreenHeight(0.02f), TextAlign::left);
    // The text key is built from the enumerator's name, so renaming a ClanRole value also changes
    // the key that must exist in the localization.
    memberStatus_->SetTextByID("clan.member.status." + EnumName(participantDesc_.role));
    // Each channel moves 0.3 of the way to 1. A recruiter's 0.2, 0.4, 1 becomes 0.44, 0.58, 1, and
    // a head's 1, 0, 1 becomes 1, 0.3, 1.
    memberStatus_->SetColor(glm::mix(GetMemberRoleColor(participantDesc_.role), kWhite, kRoleLift));

    // Centred over the count box below it. The row is 0.59 wide, so this centre lies at 0.295 +
    // 0.098 = 0.393, and the box spans 0.353 to 0.434. Move one and the other has to follow.
    donationLabel_ = Add<Label>({"donationLabel", "t:0.006sh;c:0.098sh;w:0.5sh;z-index:5;color:#fff0;"},
                                ScreenHeight(0.023f), TextAlign::center);
    donationLabel_->SetTextByID("clan.member.donation");
    donatCountBack_ =
        Add<SimpleCanvas>({"donatCountBack", "b:0.008sh;r:0.156sh;z-index:5;"}, 0.081f, 0.032f, kFigureBack);
    donationCount_ = donatCountBack_->Add<Label>({"donationCount", "t:0sh;c:0sh;w:0.5sh;color:#fff0;"},
                                                 ScreenHeight(0.027f), TextAlign::center);
    donationCount_->SetText(std::to_string(participantDesc_.weekDonation));

    ratingBack_ =
        Add<SimpleCanvas>({"ratingBack", "t:0.01sh;r:0.008sh;z-index:5;"}, 0.125f, 0.06f, kFigureBack);
    ratingLabel_ =
        ratingBack_->Add<IconedLabel>({"ratingLabel", "t:0.008sh;c:0sh;w:0.5sh;color:#fff0;"},
                                      main["rating.icon"], ScreenHeight(0.036f), TextAlign::center);
    ratingLabel_->SetColorFilling(ColorFillingStyles::LightSilver);
    ratingLabel_->SDF_SetThreshold(0.1f, 0.52f);
    ratingLabel_->SetIconedText("<icon> " + std::to_string(participantDesc_.user.rating));
}

// Needs onlineMark_ to exist, which is why CreateComponents calls and registers it inside the
// online branch.
void ClanMemberInfo::PlaceOnlineMark() {
    // After the name and a space, wherever the name's letters end.
    onlineMark_->Left(memberName_->calculatedSize().x + kMarkGap * GUI::screenHeight());
}

// Gives the plain colour, before the lift that the row's caption adds. A role without a case gets
// white, which the lift leaves white.
Rgba ClanMemberInfo::GetMemberRoleColor(ClanRole role) {
    switch (role) {
        case ClanRole::veteran: return {0.5569f, 0.8039f, 0.9647f, 1};
        case ClanRole::recruter: return {0.2f, 0.4f, 1, 1};
        case ClanRole::viceHead: return {1, 0.9529f, 0.2627f, 1};
        case ClanRole::head: return {1, 0, 1, 1};
        default: return kWhite;
    }
}

ClanMemberInfo& ClanMemberInfo::SetAsButton() {
    buttonController_ = Make<ButtonController_leg>(*this, false);
    // Version 17 is the first to get the action. On 16 and older the controller is still made, but
    // a tap opens no profile.
    if (Game::state().serverState()->vesrion() > kLastVersionWithoutProfiles) {
        buttonController_->SetAction(
            {this,
             [this] { Make<PlayerInfoWindow>(participantDesc_.user.uid, participantDesc_.user.name); }});
    }
    return *this;
}

void ClanMemberInfo::Update() {
    Panel::Update();
    // Null unless SetAsButton was called.
    if (buttonController_) {
        buttonController_->Update();
    }
}

void ClanMemberInfo::Appear() {
    AppearAll(static_cast<Element&>(*this), nameGradientShading_, donationLabel_, donationCount_,
              memberNumber_, memberStatus_);
    // For an offline member onlineMark_ is null here, and likewise in Desappear.
    AppearAll(memberName_, onlineMark_);
    ratingLabel_->Appear();
    donatCountBack_->Appear();
    ratingBack_->Appear();
}

void ClanMemberInfo::Desappear() {
    DesappearAll(static_cast<Element&>(*this), nameGradientShading_, donationLabel_, donationCount_,
                 memberNumber_, memberStatus_);
    DesappearAll(memberName_, onlineMark_);
    ratingLabel_->Desappear();
    donatCountBack_->Desappear();
    ratingBack_->Desappear();
}

}  // namespace Tavro::UI::Clans
