#pragma once

#include "game/player/career.h"
#include "ui/rect.h"

namespace YarroSDK::UI {
class Label;
class Panel;
class TexturedRect;
}  // namespace YarroSDK::UI

namespace Tavro::UI {

class AttentionMark;

/// What a stage's reward tile adds for its state: a pick-up label, a glow, a yellow tint and perhaps an
/// attention badge while the reward waits, a green tint and a check mark once it is taken. Both kinds of tile
/// keep one, and each `Set` builds its elements again.
class StageStateLook {
public:
    /// Where the two kinds of tile differ.
    struct Styles {
        std::string_view takenMark;
        std::string_view takenTint;
        std::string_view takenTintName;
        std::string_view availableLabel;
    };

    StageStateLook(Element& tile, const Styles& styles) : tile_(tile), styles_(styles) {}

    /// `appeared` says whether the tile is on screen: the new elements then show at once, the glow and the
    /// yellow tint excepted, which wait for the next `Appear`.
    void Set(RewardStageState state, bool attentionMark, bool appeared);
    /// Removes the state elements that exist and forgets them.
    void ClearState();
    void Appear();
    void Desappear();

    Label* availableLabel() const { return availableLabel_.get(); }
    TexturedRect* takenMark() const { return takenMark_.get(); }
    Panel* stateColorHighligth() const { return stateColorHighligth_.get(); }
    Panel* availableGlow() const { return availableGlow_.get(); }
    AttentionMark* attentionMark() const { return attentionMark_.get(); }

private:
    Element& tile_;
    Styles styles_;
    Ref<Label> availableLabel_;
    Ref<TexturedRect> takenMark_;
    Ref<Panel> stateColorHighligth_;
    Ref<Panel> availableGlow_;
    Ref<AttentionMark> attentionMark_;
};

/// The hint that a tile floats for its state: "taken", "tap to take" or the tile's own text for a locked one.
std::string StageHintText(RewardStageState state, const std::string& lockedText);

}  // namespace Tavro::UI
