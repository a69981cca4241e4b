/*
 * Shows the current cycle of daily offers as a grid of tiles under a countdown, and keeps both in
 * step with the player's data. The section observes the cycle and rebuilds its tiles when it
 * changes; each tile observes the taked flag of its own offer and puts its stamp on or takes it
 * off. A tap only opens a window: the tile itself changes when the flag does. Showing and hiding
 * pass from the section to its tiles, and from a tile to its content group and stamp.
 */
#include "screens/shop/day_offer/day_offer_section.h"

#include "framework/ads/ads_provider.h"
#include "game/player/daily_offers.h"
#include "game/player/player_state.h"
#include "game/player/shop_offers.h"
#include "game_ui/widgets/backgrounds.h"
#include "game_ui/widgets/iconed_label.h"
#include "screens/common/cards/owned_detail_card.h"
#include "screens/shop/currency_cards.h"
#include "screens/shop/day_offer/day_offer_windows.h"
#include "ui/color_filling_style.h"
#include "ui/sprites/atlas.h"

namespace Tavro::UI::Shop::DayOffer {
namespace {

using Advertisement::AdsProvider;

constexpr Rgba kDayTileBorder{0.4863f, 0.6431f, 0.851f, 1};
constexpr float kTilePitch = 0.253f;
constexpr float kStampAngle = -20;
// The z-index of a taken tile's shadow. It lies above the goods (up to 11) and the border (30) and
// just below the stamp (41), so the shadow covers the whole tile and leaves the stamp clear. A
// change to one of these must keep that order.
constexpr int kRaisedShadow = 40;
constexpr std::string_view kPriceStyle = "bottom:0.05sh;center:0sh;width:100%;z-index:5;color:#fff0;";

bool IsGold(DailyOfferCurrency currency) {
    return currency == DailyOfferCurrency::gold;
}

}  // namespace

// Every type but card gets the coin tile. What is sold follows offer.type and what it costs
// follows offer.cost, so gold sold for silver shows a gold icon above a silver price.
Ref<DailyOfferUI> DailyOfferUI::Create(DailyOffer& offer) {
    if (offer.type == DailyOfferType::card) {
        return Make<DailyOfferUI_Card>(offer);
    }
    return Make<DailyOfferUI_Coins>(offer);
}

DailyOfferUI::DailyOfferUI(DailyOffer& offer) : ShopCanvas(0.232f, 0.336f, kDayTileBorder), offer_(offer) {
    Style("center:0px;middle:0px;").SetName("DetailShopOffer");
    canvasBorder().SetZIndex(30);
    if (offer.cost.isFree()) {
        priceLabel_ =
            Add<Label>({"priceLabel", kPriceStyle}, ScreenHeight(0.04f), TextAlign::center, TextVAlign::top);
        priceLabel_->SetOuter();
        priceLabel_->SetColorFilling(ColorFillingStyles::LightSilver).SetTextByID("shop.free");
    } else {
        const bool gold = IsGold(offer.cost.currencty);
        const Ref<IconedLabel> price =
            Add<IconedLabel>({"priceLabel", kPriceStyle},
                             Atlas::Get("main")[gold ? "icon.coin.gold" : "icon.coin.silver"] * 0.8f, -0.002f,
                             ScreenHeight(0.042f), TextAlign::center, TextVAlign::top);
        price->SetColorFilling(gold ? kGoldFilling : ColorFillingStyles::LightSilver);
        price->SetIconedText("<icon>" + std::to_string(offer.cost.amount));
        priceLabel_ = price;
        content.Add(price);
    }
    // The price must join content once on either path: a paid offer's label was added in the
    // branch above, a free one's is added here.
    if (offer.cost.isFree()) {
        content.Add(priceLabel_);
    }
    takedLabel_ = Add<Label>({"takedLabel", "m:0sh;center:0sh;width:100%;z-index:41;color:#fff0;"},
                             ScreenHeight(0.05f), TextAlign::center, TextVAlign::top);
    takedLabel_->SetRotation(kStampAngle);
    takedLabel_->SetTextByID(offer.cost.isFree() ? "shop.section.received" : "shop.section.bought");
    SetTapAction({this, &DailyOfferUI::TapAction});
}

void DailyOfferUI::Created() {
    ShopCanvas::Created();
    offer_->taked.BindObserver(this, &DailyOfferUI::TakedChanged);
}

void DailyOfferUI::TapAction() {
    if (offer_->taked.value()) {
        return;
    }
    OpenGuarded([this] { return OpenDayOfferWindow(); });
}

Ref<LargeTitledWindow> DailyOfferUI::OpenDayOfferWindow() {
    if (offer_->cost.isFree()) {
        return Make<DayOfferFreeWindow>(*offer_);
    }
    return Make<DayOfferWindow>(*offer_);
}

// A take that the server refused gives the offer back: the stamp goes with it.
void DailyOfferUI::TakedChanged(const bool& taked) {
    // A repeat of the known state is ignored, so only a real change moves the stamp or the shadow.
    if (taked == bought_) {
        return;
    }
    bought_ = taked;
    if (bought_) {
        TakedAppear();
        return;
    }
    canvasShadow().SetZIndex(restingShadow_);
    if (appeared()) {
        FadeToClear(*takedLabel_);
    }
}

// Called from both sides: by TakedChanged when the offer is taken and by Appear() when the tile is
// shown. Whichever comes last puts the stamp on, so an offer taken while its tile is hidden is
// stamped at the next showing.
void DailyOfferUI::TakedAppear() {
    if (!bought_ || !appeared()) {
        return;
    }
    // Desappear() leaves the shadow raised, so when a taken tile is shown again it already stands
    // at 40. Saving that would make 40 the resting value, and TakedChanged could no longer lower
    // the shadow after a refused take.
    if (canvasShadow().zIndex() != kRaisedShadow) {
        restingShadow_ = canvasShadow().zIndex();
    }
    canvasShadow().SetZIndex(kRaisedShadow);
    FadeToOpaque(*takedLabel_);
}

void DailyOfferUI::Appear() {
    ShopCanvas::Appear();
    content.Appear();
    TakedAppear();
}

void DailyOfferUI::Desappear() {
    ShopCanvas::Desappear();
    content.Desappear();
    if (bought_) {
        FadeToClear(*takedLabel_);
    }
}

DailyOfferUI_Card::DailyOfferUI_Card(DailyOffer& offer) : DailyOfferUI(offer) {
    detailCard_ = Add<OwnedDetailCard>({"detailCard", "top:-0.015sh;center:0sh;z-index:11;"}, offer.card);
    detailCard_->DisableCanvasShadow();
    detailCard_->CreateCardCount(offer.count);
    // The frame takes the grade's colour from the card, in place of the kDayTileBorder given to
    // the base.
    SetBorderColor(detailCard_->gradeColor);
    content.Add(detailCard_);
}

DailyOfferUI_Coins::DailyOfferUI_Coins(DailyOffer& offer) : DailyOfferUI(offer) {
    const bool gold = offer.type == DailyOfferType::gold;
    content.Add(AddCoinsLabel(*this, gold, offer.count, 0.053f,
                              "top:0.012sh;center:0sh;width:100%;z-index:4;color:#fff0;"));
    content.Add(Add<TexturedRect>(
        {gold ? "Gold Icon" : "Silver Icon", "center:0sh;middle:0.005sh;color:#fff0;z-index:3;"},
        Atlas::Get("shop")[gold ? "shop.item.gold.s" : "shop.item.silver.s"]));
}

DayOfferSection::DayOfferSection() : ShopSection(ShopSectionID::dayOffer) {
    Style("width:0.8sh;height:0.9sh;").SetName("DayOffer Block");
    CreateTitle("shop.section.dayoffer.name");
    timerBack_ = Add<SimpleCanvas>({"SimpleCanvas", "top:0.015sh;center:0sh;"}, 0.43f, 0.04f,
                                   Rgba{0, 0.227451f, 0.298f, 1});
    fades.Add(timerBack_);
    timerLabel_ = timerBack_->Add<IconedLabel>(
        {"timerLabel", "top:0.005sh;center:0sh;width:100%;height:0.03sh;color:#7fcbfd00;"},
        Atlas::Get("main")["icon.timer"], -0.001f, ScreenHeight(0.026f), TextAlign::center, TextVAlign::top);
    fades.Add(timerLabel_);
}

void DayOfferSection::Created() {
    ShopSection::Created();
    Player().Shop->dailyOffers.cycle.BindObserver(this, &DayOfferSection::CycleChanged);
}

void DayOfferSection::StartTimer(int expireTime) {
    countdown_.Start(expireTime);
}

void DayOfferSection::CycleChanged(const Ref<DailyOfferCycle>& cycle) {
    StartTimer(cycle->expire);
    // Noted before the list is cleared. The tiles of the first cycle wait for the section's
    // Appear(); those that replace others are shown at once, since no such call need follow a
    // change of cycle.
    const bool hadTiles = !cards_.empty();
    for (const Ref<DailyOfferUI>& tile : cards_) {
        tile->Remove();
    }
    cards_.clear();
    int i = 0;
    for (const Ref<DailyOffer>& offer : cycle->offers()) {
        const Ref<DailyOfferUI> tile = DailyOfferUI::Create(*offer);
        tile->AppendTo(*this);
        // Three tiles to a row: offer 4 has i % 3 - 1 = 0 and stands in the middle of the second
        // row, offer 5 one pitch to its right at 0.253. The grid has two rows, so it holds six
        // offers.
        tile->Center(ScreenHeight(static_cast<float>(i % 3 - 1) * kTilePitch));
        tile->Top(ScreenHeight(i < 3 ? 0.126f : 0.48f));
        cards_.push_back(tile);
        if (hadTiles) {
            tile->Appear();
        }
        ++i;
    }
    // The first offer is the day's gift, whose window may offer it doubled for a video.
    const Ref<AdsProvider>& ads = AdsProvider::active();
    // The test for an empty cycle must come before front(). A video is prepared only while the
    // gift is still to be taken, and not when one is ready already.
    if (!cycle->offers().empty() && !cycle->offers().front()->taked.value() && ads &&
        !ads->Rewarded().CheckReady()) {
        ads->Rewarded().Prepare();
    }
}

void DayOfferSection::Update() {
    ShopSection::Update();
    // The text is renewed on each update, while the end time changes only through StartTimer, when
    // a cycle arrives.
    countdown_.ShowOn(*timerLabel_, "shop.newoffertimer");
}

void DayOfferSection::Appear() {
    ShopSection::Appear();
    // The tiles are kept out of fades, which would go on holding those that CycleChanged removes.
    // They are run from cards_, which is refilled with each cycle.
    for (const Ref<DailyOfferUI>& tile : cards_) {
        tile->Appear();
    }
}

void DayOfferSection::Desappear() {
    ShopSection::Desappear();
    for (const Ref<DailyOfferUI>& tile : cards_) {
        tile->Desappear();
    }
}

}  // namespace Tavro::UI::Shop::DayOffer
