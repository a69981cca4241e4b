/*
 * Builds the career's row of chapter tiles, one for each of the player's series, and opens a
 * chapter when its tile is tapped. The screen makes the menu at once, or after the events atlas
 * has loaded, and the menu makes the tiles and decides which start locked. Tiles and menu observe
 * the same progress values: a tile to redraw its percentage and bar, the menu to unlock the tile
 * that follows. Both unbind in Remove, because the series belong to the player's data and can
 * outlive the row.
 */
#include "screens/progression/career/career_screen.h"

#include <algorithm>

#include <fmt/core.h>

#include "framework/localization.h"
#include "game/player/career.h"
#include "game/player/player_state.h"
#include "game_ui/fades.h"
#include "game_ui/indicators/waiting_icon.h"
#include "game_ui/stack/screen_manager.h"
#include "game_ui/widgets/backgrounds.h"
#include "game_ui/widgets/fitted_label.h"
#include "game_ui/widgets/scroll_bars.h"
#include "screens/progression/career/career_chapter.h"
#include "ui/gui.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"
#include "ui/widgets/scrolling_zone.h"

namespace Tavro::UI::Events {
namespace {

/// 14 pixels on a screen 1080 high.
constexpr float kBarCap = 14.0f / 1080;
constexpr float kLockOpacity = 0.65f;
constexpr Rgba kBackTint{0.75f, 0.75f, 0.75f, 0};

// Of the row, in screen heights.
constexpr float kRowWidth = 1.48f;
// From one tile's left edge to the next: with kFirstTile the tiles start at 0.015, 0.382, 0.749,
// 1.116 and so on.
constexpr float kTileStep = 0.367f;
constexpr float kFirstTile = 0.015f;
constexpr float kRowMargins = 0.04f - 0.025f;
/// A row of more tiles than this scrolls beyond its width, and has a scroll bar.
constexpr std::size_t kTilesInView = 4;

/// A chapter is passed once its stages all are. The server may count beyond them, which passes it too.
bool Passed(const SeriesProgress& series, int progress) {
    // The cast keeps the comparison signed, so a negative count is not taken for a huge one. With
    // 3 stages, 2 is not passed while 3 and 4 are. A series without stages is passed at 0 and so
    // never locks the next.
    return progress >= static_cast<int>(series.Stages().size());
}

}  // namespace

EventProgress::EventProgress(float progress)
    : StretchHorizontal(ScreenHeight(kBarCap), Atlas::Get("events")["event.progress.back"], Unit(14)),
      progress_(std::clamp(progress, 0.0f, 1.0f)) {
    Style("w:0.226sh;color:#fff0;").SetName("EventProgress");
    // Only the holder's width carries the share; the bar inside keeps the full 0.226sh, so its
    // slices are not stretched as progress grows. At 0.5 the holder is half the strip, 0.113sh.
    barHolder_ = Add<Rect>({"barHolder", "h:100%;m:0sh;l:0sh;"});
    barHolder_->Width(Percent(progress_ * 100));
    bar_ = barHolder_->Add<StretchHorizontal>({"bar", "w:0.226sh;h:100%;color:#fff0;"}, ScreenHeight(kBarCap),
                                              Atlas::Get("events")["event.progress.bar"], Unit(14));
    bar_->Left(Unit(0));
}

void EventProgress::SetProgress(float progress) {
    progress_ = std::clamp(progress, 0.0f, 1.0f);
    barHolder_->Width(Percent(progress_ * 100));
}

void EventProgress::Appear() {
    AppearAll(static_cast<Element&>(*this), bar_);
}

void EventProgress::Desappear() {
    DesappearAll(static_cast<Element&>(*this), bar_);
}

namespace {

/// In screen heights: the title's own size, and the tile's width less the lock and its margin on both sides.
constexpr float kTitleSize = 0.045f;
constexpr float kLockedTitleRoom = 0.18f;

}  // namespace

// The lock and its veil exist only on a tile made locked, so every use of them must first test
// locked_.
ChapterButton::ChapterButton(bool locked) : locked_(locked) {
    if (locked) {
        lockIcon_ = Add<TexturedRect>({"lock", "t:0.011sh;l:0.03sh;z-index:15;color:#fff0;"},
                                      Atlas::Get("chests")["chest.icon.locked"] * 1.15f);
        lockShadow_ = Add<TexturedRect>({"lockShadow", "size:100%;m:0sh;c:0sh;z-index:10;color:#0000;"},
                                        Atlas::Get("events")["career.lock.veil"]);
        // The lock stands in the title's strip, so a long title is set smaller to end short of it.
        FitOnOneLine(nameLabel(), kTitleSize, kLockedTitleRoom, true);
    }
    // The picture, title and number set from here on are defaults, which CareerChapterButton
    // replaces in its own constructor.
    SetBackgroundImage(Atlas::Get("events")["button.image.career"]);
    SetBackColor(kBackTint);
    nameLabel().SetTextByID("events.career.chapters.title");
    progressLabel_ = Add<Label>({"progressLabel", "b:0.087sh;c:0sh;w:100%;z-index:5;color:#fff0;"},
                                ScreenHeight(0.035f), TextAlign::center);
    PaintBlue(*progressLabel_);
    progressLabel_->SetText(Localization::GetFormatetString("events.career.chapter.progress", "55"));
    careerProgress_ = Add<EventProgress>({{}, "b:0.02sh;c:0sh;z-index:5;"}, 0.0f);
}

void ChapterButton::Created() {
    CareerMenuButton::Created();
    // If UnlockChapter has already run, locked_ is false by now and the button is left active.
    if (locked_) {
        buttonController().active = false;
    }
}

void ChapterButton::Appear() {
    CareerMenuButton::Appear();
    if (locked_) {
        FadeToOpaque(*lockIcon_);
        // The veil stops at 0.65 instead of turning opaque, so the chapter's picture still shows
        // through it.
        lockShadow_->StopAnimation().Animate(kFadeSeconds, CurvePrefab::smoothStop,
                                             Anim::Opacity(kLockOpacity));
    }
    FadeToOpaque(*progressLabel_);
    careerProgress_->Appear();
}

void ChapterButton::Desappear() {
    CareerMenuButton::Desappear();
    if (locked_) {
        lockIcon_->StopAnimation().Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(0));
        lockShadow_->StopAnimation().Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(0));
    }
    FadeToClear(*progressLabel_);
    careerProgress_->Desappear();
}

