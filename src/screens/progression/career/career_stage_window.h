#pragma once

#include <memory>
#include <string>

#include "game_ui/widgets/item_canvas.h"
#include "game_ui/windows/large_titled_window.h"
#include "rules/race/race_info.h"
#include "screens/progression/career/stage_reward_view.h"

namespace Tavro {
class SeriesStageData;
struct SeriesRaceHandler;
}  // namespace Tavro

namespace Tavro::UI {
class LabelButton;
}

namespace Tavro::UI::Events {

/// The track of a stage: its picture, with the track's name, the distance and the kind of race over it.
class MapImage final : public CustomItemCanvas {
public:
    explicit MapImage(const SeriesRaceHandler& raceHandler);

    void Appear() override;
    void Desappear() override;

    /// Every port shares the picture and the name of the first.
    int mapID() const { return mapID_; }

private:
    int mapID_;
    RaceType raceType_;
    RaceLength raceLength_;
    Ref<TexturedRect> mapInfoBack_;
    std::vector<Ref<Label>> labels_;
};

/// What a career stage asks and pays, over the picture of its track, and the button that starts its race.
/// It sends nothing itself: the race claims the stage once it has loaded.
class CareerStageWindow final : public LargeTitledWindow {
public:
    explicit CareerStageWindow(SeriesStageData& stageData);

    void Appear() override;
    void Desappear() override;

    LabelButton& raceButton() const { return *raceButton_; }
    MapImage& mapImage() const { return *mapImage_; }
    /// Null for a stage without a hint.
    Label* descLabel() const { return descLabel_.get(); }
    Label& targetValueLabel() const { return *targetValueLabel_; }

private:
    void CreateRewardRow();
    void CreateTargetRow();
    void CreateHint();
    void StartRace();

    Ref<SeriesStageData> stageData_;
    std::string winCondition_;
    int hintIndex_;
    Ref<Label> rewardLabel_;
    std::unique_ptr<StageRewardView> reward_;
    Ref<Label> targetLabel_;
    Ref<Label> targetValueLabel_;
    Ref<MapImage> mapImage_;
    Ref<LabelButton> raceButton_;
    Ref<SimpleItemCanvas> descCanvas_;
    Ref<Label> descTitleLabel_;
    Ref<Label> descLabel_;
};

}  // namespace Tavro::UI::Events
