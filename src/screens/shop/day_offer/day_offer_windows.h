#pragma once

#include "screens/shop/buy_window.h"

namespace Tavro {
class DailyOffer;
}

namespace Tavro::UI {
class CommertialVideoButton;
class DefaultItemCanvas;
class LabelButton;
}  // namespace Tavro::UI

namespace Tavro::UI::Shop::DayOffer {

/// The day's gift: taken as it is, or doubled after a video. The goods of both sides stand side by side. It
/// shows itself.
class DayOfferFreeWindow final : public LargeTitledWindow {
public:
    explicit DayOfferFreeWindow(DailyOffer& offer);

    LabelButton& buttonFree() const { return *buttonFree_; }
    CommertialVideoButton& buttonAdsX2() const { return *buttonAdsX2_; }

private:
    void Created() override { Appear(); }
    void TakeFree();
    void TakeAds();
    void VideoEnded(bool complited);
    /// Coins then fly from that side's goods.
    void SetSpawnAt(const Element& side) const;

    Ref<DailyOffer> offer_;
    Ref<Canvas> canvas_;
    Ref<Element> freeCard_;
    Ref<Element> adsCard_;
    Ref<LabelButton> buttonFree_;
    Ref<CommertialVideoButton> buttonAdsX2_;
};

/// An offer of the day for its price in silver or gold. It shows itself.
class DayOfferWindow final : public BuyWindow {
public:
    explicit DayOfferWindow(DailyOffer& offer);

private:
    void TryTake();

    Ref<DailyOffer> offer_;
};

}  // namespace Tavro::UI::Shop::DayOffer
