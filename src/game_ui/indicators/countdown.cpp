/*
 * Turns an expiry time into label text, at the pace of its owner's calls to `ShowOn`; nothing here
 * runs by itself.
 */
#include "game_ui/indicators/countdown.h"

#include "framework/application.h"
#include "framework/localization.h"
#include "game_ui/indicators/expire_timer.h"
#include "game_ui/widgets/iconed_label.h"

namespace Tavro::UI {

void Countdown::Start(int expireTime) {
    expireTime_ = expireTime;
    // No time still left equals -1, so the first `ShowOn` writes.
    shown_ = -1;
    running_ = true;
}

void Countdown::ShowOn(IconedLabel& label, std::string_view captionKey) {
    if (!running_) {
        return;
    }
    const int remaining = expireTime_ - Application::serverTime();
    if (remaining == shown_) {
        return;
    }
    shown_ = remaining;
    // An overshoot between calls, say -2, shows as 0, and later calls do nothing until `Start`.
    if (shown_ <= 0) {
        shown_ = 0;
        running_ = false;
    }
    label.SetIconedText("<icon> " + Localization::GetString(captionKey) + " " +
                        ExpireTimer::GetOpenTime(shown_, false));
}

}  // namespace Tavro::UI
