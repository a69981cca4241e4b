/*
 * Builds a framed picture tile whose name strip lies on top and which a tap opens, and runs the
 * wait for the events atlas. The constructor makes the strip and its label transparent, Created
 * attaches the button controller, and Appear and Desappear fade the two in and out. SetAction
 * hands the tap to that controller, so it needs Created to have run. WaitForEventsAtlas chains an
 * asynchronous load and two timers before it lets its caller go on.
 */
#include "screens/progression/career/event_tile.h"

#include "framework/timer.h"
#include "game_ui/fades.h"
#include "game_ui/indicators/waiting_icon.h"
#include "ui/color_filling_style.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/sliced_images.h"
#include "ui/text/label.h"

namespace Tavro::UI::Events {
namespace {

// The constructor's style string repeats both sizes as text, so they must change together.
constexpr float kTileWidth = 0.356f;
constexpr float kTileHeight = 0.614f;
constexpr Rgba kTileBorder{0.5608f, 0.7647f, 1, 1};
constexpr float kNameStripOpacity = 0.65f;

constexpr const char* kAtlasName = "events";
constexpr const char* kAtlasFolder = "textures/gui/atlas/events/";
constexpr float kSpinnerSize = 0.085f;
/// After the atlas has come, and then the spinner's own fade.
constexpr float kMenuDelay = 0.55f;
constexpr float kSpinnerFade = 0.5f;

constexpr Rgba kGoldTop{1, 0.9765f, 0.7137f, 1};
constexpr Rgba kGoldBottom{0.8392f, 0.7804f, 0, 1};

}  // namespace

EventTile::EventTile(std::string_view labelName) : CustomItemCanvas(kTileWidth, kTileHeight, kTileBorder) {
    Style("w:0.356sh;h:0.614sh");
    nameLabelBack_ =
        Add<Panel>({"nameLabelBack", "pc:0.002,0.003#sh;w:100%;h:0.091sh;t:0sh;c:0sh;z-index:5;color:#0000;"},
                   ScreenHeight(0.0096f), Atlas::Get("cards")["card.detail.nameback"], Unit(10));
    nameLabel_ = nameLabelBack_->Add<Label>({labelName, "t:0.018sh;c:0sh;w:100%;color:#fff0;"},
                                            ScreenHeight(0.045f), TextAlign::center);
    PaintBlue(*nameLabel_);
}

void EventTile::Created() {
    CustomItemCanvas::Created();
    buttonController_ = Make<ButtonController>(*this, HoveringType::sizeOnly, false);
    Own(*buttonController_);
}

void EventTile::SetAction(Action action) {
    buttonController_->SetAction(std::move(action));
}

void EventTile::Appear() {
    CustomItemCanvas::Appear();
    // Stopping first ends a fade-out that may still be running and would work against this one.
    // The strip stops at 0.65, so the picture shows through it, while the name goes to full
    // opacity.
    nameLabelBack_->StopAnimation().Animate(kFadeSeconds, CurvePrefab::smoothStop,
                                            Anim::Opacity(kNameStripOpacity));
    FadeToOpaque(*nameLabel_);
}

void EventTile::Desappear() {
    CustomItemCanvas::Desappear();
    DesappearAll(nameLabelBack_, nameLabel_);
}

Ref<Helpers::WaitingIcon> WaitForEventsAtlas(Element& parent, std::string_view iconStyle, Object& owner,
                                             Action ready) {
    if (Atlas::ContainsAtlas(kAtlasName)) {
        return {};
    }
    const Ref<Helpers::WaitingIcon> icon = parent.Add<Helpers::WaitingIcon>({{}, iconStyle}, kSpinnerSize);
    icon->IgnoreEvents();
    icon->StartWaitingAnimation();
    // The owner is held weakly, so a slow load does not keep it alive. It is tested here and again
    // after the timers, because it can be removed during either wait.
    const auto loaded = [icon = icon.get(), owner = Weak<Object>(owner), ready](Atlas&) {
        if (!owner || owner->removed()) {
            return;
        }
        Timer::Once(kMenuDelay,
                    {icon,
                     [icon, owner, ready] {
                         icon->StopWaitingAnimation();
                         // After the pause of 0.55 s and this fade of 0.5 s, ready runs about 1.05
                         // s after the atlas has arrived.
                         Timer::Once(kSpinnerFade, {icon, [owner, ready] {
                                                        if (owner && !owner->removed()) {
                                                            ready();
                                                        }
                                                    }});
                     }},
                    "Events menu delay");
    };
    Atlas::LoadAtlasAsync(kAtlasFolder, kAtlasName, {icon, loaded});
    return icon;
}

void PaintBlue(Label& label) {
    label.SetColorFilling(ColorFillingStyles::LightSilver);
}

void PaintGold(Label& label) {
    label.SetColorFilling(kGoldTop, kGoldBottom);
}

}  // namespace Tavro::UI::Events
