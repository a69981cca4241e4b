#pragma once

#include <functional>
#include <string>

namespace Tavro {

/// A fault in catalogue or stored data. The rules only describe it: the game and the server each report it in
/// their own way.
struct ContentIssue {
    std::string parameter;  ///< What the analytics event is filed under; empty for a mere log line.
    std::string text;
    std::string group;  ///< The group of the error report; empty when the event is enough.
    std::string trace;
    std::string child;  ///< If set, the text is filed under this child of `parameter`.
};

using IssueSink = std::function<void(const ContentIssue&)>;

}  // namespace Tavro
