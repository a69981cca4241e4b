/*
 * Builds the shop's silver and gold sections, their tiles, the ribbon of a first purchase and the
 * window that exchanges gold for silver. The sections take their packs from silverManager and from
 * the current Store, and keep the tiles in the order of those lists. A silver tap opens a
 * BuySilverWindow, which sends ExchangeSilver; a gold tap goes straight to Store::Buy, and its
 * coins come once the purchase is granted. The player's flag for a gold pack decides both whether
 * the ribbon is worn and whether the sum announced is doubled.
 */
#include "screens/shop/gold_silver_sections.h"

#include "commands/shop_commands.h"
#include "commands/store_commands.h"
#include "engine/log.h"
#include "framework/localization.h"
#include "framework/timer.h"
#include "game/player/consumables.h"
#include "game/player/flags.h"
#include "game/player/player_state.h"
#include "game_ui/stack/home_gui.h"
#include "game_ui/widgets/fitted_label.h"
#include "game_ui/widgets/iconed_label.h"
#include "screens/shop/currency_cards.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"

namespace Tavro::UI::Shop {
namespace {

// Packs beyond these counts get no tile. The placing in the section constructors is written for
// these numbers, so a larger count needs new positions too.
constexpr int kSilverPlaces = 3;
constexpr int kGoldPlaces = 6;
constexpr float kTilePitch = 0.253f;
constexpr float kCloseAfterExchange = 0.5f;
constexpr float kGoldPriceSize = 0.047f;
/// What the gold price may take of its strip, in screen heights.
constexpr float kGoldPriceRoom = 0.215f;
// Only the alpha differs between the two colours, so the animation from one to the other fades the
// strip without a shift of hue.
constexpr Rgba kPriceBackShown{0, 0, 0, 0.2f};
constexpr Rgba kPriceBackHidden{0, 0, 0, 0};

Vector2 CentreOf(const Element& element) {
    return element.v2Position() + element.v2Size() * 0.5f;
}

Ref<TexturedRect> AddPriceBack(ShopCanvas& tile) {
    const Ref<TexturedRect> back = tile.Add<TexturedRect>(
        {"priceBack", "width:0.229sh;height:0.057sh;center:0sh;bottom:0.009sh;z-index:4;"});
    // The strip starts hidden and is not in the tile's fades_; the tile keeps it and has to call
    // ShowPriceBack whenever it appears or leaves.
    back->SetColor(kPriceBackHidden);
    return back;
}

void ShowPriceBack(TexturedRect& back, bool shown) {
    // The running animation is stopped first, so that a tile hidden while still fading in does not
    // have two animations working on one colour.
    back.StopAnimation().Animate(kFadeSeconds, shown ? CurvePrefab::smoothStop : CurvePrefab::smoothStart,
                                 Anim::Color(shown ? kPriceBackShown : kPriceBackHidden));
}

}  // namespace

SilverShopCard::SilverShopCard(SilverLot silverLot, std::string_view specialTagString)
    : ShopCanvas(0.232f, 0.336f, kTileBorder), silverLot_(std::move(silverLot)) {
    SetName("SilverShopCard");
    // The parts are made with the colour #fff0, which has no alpha, and come into view through
    // fades_. A part added in this way but left out of fades_ would stay invisible.
    fades_.Add(AddCoinsLabel(*this, false, silverLot_.silverCount, 0.053f,
                             "top:0.006sh;center:0sh;width:100%;z-index:4;color:#fff0;"));
    fades_.Add(Add<TexturedRect>({"itemIcon", "center:0sh;middle:0.017sh;color:#fff0;z-index:3;"},
                                 Atlas::Get("shop")["shop.item." + silverLot_.icon]));
    priceBack_ = AddPriceBack(*this);
    priceBack_->SetOuter();
    const Ref<IconedLabel> price =
        priceBack_->Add<IconedLabel>({"priceLabel", "top:-0.005sh;center:0sh;width:100%;color:#fff0;"},
                                     Atlas::Get("main")["icon.coin.gold"], -0.002f, -0.003f,
                                     ScreenHeight(0.055f), TextAlign::center, TextVAlign::top);
    price->SetOuter();
    price->SetColorFilling(kGoldTop, kGoldBottom).SDF_SetThreshold(0.1f, 0.52f);
    price->SetIconedText("<icon>" + std::to_string(silverLot_.goldPrice));
    fades_.Add(price);
    // Without a text no tag is built. The strip and its label both start with no alpha, so each is
    // put in fades_.
    if (!specialTagString.empty()) {
        const Ref<StretchHorizontal> tag = Add<StretchHorizontal>(
            {"saleBack", "width:0.175sh;bottom:0.063sh;right:-0.01sh;z-index:11;color:#fff0;"},
            ScreenHeight(0.012f), Atlas::Get("shop")["shop.sale.back.left"], 12);
        tag->SetOuter();
        fades_.Add(tag);
        fades_
            .Add(tag->Add<Label>({"saleBack", "top:0sh;center:0sh;width:100%;color:#fff0;"},
                                 ScreenHeight(0.032f), TextAlign::center))
            ->SetText(specialTagString);
    }
    SetTapAction({this, &SilverShopCard::TapAction});
}

// Three things move together here: the base tile, the parts in fades_ and the price strip.
// Desappear has to mirror every one of them.
void SilverShopCard::Appear() {
    ShopCanvas::Appear();
    fades_.Appear();
    ShowPriceBack(*priceBack_, true);
}

void SilverShopCard::Desappear() {
    ShopCanvas::Desappear();
    fades_.Desappear();
    ShowPriceBack(*priceBack_, false);
}

void SilverShopCard::TapAction() {
    // The window takes its lot by value, so it holds a copy of its own and does not depend on the
    // tile that opened it.
    OpenGuarded([this] { return Make<BuySilverWindow>(silverLot_); });
}

SilverSection::SilverSection() : ShopSection(ShopSectionID::silverSection) {
    Style("width:0.8sh;height:0.9sh;").SetName("SilverSection Block");
    CreateTitle("shop.section.silver.name");
    const auto& lots = Tavro::Shop::silverManager().basicLots;
    for (std::size_t i = 0; i < lots.size() && i < kSilverPlaces; ++i) {
        const Ref<SilverShopCard> tile = Add<SilverShopCard>({"", "top:0.126sh;"}, lots[i], "");
        // Taking one off the index centres the second tile: 0, 1 and 2 give -0.253, 0 and 0.253sh.
        // A shorter list leaves the places on the right empty.
        tile->Center(ScreenHeight((static_cast<float>(i) - 1) * kTilePitch));
        fades.Add(tile);
        bags_.push_back(tile);
    }
}

BuySilverWindow::BuySilverWindow(SilverLot silverLot)
    : BuyWindow(Localization::GetString("card.name.100001")), silverLot_(std::move(silverLot)) {
    cardSilver_ =
        canvas().Add<CardSilver>({"CardSilver", "top:0.09sh;center:0sh;z-index:5;"}, silverLot_.silverCount);
    CreateBuyButton(silverLot_.goldPrice, BuyButtonType::gold, {this, &BuySilverWindow::BuySilverAction});
    CreateCardShadow();
}

// The silver is not added to the window's fades, unlike the goods of the day's offers, so both
// overrides have to carry it along by hand.
void BuySilverWindow::Appear() {
    BuyWindow::Appear();
    cardSilver_->Appear();
}

void BuySilverWindow::Desappear() {
    BuyWindow::Desappear();
    cardSilver_->Desappear();
}

void BuySilverWindow::BuySilverAction() {
    Engine::Log::Debug("BuySilverWindow.BuySilverAction");
    // Compared with the gold the player has at the tap, not when the window opened. A price equal
    // to the balance passes: with 100 gold a pack for 100 goes through, while one for 101 is only
    // logged and the window stays open.
    if (Player().Consumables->Gold.value() < silverLot_.goldPrice) {
        Engine::Log::Debug("не достаточно золота");
        return;
    }
    // The coins start from the middle of the heap before the command is sent, and the window stays
    // for kCloseAfterExchange, so the heap they leave is still there.
    HomeGUI::current().SpawnCoins(Currency::silver, silverLot_.silverCount, CentreOf(*cardSilver_));
    Send<ExchangeSilver>(silverLot_);
    Timer::Once(kCloseAfterExchange, {this, [this] { Close(); }}, "BuySilverWindow.close");
}

DoubleBanner::DoubleBanner(int goldAmount)
    : StretchHorizontal(ScreenHeight(0.03796f)), goldAmount(goldAmount) {
    SetSprite(Atlas::Get("shop")["shop.firstPurchase"], 41);
    Style("width:0.22314sh;bottom:0.064sh;right:-0.007sh;z-index:30;color:#fff0;").SetName("doubleBanner");
    SetOuter();
    // The ribbon covers a corner of the tile, so it lets events pass for a tap there to reach the
    // tile. Its title and text are elements of their own and need the same.
    IgnoreEvents();
    // Unlike the tile under it, the ribbon goes on the curve that brought it.
    fades_.AddOpacity(*this, 1, CurvePrefab::smoothStop);
    const Ref<Label> title =
        Add<Label>({"title", "width:100%;color:#fff0;"}, ScreenHeight(0.025f), TextAlign::center);
    title->SDF_SetThreshold(0.15f, 0.55f).SetTextByID("shop.1stPurchase");
    title->IgnoreEvents();
    fades_.AddOpacity(*title, 1, CurvePrefab::smoothStop);
    const Ref<IconedLabel> text = Add<IconedLabel>({"text", "width:100%;top:0.027sh;left:-0.004sh;"},
                                                   Atlas::Get("shop")["shop.firstPurchase.plus"], 0,
                                                   ScreenHeight(0.035f), TextAlign::center);
    text->SetColorFilling(kGoldTop, kGoldBottom);
    text->SetIconedText("<icon>" + std::to_string(goldAmount));
    text->IgnoreEvents();
    fades_.Add(text);
}

GoldShopCard::GoldShopCard(GoldPack pack) : ShopCanvas(0.232f, 0.336f, kTileBorder), pack_(std::move(pack)) {
    SetName("GoldShopCard");
    fades_.Add(AddCoinsLabel(*this, true, pack_.goldAmount, 0.053f,
                             "top:0.006sh;center:0sh;width:100%;z-index:4;color:#fff0;"));
    // The heap stands high enough that the bonus banner under it leaves it whole.
    fades_.Add(Add<TexturedRect>({"icon", "center:0sh;middle:-0.022sh;color:#fff0;z-index:3;"},
                                 Atlas::Get("shop")["shop.item." + pack_.icon]));
    priceBack_ = AddPriceBack(*this);
    const Ref<Label> price =
        priceBack_->Add<Label>({"priceLabel", "top:-0.001sh;center:0sh;width:100%;color:#fff0;"},
                               ScreenHeight(kGoldPriceSize), TextAlign::center, TextVAlign::top);
    price->SetOuter();
    // The room of 0.215sh leaves 0.007sh free on either side of the strip, which is 0.229sh wide.
    FitOnOneLine(*price, kGoldPriceSize, kGoldPriceRoom, true);
    price->SetText(pack_.priceText.empty() ? "???" : pack_.priceText);
    fades_.Add(price);
    SetTapAction({this, &GoldShopCard::TapAction});
}

void GoldShopCard::Created() {
    ShopCanvas::Created();
    Player().Flags->onFlagChanged.Subscribe(this, &GoldShopCard::PlayerFlagChaned);
    // A flag set before the tile existed brings no change to hear of, so the first state is read
    // by hand.
    CheckDoubleBanner();
}

void GoldShopCard::PlayerFlagChaned(PlayerFlagScope scope) {
    // The scope does not tell which flag changed, so a change in the shop's scope makes the tile
    // read its own flag again.
    if (scope == PlayerFlagScope::shop) {
        CheckDoubleBanner();
    }
}

void GoldShopCard::CheckDoubleBanner() {
    // May run any number of times. A set flag takes the ribbon off and latches bannerRemoved_, so
    // this tile does not get it back even if the flag is cleared later; an unset flag adds one
    // ribbon at most.
    if (Player().Flags->GetFlag(pack_.boughtFlag)) {
        if (doubleBanner_ && doubleBanner_->parentNode()) {
            doubleBanner_->Remove();
        }
        doubleBanner_ = {};
        bannerRemoved_ = true;
        return;
    }
    if (!doubleBanner_ && !bannerRemoved_) {
        doubleBanner_ = Add<DoubleBanner>({"", ""}, pack_.goldAmount);
        // A ribbon added after the tile came in has missed the tile's Appear and must be shown
        // here. One added earlier waits for that call.
        if (appeared()) {
            doubleBanner_->Appear();
        }
    }
}

void GoldShopCard::Appear() {
    ShopCanvas::Appear();
    fades_.Appear();
    ShowPriceBack(*priceBack_, true);
    if (doubleBanner_) {
        doubleBanner_->Appear();
    }
}

void GoldShopCard::Desappear() {
    ShopCanvas::Desappear();
    fades_.Desappear();
    ShowPriceBack(*priceBack_, false);
    if (doubleBanner_) {
        doubleBanner_->Desappear();
    }
}

// The coins fly from the tile once the gold is the player's, the first purchase's bonus with it.
void GoldShopCard::TapAction() {
    Store* store = Store::current();
    if (!store) {
        return;
    }
    store->Buy(pack_.product, SpecialOfferID::unknown, 0,
               {this, [this](BuyStoreProduct& purchase) {
                    // The flag is read before the grant, which may set it: read inside onGranted,
                    // a first purchase could pass for a later one and lose its bonus. A pack of
                    // 500 announces 1000 the first time and 500 after that.
                    const bool withBonus = !Player().Flags->GetFlag(pack_.boughtFlag);
                    purchase.onGranted = {this, [this, withBonus] {
                                              // The centre is taken when the grant comes, so it is
                                              // right even if the strip has been scrolled since
                                              // the tap. It is set before the event, whose
                                              // listeners may start the coins.
                                              HomeGUI::current().SetSpawnPosition(CentreOf(*this));
                                              Player().Consumables->onCoinsComing.Raise(
                                                  Currency::gold, pack_.goldAmount * (withBonus ? 2 : 1));
                                          }};
                }});
}

GoldSection::GoldSection() : ShopSection(ShopSectionID::goldSection) {
    Style("width:0.8sh;height:0.9sh;").SetName("GoldSection Block");
    CreateTitle("shop.section.gold.name");
    if (Store* store = Store::current()) {
        const std::vector<GoldPack> packs = store->GoldPacks();
        for (std::size_t i = 0; i < packs.size() && i < kGoldPlaces; ++i) {
            const Ref<GoldShopCard> tile = Add<GoldShopCard>({"", ""}, packs[i]);
            // The remainder becomes an int before one is taken off, since an unsigned 0 - 1 would
            // wrap round in the first column. For i = 4 the column is 1, so the centre is 0, and
            // the top is that of the second row, 0.48sh.
            tile->Center(ScreenHeight(static_cast<float>(static_cast<int>(i % 3) - 1) * kTilePitch));
            tile->Top(ScreenHeight(i < 3 ? 0.126f : 0.48f));
            fades.Add(tile);
            bags_.push_back(tile);
        }
    }
}

}  // namespace Tavro::UI::Shop
