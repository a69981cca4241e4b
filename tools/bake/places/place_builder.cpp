#include "bake/places/place_builder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <span>
#include <stdexcept>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Tavro::Bake {
namespace {

/// Surfaces are cut where their centre lies, so a stretch's bounds reach a little past its length.
constexpr int kSkyStretch = 100000;
/// The spot's texture averages well under its peak, so a glow is given in the strength it has on average.
constexpr float kGlowGain = 2.5f;
/// The width and height of the spot's picture, in texels.
constexpr int kSpot = 64;

/// The quads of a mesh that holds quads alone, reordered: blended without depth, what stands further from the
/// camera's side (x lower) must come first where two may overlap, and yet what lies together along the track
/// must stay together, so that the part of the track in view is one run of triangles.
Mesh FarToNearAlongTheTrack(Mesh mesh) {
    constexpr float kBucket = 8;
    const std::size_t quads = mesh.indices.size() / 6;
    std::vector<std::size_t> order(quads);
    for (std::size_t i = 0; i < quads; ++i) {
        order[i] = i;
    }
    const auto key = [&](std::size_t quad) {
        const Vector3& corner = mesh.vertices[mesh.indices[quad * 6]].position;
        return std::pair(std::floor(corner.z / kBucket), corner.x);
    };
    std::ranges::stable_sort(order, {}, key);
    Mesh sorted;
    for (const std::size_t quad : order) {
        const std::uint32_t from = mesh.indices[quad * 6];
        const std::uint32_t low = std::min(
            {from, mesh.indices[quad * 6 + 1], mesh.indices[quad * 6 + 2], mesh.indices[quad * 6 + 5]});
        const auto first = static_cast<std::uint32_t>(sorted.vertices.size());
        for (std::uint32_t v = 0; v < 4; ++v) {
            sorted.vertices.push_back(mesh.vertices[low + v]);
        }
        for (std::size_t i = 0; i < 6; ++i) {
            sorted.indices.push_back(first + mesh.indices[quad * 6 + i] - low);
        }
    }
    return sorted;
}

int StretchOf(float z, float stretch) {
    return static_cast<int>(std::floor(z / stretch));
}

/// The spot's alpha at `r` from its centre, its edge at r = 1.
float SpotAlpha(float r) {
    const float fall = glm::max(1 - r, 0.0f);
    return fall * fall * (0.6f + 0.4f * fall);
}

/// The spot's alpha as its picture holds it, at texel (x, y).
std::uint8_t SpotTexel(int x, int y) {
    const Vector2 from = (Vector2(x, y) + 0.5f) / (kSpot / 2.0f) - 1.0f;
    return static_cast<std::uint8_t>(std::lround(255 * glm::clamp(SpotAlpha(glm::length(from)), 0.0f, 1.0f)));
}

/// The colour that a glow is drawn in: its strength is in the colour, the texture's alpha gives its edge.
Rgba GlowStrength(Rgba color) {
    return {glm::min(Vector3(color) * kGlowGain, 1.0f), 1};
}

/// Past the strength where the brightest channel gets less than half a step of 8 bits, a blend adds nothing.
constexpr float kLeast = 0.5f / 255;

/// The spot's alpha as its texture holds it and a bilinear filter reads it, at a point of its square given in
/// fractions of its half size from its centre.
float FilteredSpot(Vector2 fraction) {
    if (glm::abs(fraction.x) >= 1 || glm::abs(fraction.y) >= 1) {
        return 0;
    }
    const auto texel = [](int x, int y) {
        return static_cast<float>(SpotTexel(std::clamp(x, 0, kSpot - 1), std::clamp(y, 0, kSpot - 1))) / 255;
    };
    // Texel i has its centre at the fraction (i + 0.5) / (kSpot / 2) - 1.
    const Vector2 at = (fraction + 1.0f) * (kSpot / 2.0f) - 0.5f;
    const Vector2 base = glm::floor(at);
    const Vector2 weight = at - base;
    const int x = static_cast<int>(base.x);
    const int y = static_cast<int>(base.y);
    const float bottom = glm::mix(texel(x, y), texel(x + 1, y), weight.x);
    const float top = glm::mix(texel(x, y + 1), texel(x + 1, y + 1), weight.x);
    return glm::mix(bottom, top, weight.y);
}

/// The directions of a glow's width and height, for a glow facing `normal`.
std::pair<Vector3, Vector3> GlowAxes(const Vector3& normal) {
    const Vector3 side =
        glm::abs(normal.y) > 0.9f ? Vector3(1, 0, 0) : normalize(cross(Vector3(0, 1, 0), normal));
    return {side, normalize(cross(normal, side))};
}

/// The triangles of `indices`, with only the vertices that they use, in the order first used.
Mesh Keep(const Mesh& mesh, std::span<const std::uint32_t> indices) {
    Mesh kept;
    std::map<std::uint32_t, std::uint32_t> renumbered;
    for (const std::uint32_t index : indices) {
        const auto [at, added] =
            renumbered.try_emplace(index, static_cast<std::uint32_t>(kept.vertices.size()));
        if (added) {
            kept.vertices.push_back(mesh.vertices[index]);
        }
        kept.indices.push_back(at->second);
    }
    return kept;
}

}  // namespace

