#include "bake/places/place_builder.h"

#include <cmath>
#include <stdexcept>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Tavro::Bake {
namespace {

/// Surfaces are cut where their centre lies, so a stretch's bounds reach a little past its length.
constexpr int kSkyStretch = 100000;
/// The spot's texture averages well under its peak, so a glow is given in the strength it has on average.
constexpr float kGlowGain = 2.5f;

int StretchOf(float z, float stretch) {
    return static_cast<int>(std::floor(z / stretch));
}

}  // namespace

Rgba Color(std::string_view hex) {
    const auto value = static_cast<std::uint32_t>(std::stoul(std::string(hex.substr(1)), nullptr, 16));
    return HexColor(value);
}

const Patch& Sheet::operator[](std::string_view name) const {
    const auto found = patches.find(name);
    if (found == patches.end()) {
        throw std::runtime_error("A place has no picture \"" + std::string(name) + "\"");
    }
    return found->second;
}

std::vector<std::pair<std::string, Image>> GlowPictures() {
    constexpr int kSpot = 64;
    constexpr int kStreak = 32;
    constexpr int kHeight = 128;
    Image spot(kSpot, kSpot);
    Image streak(kStreak, kHeight);
    const auto alpha = [](float a) {
        return Pixel(255, 255, 255, static_cast<std::uint8_t>(std::lround(255 * glm::clamp(a, 0.0f, 1.0f))));
    };
    for (int y = 0; y < kSpot; ++y) {
        for (int x = 0; x < kSpot; ++x) {
            const Vector2 from = (Vector2(x, y) + 0.5f) / (kSpot / 2.0f) - 1.0f;
            const float fall = glm::max(1 - glm::length(from), 0.0f);
            spot.At(x, y) = alpha(fall * fall * (0.6f + 0.4f * fall));
        }
    }
    // The streak: brightest a little way from its foot, fading along its length, and cut across by ripples.
    for (int y = 0; y < kHeight; ++y) {
        const float along = (static_cast<float>(y) + 0.5f) / kHeight;  // 0 at the top row
        const float length =
            std::pow(glm::clamp(along * 1.15f, 0.0f, 1.0f), 0.7f) * glm::clamp((1 - along) * 6, 0.0f, 1.0f);
        const float ripple = 0.72f + 0.28f * std::sin(along * 71.0f + std::sin(along * 23.0f) * 2.0f);
        for (int x = 0; x < kStreak; ++x) {
            const float across = std::abs((static_cast<float>(x) + 0.5f) / (kStreak / 2.0f) - 1.0f);
            const float core = std::exp(-across * across * 9) * 0.8f + std::exp(-across * across * 40) * 0.4f;
            streak.At(x, y) = alpha(core * length * ripple);
        }
    }
    // The panel: an even rectangle whose edges soften, as a bright lamp shows in a polished floor.
    Image panel(kSpot, kSpot);
    for (int y = 0; y < kSpot; ++y) {
        for (int x = 0; x < kSpot; ++x) {
            const auto edge = [](int i) {
                const float from = std::abs((static_cast<float>(i) + 0.5f) / (kSpot / 2.0f) - 1.0f);
                return glm::smoothstep(1.0f, 0.55f, from);
            };
            panel.At(x, y) = alpha(edge(x) * edge(y));
        }
    }
    return {{"spot", std::move(spot)}, {"streak", std::move(streak)}, {"panel", std::move(panel)}};
}

PlaceBuilder::PlaceBuilder(Lighting lighting, std::uint64_t seed, Sheets sheets, float stretch)
    : lighting_(std::move(lighting)),
      random_(seed),
      sheets_(std::move(sheets)),
      plain_((sheets_.surfaces["plain"].low + sheets_.surfaces["plain"].high) / 2.0f),
      skyPlain_(sheets_.sky.patches.contains("plain")
                    ? (sheets_.sky["plain"].low + sheets_.sky["plain"].high) / 2.0f
                    : Vector2(0)),
      stretch_(stretch) {}

Mesh& PlaceBuilder::Into(Coat coat, float z) {
    const Coat drawn = coat == Coat::lamp ? Coat::lit : coat;
    if (inGroup_ && coat != Coat::sky) {
        return apart_.back().coats[drawn];
    }
    return stretches_[coat == Coat::sky ? kSkyStretch : StretchOf(z, stretch_)][drawn];
}

void PlaceBuilder::Apart(std::string name, bool shown) {
    apart_.push_back({.name = std::move(name), .shown = shown});
    inGroup_ = true;
}

void PlaceBuilder::Together() {
    inGroup_ = false;
}

void PlaceBuilder::Quad(Coat coat, const std::array<Vector3, 4>& corners, const Vector3& normal, Rgba color,
                        const Patch& patch) {
    Shaded(coat, corners, normal, {color, color, color, color}, patch);
}

void PlaceBuilder::Panel(Coat coat, const Vector3& corner, const Vector3& right, const Vector3& up,
                         const Patch& patch, Rgba color) {
    Quad(coat, {corner, corner + up, corner + up + right, corner + right}, normalize(cross(up, right)), color,
         patch);
}

