/*
 * Builds one achievement card and keeps it in step with three observed values of the player's
 * data: completion, stage readiness and stage index. The constructor makes every part transparent,
 * Created binds the observers, and Appear and Desappear fade the parts in and out. A ready stage
 * starts a timer that raises the reward overlay; its button sends the take command, and the
 * resulting change of data comes back through the observers. `getRawerdUI_` records whether the
 * overlay is up, and both its showing and its hiding depend on it.
 */
#include "screens/achievements/achievement_block.h"

#include <algorithm>

#include <fmt/core.h>

#include "commands/career_commands.h"
#include "framework/application.h"
#include "framework/timer.h"
#include "game/player/consumables.h"
#include "game/player/player_achivements.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/fades.h"
#include "game_ui/indicators/progress_bar.h"
#include "game_ui/stack/home_gui.h"
#include "game_ui/widgets/iconed_label.h"
#include "ui/color_filling_style.h"
#include "ui/environment.h"
#include "ui/gui.h"
#include "ui/sprites/atlas.h"
#include "ui/text/font.h"
#include "ui/text/label.h"

namespace Tavro::UI::Achievements {
namespace {

constexpr Rgba kBorder{0.5608f, 0.7647f, 1, 1};
constexpr Rgba kBackTop{0, 0.0235f, 0.0627f, 1};
constexpr Rgba kBackBottom{0.0745f, 0.2196f, 0.2863f, 1};
constexpr Rgba kTopBar{0.1098f, 0.2235f, 0.3882f, 1};
constexpr Rgba kBottomBar{0, 0.2431f, 0.3255f, 1};
constexpr ColorFillingStyle kGold{
    {1, 0.9765f, 0.7137f, 1}, {0.8392f, 0.7804f, 0, 1}, FontColorFilling::verticalGradient};
/// From a stage's becoming ready to its overlay, and from the overlay's going to its button's.
constexpr float kOverlayDelay = 0.215f;
// Half of `starOffset`: multiplied by the number of stars in a row, it gives half the row's width.
constexpr float kStarRowHalf = 0.0325f;
constexpr float kStarsCentre = -0.18f;
// Where the reward texts sit, and the least room between two of them.
constexpr float kRewardCentre = 0.12f;
// These places repeat the `r:` and `c:` values of the constructor's style strings.
// SpaceRewardTexts works from the constants, so a text moved in one place must be moved in the
// other.
constexpr float kSilverRight = 0.09f;
constexpr float kGoldRight = 0.012f;
constexpr float kOverlayRewardCentre = -0.15f;
constexpr float kOverlaySilverCentre = 0.04f;
constexpr float kOverlayGoldCentre = 0.18f;
constexpr float kCoinsGap = 0.012f;

/// How many stars stand in one row.
int StarsPerRow(int count) {
    // Five stars stand as 3 + 2 rather than 4 + 1, and six as 3 + 3. Up to four share one row;
    // seven stand as 4 + 3.
    return count == 5 || count == 6 ? 3 : 4;
}

void FadeTo(Element& element, Rgba color) {
    // The running animation is stopped first, so that a fade in and a fade out on the same element
    // do not compete.
    element.StopAnimation().Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Color(color));
}

// `gold` chooses only the colouring of the text; the icon and the place come from the caller.
Ref<IconedLabel> AddCoins(Element& parent, std::string_view name, std::string_view style,
                          std::string_view icon, float iconScale, float size, TextAlign align, bool gold) {
    const auto label = parent.Add<IconedLabel>({name, style}, Atlas::Get("main")[icon] * iconScale,
                                               ScreenHeight(size), align);
    label->SetColorFilling(gold ? kGold : ColorFillingStyles::LightSilver);
    return label;
}

}  // namespace

