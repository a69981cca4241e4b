#pragma once

#include "game_ui/fade_group.h"
#include "ui/sprites/textured_rect.h"

namespace Tavro::UI {

/// A sprite that is drawn only as far round as the progress has come, clockwise from the top.
class CircleProgress final : public TexturedRect {
public:
    explicit CircleProgress(const AtlasSprite& sprite);

    /// From 0 to 1.
    void SetProgress(float progress);
};

/// The player's level, in a ring of the experience gained towards the next. Transparent until `Appear`.
class LevelCircleProgressBar final : public TexturedRect {
public:
    LevelCircleProgressBar();

    void Appear() { fades_.Appear(); }
    void Desappear() { fades_.Desappear(); }

private:
    void ShowExperience();

    Ref<CircleProgress> circleProgress_;
    FadeGroup fades_;
};

}  // namespace Tavro::UI
