#pragma once

#include "ui/sprites/textured_rect.h"

namespace YarroSDK::UI {

/// What the local advertising service shows in place of a video: start lights that come on one by one, over
/// the whole screen, until the video is over or skipped.
class AdPlaceholder final : public TexturedRect {
public:
    /// Once a frame, for the current GUI: shows the placeholder for as long as a video plays.
    static void Follow(GUI& gui);

    AdPlaceholder();

    void Update() override;

private:
    void AddChequers(std::string_view style);
    void AddLights();
    void AddSkipButton();

    std::vector<Ref<Element>> lights_;
    Ref<Element> progress_;
};

}  // namespace YarroSDK::UI
