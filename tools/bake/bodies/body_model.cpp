/*
 * Builds a car body as a model that the game can load. BuildBodyModel shapes a Body, BuildHalf
 * adds the details to its right half and shades the vertices, and each stuff that was used then
 * becomes a mirrored node with its own material. A ground shadow and mount points for the driver
 * and exhausts follow. Until the nodes are placed, everything is measured with y 0 on the ground.
 */
#include "bake/bodies/body_model.h"

#include <set>

#include <glm/ext/matrix_transform.hpp>

#include "bake/bodies/body.h"
#include "core/numbers.h"

namespace Tavro::Bake {
namespace {

/// A square millimetre: a triangle smaller than this, a sliver that a cut left, covers no pixel.
constexpr float kLeastArea = 1e-6f;

struct SurfaceKind {
    Stuff stuff;
    /// The game gives these their materials; the others keep the shader named here.
    const char* materialType;
    // Null where the material type is enough, and then no "shader" extra is written.
    const char* shader;
    Rgba color;
};

// The rows set the order of the nodes. Each Stuff value needs a row here, as meshes of a stuff
// without one would be gathered but not written to the model.
const SurfaceKind kSurfaceKinds[] = {
    {Stuff::paint, "car_paint", nullptr, HexColor(0xC8281E)},
    {Stuff::glass, "car_glass", nullptr, HexColor(0x1C2A33)},
    {Stuff::gloss, "glass_opaque_black", nullptr, HexColor(0x16181C)},
    {Stuff::plastic, "black_plastic", nullptr, HexColor(0x26272A)},
    {Stuff::black, "black_solid", nullptr, HexColor(0x060607)},
    {Stuff::chrome, "chrome_clean", nullptr, HexColor(0xD8DDE2)},
    {Stuff::cloth, "car_interior", "tavro2/car/interior", kWhite},
    {Stuff::lamp, nullptr, "tavro2/car/lamp", kWhite},
};

/// How much of the sky a point sees: less near the ground, when facing it, and in the crease round the cabin.
float Openness(const Body& body, const Vertex& vertex) {
    // The result is a product of three factors, which reaches 0.5 * 0.5 * 0.82 = 0.205 at its
    // darkest and 1 in the open.
    const Vector3 point = vertex.position;
    const float aboveFloor = glm::smoothstep(-0.15f, 0.45f, point.y - body.hull.FloorAt(point.z));
    const float facingUp = glm::smoothstep(-0.9f, 0.1f, vertex.normal.y);

    const Vector3 box = body.cabin.size();
    const Vector3 rear = body.cabin.Bend({box.x * 0.6f, 0, 0});
    const Vector3 front = body.cabin.Bend({box.x * 0.6f, 0, box.z});
    // The largest distance counts, so a point is darkened just when it is close to the cabin's
    // footprint and to the deck's height at once. From 0.2 away the crease has no effect.
    const float fromCabin = std::max({rear.z - point.z, point.z - front.z, point.x - box.x,
                                      std::abs(point.y - body.hull.DeckAt(point.x, point.z))});
    return Lerp(0.5f, 1.0f, aboveFloor) * Lerp(0.5f, 1.0f, facingUp) *
           Lerp(0.82f, 1.0f, glm::smoothstep(0.0f, 0.2f, fromCabin));
}

/// Joins the right half to its mirror image, dropping whatever was built left of the middle.
Mesh BothSides(const Mesh& half) {
    // The vertices are all kept, though some may go unused, so that the old indices stay valid.
    Mesh right{.vertices = half.vertices};
    for (std::size_t i = 0; i < half.indices.size(); i += 3) {
        const std::span corners(&half.indices[i], 3);
        const Vector3 a = half.vertices[corners[0]].position;
        const Vector3 b = half.vertices[corners[1]].position;
        const Vector3 c = half.vertices[corners[2]].position;
        // The cross product's length is twice the triangle's area, hence the factor 2.
        if (length(cross(b - a, c - a)) < 2 * kLeastArea) {
            continue;
        }
        // One corner right of the middle is enough to keep a triangle, so those that cross the
        // middle survive. A triangle lying flat in the middle plane is dropped.
        if (std::ranges::any_of(
                corners, [&](std::uint32_t corner) { return half.vertices[corner].position.x > 1e-4f; })) {
            right.indices.insert(right.indices.end(), corners.begin(), corners.end());
        }
    }
    Mesh whole = right;
    whole.Append(right, scale(glm::mat4(1), {-1, 1, 1}));
    return whole;
}

/// Dark under the car, and fading out beyond it.
Mesh Shadow(const Body& body) {
    constexpr float kHeight = 0.012f;
    std::vector<Vertex> grid;
    const std::vector<Vertex> edge = body.hull.Girth(0.4f, body.hull.rear() - 1, body.hull.front() + 1);
    for (const Vertex& point : edge) {
        const Vector3 ground(point.position.x, kHeight, point.position.z);
        // The nearest point of a line between the axles. Rings are measured outward from it, which
        // rounds the shadow at both ends. The clamp needs the rear axle first.
        const Vector3 spine(0, kHeight,
                            std::clamp(ground.z, body.chassis.axles[0].z, body.chassis.axles[1].z));
        const Vector3 out = normalize(ground - spine);
        grid.push_back({spine, {}, {}, {0, 0, 0, 0.93f}});
        // Each pair is a distance from the outline and an opacity. For an outline point 0.8 from
        // the spine, the rings lie at 0.55, 0.78, 0.93, 1.1 and 1.35, where the shadow has faded
        // to nothing.
        for (const Vector2& ring : {Vector2(-0.25f, 0.9f), Vector2(-0.02f, 0.72f), Vector2(0.13f, 0.36f),
                                    Vector2(0.3f, 0.11f), Vector2(0.55f, 0)}) {
            grid.push_back({ground + out * ring.x, {}, {}, {0, 0, 0, ring.y}});
        }
    }
    Mesh shadow;
    // The 6 is the row length, the spine point and five rings, and must change with the list
    // above.
    shadow.AddGrid(grid, 6);
    return shadow;
}

// The order matters: features press recesses into the hull skin, and later steps aim at the skin
// as it then is. The skins join the parts once that work is done, and shading comes last so that
// it reaches every mesh.
void BuildHalf(Body& body) {
    AddFeatures(body, Aspect::nose, body.design["nose"]);
    AddFeatures(body, Aspect::tail, body.design["tail"]);
    AddFeatures(body, Aspect::flank, body.design["flank"]);
    AddGlasshouse(body);
    AddFeatures(body, Aspect::deck, body.design["top"]);
    AddPanelWork(body);
    // A kit may name what its car has fitted already; a second copy would only lie in the first.
    std::set<std::string> fitted;
    for (const char* list : {"fittings", "aero"}) {
        for (const Json& name : body.design[list]) {
            if (fitted.insert(name.AsString()).second) {
                AddFitting(body, name.AsString());
            }
        }
    }
    AddExhausts(body);
    body.hullSkin.AddTo(body.parts);
    body.cabinSkin.AddTo(body.parts);

    for (auto& [stuff, mesh] : body.parts.meshes) {
        for (Vertex& vertex : mesh.vertices) {
            // Multiplied in, so that the tint given by Parts::Add stays. Lamps give their own
            // light and are not darkened.
            vertex.color *= Rgba(Vector3(stuff == Stuff::lamp ? 1 : Openness(body, vertex)), 1);
        }
    }
}

}  // namespace

// The hull and cabin take the stock wheels, so a kit with wider ones does not change the shape,
// while `chassis` keeps the fitted ones for the parts placed around them. Members are built in the
// order declared: the cabin needs the hull, and each skin its shape. The design is held by
// reference and must outlive the body.
Body::Body(const Json& design, const Chassis& stock, const Chassis& fitted)
    : design(design),
      chassis(fitted),
      hull(design, stock),
      cabin(design, stock, hull),
      hullSkin(hull.Build(), {}),
      cabinSkin(cabin.Build(), Finish::Parse(design.GetString("roofFinish"))) {}

Model BuildBodyModel(const Json& design, const Chassis& stock, const Chassis& fitted) {
    Body body(design, stock, fitted);
    BuildHalf(body);

    Model model;
    // Moves the origin from the ground up to the clearance. With a clearance of 0.3, a point 0.7
    // above the ground ends at y 0.4.
    const Vector3 ground(0, -fitted.clearance, 0);
    // The node's surface finds its material by the shared name. The returned node is to be used
    // before the next one is added, as growth of the list may move it.
    const auto addSurface = [&](const std::string& name, const Mesh& half, Rgba color,
                                const char* shader) -> Node& {
        model.materials.push_back(
            {.name = name, .color = color, .extras = shader ? Extras{{"shader", shader}} : Extras()});
        return model.nodes.emplace_back(Node{.name = name,
                                             .position = ground,
                                             .surfaces = {{name, BothSides(half)}},
                                             .extras = {{"layer", kCarModelLayer}}});
    };
    for (const SurfaceKind& kind : kSurfaceKinds) {
        // Indexing the map makes an empty mesh for a stuff the car does not use, and the test then
        // skips it.
        if (const Mesh& half = body.parts.meshes[kind.stuff]; !half.indices.empty()) {
            Node& node = addSurface(EnumName(kind.stuff), half, kind.color, kind.shader);
            if (kind.materialType) {
                node.extras["components"]["SurfaceParams"]["materialType"] = kind.materialType;
            }
        }
    }
    addSurface("shadow", Shadow(body), kWhite, "tavro2/car/shadow");

    const Extras dummy{{"tag", "dummy"}};
    model.nodes.push_back({.name = "pilot", .position = body.driver + ground, .extras = dummy});
    // Written w, x, y, z, this is a half turn about y, so z points to the rear, out of the pipe.
    const glm::quat backward(0, 0, 1, 0);
    for (const Vector3& tip : body.exhausts) {
        // Body::exhausts holds the pipes of the right half, so each gets a mirrored mount here, as
        // BothSides does for the meshes.
        for (const float side : {1.0f, -1.0f}) {
            model.nodes.push_back({.name = "exhaust",
                                   .position = tip * Vector3(side, 1, 1) + ground,
                                   .rotation = backward,
                                   .extras = dummy});
        }
    }
    return model;
}

}  // namespace Tavro::Bake
