#pragma once

namespace Tavro {

/// Spaces out the requests for a new cycle, which would otherwise go out every second until one is answered.
class RenewalLimiter {
public:
    explicit RenewalLimiter(int seconds) : interval_(seconds) {}

    /// Whether to ask at this server time.
    bool TryAsk(int now) {
        if (nextTime_ >= now) {
            return false;
        }
        nextTime_ = now + interval_;
        return true;
    }

private:
    int interval_;
    int nextTime_ = 0;
};

}  // namespace Tavro
