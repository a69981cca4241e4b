/*
 * Evaluates Bezier curves as weighted sums of their points, with weights that add up to 1.
 */
#pragma once

#include "core/namespaces.h"

/// Bezier curves over floats or vectors, for `t` from 0 to 1.
namespace YarroSDK::Bezier {

// At t = 0.5 the weights are 0.25, 0.5 and 0.25.
template <class Point>
constexpr Point BezierQuadratic(Point src, Point p, Point dst, float t) {
    const float u = 1 - t;
    return src * (u * u) + p * (2 * t * u) + dst * (t * t);
}

template <class Point>
constexpr Point BezierCubic(Point src, Point p1, Point p2, Point dst, float t) {
    const float u = 1 - t;
    return src * (u * u * u) + p1 * (3 * t * u * u) + p2 * (3 * t * t * u) + dst * (t * t * t);
}

// The derivative by t, not normalised: at t = 0 it is 3 * (p1 - src).
template <class Point>
constexpr Point BezierCubicTangent(Point src, Point p1, Point p2, Point dst, float t) {
    const float u = 1 - t;
    return (p1 - src) * (3 * u * u) + (p2 - p1) * (6 * u * t) + (dst - p2) * (3 * t * t);
}

}  // namespace YarroSDK::Bezier
