#include "engine/render/world_pass.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <utility>

#include <GLES3/gl3.h>
#include <glm/common.hpp>
#include <glm/matrix.hpp>

#include "engine/render/drawables.h"
#include "engine/render/frame_digest.h"
#include "engine/render/program.h"
#include "engine/scene/camera.h"

namespace YarroSDK::Engine {
namespace {

class Frustum {
public:
    explicit Frustum(const Matrix4& worldToClip) {
        const Matrix4 rows = glm::transpose(worldToClip);
        for (int axis = 0; axis < 3; ++axis) {
            planes_[axis * 2] = rows[3] + rows[axis];
            planes_[axis * 2 + 1] = rows[3] - rows[axis];
        }
    }

    bool Touches(const Bounds& box) const {
        return std::ranges::all_of(planes_, [&](const Vector4& plane) {
            const Vector3 inward = plane;
            return glm::dot(inward, box.center) + glm::dot(glm::abs(inward), box.extents) + plane.w >= 0;
        });
    }

private:
    std::array<Vector4, 6> planes_;
};

/// Drawn so, a surface leaves the nearest fragment's colour and depth, whatever was drawn before or after it.
bool HidesByDepthAlone(const Material& material) {
    const ShaderTraits& traits = material.shader().traits();
    return material.renderQueue() < RenderQueue::kFirstBlended && material.blend() == Blend{} &&
           traits.depthTest && traits.depthWrite;
}

bool Mirrors(const Matrix4& matrix) {
    return glm::determinant(glm::mat3(matrix)) < 0;
}

void ApplyDepthAndCulling(const Material& material, bool mirrored) {
    const ShaderTraits& traits = material.shader().traits();
    glDepthFunc(traits.depthTest ? GL_LEQUAL : GL_ALWAYS);
    glDepthMask(traits.depthWrite && material.renderQueue() < RenderQueue::kFirstBlended);
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    if (material.cull() == CullMode::off) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(material.cull() == CullMode::back ? GL_BACK : GL_FRONT);
    }
}

}  // namespace

WorldPass::DeviceState WorldPass::StateOf(const DrawSetup& setup, int queue) {
    const ShaderTraits& traits = setup.material.shader().traits();
    return {ProgramFor(setup), setup.material.blend(), traits.depthTest,
            traits.depthWrite && queue < RenderQueue::kFirstBlended};
}

/// The box grown by that much on every side.
Bounds Grown(Bounds box, float reach) {
    box.extents += Vector3(reach);
    return box;
}

/// Draws the runs of a large part that lie within `reach` of the view, those next to each other in one call;
/// a small part whole.
void DrawInView(const Mesh& mesh, std::uint32_t part, const Matrix4& objectToWorld, const Frustum& frustum,
                float reach) {
    const std::span<const Mesh::Run> runs = mesh.Runs(part);
    if (runs.empty()) {
        return mesh.Draw(part);
    }
    std::size_t first = 0;
    std::size_t count = 0;
    for (const Mesh::Run& run : runs) {
        if (!frustum.Touches(Grown(run.bounds.Transformed(objectToWorld), reach))) {
            continue;
        }
        if (count > 0 && first + count != run.firstIndex) {
            mesh.DrawIndices(first, count);
            count = 0;
        }
        first = count == 0 ? run.firstIndex : first;
        count += run.indexCount;
    }
    if (count > 0) {
        mesh.DrawIndices(first, count);
    }
}