void PlaceBuilder::Shaded(Coat coat, const std::array<Vector3, 4>& corners, const Vector3& normal,
                          const std::array<Rgba, 4>& colors, const Patch& patch) {
    static constexpr std::array<Vector2, 4> kUv{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
    std::array<Vector2, 4> uvs{};
    for (int i = 0; i < 4; ++i) {
        uvs[i] = coat == Coat::sky ? skyPlain_ : plain_;
        if (coat == Coat::glow) {
            const Patch& picture = patch.empty() ? sheets_.glows["spot"] : patch;
            uvs[i] = glm::mix(picture.low, picture.high, kUv[i]);
        } else if (!patch.empty()) {
            uvs[i] = glm::mix(patch.low, patch.high, kUv[i]);
        }
    }
    Add(coat, corners, normal, colors, uvs);
}

void PlaceBuilder::Add(Coat coat, const std::array<Vector3, 4>& corners, const Vector3& normal,
                       const std::array<Rgba, 4>& colors, const std::array<Vector2, 4>& uvs) {
    const Vector3 centre = (corners[0] + corners[1] + corners[2] + corners[3]) / 4.0f;
    Mesh& mesh = Into(coat, centre.z);
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int i = 0; i < 4; ++i) {
        Rgba color = colors[i];
        if (coat == Coat::lit) {
            color = Rgba(glm::min(Vector3(color) * lighting_(corners[i], normal), 1.0f), color.a);
        }
        mesh.vertices.push_back({corners[i], normal, uvs[i], color});
    }
    const bool facing = dot(cross(corners[1] - corners[0], corners[2] - corners[0]), normal) >= 0;
    if (facing) {
        mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    } else {
        mesh.indices.insert(mesh.indices.end(), {first, first + 2, first + 1, first, first + 3, first + 2});
    }
}

void PlaceBuilder::Disc(const Vector3& centre, float radius, Rgba color, const Patch& patch, int segments) {
    // The picture is laid over the disc's square, its top towards +z.
    const auto uv = [&](const Vector3& p) {
        const Vector2 at = (Vector2(p.x - centre.x, p.z - centre.z) / radius + 1.0f) / 2.0f;
        return patch.empty() ? plain_ : glm::mix(patch.low, patch.high, at);
    };
    for (int i = 0; i < segments; ++i) {
        const float a0 = 6.2831853f * static_cast<float>(i) / static_cast<float>(segments);
        const float a1 = 6.2831853f * static_cast<float>(i + 1) / static_cast<float>(segments);
        const Vector3 e0 = centre + Vector3(std::cos(a0), 0, std::sin(a0)) * radius;
        const Vector3 e1 = centre + Vector3(std::cos(a1), 0, std::sin(a1)) * radius;
        Add(Coat::lit, {centre, e0, e1, centre}, {0, 1, 0}, {color, color, color, color},
            {uv(centre), uv(e0), uv(e1), uv(centre)});
    }
}

void PlaceBuilder::Box(const Vector3& low, const Vector3& high, Rgba color, const Faces& faces) {
    TurnedBox({(low.x + high.x) / 2, low.y, (low.z + high.z) / 2}, high - low, 0, color, faces);
}

void PlaceBuilder::TurnedBox(const Vector3& foot, const Vector3& size, float yaw, Rgba color,
                             const Faces& faces) {
    const glm::quat turn = glm::angleAxis(glm::radians(yaw), Vector3(0, 1, 0));
    const Vector3 half = size / 2.0f;
    const auto corner = [&](float x, float y, float z) {
        return foot + turn * Vector3(x * half.x, half.y + y * half.y, z * half.z);
    };
    struct Face {
        Vector3 normal, right, up;
        const Patch* patch;
    };
    // Each face's right is the viewer's right, as they look at it from outside.
    const std::array<Face, 5> sides{{{{0, 1, 0}, {1, 0, 0}, {0, 0, 1}, &faces.top},
                                     {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}, &faces.side},
                                     {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}, &faces.side},
                                     {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}, &faces.end},
                                     {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}, &faces.end}}};
    for (const auto& [n, u, v, patch] : sides) {
        const auto at = [&](float a, float b) {
            const Vector3 p = n + u * a + v * b;
            return corner(p.x, p.y, p.z);
        };
        const Vector3 normal = turn * n;
        // A little darker low down: the ground hides part of the sky from a wall's foot.
        const float footShade = n.y > 0 ? 1.0f : 0.82f;
        const std::array<Vector3, 4> corners{at(-1, -1), at(-1, 1), at(1, 1), at(1, -1)};
        std::array<Rgba, 4> colors{};
        for (int i = 0; i < 4; ++i) {
            const float lift = glm::clamp((corners[i].y - foot.y) / 2.5f, 0.0f, 1.0f);
            colors[i] = Rgba(Vector3(color) * glm::mix(footShade, 1.0f, lift), color.a);
        }
        Shaded(Coat::lit, corners, normal, colors, *patch);
    }
}

