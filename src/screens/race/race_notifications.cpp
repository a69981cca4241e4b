/*
 * Turns physics events of the car into short toasts on the race HUD. The manager subscribes to the
 * car's view, looks up a text by the event's type and adds a RaceNotification, which starts to
 * open in its own constructor. A timer then closes it after showingTime. A new toast takes the
 * place of one still current and cancels its timer, while a toast already closing is left to
 * finish and remove itself.
 */
#include "screens/race/race_notifications.h"

#include "framework/localization.h"
#include "framework/timer.h"
#include "race/client/car_physic_view.h"
#include "ui/rect.h"
#include "ui/sprites/textured_rect.h"
#include "ui/text/label.h"

namespace Tavro {

using namespace YarroSDK::UI;

namespace {

constexpr Rgba kBackColor{0, 0.0941f, 0.1765f, 0.5f};
// The same colour at alpha 0, so a gradient to it thins out without shifting in hue.
constexpr Rgba kBackColorHide = WithAlpha(kBackColor, 0);

// Seconds.
constexpr float kPlateTime = 0.07f;
constexpr float kTextTime = 0.04f;
// How far the second movement starts behind the first: on opening, the text follows the plate and
// is in place at 0.06 + 0.04 = 0.10 s; on closing, the plate follows the text.
constexpr float kStagger = 0.06f;
constexpr float kDesappearTime = 0.14f;

std::string TextOf(PhysicEventType verdict) {
    using enum PhysicEventType;
    switch (verdict) {
        case goodStart: return Localization::GetString("race.start.good");
        case perfectStart: return Localization::GetString("race.start.perfect");
        case earlyShift: return Localization::GetString("race.shift.early");
        case goodShift: return Localization::GetString("race.shift.good");
        case perfectShift: return Localization::GetString("race.shift.perfect");
        case lateShift: return Localization::GetString("race.shift.late");
        default: return {};
    }
}

}  // namespace

/// A band that opens and lets its text slide in.
class RaceNotification final : public Rect {
public:
    explicit RaceNotification(std::string_view text) {
        Style("w:1.3sh;h:0.01sh;").IgnoreEvents();
        CreateComponents(text);
        Appear();
    }

    /// Ends with its removal.
    void Desappear() {
        // Leaves to +0.07 after coming in from -0.07, so the text crosses the band in one
        // direction.
        notifiText_->Animate(kTextTime, Anim::Opacity(0), Anim::Center(0.07f));
        for (const Ref<TexturedRect>& background : backgrounds_) {
            background->Animate(kStagger).Animate(kPlateTime, Anim::Opacity(0));
        }
        Animate(kStagger).Animate(kPlateTime, Anim::Height(0.03f));
        // The steps make up kDesappearTime: 0.06 + 0.07 leaves 0.14 - 0.13 = 0.01 s for this one.
        // The band may have been removed by then, hence the check.
        Animate(kDesappearTime - kStagger - kPlateTime, {this, [this] {
                                                             if (!removed()) {
                                                                 Remove();
                                                             }
                                                         }});
    }

private:
    void CreateComponents(std::string_view text) {
        // Three pieces fill the 1.3sh band: 0.3 + 0.7 + 0.3. The side ones fade to clear at their
        // outer ends.
        backgrounds_ = {Add<TexturedRect>({"backgroundLeft", "l:0sh;t:0sh;w:0.3sh;h:100%;color:#fff0;"}),
                        Add<TexturedRect>({"backgroundCenter", "c:0sh;t:0sh;w:0.7sh;h:100%;color:#fff0;"}),
                        Add<TexturedRect>({"backgroundRight", "r:0sh;t:0sh;w:0.3sh;h:100%;color:#fff0;"})};
        backgrounds_[0]->VertexPaint(kBackColorHide, kBackColor, kBackColor, kBackColorHide);
        backgrounds_[1]->VertexPaint(kBackColor, kBackColor, kBackColor, kBackColor);
        backgrounds_[2]->VertexPaint(kBackColor, kBackColorHide, kBackColorHide, kBackColor);

        notifiText_ = Add<Label>(
            {"race notification label", "top:0.008sh;center:-0.07sh;size:100%;z-index:5;color:#fff0;"},
            Font::Get("Ubuntu"), ScreenHeight(0.053f), TextAlign::center);
        notifiText_->SetColorFilling(Rgba(0.9804f, 0.6686f, 0.5784f, 1), Rgba(0.9608f, 0.35f, 0.2f, 1))
            .SDF_Effect_Stroke(kBlack, 0.4f, 0.7f)
            .SetText(text);
    }

    void Appear() {
        Animate(kPlateTime, Anim::Height(0.08f));
        for (const Ref<TexturedRect>& background : backgrounds_) {
            background->Animate(kPlateTime, Anim::Color(kWhite));
        }
        notifiText_->Animate(kStagger).Animate(kTextTime, Anim::Color(kWhite), Anim::Center(0));
    }

    std::array<Ref<TexturedRect>, 3> backgrounds_;
    Ref<Label> notifiText_;
};

RaceNotificationsManager::RaceNotificationsManager(Element& raceHUD, CarPhysicView& carView)
    : raceHUD_(raceHUD) {
    carView.carPhysicEvent.Subscribe(this, &RaceNotificationsManager::ShowVerdict);
}

void RaceNotificationsManager::ShowVerdict(const PhysicEvent& event) {
    SendNotification(TextOf(event.eventType));
}

void RaceNotificationsManager::SendNotification(std::string_view text) {
    // raceHUD_ is weak, so the display may be gone when an event comes.
    if (!raceHUD_.inPlay()) {
        return;
    }
    // An old timer would close the new toast early: with toasts at 0 s and 1 s, the first timer
    // would fire at 1.75 s, after 0.75 s of the second.
    if (notificationTimer_.inPlay()) {
        notificationTimer_->Remove();
    }
    Element::Release(currentNotifiacation_);
    currentNotifiacation_ = raceHUD_->Add<RaceNotification>({"testPlate", "c:0sh;m:-0.25sh;"}, text);
    notificationTimer_ =
        Timer::Once(showingTime, {this, &RaceNotificationsManager::HideNotification}, "NotificationTimer");
}

void RaceNotificationsManager::HideNotification() {
    // A fading toast is no longer current, so the next one appears beside it instead of cutting it off.
    if (currentNotifiacation_.inPlay()) {
        currentNotifiacation_->Desappear();
    }
    currentNotifiacation_ = nullptr;
}

}  // namespace Tavro
