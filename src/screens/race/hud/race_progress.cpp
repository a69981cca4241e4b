#include "screens/race/hud/race_progress.h"

#include <fmt/core.h>

#include "race/client/car_physic_view.h"
#include "ui/gui.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/sliced_images.h"

namespace Tavro::UI::Race::Hud {
namespace {

/// Of the screen's width.
constexpr float kTrackShare = 0.88f;
/// A bar's least length, in screen heights: as long as it is high.
constexpr float kStubLength = 0.02f;

// A solo race has one bar, in neutral silver; in a duel the player's is cyan and the opponent's red.
constexpr Rgba kPlayerColor = HexColor(0x9CE2FF);
constexpr Rgba kSoloColor = HexColor(0xD3E6EC);
constexpr Rgba kOpponentColor = HexColor(0xFF5A3C);

}  // namespace

Progress::Progress(const HudFeed& feed)
    : playerPhysic_(feed.player),
      opponentPhysic_(feed.opponent),
      trackLength_(feed.trackLength),
      minWidthBar_(GUI::screenHeight() * kStubLength * 100 / (GUI::screenWidth() * kTrackShare)) {
    playerProgressBar_ = CreateTrack("player", "0.03425926sh", opponentPhysic_ ? kPlayerColor : kSoloColor);
    opponentProgressBar_ = CreateTrack("opponent", "0.011111111sh", kOpponentColor);
    opponentProgressBar_->SetVisible(static_cast<bool>(opponentPhysic_));
}

Ref<StretchHorizontal> Progress::CreateTrack(std::string_view name, std::string_view top, Rgba barColor) {
    const Atlas& race = Atlas::Get("race");
    const Ref<Rect> holder = Add<Rect>({fmt::format("{}ProgressHolder", name),
                                        fmt::format("width:88%;height:0.02sh;top:{};center:0sh;", top)});
    holder->Add<StretchHorizontal>({fmt::format("{}ProgressBack", name), "width:100%;top:0sh;left:0sh;"},
                                   ScreenHeight(0.008333f), race["hud.progress.back"], 9);
    const Ref<StretchHorizontal> bar =
        holder->Add<StretchHorizontal>({fmt::format("{}ProgressBar", name),
                                        fmt::format("width:{}%;top:0sh;left:0sh;z-index:2;", minWidthBar_)},
                                       ScreenHeight(0.008333f), race["hud.progress.bar"], 9);
    bar->SetColor(barColor);
    return bar;
}

void Progress::Update() {
    TexturedRect::Update();
    Follow(*playerPhysic_, *playerProgressBar_);
    if (opponentPhysic_) {
        Follow(*opponentPhysic_, *opponentProgressBar_);
    }
}

// At or past the finish the bar keeps the width it had.
void Progress::Follow(const CarPhysicView& car, StretchHorizontal& bar) const {
    const float room = 100 - minWidthBar_;
    const float covered = room * car.position() / trackLength_;
    if (covered < room) {
        bar.Width(Percent(minWidthBar_ + covered));
    }
}

}  // namespace Tavro::UI::Race::Hud