AchievementBlock::AchievementBlock(AchivementData& achivementData)
    : ItemCanvas(kWidth, kHeight, kBorder), achivementData_(achivementData) {
    // The same size as `kWidth` and `kHeight`, written out as a style, so the two must change
    // together.
    Style("w:0.787sh;h:0.2426sh;");
    const Atlas& cards = Atlas::Get("cards");
    back_ = Add<TexturedRect>({"back", "w:100%;h:0.15sh;c:0sh;m:0sh;z-index:2;color:#fff0;"});
    back_->VertexPaint(kBackTop, kBackTop, kBackBottom, kBackBottom);

    topBar_ = Add<Panel>({"topBar", "pc:0.002,0.003,0.002,0.003#sh;w:100%;h:0.054sh;t:0sh;c:0sh;z-index:9;"},
                         ScreenHeight(0.0096f), cards["card.detail.nameback"], 10);
    // The bar keeps its own tint at zero alpha, so the later FadeTo changes only its opacity.
    topBar_->SetColor(WithAlpha(kTopBar, 0));
    nameLabel_ = topBar_->Add<Label>({"nameLabel", "t:0.005sh;c:0sh;w:100%;color:#fff0;"},
                                     ScreenHeight(0.036f), TextAlign::center);
    nameLabel_->SetText(achivementData_->achivement.title());

    descLabel_ = back_->Add<Label>({"descLabel", "m:0sh;c:0.15sh;w:0.44sh;color:#fff0;"}, Font::Get("Roboto"),
                                   ScreenHeight(0.027f), TextAlign::center, TextVAlign::middle);
    // The stars are made once, one for each stage; afterwards UpdateStars only swaps their
    // sprites.
    CreateStars(static_cast<int>(achivementData_->achivement.stages.size()),
                achivementData_->currentStageIndex.value());

    bottomBar_ =
        Add<Panel>({"bottomBar", "pc:0.002,0.003,0.002,0.003#sh;w:100%;h:0.054sh;b:0sh;c:0sh;z-index:3;"},
                   ScreenHeight(0.0096f), cards["card.detail.labelback"], 10);
    bottomBar_->SetColor(WithAlpha(kBottomBar, 0));
    rewardLabel_ = bottomBar_->Add<Label>({"rewardLabel", "t:0.006sh;c:0.12sh;w:100%;color:#fff0;"},
                                          ScreenHeight(0.031f), TextAlign::center);
    rewardLabel_->SetTextByID("achievements.item.reward");
    // The reward texts and the completed text start hidden. ComplitedProcessing and
    // ReadyProcessing decide which of them the player sees.
    rewardLabel_->Hide();
    complitedLabel_ = bottomBar_->Add<Label>({"complitedLabel", "t:0.006sh;c:0sh;w:100%;color:#fff0;"},
                                             ScreenHeight(0.031f), TextAlign::center);
    complitedLabel_->SetTextByID("achievements.item.complited");
    complitedLabel_->Hide();
    silverLabel_ = AddCoins(*bottomBar_, "silverLabel", "top:0.004sh;r:0.09sh;w:100%;color:#fff0;",
                            "icon.coin.silver", 0.7f, 0.036f, TextAlign::right, false);
    silverLabel_->Hide();
    goldLabel_ = AddCoins(*bottomBar_, "goldLabel", "top:0.004sh;r:0.012sh;w:100%;color:#fff0;",
                          "icon.coin.gold", 0.7f, 0.036f, TextAlign::right, true);
    goldLabel_->Hide();
    progressBar_ = bottomBar_->Add<CustomProgressBar>({"progressBar", "l:0.02sh;m:0sh;"}, 0.3f);

    // The z-index lies between the bottom bar's 3 and the top bar's 9, so the overlay covers the
    // card's body but leaves the name above it.
    getRewardShadow_ = Add<Panel>({"getRewardShadow", "w:100%;h:100%;pc:0.001#sh;z-index:8;"},
                                  ScreenHeight(0.0065f), Atlas::Get("main")["canvas.simple"], 7);
    getRewardShadow_->SetColor(Rgba(0, 0, 0, 0));
    getRewardLabel_ = getRewardShadow_->Add<Label>(
        {"getRewardLabel", "t:0.07sh;c:-0.15sh;w:100%;color:#fff0;"}, ScreenHeight(0.05f), TextAlign::center);
    getRewardLabel_->SetTextByID("achievements.item.reward");
    getRewardSilverLabel_ =
        AddCoins(*getRewardShadow_, "getRewardSilverLabel", "t:0.07sh;c:0.04sh;w:100%;color:#fff0;",
                 "icon.coin.silver", 1, 0.05f, TextAlign::center, false);
    getRewardGoldLabel_ =
        AddCoins(*getRewardShadow_, "getRewardGoldLabel", "t:0.07sh;c:0.18sh;w:100%;color:#fff0;",
                 "icon.coin.gold", 1, 0.05f, TextAlign::center, true);
    getRewardButton_ = getRewardShadow_->Add<LabelButton>(
        {"getRewardButton", "w:0.4sh;h:0.11sh;b:0sh;c:0sh;opacity:0;z-index:10;"},
        ButtonStyles::OrangeButton(), 0.045f, "button.getreward", true);
    getRewardButton_->label().SDF_Effect_Stroke(Rgba(0.45f, 0.3f, 0, 1), 0.1f, 0.5f);
    getRewardButton_->controller().SetDragability(false);
    getRewardButton_->SetAction({this, &AchievementBlock::TakedRewardAction});
    // The button can be neither pressed nor seen until GetRewardUI_Appear shows and activates it.
    getRewardButton_->SetActive(false, false);
    getRewardButton_->Hide();
}

