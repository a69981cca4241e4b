#include "ui/input/finger_touch_state.h"

#include <exception>

namespace YarroSDK::UI {

void FingerTouchState::Update() {
    // By index, because a follower may subscribe another; that one is first told in the next frame.
    const std::vector<FingerFollowers::Follower>& followers = onUpdate.followers_;
    for (std::size_t index = 0, count = followers.size(); index < count && index < followers.size();
         ++index) {
        followers[index](*this);
    }
}

void FingerTouchState::Ended() {
    const std::vector<FingerFollowers::Follower> followers = std::exchange(onEnded.followers_, {});

    // A follower that never heard the end would stay locked to this finger for good.
    std::exception_ptr firstFailure;
    for (const FingerFollowers::Follower& follower : followers) {
        try {
            follower(*this);
        } catch (const std::exception&) {
            firstFailure = firstFailure ? firstFailure : std::current_exception();
        }
    }
    DropFollowers();
    if (firstFailure) {
        std::rethrow_exception(firstFailure);
    }
}

void FingerTouchState::DropFollowers() {
    onUpdate.followers_.clear();
    onEnded.followers_.clear();
}

}  // namespace YarroSDK::UI
