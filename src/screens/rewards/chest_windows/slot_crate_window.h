#pragma once

#include "game/player/chests.h"
#include "screens/rewards/chest_windows/crate_window.h"

namespace YarroSDK {
class Timer;
}

namespace Tavro::UI {
class CommertialVideoButton;
class ExpireTimer;
class IconedLabelButton;
class LabelButton;
}  // namespace Tavro::UI

namespace Tavro::UI::Home::Windows::Chests {

/// The buttons of a slot chest window for one state of the slot. The window replaces it whenever the state
/// changes. Every button works once; the next state, or the next window, gives new ones.
class StateCanvas : public Rect {
public:
    virtual void Desappear();
    void Remove() override;

    ChestSlot& slot() const { return *slot_; }
    ChestType infoType() const { return infoType_; }
    const ChestDescription& crateDescription() const { return crateDescription_; }

protected:
    explicit StateCanvas(ChestSlot& slot);
    void Created() override;

    /// Builds this state's buttons and shows them.
    virtual void Realise() = 0;

    /// Each is appended at the bottom of the canvas; the caller places it across.
    Ref<LabelButton> CreateStartButton();
    Ref<IconedLabelButton> CreateGoldButton();
    Ref<CommertialVideoButton> CreateVideoButton(std::string_view textKey);
    Ref<LabelButton> CreateTakeButton();
    /// A video's reward: the slot and the screens must still allow what it was for. Done once.
    void WhenVideoWatched(Action reward, std::string placement);

    Ref<LabelButton> takeRewardButton_;
    Ref<CommertialVideoButton> takeRewardForAds_;
    Ref<LabelButton> startOpenButton_;
    Ref<CommertialVideoButton> openForAds_;
    Ref<IconedLabelButton> forcedOpenButton_;
    Ref<Timer> costUpdate_;

private:
    void ForcedOpen();
    void UpdateCost();

    Ref<ChestSlot> slot_;
    ChestType infoType_;
    ChestDescription crateDescription_;
    int shownCost_ = 0;
};

/// A slot chest window: starts an idle chest, opens a waiting one for gold or by a video, and takes a ready
/// one, perhaps doubled by a video, into its reveal. It follows the slot while it is open and closes when the
/// slot empties. It shows itself.
class SlotCrateWindow final : public CrateWindow {
public:
    explicit SlotCrateWindow(ChestSlot& slot);

    void Appear() override;
    void Desappear() override;

    ChestSlot& slot() const { return *slot_; }
    StateCanvas* stateCanvas() const { return stateCanvas_.get(); }

private:
    void UpdateCanvas(const BoxSlotState& state);

    Ref<ChestSlot> slot_;
    Ref<StateCanvas> stateCanvas_;
    Ref<TexturedRect> tipPlate_;
    Ref<Label> tipLabel_;
    bool following_ = false;
};

namespace StateCanvases {

class IdleCanvas final : public StateCanvas {
public:
    explicit IdleCanvas(ChestSlot& slot) : StateCanvas(slot) {}

private:
    void Realise() override;
    void Desappear() override;
};

class OpenningCanvas final : public StateCanvas {
public:
    explicit OpenningCanvas(ChestSlot& slot) : StateCanvas(slot) {}
    void Remove() override;

private:
    void Realise() override;
    void Desappear() override;

    Ref<ExpireTimer> openingTimer_;
};

class BlockedCanvas final : public StateCanvas {
public:
    explicit BlockedCanvas(ChestSlot& slot) : StateCanvas(slot) {}

private:
    void Realise() override;
    void Desappear() override;
    void OpenForAds();

    Ref<Label> waitLabel_;
};

class ReadyCanvas final : public StateCanvas {
public:
    explicit ReadyCanvas(ChestSlot& slot) : StateCanvas(slot) {}

private:
    void Realise() override;
    void Desappear() override;
    void Take(bool byAds);
    void TakeForAds();
};

}  // namespace StateCanvases
}  // namespace Tavro::UI::Home::Windows::Chests
