/*
 * Sets up a GUI for tests and paints the sprites they use. The constructor starts the toolkit,
 * makes the GUI and its screen element, queues an update that renews itself every frame, and runs
 * one frame. Sprites are computed pixel by pixel into one image, which is registered with a text
 * map of where each one lies.
 */
#include "tests/ui/support/stage.h"

#include <cmath>

#include <fmt/core.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "core/numbers.h"
#include "engine/render/texture.h"
#include "framework/application.h"
#include "ui/rect.h"

namespace YarroSDK::UI {
namespace {

constexpr int kSide = 64;
/// With a margin, so that no sprite bleeds into its neighbour.
constexpr int kCell = kSide + 4;

/// Each takes a point from the sprite's middle, with y upward.
struct Drawing {
    const char* name;
    Rgba (*paint)(Vector2 point);
};

// White at the given shade, with an edge one pixel wide: the alpha is 1 at half a pixel inside the
// outline, 0.5 on it and 0 at half a pixel outside.
Rgba Shape(float distanceOutside, float shade = 1) {
    return {Vector3(shade), Clamp01(0.5f - distanceOutside)};
}

Rgba Plate(Vector2 point) {
    // Distance to a square with corners of radius 13: the sides lie 18 + 13 = 31 from the middle,
    // just inside the sprite's half of 32.
    const float distance = glm::length(glm::max(glm::abs(point) - 18.0f, 0.0f)) - 13;
    // The body is 0.72 at mid-height and lighter towards the top. The rim turns from body shade to
    // white between 3 and 2 pixels inside the outline.
    return Shape(distance, Lerp(0.72f + point.y / 250, 1.0f, distance + 3));
}

Rgba Quarters(Vector2 point) {
    if (point.y > 0) {
        return point.x < 0 ? Rgba(1, 0, 0, 1) : Rgba(0, 1, 0, 1);
    }
    return point.x < 0 ? Rgba(0, 0, 1, 1) : kWhite;
}

constexpr Drawing kDrawings[] = {
    {"disc", [](Vector2 point) { return Shape(glm::length(point) - 31); }},
    {"ring", [](Vector2 point) { return Shape(std::abs(glm::length(point) - 26) - 5); }},
    {"plate", Plate},
    {"quarters", Quarters},
};

void RegisterSprites(std::string_view name) {
    Engine::Image image(kCell * static_cast<int>(std::size(kDrawings)), kCell);
    std::string map;
    int left = 0;
    for (const Drawing& drawing : kDrawings) {
        for (int y = 0; y < kCell; ++y) {
            for (int x = 0; x < kCell; ++x) {
                // Samples the middle of the pixel, so columns 33 and 34 of a cell fall at -0.5 and
                // 0.5, and no sample lands on an axis.
                image.SetPixel(left + x, y, drawing.paint(Vector2(x, y) + 0.5f - kCell / 2.0f));
            }
        }
        const Vector2 size(image.width, image.height);
        // Row 0 is the bottom of the drawing, so the map goes from the top left corner to the
        // bottom right. For the second sprite, left is 68 and the corners are (70, 66) and (134,
        // 2), divided by the image size.
        const Vector2 from = Vector2(left + 2, 2 + kSide) / size;
        const Vector2 to = Vector2(left + 2 + kSide, 2) / size;
        map += fmt::format("{}:{} {} {} {} {} {}\n", drawing.name, from.x, from.y, to.x, to.y, kSide, kSide);
        left += kCell;
    }
    Atlas::Add(name, Make<Engine::Texture>(std::move(image)), map,
               [](int pixels) { return Unit::SH(static_cast<float>(pixels) / 1080); });
}

/// As an environment would: inside the frame cycle, only while active, and again after a throw.
void UpdateEveryFrame(GUI& gui) {
    const auto update = [&gui] {
        // Queues the next frame's call before updating, so an exception from Update cannot break
        // the chain.
        UpdateEveryFrame(gui);
        if (GUI::active() == &gui) {
            gui.Update();
        }
    };
    Application::ExecuteBeforeUpdate({&gui, update});
}

}  // namespace

Stage::Stage(Engine::HeadlessEngine& engine) : sdk_(engine.runtime()), gui_(Make<GUI>("stage")) {
    GUI::tapZoneSize = 0.02f * GUI::screenHeight();
    // The correction widens the element by a pixel on each side, beyond the root's own size.
    screen_ = gui_->rootNode().Add<Rect>({"screen", "size:100%;pc:1;"});
    UpdateEveryFrame(*gui_);
    engine.Step();
}

Stage::~Stage() {
    // Runs before the members are destroyed, so the GUI is removed while sdk_ is still alive.
    gui_->Remove();
}

Atlas& Stage::Sprites() {
    constexpr std::string_view kName = "stage";
    // The atlas is registered by name and outlasts a single call, so it is painted only when it is
    // not there yet.
    if (!Atlas::ContainsAtlas(kName)) {
        RegisterSprites(kName);
    }
    return Atlas::Get(kName);
}

}  // namespace YarroSDK::UI
