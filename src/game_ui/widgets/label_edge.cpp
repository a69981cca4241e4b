#include "game_ui/widgets/label_edge.h"

#include "ui/text/label.h"

namespace Tavro::UI {
namespace {

constexpr Rgba kEdge{0, 0.0706f, 0.1f, 1};
constexpr float kEdgeWidth = 1.2f;
constexpr float kEdgeSmooth = 0.1f;

}  // namespace

void EdgeOnArt(Label& label) {
    label.SDF_Effect_Stroke(kEdge, kEdgeWidth, kEdgeSmooth);
}

}  // namespace Tavro::UI
