/*
 * Draws a ring whose fill is a shader parameter, and ties one to the player's level and
 * experience. `LevelCircleProgressBar` observes three values of `Leveling`: the level goes
 * straight to the label, while the other two lead to `ShowExperience`, which reads both afresh and
 * passes their ratio to `SetProgress`.
 */
#include "game_ui/indicators/circle_progress.h"

#include "core/numbers.h"
#include "engine/render/material.h"
#include "game/player/leveling.h"
#include "game/player/player_state.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"

namespace Tavro::UI {

CircleProgress::CircleProgress(const AtlasSprite& sprite) : TexturedRect(sprite) {
    // The shader reads a pixel's place in the quad from red and green.
    VertexPaint({0, 1, 0, 1}, {1, 1, 0, 1}, {1, 0, 0, 1}, {0, 0, 0, 1});
    material()->SetShader(Engine::Shader::Get("Tavro/UI/circleProgress"));
}

void CircleProgress::SetProgress(float progress) {
    // Without a material there is nothing to set, and the call is dropped.
    if (material()) {
        material()->SetFloat("_Progress", Clamp01(progress));
    }
}

LevelCircleProgressBar::LevelCircleProgressBar() : TexturedRect(Atlas::Get("main")["progress.circle.back"]) {
    SetName("CircleProgressBar");
    fades_.AddOpacity(*this);
    circleProgress_ = fades_.Add(Add<CircleProgress>({"Bar", ""}, Atlas::Get("main")["progress.circle.bar"]));
    const auto levelLabel = fades_.Add(Add<Label>({"levelLabel", "c:0sh;t:0.009sh;w:100%;z-index:5;"},
                                                  ScreenHeight(0.06f), TextAlign::center));

    const Leveling& leveling = *Player().Leveling;
    leveling.level.BindObserver(this,
                                [levelLabel](int level) { levelLabel->SetText(std::to_string(level)); });
    leveling.experience.BindObserver(this, &LevelCircleProgressBar::ShowExperience);
    // A new range moves the ring even when the experience stays the same, so both are observed.
    leveling.currentRange.BindObserver(this, &LevelCircleProgressBar::ShowExperience);
}

void LevelCircleProgressBar::ShowExperience() {
    const Leveling& leveling = *Player().Leveling;
    const auto [min, max] = leveling.currentRange.value();
    // With a range of 100 to 300, 150 experience gives 0.25, a quarter of the ring.
    circleProgress_->SetProgress(InverseLerp(static_cast<float>(min), static_cast<float>(max),
                                             static_cast<float>(leveling.experience)));
}

}  // namespace Tavro::UI
