/*
 * Spells out spans of seconds in localized units, and runs a label that counts down to a server
 * time. `StartTimer` sets the goal, then every `Update` compares it with the server clock and
 * redraws only when the whole seconds left have changed. Each redraw raises `onTimerTick`; the
 * first one below zero also goes through `StopTimer`, after which `Update` leaves the label alone
 * until the next start.
 */
#include "game_ui/indicators/expire_timer.h"

#include <fmt/core.h>

#include "framework/application.h"
#include "framework/localization.h"
#include "game_ui/widgets/iconed_label.h"
#include "ui/sprites/atlas.h"

namespace Tavro::UI {
namespace {

constexpr int SECONDS_IN_MINUT = 60;
constexpr int SECONDS_IN_HOUR = 3600;
constexpr int SECONDS_IN_DAY = 86400;
constexpr int kDaysWithoutHours = 3;

}  // namespace

// Each unit is taken from the remainder of the one above: 93784 seconds are 1 day, 2 hours, 3
// minutes and 4 seconds. At most two units are shown, here the day and the hours, and the rest is
// dropped.
std::string ExpireTimer::GetOpenTime(int time, bool isTimerStopped) {
    const int days = time / SECONDS_IN_DAY;
    const int hours = time % SECONDS_IN_DAY / SECONDS_IN_HOUR;
    const int minutes = time % SECONDS_IN_HOUR / SECONDS_IN_MINUT;
    const int seconds = time % SECONDS_IN_MINUT;
    if (days > 0) {
        return Localization::GetFormatetString(days >= kDaysWithoutHours ? "timer.days" : "timer.days&hours",
                                               days, hours);
    }
    if (hours > 0) {
        return Localization::GetFormatetString(minutes == 0 ? "timer.hours" : "timer.hours&minuts", hours,
                                               minutes);
    }
    if (minutes > 0) {
        // A running countdown keeps its seconds at 120 s, so the text does not change shape for
        // one second.
        const bool whole = seconds == 0 && isTimerStopped;
        return Localization::GetFormatetString(whole ? "timer.minuts" : "timer.minuts&seconds", minutes,
                                               seconds);
    }
    return Localization::GetFormatetString("timer.seconds", time);
}

std::string ExpireTimer::GetTimerString(int time) {
    const int left = time - Application::serverTime();
    // 0 still counts as time left; the dash starts at -1.
    return left < 0 ? "-" : GetOpenTime(left, false);
}

ExpireTimer::ExpireTimer(const AtlasSprite& iconSprite, std::string formated)
    : ExpireTimer(iconSprite, true, std::move(formated)) {}

ExpireTimer::ExpireTimer(bool showIcon, std::string formated)
    : ExpireTimer(Atlas::Get("main")["chest.timer"], showIcon, std::move(formated)) {}

ExpireTimer::ExpireTimer(const AtlasSprite& iconSprite, bool showIcon, std::string formated)
    : formated_(std::move(formated)), showIcon_(showIcon) {
    SetName(fmt::format("expireTimerа {}", iUID()));
    visualTimer_ = Add<IconedLabel>({"visualTimer", "t:0.008sh;w:100%;"}, iconSprite, ScreenHeight(0.03f),
                                    TextAlign::center);
    visualTimer_->Icon->Hide();
}

void ExpireTimer::TextSetting(float size, TextAlign align, TextVAlign vAlign) {
    visualTimer_->SetFontSize(ScreenHeight(size)).SetAlign(align).SetVAlign(vAlign);
}

void ExpireTimer::StartTimer(int toTime) {
    endTime_ = toTime;
    // Any other time left makes the next `Update` write at once.
    lastDeltaTime_ = 0;
    isTimerStopped_ = false;
    visualTimer_->Icon->SetVisible(showIcon_);
}

void ExpireTimer::StopTimer() {
    isTimerStopped_ = true;
    if (visualTimer_.inPlay()) {
        visualTimer_->SetText("time out");
        visualTimer_->Icon->Hide();
    }
    // Raised last, so a handler may call `StartTimer` and the new run stands.
    onTimerStopping.Raise();
}

void ExpireTimer::Appear() {
    visualTimer_->Appear();
}

void ExpireTimer::Desappear() {
    visualTimer_->Desappear();
}

void ExpireTimer::Update() {
    Rect::Update();
    const int deltaTime = endTime_ - Application::serverTime();
    if (isTimerStopped_ || removed() || std::exchange(lastDeltaTime_, deltaTime) == deltaTime) {
        return;
    }
    ShowTimeLeft();
    onTimerTick.Raise();
    if (lastDeltaTime_ < 0) {
        StopTimer();
    }
}

void ExpireTimer::ShowTimeLeft() {
    std::string text = GetTimerString(endTime_);
    if (!formated_.empty()) {
        const FormatArgument time[] = {text};
        // The icon is added after this, so it stands before the whole phrase and not before the
        // time inside it.
        text = CompositeFormat(formated_, time);
    }
    if (showIcon_) {
        visualTimer_->SetIconedText("<icon> " + text);
    } else {
        visualTimer_->SetText(text);
    }
}

}  // namespace Tavro::UI
