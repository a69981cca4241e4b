/*
 * Places glyphs in one shared atlas: a binary tree of rectangles finds the room, the pixels go
 * into a canvas in memory, and a queued flush uploads that canvas to the texture. Glyphs that
 * arrive while a flush is queued share it. When the tree has no room, the state grows the shorter
 * side and inserts the old glyphs into an empty tree and canvas, which rewrites their uv; the
 * version goes up so that labels can notice. Init must come before any call that reaches the
 * state.
 */
#include "ui/text/glyph_packer.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/log.h"
#include "engine/render/texture.h"
#include "framework/application.h"
#include "ui/text/glyph.h"

namespace YarroSDK::UI {
namespace {

/// A rectangle of the atlas: free, or with a glyph in its corner and the rest split in two.
struct Node {
    Node(const glm::ivec2& corner, const glm::ivec2& room) : position(corner), size(room) {}

    /// The first node that had room, or null.
    Node* Insert(Glyph& newcomer) {
        // A taken node has both children, since they are made together with its glyph.
        if (glyph) {
            Node* found = childA->Insert(newcomer);
            return found ? found : childB->Insert(newcomer);
        }
        const glm::ivec2 used(newcomer.sourceWidth, newcomer.sourceHeight);
        const glm::ivec2 left = size - used;
        if (left.x < 0 || left.y < 0) {
            return nullptr;
        }
        glyph = newcomer;
        // The cut follows the larger leftover. A 30x20 glyph in a 100x100 node leaves 70 by 80, so
        // the cut runs across: 70x20 beside the glyph and 100x80 below it. The piece that is no
        // longer than the glyph is tried first, which spares the full-length one.
        const bool cutAcross = left.x < left.y;
        auto right = std::make_unique<Node>(position + glm::ivec2(used.x, 0),
                                            glm::ivec2(left.x, cutAcross ? used.y : size.y));
        auto below = std::make_unique<Node>(position + glm::ivec2(0, used.y),
                                            glm::ivec2(cutAcross ? size.x : used.x, left.y));
        childA = std::move(cutAcross ? right : below);
        childB = std::move(cutAcross ? below : right);
        return this;
    }

    template <class Visitor>
    void ForEachTaken(const Visitor& visit) const {
        if (glyph) {
            visit(*this);
            childA->ForEachTaken(visit);
            childB->ForEachTaken(visit);
        }
    }

    void DrawToTexture(Engine::Image& canvas) const {
        const Engine::Image& page = glyph->page->values();
        for (int row = 0; row < glyph->sourceHeight; ++row) {
            // Page rows are stored bottom first while source positions count from the top, and the
            // canvas takes the glyph's top row first. In a page 256 high, row 0 of a glyph at y 10
            // is stored row 245.
            const std::ptrdiff_t pageRow = page.height - 1 - glyph->sourcePositionY - row;
            const std::ptrdiff_t canvasRow = position.y + row;
            std::copy_n(page.bytes.begin() + pageRow * page.width + glyph->sourcePositionX,
                        glyph->sourceWidth, canvas.bytes.begin() + canvasRow * canvas.width + position.x);
        }
        const Vector2 canvasSize(canvas.width, canvas.height);
        glyph->uvPosition = Vector2(position) / canvasSize;
        glyph->uvSize = Vector2(glyph->sourceWidth, glyph->sourceHeight) / canvasSize;
    }

    glm::ivec2 position;
    glm::ivec2 size;
    Ref<Glyph> glyph;
    std::unique_ptr<Node> childA;
    std::unique_ptr<Node> childB;
};

}  // namespace

class GlyphPacker::State final : public Object {
public:
    State(int initSize, std::optional<int> maxSize)
        : canvas(initSize, initSize, Engine::PixelFormat::alpha),
          texture(Make<Engine::Texture>(canvas)),
          root({0, 0}, {initSize, initSize}),
          maxSize_(maxSize) {}

    void Insert(Glyph& glyph) {
        Node* node = nullptr;
        while (!(node = root.Insert(glyph))) {
            Engine::Log::Warning(
                fmt::format("cant contain {}x{} Needgrow texture", glyph.sourceWidth, glyph.sourceHeight));
            GrowTexture();
        }
        node->DrawToTexture(canvas);
        glyph.packetToAtlas = true;
        if (!std::exchange(textureWaitForUpdate_, true)) {
            Application::ExecuteAfterUpdate({this, &State::Flush});
        }
    }

    void Flush() {
        textureWaitForUpdate_ = false;
        texture->SetImage(canvas);
    }

    Engine::Image canvas;
    Ref<Engine::Texture> texture;
    Node root;
    Signal<Engine::Texture&> onTextureResized;

private:
    void GrowTexture() {
        constexpr unsigned kLeastGrowth = 50;
        glm::ivec2 size = root.size;
        int& side = size.y < size.x ? size.y : size.x;
        // Rounds up to a power of two: 512 + 50 gives 1024. A square grows in width first, so
        // 512x512 becomes 1024x512 and then 1024x1024. The size is a local copy, so the throw
        // below leaves the atlas as it was.
        side = static_cast<int>(std::bit_ceil(side + kLeastGrowth));
        if (side > (maxSize_ ? *maxSize_ : Engine::Texture::maxSize())) {
            throw std::runtime_error("the glyph atlas is full");
        }
        Engine::Log::Debug("Grow texture");
        ++packerTextureVersion_;
        canvas = Engine::Image(size.x, size.y, Engine::PixelFormat::alpha);
        // Gives the texture its new size at once, since labels may divide by it before the queued
        // flush. The pixels are still blank.
        texture->SetImage(canvas);

        // The old tree holds a Ref to each glyph until all are placed again. Insert can grow the
        // atlas once more from inside this loop; all flags are cleared first so that a glyph left
        // behind by a throw does not claim a place.
        const Node old = std::exchange(root, Node({0, 0}, size));
        old.ForEachTaken([](const Node& node) { node.glyph->packetToAtlas = false; });
        old.ForEachTaken([this](const Node& node) { Insert(*node.glyph); });

        if (!std::exchange(textureWaitForUpdate_, true)) {
            Application::ExecuteAfterUpdate({this, &State::FlushResized});
        }
    }

    void FlushResized() {
        Flush();
        onTextureResized.Raise(*texture);
    }

    std::optional<int> maxSize_;
    bool textureWaitForUpdate_ = false;
};

Ref<GlyphPacker::State> GlyphPacker::state_;

void GlyphPacker::Init(int initSize, std::optional<int> maxSize) {
    state_ = Make<State>(initSize, maxSize);
    packerTextureVersion_ = 1;
}

void GlyphPacker::Shutdown() {
    state_ = nullptr;
}

const Ref<Engine::Texture>& GlyphPacker::texture() {
    return state_->texture;
}

Signal<Engine::Texture&>& GlyphPacker::onTextureResized() {
    return state_->onTextureResized;
}

void GlyphPacker::Insert(Glyph& glyph) {
    state_->Insert(glyph);
}

void GlyphPacker::FlushDrowedGlyphs() {
    state_->Flush();
}

void GlyphPacker::DrawFullTexture() {
    // Positions stay as they are, so the uv come out the same and the version need not go up.
    state_->root.ForEachTaken([](const Node& node) { node.DrawToTexture(state_->canvas); });
    state_->Flush();
}

}  // namespace YarroSDK::UI
