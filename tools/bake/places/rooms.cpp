// The showrooms: the player's garage, and the hall where the first car is chosen.
#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>
#include <span>
#include <stdexcept>
#include <tuple>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "bake/places/place_builder.h"
#include "bake/places/places.h"

namespace Tavro::Bake {
namespace {

/// Where the garage's fog begins, in metres from the eye.
constexpr float kFogStart = 30;
/// One past the queue of the cars' opaque surfaces.
constexpr int kAfterTheCar = 2001;

struct Room {
    Vector3 low;
    Vector3 high;
    std::vector<Vector3> lights;  ///< Ceiling panels, by their centres.
    Vector3 lightColor{1, 0.97f, 0.92f};
    Vector3 ambient{0.3f, 0.31f, 0.33f};
};

Lighting RoomLighting(const Room& room) {
    return [room](const Vector3& p, const Vector3& n) {
        Vector3 sum = room.ambient * (0.8f + 0.2f * n.y);
        for (const Vector3& light : room.lights) {
            const Vector3 to = light - p;
            const float d2 = dot(to, to);
            const float facing = glm::max(dot(n, to / std::sqrt(d2 + 1e-6f)), 0.0f);
            sum += room.lightColor * (5.0f / (d2 + 2.5f)) * (0.2f + 0.8f * facing);
        }
        return sum;
    };
}

/// What a room's floor or walls are finished in: a colour, and a picture that repeats every `span` metres
/// along them (up a wall, it spans the room's height).
struct Finish {
    Rgba color;
    Patch picture{};
    float span = 1;
};

/// Floor, walls and a ceiling, each cut into tiles so that the baked light has points to land on; the
/// ceiling's tiles are `ceilingTile` across where it is given, else as the rest. The pools of light on the
/// floor go to `pools` where one is given, else each is a glow of its own.
void Shell(PlaceBuilder& place, const Room& room, const Finish& floor, const Finish& wall, Rgba ceiling,
           float tile, std::vector<FloorGlow>* pools = nullptr, float ceilingTile = 0) {
    const Vector3& a = room.low;
    const Vector3& b = room.high;
    const auto along = [](float from, float length, float span) {
        const float u = std::fmod(from, span) / span;
        return Vector2(u, u + length / span);
    };
    const auto layCeiling = [&](float x, float z, float x1, float z1) {
        place.Quad(Coat::lit,
                   {Vector3(x, b.y, z), Vector3(x, b.y, z1), Vector3(x1, b.y, z1), Vector3(x1, b.y, z)},
                   {0, -1, 0}, ceiling);
    };
    // The ceiling is laid with the floor, tile by tile, unless its tiles are of a size of their own.
    const bool ceilingApart = ceilingTile > 0;
    for (float x = a.x; x < b.x - 1e-3f; x += tile) {
        for (float z = a.z; z < b.z - 1e-3f; z += tile) {
            const float x1 = std::min(x + tile, b.x);
            const float z1 = std::min(z + tile, b.z);
            const bool odd = (static_cast<int>((x - a.x) / tile) + static_cast<int>((z - a.z) / tile)) % 2;
            const Rgba seam = floor.picture.empty() && !odd ? floor.color * 0.94f : floor.color;
            const Vector2 u = along(x - a.x, x1 - x, floor.span);
            const Vector2 v = along(z - a.z, z1 - z, floor.span);
            // Quads run (x0, z0), (x0, z1), (x1, z1), (x1, z0): the picture's v goes along z.
            place.Quad(Coat::lit,
                       {Vector3(x, 0, z), Vector3(x, 0, z1), Vector3(x1, 0, z1), Vector3(x1, 0, z)},
                       {0, 1, 0}, seam,
                       floor.picture.empty() ? Patch{} : floor.picture.Part({u.x, v.x}, {u.y, v.y}));
            if (!ceilingApart) {
                layCeiling(x, z, x1, z1);
            }
        }
    }
    if (ceilingApart) {
        for (float x = a.x; x < b.x - 1e-3f; x += ceilingTile) {
            for (float z = a.z; z < b.z - 1e-3f; z += ceilingTile) {
                layCeiling(x, z, std::min(x + ceilingTile, b.x), std::min(z + ceilingTile, b.z));
            }
        }
    }
    const auto wallAlong = [&](Vector3 from, Vector3 to, Vector3 normal) {
        const float length = glm::length(to - from);
        const int count = std::max(1, static_cast<int>(length / tile));
        // Seen from inside, a wall's picture runs to the viewer's right.
        const bool reversed = dot(cross(normal, Vector3(0, 1, 0)), to - from) < 0;
        for (int i = 0; i < count; ++i) {
            const Vector3 p0 = glm::mix(from, to, static_cast<float>(i) / count);
            const Vector3 p1 = glm::mix(from, to, static_cast<float>(i + 1) / count);
            const float step = length / count;
            const float start = (reversed ? count - 1 - i : i) * step;
            const Vector3 first = reversed ? p1 : p0;
            const Vector3 last = reversed ? p0 : p1;
            for (float y = 0; y < b.y - 1e-3f; y += tile) {
                const float y1 = std::min(y + tile, b.y);
                if (wall.picture.empty()) {
                    place.Quad(Coat::lit,
                               {Vector3(p0.x, y, p0.z), Vector3(p0.x, y1, p0.z), Vector3(p1.x, y1, p1.z),
                                Vector3(p1.x, y, p1.z)},
                               normal, y < 1.1f ? wall.color * 0.7f : wall.color);
                    continue;
                }
                // A tile that runs over the end of the picture is cut there, so that each piece stays inside
                // it rather than reading its neighbour on the sheet.
                for (float s = start; s < start + step - 1e-4f;) {
                    const float end =
                        std::min(start + step, (std::floor(s / wall.span + 1e-4f) + 1) * wall.span);
                    const Vector3 left = glm::mix(first, last, (s - start) / step);
                    const Vector3 right = glm::mix(first, last, (end - start) / step);
                    const Vector2 u = along(s, end - s, wall.span);
                    place.Panel(Coat::lit, {left.x, y, left.z}, right - left, {0, y1 - y, 0},
                                wall.picture.Part({u.x, y / b.y}, {u.y, y1 / b.y}), wall.color);
                    s = end;
                }
            }
        }
    };
    wallAlong({a.x, 0, a.z}, {a.x, 0, b.z}, {1, 0, 0});
    wallAlong({b.x, 0, a.z}, {b.x, 0, b.z}, {-1, 0, 0});
    wallAlong({a.x, 0, a.z}, {b.x, 0, a.z}, {0, 0, 1});
    wallAlong({a.x, 0, b.z}, {b.x, 0, b.z}, {0, 0, -1});
    // The panels, the soft pool each lights, and their blurred image on the polished floor.
    for (const Vector3& light : room.lights) {
        place.LampBox(light - Vector3(0.5f, 0.04f, 1.2f), light + Vector3(0.5f, 0.0f, 1.2f),
                      Color("#fdfcf6"));
        place.RoundGlow(light - Vector3(0, 0.08f, 0), {0, -1, 0}, {2.2f, 3.6f}, Color("#fff6e0") * 0.25f);
        for (const FloorGlow& pool :
             {FloorGlow{{light.x, 0.006f, light.z}, {1.6f, 3.4f}, Color("#fff6e0") * 0.18f},
              FloorGlow{{light.x, 0.005f, light.z}, {4.5f, 6.0f}, Color("#fff6e0") * 0.05f}}) {
            if (pools) {
                pools->push_back(pool);
            } else {
                place.RoundGlow(pool.centre, {0, 1, 0}, pool.size, pool.color);
            }
        }
    }
}

/// A cylinder lying or standing: a tyre, a drum.
void Drum(PlaceBuilder& place, const Vector3& foot, float radius, float height, Rgba side, Rgba top) {
    place.Pole(foot, radius, height, side, 14);
    for (int i = 0; i < 14; ++i) {
        const float a0 = 6.2831853f * i / 14;
        const float a1 = 6.2831853f * (i + 1) / 14;
        const Vector3 c = foot + Vector3(0, height, 0);
        place.Quad(Coat::lit,
                   {c, c + Vector3(std::cos(a0), 0, std::sin(a0)) * radius,
                    c + Vector3(std::cos(a1), 0, std::sin(a1)) * radius, c},
                   {0, 1, 0}, top);
    }
}

void ToolChest(PlaceBuilder& place, const Vector3& foot, float yaw, Rgba paint, const Patch& front) {
    place.TurnedBox(foot, {1.6f, 1.0f, 0.6f}, yaw, paint, {.end = front});
    const glm::quat turn = glm::angleAxis(glm::radians(yaw), Vector3(0, 1, 0));
    place.TurnedBox(foot + turn * Vector3(0, 1.0f, 0), {1.64f, 0.04f, 0.64f}, yaw, Color("#2a2a2a"));
    // Castors.
    for (const float side : {-0.7f, 0.7f}) {
        place.TurnedBox(foot + turn * Vector3(side, -0.0f, -0.22f), {0.08f, 0.06f, 0.08f}, yaw,
                        Color("#1b1b1d"));
    }
}

/// Tyres stacked flat: tread round each, a sidewall ring on top, and the dark hole of its bead.
void TyreStack(PlaceBuilder& place, const Vector3& foot, int count, const Patch& tread) {
    constexpr int kSides = 16;
    for (int i = 0; i < count; ++i) {
        const Vector3 at = foot + Vector3(0, i * 0.24f, 0);
        place.Pole(at, 0.34f, 0.23f, Color("#d0d0d0"), kSides, tread);
        const Vector3 top = at + Vector3(0, 0.23f, 0);
        for (int s = 0; s < kSides; ++s) {
            const float a0 = 6.2831853f * s / kSides;
            const float a1 = 6.2831853f * (s + 1) / kSides;
            const auto ring = [&](float a, float r) {
                return top + Vector3(std::cos(a), 0, std::sin(a)) * r;
            };
            place.Quad(Coat::lit, {ring(a0, 0.2f), ring(a0, 0.34f), ring(a1, 0.34f), ring(a1, 0.2f)},
                       {0, 1, 0}, s % 4 == 0 ? Color("#3a3a3e") : Color("#26262a"));
            place.Quad(
                Coat::lit,
                {top + Vector3(0, -0.15f, 0), ring(a0, 0.2f), ring(a1, 0.2f), top + Vector3(0, -0.15f, 0)},
                {0, 1, 0}, Color("#0c0c0d"));
        }
    }
}

/// The image of a bright rectangle in a polished floor, as an eye sees it: each corner mirrored under the
/// floor and brought up to where the eye's line to it meets the floor. The corners keep their order, so that
/// a picture on them comes out mirrored as a reflection is.
std::array<Vector3, 4> Mirrored(const Vector3& eye, std::array<Vector3, 4> corners, float lift) {
    for (Vector3& corner : corners) {
        const Vector3 under(corner.x, -corner.y, corner.z);
        corner = eye + (under - eye) * (eye.y / (eye.y + corner.y));
        corner.y = lift;
    }
    return corners;
}

/// Whether a triangle lies in the floor, the ceiling or a wall of the room's box.
bool InShell(const Room& room, const std::array<Vector3, 3>& corners) {
    constexpr float kNear = 1e-4f;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float plane : {room.low[axis], room.high[axis]}) {
            if (std::ranges::all_of(corners,
                                    [&](const Vector3& p) { return std::abs(p[axis] - plane) < kNear; })) {
                return true;
            }
        }
    }
    return false;
}