void ChapterButton::UnlockChapter() {
    if (!locked_) {
        return;
    }
    // Appear and Desappear test this flag, so once it is cleared they leave the hidden lock alone.
    // It also makes later calls return early, which matters because the menu calls again on each
    // progress change after the chapter before is passed.
    locked_ = false;
    lockIcon_->StopAnimation().Hide();
    lockShadow_->StopAnimation().Hide();
    buttonController().active = true;
}

CareerChapterButton::CareerChapterButton(SeriesProgress& seriesProgress, bool locked)
    : ChapterButton(locked), seriesProgress_(seriesProgress) {
    SetName(fmt::format("CareerChapterButton.{}", seriesProgress.SeriesID));
    SetBackgroundImage(Atlas::Get("events")[fmt::format("career.button.chapter{}", seriesProgress.SeriesID)]);
    nameLabel().SetTextByID(fmt::format("events.career.chapter{}.title", seriesProgress.SeriesID));
    // Stays blank and at zero until ShowProgress runs with at least one stage.
    progressLabel().SetText("");
    careerProgress().SetProgress(0);
}

void CareerChapterButton::Created() {
    ChapterButton::Created();
    seriesProgress_->Progress.BindObserver(this, &CareerChapterButton::ShowProgress);
}

void CareerChapterButton::ShowProgress(const int& passed) {
    const std::size_t stages = seriesProgress_->Stages().size();
    // Avoids dividing by zero, and leaves the blank text and empty bar from the constructor.
    if (stages == 0) {
        return;
    }
    // A server that counts past the stages has passed them all, and no more.
    const float ratio = std::min(static_cast<float>(passed) / static_cast<float>(stages), 1.0f);
    // The percentage is cut, not rounded: 3 of 7 stages give 0.428 and show 42, so 100 is not
    // shown early.
    progressLabel().SetText(
        Localization::GetFormatetString("events.career.chapter.progress", static_cast<int>(ratio * 100)));
    careerProgress().SetProgress(ratio);
}

void CareerChapterButton::Remove() {
    ChapterButton::Remove();
    // Must name the same owner and method as the binding in Created.
    seriesProgress_->Progress.RemoveObserver(this, &CareerChapterButton::ShowProgress);
}

