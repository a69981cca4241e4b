#pragma once

#include <string_view>

#include "game_ui/windows/large_titled_window.h"

namespace Tavro::UI {

/// Asks whether to join a clan. Accepting runs the join that it was given and closes; cancelling only
/// closes.
class JoinToClanWindow final : public LargeTitledWindow {
public:
    /// The name is the clan's as its members wrote it.
    JoinToClanWindow(std::string_view clanName, Action joinAction);

private:
    void Accept();

    Action joinAction_;
};

}  // namespace Tavro::UI
