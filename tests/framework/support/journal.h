#pragma once

#include <string>
#include <utility>

#include "core/callback.h"

namespace YarroSDK {

/// Notes what happened, in order, for a test to compare with one line of text.
class Journal final : public Object {
public:
    void Note(const std::string& what) { text_ += (text_.empty() ? "" : " ") + what; }

    /// An action that notes `what`.
    Action Noting(std::string what) {
        return {this, [this, what = std::move(what)] { Note(what); }};
    }

    /// The notes since the last call, separated by blanks.
    std::string Take() { return std::exchange(text_, {}); }

private:
    std::string text_;
};

}  // namespace YarroSDK