void AchievementBlock::Created() {
    ItemCanvas::Created();
    // Each binding here has its counterpart in Remove. An observer added to one must be added to
    // the other, so that no change is reported to a removed card.
    achivementData_->complited.BindObserver(this, &AchievementBlock::ComplitedProcessing);
    achivementData_->stageReady.BindObserver(this, &AchievementBlock::ReadyProcessing);
    achivementData_->currentStageIndex.BindObserver(this, &AchievementBlock::StageProcessing);
}

void AchievementBlock::CreateStars(int count, int current) {
    const int perRow = StarsPerRow(count);
    const Atlas& main = Atlas::Get("main");
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        const int column = i % perRow;
        // The second row takes whatever the first left over, which holds for at most two rows,
        // that is, eight stars.
        const int inRow = row == 0 ? std::min(perRow, count) : count - perRow;
        // Subtracting half the row's width gives rows of different length the same middle. With
        // five stars, the first row stands at -0.2775, -0.2125 and -0.1475, and the second at
        // -0.245 and -0.18; both centre on -0.2125.
        const float centre =
            kStarsCentre + starOffset * static_cast<float>(column) - kStarRowHalf * static_cast<float>(inRow);
        // Two rows straddle the middle of the card at -0.0325 and 0.0325; a single row lies on it
        // at 0.
        const float middle = starOffset * static_cast<float>(row) - (count > perRow ? kStarRowHalf : 0);
        const auto star =
            back_->Add<TexturedRect>({fmt::format("star {}", i), "color:#fff0;"},
                                     main[i < current ? "icon.star.filled" : "icon.star.empty"]);
        star->Center(ScreenHeight(centre)).Middle(ScreenHeight(middle));
        stars_.push_back(star);
    }
}

void AchievementBlock::UpdateStars(int filled) {
    const Atlas& main = Atlas::Get("main");
    for (std::size_t i = 0; i < stars_.size(); ++i) {
        stars_[i]->SetSprite(main[static_cast<int>(i) < filled ? "icon.star.filled" : "icon.star.empty"]);
    }
}

// The reward's parts are only hidden, so that an undone last take brings the card back to its stage.
void AchievementBlock::ComplitedProcessing(bool complited) {
    if (complited) {
        // Does nothing if the overlay is already down, as when the card is built for a finished
        // achievement.
        GetRewardUI_Desappear();
    }
    complitedLabel_->SetVisible(complited);
    for (Element* part : std::initializer_list<Element*>{rewardLabel_.get(), goldLabel_.get(),
                                                         silverLabel_.get(), progressBar_.get()}) {
        part->SetVisible(!complited);
    }
}

void AchievementBlock::ReadyProcessing(bool ready) {
    // A finished achievement keeps its reward texts hidden, whatever readiness reports afterwards.
    if (achivementData_->complited) {
        return;
    }
    // The overlay carries its own copy of these texts, so the bar's are shown only while the stage
    // is still in progress.
    rewardLabel_->SetVisible(!ready);
    goldLabel_->SetVisible(!ready);
    silverLabel_->SetVisible(!ready);
    if (ready) {
        // The data may change during the delay, so ShowReadyReward looks at it again before
        // raising the overlay.
        Timer::Once(kOverlayDelay, {this, &AchievementBlock::ShowReadyReward}, "achievement reward timer");
        // A reached stage counts as filled before its reward is taken: at index 2, three stars are
        // lit.
        UpdateStars(achivementData_->currentStageIndex + 1);
    } else {
        GetRewardUI_Desappear();
    }
}

