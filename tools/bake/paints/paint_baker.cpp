/*
 * Plans the jobs that turn the JSON of paints and of the studio into PNG maps. Each paint becomes
 * one job with two look-up maps, and the studio becomes one job whose picture is a cube's six
 * faces side by side. The pictures are all drawn by Painted, which asks a function for the colour
 * at each pixel; the colours come from hexadecimal strings, blended by Gradient or Lerp.
 */
#include "bake/paints/paint_baker.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "bake/image/image.h"
#include "core/numbers.h"
#include "core/vectors.h"

namespace Tavro::Bake {
namespace {

Vector3 ColorOf(const Json& text) {
    // The first character is skipped and the rest read as hexadecimal, so "#ff8000" gives
    // 0xff8000. std::stoul throws if no digit follows.
    return HexColor(std::stoul(text.AsString().substr(1), nullptr, 16));
}

/// Through evenly spaced colours.
Vector3 Gradient(const Json& colors, float progress) {
    const int last = static_cast<int>(colors.size()) - 1;
    // With 3 colours, progress 0.75 gives place 1.5: halfway between colours 1 and 2. At progress
    // 1 the place is 2, and the min below keeps the upper index on the last colour.
    const float place = Clamp01(progress) * static_cast<float>(last);
    const int below = Truncate(place);
    return Lerp(ColorOf(colors.GetObject(below)), ColorOf(colors.GetObject(std::min(below + 1, last))),
                glm::fract(place));
}

/// `colorAt` takes the uv of a pixel's middle.
template <class ColorAt>
Image Painted(int width, int height, ColorAt colorAt) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Row 0 is the top of the picture but v grows upward, so rows are counted from the
            // bottom: in a picture 2 high, row 0 has v = 0.75.
            const Vector2 uv = (Vector2(x, height - 1 - y) + 0.5f) / Vector2(width, height);
            image.At(x, y) = round(Rgba(clamp(colorAt(uv), 0.0f, 1.0f), 1) * 255.0f);
        }
    }
    return image;
}

/// From the surface's outline to where it faces the eye.
Image AmbientMap(const Json& paint) {
    // The list runs the other way: its first colour is for facing the eye and its last for the
    // outline.
    return Painted(64, 1, [&](Vector2 uv) { return Gradient(paint["colors"], 1 - uv.x); });
}

/// Across, from facing away from the light to facing it; upward, how squarely it mirrors the light.
Image BrdfMap(const Json& paint, bool metallic) {
    const Vector3 color = ColorOf(paint["colors"].GetObject(0));
    const Vector3 shine =
        paint.Contains("shine") ? ColorOf(paint["shine"]) : Lerp(color, Vector3(1), 0.5f) * 0.3f;
    return Painted(32, 64, [&](Vector2 uv) {
        const float lit = 2 * uv.x - 1;
        // Light reaches a little past the edge of the lit side: this is 0 at lit = -0.15, about
        // 0.13 at 0 and 1 at 1, before the scaling.
        const float diffuse = Clamp01((lit + 0.15f) / 1.15f) * (metallic ? 0.2f : 0.5f);
        // The smoothstep removes the highlight where the surface faces away from the light; it has
        // full strength from lit = 0.3.
        const float highlight = std::pow(uv.y, metallic ? 7.0f : 3.5f) * glm::smoothstep(0.0f, 0.3f, lit);
        return color * diffuse + shine * highlight;
    });
}

Vector3 DirectionOnCube(Vector2 uvOnStrip) {
    constexpr Vector3 kAhead[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    // At uvOnStrip.x = 0.75 the product is 4.5: face 4, looking along +z, at its middle. x must
    // stay below 1, which the pixel middles from Painted do.
    const Vector3 ahead = kAhead[Truncate(uvOnStrip.x * 6)];
    // The faces along y need another up, since a cross product of parallel vectors is zero.
    const Vector3 up = ahead.y == 0 ? Vector3(0, 1, 0) : Vector3(0, 0, -ahead.y);
    const Vector2 place = Vector2(glm::fract(uvOnStrip.x * 6), uvOnStrip.y) * 2.0f - 1.0f;
    return normalize(ahead + cross(up, ahead) * place.x + up * place.y);
}

/// 1 within `range`, fading to 0 over `softness` around its ends.
float Within(float offset, float size, float softness) {
    // The edge itself gets one half: with size 20 and softness 2, an offset of 8 gives 1, 10 gives
    // 0.5 and 12 gives 0. The softness must be above 0.
    return glm::smoothstep(-softness, softness, size / 2 - std::abs(offset));
}

Image StudioCube(const Json& studio) {
    constexpr int kSide = 128;
    return Painted(6 * kSide, kSide, [&](Vector2 uv) {
        const Vector3 direction = DirectionOnCube(uv);
        const float yaw = std::atan2(direction.x, direction.z) * kRadiansToDegrees;
        const float pitch = std::asin(direction.y) * kRadiansToDegrees;

        Vector3 color = Gradient(studio[pitch < 0 ? "floor" : "walls"], std::abs(pitch) / 90);
        for (const Json& light : studio["lights"]) {
            const float softness = light.GetFloat("soft", 2);
            // Takes the short way round: yaw -170 against a light at 170 differs by 20 degrees,
            // not -340.
            const float across = std::remainder(yaw - light["at"].GetFloat(0), 360.0f);
            const float share = Within(across, light["size"].GetFloat(0), softness * 3) *
                                Within(pitch - light["at"].GetFloat(1), light["size"].GetFloat(1), softness);
            // Lights are laid over each other in file order, so a later one covers an earlier one.
            color = Lerp(color, ColorOf(light["color"]), share);
        }
        return color;
    });
}

void PlanPaint(Plan& plan, const std::string& id, const Json& paint) {
    const std::string name = "textures/paint/" + id;
    // The paint's own JSON is the job's setting and the file is no input, so editing one paint
    // bakes only that one again. The id, which chooses the metallic look, counts through the name.
    plan.Add({.name = name, .settings = paint.Encode(), .bake = [=] {
                  return Outputs{{name + "_ambient.png", AmbientMap(paint).ToPng()},
                                 {name + "_brdf.png", BrdfMap(paint, id.starts_with("metallic")).ToPng()}};
              }});
}

}  // namespace

void PlanPaints(Plan& plan) {
    for (const Source& file : plan.Take("cars/paints.json", "")) {
        const Json paints = file.ReadJson();
        for (const auto& [id, paint] : paints.members()) {
            PlanPaint(plan, id, paint);
        }
    }
    for (const Source& file : plan.Take("cars/studio.json", "")) {
        plan.Add({.name = file.name, .inputs = {file}, .bake = [=] {
                      return Outputs{{"textures/car/studio.png", StudioCube(file.ReadJson()).ToPng()}};
                  }});
    }
}

}  // namespace Tavro::Bake
