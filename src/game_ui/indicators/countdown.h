#pragma once

#include <string_view>

namespace Tavro::UI {

class IconedLabel;

/// The seconds left until a moment of server time, for a label that shows them after the clock icon and a
/// caption. It writes the label only when the seconds have changed, and stops at 0.
class Countdown {
public:
    /// Counts down to `expireTime` from the next `ShowOn`.
    void Start(int expireTime);
    /// While running: "<icon> caption time" on `label`, when the time left differs from the last shown.
    void ShowOn(IconedLabel& label, std::string_view captionKey);
    bool running() const { return running_; }

private:
    int expireTime_ = 0;
    int shown_ = -1;
    bool running_ = false;
};

}  // namespace Tavro::UI
