/*
 * Shows a stage before it is raced: the track with its facts, the reward, the win condition and a
 * hint if there is one, above a button that starts the race. The constructor reads the stage, then
 * builds the rows and last the hint, which moves the rows when it is absent. A stage without a
 * race handler still gets its window, but without a map, and its button does nothing. Otherwise
 * the button turns the handler into a match, puts the race's environment on top and closes the
 * window.
 */
#include "screens/progression/career/career_stage_window.h"

#include <fmt/core.h>

#include "core/enum_names.h"
#include "framework/localization.h"
#include "game/player/career.h"
#include "game_ui/buttons/button_styles.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/fades.h"
#include "game_ui/indicators/load_screen.h"
#include "game_ui/stack/screen_manager.h"
#include "game_ui/widgets/iconed_label.h"
#include "race/match/match_data.h"
#include "race/match/match_kinds.h"
#include "race/race_env.h"
#include "screens/progression/career/event_tile.h"
#include "screens/rewards/car_cards.h"
#include "ui/environment.h"
#include "ui/sprites/atlas.h"
#include "ui/text/font.h"
#include "ui/text/label.h"

namespace Tavro::UI::Events {
namespace {

constexpr float kMapSize = 0.4f;
constexpr Rgba kMapBorder{0.5098f, 0.6549f, 0.8902f, 1};
constexpr float kMapInfoOpacity = 0.5f;
constexpr float kMapTextSize = 0.031f;
constexpr float kRowTextSize = 0.039f;
constexpr Rgba kHintBorder{0, 0.5294f, 0.6941f, 1};
constexpr Rgba kHintBack{0, 0.098f, 0.1333f, 1};
// Without a hint the rows move down into its place.
constexpr float kRewardTopWithoutHint = 0.241f;
// The rows stand 0.079 apart here, a little wider than the 0.07 they have above a hint.
constexpr float kTargetTopWithoutHint = 0.32f;

/// The ports share the first one's picture and name.
int MapPictureOf(MapID map) {
    // Any map other than nightCity falls to portQuarter, so a map added to the enum shows that
    // picture and name until it gets a case here.
    return map == MapID::nightCity ? static_cast<int>(MapID::nightCity)
                                   : static_cast<int>(MapID::portQuarter);
}

}  // namespace

// mapID_ holds the picture's number, not the handler's own map. The image and the track's name are
// both looked up by it and so always agree.
MapImage::MapImage(const SeriesRaceHandler& raceHandler)
    : CustomItemCanvas(kMapSize, kMapSize, kMapBorder),
      mapID_(MapPictureOf(raceHandler.raceInfo.map)),
      raceType_(raceHandler.raceInfo.raceType),
      raceLength_(raceHandler.raceInfo.length) {
    SetName("MapImage");
    SetBackgroundImage(Atlas::Get("events")[fmt::format("map.image.{}", mapID_)]);
    backImage().Style("pc:0.003#sh;");
    mapInfoBack_ =
        Add<TexturedRect>({"mapInfoBack", "b:0sh;c:0sh;w:100%;h:0.178sh;pc:0.003#sh;z-index:3;color:#0000;"});
    // Adds one text of the strip and keeps it in labels_, through which Appear and Desappear fade
    // them all. Captions are blue and stand at 0.024sh, values at 0.19sh; the three rows are
    // 0.049sh apart.
    const auto addLabel = [&](std::string_view name, std::string_view top, std::string_view left,
                              const std::string& textKey, bool blue) {
        const Ref<Label> label = mapInfoBack_->Add<Label>(
            {name, fmt::format("t:{};l:{};w:100%;color:#fff0;z-index:5;", top, left)},
            ScreenHeight(kMapTextSize));
        label->SetTextByID(textKey);
        if (blue) {
            PaintBlue(*label);
        }
        labels_.push_back(label);
    };
    addLabel("trackLabel", "0.019sh", "0.024sh", "events.career.stage.window.track", true);
    addLabel("distanceLabel", "0.068sh", "0.024sh", "events.career.stage.window.distance", true);
    addLabel("raceTypeLabel", "0.117sh", "0.024sh", "events.career.stage.window.racetype", true);
    addLabel("trackValueLabel", "0.019sh", "0.19sh", fmt::format("track.name.{}", mapID_), false);
    // This key is built from the enumerator's name, while the race type's key below uses its
    // number. Renaming a length or renumbering a race type therefore changes which text is looked
    // up.
    addLabel("distanceValueLabel", "0.068sh", "0.19sh", "track.distance." + EnumName(raceLength_), false);
    addLabel("raceTypeValueLabel", "0.117sh", "0.19sh",
             fmt::format("events.career.type.{}", static_cast<int>(raceType_)), false);
}

void MapImage::Appear() {
    CustomItemCanvas::Appear();
    // The strip is animated apart from the labels because it stops at half opacity, leaving the
    // map visible behind them.
    mapInfoBack_->StopAnimation().Animate(kFadeSeconds, CurvePrefab::smoothStop,
                                          Anim::Opacity(kMapInfoOpacity));
    AppearAll(labels_);
}

void MapImage::Desappear() {
    CustomItemCanvas::Desappear();
    DesappearAll(mapInfoBack_, labels_);
}

// The win condition and hint number are set before the body runs, because CreateTargetRow and
// CreateHint read them. Without a race handler the hint number is 0, which means no hint.
CareerStageWindow::CareerStageWindow(SeriesStageData& stageData)
    : LargeTitledWindow(
          "CareerStageWindow",
          Localization::GetFormatetString("events.career.stage.window.title", stageData.Stage.Id), 1.35f,
          0.66f, CanvasStyle::MonochromeCanvas, ShaderMode::black075Shadow),
      stageData_(stageData),
      winCondition_(stageData.Stage.WinCondition()),
      hintIndex_(stageData.Stage.RaceHandler ? stageData.Stage.RaceHandler->hintIndex : 0) {
    windowCanvas().SetName("CareerStageWindow");
    CreateRewardRow();
    CreateTargetRow();
    // Must follow both rows, since it repositions their labels and the reward's element.
    CreateHint();
    if (stageData.Stage.RaceHandler) {
        mapImage_ = Add<MapImage>({{}, "t:0.116sh;l:0.05sh;"}, *stageData.Stage.RaceHandler);
    }
    raceButton_ = Add<LabelButton>({"raceButton", "b:0.01sh;c:0sh;w:0.38sh;h:0.122sh;z-index:15;"},
                                   ButtonStyles::BlueButton(), 0.052f, "button.race", true);
    raceButton_->SetAction({this, &CareerStageWindow::StartRace});
}

void CareerStageWindow::CreateRewardRow() {
    rewardLabel_ = Add<Label>({"rewardLabel", "t:0.125sh;l:0.49sh;w:100%;color:#fff0;z-index:5;"},
                              ScreenHeight(kRowTextSize));
    rewardLabel_->SetTextByID("events.career.stage.window.reward");
    PaintBlue(*rewardLabel_);
    // The label, chest and car places share the left edge of 0.68sh, so the reward starts in the
    // same column whichever is used, in line with the target's value below.
    reward_ = std::make_unique<StageRewardView>(
        windowCanvas(), stageData_->Stage.Reward,
        StageRewardPlaces{.labelStyle = "t:0.12sh;l:0.68sh;w:0.64sh;z-index:5;color:#fff0;",
                          .align = TextAlign::left,
                          .chestStyle = "t:0.125sh;l:0.68sh;z-index:10;color:#fff0;",
                          .carStyle = "t:0.125sh;l:0.68sh;z-index:10;color:#fff0;",
                          .carScale = 1});
}

void CareerStageWindow::CreateTargetRow() {
    targetLabel_ = Add<Label>({"targetLabel", "t:0.195sh;l:0.49sh;w:100%;color:#fff0;z-index:5;"},
                              ScreenHeight(kRowTextSize));
    targetLabel_->SetTextByID("events.career.stage.window.target");
    PaintBlue(*targetLabel_);
    targetValueLabel_ = Add<Label>({"targetValueLabel", "t:0.195sh;l:0.68sh;w:0.64sh;color:#fff0;z-index:5;"},
                                   ScreenHeight(kRowTextSize));
    // The condition is already finished text, so it is set directly and not looked up by a key.
    targetValueLabel_->SetText(winCondition_);
}

void CareerStageWindow::CreateHint() {
    // Zero or less means no hint. The reward row then drops from about 0.125 to 0.241 and the
    // target row from 0.195 to 0.32, and the hint's canvas and labels stay null.
    if (hintIndex_ <= 0) {
        rewardLabel_->Top(ScreenHeight(kRewardTopWithoutHint));
        // The reward view may have no element to move.
        if (Element* reward = reward_->element()) {
            reward->Top(ScreenHeight(kRewardTopWithoutHint));
        }
        targetLabel_->Top(ScreenHeight(kTargetTopWithoutHint));
        targetValueLabel_->Top(ScreenHeight(kTargetTopWithoutHint));
        return;
    }
    descCanvas_ =
        Add<SimpleItemCanvas>({"descCanvas", "t:0.297sh;c:0.224sh;"}, 0.83f, 0.22f, kHintBorder, kHintBack);
    // Both hint labels start clear and are put into the window's fades; a label added to this
    // canvas later needs the same.
    descTitleLabel_ =
        fades.Add(descCanvas_->Add<Label>({"descTitleLabel", "t:0.012sh;c:0sh;w:100%;color:#fff0;z-index:5;"},
                                          ScreenHeight(0.037f), TextAlign::center));
    descTitleLabel_->SetTextByID("events.career.stage.window.hint");
    PaintBlue(*descTitleLabel_);
    descLabel_ = fades.Add(descCanvas_->Add<Label>(
        {"descLabel", "w:100%;height:100%;color:#fff0;z-index:5;pixel-correction:0.045,0.01,0.01,0.01#sh;"},
        Font::Get("Roboto"), ScreenHeight(0.026f), TextAlign::center, TextVAlign::middle));
    descLabel_->SetLineHeight(1.2f);
    descLabel_->SetTextByID(fmt::format("events.career.stage.window.hint.{}", hintIndex_));
}

void CareerStageWindow::Appear() {
    LargeTitledWindow::Appear();
    // The reward view is a separate object held by the window, so its fades are started here by
    // hand, and likewise in Desappear. It needs no null check, as the constructor always makes it.
    reward_->Appear();
}

void CareerStageWindow::Desappear() {
    LargeTitledWindow::Desappear();
    reward_->Desappear();
}

// The load screen belongs to the GUI that is active when it is made, so the race's GUI must exist first.
void CareerStageWindow::StartRace() {
    const std::optional<SeriesRaceHandler>& handler = stageData_->Stage.RaceHandler;
    // A tap is ignored while the screen manager allows no change, or when the stage has no race.
    // The second test also protects the dereference of the optional below.
    if (!ScreenManager::AllowChange() || !handler) {
        return;
    }
    const Ref<RaceEnv> race = Make<RaceEnv>(CreateMatch(*handler));
    Environment::PushEnvironment(race);
    Load::LoadScreen::CoverRace(*race);
    // Closing comes last, so a tap that was ignored above leaves the window open for another try.
    Close();
}

}  // namespace Tavro::UI::Events
