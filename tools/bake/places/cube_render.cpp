/*
 * Renders a model, as seen from one point, into a strip of six square pictures that form a cube
 * map, all on the processor. Each material becomes a shrunken texture and a way of blending, and
 * the model's tree is flattened into a list of layers that point into the model and those
 * textures. For each face the layers are drawn in order: triangles are moved into the face's view,
 * cut at a near plane, projected and filled against a depth buffer. Solid layers have to come
 * before glows, because a glow tests depth but leaves none behind. Faces are drawn at twice their
 * final size and averaged down, which smooths their edges.
 */
#include "bake/places/cube_render.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include <glm/geometric.hpp>

namespace Tavro::Bake {
namespace {

// Triangles are cut at this distance ahead of the eye, so the divisions by z in Project and Fill
// never meet zero or a negative number.
constexpr float kNear = 0.05f;
/// Textures are read at a fraction of their size: a face of a cube is small, and what it shows is far.
constexpr int kTextureReduction = 4;

// The three are perpendicular and of unit length, so plain dot products with them give a point's
// place in the face's view.
struct Axes {
    Vector3 forward, right, up;
};

// As the game reads a cube: the direction through (a, b) of face i is forward + a right + b up.
constexpr std::array<Axes, 6> kFaces{{{{1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
                                      {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                                      {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
                                      {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
                                      {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
                                      {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}}}};

/// A picture as colours from 0 to 1, smaller than it was by averaging.
class Texture {
public:
    Texture() = default;
    Texture(const Image& image, int reduction) {
        // The division drops a remainder: at a reduction of 4, a picture 130 wide gives 32 texels
        // and its last two columns go unread. A picture smaller than the reduction still gives one
        // texel.
        width_ = std::max(1, image.width() / reduction);
        height_ = std::max(1, image.height() / reduction);
        texels_.resize(static_cast<std::size_t>(width_) * height_);
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                Vector4 sum(0);
                for (int dy = 0; dy < reduction; ++dy) {
                    for (int dx = 0; dx < reduction; ++dx) {
                        // The clamp matters only for a picture smaller than the reduction: one 2
                        // wide is read at columns 0, 1, 1, 1.
                        sum += Vector4(image.At(std::min(x * reduction + dx, image.width() - 1),
                                                std::min(y * reduction + dy, image.height() - 1)));
                    }
                }
                texels_[static_cast<std::size_t>(y) * width_ + x] =
                    sum / (255.0f * static_cast<float>(reduction * reduction));
            }
        }
    }

    bool empty() const { return texels_.empty(); }

    /// Bilinear, with v = 0 at the bottom row.
    Vector4 Sample(Vector2 uv) const {
        // Texel centres lie at halves, hence the 0.5 taken off: with 4 texels, u = 0.5 gives 1.5,
        // an even mix of texels 1 and 2. Coordinates beyond 0 to 1 hold the edge's colour and do
        // not repeat.
        const float fx = glm::clamp(uv.x, 0.0f, 1.0f) * static_cast<float>(width_) - 0.5f;
        const float fy = (1 - glm::clamp(uv.y, 0.0f, 1.0f)) * static_cast<float>(height_) - 0.5f;
        const int x0 = static_cast<int>(std::floor(fx));
        const int y0 = static_cast<int>(std::floor(fy));
        const float tx = fx - static_cast<float>(x0);
        const float ty = fy - static_cast<float>(y0);
        // At the borders x0 may be -1 and x0 + 1 may equal the width, so each of the four reads is
        // clamped by itself.
        const auto at = [&](int x, int y) {
            return texels_[static_cast<std::size_t>(std::clamp(y, 0, height_ - 1)) * width_ +
                           std::clamp(x, 0, width_ - 1)];
        };
        return glm::mix(glm::mix(at(x0, y0), at(x0 + 1, y0), tx),
                        glm::mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), tx), ty);
    }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Vector4> texels_;
};

// Solid kinds replace the pixel and write depth, glow adds to it and writes none, and sky is a
// solid that takes no fog. No lighting is worked out for any of them: colour is the vertex's times
// the texture's.
enum class Kind { lit, glow, sky };

// Owns nothing: the textures and the model have to outlive the layers.
struct Layer {
    Kind kind;
    const Texture* texture;
    const Mesh* mesh;
};

/// A corner of a triangle in the face's view: x right, y up, z ahead.
struct Corner {
    Vector3 view;
    Vector3 world;
    Vector2 uv;
    Vector4 color;
};

Corner Between(const Corner& a, const Corner& b, float t) {
    return {glm::mix(a.view, b.view, t), glm::mix(a.world, b.world, t), glm::mix(a.uv, b.uv, t),
            glm::mix(a.color, b.color, t)};
}

// One face's picture while it is being drawn. Depth is kept as 1 / z, so a larger number is
// nearer, and the zeros it starts with mean infinitely far.
class Face {
public:
    Face(int size, const Vector3& eye, const Axes& axes, const Fog& fog)
        : size_(size),
          eye_(eye),
          axes_(axes),
          fog_(fog),
          color_(static_cast<std::size_t>(size) * size, Vector3(0)),
          depth_(static_cast<std::size_t>(size) * size, 0.0f) {}

    void Draw(const Layer& layer) {
        const std::vector<Vertex>& vertices = layer.mesh->vertices;
        const std::vector<std::uint32_t>& indices = layer.mesh->indices;
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            std::array<Corner, 3> corners{};
            for (int k = 0; k < 3; ++k) {
                const Vertex& v = vertices[indices[i + k]];
                // Positions are taken as world coordinates just as the mesh holds them.
                const Vector3 d = v.position - eye_;
                corners[k] = {{dot(d, axes_.right), dot(d, axes_.up), dot(d, axes_.forward)},
                              v.position,
                              v.uv,
                              v.color};
            }
            if (Outside(corners)) {
                continue;
            }
            // Cut away what lies behind the eye, leaving up to four corners.
            std::array<Corner, 4> kept{};
            int count = 0;
            for (int k = 0; k < 3; ++k) {
                const Corner& a = corners[k];
                const Corner& b = corners[(k + 1) % 3];
                if (a.view.z >= kNear) {
                    kept[count++] = a;
                }
                // An edge that crosses the near plane gains a corner on it. From z = 0.15 to z =
                // -0.05, t is (0.05 - 0.15) / (-0.05 - 0.15) = 0.5.
                if ((a.view.z >= kNear) != (b.view.z >= kNear)) {
                    kept[count++] = Between(a, b, (kNear - a.view.z) / (b.view.z - a.view.z));
                }
            }
            // The kept corners stay in order around a convex shape, so a fan from the first covers
            // it; with fewer than three, nothing is drawn.
            for (int k = 1; k + 1 < count; ++k) {
                Fill(layer, kept[0], kept[k], kept[k + 1]);
            }
        }
    }

    /// Averaged down by two each way.
    void Into(Image& cube, int face) const {
        const int half = size_ / 2;
        for (int y = 0; y < half; ++y) {
            for (int x = 0; x < half; ++x) {
                Vector3 sum(0);
                for (int dy = 0; dy < 2; ++dy) {
                    for (int dx = 0; dx < 2; ++dx) {
                        sum += color_[static_cast<std::size_t>(y * 2 + dy) * size_ + x * 2 + dx];
                    }
                }
                // Clamped only after averaging, so that a glow brighter than 1 keeps its weight:
                // samples of 3, 0, 0 and 0 give 0.75, not 0.25.
                const Vector3 c = glm::clamp(sum / 4.0f, 0.0f, 1.0f);
                cube.At(face * half + x, y) = Pixel(Vector4(c, 1) * 255.0f + 0.5f);
            }
        }
    }

private:
    // True only when all three corners lie beyond the same side of the view, so no visible
    // triangle is lost. One that passes yet misses the face merely fills no pixels.
    bool Outside(const std::array<Corner, 3>& c) const {
        const auto all = [&](auto test) { return test(c[0].view) && test(c[1].view) && test(c[2].view); };
        return all([](const Vector3& p) { return p.z < kNear; }) ||
               all([](const Vector3& p) { return p.x > p.z; }) ||
               all([](const Vector3& p) { return p.x < -p.z; }) ||
               all([](const Vector3& p) { return p.y > p.z; }) ||
               all([](const Vector3& p) { return p.y < -p.z; });
    }

    // A face sees 90 degrees, so x / z from -1 to 1 spans its width: at 256 pixels, 0.5 lands on
    // 192. The y is turned over because rows count downward.
    Vector2 Project(const Vector3& view) const {
        const float half = static_cast<float>(size_) / 2;
        return {(view.x / view.z + 1) * half, (1 - view.y / view.z) * half};
    }

    void Fill(const Layer& layer, const Corner& a, const Corner& b, const Corner& c) {
        const Vector2 pa = Project(a.view);
        const Vector2 pb = Project(b.view);
        const Vector2 pc = Project(c.view);
        // The area is signed, and the weights below are divided by it, so triangles of either
        // winding are filled.
        const float area = (pb.x - pa.x) * (pc.y - pa.y) - (pb.y - pa.y) * (pc.x - pa.x);
        if (std::abs(area) < 1e-9f) {
            return;
        }
        // The box is held within the face; for a triangle wholly off it, the range comes out
        // empty.
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min({pa.x, pb.x, pc.x}))));
        const int x1 = std::min(size_ - 1, static_cast<int>(std::ceil(std::max({pa.x, pb.x, pc.x}))));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min({pa.y, pb.y, pc.y}))));
        const int y1 = std::min(size_ - 1, static_cast<int>(std::ceil(std::max({pa.y, pb.y, pc.y}))));
        // Across the screen 1 / z changes linearly while z itself does not, so this is what gets
        // interpolated. Halfway between corners at z = 2 and z = 4 it is 0.375, and the true
        // weights become 2/3 and 1/3.
        const std::array<float, 3> inverse{1 / a.view.z, 1 / b.view.z, 1 / c.view.z};
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const Vector2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                const float wa = ((pb.x - p.x) * (pc.y - p.y) - (pb.y - p.y) * (pc.x - p.x)) / area;
                const float wb = ((pc.x - p.x) * (pa.y - p.y) - (pc.y - p.y) * (pa.x - p.x)) / area;
                const float wc = 1 - wa - wb;
                if (wa < 0 || wb < 0 || wc < 0) {
                    continue;
                }
                const float depth = wa * inverse[0] + wb * inverse[1] + wc * inverse[2];
                const std::size_t at = static_cast<std::size_t>(y) * size_ + x;
                // At equal depth the earlier layer keeps the pixel.
                if (depth <= depth_[at]) {
                    continue;
                }
                // Perspective-correct weights.
                const float ka = wa * inverse[0] / depth;
                const float kb = wb * inverse[1] / depth;
                const float kc = wc * inverse[2] / depth;
                Vector4 color = a.color * ka + b.color * kb + c.color * kc;
                if (!layer.texture->empty()) {
                    color *= layer.texture->Sample(a.uv * ka + b.uv * kb + c.uv * kc);
                }
                float fog = 0;
                if (layer.kind != Kind::sky) {
                    // Measured from the eye in a straight line and not along the face's axis, so
                    // that fog matches where two faces meet.
                    const float distance = glm::length(a.world * ka + b.world * kb + c.world * kc - eye_);
                    fog = glm::clamp((distance - fog_.start) / (fog_.end - fog_.start), 0.0f, 1.0f) *
                          fog_.color.a;
                }
                if (layer.kind == Kind::glow) {
                    // Fog only dims a glow, as the solid behind it has already been given the
                    // fog's colour. Writing no depth lets glows that overlap add up in any order.
                    color_[at] += Vector3(color) * color.a * (1 - fog);
                    continue;
                }
                color_[at] = glm::mix(Vector3(color), Vector3(fog_.color), fog);
                depth_[at] = depth;
            }
        }
    }

    int size_;
    Vector3 eye_;
    Axes axes_;
    Fog fog_;
    std::vector<Vector3> color_;
    std::vector<float> depth_;
};

