/*
 * Shares one texture among many square avatars by cutting it into a grid of slots and binding each
 * URL to one. A request looks its URL up, or else takes over a slot and fills it with the
 * placeholder, and then points the rectangle at that part of the texture.
 */
#include "ui/sprites/avatar_atlas.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/render/texture.h"
#include "engine/time.h"
#include "ui/sprites/textured_rect.h"

namespace YarroSDK::UI {
namespace {

// The gap between slots, in texels: avatars of 64 lie 65 apart.
constexpr int kPadding = 1;

}  // namespace

AvatarAtlas::AvatarAtlas(int size, Ref<Engine::Texture> placeHolder)
    : size_(size),
      fullSize_(size + kPadding),
      arrayWidth_(size > 0 ? kSide / fullSize_ : 0),
      arrayHeight_(arrayWidth_),
      placeholder_(std::move(placeHolder)),
      atlas_(Make<Engine::Texture>(atlasColors_)),
      slices_(static_cast<std::size_t>(arrayWidth_ * arrayHeight_)) {
    // No slots means that the size is not positive or too large for the texture. The placeholder
    // must match exactly, as it is copied pixel for pixel.
    if (arrayWidth_ == 0 ||
        (placeholder_ && (placeholder_->width() != size || placeholder_->height() != size))) {
        throw std::invalid_argument("Atlas placeholder size exception");
    }
    if (placeholder_) {
        placeholderColors_ = placeholder_->ReadPixels();
    }
    atlas_->SetName(fmt::format("AvatarAtlas_{0}x{0}", size));
    atlas_->SetFilter(Engine::FilterMode::point);
}

void AvatarAtlas::SetAvatar(const std::optional<std::string>& url, TexturedRect& dest) {
    if (!url) {
        SetPlaceholder(dest);
        return;
    }
    const SlicePosition slot = SliceOf(*url);
    // Slots are counted from the bottom of the texture, but this rectangle from its top. With a
    // size of 64, slot row 1 starts at kSide - 129.
    const Vector2 topLeft(fullSize_ * slot.x, kSide - fullSize_ * slot.y - size_);
    dest.SetTexture(atlas_, topLeft, topLeft + static_cast<float>(size_), SUnit::pixel);
}

void AvatarAtlas::SetPlaceholder(TexturedRect& dest) const {
    dest.SetTexture(placeholder_, Vector2(0), Vector2(static_cast<float>(size_)), SUnit::pixel);
}

AvatarAtlas::SlicePosition AvatarAtlas::SliceOf(const std::string& url) {
    // A known URL keeps its slot without renewing its time, so age counts from when the slot was
    // given out.
    if (const auto known = sliceByURL_.find(url); known != sliceByURL_.end()) {
        return known->second;
    }
    // The first unused slot, else the one given out longest ago.
    SlicePosition oldest;
    for (int x = 0; x < arrayWidth_; ++x) {
        for (int y = 0; y < arrayHeight_; ++y) {
            // An unused slot has time 0 and so comes before the used ones; on a tie the one found
            // first stays.
            if (SliceAt({x, y}).usedTime < SliceAt(oldest).usedTime) {
                oldest = {x, y};
            }
        }
    }
    Slice& slice = SliceAt(oldest);
    if (slice.usedTime) {
        // Otherwise the former URL would still lead to a slot that now belongs to another.
        sliceByURL_.erase(slice.url);
    }
    slice = {url, Engine::Time::realtimeSinceStartup()};
    sliceByURL_.emplace(url, oldest);
    if (placeholder_) {
        DrawPlaceholder(oldest);
    }
    return oldest;
}

void AvatarAtlas::DrawPlaceholder(SlicePosition position) {
    for (int y = 0; y < size_; ++y) {
        for (int x = 0; x < size_; ++x) {
            atlasColors_.SetPixel(fullSize_ * position.x + x, fullSize_ * position.y + y,
                                  placeholderColors_.Pixel(x, y));
        }
    }
    // Uploads once, after all the pixels are set.
    atlas_->SetImage(atlasColors_);
}

}  // namespace YarroSDK::UI
