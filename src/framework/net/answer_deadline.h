#pragma once

#include <cstdint>
#include <utility>

#include "core/callback.h"
#include "core/object.h"

namespace YarroSDK {

class Timer;

/// Gives up on the game server when it has sent nothing for a while, or has taken too long over all. A server
/// that is sending a long answer is not given up on while the bytes keep coming.
class AnswerDeadline final : public Object {
public:
    static constexpr int kSilentSeconds = 10;
    static constexpr int kLongestSeconds = 60;

    explicit AnswerDeadline(Handler<> passed) : passed_(std::move(passed)) {}

    /// Starts counting afresh.
    void Arm();
    void Disarm();

private:
    void Tick();
    /// What the link has brought so far: its attempt, and its bytes.
    static std::pair<int, std::uint64_t> Received();

    Handler<> passed_;
    Ref<Timer> timer_;
    std::pair<int, std::uint64_t> received_;
    int silentSeconds_ = 0;
    int seconds_ = 0;
};

}  // namespace YarroSDK