Mesh TakePlain(Mesh& mesh, Vector2 plain) {
    std::vector<std::uint32_t> plainIndices;
    std::vector<std::uint32_t> pictureIndices;
    for (std::size_t at = 0; at + 2 < mesh.indices.size(); at += 3) {
        const auto onPlain = [&](std::size_t corner) {
            return mesh.vertices[mesh.indices[at + corner]].uv == plain;
        };
        std::vector<std::uint32_t>& into =
            onPlain(0) && onPlain(1) && onPlain(2) ? plainIndices : pictureIndices;
        into.insert(into.end(), mesh.indices.begin() + static_cast<std::ptrdiff_t>(at),
                    mesh.indices.begin() + static_cast<std::ptrdiff_t>(at + 3));
    }
    Mesh taken = Keep(mesh, plainIndices);
    mesh = Keep(mesh, pictureIndices);
    return taken;
}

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
    constexpr int kStreak = 32;
    constexpr int kHeight = 128;
    Image spot(kSpot, kSpot);
    Image streak(kStreak, kHeight);
    const auto alpha = [](float a) {
        return Pixel(255, 255, 255, static_cast<std::uint8_t>(std::lround(255 * glm::clamp(a, 0.0f, 1.0f))));
    };
    for (int y = 0; y < kSpot; ++y) {
        for (int x = 0; x < kSpot; ++x) {
            spot.At(x, y) = Pixel(255, 255, 255, SpotTexel(x, y));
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
    if (coat == Coat::road || coat == Coat::passing) {
        return along_[coat];
    }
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

void PlaceBuilder::Road(const std::array<Vector3, 4>& corners, const std::array<Rgba, 4>& colors,
                        const Patch& picture, const Patch& smeared) {
    static constexpr std::array<Vector2, 4> kUv{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
    const Vector3 normal(0, 1, 0);
    const Vector3 centre = (corners[0] + corners[1] + corners[2] + corners[3]) / 4.0f;
    Mesh& mesh = Into(Coat::road, centre.z);
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int i = 0; i < 4; ++i) {
        const Rgba color(glm::min(Vector3(colors[i]) * lighting_(corners[i], normal), 1.0f), colors[i].a);
        mesh.vertices.push_back({corners[i], normal, glm::mix(picture.low, picture.high, kUv[i]), color,
                                 glm::mix(smeared.low, smeared.high, kUv[i])});
    }
    const bool facing = dot(cross(corners[1] - corners[0], corners[2] - corners[0]), normal) >= 0;
    if (facing) {
        mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    } else {
        mesh.indices.insert(mesh.indices.end(), {first, first + 2, first + 1, first, first + 3, first + 2});
    }
}

// A passing piece's vertices say in their uv how the shader moves them along the track: x is the edge that
// a vertex stands on, -1 or 1 for the far ends of the smear, where it fades to nothing, and -0.5 or 0.5 for
// the ends of its full body; ±0.25 marks an end face, which the smear covers. y is the piece's length.
void PlaceBuilder::PassingBox(const Vector3& low, const Vector3& high, Rgba color, bool glows) {
    const float z0 = low.z;
    const float z1 = high.z;
    PassingFace({low.x, high.y, 0}, {high.x - low.x, 0, 0}, z0, z1, {0, 1, 0}, color, glows);
    if (high.y - low.y < 1e-3f) {
        return;
    }
    PassingFace({high.x, low.y, 0}, {0, high.y - low.y, 0}, z0, z1, {1, 0, 0}, color, glows);
    const float length = z1 - z0;
    for (const auto& [z, sign] : {std::pair(z0, -1.0f), std::pair(z1, 1.0f)}) {
        const Vector2 move(0.25f * sign, length);
        PassingQuad({Vector3(low.x, low.y, z), Vector3(low.x, high.y, z), Vector3(high.x, high.y, z),
                     Vector3(high.x, low.y, z)},
                    {move, move, move, move}, {0, 0, sign}, color, glows);
    }
}

void PlaceBuilder::PassingFace(const Vector3& from, const Vector3& across, float z0, float z1,
                               const Vector3& normal, Rgba color, bool glows) {
    const float length = z1 - z0;
    const std::array<std::pair<float, float>, 4> edges{{{z0, -1.0f}, {z0, -0.5f}, {z1, 0.5f}, {z1, 1.0f}}};
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        const auto [za, ta] = edges[i];
        const auto [zb, tb] = edges[i + 1];
        const Vector3 a(from.x, from.y, za);
        const Vector3 b(from.x, from.y, zb);
        PassingQuad({a, a + across, b + across, b},
                    {Vector2(ta, length), Vector2(ta, length), Vector2(tb, length), Vector2(tb, length)},
                    normal, color, glows);
    }
}

void PlaceBuilder::PassingQuad(const std::array<Vector3, 4>& corners, const std::array<Vector2, 4>& moves,
                               const Vector3& normal, Rgba color, bool glows) {
    Mesh& mesh = Into(Coat::passing, corners[0].z);
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int i = 0; i < 4; ++i) {
        const Rgba lit =
            glows ? color : Rgba(glm::min(Vector3(color) * lighting_(corners[i], normal), 1.0f), color.a);
        mesh.vertices.push_back({corners[i], normal, moves[i], lit});
    }
    const bool facing = dot(cross(corners[1] - corners[0], corners[2] - corners[0]), normal) >= 0;
    if (facing) {
        mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    } else {
        mesh.indices.insert(mesh.indices.end(), {first, first + 2, first + 1, first, first + 3, first + 2});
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
    const auto [side, up] = GlowAxes(normal);
    const Vector3 a = side * (size.x / 2);
    const Vector3 b = up * (size.y / 2);
    Quad(Coat::glow, {center - a - b, center - a + b, center + a + b, center + a - b}, normal,
         GlowStrength(color), patch);
}

void PlaceBuilder::RoundGlow(const Vector3& center, const Vector3& normal, Vector2 size, Rgba color) {
    const Rgba strength = GlowStrength(color);
    const float brightest = glm::max(strength.r, glm::max(strength.g, strength.b));
    // One texel of the spot, where its radius is 1.
    constexpr float kTexel = 2.0f / kSpot;
    // Past the radius where the brightest channel gets less than half a step the blend adds nothing; a texel
    // more leaves room for the texture's rounding and its filter.
    float inside = 0;
    float outside = 1;
    for (int step = 0; step < 24; ++step) {
        const float r = (inside + outside) / 2;
        (brightest * SpotAlpha(r) >= kLeast ? inside : outside) = r;
    }
    const float reach = glm::min(outside + kTexel, 1.0f);
    const auto [side, up] = GlowAxes(normal);
    const Patch& spot = sheets_.glows["spot"];
    // An octagon whose sides touch that circle, its corners between the axes, cut into three quads.
    constexpr float kEighth = 6.2831853f / 8;
    std::array<Vector3, 8> corners{};
    std::array<Vector2, 8> uvs{};
    for (int i = 0; i < 8; ++i) {
        const float angle = kEighth * (static_cast<float>(i) + 0.5f);
        const Vector2 at = Vector2(std::cos(angle), std::sin(angle)) * (reach / std::cos(kEighth / 2));
        const Vector2 fraction = glm::clamp(at, -1.0f, 1.0f);
        corners[i] = center + side * (fraction.x * size.x / 2) + up * (fraction.y * size.y / 2);
        uvs[i] = glm::mix(spot.low, spot.high, (fraction + 1.0f) / 2.0f);
    }
    for (const std::array<int, 4>& quad :
         {std::array{0, 1, 2, 3}, std::array{0, 3, 4, 7}, std::array{4, 5, 6, 7}}) {
        Add(Coat::glow, {corners[quad[0]], corners[quad[1]], corners[quad[2]], corners[quad[3]]}, normal,
            {strength, strength, strength, strength},
            {uvs[quad[0]], uvs[quad[1]], uvs[quad[2]], uvs[quad[3]]});
    }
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
    static constexpr std::array<const char*, 6> kCoatNames{"lit", "glow", "sky", "lit", "road", "passing"};
    if (along_.contains(Coat::road)) {
        // The lit surfaces' picture is the file's first texture.
        model.materials.push_back(
            {.name = "road", .extras = {{"shader", "Tavro/Effects/Road"}, {"textures", {{"_MainTex", 0}}}}});
    }
    if (along_.contains(Coat::passing)) {
        model.materials.push_back({.name = "passing", .extras = {{"shader", "Tavro/Effects/Passing"}}});
        along_[Coat::passing] = FarToNearAlongTheTrack(std::move(along_[Coat::passing]));
    }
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
    if (!along_.empty()) {
        add({.name = "along"}, along_);
    }
    for (Node& child : children) {
        root.children.push_back(std::move(child));
    }
    model.nodes.push_back(std::move(root));
    return model;
}

Image SmearAlongV(const Image& picture, float fraction) {
    const int height = picture.height();
    const int length =
        std::clamp(static_cast<int>(std::lround(fraction * static_cast<float>(height))), 1, height);
    Image smeared(picture.width(), height);
    for (int x = 0; x < picture.width(); ++x) {
        // A running sum over `length` rows, centred on each row, from the column's other end where it wraps.
        std::array<int, 4> sum{};
        const auto add = [&](int y, int sign) {
            const Pixel p = picture.At(x, ((y % height) + height) % height);
            for (int channel = 0; channel < 4; ++channel) {
                sum[static_cast<std::size_t>(channel)] += sign * p[channel];
            }
        };
        const int before = length / 2;
        for (int y = -before; y < length - before; ++y) {
            add(y, 1);
        }
        for (int y = 0; y < height; ++y) {
            Pixel& mean = smeared.At(x, y);
            for (int channel = 0; channel < 4; ++channel) {
                mean[channel] =
                    static_cast<std::uint8_t>((sum[static_cast<std::size_t>(channel)] + length / 2) / length);
            }
            add(y + length - before, 1);
            add(y - before, -1);
        }
    }
    return smeared;
}

FloorLayer LayFloorGlows(std::span<const FloorGlow> glows, Vector2 low, Vector2 high, float height) {
    // Texels for each metre: the spots are smooth, and the smallest is over a metre across.
    constexpr float kTexels = 16;
    // The floor is covered in cells this many metres square, those where the light shows.
    constexpr float kCell = 1;
    const Vector2 span = high - low;
    const int width = static_cast<int>(std::lround(span.x * kTexels)) + 1;
    const int depth = static_cast<int>(std::lround(span.y * kTexels)) + 1;
    // The texels' centres stand on a grid whose ends are the floor's edges, so the filter never reaches past.
    const Vector2 step = span / Vector2(width - 1, depth - 1);
    std::vector<Vector3> light(static_cast<std::size_t>(width) * static_cast<std::size_t>(depth), Vector3(0));
    const auto lightAt = [&](int i, int j) -> Vector3& {
        return light[static_cast<std::size_t>(j) * static_cast<std::size_t>(width) +
                     static_cast<std::size_t>(i)];
    };
    float brightest = 0;
    for (int j = 0; j < depth; ++j) {
        for (int i = 0; i < width; ++i) {
            const Vector2 at = low + Vector2(i, j) * step;
            Vector3& sum = lightAt(i, j);
            for (const FloorGlow& glow : glows) {
                // A glow facing up has its width along +x and its height along -z (see GlowAxes).
                const Vector2 offset(at.x - glow.centre.x, glow.centre.z - at.y);
                sum += Vector3(GlowStrength(glow.color)) * FilteredSpot(offset / (glow.size / 2.0f));
            }
            sum = glm::min(sum, 1.0f);
            brightest = glm::max(brightest, glm::max(sum.r, glm::max(sum.g, sum.b)));
        }
    }
    FloorLayer layer;
    if (brightest < kLeast) {
        return layer;
    }
    // The picture holds the light over its brightest, so that its 8 bits are finer than the screen's.
    layer.picture = Image(width, depth);
    for (int j = 0; j < depth; ++j) {
        for (int i = 0; i < width; ++i) {
            const Vector3 value = lightAt(i, j) / brightest * 255.0f;
            // Row 0 of a picture is the texture's top.
            layer.picture.At(i, depth - 1 - j) = Pixel(static_cast<std::uint8_t>(std::lround(value.r)),
                                                       static_cast<std::uint8_t>(std::lround(value.g)),
                                                       static_cast<std::uint8_t>(std::lround(value.b)), 255);
        }
    }
    const auto shows = [&](int cx, int cz) {
        const int i0 = static_cast<int>(std::floor(static_cast<float>(cx) * kCell / step.x));
        const int j0 = static_cast<int>(std::floor(static_cast<float>(cz) * kCell / step.y));
        const int i1 =
            std::min(width - 1, static_cast<int>(std::ceil(static_cast<float>(cx + 1) * kCell / step.x)));
        const int j1 =
            std::min(depth - 1, static_cast<int>(std::ceil(static_cast<float>(cz + 1) * kCell / step.y)));
        for (int j = j0; j <= j1; ++j) {
            for (int i = i0; i <= i1; ++i) {
                const Vector3& sum = lightAt(i, j);
                if (glm::max(sum.r, glm::max(sum.g, sum.b)) >= kLeast) {
                    return true;
                }
            }
        }
        return false;
    };
    const Rgba strength(brightest, brightest, brightest, 1);
    const auto corner = [&](float x, float z) {
        const Vector2 texel = (Vector2(x, z) - low) / step + 0.5f;
        return Vertex{{x, height, z}, {0, 1, 0}, texel / Vector2(width, depth), strength};
    };
    const int columns = static_cast<int>(std::ceil(span.x / kCell - 1e-3f));
    const int rows = static_cast<int>(std::ceil(span.y / kCell - 1e-3f));
    for (int cz = 0; cz < rows; ++cz) {
        const float z0 = low.y + static_cast<float>(cz) * kCell;
        const float z1 = std::min(z0 + kCell, high.y);
        // Cells that show side by side become one piece.
        for (int cx = 0; cx < columns;) {
            if (!shows(cx, cz)) {
                ++cx;
                continue;
            }
            const int first = cx;
            while (cx < columns && shows(cx, cz)) {
                ++cx;
            }
            const float x0 = low.x + static_cast<float>(first) * kCell;
            const float x1 = std::min(low.x + static_cast<float>(cx) * kCell, high.x);
            const auto base = static_cast<std::uint32_t>(layer.mesh.vertices.size());
            // Clockwise from above.
            for (const Vertex& vertex : {corner(x0, z0), corner(x0, z1), corner(x1, z1), corner(x1, z0)}) {
                layer.mesh.vertices.push_back(vertex);
            }
            layer.mesh.indices.insert(layer.mesh.indices.end(),
                                      {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    }
    return layer;
}

}  // namespace Tavro::Bake
