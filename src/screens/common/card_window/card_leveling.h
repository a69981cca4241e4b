#pragma once

#include "game_ui/fade_group.h"
#include "ui/rect.h"

namespace YarroSDK::UI {
class Label;
class TexturedRect;
}  // namespace YarroSDK::UI

namespace Tavro {
class PlayerOwnedCard;
}

namespace Tavro::UI {

class CommonProgressBar;
class LightSweepEffect;

/// The band across a card's window that gives its level, and the bar of copies below it. The window says
/// when they change.
class CardLeveling final : public Rect {
public:
    explicit CardLeveling(const PlayerOwnedCard& card);

    void SetLavel(int level);
    void SetProgress(int currentValue);
    void SetProgress(int currentValue, int maxValue);
    /// Empties the bar, which fills again later, while its number already says what the card holds.
    void DrainShowing(int currentValue, int maxValue);
    void PlayLightSweep();

    void Appear() { fades_.Appear(); }
    void Desappear() { fades_.Desappear(); }

    Label& levelLabel() const { return *levelLabel_; }
    Label& maxLevelLabel() const { return *maxLevelLabel_; }
    CommonProgressBar& progressBar() const { return *progressBar_; }

private:
    void CreateBand();
    Ref<TexturedRect> AddStripe(Element& parent, Placement placement, Rgba color);

    int maxLevel_;
    FadeGroup fades_;
    Ref<Label> levelLabel_;
    Ref<Label> maxLevelLabel_;
    Ref<CommonProgressBar> progressBar_;
    Ref<LightSweepEffect> lightSweep_;
};

}  // namespace Tavro::UI
