#pragma once

#include <vector>

#include "game_ui/indicators/countdown.h"
#include "screens/shop/shop_section.h"

namespace Tavro {
class DailyOffer;
class DailyOfferCycle;
}  // namespace Tavro

namespace YarroSDK::UI {
class Label;
}

namespace Tavro::UI {
class IconedLabel;
class LargeTitledWindow;
class OwnedDetailCard;
class SimpleCanvas;
}  // namespace Tavro::UI

namespace Tavro::UI::Shop::DayOffer {

/// One offer of the day: what it gives, its price, and once taken a stamp. A tap opens its window, unless it
/// is taken. It follows the offer until it is removed.
class DailyOfferUI : public ShopCanvas {
public:
    /// The tile of the offer's kind.
    static Ref<DailyOfferUI> Create(DailyOffer& offer);

    void Appear() override;
    void Desappear() override;

    DailyOffer& offer() const { return *offer_; }
    bool bought() const { return bought_; }
    Label& takedLabel() const { return *takedLabel_; }

protected:
    explicit DailyOfferUI(DailyOffer& offer);

    /// The goods, which fade with the tile.
    FadeGroup content;

private:
    void Created() override;
    void TapAction();
    Ref<LargeTitledWindow> OpenDayOfferWindow();
    void TakedChanged(const bool& taked);
    void TakedAppear();

    Ref<DailyOffer> offer_;
    Ref<Label> takedLabel_;
    Ref<Label> priceLabel_;
    /// Where the shadow goes back to when a take is given back.
    int restingShadow_ = 0;
    bool bought_ = false;
};

/// Some copies of a card. A card that the player does not own yet is shown without its progress.
class DailyOfferUI_Card final : public DailyOfferUI {
public:
    explicit DailyOfferUI_Card(DailyOffer& offer);

    OwnedDetailCard& detailCard() const { return *detailCard_; }

private:
    Ref<OwnedDetailCard> detailCard_;
};

/// A sum of silver or of gold.
class DailyOfferUI_Coins final : public DailyOfferUI {
public:
    explicit DailyOfferUI_Coins(DailyOffer& offer);
};

/// The offers of the day in two rows of three, under the time left until the next day's. A new cycle
/// replaces every tile.
class DayOfferSection final : public ShopSection {
public:
    DayOfferSection();

    void Update() override;
    void Appear() override;
    void Desappear() override;

    const std::vector<Ref<DailyOfferUI>>& cards() const { return cards_; }
    IconedLabel& timerLabel() const { return *timerLabel_; }
    void StartTimer(int expireTime);

private:
    void Created() override;
    void CycleChanged(const Ref<DailyOfferCycle>& cycle);

    Ref<SimpleCanvas> timerBack_;
    Ref<IconedLabel> timerLabel_;
    std::vector<Ref<DailyOfferUI>> cards_;
    Countdown countdown_;
};

}  // namespace Tavro::UI::Shop::DayOffer
