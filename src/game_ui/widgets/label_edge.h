#pragma once

#include "core/vectors.h"
#include "ui/namespaces.h"

namespace YarroSDK::UI {
class Label;
}

namespace Tavro::UI {

/// Gives a label a dark edge as heavy as its letters, the widest that a text draws: the ground that keeps it
/// legible where art, rays, a shadow or a tint run behind it. The edge is the interface's deep blue, or the
/// colour given, which should be the darkest of what lies beneath, so that the edge reads as part of it.
void EdgeOnArt(Label& label);
void EdgeOnArt(Label& label, Rgba color);

}  // namespace Tavro::UI