void WorldPass::Collect(const Camera& camera, const Node& root) {
    const Matrix4 cameraToWorld = camera.cameraToWorld();
    const Frustum frustum(camera.projection() * camera.worldToCamera());
    items_.clear();
    outOfView_.clear();
    const auto keepApart = [&](const Renderer& renderer, const Mesh& mesh, const Matrix4& objectToWorld,
                               const Material& material, std::uint32_t part) {
        outOfView_.push_back({material.renderQueue(), 0, outOfView_.size(), &renderer, &material, &mesh,
                              &objectToWorld, part});
    };
    ForEachDrawable(
        root, camera.cullingMask, cameraToWorld,
        [&](const Renderer& renderer, const Mesh& mesh, const Matrix4& objectToWorld) {
            const Bounds bounds = mesh.bounds().Transformed(objectToWorld);
            const bool inView = frustum.Touches(bounds);
            const float distance = glm::distance(bounds.center, Vector3(cameraToWorld[3]));
            ForEachMaterial(renderer, [&](const Material& material, std::uint32_t part) {
                // A vertex stage that moves its vertices can draw beyond the box, as far as it says.
                const float reach = VertexReach({material, &renderer, &objectToWorld});
                if (!inView && !(reach > 0 && (std::isinf(reach) || frustum.Touches(Grown(bounds, reach))))) {
                    return keepApart(renderer, mesh, objectToWorld, material, part);
                }
                const int queue = material.renderQueue();
                items_.push_back({queue, queue < RenderQueue::kFirstBlended ? distance : -distance,
                                  items_.size(), &renderer, &material, &mesh, &objectToWorld, part});
            });
        },
        [&](const Renderer& renderer, const Mesh& mesh, const Matrix4& objectToWorld) {
            ForEachMaterial(renderer, [&](const Material& material, std::uint32_t part) {
                keepApart(renderer, mesh, objectToWorld, material, part);
            });
        });
    std::ranges::sort(items_, {},
                      [](const Item& item) { return std::tuple(item.queue, item.distance, item.order); });
    // A background (the sky) covers the whole view, and most of it is hidden by what stands in front. Drawn
    // after the opaque surfaces it shades only the pixels that it shows, and since all of them test and write
    // depth the picture is the same.
    const auto background = std::ranges::find_if(items_, [](const Item& item) {
        return item.queue >= RenderQueue::kOpaque || !HidesByDepthAlone(*item.material);
    });
    const auto opaqueEnd = std::find_if(background, items_.end(),
                                        [](const Item& item) { return !HidesByDepthAlone(*item.material); });
    std::rotate(items_.begin(), background, opaqueEnd);
}

void WorldPass::Digest(const Camera& camera, const Node& root, FrameDigest& digest) {
    Collect(camera, root);
    for (const Item& item : items_) {
        DigestMaterial({*item.material, item.renderer, item.objectToWorld}, digest);
        const ShaderTraits& traits = item.material->shader().traits();
        digest.Add(item.queue);
        digest.Add(item.material->cull());
        digest.Add(traits.depthTest);
        digest.Add(traits.depthWrite);
        digest.Add(item.part);
        digest.Add(*item.objectToWorld);
        digest.Add(item.mesh);
        digest.Add(item.mesh->revision());
    }
}

void WorldPass::Draw(const Camera& camera, const Node& root) {
    Collect(camera, root);
    const Frustum frustum(camera.projection() * camera.worldToCamera());
    const bool viewMirrors = Mirrors(camera.worldToCamera());
    glEnable(GL_DEPTH_TEST);
    for (const Item& item : items_) {
        const DrawSetup setup{*item.material, item.renderer, item.objectToWorld};
        if (UseMaterial(setup)) {
            FirstMeeting(StateOf(setup, item.queue));
            ApplyDepthAndCulling(*item.material, Mirrors(*item.objectToWorld) != viewMirrors);
            if (const float reach = VertexReach(setup); std::isinf(reach)) {
                item.mesh->Draw(item.part);
            } else {
                DrawInView(*item.mesh, item.part, *item.objectToWorld, frustum, reach);
            }
        }
    }
    PrepareOutOfView(viewMirrors);
}

// The software rasteriser builds the code of a draw the first time that it meets its program with that
// blending and depth, which takes milliseconds. A surface that comes into view or is shown later, such as an
// exhaust's flash in a race, would stall the frame in which it does. So the first frame that holds it out of
// view or hidden pays for it instead, the first of a place as a rule, with a draw that the scissor keeps from
// every pixel.
void WorldPass::PrepareOutOfView(bool viewMirrors) {
    bool scissored = false;
    for (const Item& item : outOfView_) {
        const DrawSetup setup{*item.material, item.renderer, item.objectToWorld};
        if (!ProgramFor(setup) || !FirstMeeting(StateOf(setup, item.queue))) {
            continue;
        }
        if (!std::exchange(scissored, true)) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(0, 0, 0, 0);
        }
        UseMaterial(setup);
        ApplyDepthAndCulling(*item.material, Mirrors(*item.objectToWorld) != viewMirrors);
        item.mesh->DrawFirstTriangle(item.part);
    }
    if (scissored) {
        glDisable(GL_SCISSOR_TEST);
    }
}

bool WorldPass::FirstMeeting(const DeviceState& state) {
    if (std::ranges::find(met_, state) != met_.end()) {
        return false;
    }
    met_.push_back(state);
    return true;
}

}  // namespace YarroSDK::Engine