/// Makes the garage cheap to draw without changing its picture. Its stretches become one piece, its surfaces
/// are drawn after the car, which stands in front of much of the room in every view, and nearest the home
/// camera first, so that what is hidden fails the depth test before it is shaded. The floor, the walls and
/// the ceiling come last of what has a picture and of what has none: from inside the room nothing lies behind
/// them, so they are shaded only where nothing stands in front, and being the sides of a box they never hide
/// one another. Every camera stands in the room, and no two points of its surfaces and glows lie as far apart
/// as the fog's start, so none of them pays for the fog; the bake fails if the room ever grows that far.
void DrawCheaply(Model& model, const Room& room, const Vector3& eye, Vector2 plainUv) {
    Node& root = model.nodes.front();
    Vector3 low(std::numeric_limits<float>::max());
    Vector3 high(std::numeric_limits<float>::lowest());
    const auto extend = [&](const Node& node, const auto& self) -> void {
        for (const Surface& surface : node.surfaces) {
            if (surface.material == "lit" || surface.material == "glow") {
                for (const Vertex& vertex : surface.mesh.vertices) {
                    low = glm::min(low, vertex.position);
                    high = glm::max(high, vertex.position);
                }
            }
        }
        for (const Node& child : node.children) {
            self(child, self);
        }
    };
    extend(root, extend);
    if (glm::distance(low, high) >= kFogStart) {
        throw std::logic_error("The garage reaches into its fog, which its surfaces leave out");
    }
    std::map<std::string, Mesh> coats;
    std::vector<Node> others;
    for (Node& child : root.children) {
        if (!child.name.starts_with("stretch_")) {
            others.push_back(std::move(child));
            continue;
        }
        for (const Surface& surface : child.surfaces) {
            coats[surface.material].Append(surface.mesh);
        }
    }
    Mesh& lit = coats["lit"];
    const std::size_t triangles = lit.indices.size() / 3;
    std::vector<std::tuple<bool, float, std::size_t>> order;
    order.reserve(triangles);
    for (std::size_t t = 0; t < triangles; ++t) {
        std::array<Vector3, 3> corners;
        for (std::size_t corner = 0; corner < 3; ++corner) {
            corners[corner] = lit.vertices[lit.indices[t * 3 + corner]].position;
        }
        const Vector3 centre = (corners[0] + corners[1] + corners[2]) / 3.0f;
        order.emplace_back(InShell(room, corners), glm::distance(centre, eye), t);
    }
    // Stable, so that surfaces at one distance keep the order in which they were laid: a mark over the floor.
    std::ranges::stable_sort(
        order, {}, [](const auto& entry) { return std::pair(std::get<0>(entry), std::get<1>(entry)); });
    std::vector<std::uint32_t> indices;
    indices.reserve(lit.indices.size());
    for (const auto& [shell, distance, t] : order) {
        indices.insert(indices.end(), lit.indices.begin() + static_cast<std::ptrdiff_t>(t * 3),
                       lit.indices.begin() + static_cast<std::ptrdiff_t>(t * 3 + 3));
    }
    lit.indices = std::move(indices);
    // What has no picture is drawn apart without one, before the rest.
    coats["plain"] = TakePlain(lit, plainUv);
    Node piece{.name = "room"};
    for (auto& [material, mesh] : coats) {
        piece.surfaces.push_back({material, std::move(mesh)});
    }
    root.children = {std::move(piece)};
    std::ranges::move(others, std::back_inserter(root.children));
    for (Material& material : model.materials) {
        if (material.name == "lit" || material.name == "glow") {
            material.extras["keywords"] = {"NO_FOG"};
        }
        if (material.name == "lit") {
            material.extras["queue"] = kAfterTheCar + 1;
        }
    }
    model.materials.push_back(
        {.name = "plain",
         .extras = {{"shader", "Engine/Unlit"}, {"keywords", {"NO_FOG"}}, {"queue", kAfterTheCar}}});
}

