#pragma once

#include <vector>

#include "core/callback.h"

namespace YarroSDK {
namespace Detail {

/// The subscriptions of a signal, without its signature. One pointer wide until someone subscribes.
class SignalBase {
public:
    SignalBase() = default;
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;
    ~SignalBase() { Clear(); }

    /// Ends the newest subscription of that owner and method, if there is one.
    template <class Method>
    void Unsubscribe(const Object* owner, Method method) {
        for (std::size_t index = list_ ? list_->subscriptions.size() : 0; index-- > 0;) {
            if (list_->subscriptions[index].Is(owner, method)) {
                return Erase(index);
            }
        }
    }

    /// Ends every subscription of that owner.
    void Unsubscribe(const Object* owner);
    void Clear() {
        if (list_) {
            Release(std::exchange(list_, nullptr));
        }
    }
    /// Whether raising it would reach nobody.
    bool empty() const;

protected:
    using Subscription = Binding<Weak<Object>>;

    /// Shared with the raises that are under way, and copied only if it changes during one.
    struct List {
        std::vector<Subscription> subscriptions;
        int holders = 1;
    };

    class Snapshot {
    public:
        explicit Snapshot(List& list) : list_(list) { Hold(list_); }
        Snapshot(const Snapshot&) = delete;
        ~Snapshot() { Release(&list_); }

        auto begin() const { return list_.subscriptions.cbegin(); }
        auto end() const { return list_.subscriptions.cend(); }

    private:
        List& list_;
    };

    void Add(Subscription subscription);

    List* list_ = nullptr;

private:
    static void Hold(List& list) noexcept;
    static void Release(List* list) noexcept;
    std::vector<Subscription>& Changeable();
    void Erase(std::size_t index);
};

}  // namespace Detail

/// An event with any number of `Handler`s. A subscription keeps nothing alive and ends at its owner's
/// `Remove()`. Main thread only.
template <class... Args>
class Signal : public Detail::SignalBase {
public:
    void Subscribe(Handler<Args...> handler) { Add(std::move(handler)); }

    template <class Owner, class Function>
    void Subscribe(const Owner& owner, Function function) {
        Subscribe(Handler<Args...>(owner, std::move(function)));
    }

    /// Calls those who were subscribed when it began, oldest first, skipping removed owners. A throw ends it
    /// and reaches the caller.
    void Raise(Args... args) const {
        if (list_) {
            for (const Subscription& subscription : Snapshot(*list_)) {
                subscription.CallAs<void, Args...>(args...);
            }
        }
    }
};

}  // namespace YarroSDK
