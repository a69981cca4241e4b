#pragma once

#include <vector>

#include "game_ui/stack/screen.h"

namespace YarroSDK::UI {
class Label;
class ScrollingZoneHorizontal;
class StretchHorizontal;
}  // namespace YarroSDK::UI

namespace Tavro::UI::Achievements {

class AchievementBlock;

/// Every achievement of the catalogue as a card, three to a column in a list that scrolls sideways. The hub's
/// achievements button opens it.
class AchievementsScreen final : public CanvasScreen {
public:
    static constexpr int lineCount = 3;
    static constexpr float offsetX = 0.805f;
    static constexpr float offsetY = 0.26f;

    AchievementsScreen();

    void Appear() override;
    void Desappear() override;

    const std::vector<Ref<AchievementBlock>>& blocks() const { return achievmentList_; }
    ScrollingZoneHorizontal& scrollingZone() const { return *scrollingZone_; }

private:
    Ref<StretchHorizontal> titleBack_;
    Ref<Label> titleLabel_;
    Ref<ScrollingZoneHorizontal> scrollingZone_;
    std::vector<Ref<AchievementBlock>> achievmentList_;
};

}  // namespace Tavro::UI::Achievements
