#pragma once

#include <string>

#include "core/object.h"
#include "engine/render/image.h"

namespace YarroSDK::UI {

/// One picture of a character list. It is loaded when the first of its glyphs is printed.
class GlyphsPage final : public Object {
public:
    explicit GlyphsPage(std::string path) : path_(std::move(path)) {}

    /// Throws if the texture is missing. It tries only once, and such a page stays empty.
    void Load();
    bool loaded() const { return loaded_; }
    /// The distance field, one byte to a pixel.
    const Engine::Image& values() const { return values_; }

private:
    std::string path_;
    Engine::Image values_;
    bool loaded_ = false;
};

/// One character of a character list.
struct Glyph final : Object {
    /// Throws if its pixels cannot be had or the atlas has no room.
    void PackToAtlas();

    char32_t unicode = 0;

    // In font units, from the pen and the line's top.
    Vector2 planeOffset;
    Vector2 planeSize;
    float addX = 0;

    // In the glyph atlas, where the top row has the lower v. They change when it grows.
    bool packetToAtlas = false;
    Vector2 uvPosition;
    Vector2 uvSize;

    // In pixels from the page's top left.
    Ref<GlyphsPage> page;
    int sourcePositionX = 0;
    int sourcePositionY = 0;
    int sourceWidth = 0;
    int sourceHeight = 0;
};

}  // namespace YarroSDK::UI
