#pragma once

#include <string_view>
#include <type_traits>

#include "core/signal.h"

namespace YarroSDK {

/// The base of event values whose handlers may cancel or redirect what is about to happen.
class Event {
public:
    bool isCanceled() const { return isCanceled_; }
    void Cancel() { isCanceled_ = true; }
    void Reset() { isCanceled_ = false; }

private:
    bool isCanceled_ = false;
};

/// Raises a signal so that a throwing subscriber cannot break the code that raised it. The subscribers after
/// that one miss the event.
class EvensManager {
public:
    /// A failure goes to analytics under `name`.
    template <class E>
    static void Execute(const Signal<E>& action, std::type_identity_t<E> e, std::string_view name) {
        try {
            action.Raise(e);
        } catch (...) {
            ReportCurrentException(name);
        }
    }

    static void Execute(const Signal<>& action, std::string_view name);

    /// A failure is dropped.
    template <class E, class E2>
    static void Execute(const Signal<E, E2>& action, std::type_identity_t<E> e, std::type_identity_t<E2> e2,
                        std::string_view /*name*/) {
        try {
            action.Raise(e, e2);
        } catch (...) {
        }
    }

    /// For a `catch` around any other call of a handler.
    static void ReportCurrentException(std::string_view name);
};

}  // namespace YarroSDK