/// Lays the pools of light on the garage's floor as one layer, which the rasteriser blends once where they
/// overlap two and three deep. It lies between the turntable and the marks on the floor, as they did, and is
/// drawn as the other glows are.
void LayPools(Model& model, const Room& room, std::span<const FloorGlow> pools) {
    FloorLayer layer = LayFloorGlows(pools, {room.low.x, room.low.z}, {room.high.x, room.high.z}, 0.005f);
    if (layer.mesh.indices.empty()) {
        return;
    }
    const auto glow = std::ranges::find(model.materials, "glow", &Material::name);
    // The writer numbers the embedded textures in the materials' order.
    const auto texture =
        std::ranges::count_if(model.materials, [](const Material& m) { return m.texture.has_value(); });
    Material layerMaterial{.name = "pools", .texture = std::move(layer.picture), .extras = glow->extras};
    // Smooth enough that mipmaps would not show; clamped, so that no edge takes light from the other.
    layerMaterial.extras["textures"] = {
        {"_MainTex", {{"texture", texture}, {"filter", "bilinear"}, {"wrap", "clamp"}}}};
    model.materials.push_back(std::move(layerMaterial));
    model.nodes.front().children.push_back({.name = "pools", .surfaces = {{"pools", std::move(layer.mesh)}}});
}

/// What stands round a car on show, on the far side of its plinth from the camera: brushed posts with a rope
/// between them, and a stand with a lit card beside it.
void Dress(PlaceBuilder& place, const Vector3& slot, const Vector3& away) {
    const float facing = std::atan2(away.z, away.x);
    const Rgba chrome = Color("#c9d0d8");
    const Rgba rope = Color("#1d4f8c");
    constexpr int kPosts = 5;
    constexpr float kRadius = 3.45f;
    constexpr float kHeight = 0.9f;
    std::vector<Vector3> tops;
    for (int p = 0; p < kPosts; ++p) {
        const float a = facing + glm::radians(-64.0f + 32.0f * p);
        const Vector3 foot = slot + Vector3(std::cos(a), 0, std::sin(a)) * kRadius;
        place.Disc(foot + Vector3(0, 0.015f, 0), 0.16f, Color("#3a3f47"), {}, 16);
        place.Pole(foot, 0.025f, kHeight, chrome, 8);
        place.Box(foot + Vector3(-0.045f, kHeight, -0.045f), foot + Vector3(0.045f, kHeight + 0.07f, 0.045f),
                  chrome);
        tops.push_back(foot + Vector3(0, kHeight - 0.04f, 0));
    }
    for (std::size_t p = 0; p + 1 < tops.size(); ++p) {
        // Each rope hangs a little between its posts.
        const Vector3 mid = (tops[p] + tops[p + 1]) / 2.0f - Vector3(0, 0.16f, 0);
        const Vector3 q1 = glm::mix(tops[p], mid, 0.6f) - Vector3(0, 0.04f, 0);
        const Vector3 q2 = glm::mix(tops[p + 1], mid, 0.6f) - Vector3(0, 0.04f, 0);
        place.Beam(tops[p], q1, 0.035f, rope);
        place.Beam(q1, q2, 0.035f, rope);
        place.Beam(q2, tops[p + 1], 0.035f, rope);
    }
    // The stand: a foot, a slim column and a tilted card that glows from within.
    const float a = facing + glm::radians(96.0f);
    const Vector3 foot = slot + Vector3(std::cos(a), 0, std::sin(a)) * 3.6f;
    place.Disc(foot + Vector3(0, 0.015f, 0), 0.22f, Color("#2b3038"), {}, 16);
    place.Pole(foot, 0.035f, 1.0f, Color("#2b3038"), 8);
    // The card leans back towards the camera.
    const Vector3 centre = foot + Vector3(0, 1.08f, 0);
    const Vector3 normal = normalize(Vector3(0, 0.9f, 0) - away);
    const Vector3 side = normalize(cross(Vector3(0, 1, 0), normal)) * 0.2f;
    const Vector3 up = normalize(cross(normal, side)) * 0.24f;
    place.Quad(Coat::lit, {centre - side - up, centre - side + up, centre + side + up, centre + side - up},
               normal, Color("#20252d"));
    const Vector3 c = centre + normal * 0.004f;
    // `side` runs to the viewer's left: the card's picture starts at its right.
    place.Quad(Coat::lamp,
               {c + side * 0.88f - up * 0.84f, c + side * 0.88f + up * 0.84f, c - side * 0.88f + up * 0.84f,
                c - side * 0.88f - up * 0.84f},
               normal, Color("#d8e6ef"), place.sheets().surfaces["card"]);
}

