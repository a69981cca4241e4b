#pragma once

#include "core/animation_curve.h"
#include "screens/home/chests/chests_block.h"
#include "ui/sprites/textured_rect.h"

namespace YarroSDK {
class Timer;
}

namespace YarroSDK::UI {
class Label;
}

namespace Tavro::UI {
class ChestIcon;
class ExpireTimer;
class IconedLabel;
}  // namespace Tavro::UI

namespace Tavro::UI::Home::ChestsBlock {

/// The colours of the tiles' texts. Each starts transparent, so that the canvas fades it in.
namespace SlotCanvasColors {
inline constexpr Rgba GoldColor{1, 0.8862745f, 0.1058824f, 0};
inline constexpr Rgba ReadyColor{0.7529412f, 1, 0.4862745f, 0};
inline constexpr Rgba OpeningLinesColor{0.145098f, 0.3803922f, 0.5372549f, 1};
}  // namespace SlotCanvasColors

/// The labels of a tile for one state.
class StateCanvas : public Rect, public IStateCanvas {
public:
    void ClearCanvas() override { Remove(); }
    void AppearInState() override { Appear(); }

protected:
    StateCanvas();
};

class EmptyCanvas final : public StateCanvas {
public:
    EmptyCanvas();

    BoxSlotState targetState() const override { return BoxSlotState::empty; }
    void Appear() override;
    void Desappear() override;
    void AppearInState() override {}

private:
    Ref<TexturedRect> emptySlotIcon_;
    Ref<Label> emptySlotLabel_;
};

class IdleCanvas final : public StateCanvas {
public:
    explicit IdleCanvas(ChestSlot& slot);

    BoxSlotState targetState() const override { return BoxSlotState::idle; }
    void Appear() override;
    void Desappear() override;
    void AppearInState() override;
    const IconedLabel& timeLabel() const { return *timeLabel_; }

private:
    void Created() override;
    void ShowOpenTime();

    Ref<ChestSlot> slot_;
    Ref<IconedLabel> timeLabel_;
    Ref<Label> openLabel_;
    Ref<TexturedRect> lockedIcon_;
};

/// Where the price and the wait label of an opening or a blocked chest go.
struct OpenLabels {
    OpenLabels(Rect& canvas, ChestType infoType, int cost);

    Ref<Label> openLabel;
    /// Null for a chest that can only wait.
    Ref<IconedLabel> costLabel;
};

class OpeningAnimRect;

/// Counts down to the end of the opening, and then asks the player's model to finish it.
class OpeningCanvas final : public StateCanvas {
public:
    explicit OpeningCanvas(ChestSlot& slot);

    BoxSlotState targetState() const override { return BoxSlotState::opening; }
    void Appear() override;
    void Desappear() override;
    /// A slot may turn from empty to opening when the server corrects it; it then counts down at once.
    void AppearInState() override { Appear(); }
    void ClearCanvas() override;

    ExpireTimer& openingTimer() const { return *openingTimer_; }

private:
    void FollowComplitionTime();
    void TimerStopped();
    void UpdateCost();

    Ref<ChestSlot> slot_;
    Ref<ExpireTimer> openingTimer_;
    OpenLabels labels_;
    Ref<OpeningAnimRect> openingAnimRect_;
    Ref<Timer> costUpdate_;
    int shownCost_ = 0;
};

class ReadyCanvas final : public StateCanvas {
public:
    ReadyCanvas();

    BoxSlotState targetState() const override { return BoxSlotState::ready; }
    void Appear() override;
    void Desappear() override;
    void AppearInState() override {}

private:
    Ref<Label> readyLabel_;
    Ref<Label> openLabel_;
};

class BlockedCanvas final : public StateCanvas {
public:
    explicit BlockedCanvas(ChestSlot& slot);

    BoxSlotState targetState() const override { return BoxSlotState::blocked; }
    void Appear() override;
    void Desappear() override;

private:
    OpenLabels labels_;
};

/// Stripes that run down an opening tile.
class OpeningAnimRect final : public TexturedRect {
public:
    OpeningAnimRect();

    void Appear();
    void Desappear();
    void Update() override;

private:
    bool paramsSetted_ = false;
    bool animStarted_ = false;
    float offsetY_ = 1;
};

class ReadyRect;

/// The attention of a ready chest: it wobbles every few seconds, a light band sweeps through its shape and
/// the tile's border glows.
class ReadyAnimRect final : public TexturedRect {
public:
    /// Seconds: the engine's fixed time step, which the sweep counts.
    static constexpr float kFixedTimeStep = 0.02f;

    ReadyAnimRect(ReadyRect& canvas, Rect& orienRect, ChestType chestType);

    void Appear();
    void Desappear();
    void CycleReady();
    void Update() override;

    TexturedRect& glowBorder() const { return *glowBorder_; }

private:
    void SetUpStencil();
    void Wobble(bool thenCycle);

    Weak<ReadyRect> canvas_;
    Weak<Rect> orienRect_;
    ChestType chestType_;
    Ref<TexturedRect> glowBorder_;
    AnimationCurve rotationCurve_;
    AnimationCurve scaleCurve_;
    bool paramsSetted_ = false;
    bool animStarted_ = false;
    float thresholdTime_ = 0;
    Vector2 offset_{0.9f, -0.9f};
};

class EmptyRect final : public InnerRect {
public:
    void AppearInState() override { stateCanvas().AppearInState(); }

private:
    Ref<Rect> CreateStateCanvas() override;
};

/// A tile that shows its slot's chest.
class RectWithBoxIcon : public InnerRect {
public:
    void Appear() override;
    void Desappear() override;

    ChestIcon& boxIcon() const { return *boxIcon_; }
    Rect& boxIconHolder() const { return *boxIconHolder_; }

protected:
    explicit RectWithBoxIcon(ChestType boxType);
    /// The chest comes into a slot that was empty: the picture lights up out of its frame.
    void ArriveLit();

    const ChestType boxType;

private:
    Ref<Rect> boxIconHolder_;
    Ref<ChestIcon> boxIcon_;
};

class IdleRect final : public RectWithBoxIcon {
public:
    explicit IdleRect(ChestSlot& slot);
    /// Drops in from twice its size.
    void AppearInState() override;

private:
    Ref<Rect> CreateStateCanvas() override;

    Ref<ChestSlot> boxSlot_;
};

class OpeningRect final : public RectWithBoxIcon {
public:
    explicit OpeningRect(ChestSlot& slot);
    /// Only a correction from the server turns an empty slot into an opening one: the countdown starts and
    /// the picture lights up, as for any chest that arrives.
    void AppearInState() override;

private:
    Ref<Rect> CreateStateCanvas() override;

    Ref<ChestSlot> boxSlot_;
};

class BlockedRect final : public RectWithBoxIcon {
public:
    explicit BlockedRect(ChestSlot& slot);
    /// Shakes into place: another chest is opening.
    void AppearInState() override;

private:
    Ref<Rect> CreateStateCanvas() override;

    Ref<ChestSlot> boxSlot_;
};

class ReadyRect final : public RectWithBoxIcon {
public:
    explicit ReadyRect(ChestType boxType);

    void AppearInState() override;
    void Appear() override;
    void Desappear() override;

    ReadyAnimRect& readyAnimRect() const { return *readyAnimRect_; }

private:
    void Created() override;
    Ref<Rect> CreateStateCanvas() override;

    Ref<ReadyAnimRect> readyAnimRect_;
};

}  // namespace Tavro::UI::Home::ChestsBlock
