#pragma once

#include "game_ui/buttons/label_button.h"
#include "game_ui/stack/screen.h"
#include "game_ui/widgets/item_canvas.h"

namespace Tavro {
class Season;
class SeasonProgress;
}  // namespace Tavro

namespace Tavro::UI {
class ExpireTimer;
}

namespace Tavro::UI::SeasonPass {

class BattlePassScreen;
class RewardsContainer;

/// A tooltip's plate with a line of text, which its button shows and hides.
class InfoTooltip final : public TooltipPlate {
public:
    InfoTooltip(float width, float height, std::string_view text);

    void Appear() override;
    void Desappear() override;

private:
    Ref<Label> tooltipLabel_;
    Ref<TexturedRect> cornerIcon_;
};

/// The "i" that shows its tooltip, and hides it again on the next tap or `tooltipTime` seconds later.
class TooltipButton final : public LabelButton {
public:
    TooltipButton(InfoTooltip& tooltip, int tooltipTime);

    void ShowTooltip();
    void HideTooltip();
    bool showIsTooltip() const { return showIsTooltip_; }

    void Update() override;

private:
    void Toggle();

    Ref<InfoTooltip> tooltip_;
    bool showIsTooltip_ = false;
    /// Whole seconds of local time.
    int showTimer_ = 0;
    int tooltipTime_;
};

/// The faint bands behind the two rows, and the tooltip. Not an element: its parts hang on the screen.
struct CommonComponents {
    explicit CommonComponents(Element& parent);

    void Appear();
    void Desappear();

    Ref<TexturedRect> freeStagesBack;
    Ref<TexturedRect> premiumStagesBack;
    Ref<InfoTooltip> battlePassTooltip;
    Ref<TooltipButton> infoButton;
};

/// The strip at the top: the season's number, its time left and the current stage, or how it ended.
class SeasonTitle final : public TexturedRect {
public:
    SeasonTitle(Season& season, SeasonProgress& seasonProgress);

    void Appear();
    void Desappear();
    void Remove() override;

    Label& currentStageLabel() const { return *currentStageLabel_; }
    ExpireTimer& seasonTimer() const { return *seasonTimer_; }

private:
    void Created() override;
    void SeasonComplited(bool complited);
    void HavePassProcess(bool havePass);

    Ref<Season> season_;
    Ref<SeasonProgress> seasonProgress_;
    Ref<Label> seasonLabel_;
    Ref<ExpireTimer> seasonTimer_;
    Ref<Label> currentStageLabel_;
    bool seasonEnded_ = false;
};

/// The column on the left that names the free row and the pass's row.
class LeftBlock final : public SimpleItemCanvas {
public:
    explicit LeftBlock(SeasonProgress& seasonProgress);

    void Appear() override;
    void Desappear() override;
    void Remove() override;

    /// Null while the pass is not owned.
    Label* premiumPurchasedLabel() const { return premiumPurchasedLabel_.get(); }

private:
    void Created() override;
    void PassProcessing(bool havePass);

    Ref<SeasonProgress> seasonProgress_;
    Ref<TexturedRect> freeIcon_;
    Ref<Rect> freeLabelBack_;
    Ref<Label> freeLabel_;
    Ref<TexturedRect> premiumGlow_;
    Ref<TexturedRect> premiumIcon_;
    Ref<Rect> premiumLabelBack_;
    Ref<Label> premiumLabel_;
    Ref<Rect> dividingLine_;
    Ref<Label> premiumPurchasedLabel_;
};

/// The state of the pass and, once the season is over and its rewards are taken, the button that ends it.
class Footer final : public Rect {
public:
    Footer(Season& season, SeasonProgress& seasonProgress, BattlePassScreen& screenOwner);

    void Appear();
    void Desappear();
    void Remove() override;

    Label& premiumPassStatus() const { return *premiumPassStatus_; }
    /// Null until the season has ended with every reward taken.
    LabelButton* finishButton() const { return finishButton_.get(); }

private:
    void Created() override;
    void PassProcessing(bool havePass);
    void SeasonComlitedProcess(bool complited);
    void UntakenProcess(int count);
    void ButtonAction();
    void FinishSeason();

    /// From this many points on, a player without the pass is warned before the season ends.
    static constexpr int kWarnFromProgress = 50;

    Ref<Season> season_;
    Ref<SeasonProgress> seasonProgress_;
    Weak<BattlePassScreen> screenOwner_;
    Ref<Label> premiumPassStatus_;
    Ref<Label> premiumPassInfo_;
    Ref<LabelButton> finishButton_;
    bool seasonEnded_ = false;
    bool warningShowed_ = false;
};

/// The season pass: the player's current season, its two rows of rewards on a track that scrolls, and the
/// way out of a season that has ended. The top bar's season block opens it.
class BattlePassScreen final : public CanvasScreen {
public:
    BattlePassScreen();

    /// Pushes a new one, unless it is the current screen or the stack may not change.
    static void Open();

    void Appear() override;
    void Desappear() override;
    void Close();

    RewardsContainer& rewardsContainer() const { return *rewardsContainer_; }
    SeasonTitle& title() const { return *title_; }
    LeftBlock& leftBlock() const { return *leftBlock_; }
    Footer& footer() const { return *footer_; }
    TooltipButton& infoButton() const { return *commenComponents_->infoButton; }

private:
    void Created() override;

    Ref<Season> season_;
    Ref<SeasonProgress> seasonProgress_;
    std::unique_ptr<CommonComponents> commenComponents_;
    Ref<SeasonTitle> title_;
    Ref<LeftBlock> leftBlock_;
    Ref<RewardsContainer> rewardsContainer_;
    Ref<Footer> footer_;
};

}  // namespace Tavro::UI::SeasonPass
