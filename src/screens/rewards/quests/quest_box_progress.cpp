/*
 * Draws the quest box's progress as a bar with two stage icons on it, and makes a chest picture
 * into a button. The bar places its icons and splitters by StageShare and starts transparent until
 * Appear; SetValue expects a percentage, so callers convert a raw count first. Each stage icon
 * observes its stage from Created to Remove, and its tap is guarded by the flag
 * Window::windowOpenned. Both icon classes make their button controller in Created, so it can't be
 * used before that.
 */
#include "screens/rewards/quests/quest_box_progress.h"

#include <algorithm>

#include <fmt/core.h>

#include "game/meta/chest_prefab.h"
#include "game_ui/fades.h"
#include "game_ui/windows/window.h"
#include "screens/rewards/chest_windows/quest_crate_window.h"
#include "ui/gui.h"
#include "ui/sprites/atlas.h"

namespace Tavro::UI {
namespace {

using Home::Windows::Chests::QuestCrateWindow;

constexpr float kBarCap = 0.013f;
constexpr int kBarSlice = 14;
constexpr float kBarWidth = 0.46f;
constexpr Rgba kSplitterColor(0.5569f, 0.8039f, 0.9647f, 1);

// The fill and the border share the cap, slice and width of the bar itself, so the three line up.
Ref<StretchHorizontal> MakeBarPart(std::string_view sprite) {
    const Ref<StretchHorizontal> part =
        Make<StretchHorizontal>(ScreenHeight(kBarCap), Atlas::Get("main")[sprite], kBarSlice);
    part->Width(ScreenHeight(kBarWidth));
    return part;
}

}  // namespace

float StageShare(int count, int lastCount) {
    if (lastCount <= 0) {
        return 100;
    }
    // The count becomes a float before the division, so fractions survive: 3 of 8 gives 37.5.
    return static_cast<float>(count) * 100 / static_cast<float>(lastCount);
}

QuestBoxStageIcon::QuestBoxStageIcon(QuestBoxStage& stage)
    : TexturedRect(Atlas::Get("main")[fmt::format("chest.quest.cheskpoint.icon.{}", stage.index)]),
      stage_(stage) {
    Style("top:0.022sh;z-index:6;");
    SetOuter();
    SetName(fmt::format("checkPointIcon_{}", stage.index));
    // A separate square takes the taps, so the touch area doesn't depend on the size of the
    // stage's sprite.
    eventAdapter_ = Add<Rect>({"eventAdapter", "size:0.08sh;c:0sh;b:0sh;z-index:6;"});
    eventAdapter_->SetOuter(owner().rootNode());
    addIcon_ = Add<TexturedRect>({"addIcon", "center:0px;middle:0px;"});
    // Hidden until UpdateState gives it a sprite and a place.
    addIcon_->SetCropMode(CropMode::none).Hide();
}

void QuestBoxStageIcon::Created() {
    TexturedRect::Created();
    controller_ = Make<ButtonController>(*this, HoveringType::sizeAndColor, true);
    controller_->BindEventAdapter(*eventAdapter_);
    controller_->SetAction({this, &QuestBoxStageIcon::OnTapAction});
    // The stage keeps this observer until Remove takes it back with the same method, so the two
    // calls must stay paired.
    stage_->state.BindObserver(this, &QuestBoxStageIcon::UpdateState);
}

void QuestBoxStageIcon::UpdateState(const QuestBoxStageState& state) {
    const Atlas& main = Atlas::Get("main");
    // One element serves for both marks, so each visible state sets the sprite and the position
    // together; otherwise the place of the previous mark would remain.
    switch (state) {
        case QuestBoxStageState::available:
            addIcon_->SetSprite(main["attention.stroke"]).Style("center:0.03sh;middle:-0.025sh;").Show();
            break;
        case QuestBoxStageState::taked:
            addIcon_->SetSprite(main["checkbox.mark"]).Style("center:0.0sh;middle:0.0sh;").Show();
            break;
        case QuestBoxStageState::unavailable: addIcon_->Hide(); break;
    }
}

void QuestBoxStageIcon::OnTapAction() {
    if (Window::windowOpenned) {
        return;
    }
    const auto window = Make<QuestCrateWindow>(*stage_);
    // The handler captures nothing and is subscribed for the window, so the flag is cleared on
    // closing even if this icon has gone by then.
    window->onClosed.Subscribe(window, [](const WindowClosed&) { Window::windowOpenned = false; });
    Window::windowOpenned = true;
}

void QuestBoxStageIcon::Appear() {
    Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(1));
    addIcon_->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(1));
}

void QuestBoxStageIcon::Desappear() {
    Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(0));
    addIcon_->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(0));
}

