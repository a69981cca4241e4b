#pragma once

#include "game/clans/clan_data.h"
#include "ui/sprites/sliced_images.h"
#include "ui/sprites/textured_rect.h"

namespace YarroSDK::UI {
class Label;
}

namespace Tavro::UI {

class ButtonController_leg;
class IconedLabel;
class SimpleCanvas;

namespace Clans {

/// One member as the clan lists show him: place, name with an online mark, role, the week's donations and
/// the rating. Transparent until `Appear`. A list that wants it to open the member's profile calls
/// `SetAsButton`.
///
///     const Ref<ClanMemberInfo> row = zone->Add<ClanMemberInfo>({"", "c:0sh;"}, 1, member);
///     row->SetAsButton().Appear();
class ClanMemberInfo final : public Panel {
public:
    /// Servers of this version and older give no profiles of other players.
    static constexpr int kLastVersionWithoutProfiles = 16;

    /// `number` is the place shown, from 1.
    ClanMemberInfo(int number, const ParticipantDesc& participantDesc);

    /// A tap then opens the member's profile.
    ClanMemberInfo& SetAsButton();

    /// The colour in which a role is named.
    static Rgba GetMemberRoleColor(ClanRole role);

    void Update() override;
    virtual void Appear();
    virtual void Desappear();

    int number() const { return number_; }
    const ParticipantDesc& participantDesc() const { return participantDesc_; }
    const Label& memberName() const { return *memberName_; }
    /// Null for a member who is offline.
    TexturedRect* onlineMark() const { return onlineMark_.get(); }
    const Label& memberStatus() const { return *memberStatus_; }

private:
    void CreateComponents();
    void PlaceOnlineMark();

    int number_;
    ParticipantDesc participantDesc_;
    Ref<ButtonController_leg> buttonController_;
    Ref<Label> memberNumber_;
    Ref<Rect> nameContainer_;
    Ref<Label> memberName_;
    Ref<TexturedRect> onlineMark_;
    Ref<TexturedRect> nameGradientShading_;
    Ref<Label> memberStatus_;
    Ref<Label> donationLabel_;
    Ref<SimpleCanvas> donatCountBack_;
    Ref<Label> donationCount_;
    Ref<SimpleCanvas> ratingBack_;
    Ref<IconedLabel> ratingLabel_;
};

}  // namespace Clans
}  // namespace Tavro::UI
