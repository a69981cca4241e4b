#pragma once

#include "core/vectors.h"

namespace Tavro {

/// What a match's rules and the training race may do to the head-up display. An `Object` implements it.
class IRaceDisplay {
public:
    virtual void SetTimerColor(Rgba color) = 0;
    virtual void SetSpeedColor(Rgba color) = 0;
    /// The dashboard's shift zones and its shift lamp.
    virtual void HideZones() = 0;
    virtual void SetNitroVisible(bool visible) = 0;
    virtual void SetShifterVisible(bool visible) = 0;

protected:
    ~IRaceDisplay() = default;
};

}  // namespace Tavro
