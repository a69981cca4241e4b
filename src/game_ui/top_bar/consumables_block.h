#pragma once

#include <array>
#include <optional>

#include "game_ui/top_bar/coin_counter.h"

namespace YarroSDK {
class Timer;
}

namespace Tavro::UI::Buttons {
class SpriteButton;
}

namespace Tavro::UI::Top {

/// The four balances. Keys and tickets show while it is expanded, and for a moment when some fly in.
class ConsumablesBlock final : public Rect {
public:
    explicit ConsumablesBlock(Action expandBtnAction);

    void Expand(bool expand);
    bool expanded() const { return expanded_; }

    void Spawn(Currency currency, int count, Vector2 startPosition);

private:
    CoinCounter& counter(Currency currency) const;
    void ShowComponent(Currency currency);
    void CheckShownComponent();
    void ForgetShownComponent();
    void ShowRareCounters(bool keys, bool tickets);
    void Resize(float width, Action done = {});

    std::array<Ref<CoinCounter>, 4> counters_;
    Ref<Buttons::SpriteButton> expandButton_;
    bool expanded_ = false;

    /// The counter that is out for a moment, and whether more has come since the timer last looked.
    std::optional<Currency> showedComponent_;
    bool moreArrived_ = false;
    Ref<Timer> showTimer_;
};

}  // namespace Tavro::UI::Top
