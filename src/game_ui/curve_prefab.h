#pragma once

#include "core/animation_curve.h"

/// The interface's easing curves.
namespace Tavro::UI::CurvePrefab {

/// t², for whatever goes.
inline const AnimationCurve smoothStart{{0, 0, 0, 0}, {1, 1, 2, 2}};
/// 2t - t², for whatever comes.
inline const AnimationCurve smoothStop{{0, 0, 2, 2}, {1, 1, 0, 0}};
/// 3t² - 2t³, for swipes.
inline const AnimationCurve inertial{{0, 0, 0, 0}, {1, 1, 0, 0}};

}  // namespace Tavro::UI::CurvePrefab