void PlaceBuilder::LampBox(const Vector3& low, const Vector3& high, Rgba color) {
    const Vector3 c = (low + high) / 2.0f;
    const Vector3 h = (high - low) / 2.0f;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float sign : {-1.0f, 1.0f}) {
            Vector3 n(0);
            n[axis] = sign;
            Vector3 u(0);
            Vector3 v(0);
            u[(axis + 1) % 3] = h[(axis + 1) % 3];
            v[(axis + 2) % 3] = h[(axis + 2) % 3];
            const Vector3 f = c + n * h;
            Quad(Coat::lamp, {f - u - v, f - u + v, f + u + v, f + u - v}, n, color);
        }
    }
}

void PlaceBuilder::Glow(const Vector3& center, const Vector3& normal, Vector2 size, Rgba color,
                        const Patch& patch) {
    const Vector3 side =
        glm::abs(normal.y) > 0.9f ? Vector3(1, 0, 0) : normalize(cross(Vector3(0, 1, 0), normal));
    const Vector3 up = normalize(cross(normal, side));
    const Vector3 a = side * (size.x / 2);
    const Vector3 b = up * (size.y / 2);
    // The strength is in the colour; the texture's alpha gives the soft edge.
    Quad(Coat::glow, {center - a - b, center - a + b, center + a + b, center + a - b}, normal,
         Rgba(glm::min(Vector3(color) * kGlowGain, 1.0f), 1), patch);
}

void PlaceBuilder::Beam(const Vector3& from, const Vector3& to, float thickness, Rgba color) {
    const Vector3 along = normalize(to - from);
    const Vector3 up = std::abs(along.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(1, 0, 0);
    const Vector3 a = normalize(cross(along, up)) * (thickness / 2);
    const Vector3 b = normalize(cross(a, along)) * (thickness / 2);
    const std::array<Vector3, 4> around{a, b, -a, -b};
    for (int i = 0; i < 4; ++i) {
        const Vector3 n = around[i];
        const Vector3 side = around[(i + 1) % 4];
        Quad(Coat::lit, {from + n - side, to + n - side, to + n + side, from + n + side}, normalize(n),
             color);
    }
}

void PlaceBuilder::Pole(const Vector3& foot, float radius, float height, Rgba color, int sides,
                        const Patch& patch) {
    for (int i = 0; i < sides; ++i) {
        const float a0 = 6.2831853f * static_cast<float>(i) / static_cast<float>(sides);
        const float a1 = 6.2831853f * static_cast<float>(i + 1) / static_cast<float>(sides);
        const Vector3 d0(std::cos(a0), 0, std::sin(a0));
        const Vector3 d1(std::cos(a1), 0, std::sin(a1));
        const Vector3 normal = normalize(d0 + d1);
        // Going round the other way keeps the picture the right way round from outside.
        const Patch slice = patch.empty() ? patch
                                          : patch.Part({1 - static_cast<float>(i) / sides, 0},
                                                       {1 - static_cast<float>(i + 1) / sides, 1});
        Quad(Coat::lit,
             {foot + d0 * radius, foot + d0 * radius + Vector3(0, height, 0),
              foot + d1 * radius + Vector3(0, height, 0), foot + d1 * radius},
             normal, color, slice);
    }
}

Model PlaceBuilder::Finish(std::string name, Extras extras, std::vector<Node> children) {
    Model model;
    model.materials = {
        {.name = "lit", .texture = sheets_.surfaces.image, .extras = {{"shader", "Engine/Unlit"}}},
        {.name = "glow",
         .texture = sheets_.glows.image,
         .extras = {{"shader", "Engine/Unlit"}, {"queue", 3000}, {"blend", {"one", "one"}}, {"cull", "off"}}},
        {.name = "sky", .extras = {{"shader", "Engine/Unlit"}, {"queue", 1900}}},
    };
    if (sheets_.sky.image.width() > 0) {
        model.materials.back().texture = sheets_.sky.image;
        model.materials.back().extras["keywords"] = {"NO_FOG"};
    } else {
        model.materials.back().extras["keywords"] = {"UNTEXTURED", "NO_FOG"};
    }
    static constexpr std::array<const char*, 4> kCoatNames{"lit", "glow", "sky", "lit"};
    Node root{.name = std::move(name), .extras = std::move(extras)};
    const auto add = [&](Node piece, std::map<Coat, Mesh>& coats) {
        for (auto& [coat, mesh] : coats) {
            piece.surfaces.push_back({kCoatNames[static_cast<int>(coat)], std::move(mesh)});
        }
        root.children.push_back(std::move(piece));
    };
    for (auto& [index, coats] : stretches_) {
        add({.name = index == kSkyStretch ? "sky" : "stretch_" + std::to_string(index)}, coats);
    }
    for (Group& group : apart_) {
        add({.name = std::move(group.name), .extras = group.shown ? Extras{} : Extras{{"active", false}}},
            group.coats);
    }
    for (Node& child : children) {
        root.children.push_back(std::move(child));
    }
    model.nodes.push_back(std::move(root));
    return model;
}

}  // namespace Tavro::Bake
