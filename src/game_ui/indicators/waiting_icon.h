#pragma once

#include "ui/sprites/textured_rect.h"

namespace Tavro::UI::Helpers {

/// The spinner that is shown while a view waits for the server. It is one pixel: place it by its centre.
class WaitingIcon final : public Rect {
public:
    /// In screen heights.
    explicit WaitingIcon(float size);

    /// Both do nothing, and `afterAnim` does not run, unless it is really visible and in the other state.
    void StartWaitingAnimation();
    void StopWaitingAnimation(Action afterAnim = {});

    /// These only fade it.
    void Appear();
    void Desappear();
    void Update() override;

    TexturedRect& Icon() const { return *icon_; }

private:
    Ref<TexturedRect> icon_;
    bool waiting_ = false;
    bool turning_ = false;
};

}  // namespace Tavro::UI::Helpers