// Walks the tree depth first, parents before children, and skips surfaces whose material is not in
// the map.
void Gather(const Node& node, const std::map<std::string, std::pair<Kind, const Texture*>>& materials,
            std::vector<Layer>& layers) {
    // A node that the place hides until the game shows it is not what the reflections see.
    if (node.extras.is_object() && node.extras.value("active", true) == false) {
        // Returning here leaves out the node's children too, whatever their own extras say.
        return;
    }
    for (const Surface& surface : node.surfaces) {
        const auto found = materials.find(surface.material);
        if (found != materials.end()) {
            layers.push_back({found->second.first, found->second.second, &surface.mesh});
        }
    }
    for (const Node& child : node.children) {
        Gather(child, materials, layers);
    }
}

}  // namespace

// The size is the edge of one finished face: 128 gives a picture of 768 by 128, with the faces
// side by side in the order of kFaces.
Image RenderCube(const Model& model, const Vector3& eye, const Fog& fog, int size) {
    std::vector<Texture> textures;
    // The map and the layers keep pointers into this vector, so it must never grow past what is
    // reserved here; one texture is added for each material.
    textures.reserve(model.materials.size());
    std::map<std::string, std::pair<Kind, const Texture*>> materials;
    for (const Material& material : model.materials) {
        textures.push_back(material.texture ? Texture(*material.texture, kTextureReduction) : Texture());
        // Whatever blends one and one adds its light, as the glows do.
        const bool added = material.extras.is_object() &&
                           material.extras.value("blend", nlohmann::json()) == nlohmann::json{"one", "one"};
        // Blending is looked at before the name, so a sky that blends one and one counts as a
        // glow.
        const Kind kind = added || material.name == "glow" ? Kind::glow
                          : material.name == "sky"         ? Kind::sky
                                                           : Kind::lit;
        // Surfaces find their material by name; if two share one, the later takes its place.
        materials[material.name] = {kind, &textures.back()};
    }
    std::vector<Layer> layers;
    for (const Node& node : model.nodes) {
        Gather(node, materials, layers);
    }
    // What is solid first, then the light that is added over it.
    std::stable_partition(layers.begin(), layers.end(),
                          [](const Layer& layer) { return layer.kind != Kind::glow; });
    Image cube(size * 6, size);
    for (int face = 0; face < 6; ++face) {
        // A fresh face starts black and with nothing in its depth buffer, so the faces do not
        // affect one another.
        Face drawn(size * 2, eye, kFaces[face], fog);
        for (const Layer& layer : layers) {
            drawn.Draw(layer);
        }
        drawn.Into(cube, face);
    }
    return cube;
}

}  // namespace Tavro::Bake
