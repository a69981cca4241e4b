#pragma once

#include <vector>

#include "game_ui/stack/screen.h"
#include "screens/progression/career/event_tile.h"
#include "ui/sprites/sliced_images.h"

namespace YarroSDK::UI {
class Label;
class ScrollingZoneHorizontal;
}  // namespace YarroSDK::UI

namespace Tavro {
class SeriesData;
class SeriesProgress;
}  // namespace Tavro

namespace Tavro::UI {
class ScreenGradientBack;
class ScrollBarHorizontal;
}  // namespace Tavro::UI

namespace Tavro::UI::Events {

/// A thin bar of a share from 0 to 1.
class EventProgress final : public StretchHorizontal {
public:
    explicit EventProgress(float progress);

    /// Kept within 0 and 1.
    void SetProgress(float progress);
    void Appear();
    void Desappear();

    float progress() const { return progress_; }

private:
    float progress_;
    Ref<Rect> barHolder_;
    Ref<StretchHorizontal> bar_;
};

/// A tile of the career's row.
class CareerMenuButton : public EventTile {
public:
    /// Makes a locked tile take taps again.
    virtual void UnlockChapter() {}

protected:
    CareerMenuButton() : EventTile("nameLabel") {}
};

/// A chapter's tile: its picture and title, the share of its stages passed, and a lock until the chapter
/// before is done.
class ChapterButton : public CareerMenuButton {
public:
    void Appear() override;
    void Desappear() override;
    void UnlockChapter() override;

    bool locked() const { return locked_; }
    Label& progressLabel() const { return *progressLabel_; }
    EventProgress& careerProgress() const { return *careerProgress_; }
    /// Null unless it was made locked.
    TexturedRect* lockIcon() const { return lockIcon_.get(); }

protected:
    explicit ChapterButton(bool locked);

    void Created() override;

private:
    bool locked_;
    Ref<TexturedRect> lockIcon_;
    Ref<TexturedRect> lockShadow_;
    Ref<Label> progressLabel_;
    Ref<EventProgress> careerProgress_;
};

/// The tile of one series of the player's career. It follows the series' progress.
class CareerChapterButton final : public ChapterButton {
public:
    CareerChapterButton(SeriesProgress& seriesProgress, bool locked);

    void Remove() override;

    SeriesProgress& seriesProgress() const { return *seriesProgress_; }

private:
    void Created() override;
    void ShowProgress(const int& passed);

    Ref<SeriesProgress> seriesProgress_;
};

/// The row of chapter tiles, in the order of the player's series.
class CareerMenu final : public Rect {
public:
    CareerMenu();

    void Appear();
    void Desappear();
    void Remove() override;

    const std::vector<Ref<CareerMenuButton>>& buttons() const { return menuButtons_; }
    ScrollingZoneHorizontal& scrollingZone() const { return *scrollingZone_; }

private:
    void CreateChapters();

    Ref<SeriesData> seriesData_;
    Ref<ScrollingZoneHorizontal> scrollingZone_;
    Ref<ScrollBarHorizontal> scrollbar_;
    Ref<ScreenGradientBack> gradientBack_;
    std::vector<Ref<CareerMenuButton>> menuButtons_;
};

/// The career's chapters.
class CareerScreen final : public CanvasScreen {
public:
    CareerScreen();

    void Appear() override;
    void Desappear() override;

    /// Null while the pictures load.
    CareerMenu* careerMenu() const { return careerMenu_.get(); }

private:
    void Created() override;
    void CreateMenu();

    Ref<Helpers::WaitingIcon> waitingIcon_;
    Ref<CareerMenu> careerMenu_;
};

}  // namespace Tavro::UI::Events
