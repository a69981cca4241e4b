#include "game_ui/buttons/hub_buttons.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/time.h"
#include "framework/application.h"
#include "framework/localization.h"
#include "game/game.h"
#include "game/player/career.h"
#include "game/player/common_data.h"
#include "game/player/player_state.h"
#include "game_ui/fades.h"
#include "game_ui/widgets/fitted_label.h"
#include "game_ui/widgets/iconed_label.h"
#include "rules/race/arenas.h"
#include "ui/color_filling_style.h"
#include "ui/gui.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"

namespace Tavro::UI {
namespace {

constexpr float kArenaIconScale = 0.38f;
/// 9 of 1080 pixels.
constexpr float kMiniBarCap = 0.008333334f;

PlayerState& Player() {
    return *Game::state().playerState();
}

}  // namespace

StageProgress StageProgress::Of(const std::vector<int>& thresholds, int score) {
    const int count = static_cast<int>(thresholds.size());
    if (count == 0) {
        return {};
    }
    int prev = 0;
    int next = thresholds.back();
    int number = count;
    for (int i = 0; i < count; ++i) {
        if (thresholds[i] > score) {
            number = i + 1;
            next = thresholds[i];
            break;
        }
        prev = thresholds[i];
    }
    if (number == count && score >= thresholds.back()) {
        prev = count >= 2 ? thresholds[count - 2] : 0;
    }
    const float span = static_cast<float>(next - prev);
    const float percent =
        span > 0 ? static_cast<float>(score - prev) / span * 100 : (score >= next ? 100 : 0);
    return {number, percent};
}

PathOfChampionButton::PathOfChampionButton()
    : MainIconButton(ButtonStyles::MainButton_Bright(), Atlas::Get("main")["main.icon.pathofchampion"],
                     0.04f),
      pathData_(*Player().Career->PathData) {
    icon().Top(ScreenHeight(0.005f));
    CreateComponents();
    pathData_.Scores.BindObserver(this, &PathOfChampionButton::SetCurrentStage);
    pathData_.UntakedCount.BindObserver(this, &PathOfChampionButton::SetNoticeCount);
}

void PathOfChampionButton::CreateComponents() {
    const Atlas& main = Atlas::Get("main");
    stageNumberLabel_ = Add<Label>({"stageNumberLabel", "t:0.002sh;c:0sh;w:100%;z-index:5;color:#fff0;"},
                                   ScreenHeight(0.04f), TextAlign::center, TextVAlign::top);
    progressBack_ =
        Add<StretchHorizontal>({"progressBack", "b:0.007sh;c:0sh;w:0.121sh;z-index:5;color:#fff0;"},
                               ScreenHeight(kMiniBarCap), main["progressbar.back.mini"], 9);
    barHolder_ = progressBack_->Add<Rect>({"barHolder", "w:100%;h:100%;t:0sh;l:0sh;"});
    // The bar keeps the back's width; the holder's width decides how much of it is drawn.
    progressBar_ =
        barHolder_->Add<StretchHorizontal>({"progressBack", "t:0sh;l:0sh;w:0.121sh;color:#fff0;"},
                                           ScreenHeight(kMiniBarCap), main["progressbar.bar.mini"], 9);
}

void PathOfChampionButton::SetCurrentStage(int score) {
    std::vector<int> thresholds;
    for (const auto& stage : pathData_.Stages()) {
        thresholds.push_back(stage->Stage.Threshold);
    }
    const StageProgress progress = StageProgress::Of(thresholds, score);
    stageNumberLabel_->SetText(std::to_string(progress.number));
    barHolder_->Width(Percent(progress.percent));
}

void PathOfChampionButton::Appear() {
    MainIconButton::Appear();
    AppearAll(*stageNumberLabel_, *progressBar_, *progressBack_);
}

void PathOfChampionButton::Desappear() {
    MainIconButton::Desappear();
    DesappearAll(*stageNumberLabel_, *progressBar_, *progressBack_);
}

void PathOfChampionButton::Remove() {
    MainIconButton::Remove();
    UnbindData();
}

void PathOfChampionButton::UnbindData() {
    pathData_.Scores.RemoveObserver(this, &PathOfChampionButton::SetCurrentStage);
    pathData_.UntakedCount.RemoveObserver(this, &PathOfChampionButton::SetNoticeCount);
}

namespace {

/// The arena name's dark edge, the ground's blue at its darkest.
constexpr Rgba kNameEdge{0, 0.09f, 0.13f, 1};
/// In screen heights: twice the distance from the name's centre (0.068 right of the button's, in a button
/// 0.3 wide) to the notice mark, whose 42 pixels stand 0.007 out of the button's corner, less a small gap.
constexpr float kArenaNameRoom = 2 * (0.15f - 0.068f - (42 / 1080.0f - 0.007f)) - 0.006f;

}  // namespace

ArenaButton::ArenaButton() {
    const Atlas& main = Atlas::Get("main");
    Style("width:0.3sh;height:0.135sh;").SetName("ArenaButton");
    arenaIcon_ = Add<TexturedRect>({"arenaIcon", "c:-0.068sh;m:0.002sh;opacity:0;"});
    arenaName_ = Add<Label>({"locationName", "t:0.016sh;c:0.068sh;w:100%;opacity:0;"}, ScreenHeight(0.039f),
                            TextAlign::center, TextVAlign::top);
    // The silver's light half alone: a long name is drawn so small that the darker half would leave its
    // letters too dim against the glass.
    arenaName_->SetColorFilling(kWhite, ColorFillingStyles::LightSilver.firstColor);
    // Centred right of the icon, a long name would run under the notice mark and past the button's edge.
    FitOnOneLine(*arenaName_, 0.039f, kArenaNameRoom);
    // The button's glass lets the garage's ceiling lights through, and the name's darker lower half would
    // sink into them without an edge.
    arenaName_->SDF_Effect_Stroke(kNameEdge, 0.3f, 0.8f);
    ratingLabel_ =
        Add<IconedLabel>({"ratingLabel", "t:0.065sh;c:0.063sh;w:100%;opacity:0;"}, main["rating.icon.large"],
                         -0.002f, -0.003f, ScreenHeight(0.047f), TextAlign::center, TextVAlign::top);
    ratingLabel_->SetColorFilling(ColorFillingStyles::LightSilver);
    ratingLabel_->SDF_SetThreshold(0.1f, 0.52f);
    ratingLabel_->SetIconedText("<icon>-");

    // Observers end with the button, so none acts on it once it has gone.
    CommonData& common = *Player().Common;
    common.arena.BindObserver(this, &ArenaButton::ShowArena);
    common.rating.BindObserver(this, &ArenaButton::ShowRating);
    Player().Career->LadderData->UntakedCount.BindObserver(this, &ArenaButton::SetNoticeCount);
}

void ArenaButton::ShowArena(const ArenaInfo* arena) {
    if (!arena) {
        return;
    }
    const std::string index = std::to_string(arena->index);
    arenaIcon_->SetSprite(Atlas::Get("arena")["arena.icon." + index] * kArenaIconScale);
    arenaName_->SetTextByID("arena.name." + index);
}

void ArenaButton::ShowRating(int rating) {
    ratingLabel_->SetIconedText("<icon>" + std::to_string(rating));
}

void ArenaButton::Appear() {
    MainRectButton::Appear();
    AppearAll(*arenaName_, *arenaIcon_, *ratingLabel_);
}

void ArenaButton::Desappear() {
    MainRectButton::Desappear();
    FadeToClear(*arenaName_);
    FadeToClear(*arenaIcon_);
    ratingLabel_->Desappear();
}

namespace {

/// In screen heights: the word's size, and the width that it may take left of the sprite's arrows.
constexpr float kRaceTextSize = 0.066f;
constexpr float kRaceTextRoom = 0.21f;

}  // namespace

RaceButton::RaceButton() : SpriteButton(ButtonStyles::RaceButton(), HoveringType::sizeAndColor, 1) {
    constexpr Rgba kPale{0.7725f, 0.8667f, 0.9961f, 1};
    SetName("RaceButton");
    label_ = Add<Label>({"button.label", "w:100%;h:0.04sh;m:-0.02sh;c:-0.04sh;z-index:3;color:#fff0;"},
                        ScreenHeight(kRaceTextSize), TextAlign::center, TextVAlign::top);
    // A long word in some languages would run into the arrows of the sprite, so it is set smaller.
    label_->OnTextRebuild({this, &RaceButton::FitText});
    label_->SetTextByID("button.race");
    label_->SetColorFilling(kWhite, kPale);
    label_->SDF_Effect_Stroke(kPale, 0, 0.8f);
}

void RaceButton::FitText() {
    // Measured at the full size for each new word, and only ever made smaller for it.
    if (label_->text() != fittedText_) {
        fittedText_ = label_->text();
        if (textSize_ != kRaceTextSize) {
            return ResizeText(kRaceTextSize);
        }
    }
    const float width = label_->calculatedSize().x / GUI::screenHeight();
    if (width > kRaceTextRoom * 1.01f) {
        ResizeText(textSize_ * kRaceTextRoom / width);
    }
}

void RaceButton::ResizeText(float size) {
    // A label takes no new size while it is being laid out, so the change waits for the end of the frame.
    textSize_ = size;
    Application::ExecuteAfterUpdate({this, [this] { label_->SetFontSize(ScreenHeight(textSize_)); }});
}

void RaceButton::Hover() {
    SpriteButton::Hover();
    Tint(*label_, {0.72f, 0.85f, 0.9961f, 1});
}

void RaceButton::Out() {
    SpriteButton::Out();
    label_->Animate(FadeTime(), Anim::Color(kWhite));
}

void RaceButton::Appear() {
    SpriteButton::Appear();
    TintIn(*label_);
}

void RaceButton::Desappear() {
    SpriteButton::Desappear();
    TintOut(*label_);
}

namespace {

AtlasSprite QuestArrow() {
    return Atlas::Get("buttons")["button.icon.downarrow"];
}

}  // namespace

OpenQuestPanelButton::OpenQuestPanelButton() : IconButton(ButtonStyles::BlueButton(), QuestArrow(), 0.04f) {
    SetHoveringType(HoveringType::colorOnly);
    icon().SetZIndex(15);
    blinkCanvas_ = Add<Panel>({"Button.BlinkPanel", "w:0.095sh;h:0.054sh;c:0sh;m:0sh;z-index:10;opacity:0;"},
                              ScreenHeight(0.0167f), Atlas::Get("buttons")["button.lemon-yellow"], 18);
}

void OpenQuestPanelButton::SetIconMPos(float SHpos) {
    icon().Middle(ScreenHeight(SHpos));
}

// The picture is turned over, not the element: a rectangle of negative height fails the clip test, and at
// some screen sizes the arrow near the panel's bottom edge would not be drawn at all.
void OpenQuestPanelButton::FlipIcon() {
    iconFlipped_ = !iconFlipped_;
    icon().SetSprite(iconFlipped_ ? QuestArrow().FlopV() : QuestArrow(), SpriteSetMode::textureOnly);
}

void OpenQuestPanelButton::SetBlinking(bool enable) {
    if (std::exchange(blinking_, enable) == enable) {
        return;
    }
    if (enable) {
        argument_ = 0;
    } else {
        SetColor(kWhite);
        blinkCanvas_->SetColor(kClearWhite);
    }
}

void OpenQuestPanelButton::Update() {
    IconButton::Update();
    if (blinking_) {
        argument_ += 2 * Engine::Time::deltaTime() * std::numbers::pi_v<float> * blinkPerSecond;
        blinkCanvas_->SetColor(Rgba(1, 1, 1, (std::cos(argument_) + 1) * 0.5f));
    }
}

}  // namespace Tavro::UI
