/*
 * Wraps meshes into nodes and models of one layout. Parts refer to their material as kMaterial and
 * Assembled defines a material of that name, so both must keep using the constant.
 */
#include "bake/wheels/car_part.h"

#include "bake/bodies/solids.h"

namespace Tavro::Bake {
namespace {

constexpr const char* kMaterial = "surface";

Node Part(const std::string& name, Mesh mesh, int layer) {
    return {.name = name, .surfaces = {{kMaterial, std::move(mesh)}}, .extras = {{"layer", layer}}};
}

}  // namespace

Mesh Tinted(Mesh mesh, Rgba color) {
    for (Vertex& vertex : mesh.vertices) {
        // Multiplying keeps earlier colours, so tints build up: 0.5 over 0.5 leaves 0.25.
        vertex.color *= color;
    }
    return mesh;
}

Mesh OnAxle(const Mesh& mesh) {
    Mesh turned;
    turned.Append(mesh, At({}, 0, 90));
    return turned;
}

Node PaintedPart(const std::string& name, Mesh mesh, int layer) {
    Node part = Part(name, std::move(mesh), layer);
    part.extras["components"]["SurfaceParams"]["materialType"] = "car_paint";
    return part;
}

Model Assembled(const std::string& name, std::vector<Node> parts, Extras material) {
    return {.nodes = {{.name = name, .children = std::move(parts)}},
            .materials = {{.name = kMaterial, .extras = std::move(material)}}};
}

Model OnePiece(const std::string& name, Mesh mesh, Extras material) {
    // Uses Part and not PaintedPart, which would mark the mesh as car paint.
    return Assembled(name, {Part("mesh", std::move(mesh), kCarModelLayer)}, std::move(material));
}

}  // namespace Tavro::Bake