void QuestBoxStageIcon::Remove() {
    TexturedRect::Remove();
    stage_->state.RemoveObserver(this, &QuestBoxStageIcon::UpdateState);
}

ChestQuestProgressBar::ChestQuestProgressBar(QuestBox& questBox)
    : StretchHorizontal(ScreenHeight(kBarCap), Atlas::Get("main")["chest.progressbar.back"], kBarSlice),
      questBox_(questBox) {
    Width(ScreenHeight(kBarWidth));
    SetName("ChestQuestProgressBar");
    SetColor(kClearWhite);
    // Only this holder's width follows the progress. The fill inside keeps the full width of the
    // bar, so its artwork isn't squeezed at low values.
    progressRect_ = Add<Rect>({"progressRect", "height:100%;width:0%;top:0sh;left:0sh;"});
    progress_ = MakeBarPart("chest.progressbar.progress");
    progressRect_->Adopt(*progress_, {"progress", "top:0sh;left:0sh;"});
    progress_->SetColor(kClearWhite);
    border_ = MakeBarPart("chest.progressbar.border");
    Adopt(*border_, {"border", "z-index:4;"});
    border_->SetColor(kClearWhite);
    for (std::size_t i = 0; i < icons_.size(); ++i) {
        // The quest box must have at least two stages, since at() throws for a missing one.
        icons_[i] = Add<QuestBoxStageIcon>({}, *questBox.stages.at(i));
        icons_[i]->SetOpacity(0);
    }
    for (Ref<TexturedRect>& splitter : splitters_) {
        splitter = Add<TexturedRect>(
            {"splitter",
             "middle:0sh;width:0.003sh;height:100%;pixel-correction:0.0014,0,0.0014,0#sh;z-index:3;"});
        // Transparent in its own colour rather than in white, so the fade in Appear changes only
        // the alpha.
        splitter->SetColor(WithAlpha(kSplitterColor, 0));
    }
    // Has to come last, because it moves the icons and splitters made above.
    RepositionComponents();
}

void ChestQuestProgressBar::RepositionComponents() {
    const int lastCount = questBox_->stages.back()->count();
    for (std::size_t i = 0; i < icons_.size(); ++i) {
        const float share = StageShare(icons_[i]->stage().count(), lastCount);
        // Center counts from the middle of the bar and Left from its left edge, hence the 50. A
        // stage at 5 of a last count of 20 has a share of 25, so its icon is centred at -25% and
        // its splitter stands at 25%.
        icons_[i]->Center(Percent(share - 50));
        splitters_[i]->Left(Percent(share));
    }
}

void ChestQuestProgressBar::SetValue(float percent) {
    // Progress beyond the last stage, such as 25 of 20, arrives as 125 and fills the bar to 100.
    progressRect_->Width(Percent(std::clamp(percent, 0.0f, 100.0f)));
}

void ChestQuestProgressBar::Appear() {
    // The casts give the list one element type, since this, the border and the fill are pointers
    // to different classes.
    for (Element* part : {static_cast<Element*>(this), static_cast<Element*>(border_.get()),
                          static_cast<Element*>(progress_.get())}) {
        part->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Color(kWhite));
    }
    for (const Ref<TexturedRect>& splitter : splitters_) {
        splitter->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Color(kSplitterColor));
    }
    AppearAll(icons_);
}

void ChestQuestProgressBar::Desappear() {
    for (Element* part : {static_cast<Element*>(this), static_cast<Element*>(border_.get()),
                          static_cast<Element*>(progress_.get())}) {
        part->Animate(kFadeSeconds, CurvePrefab::smoothStart, Anim::Color(kClearWhite));
    }
    for (const Ref<TexturedRect>& splitter : splitters_) {
        splitter->Animate(kFadeSeconds, CurvePrefab::smoothStart, Anim::Color(WithAlpha(kSplitterColor, 0)));
    }
    DesappearAll(icons_);
}

LargeCrateIcon::LargeCrateIcon(const ChestPrefab* chestPrefab, float scale) : ChestIcon(chestPrefab, scale) {}

LargeCrateIcon::LargeCrateIcon(ChestType chestType, float scale) : ChestIcon(chestType, scale) {}

void LargeCrateIcon::Created() {
    ChestIcon::Created();
    controller_ = Make<ButtonController>(*this, HoveringType::sizeAndColor, true);
    // The picture is its own touch area, unlike the stage icons, which use a separate square.
    controller_->BindEventAdapter(*this);
}

void LargeCrateIcon::SetAction(Action action) {
    // Needs the controller from Created, so an action can't be set in a constructor of this class.
    controller_->SetAction(std::move(action));
}

}  // namespace Tavro::UI
