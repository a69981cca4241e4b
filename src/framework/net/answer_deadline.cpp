/*
 * Counts one-second ticks and calls the handler when 10 in a row brought nothing new, or when 60
 * have passed in all.
 */
#include "framework/net/answer_deadline.h"

#include "framework/net/connection.h"
#include "framework/net/server_api.h"
#include "framework/timer.h"

namespace YarroSDK {

void AnswerDeadline::Arm() {
    Timer::Cancel(timer_);
    received_ = Received();
    silentSeconds_ = 0;
    seconds_ = 0;
    timer_ = Timer::Repeat(1, {this, &AnswerDeadline::Tick}, "answerDeadline");
}

void AnswerDeadline::Disarm() {
    Timer::Cancel(timer_);
}

void AnswerDeadline::Tick() {
    const auto received = Received();
    // The pair holds attempt and bytes, so a new connection attempt also restarts the silent
    // count, but not the total.
    silentSeconds_ = received == received_ ? silentSeconds_ + 1 : 0;
    received_ = received;
    if (++seconds_ >= kLongestSeconds || silentSeconds_ >= kSilentSeconds) {
        // Disarmed first, so a handler that arms it again keeps its new timer.
        Disarm();
        passed_();
    }
}

std::pair<int, std::uint64_t> AnswerDeadline::Received() {
    const Ref<ServerAPI>& link = ServerAPI::instance();
    return link ? std::pair(link->connection().attempt(), link->connection().receivedBytes())
                : std::pair(0, std::uint64_t{0});
}

}  // namespace YarroSDK
