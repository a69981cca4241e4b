#pragma once

#include <string>

#include "ui/rect.h"
#include "ui/sprites/atlas_sprite.h"
#include "ui/text/text_rendering_params.h"

namespace Tavro::UI {

class IconedLabel;

/// A label that counts down to a moment of server time. Empty until started, and transparent until `Appear`.
class ExpireTimer : public Rect {
public:
    /// A span of seconds in its largest units. A fixed duration (`isTimerStopped`) of whole minutes has no
    /// "0 s".
    static std::string GetOpenTime(int time, bool isTimerStopped);
    /// What is left until that server time, or "-".
    static std::string GetTimerString(int time);

    /// In `formated`, "{0}" stands for the time.
    explicit ExpireTimer(const AtlasSprite& iconSprite, std::string formated = {});
    /// With the usual stopwatch, or with no icon.
    explicit ExpireTimer(bool showIcon, std::string formated = {});

    /// The size is in screen heights.
    void TextSetting(float size, TextAlign align, TextVAlign vAlign);

    void StartTimer(int toTime);
    void StopTimer();
    bool isTimerStopped() const { return isTimerStopped_; }

    void Appear();
    void Desappear();
    void Update() override;

    IconedLabel& visualTimer() const { return *visualTimer_; }

    /// Each time the text changes.
    Signal<> onTimerTick;
    Signal<> onTimerStopping;

private:
    ExpireTimer(const AtlasSprite& iconSprite, bool showIcon, std::string formated);
    void ShowTimeLeft();

    Ref<IconedLabel> visualTimer_;
    std::string formated_;
    int endTime_ = 0;
    int lastDeltaTime_ = 0;
    bool showIcon_;
    bool isTimerStopped_ = true;
};

}  // namespace Tavro::UI
