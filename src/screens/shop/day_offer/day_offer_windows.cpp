/*
 * Builds the two windows in which a player takes an offer of the day: one gives it free, or
 * doubled for a rewarded video, the other sells it for silver or gold. Both draw the goods through
 * AddGoods and keep the DailyOffer, whose taked value is read before a take, so that an offer
 * already taken is left alone. The take itself is the offer's TryTake, with true only after a
 * video watched to its end. The window closes after a take, the free one with a short delay.
 */
#include "screens/shop/day_offer/day_offer_windows.h"

#include <fmt/core.h>

#include "framework/ads/ads_provider.h"
#include "framework/localization.h"
#include "framework/timer.h"
#include "game/player/daily_offers.h"
#include "game_ui/buttons/commertial_video_button.h"
#include "game_ui/stack/home_gui.h"
#include "screens/common/cards/owned_detail_card.h"
#include "screens/shop/currency_cards.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"

namespace Tavro::UI::Shop::DayOffer {
namespace {

using Advertisement::AdsProvider;
using Advertisement::RewardedVideoProvider;
using Advertisement::VideoViewResult;

// The window stays open this long after a free take; after a video or a priced take it closes at
// once.
constexpr float kCloseAfterFreeTake = 0.5f;
constexpr std::string_view kVideoPlacement = "DayOffer";

// Null while no ads provider is active, so the result has to be tested before use. It is asked for
// anew at each tap rather than kept, since the active provider may change.
RewardedVideoProvider* Rewarded() {
    const Ref<AdsProvider>& active = AdsProvider::active();
    return active ? &active->Rewarded() : nullptr;
}

// The word becomes part of a localization key: gold gives shop.dayoffer.window.gold.free.title. A
// type other than card and gold counts as silver, as it does in AddGoods.
std::string KindName(DailyOfferType type) {
    switch (type) {
        case DailyOfferType::card: return "card";
        case DailyOfferType::gold: return "gold";
        default: return "silver";
    }
}

/// The goods of an offer, `count` of them, in a window's canvas; they fade with the window.
Ref<Element> AddGoods(FadeGroup& fades, Element& canvas, const DailyOffer& offer, int count,
                      std::string_view style, std::string_view suffix) {
    // The count comes apart from the offer because the free window draws the same offer twice,
    // once doubled. The suffix keeps the names of the two elements apart, as in "CardGold" and
    // "CardGold x2".
    if (offer.type == DailyOfferType::card) {
        const Ref<OwnedDetailCard> card = canvas.Add<OwnedDetailCard>({}, offer.card);
        card->SetName(fmt::format("detailCard{}", suffix)).Style(style);
        card->CreateCardCount(count);
        return fades.Add(card);
    }
    if (offer.type == DailyOfferType::gold) {
        return fades.Add(canvas.Add<CardGold>({fmt::format("CardGold{}", suffix), style}, count));
    }
    return fades.Add(canvas.Add<CardSilver>({fmt::format("CardSilver{}", suffix), style}, count));
}

}  // namespace

DayOfferFreeWindow::DayOfferFreeWindow(DailyOffer& offer)
    : LargeTitledWindow(
          "DayOfferFreeWindow",
          Localization::GetString(fmt::format("shop.dayoffer.window.{}.free.title", KindName(offer.type))),
          1.1f, 0.82f),
      offer_(offer) {
    const Atlas& shop = Atlas::Get("shop");
    windowCanvas().Style("m:0.005sh;");
    canvas_ =
        Add<Canvas>({"canvas", "c:0sh;t:0.1sh;z-index:2;"}, 1.06f, 0.542f, CanvasStyle::MonochromeCanvas);
    fades.Add(canvas_->Add<Panel>({"adsCanvas", "r:0sh;m:0sh;color:#fff0;w:50%;h:100%;z-index:2;"},
                                  ScreenHeight(0.00648f), shop["shop.window.dayoffer.canvas"], 7));
    fades.Add(canvas_->Add<TexturedRect>({"iconADS", "t:0.167sh;c:0.38sh;z-index:30;opacity:0;"},
                                         shop["shop.icon.ads"]));
    Add<Label>({"getMoreLabel", "c:0.27sh;t:0.15sh;w:100%;z-index:5;color:#fff0;"}, ScreenHeight(0.04f),
               TextAlign::center, TextVAlign::middle)
        ->SetTextByID("shop.button.ads.x2");
    buttonFree_ = Add<LabelButton>({"buttonFree", "h:0.16sh;c:-0.265sh;b:0.009sh;z-index:10;"},
                                   ButtonStyles::BlueButton(), 0.036f, "shop.free", true);
    buttonFree_->SetAction({this, &DayOfferFreeWindow::TakeFree}, true);
    buttonAdsX2_ = Add<CommertialVideoButton>(
        {"buttonAdsX2", "w:0.4sh;h:0.16sh;c:0.265sh;b:0.009sh;z-index:10;"}, ButtonStyles::GreenButton(),
        Localization::GetString("button.getreward"), 0.036f, 1);
    buttonAdsX2_->SetAction({this, &DayOfferFreeWindow::TakeAds}, true);
    const bool card = offer.type == DailyOfferType::card;
    freeCard_ = AddGoods(
        fades, *canvas_, offer, offer.count,
        card ? "top:0.105sh;center:-0.27sh;z-index:5;" : "top:0.115sh;center:-0.27sh;z-index:5;", "");
    // The doubled side: an offer of 50 shows 100 here. This only sets the figure drawn; the
    // doubled take is asked for by TryTake(true) in VideoEnded.
    adsCard_ = AddGoods(
        fades, *canvas_, offer, 2 * offer.count,
        card ? "top:0.105sh;center:0.27sh;z-index:5;" : "top:0.115sh;center:0.27sh;z-index:5;", " x2");
    fades.Add(
        canvas_->Add<Panel>({"cardShadow", "w:0.27sh;h:0.34sh;top:0.1sh;c:0.27sh;z-index:4;color:#fff0;"},
                            ScreenHeight(0.05f), shop["shop.dayoffer.card.shadow"], 24));
}

void DayOfferFreeWindow::SetSpawnAt(const Element& side) const {
    // Cards leave the spawn position as it was. For coins it is the middle of `side`: a position
    // of (100, 200) and a size of (40, 60) give (120, 230).
    if (offer_->type != DailyOfferType::card) {
        HomeGUI::current().SetSpawnPosition(side.v2Position() + side.v2Size() * 0.5f);
    }
}

void DayOfferFreeWindow::TakeFree() {
    if (offer_->taked.value()) {
        return;
    }
    // Set before the take, so that the position is already in place if the take sends coins flying
    // at once.
    SetSpawnAt(*freeCard_);
    offer_->TryTake(false);
    Timer::Once(kCloseAfterFreeTake, {this, [this] { Close(); }}, "DayOfferFreeWindow.close");
}

void DayOfferFreeWindow::TakeAds() {
    if (offer_->taked.value()) {
        return;
    }
    RewardedVideoProvider* provider = Rewarded();
    if (!provider) {
        return;
    }
    // With no video ready, the tap calls Prepare and ends. Nothing here starts the video later, so
    // it takes another tap to play one.
    if (!provider->CheckReady()) {
        provider->Prepare();
        return;
    }
    // Nothing is taken yet: the offer changes only in VideoEnded. A result other than Complited
    // arrives there as false and leaves the window open, for another try or for the free button.
    provider->Start(
        {this, [this](VideoViewResult result) { VideoEnded(result == VideoViewResult::Complited); }},
        std::string(kVideoPlacement));
}

// The free button may have taken the offer while the video played.
void DayOfferFreeWindow::VideoEnded(bool complited) {
    if (!complited || offer_->taked.value()) {
        return;
    }
    SetSpawnAt(*adsCard_);
    offer_->TryTake(true);
    Close();
}

// The title is looked up by the goods: a card whose value is 7 uses card.name.7, while gold and
// silver have a fixed key each.
DayOfferWindow::DayOfferWindow(DailyOffer& offer)
    : BuyWindow(Localization::GetString(
          offer.type == DailyOfferType::card   ? fmt::format("card.name.{}", static_cast<int>(offer.card))
          : offer.type == DailyOfferType::gold ? std::string("card.name.10002")
                                               : std::string("card.name.100001"))),
      offer_(offer) {
    // The button follows the currency of the cost, not the kind of the goods; a currency other
    // than gold gets the silver button.
    CreateBuyButton(
        offer.cost.amount,
        offer.cost.currencty == DailyOfferCurrency::gold ? BuyButtonType::gold : BuyButtonType::silver,
        {this, &DayOfferWindow::TryTake});
    AddGoods(fades, canvas(), offer, offer.count,
             offer.type == DailyOfferType::card ? "top:0.08sh;center:0sh;z-index:5;"
                                                : "top:0.09sh;center:0sh;z-index:5;",
             "");
    CreateCardShadow();
}

void DayOfferWindow::TryTake() {
    if (offer_->taked.value()) {
        return;
    }
    offer_->TryTake(false);
    Close();
}

}  // namespace Tavro::UI::Shop::DayOffer
