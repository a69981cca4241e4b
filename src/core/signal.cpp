#include "core/signal.h"

#include <algorithm>

namespace YarroSDK::Detail {

void SignalBase::Unsubscribe(const Object* owner) {
    if (list_) {
        std::erase_if(Changeable(), [owner](const Subscription& each) { return each.owner() == owner; });
    }
}

bool SignalBase::empty() const {
    return !list_ ||
           std::ranges::all_of(list_->subscriptions, [](const Subscription& each) { return !each; });
}

void SignalBase::Add(Subscription subscription) {
    std::vector<Subscription>& subscriptions = Changeable();
    // Views come and go without unsubscribing; sweeping before each growth keeps the list as small as its
    // use.
    if (subscriptions.size() == subscriptions.capacity()) {
        std::erase_if(subscriptions, [](const Subscription& each) { return !each; });
    }
    subscriptions.push_back(std::move(subscription));
}

void SignalBase::Release(List* list) noexcept {
#ifdef TAVRO_CHECK_THREADS
    // A raise on another thread stops here at the latest, or before, as its first handler's function is held.
    OnOwningThread();
#endif
    if (--list->holders == 0) {
        delete list;
    }
}

std::vector<SignalBase::Subscription>& SignalBase::Changeable() {
    if (!list_) {
        list_ = new List;
    } else if (list_->holders > 1) {
        Release(std::exchange(list_, new List{list_->subscriptions}));
    }
    return list_->subscriptions;
}

void SignalBase::Erase(std::size_t index) {
    std::vector<Subscription>& subscriptions = Changeable();
    subscriptions.erase(subscriptions.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace YarroSDK::Detail
