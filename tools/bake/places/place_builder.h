#pragma once

#include <array>
#include <functional>
#include <map>
#include <span>
#include <string>

#include "bake/mesh/model.h"
#include "core/random.h"

namespace Tavro::Bake {

/// What a place's surfaces are drawn with. Each is one draw call for each stretch of the place.
enum class Coat {
    lit,   ///< Baked light in the vertex colours, through the fog.
    glow,  ///< Added light: halos, neon, reflections on a wet road. Soft-edged by its texture.
    sky,   ///< Far away and unfogged.
    lamp,  ///< Drawn with `lit`, but gives its own light: lamps, lit windows, neon tubes.
    /// The road, lit as `lit` is, with a second picture of its surface smeared along the track that shows
    /// as the camera gathers speed. One draw call for the whole place.
    road,
    /// Small plain pieces near the track (posts, stripes, road marks), which the camera's motion smears
    /// along it. Lit as `lit` is, or as `lamp` where they give their own light; one draw call for the place.
    passing,
};

/// Where a picture lies in one of the place's sheets, in texture space (v = 0 at the bottom). An empty patch
/// is plain white.
struct Patch {
    Vector2 low{0};
    Vector2 high{0};

    bool empty() const { return low == high; }
    /// A part of it, in fractions of its width and height from its bottom left corner.
    Patch Part(Vector2 from, Vector2 to) const {
        return {glm::mix(low, high, from), glm::mix(low, high, to)};
    }
};

/// After a picture's name, the name of its copy smeared along v, as a surface along the track looks from a
/// camera that passes it fast (see `SmearAlongV`).
inline constexpr std::string_view kSmeared = "-smeared";

/// The picture blurred along its columns by `fraction` of its height, wrapping round, as it repeats.
Image SmearAlongV(const Image& picture, float fraction);

/// Pictures packed into one texture, by name.
struct Sheet {
    Image image;
    std::map<std::string, Patch, std::less<>> patches;

    /// Throws if there is no picture of that name.
    const Patch& operator[](std::string_view name) const;
};

/// A sheet for each coat that has a texture. The surfaces' sheet must have a white picture named "plain".
struct Sheets {
    Sheet surfaces;  ///< For `lit` and `lamp`.
    Sheet glows;
    Sheet sky;  ///< May be empty: the sky is then drawn in its vertex colours alone. Else has "plain" too.
};

/// The pictures on the sides of a box: its top, its long sides (across x) and its ends (across z). Each is
/// upright as seen from outside.
struct Faces {
    Patch top, side, end;
};

/// The light that falls on a point of a surface that faces along a normal: its colour is multiplied by it.
using Lighting = std::function<Vector3(const Vector3& position, const Vector3& normal)>;

/// Gathers a place's surfaces, lights them once, and cuts them into stretches along the track so that the
/// renderer can leave out those out of view. Deterministic: it draws its chance from its own seed.
class PlaceBuilder {
public:
    PlaceBuilder(Lighting lighting, std::uint64_t seed, Sheets sheets, float stretch = 160);

    /// A flat four-sided piece. The corners go round its face in either order; `normal` says where it faces.
    /// A patch is laid with its bottom left on the first corner and its top on the second.
    void Quad(Coat coat, const std::array<Vector3, 4>& corners, const Vector3& normal, Rgba color,
              const Patch& patch = {});
    /// The same with a colour for each corner.
    void Shaded(Coat coat, const std::array<Vector3, 4>& corners, const Vector3& normal,
                const std::array<Rgba, 4>& colors, const Patch& patch = {});
    /// A picture upright on a flat piece: `right` and `up` span it from its bottom left corner, and it faces
    /// towards the viewer who sees `right` go to the right.
    void Panel(Coat coat, const Vector3& corner, const Vector3& right, const Vector3& up, const Patch& patch,
               Rgba color = kWhite);
    /// A box along the axes, without its underside. Faces that point down the track are kept too.
    void Box(const Vector3& low, const Vector3& high, Rgba color, const Faces& faces = {});
    /// A box turned by `yaw` degrees about its foot's centre.
    void TurnedBox(const Vector3& foot, const Vector3& size, float yaw, Rgba color, const Faces& faces = {});
    /// A soft spot of added light, facing along `normal`, `size` wide and high: a round one unless another
    /// picture of the glows' sheet is given.
    void Glow(const Vector3& center, const Vector3& normal, Vector2 size, Rgba color,
              const Patch& patch = {});
    /// A round glow as `Glow` draws it, cut from its square to the octagon round the circle past which it
    /// adds less than half a step of an 8-bit channel, so that the rasteriser blends only where it shows.
    void RoundGlow(const Vector3& center, const Vector3& normal, Vector2 size, Rgba color);
    /// A flat round piece facing up, a picture laid over it if one is given.
    void Disc(const Vector3& centre, float radius, Rgba color, const Patch& patch = {}, int segments = 48);
    /// A square bar `thickness` across from one point to another, without its ends: a brace, a strut.
    void Beam(const Vector3& from, const Vector3& to, float thickness, Rgba color);
    /// An upright cylinder of `sides` faces, a picture wrapped round it if one is given.
    void Pole(const Vector3& foot, float radius, float height, Rgba color, int sides = 6,
              const Patch& patch = {});
    /// A box of `lamp` faces.
    void LampBox(const Vector3& low, const Vector3& high, Rgba color);
    /// A piece of the road between corners as `Shaded` takes them, its picture and the same picture smeared
    /// along the track laid alike.
    void Road(const std::array<Vector3, 4>& corners, const std::array<Rgba, 4>& colors, const Patch& picture,
              const Patch& smeared);
    /// A plain box along the axes, near the track, that the camera's motion smears along it: its face towards
    /// +x, its top and its ends, each seen from the camera's side of the track; flat, its top alone. `glows`
    /// gives it its own light, as `LampBox`.
    void PassingBox(const Vector3& low, const Vector3& high, Rgba color, bool glows = false);

