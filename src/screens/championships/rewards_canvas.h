#pragma once

#include <vector>

#include "screens/championships/tab_canvas.h"

namespace YarroSDK::UI {
class ScrollingZoneVertical;
}

namespace Tavro {
struct Reward;
}

namespace Tavro::UI {
class IconedLabel;
}

namespace Tavro::UI::Events {

/// The prizes of one place, or of a run of places that win the same.
class ChampionshipRewardItem final : public CustomItemCanvas {
public:
    /// The place counts from 1; the size is in screen heights.
    ChampionshipRewardItem(int place, float width, float height);

    /// Coins only; other prizes add nothing.
    void AddReward(const Reward& reward);
    /// Makes the row cover the places up to `last`.
    void AddPlace(int last);

    void Appear() override;
    void Desappear() override;

    int place() const { return place_; }
    IconedLabel& placeLabel() const { return *placeLabel_; }
    const std::vector<Ref<IconedLabel>>& iconLabels() const { return iconLabels_; }

private:
    int place_;
    float width_;
    Ref<IconedLabel> placeLabel_;
    Ref<TexturedRect> rewardsContainer_;
    std::vector<Ref<IconedLabel>> iconLabels_;
};

/// A championship's prizes by final place, one row for each run of places that win the same coins.
class RewardsCanvas final : public ChampionshipTabCanvas {
public:
    /// Rows are this far apart, from this far below the top, in screen heights.
    static constexpr float kRowStep = 0.17f;
    static constexpr float kFirstRow = 0.04f;
    static constexpr float kRowHeight = 0.155f;

    explicit RewardsCanvas(Championship& championship);

    /// Only equal counts of keys, gold or silver make two prizes the same.
    static bool CompareChampRewards(const Reward& reward1, const Reward& reward2);
    /// How far the list scrolls, in screen heights, for so many rows.
    static float ContentHeight(int rows);

    void Appear() override;
    void Desappear() override;

    const std::vector<Ref<ChampionshipRewardItem>>& placeItems() const { return placeItems_; }
    ScrollingZoneVertical& placesContainer() const { return *placesContainer_; }

private:
    static bool SamePrizes(const std::vector<Reward>& first, const std::vector<Reward>& second);

    Ref<CustomItemCanvas> mainCanvas_;
    Ref<ScrollingZoneVertical> placesContainer_;
    std::vector<Ref<ChampionshipRewardItem>> placeItems_;
    int unitedPlaces_ = 0;
};

}  // namespace Tavro::UI::Events
