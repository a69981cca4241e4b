#pragma once

#include "core/object.h"
#include "ui/namespaces.h"

namespace YarroSDK::UI {
class Element;
struct AtlasSprite;
}  // namespace YarroSDK::UI

namespace Tavro::UI {

class LightSweepEffect;

// The card window's two sweeps of light: along the level band and across the upgrade button. They are the
// interface's shared effect; a build without it has no sweep, and these then do nothing.

/// Over the band, 1.1 by 0.0426 screen heights.
Ref<LightSweepEffect> AddBandSweep(Element& band);
/// Masked by the button's shape.
Ref<LightSweepEffect> AddButtonSweep(Element& button);

/// One sweep, no loop.
void PlaySweep(LightSweepEffect* sweep);
void SetSweepShown(LightSweepEffect* sweep, bool shown);

}  // namespace Tavro::UI
