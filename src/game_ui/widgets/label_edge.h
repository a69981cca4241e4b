#pragma once

#include "ui/namespaces.h"

namespace YarroSDK::UI {
class Label;
}

namespace Tavro::UI {

/// Gives a label a dark edge as heavy as its letters, the widest that a text draws: the ground that keeps it
/// legible where art, rays, a shadow or a tint run behind it.
void EdgeOnArt(Label& label);

}  // namespace Tavro::UI
