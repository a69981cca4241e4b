/*
 * Drives a row of pool tabs and a banner that names the chosen pool. A tap on a tab reaches
 * RubricatorMenu::ChangePool, which moves the lit state from the old tab to the new one, restarts
 * the banner and then raises onChange. The banner runs on its own from Update, frame by frame,
 * until its curve ends. The concrete menus only supply a table of tabs.
 */
#include "screens/garage/styling/rubricator_menu.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/time.h"
#include "framework/event.h"
#include "framework/localization.h"
#include "game_ui/fades.h"
#include "ui/text/label.h"

namespace Tavro::UI {
namespace {

/// Up in 0.3 s, held until 1.5 s, gone at 2 s at the banner's speed.
constexpr std::string_view kTitleCurve =
    "0:0:8.168224:8.168224;0.15:1:0.02011421:0.02011421;0.75:1:-0.01039939:-0.01039939;1:0:-9.468611:-9."
    "468611";
constexpr Rgba kTitleBlue{0.7725f, 0.8667f, 0.9961f, 1};

}  // namespace

RubricatorMenuButton::RubricatorMenuButton(const SpriteButtonStyle& buttonStyle, bool selected)
    : SpriteButton(buttonStyle, HoveringType::colorOnly, 1), bstyle_(buttonStyle) {
    SetName("RubricatorMenuButton");
    SetClickSound({});
    activePool_ = selected;
    Selection(selected);
}

void RubricatorMenuButton::Selection(bool selected) {
    // Stores the new state and compares it with the old one; when they match, the sprite is
    // already the right one.
    if (std::exchange(selected_, selected) == selected) {
        return;
    }
    SetSprite(selected ? bstyle_.pressedSprite : bstyle_.activeSprite);
}

void RubricatorMenuButton::Hover() {
    SpriteButton::Hover();
    Selection(true);
}

void RubricatorMenuButton::Out() {
    SpriteButton::Out();
    // Only a finger that slid off brings back the look that activePool_ asks for. After any other
    // Out the tab stays lit, and ChangePool settles which tab is.
    if (controller().fingerOut()) {
        Selection(activePool_);
    }
}

RubricatorPoolTitleBlock::RubricatorPoolTitleBlock()
    : StretchHorizontal(ScreenHeight(0.25f)), curve_(Common::CurveDeserealize(kTitleCurve)) {
    Style("t:0sh;c:0sh;w:0.8sh;h:0.097sh;color:#fff0;").SetName("poolTypeBlock");
    GradientVertexPaint(Rgba(0, 0, 0, 0.8f), Rgba(0, 0, 0, 0));
    poolTypeLabel_ = Add<Label>({"poolTypeLabel", "t:0.008sh;c:0sh;w:100%;color:#fff0;"}, ScreenHeight(0.07f),
                                TextAlign::center, TextVAlign::top);
    poolTypeLabel_->SetColorFilling(kWhite, kTitleBlue).SDF_Effect_Stroke(kTitleBlue, 0, 0.8f);
    poolTypeLabel_->SetMultyline(false);
    IgnoreEvents();
}

void RubricatorPoolTitleBlock::ShowTitle(std::string_view title) {
    poolTypeLabel_->SetText(title);
    progress_ = 0;
    animation_ = true;
}

void RubricatorPoolTitleBlock::Update() {
    StretchHorizontal::Update();
    if (!animation_) {
        return;
    }
    progress_ += Engine::Time::deltaTime() * kSpeed;
    // Stopping at exactly 1 lets this last step draw the curve's end, where the banner is fully
    // transparent. At kSpeed 0.5 a frame of 0.02 s adds 0.01.
    if (progress_ >= 1) {
        progress_ = 1;
        animation_ = false;
    }
    ShowAlpha(curve_.Evaluate(progress_));
}

void RubricatorPoolTitleBlock::ShowAlpha(float alpha) {
    // The curve's sloped tangents can carry it slightly past 1 between keys, so the alpha is
    // clamped.
    const Rgba color{1, 1, 1, std::clamp(alpha, 0.0f, 1.0f)};
    SetColor(color);
    poolTypeLabel_->SetColor(color);
}

void RubricatorPoolTitleBlock::Desappear() {
    // Update would go on writing the alpha against the fade if the run were not ended first. At
    // progress 0.75 the fade takes a quarter of kFadeSeconds.
    animation_ = false;
    const float time = kFadeSeconds * (1 - progress_);
    StopAnimation().Animate(time, CurvePrefab::smoothStart, Anim::Opacity(0));
    poolTypeLabel_->StopAnimation().Animate(time, CurvePrefab::smoothStart, Anim::Opacity(0));
}

RubricatorMenu::RubricatorMenu(std::string_view name, const std::vector<Pool>& pools)
    : rubricatorName_(name) {
    Style("w:1sh;h:0.224sh;c:0sh;b:0.21sh;").SetName(name);
    poolTitleBlock_ = Add<RubricatorPoolTitleBlock>({});
    for (std::size_t index = 0; index < pools.size(); ++index) {
        const Pool& pool = pools[index];
        // Pools count from 1, and button() takes the 1 off again. The first tab starts lit to
        // match activePoolIndex_, which also starts at 1.
        const int poolIndex = static_cast<int>(index) + 1;
        CreateButton(pool.style(), poolIndex, Localization::GetString(pool.titleKey), poolIndex == 1)
            .Style(pool.placement);
    }
    if (!pools.empty()) {
        poolTitleBlock_->ShowTitle(Localization::GetString(pools.front().titleKey));
    }
}

RubricatorMenuButton& RubricatorMenu::CreateButton(const SpriteButtonStyle& buttonStyle, int poolIndex,
                                                   std::string poolTitle, bool selected) {
    const Ref<RubricatorMenuButton> button = Add<RubricatorMenuButton>({}, buttonStyle, selected);
    button->SetName("poolButton." + std::to_string(poolIndex));
    button->SetAction(
        {this, [this, poolIndex, poolTitle = std::move(poolTitle)] { ChangePool(poolIndex, poolTitle); }});
    menuButtons_.push_back(button);
    return *button;
}

// newPool must lie between 1 and the number of tabs, as button() throws std::out_of_range for
// anything else. Subscribers are told last, when the tabs and activePoolIndex_ already show the
// new pool.
void RubricatorMenu::ChangePool(int newPool, const std::string& poolTitle) {
    if (newPool == activePoolIndex_) {
        return;
    }
    button(activePoolIndex_).SetActivePool(false);
    button(activePoolIndex_).Selection(false);
    activePoolIndex_ = newPool;
    button(newPool).SetActivePool(true);
    button(newPool).Selection(true);
    poolTitleBlock_->ShowTitle(poolTitle);
    EvensManager::Execute(onChange, {activePoolIndex_},
                          fmt::format("{} rubricator change pool to{}", rubricatorName_, activePoolIndex_));
}

void RubricatorMenu::Appear() {
    AppearAll(menuButtons_);
}

void RubricatorMenu::Desappear() {
    // A banner whose run is over is already transparent and needs no fade.
    if (poolTitleBlock_->animating()) {
        poolTitleBlock_->Desappear();
    }
    DesappearAll(menuButtons_);
}

// The order of the entries sets the pool numbers, here 1 to 3 from left to right. Moving an entry
// therefore changes the number that the section receives, not only the order of the tabs.
PaintingMenu::PaintingMenu()
    : RubricatorMenu(
          "PaintingMenu",
          {
              {ButtonStyles::PaintGlossButton, "styling.section.painting.1", "b:0sh;c:-0.15sh;z-index:4;"},
              {ButtonStyles::PaintMattButton, "styling.section.painting.2", "b:0sh;c:0sh;z-index:4;"},
              {ButtonStyles::PaintMetallicButton, "styling.section.painting.3", "b:0sh;c:0.15sh;z-index:4;"},
          }) {}

DisksMenu::DisksMenu()
    : RubricatorMenu(
          "DisksMenu",
          {
              {ButtonStyles::DisksStandartButton, "styling.section.disks.pool.1",
               "b:0sh;c:-0.15sh;z-index:4;"},
              {ButtonStyles::DisksSportButton, "styling.section.disks.pool.2", "b:0sh;c:0sh;z-index:4;"},
              {ButtonStyles::DisksRetroButton, "styling.section.disks.pool.3", "b:0sh;c:0.15sh;z-index:4;"},
          }) {}

}  // namespace Tavro::UI
