#pragma once

#include <optional>
#include <string>

#include "core/namespaces.h"

namespace YarroSDK {

/// What is known of a caught exception.
struct Fault {
    std::string message;
    /// The stack is gone by the time of the catch, so this names the exception's type.
    std::string stackTrace;

    /// The exception that is being handled.
    static Fault Current();
};

/// Runs foreign code at one of the frame's protected steps, and hands back what it threw, to be reported.
template <class Step>
[[nodiscard]] std::optional<Fault> Protect(Step&& step) {
    try {
        step();
        return std::nullopt;
    } catch (...) {
        return Fault::Current();
    }
}

}  // namespace YarroSDK
