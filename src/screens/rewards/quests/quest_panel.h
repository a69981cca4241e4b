#pragma once

#include <array>

#include "core/animation_curve.h"
#include "game/player/personal_quests.h"
#include "screens/common/main_menu_canvas.h"

namespace YarroSDK::UI {
class FingerTouchState;
class Label;
class TexturedRect;
}  // namespace YarroSDK::UI

namespace Tavro::UI {

class ChestQuestProgressBar;
class ExpireTimer;
class LargeCrateIcon;
class OpenQuestPanelButton;
class QuestSlotBlock;
class TooltipPlate;

/// The hub's block of personal quests. Closed, it shows the time left in the cycle, the quest box's bar with
/// its stages and the box's last chest; opened (by its arrow, or by a swipe down) it grows downwards over the
/// three quest slots. It follows the player's quests for as long as it lives.
class QuestPanel final : public MainMenuCanvas {
public:
    static constexpr float kClosedHeight = 0.188f;
    static constexpr float kOpenedHeight = 0.85f;
    static constexpr float kToggleSeconds = 0.2f;
    /// The slots stay a while after the panel has started to close.
    static constexpr float kSlotsHideSeconds = 1;
    static constexpr float kTooltipSeconds = 2;

    QuestPanel();

    /// `resetFlags` lets the end of the height animation take new gestures again; otherwise the finger's
    /// lifting does.
    void OpenPanel(bool resetFlags);
    void ClosePanel(bool resetFlags);
    /// Each time the hub becomes current again.
    void Activation();
    /// Blinks the arrow if a slot holds a task that is done. It never stops it.
    void TrySetOpenPanelButtonToBlinking();
    /// True once skipping is allowed again; otherwise says how long the player must wait.
    bool trySkipQuest();
    void showCooldownTooltip();

    void Appear() override;
    void Desappear() override;
    void Remove() override;

    bool opened() const { return opened_; }
    bool inProcess() const { return inProcess_; }
    bool fingerBuisy() const { return fingerBuisy_; }
    OpenQuestPanelButton& openPanelButton() const { return *openPanelButton_; }
    ChestQuestProgressBar& progressBar() const { return *progressBar_; }
    LargeCrateIcon& mainChest() const { return *mainChest_; }
    TexturedRect& chestAddIcon() const { return *chestAddIcon_; }
    QuestSlotBlock& questSlot(std::size_t index) const { return *questSlots_.at(index); }
    /// Null unless the tooltip is on screen.
    Label* cooldownTooltipLabel() const { return cooldownTooltipLabel_.get(); }

    /// True when opened.
    Signal<bool> onToggle;

private:
    void Created() override;
    void CreateArrow();
    void BindData();
    void ArrowTapped();
    void FingerDown(Element& sender, UIEvent& event);
    void FollowFinger(FingerTouchState& finger);
    void FingerEnded(FingerTouchState& finger);
    void FreeGestures();
    void ShowMainChestState(const QuestBoxStageState& state);
    void ShowBoxProgress(const int& progress);
    /// Mirrors the arrow when the panel changes between open and closed.
    void PointArrow(bool opened, float middle);
    /// What the panel shows only while opened.
    std::array<Element*, 4> SlotParts() const;

    AnimationCurve opacityCurve_;
    Ref<PersonalQuests> questManager_;
    Ref<QuestBox> questBox_;
    Ref<Label> title_;
    Ref<ExpireTimer> timer_;
    Ref<Rect> chestRect_;
    Ref<LargeCrateIcon> mainChest_;
    Ref<TexturedRect> chestAddIcon_;
    Ref<ChestQuestProgressBar> progressBar_;
    Ref<Rect> holder_openPanelButton_;
    Ref<Rect> openPanelButtonRect_;
    Ref<OpenQuestPanelButton> openPanelButton_;
    Ref<TexturedRect> slotsGround_;
    std::array<Ref<QuestSlotBlock>, 3> questSlots_;
    Ref<TooltipPlate> cooldownTooltip_;
    Ref<Label> cooldownTooltipLabel_;
    int maxCount_ = 0;
    bool opened_ = false;
    bool arrowFlipped_ = false;
    bool inProcess_ = false;
    bool fingerBuisy_ = false;
    bool cooldownTooltipIsShown_ = false;
};

}  // namespace Tavro::UI
