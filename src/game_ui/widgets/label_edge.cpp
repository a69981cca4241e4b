/*
 * Strokes a label's letters through its distance-field effect, in the default or a given colour,
 * at one fixed width and softness.
 */
#include "game_ui/widgets/label_edge.h"

#include "ui/text/label.h"

namespace Tavro::UI {
namespace {

constexpr Rgba kEdge{0, 0.0706f, 0.1f, 1};
constexpr float kEdgeWidth = 1.2f;
constexpr float kEdgeSmooth = 0.1f;

}  // namespace

void EdgeOnArt(Label& label) {
    EdgeOnArt(label, kEdge);
}

void EdgeOnArt(Label& label, Rgba color) {
    label.SDF_Effect_Stroke(color, kEdgeWidth, kEdgeSmooth);
}

}  // namespace Tavro::UI