void AchievementBlock::StageProcessing(int stageIndex) {
    const auto& stages = achivementData_->achivement.stages;
    // A negative index becomes a huge unsigned value in the cast, so it too lands in this branch
    // and never reaches the array access below.
    if (achivementData_->complited || static_cast<std::size_t>(stageIndex) >= stages.size()) {
        if (!stages.empty() && stages.back()) {
            // With no current stage left, the card goes on showing the target of the last one.
            descLabel_->SetText(stages.back()->targetDesc());
        }
        return;
    }
    const auto& stage = stages[static_cast<std::size_t>(stageIndex)];
    if (!stage) {
        return;
    }
    // Kept for TakedRewardAction, so that the coins that fly match the amounts on the card.
    currentSilverReward_ = stage->silver;
    currentGoldReward_ = stage->gold;
    for (IconedLabel* label : {silverLabel_.get(), getRewardSilverLabel_.get()}) {
        label->SetIconedText(fmt::format("{}<icon>", stage->silver));
    }
    for (IconedLabel* label : {goldLabel_.get(), getRewardGoldLabel_.get()}) {
        label->SetIconedText(fmt::format("{}<icon>", stage->gold));
    }
    // The amounts are measured once they are laid out.
    Application::ExecuteAfterUpdate({this, &AchievementBlock::SpaceRewardTexts});
    descLabel_->SetText(stage->targetDesc());
    progressBar_->SetCustomProgress(achivementData_->getStageProgress(),
                                    achivementData_->getStageProgressText());
    if (achivementData_->stageReady) {
        UpdateStars(stageIndex + 1);
        // TakedRewardAction switched the button off. When the next stage is ready as well, it has
        // to work again for that one.
        getRewardButton_->SetActive(true, false);
    } else {
        UpdateStars(stageIndex);
    }
}

// The late stages pay thousands of silver: those push the silver and the words before it to the left, clear
// of the gold, where the usual places would run the amounts into each other.
void AchievementBlock::SpaceRewardTexts() {
    const auto width = [](const IconedLabel& label) {
        // Text and icon together, converted from pixels to screen heights, the unit of the
        // constants above.
        return (label.calculatedSize().x + label.Icon->v2Size().x) / GUI::screenHeight();
    };
    // The silver's right edge must clear the gold's width and the gap. A gold width of 0.08 needs
    // 0.012 + 0.08 + 0.012 = 0.104, which is 0.014 more than the usual 0.09, so silver and words
    // both move left by 0.014.
    const float shift = std::max(0.0f, kGoldRight + width(*goldLabel_) + kCoinsGap - kSilverRight);
    // Set even when the shift is 0, so that shorter amounts return the texts to their usual
    // places.
    silverLabel_->Right(ScreenHeight(kSilverRight + shift));
    rewardLabel_->Center(ScreenHeight(kRewardCentre - shift));

    // These texts are placed by their centres, so half of each width counts. Widths of 0.16 and
    // 0.12 need 0.14 + 0.012 = 0.152 between centres that stand 0.14 apart, and the silver and the
    // words move left by 0.012. The gold stays where it is.
    const float needed = (width(*getRewardSilverLabel_) + width(*getRewardGoldLabel_)) / 2 + kCoinsGap;
    const float overlayShift = std::max(0.0f, needed - (kOverlayGoldCentre - kOverlaySilverCentre));
    getRewardSilverLabel_->Center(ScreenHeight(kOverlaySilverCentre - overlayShift));
    getRewardLabel_->Center(ScreenHeight(kOverlayRewardCentre - overlayShift));
}

void AchievementBlock::TakedRewardAction() {
    // Switched off before anything else, so that a second press cannot send the command again for
    // the same stage.
    getRewardButton_->SetActive(false, false);
    // The flying coins need the home interface. Under another one they are left out, and the
    // reward is still taken.
    if (Environment* environment = Environment::current();
        environment && dynamic_cast<HomeGUI*>(environment->gui())) {
        HomeGUI& gui = HomeGUI::current();
        const Element& silver = *getRewardSilverLabel_->Icon;
        const Element& gold = *getRewardGoldLabel_->Icon;
        gui.SpawnCoins(Currency::silver, currentSilverReward_,
                       silver.CurrentPlace() + silver.v2Size() * 0.5f);
        gui.SpawnCoins(Currency::gold, currentGoldReward_, gold.CurrentPlace() + gold.v2Size() * 0.5f);
    }
    // Sent last: a change of stage overwrites the two stored amounts, which the coins above must
    // read first.
    Send<TakeAchivementReward>(*achivementData_);
}