/// A wheel shown on a stand: a foot, a column, and the wheel upright on it facing `facing`, its tyre with a
/// tread band behind the sidewall, and five bright spokes round a hub.
void WheelOnStand(PlaceBuilder& place, const Vector3& foot, const Vector3& facing) {
    constexpr int kSides = 20;
    constexpr float kTyre = 0.34f;
    constexpr float kRim = 0.23f;
    place.Disc(foot + Vector3(0, 0.012f, 0), 0.3f, Color("#262b33"), {}, 12);
    place.Pole(foot, 0.03f, 0.46f, Color("#3a4048"), 6);
    const Vector3 n = normalize(Vector3(facing.x, 0, facing.z));
    const Vector3 side = normalize(cross(Vector3(0, 1, 0), n));
    const Vector3 up(0, 1, 0);
    const Vector3 centre = foot + Vector3(0, 0.46f + kTyre, 0);
    const auto at = [&](float a, float r, float depth) {
        return centre + (side * std::cos(a) + up * std::sin(a)) * r - n * depth;
    };
    const Rgba chrome = Color("#d9dee6");
    for (int s = 0; s < kSides; ++s) {
        const float a0 = 6.2831853f * s / kSides;
        const float a1 = 6.2831853f * (s + 1) / kSides;
        const Vector3 out = side * std::cos((a0 + a1) / 2) + up * std::sin((a0 + a1) / 2);
        place.Quad(Coat::lit,
                   {at(a0, kTyre, 0), at(a0, kTyre, 0.22f), at(a1, kTyre, 0.22f), at(a1, kTyre, 0)}, out,
                   Color("#1b1d21"));
        // The sidewall catches the light from above on its upper half.
        const auto sidewall = [&](float a) {
            return Color("#2a2d33") * (1.0f + 0.35f * std::max(std::sin(a), 0.0f));
        };
        place.Shaded(Coat::lit, {at(a0, kRim, 0), at(a0, kTyre, 0), at(a1, kTyre, 0), at(a1, kRim, 0)}, n,
                     {sidewall(a0), sidewall(a0), sidewall(a1), sidewall(a1)});
    }
    // Behind the spokes, the dark of the brake: an octagon wide enough to fill the rim.
    for (int q = 0; q < 4; ++q) {
        const float a = 1.5707963f * q;
        place.Quad(Coat::lit,
                   {centre - n * 0.06f, at(a, 0.25f, 0.06f), at(a + 0.7853982f, 0.25f, 0.06f),
                    at(a + 1.5707963f, 0.25f, 0.06f)},
                   n, Color("#15171a"));
    }
    for (int spoke = 0; spoke < 5; ++spoke) {
        const float a = 6.2831853f * spoke / 5 + 0.3f;
        const Vector3 along = side * std::cos(a) + up * std::sin(a);
        const Vector3 across = side * -std::sin(a) + up * std::cos(a);
        const Vector3 inner = centre + along * 0.05f - n * 0.01f;
        const Vector3 outer = centre + along * kRim;
        place.Quad(Coat::lit,
                   {inner - across * 0.022f, outer - across * 0.034f, outer + across * 0.034f,
                    inner + across * 0.022f},
                   n, chrome);
    }
    // A round cap on the hub, standing just proud of the spokes.
    for (int s = 0; s < 10; ++s) {
        const float a0 = 6.2831853f * s / 10;
        const float a1 = 6.2831853f * (s + 1) / 10;
        place.Quad(Coat::lit,
                   {centre + n * 0.004f, at(a0, 0.05f, -0.004f), at(a1, 0.05f, -0.004f), centre + n * 0.004f},
                   n, Color("#9ce2ff"));
    }
}

/// A lit plinth with a turbocharger on show: a steel block, lines of light round its foot and its top, the
/// part on it in a pool of light.
void PartOnPlinth(PlaceBuilder& place, const Vector3& foot) {
    const Patch& block = place.sheets().surfaces["plinth_block"];
    place.Box(foot + Vector3(-0.4f, 0, -0.4f), foot + Vector3(0.4f, 0.9f, 0.4f), Color("#aab2bc"),
              {.side = block, .end = block});
    place.LampBox(foot + Vector3(-0.41f, 0.04f, -0.41f), foot + Vector3(0.41f, 0.07f, 0.41f),
                  Color("#5fc8f0"));
    place.LampBox(foot + Vector3(-0.41f, 0.9f, -0.41f), foot + Vector3(0.41f, 0.94f, 0.41f),
                  Color("#9ce2ff"));
    const Vector3 top = foot + Vector3(0, 0.945f, 0);
    place.Quad(Coat::lit,
               {top + Vector3(-0.39f, 0, -0.39f), top + Vector3(-0.39f, 0, 0.39f),
                top + Vector3(0.39f, 0, 0.39f), top + Vector3(0.39f, 0, -0.39f)},
               {0, 1, 0}, Color("#1a1f26"));
    Drum(place, foot + Vector3(-0.05f, 0.945f, 0), 0.2f, 0.275f, Color("#c4cad2"), Color("#eef1f4"));
    place.Box(foot + Vector3(0.12f, 1.02f, -0.08f), foot + Vector3(0.34f, 1.18f, 0.08f), Color("#e0b42a"));
    place.Box(foot + Vector3(-0.1f, 1.22f, -0.06f), foot + Vector3(0.0f, 1.32f, 0.06f), Color("#30353c"));
    place.RoundGlow(foot + Vector3(0, 0.95f, 0), {0, 1, 0}, {0.9f, 0.9f}, Color("#9ce2ff") * 0.35f);
}

}  // namespace

