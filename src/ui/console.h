#pragma once

#include "ui/namespaces.h"

namespace YarroSDK::UI {

/// The hidden developer console: the latest reports over the active GUI, newest at the bottom. Three fingers
/// swiped down the whole screen open it, one finger swiped up closes it, and F1 stands for either gesture.
class Console {
public:
    /// Watches for the gestures. The frame cycle calls it after the frame's reports have been taken in.
    static void Update();

    /// Needs an active GUI. The console ends with that GUI, or when its environment is left.
    static void ShowConsole();
    static void HideConsole();
    static bool isOpen();
};

}  // namespace YarroSDK::UI
