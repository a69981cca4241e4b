#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/rewards/get_reward.h"
#include "game_ui/stack/screen.h"
#include "screens/rewards/reward_counter.h"

namespace YarroSDK {
class Command;
}

namespace YarroSDK::UI {
class Label;
class StretchHorizontal;
class TexturedRect;
}  // namespace YarroSDK::UI

namespace Tavro::UI {
class LabelButton;
namespace Helpers {
class WaitingIcon;
}
}  // namespace Tavro::UI

namespace Tavro::UI::Rewards {

class GetRewardScreen;
class GradientBack;
class RewardBlock;
class RewardCardCompact;

/// What the close chain needs of one reveal. A reveal that opened a child has left the stack by the time the
/// chain climbs back to it, so the chain walks these links and never the screens themselves.
struct RevealLink final : Object {
    std::optional<std::vector<GetReward>> rewards;
    /// The 1-based ordinal, among the chests in `rewards`, of the next one to open as a child.
    int innerRewardIndex = 1;
    Ref<RevealLink> parent;
    std::string title;
    /// Gives the reveal of the next chest of a multiple opening, or nothing when there is none left.
    std::function<Ref<GetRewardScreen>()> nextResult;
};

/// The reveal of a chest whose content is known, as the close chain opens it.
Ref<GetRewardScreen> MakeChestReveal(const ChestDescription& chest, const ChestOpenResult& content);

/// The full-screen reveal after a chest is opened: the chest flies in, a spinner turns until the content is
/// known, each reward is shown as a big block that the player taps away, and then all of them lie side by
/// side above Accept. Chests inside the content open after Accept, each as a reveal of its own, and only the
/// last Accept goes back to the screen below the first reveal.
///
/// It only shows: the rewards are the player's before they reach it. It is pushed before its content exists,
/// and leaves by itself if the content never comes (`Cansel`). The back key pops it at any stage.
class GetRewardScreen : public FadingScreen {
public:
    /// Where the reveal's source flies to, and how far it travels, in screen heights.
    static constexpr float kSourceStart = -1.5f;
    static constexpr float kSourceRest = 0.5f;
    static constexpr float kFlyInSeconds = 0.9f;
    /// From the content's arrival (after the fly-in) to the first block, and from a failure to leaving.
    static constexpr float kFirstRewardDelay = 0.7f;

    void SetSource(Element& source, GetRewardType type);
    /// May come before or after the fly-in ends. An empty list goes straight to Accept.
    void SetRewards(const std::vector<GetReward>& rewards);
    /// The content will not come: the reveal leaves once the stack lets it.
    void Cansel();
    /// Cancels the reveal if that command is undone.
    void CancelOnUndo(Command& command);
    void SetTitle(std::string_view title);
    /// Puts the child in this reveal's place on the stack, titled like this one.
    void SetChildScreen(const Ref<GetRewardScreen>& child);
    /// Accept: opens the next chest of the chain, or leaves the chain.
    void Close();
    /// Accept, as an escape action: it takes the key press and asks for nothing more.
    bool AcceptEsapeAction() {
        Close();
        return false;
    }
    /// Asked by `Close` when no chest of the content is left to open: true when it has shown another reveal.
    virtual bool PrepireToClose() { return false; }

    /// The gradient fades in; everything fades out.
    void Appear() override;
    void Desappear() override;
    bool StopRendering() const override { return true; }

    /// For the tests and the tutorial.
    RevealLink& link() const { return *link_; }
    GetRewardScreen* childScreen() const { return childScreen_.get(); }
    bool tapEnable() const { return tapEnable_; }
    int rewardIndex() const { return rewardIndex_; }
    RewardBlock* rewardBlock() const { return rewardBlock_.get(); }
    const std::vector<Ref<RewardCardCompact>>& gridCards() const { return gridCards_; }
    LabelButton& acceptButton() const { return *button_accept_; }
    bool waiting() const { return waitingIcon_.inPlay(); }

protected:
    GetRewardScreen();

private:
    void CreateComponents();
    void FitTitleBack();
    void GuiReady();
    void CheckReady();
    void ShowRewardBlock();
    void Shake();
    void Tapped();
    void RemovePreviousBlock();
    void ShowAllRewards();
    void PlaceCard(std::size_t index, float rowMiddle, float column, float columns);
    void ShowAccept();
    void LeaveIfCurrent();
    static void ShowChild(RevealLink& parent, const Ref<GetRewardScreen>& child);

    Ref<RevealLink> link_ = Make<RevealLink>();
    Ref<GetRewardScreen> childScreen_;
    Ref<Label> allCardsTitle_;
    Ref<GradientBack> back_gradient_;
    Ref<Rect> shakableRect_;
    Ref<TexturedRect> solidBack_;
    Ref<Helpers::WaitingIcon> waitingIcon_;
    Ref<StretchHorizontal> titleGradientBack_;
    Ref<StretchHorizontal> titleBack_;
    Ref<Label> titleLabel_;
    Ref<LabelButton> button_accept_;
    Ref<Rect> sourceHolder_;
    Ref<RewardCounter> rewardCounter_;
    Ref<Element> sourceIcon_;
    /// Screen heights, as the plate was last fitted to its text.
    float titleBackWidth_ = 0;
    bool guiReady_ = false;
    int rewardCount_ = 0;
    int rewardIndex_ = 0;
    bool tapEnable_ = false;
    bool cancelled_ = false;
    Ref<RewardBlock> rewardBlock_;
    std::vector<Ref<RewardCardCompact>> gridCards_;
};

}  // namespace Tavro::UI::Rewards