CareerMenu::CareerMenu() : seriesData_(Player().Career->SeriesData) {
    Style("w:100%;h:100%;").SetName("CareerMenu");
    scrollingZone_ = Add<ScrollingZoneHorizontal>({"scrollingZone", "m:0.07sh;c:0sh;h:0.8sh;z-index:5;"});
    // Has to come before the tile count is read, since the content's width and the need for a
    // scroll bar depend on it.
    CreateChapters();
    scrollingZone_->Width(ScreenHeight(kRowWidth));
    const std::size_t tiles = menuButtons_.size();
    const float content =
        tiles > kTilesInView ? static_cast<float>(tiles) * kTileStep + kRowMargins : kRowWidth;
    // The size is given in pixels, unlike the widths around it. Five tiles take 5 * 0.367 + 0.015
    // = 1.85 screen heights, or 1998 pixels at 1080, against a visible 1.48. Up to four tiles the
    // content is exactly as wide as the zone, so there is nothing to scroll.
    scrollingZone_->SetScrollingZoneSize(content * GUI::screenHeight());
    if (tiles > kTilesInView) {
        scrollbar_ = Add<ScrollBarHorizontal>({{}, "m:0.32sh;c:0sh;z-index:20;"}, *scrollingZone_);
    }
    gradientBack_ = Add<ScreenGradientBack>({}, 0.015f);
    gradientBack_->Width(ScreenHeight(kRowWidth));
}

void CareerMenu::CreateChapters() {
    const std::vector<Ref<SeriesProgress>>& series = seriesData_->Series();
    for (std::size_t i = 0; i < series.size(); ++i) {
        // The first chapter is always open, and the test of i also guards the index i - 1.
        const bool locked = i > 0 && !Passed(*series[i - 1], series[i - 1]->Progress.value());
        const Ref<CareerChapterButton> tile =
            scrollingZone_->Add<CareerChapterButton>({}, *series[i], locked);
        tile->Left(ScreenHeight(static_cast<float>(i) * kTileStep + kFirstTile));
        // Exactly one tile is pushed per series, so a tile's index matches its series. It is
        // pushed before the observer below is bound, so that at(i) finds it whenever the observer
        // runs.
        menuButtons_.push_back(tile);
        if (locked) {
            SeriesProgress& before = *series[i - 1];
            before.Progress.BindObserver(this, [this, i, &before](const int& passed) {
                if (Passed(before, passed)) {
                    menuButtons_.at(i)->UnlockChapter();
                }
            });
        }
        // Locked tiles get the action too; their inactive button holds it back until
        // UnlockChapter. The lambda keeps its own Ref to the series, not a reference to the loop's
        // element.
        tile->SetAction({this, [chapter = series[i]] { ScreenManager::TryPush<CareerChapter>(*chapter); }});
    }
}

void CareerMenu::Appear() {
    AppearAll(menuButtons_, gradientBack_, scrollbar_);
}

void CareerMenu::Desappear() {
    DesappearAll(menuButtons_, gradientBack_, scrollbar_);
}

void CareerMenu::Remove() {
    Rect::Remove();
    for (const Ref<SeriesProgress>& series : seriesData_->Series()) {
        // The unlocking observers are lambdas that cannot be named again, so they are removed by
        // owner. The tiles' observers have the tiles as owners and are removed by them.
        series->Progress.RemoveObserver(this);
    }
}

CareerScreen::CareerScreen()
    : CanvasScreen("CareerSection", {.showBottomGradient = true, .topOffset = true}) {
    SetTransitionTimerNames("CareerScreen.Activation TIMER", "CareerScreen.Deactivation TIMER");
}

void CareerScreen::Created() {
    CanvasScreen::Created();
    waitingIcon_ = WaitForEventsAtlas(container(), "c:0sh;m:-0.025sh;z-index:200;", *this, {this, [this] {
                                                                                                CreateMenu();
                                                                                                // The screen's own Appear may have run while
                                                                                                // careerMenu_ was still null, so it is run again to
                                                                                                // show the new menu.
                                                                                                Appear();
                                                                                            }});
    // No icon means there is nothing to wait for. With an icon the callback makes the menu, and
    // making it here as well would give two.
    if (!waitingIcon_) {
        CreateMenu();
    }
}

void CareerScreen::CreateMenu() {
    careerMenu_ = backCanvas().Add<CareerMenu>({});
}

void CareerScreen::Appear() {
    CanvasScreen::Appear();
    AppearAll(careerMenu_);
}

void CareerScreen::Desappear() {
    CanvasScreen::Desappear();
    // When the screen is left during loading there is no menu yet, and the icon is what has to
    // fade.
    DesappearAll(careerMenu_, waitingIcon_);
}

}  // namespace Tavro::UI::Events
