#pragma once

#include <array>
#include <optional>

#include "bake/bodies/finish.h"
#include "bake/bodies/outline.h"

namespace Tavro::Bake {

/// A way of looking at a skin from outside, without perspective. Shapes are drawn as this view sees them.
struct View {
    Vector3 origin;
    Vector3 right;
    Vector3 up;
    Vector3 forward;
    /// What lies further than this from the origin along `forward` is left alone.
    float reach = 0.5f;

    /// Looks at `origin` from a direction, upright or, from above, with the car's nose up.
    static View From(Vector3 direction, Vector3 origin, float reach);

    Vector2 Flatten(Vector3 point) const;
};

/// A curved sheet to be worked like a body panel: openings are pressed into it and details laid onto it.
class Skin {
public:
    Skin(const Mesh& mesh, Finish finish);

    /// The point of the sheet that the view sees there.
    std::optional<Vertex> Hit(const View& view, Vector2 point) const;

    /// Cuts the sheet along the outline and sinks what is inside by `depth`, with walls around it.
    void Press(const View& view, const Outline& outline, float depth, Finish floor, Finish walls);

    /// A copy of the part of the sheet inside a convex outline, lifted off it. `only` limits it to one stuff.
    Mesh Decal(const View& view, const Outline& outline, float lift, std::optional<Stuff> only = {}) const;
    /// A line along a path, such as the gap round a door. It is drawn on paint only.
    Mesh Line(const View& view, const Outline& path, float width) const;

    /// The part made of one stuff, as seen from behind.
    Mesh Reverse(Stuff stuff) const;
    void AddTo(Parts& parts) const;

private:
    struct Triangle {
        std::array<std::uint32_t, 3> corners;
        Finish finish;
    };

    bool Sees(const View& view, const Triangle& triangle) const;
    void Split(const View& view, Vector2 from, Vector2 to);
    void Sink(const std::vector<Triangle*>& region, Vector3 by, Finish walls);
    Mesh MeshOf(const std::vector<Triangle>& triangles) const;

    std::vector<Vertex> vertices_;
    std::vector<Triangle> triangles_;
};

}  // namespace Tavro::Bake
