/*
 * Draws meshes in software, with parallel projection and a depth buffer. `Photograph` turns the
 * vertices into camera space, measures their extent and scales them to a film that has
 * `kOversampling` times the picture's resolution. The film fills triangles pixel by pixel, keeping
 * the nearest sufficiently opaque point. Developing comes last, averaging blocks of film pixels
 * into picture pixels, which smooths the edges.
 */
#include "bake/sheets/studio.h"

#include <limits>

#include <glm/glm.hpp>

namespace Tavro::Bake {
namespace {

constexpr int kOversampling = 2;
constexpr float kFar = std::numeric_limits<float>::max();

Rgba Sample(const Image& texture, const Vector2& uv) {
    const Vector2 size(texture.width(), texture.height());
    // `fract` repeats the texture outside 0 to 1. The limit of `size - 1` is needed because
    // `fract` of a tiny negative number can round to 1, one texel too far.
    const glm::ivec2 texel = glm::min(glm::fract(Vector2(uv.x, -uv.y)) * size, size - 1.0f);
    return Rgba(texture.At(texel.x, texel.y)) / 255.0f;
}

/// `normal` is in the camera's space, so every view is lit alike.
Vector3 Light(const Vector3& color, const Vector3& normal) {
    // In camera space z grows away from the viewer, so the negative z puts the lamp on the
    // viewer's side. Below, adding (0, 0, -1) gives the direction halfway between lamp and viewer,
    // where the gleam peaks.
    const Vector3 lamp = normalize(Vector3(-0.4f, 0.8f, -0.5f));
    const float diffuse = 0.35f + 0.65f * glm::max(dot(normal, lamp), 0.0f);
    const float gleam = glm::pow(glm::max(dot(normal, normalize(lamp + Vector3(0, 0, -1))), 0.0f), 60.0f);
    return glm::min(color * diffuse + 0.3f * gleam, 1.0f);
}

/// Takes vertices in pixels, y down, with z growing away from the camera.
class Film {
public:
    explicit Film(const glm::ivec2& size)
        : size_(size), colors_(static_cast<size_t>(size.x) * size.y), depths_(colors_.size(), kFar) {}

    void DrawTriangle(const Vertex& a, const Vertex& b, const Vertex& c, const Material& material) {
        const float area = Side(a, b, c.position);
        // The area is signed by winding: triangles facing away come out negative and are dropped.
        // Zero goes too, as the shares below divide by it.
        if (area <= 0) {
            return;
        }
        const glm::ivec2 from = max(glm::ivec2(min(a.position, min(b.position, c.position))), 0);
        const glm::ivec2 to = min(glm::ivec2(max(a.position, max(b.position, c.position))), size_ - 1);
        for (int y = from.y; y <= to.y; ++y) {
            for (int x = from.x; x <= to.x; ++x) {
                const Vector2 centre = Vector2(x, y) + 0.5f;
                const Vector3 share =
                    Vector3(Side(b, c, centre), Side(c, a, centre), Side(a, b, centre)) / area;
                // Points on an edge count as inside, so neighbouring triangles leave no gap. Where
                // both cover a pixel at equal depth, the first one drawn stays.
                if (share.x >= 0 && share.y >= 0 && share.z >= 0) {
                    const auto mix = [&](auto field) {
                        return a.*field * share.x + b.*field * share.y + c.*field * share.z;
                    };
                    Expose(
                        y * size_.x + x,
                        {mix(&Vertex::position), mix(&Vertex::normal), mix(&Vertex::uv), mix(&Vertex::color)},
                        material);
                }
            }
        }
    }

    Image Develop() const {
        Image image(size_.x / kOversampling, size_.y / kOversampling);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                Rgba sum = kTransparent;
                for (int i = 0; i < kOversampling * kOversampling; ++i) {
                    sum += colors_[(y * kOversampling + i / kOversampling) * size_.x + x * kOversampling +
                                   i % kOversampling];
                }
                // Exposed pixels have alpha 1, so `sum.a` counts them. With three of four exposed,
                // the colour is divided by 3 and alpha becomes 0.75, which keeps the ground from
                // tinting the edge. The lower limit of 1 avoids dividing by zero where nothing was
                // drawn.
                image.At(x, y) =
                    WithAlpha(sum / glm::max(sum.a, 1.0f), sum.a / (kOversampling * kOversampling)) * 255.0f;
            }
        }
        return image;
    }

private:
    static float Side(const Vertex& from, const Vertex& to, const Vector2& point) {
        const Vector2 edge = to.position - from.position;
        return edge.x * (point.y - from.position.y) - edge.y * (point.x - from.position.x);
    }

    void Expose(int pixel, const Vertex& point, const Material& material) {
        const Rgba color =
            point.color * material.color * (material.texture ? Sample(*material.texture, point.uv) : kWhite);
        // Points below a quarter opacity leave the depth alone too, so what lies behind a cut-out
        // still shows.
        if (point.position.z < depths_[pixel] && color.a >= 0.25f) {
            depths_[pixel] = point.position.z;
            colors_[pixel] = Rgba(Light(color, normalize(point.normal)), 1);
        }
    }

    glm::ivec2 size_;
    std::vector<Rgba> colors_;
    std::vector<float> depths_;
};

// Takes radians. Transposing makes the axes rows, so multiplying by the result yields picture x,
// height and depth.
glm::mat3 CameraAxes(float yaw, float pitch) {
    const Vector3 forward =
        -Vector3(glm::sin(yaw) * glm::cos(pitch), glm::sin(pitch), glm::cos(yaw) * glm::cos(pitch));
    const Vector3 right(-glm::cos(yaw), 0, glm::sin(yaw));
    return transpose(glm::mat3(right, cross(forward, right), forward));
}

}  // namespace

Image Photograph(std::span<const PlacedMesh> meshes, float yaw, float pitch, int width) {
    const glm::mat3 camera = CameraAxes(glm::radians(yaw), glm::radians(pitch));
    Vector2 low(kFar);
    Vector2 high(-kFar);
    for (const PlacedMesh& placed : meshes) {
        for (const Vertex& vertex : placed.mesh.vertices) {
            low = min(low, Vector2(camera * vertex.position));
            high = max(high, Vector2(camera * vertex.position));
        }
    }
    const float span = glm::max(high.x - low.x, high.y - low.y);
    // Without vertices the limits stay crossed and the span is negative. Written this way, the
    // test also catches NaN.
    if (!(span > 0)) {
        return {};
    }

    const float scale = static_cast<float>(width * kOversampling) / span;
    // The spare rows make up for the fraction cut off and keep a flat model's picture at least one
    // pixel high.
    Film film({width * kOversampling, static_cast<int>((high.y - low.y) * scale) + kOversampling});
    for (const auto& [mesh, material] : meshes) {
        std::vector<Vertex> vertices = mesh.vertices;
        for (Vertex& vertex : vertices) {
            const Vector3 seen = camera * vertex.position;
            // Flips y for the film. The normal below keeps y up, as the lamp expects.
            vertex.position = Vector3(seen.x - low.x, high.y - seen.y, seen.z) * scale;
            vertex.normal = camera * vertex.normal;
        }
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            film.DrawTriangle(vertices.at(mesh.indices[i]), vertices.at(mesh.indices[i + 1]),
                              vertices.at(mesh.indices[i + 2]), *material);
        }
    }
    return film.Develop();
}

}  // namespace Tavro::Bake
