#pragma once

#include "bake/bodies/finish.h"
#include "bake/mesh/model.h"

namespace Tavro::Bake {

Mesh Tinted(Mesh mesh, Rgba color);
/// Wheels are built about the z axis, like all that is turned on the lathe, and used about the x axis.
Mesh OnAxle(const Mesh& mesh);

/// A node that the game gives its paint.
Node PaintedPart(const std::string& name, Mesh mesh, int layer = kCarModelLayer);
/// A model whose root has these children, all in the one material that `material` describes.
Model Assembled(const std::string& name, std::vector<Node> parts, Extras material = {});
/// The same, of one part that keeps that material.
Model OnePiece(const std::string& name, Mesh mesh, Extras material = {});

}  // namespace Tavro::Bake