void AchievementBlock::ShowReadyReward() {
    if (achivementData_->stageReady && !achivementData_->complited) {
        GetRewardUI_Appear();
    }
}

// The button is made ready here too: a stage that is reached while the card is shown, or one that was ready
// when the screen was covered, must be takeable when the overlay comes back.
void AchievementBlock::GetRewardUI_Appear() {
    // Both the timer and Appear can lead here, so a second call must not restart the fades.
    if (getRawerdUI_) {
        return;
    }
    getRawerdUI_ = true;
    FadeTo(*getRewardShadow_, kBlack);
    TintIn(*getRewardLabel_);
    getRewardSilverLabel_->Appear();
    getRewardGoldLabel_->Appear();
    // HideButton may have hidden the button after an earlier fade, so it is shown before it is
    // faded in.
    getRewardButton_->Show();
    getRewardButton_->Appear();
    getRewardButton_->SetActive(true, false);
}

void AchievementBlock::GetRewardUI_Desappear() {
    if (!getRawerdUI_) {
        return;
    }
    getRawerdUI_ = false;
    getRewardShadow_->StopAnimation().Animate(kFadeSeconds, CurvePrefab::smoothStart,
                                              Anim::Color(Rgba(0, 0, 0, 0)));
    TintOut(*getRewardLabel_);
    getRewardSilverLabel_->Desappear();
    getRewardGoldLabel_->Desappear();
    getRewardButton_->Desappear();
    // The button is hidden only when its fade has run; hiding it at once would cut the fade short.
    Timer::Once(kFadeSeconds, {this, &AchievementBlock::HideButton}, "achievement button hide timer");
}

void AchievementBlock::HideButton() {
    // The overlay may have come back while the timer ran, and then the button must stay.
    if (!getRawerdUI_) {
        getRewardButton_->Hide();
    }
}

void AchievementBlock::Appear() {
    ItemCanvas::Appear();
    TintIn(*back_);
    FadeTo(*topBar_, kTopBar);
    FadeTo(*bottomBar_, kBottomBar);
    // Labels that are hidden at the moment are tinted too, so that they have their colour when an
    // observer makes them visible.
    for (Label* label : {nameLabel_.get(), descLabel_.get(), rewardLabel_.get(), complitedLabel_.get()}) {
        TintIn(*label);
    }
    silverLabel_->Appear();
    goldLabel_->Appear();
    for (const auto& star : stars_) {
        TintIn(*star);
    }
    progressBar_->Appear();
    // On the first showing the overlay is left to the timer of ReadyProcessing. Later, Desappear
    // has taken it down and readiness need not change again, so it is raised here.
    if (appeared_) {
        ShowReadyReward();
    }
    appeared_ = true;
}

void AchievementBlock::Desappear() {
    ItemCanvas::Desappear();
    TintOut(*back_);
    FadeTo(*topBar_, WithAlpha(kTopBar, 0));
    FadeTo(*bottomBar_, WithAlpha(kBottomBar, 0));
    for (Label* label : {nameLabel_.get(), descLabel_.get(), rewardLabel_.get(), complitedLabel_.get()}) {
        TintOut(*label);
    }
    silverLabel_->Desappear();
    goldLabel_->Desappear();
    for (const auto& star : stars_) {
        TintOut(*star);
    }
    progressBar_->Desappear();
    // This also clears `getRawerdUI_`; otherwise the next Appear would take the overlay for shown
    // and leave it out.
    GetRewardUI_Desappear();
}

void AchievementBlock::Remove() {
    achivementData_->complited.RemoveObserver(this, &AchievementBlock::ComplitedProcessing);
    achivementData_->stageReady.RemoveObserver(this, &AchievementBlock::ReadyProcessing);
    achivementData_->currentStageIndex.RemoveObserver(this, &AchievementBlock::StageProcessing);
    ItemCanvas::Remove();
}

}  // namespace Tavro::UI::Achievements
