#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/object.h"
#include "engine/render/image.h"

namespace YarroSDK::Engine {
class Texture;
}

namespace YarroSDK::UI {

class TexturedRect;

/// Gives each player's square picture a slot in one shared texture. When it is full, the slot that was given
/// out longest ago is taken back. A slot shows the placeholder: pictures themselves are not fetched.
class AvatarAtlas {
public:
    static constexpr int kSide = 1024;

    /// Throws std::invalid_argument unless the placeholder, if there is one, is `size` pixels square.
    AvatarAtlas(int size, Ref<Engine::Texture> placeHolder);

    /// Without a URL, the placeholder.
    void SetAvatar(const std::optional<std::string>& url, TexturedRect& dest);
    void SetPlaceholder(TexturedRect& dest) const;

private:
    /// A column and a row of the grid.
    struct SlicePosition {
        int x = 0;
        int y = 0;
    };

    struct Slice {
        std::string url;
        /// Empty, and so older than any time, while the slot is unused.
        std::optional<double> usedTime;
    };

    SlicePosition SliceOf(const std::string& url);
    Slice& SliceAt(SlicePosition position) { return slices_[position.x * arrayHeight_ + position.y]; }
    void DrawPlaceholder(SlicePosition position);

    int size_;
    int fullSize_;
    int arrayWidth_;
    int arrayHeight_;
    Ref<Engine::Texture> placeholder_;
    Engine::Image placeholderColors_;
    Engine::Image atlasColors_{kSide, kSide};
    Ref<Engine::Texture> atlas_;
    /// Column by column.
    std::vector<Slice> slices_;
    /// Holds exactly the URLs that have a slot now.
    std::map<std::string, SlicePosition, std::less<>> sliceByURL_;
};

}  // namespace YarroSDK::UI
