#pragma once

#include <string_view>

#include "ui/rect.h"
#include "ui/sprites/textured_rect.h"

namespace Tavro::UI::Rewards {

/// The tick on a card for something that the player already owns: a 1-pixel holder placed by `style`, with
/// the sprite "ownedMark" in it, drawn outside the holder but cut by the card. Transparent until it fades in.
class OwnedMark {
public:
    OwnedMark(Element& card, std::string_view holderStyle);

    void FadeIn();
    void FadeOut();
    /// Drops in, from a little larger.
    void Pop();

    Rect& mark_holder() const { return *mark_holder_; }
    TexturedRect& haveMark() const { return *haveMark_; }

private:
    Ref<Rect> mark_holder_;
    Ref<TexturedRect> haveMark_;
};

}  // namespace Tavro::UI::Rewards
