#pragma once

namespace Tavro::UI {

/// Bits.
enum class TopBarElements {
    topBar = 1,
    seasonBlock = 2,
    consumablesBlock = 4,
    customContent = 16,
    ratingBlock = 32,
    titleLabel = 64,
};

/// The layouts of the top bar, each a set of `TopBarElements`.
enum class TopBarMode {
    hidden = 0,
    consumablesOnly = 5,
    defaultMode = 7,
    customCenter = 21,
    arenaMode = 37,
    titleMode = 65,
};

constexpr bool Shows(TopBarMode mode, TopBarElements element) {
    return (static_cast<int>(mode) & static_cast<int>(element)) != 0;
}

}  // namespace Tavro::UI