PlaceArt BuildGarage(const Json& source, const PlacePaths& paths, Sheets sheets) {
    // The car stands at (-9.24, 0, -3.32); the home camera looks at it from the side of -x.
    Room room{.low = {-21, 0, -12}, .high = {-1, 4.4f, 5}, .ambient = {0.2f, 0.21f, 0.23f}};
    for (float x = -18; x <= -3; x += 5) {
        for (float z = -9; z <= 3; z += 4) {
            room.lights.push_back({x, 4.36f, z});
        }
    }
    PlaceBuilder place(RoomLighting(room), static_cast<std::uint64_t>(source.GetInt("seed", 7)),
                       std::move(sheets));
    const Sheet& sheet = place.sheets().surfaces;
    std::vector<FloorGlow> pools;
    Shell(place, room, {Color("#4a5058"), sheet["floor"], 2}, {Color("#c9cdd3"), sheet["wall"], 4},
          Color("#3a3d42"), 1.0f, &pools);

    // Under the roof: steel beams between the rows of lights, a duct and a cable tray along the walls.
    const Rgba girder = Color("#4a5260");
    for (const float x : {-15.5f, -10.5f, -5.5f}) {
        place.Box({x - 0.05f, 3.95f, -12}, {x + 0.05f, 4.4f, 5}, girder);
        place.Box({x - 0.14f, 3.9f, -12}, {x + 0.14f, 3.95f, 5}, girder * 0.9f);
    }
    place.Box({-21, 3.55f, -11.6f}, {-1, 3.95f, -11.1f}, Color("#9aa3ad"));
    for (float x = -20; x < -1; x += 2.5f) {
        place.Box({x, 3.5f, -11.65f}, {x + 0.08f, 4.0f, -11.05f}, Color("#6d757d"));
    }
    place.Box({-21, 3.65f, 4.55f}, {-1, 3.7f, 4.95f}, Color("#30353c"));

    // The bay: a turntable flush with the floor round the car, its ring lit.
    const Vector3 car{-9.24f, 0, -3.32f};
    for (int i = 0; i < 48; ++i) {
        const float a0 = 6.2831853f * i / 48;
        const float a1 = 6.2831853f * (i + 1) / 48;
        const auto at = [&](float a, float r) {
            return car + Vector3(std::cos(a) * r, 0.004f, std::sin(a) * r);
        };
        place.Quad(Coat::lit, {at(a0, 3.2f), at(a0, 3.3f), at(a1, 3.3f), at(a1, 3.2f)}, {0, 1, 0},
                   Color("#1c1f24"));
        place.Quad(Coat::lamp, {at(a0, 3.3f), at(a0, 3.36f), at(a1, 3.36f), at(a1, 3.3f)}, {0, 1, 0},
                   Color("#5fc8f0"));
    }
    place.Disc(car + Vector3(0, 0.004f, 0), 3.2f, Color("#8a919b"), sheet["turntable"]);
    pools.push_back({car + Vector3(0, 0.008f, 0), {8.4f, 8.4f}, Color("#5fc8f0") * 0.06f});

    // The far wall: a bench under a pegboard of tools, the workshop's sign in neon, posters, a roll cab.
    const Rgba steel = Color("#5d646d");
    const Patch& chest = sheet["chest"];
    place.Box({-8, 0, 4.3f}, {-3, 0.88f, 5}, Color("#3c434c"), {.side = chest, .end = chest});
    place.Box({-8.05f, 0.88f, 4.2f}, {-2.95f, 0.95f, 5}, Color("#9a7650"));
    place.Panel(Coat::lit, {-8, 1.15f, 4.97f}, {5, 0, 0}, {0, 1.4f, 0}, sheet["pegboard"]);
    place.Box({-8.05f, 1.1f, 4.93f}, {-2.95f, 1.15f, 5}, Color("#6b5a40"));
    // A vice and a lamp on the bench.
    place.Box({-7.4f, 0.95f, 4.45f}, {-7.0f, 1.15f, 4.7f}, Color("#1f62b8"));
    place.Box({-7.3f, 1.15f, 4.4f}, {-7.1f, 1.22f, 4.75f}, Color("#9aa3ad"));
    place.Pole({-3.6f, 0.95f, 4.7f}, 0.02f, 0.45f, Color("#30353c"), 6);
    place.Box({-3.8f, 1.38f, 4.55f}, {-3.4f, 1.45f, 4.8f}, Color("#30353c"));
    place.RoundGlow({-3.6f, 0.96f, 4.6f}, {0, 1, 0}, {1.2f, 1.0f}, Color("#fff1d0") * 0.25f);
    const Sheet& glows = place.sheets().glows;
    // The sign hangs towards the corner at +x, so that the styling screens' title at the top left stands
    // clear of it on a wide screen too.
    const Vector3 sign{-4.79f, 2.8f, 4.86f};
    const Vector3 signWide{3.64f, 0, 0};
    const Vector3 signHigh{0, 0.68f, 0};
    place.Box(sign + Vector3(-0.1f, -0.03f, 0.04f), sign + signWide + signHigh + Vector3(0.1f, 0.0f, 0.11f),
              Color("#16181c"));
    place.Panel(Coat::glow, sign, signWide, signHigh, glows["neon_garage"]);
    place.RoundGlow(sign + (signWide + signHigh) / 2.0f - Vector3(0, 0, 0.01f), {0, 0, -1}, {5.4f, 1.75f},
                    Color("#9ce2ff") * 0.14f);
    const std::array<std::string_view, 4> posters{"poster_raven", "poster_drag", "poster_voltex",
                                                  "poster_kobalt"};
    for (int i = 0; i < 2; ++i) {
        const float x = -12.9f + i * 1.05f;
        place.Panel(Coat::lit, {x, 1.55f, 4.97f}, {0.88f, 0, 0}, {0, 1.21f, 0}, sheet[posters[i]]);
    }
    ToolChest(place, {-10, 0, 4.5f}, 180, Color("#c0262c"), chest);
    // The wall at +x: two roll cabs under the other posters, shelves of stock, tyres.
    ToolChest(place, {-1.5f, 0, -1}, 90, Color("#1f62b8"), chest);
    ToolChest(place, {-1.5f, 0, -5.5f}, 90, Color("#c0262c"), chest);
    for (int i = 0; i < 2; ++i) {
        const float z = -4.3f + i * 1.25f;
        place.Panel(Coat::lit, {-1.03f, 1.5f, z + 1.04f}, {0, 0, -1.04f}, {0, 1.43f, 0},
                    sheet[posters[2 + i]]);
    }
    Random& random = place.random();
    for (float z = -11; z < -7; z += 2) {
        for (int shelf = 0; shelf < 4; ++shelf) {
            const float y = 0.1f + shelf * 0.8f;
            place.Box({-1.9f, y, z}, {-1, y + 0.05f, z + 1.9f}, steel);
            for (float bz = z + 0.1f; bz < z + 1.7f; bz += 0.55f) {
                place.Box({-1.85f, y + 0.05f, bz}, {-1.1f, y + 0.35f + random.Value() * 0.25f, bz + 0.45f},
                          random.Chance(0.5f) ? Color("#b3864f") : Color("#3a6ea5"),
                          {.side = sheet["carton"], .end = sheet["carton"]});
            }
        }
        place.Box({-1.95f, 0, z}, {-1.9f, 3.3f, z + 0.05f}, steel);
    }
    const Patch& tread = sheet["tread"];
    TyreStack(place, {-2.2f, 0, 2.5f}, 5, tread);
    TyreStack(place, {-2.95f, 0, 3.1f}, 4, tread);
    TyreStack(place, {-2.3f, 0, 3.6f}, 3, tread);
    TyreStack(place, {-15.5f, 0, 4.0f}, 6, tread);
    TyreStack(place, {-14.75f, 0, 4.2f}, 4, tread);
    Drum(place, {-13.9f, 0, 4.3f}, 0.3f, 0.9f, Color("#1c6b3a"), Color("#22803f"));
    Drum(place, {-17.2f, 0, 4.3f}, 0.3f, 0.9f, Color("#c1272d"), Color("#d0333a"));
    // A two-post lift in the next bay: posts, carriages, arms folded back, the beam over it, the pump.
    for (const float z : {-9.3f, 1.7f}) {
        place.Box({-17.1f, 0, z - 0.25f}, {-16.5f, 3.9f, z + 0.25f}, Color("#d8a31a"));
        place.Box({-17.3f, 0, z - 0.45f}, {-16.3f, 0.03f, z + 0.45f}, Color("#4a4f57"));
        place.Box({-17.2f, 0.35f, z - 0.3f}, {-16.4f, 0.7f, z + 0.3f}, Color("#30353c"));
        const float toward = z < 0 ? 1.0f : -1.0f;
        place.Box({-17.0f, 0.4f, std::min(z, z + toward * 1.6f)},
                  {-16.75f, 0.52f, std::max(z, z + toward * 1.6f)}, Color("#30353c"));
        place.Box({-16.6f, 0.4f, std::min(z, z + toward * 1.3f)},
                  {-16.35f, 0.52f, std::max(z, z + toward * 1.3f)}, Color("#30353c"));
    }
    place.Box({-17.05f, 3.9f, -9.5f}, {-16.55f, 4.2f, 1.9f}, Color("#d8a31a"));
    place.Box({-17.6f, 1.0f, 1.4f}, {-17.1f, 1.6f, 2.0f}, Color("#1f62b8"));
    for (float z = -9.1f; z < 1.6f; z += 1.0f) {
        place.Box({-17.0f, 0.005f, z}, {-16.6f, 0.01f, z + 0.5f}, Color("#e0b42a"));
    }
    // The roller door, and the painted walkway to it.
    place.Panel(Coat::lit, {-20.9f, 0.05f, -8}, {0, 0, 7}, {0, 3.75f, 0}, sheet["door"]);
    place.Box({-20.98f, 3.8f, -8.2f}, {-20.6f, 4.3f, -0.8f}, Color("#5d646d"));
    // On the floor, clear of the turntable: a trolley jack by the bench, cones, a creeper.
    place.TurnedBox({-4.4f, 0, 1.9f}, {0.4f, 0.18f, 1.1f}, 30, Color("#c0262c"));
    place.TurnedBox({-4.2f, 0.18f, 2.2f}, {0.06f, 0.06f, 1.1f}, 30, Color("#777777"));
    place.TurnedBox({-13.6f, 0, -10.2f}, {0.5f, 0.1f, 1.1f}, 75, Color("#2a2a2d"));
    for (const Vector3& cone : {Vector3(-13.2f, 0, 2.4f), Vector3(-12.5f, 0, 2.9f)}) {
        place.Box(cone - Vector3(0.2f, 0, 0.2f), cone + Vector3(0.2f, 0.04f, 0.2f), Color("#ff6a00"));
        place.Pole(cone, 0.09f, 0.5f, Color("#ff6a00"), 8);
        place.Box(cone + Vector3(-0.1f, 0.25f, -0.1f), cone + Vector3(0.1f, 0.32f, 0.1f), Color("#f2f2f2"));
    }

    // The floor is polished: the ceiling's panels and the neon show in it, as the home camera sees them.
    const Vector3 eye{-14.146f, 1.31f, -3.578f};
    const Patch& soft = glows["panel"];
    for (const Vector3& light : room.lights) {
        const Vector3 h(0.5f, 0, 1.2f);
        const std::array<Vector3, 4> panel{light + Vector3(-h.x, 0, -h.z), light + Vector3(-h.x, 0, h.z),
                                           light + Vector3(h.x, 0, h.z), light + Vector3(h.x, 0, -h.z)};
        const std::array<Vector3, 4> image = Mirrored(eye, panel, 0.009f);
        // Not where the car stands between the floor and the panel.
        const Vector3 middle = (image[0] + image[2]) / 2.0f;
        bool hidden = false;
        for (float t = 0; t <= 1; t += 0.05f) {
            const Vector3 p = glm::mix(middle, light, t);
            hidden = hidden || (p.y < 1.5f && glm::length(Vector2(p.x - car.x, p.z - car.z)) < 2.4f);
        }
        if (hidden) {
            continue;
        }
        place.Quad(Coat::glow, image, {0, 1, 0}, Color("#9a9892"), soft);
        pools.push_back(
            {Mirrored(eye, {light, light, light, light}, 0.008f)[0], {2.4f, 4.2f}, Color("#fff6e0") * 0.05f});
    }
    place.Quad(Coat::glow,
               Mirrored(eye, {sign, sign + signHigh, sign + signWide + signHigh, sign + signWide}, 0.009f),
               {0, 1, 0}, Color("#3c3c3c"), glows["neon_garage"]);

    const Vector3 ambient{0.52f, 0.53f, 0.56f};
    // Nothing in the room is as far as the fog's start from an eye inside it (see DrawCheaply).
    nlohmann::json lighting = {{"fog", {{"color", {0.2f, 0.21f, 0.23f}}, {"start", kFogStart}, {"end", 200}}},
                               {"probes",
                                {{{"position", {-9, 1, -3}},
                                  {"terms", {{ambient.x, ambient.y, ambient.z}, {0.18f, 0.18f, 0.18f}}}}}}};
    Model model = place.Finish("garage_player", {{"components", RootComponents(paths)}},
                               {ReflectionNode(paths, {-11, 2.2f, -3.5f}, {20, 4.4f, 17}, false),
                                SunNode(normalize(Vector3(0.2f, 1, 0.3f)), {0.9f, 0.88f, 0.84f, 1})});
    const Patch& white = place.sheets().surfaces["plain"];
    DrawCheaply(model, room, eye, (white.low + white.high) / 2.0f);
    LayPools(model, room, pools);
    return {std::move(model), Vector3(-11, 2.2f, -3.5f), std::move(lighting)};
}

