#include "ui/sprites/avatar_atlas.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/render/texture.h"
#include "engine/time.h"
#include "ui/sprites/textured_rect.h"

namespace YarroSDK::UI {
namespace {

constexpr int kPadding = 1;

}  // namespace

AvatarAtlas::AvatarAtlas(int size, Ref<Engine::Texture> placeHolder)
    : size_(size), placeholder_(std::move(placeHolder)), atlas_(Make<Engine::Texture>(atlasColors_)) {
    const int fullSize = size + kPadding;
    const bool fits = size > 0 && fullSize <= kSide;
    if (!fits || (placeholder_ && (placeholder_->width() != size || placeholder_->height() != size))) {
        throw std::invalid_argument("Atlas placeholder size exception");
    }
    if (placeholder_) {
        placeholderColors_ = placeholder_->ReadPixels();
    }
    atlas_->SetName(fmt::format("AvatarAtlas_{0}x{0}", size));
    atlas_->SetFilter(Engine::FilterMode::point);

    for (int x = 0; x + fullSize <= kSide; x += fullSize) {
        for (int y = 0; y + fullSize <= kSide; y += fullSize) {
            slices_.push_back({x, y});
        }
    }
}

void AvatarAtlas::SetAvatar(const std::optional<std::string>& url, TexturedRect& dest) {
    if (!url) {
        SetPlaceholder(dest);
        return;
    }
    const Slice& slice = SliceOf(*url);
    const Vector2 topLeft(slice.x, kSide - slice.y - size_);
    dest.SetTexture(atlas_, topLeft, topLeft + static_cast<float>(size_), SUnit::pixel);
}

void AvatarAtlas::SetPlaceholder(TexturedRect& dest) const {
    dest.SetTexture(placeholder_, Vector2(0), Vector2(static_cast<float>(size_)), SUnit::pixel);
}

const AvatarAtlas::Slice& AvatarAtlas::SliceOf(const std::string& url) {
    if (const auto known = std::ranges::find(slices_, url, &Slice::url); known != slices_.end()) {
        return *known;
    }
    Slice& oldest = *std::ranges::min_element(slices_, {}, &Slice::usedTime);
    oldest.url = url;
    oldest.usedTime = Engine::Time::realtimeSinceStartup();
    if (placeholder_) {
        DrawPlaceholder(oldest);
    }
    return oldest;
}

void AvatarAtlas::DrawPlaceholder(const Slice& slice) {
    for (int y = 0; y < size_; ++y) {
        for (int x = 0; x < size_; ++x) {
            atlasColors_.SetPixel(slice.x + x, slice.y + y, placeholderColors_.Pixel(x, y));
        }
    }
    atlas_->SetImage(atlasColors_);
}

}  // namespace YarroSDK::UI