    /// What is added from here to `Together()` goes into a node of its own, apart from the stretches, that
    /// the game shows or hides as one; it starts hidden unless `shown`.
    void Apart(std::string name, bool shown);
    void Together();

    Random& random() { return random_; }
    const Sheets& sheets() const { return sheets_; }
    Vector3 LightAt(const Vector3& position, const Vector3& normal) const {
        return lighting_(position, normal);
    }

    /// The whole place under one root node, which takes `extras`.
    Model Finish(std::string name, Extras extras, std::vector<Node> children = {});

private:
    Mesh& Into(Coat coat, float z);
    /// A face of a passing box, from `z0` to `z1` along the track, spanned across it by `across`.
    void PassingFace(const Vector3& from, const Vector3& across, float z0, float z1, const Vector3& normal,
                     Rgba color, bool glows);
    void PassingQuad(const std::array<Vector3, 4>& corners, const std::array<Vector2, 4>& moves,
                     const Vector3& normal, Rgba color, bool glows);
    void Add(Coat coat, const std::array<Vector3, 4>& corners, const Vector3& normal,
             const std::array<Rgba, 4>& colors, const std::array<Vector2, 4>& uvs);

    Lighting lighting_;
    Random random_;
    Sheets sheets_;
    Vector2 plain_;
    Vector2 skyPlain_;
    float stretch_;
    std::map<int, std::map<Coat, Mesh>> stretches_;
    struct Group {
        std::string name;
        bool shown = true;
        std::map<Coat, Mesh> coats;
    };
    std::vector<Group> apart_;
    bool inGroup_ = false;
    /// The road and the passing pieces of the whole place, outside the stretches.
    std::map<Coat, Mesh> along_;
};

/// A round glow that lies flat on a floor and faces up, as `PlaceBuilder::RoundGlow` takes it.
struct FloorGlow {
    Vector3 centre;
    Vector2 size;
    Rgba color;
};

/// Round glows on one floor added into one picture, and the pieces of that floor where their sum shows, with
/// the picture laid over them in vertex colours that bring it back to its strength: the light that each glow
/// blended on its own, in one blend. Its picture is meant to be filtered bilinearly and clamped at its edges.
struct FloorLayer {
    Mesh mesh;
    Image picture;
};

/// The layer of `glows` over the floor from `low` to `high` (x and z), `height` above it. Empty if they add
/// nothing that shows.
FloorLayer LayFloorGlows(std::span<const FloorGlow> glows, Vector2 low, Vector2 high, float height);

/// Takes out of `mesh` the triangles that have no picture, each of whose corners lies on `plain`, the white
/// texel of the surfaces' sheet: drawn without the texture they look the same, and the rasteriser skips the
/// filtered read. The two meshes keep only the vertices that their triangles use, in the order first used,
/// and the triangles keep their order.
Mesh TakePlain(Mesh& mesh, Vector2 plain);

/// A colour from "#rrggbb".
Rgba Color(std::string_view hex);
/// The glows that every place has: a round "spot" that fades to nothing at its edge, and a "streak", long and
/// broken by ripples, as a light is mirrored in a wet road, brightest near its foot (its bottom edge).
std::vector<std::pair<std::string, Image>> GlowPictures();

}  // namespace Tavro::Bake