PlaceArt BuildShowroom(const Json& source, const PlacePaths& paths, Sheets sheets) {
    // The four places, a little beyond where their cameras aim, so that each car fills its picture.
    const std::array<std::array<Vector3, 2>, 4> views{
        {{Vector3(2.88f, 1.03f, -4.86f), Vector3(1.202901f, 0.5526071f, -6.761536f)},
         {Vector3(2.24f, 1.04f, -0.02f), Vector3(-0.3345611f, 0.5422539f, -0.6199865f)},
         {Vector3(2.05f, 1.11f, 5.41f), Vector3(-0.1778109f, 0.6613876f, 5.594408f)},
         {Vector3(3.72f, 1.02f, 17.68f), Vector3(0.963845f, 0.4963481f, 17.30812f)}}};
    std::array<Vector3, 4> slots{};
    for (std::size_t i = 0; i < views.size(); ++i) {
        const Vector3 along = views[i][1] - views[i][0];
        slots[i] = Vector3(views[i][1].x, 0, views[i][1].z) + normalize(Vector3(along.x, 0, along.z)) * 2.4f;
    }
    const std::array<float, 4> yaws{0, 45, 40, 30};
    Room room{.low = {-9, 0, -14},
              .high = {10, 6, 25},
              .lightColor = {0.9f, 0.95f, 1.0f},
              .ambient = {0.5f, 0.52f, 0.56f}};
    for (const Vector3& slot : slots) {
        room.lights.push_back(slot + Vector3(0, 5.96f, -1.6f));
        room.lights.push_back(slot + Vector3(0, 5.96f, 1.6f));
    }
    PlaceBuilder place(RoomLighting(room), static_cast<std::uint64_t>(source.GetInt("seed", 5)),
                       std::move(sheets));
    const Sheet& sheet = place.sheets().surfaces;
    Shell(place, room, {Color("#c9ced6"), sheet["floor"], 3}, {Color("#b4bcc6"), sheet["wall"], 4.5f},
          Color("#c0c6ce"), 1.5f, nullptr, 3.0f);
    const Sheet& glows = place.sheets().glows;
    // Lit displays let into the walls behind the cars, each in a dark frame, with its halo and its image in
    // the floor as the camera nearest it sees it. The images lie under the plinths' tops, which hide them
    // where the two meet.
    constexpr float kDisplayWide = 1.3f;
    constexpr float kDisplayHigh = kDisplayWide * 320 / 224;
    const auto display = [&](const Vector3& corner, const Vector3& right, const Vector3& eye, bool car) {
        const Vector3 out = normalize(cross(Vector3(0, 1, 0), right));
        const Vector3 across = normalize(right) * 0.06f;
        place.Panel(Coat::lit, corner - across - Vector3(0, 0.06f, 0), right + across * 2.0f,
                    {0, kDisplayHigh + 0.12f, 0}, {}, Color("#1a2028"));
        const Vector3 a = corner + out * 0.01f;
        const Vector3 up(0, kDisplayHigh, 0);
        place.Panel(Coat::lamp, a, right, up, sheet[car ? "lightbox_car" : "lightbox"], Color("#b4c0cc"));
        place.RoundGlow(a + (right + up) / 2.0f + out * 0.04f, out, {2.6f, 3.2f}, Color("#9ce2ff") * 0.1f);
        place.Quad(Coat::glow, Mirrored(eye, {a, a + up, a + up + right, a + right}, 0.012f), {0, 1, 0},
                   Color("#bfe7fb") * 0.4f, glows["panel"]);
    };
    // The two pictures take turns along each wall.
    for (const auto& [x, car] : std::array<std::pair<float, bool>, 4>{
             {{4.4f, true}, {1.8f, false}, {-0.8f, true}, {-3.4f, false}}}) {
        display({x + kDisplayWide / 2, 1.0f, room.low.z + 0.02f}, {-kDisplayWide, 0, 0}, views[0][0], car);
    }
    // And in the gaps between the backdrops of the last two cars and beyond the last.
    for (const auto& [z, view] :
         std::array<std::pair<float, std::size_t>, 4>{{{10.3f, 2}, {12.5f, 2}, {21.5f, 3}, {23.7f, 3}}}) {
        display({room.low.x + 0.02f, 1.0f, z - kDisplayWide / 2}, {0, 0, kDisplayWide}, views[view][0],
                z < 11 || z > 23);
    }
    Node cars{.name = "cars"};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const Vector3& slot = slots[i];
        // The plinth stands a little proud of the floor and of the pools of light on it, and its ring is
        // fine enough to stay round where the camera comes close.
        constexpr int kRound = 160;
        constexpr float kProud = 0.02f;
        for (int s = 0; s < kRound; ++s) {
            const float a0 = 6.2831853f * s / kRound;
            const float a1 = 6.2831853f * (s + 1) / kRound;
            const auto at = [&](float a, float r, float y) {
                return slot + Vector3(std::cos(a) * r, y, std::sin(a) * r);
            };
            place.Quad(
                Coat::lamp,
                {at(a0, 2.9f, kProud), at(a0, 3.0f, kProud), at(a1, 3.0f, kProud), at(a1, 2.9f, kProud)},
                {0, 1, 0}, Color("#9ce2ff"));
            const Vector3 out =
                normalize(Vector3(std::cos(a0) + std::cos(a1), 0, std::sin(a0) + std::sin(a1)));
            place.Quad(Coat::lit,
                       {at(a0, 3.0f, 0), at(a0, 3.0f, kProud), at(a1, 3.0f, kProud), at(a1, 3.0f, 0)}, out,
                       Color("#8c949e"));
        }
        place.Disc(slot + Vector3(0, kProud, 0), 2.9f, Color("#c8ced8"), sheet["plinth"], kRound);
        Dress(place, slot,
              normalize(Vector3(views[i][1].x - views[i][0].x, 0, views[i][1].z - views[i][0].z)));
        place.RoundGlow(slot + Vector3(-5.5f, 2.2f, 0), {1, 0, 0}, {7, 3.4f}, Color("#5fc8f0") * 0.2f);
        // A backdrop panel behind each car, lit along its top edge.
        place.Box(slot + Vector3(-6.6f, 0, -3.5f), slot + Vector3(-6.3f, 4.2f, 3.5f), kWhite,
                  {.side = sheet["backdrop"], .end = sheet["backdrop"].Part({0, 0}, {0.02f, 1})});
        place.LampBox(slot + Vector3(-6.32f, 4.0f, -3.4f), slot + Vector3(-6.28f, 4.1f, 3.4f),
                      Color("#9ce2ff"));
        place.LampBox(slot + Vector3(-6.32f, 0.3f, -3.4f), slot + Vector3(-6.28f, 0.36f, 3.4f),
                      Color("#9ce2ff"));
        // Beyond the rope, clear of the car and the texts over it: a wheel on a stand to the left, a part
        // on a plinth to the right, and two banners hung high on either side.
        const Vector3 ahead =
            normalize(Vector3(views[i][1].x - views[i][0].x, 0, views[i][1].z - views[i][0].z));
        const Vector3 right(ahead.z, 0, -ahead.x);
        WheelOnStand(place, slot + ahead * 2.0f - right * 4.6f, -ahead + right * 0.5f);
        PartOnPlinth(place, slot + ahead * 2.6f + right * 4.4f);
        for (const float side : {-2.6f, 2.6f}) {
            const Vector3 top = slot + ahead * 4.5f + right * side + Vector3(0, 6, 0);
            const Vector3 across = right * 0.5f;
            place.Beam(top - across * 1.1f - Vector3(0, 0.03f, 0), top + across * 1.1f - Vector3(0, 0.03f, 0),
                       0.06f, Color("#c9d0d8"));
            place.Panel(Coat::lit, top - across - Vector3(0, 3.8f, 0), across * 2.0f, {0, 3.8f, 0},
                        sheet["banner"]);
        }
        // The backdrop's lines of light, mirrored in the polished floor as this car's camera sees them, under
        // the plinths' tops as the displays' are.
        const Vector3 eye = views[i][0];
        for (const float y : {0.3f, 4.0f}) {
            const Vector3 a = slot + Vector3(-6.3f, y, -3.4f);
            const Vector3 b = slot + Vector3(-6.3f, y + 0.08f, 3.4f);
            place.Quad(Coat::glow,
                       Mirrored(eye, {a, Vector3(a.x, b.y, a.z), b, Vector3(b.x, a.y, b.z)}, 0.012f),
                       {0, 1, 0}, Color("#5fc8f0") * (y < 1 ? 0.5f : 0.3f), glows["panel"]);
        }
        place.Quad(Coat::glow,
                   Mirrored(eye,
                            {slot + Vector3(-6.3f, 0.4f, -3.4f), slot + Vector3(-6.3f, 4.0f, -3.4f),
                             slot + Vector3(-6.3f, 4.0f, 3.4f), slot + Vector3(-6.3f, 0.4f, 3.4f)},
                            0.011f),
                   {0, 1, 0}, Color("#2d6f9c") * 0.35f, glows["panel"]);
        const glm::quat turn = glm::angleAxis(glm::radians(yaws[i]), Vector3(0, 1, 0));
        cars.children.push_back(
            {.name = std::to_string(i), .position = slot + Vector3(0, kProud, 0), .rotation = turn});
    }
    const Vector3 ambient{0.62f, 0.64f, 0.68f};
    nlohmann::json lighting = {
        {"fog", {{"color", {0.7f, 0.74f, 0.8f}}, {"start", 40}, {"end", 250}}},
        {"probes",
         {{{"position", {0, 1, 5}}, {"terms", {{ambient.x, ambient.y, ambient.z}, {0.2f, 0.2f, 0.22f}}}}}}};
    return {
        place.Finish("car_choose", {{"components", RootComponents(paths)}},
                     {ReflectionNode(paths, {0, 3, 5}, {19, 6, 39}, false),
                      SunNode(normalize(Vector3(0.3f, 1, -0.2f)), {0.95f, 0.97f, 1, 1}), std::move(cars)}),
        Vector3(0, 3, 5), std::move(lighting)};
}

}  // namespace Tavro::Bake
