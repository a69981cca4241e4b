#pragma once

namespace YarroSDK::Engine {

/// The keys that the game can ask about. Letters mean the key's place on the keyboard, whatever the layout.
enum class Key {
    /// Also the back key.
    escape,
    enter,
    tab,
    space,
    backspace,
    delete_,
    home,
    end,
    leftArrow,
    rightArrow,
    upArrow,
    downArrow,
    backQuote,
    f1,
    n,
    w,
};

inline constexpr int kKeyCount = static_cast<int>(Key::w) + 1;

}  // namespace YarroSDK::Engine
