/*
 * Reads a page's picture on first need, keeps one channel of it, and hands the glyphs that lie
 * within it to GlyphPacker.
 */
#include "ui/text/glyph.h"

#include <stdexcept>

#include "engine/resources/resources.h"
#include "ui/text/glyph_packer.h"

namespace YarroSDK::UI {

void GlyphsPage::Load() {
    if (std::exchange(loaded_, true)) {
        return;
    }
    // Not through the cache of resources, which would keep all four channels.
    const std::optional<std::string> file = Engine::Resources::ReadFile(path_ + ".png");
    if (!file) {
        throw std::runtime_error("Characterlist '" + path_ + "' texture not found");
    }
    Engine::Image page;
    try {
        page = Engine::Image::FromPng(*file);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("Characterlist '" + path_ +
                                 "' texture read failed. Check read/write flag.\nMessage: " + error.what());
    }
    values_ = Engine::Image(page.width, page.height, Engine::PixelFormat::alpha);
    const std::size_t channels = page.channels();
    for (std::size_t i = 0; i < values_.bytes.size(); ++i) {
        // Takes the last channel of each pixel: with four channels, pixel 0 comes from byte 3 and
        // pixel 1 from byte 7; with one channel, byte i is copied as it is.
        values_.bytes[i] = page.bytes[(i + 1) * channels - 1];
    }
}

void Glyph::PackToAtlas() {
    page->Load();
    // After a failed load the page is still empty, and this check then turns its glyphs away
    // before the packer would copy from it.
    if (sourcePositionX + sourceWidth > page->values().width ||
        sourcePositionY + sourceHeight > page->values().height) {
        throw std::runtime_error("glyph " + std::to_string(unicode) + " lies outside its page");
    }
    GlyphPacker::Insert(*this);
}

}  // namespace YarroSDK::UI
