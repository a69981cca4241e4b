#pragma once

#include <string_view>

#include "ui/sprites/textured_rect.h"

namespace Tavro::UI::Helpers {

/// The spinner that is shown while a view waits for the server. It is one pixel: place it by its centre.
class WaitingIcon final : public Rect {
public:
    /// The search mark of the lobby, turning.
    static constexpr std::string_view kSearchSprite = "lobby.search.icon";
    /// The refresh arrows of the rewards' spinner.
    static constexpr std::string_view kRefreshSprite = "button.icon.refresh";

    /// In screen heights; the sprite is of the main atlas.
    explicit WaitingIcon(float size, std::string_view sprite = kSearchSprite);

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
