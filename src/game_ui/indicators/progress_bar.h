#pragma once

#include <optional>

#include "game_ui/fade_group.h"
#include "ui/sprites/sliced_images.h"

namespace YarroSDK::UI {
class Label;
}

namespace Tavro::UI {

/// A value out of a maximum, as a filled bar with a number on it. Transparent until `Appear`.
class ProgressBar : public Panel {
public:
    /// Both ignore a negative value, and a maximum below 1.
    void SetProgress(int currentValue, bool animation) { SetProgress(currentValue, maxValue_, animation); }
    virtual void SetProgress(int currentValue, int maxValue, bool animation);
    /// Adds `delta`, and counts the number up while the fill grows.
    void AnimatedAccrual(int delta, float animationTime);

    virtual void Appear() { fades.Appear(); }
    virtual void Desappear() { fades.Desappear(); }
    void Update() override;

    int curValue() const { return curValue_; }
    int maxValue() const { return maxValue_; }
    Label& valueLabel() const { return *valueLabel_; }
    /// The fill, and the rect that cuts it to the progress.
    Panel& bar() const { return *bar_; }
    Rect& barRect() const { return *barRect_; }

protected:
    struct Look;

    /// The width is in screen heights.
    ProgressBar(const Look& look, float width, int currentValue, int maxValue);

    /// Writes "3/10".
    virtual void SetTextValue(int value);
    void Created() override { UpdateFill(false); }

    FadeGroup fades;

private:
    struct Counting {
        int delta = 0;
        float currentTime = 0;
        float lastTime = 0;
        int lastValue = 0;
    };

    void UpdateFill(bool animation);
    void Count(Counting& counting);

    Ref<Label> valueLabel_;
    Ref<Rect> barRect_;
    Ref<Panel> bar_;
    int curValue_;
    int maxValue_;
    float totalAnimTime_ = 0.7f;
    std::optional<Counting> counting_;
};

class CommonProgressBar : public ProgressBar {
public:
    CommonProgressBar(float width, int currentValue, int maxValue);
};

/// Its owner writes the label.
class CustomProgressBar : public CommonProgressBar {
public:
    explicit CustomProgressBar(float width) : CommonProgressBar(width, 0, 100) {}

    /// From 0 to 1.
    void SetCustomProgress(float progress, std::string_view text);

private:
    void SetTextValue(int /*value*/) override {}
};

/// The tall one of the path of champion.
class PathProgressBar : public ProgressBar {
public:
    PathProgressBar(float width, int currentValue, int maxValue);
};

/// As wide as a card.
class CardProgressBar : public ProgressBar {
public:
    CardProgressBar(int currentValue, int maxValue);
};

class CardPercentProgressBar : public CardProgressBar {
public:
    explicit CardPercentProgressBar(int percent) : CardProgressBar(percent, 100) {}

private:
    void SetTextValue(int value) override;
};

}  // namespace Tavro::UI
