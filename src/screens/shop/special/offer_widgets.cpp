/*
 * Builds the small parts that offer layouts are put together from: cards for the goods, an info
 * button, the time left, and a buy button with the old price crossed out. Each part creates its
 * elements clear; its Appear and Desappear run the base class first and then fade what the part
 * added. The info button and the time block also have something to step in Update, a button
 * controller and a countdown. Pictures and the crossing line's width are worked out from the
 * amount or the text alone.
 */
#include "screens/shop/special/offer_widgets.h"

#include <fmt/core.h>

#include "catalogues/cards.h"
#include "core/text.h"
#include "game_ui/color_utils.h"
#include "game_ui/legacy/button_controller_leg.h"
#include "game_ui/widgets/fitted_label.h"
#include "game_ui/widgets/iconed_label.h"
#include "screens/shop/currency_cards.h"
#include "ui/color_filling_style.h"
#include "ui/sprites/atlas.h"

namespace Tavro::UI::Shop::Special {
namespace {

constexpr Rgba kOfferBorder{0, 0.3608f, 0.5529f, 1};
// Back and ink come in pairs, one for rest and one for hover. The ink colours both the border and
// the letter.
constexpr Rgba kInfoBack{0, 0.2275f, 0.3725f, 1};
constexpr Rgba kInfoInk{0.9922f, 0.9216f, 0.6118f, 1};
constexpr Rgba kInfoPressedBack{0, 0.1412f, 0.2f, 1};
constexpr Rgba kInfoPressedInk{0.9725f, 0.8431f, 0.3882f, 1};
constexpr Rgba kTimeLeftBack{0, 0, 0, 0.6f};
/// Of the crossed-out price's font: how many of its characters make a screen height.
constexpr float kCharactersPerScreenHeight = 54;
// Both strips of a card, under its name and under its count, fade in to this and not to opaque.
constexpr float kStripOpacity = 0.4f;
/// A card's name, and the width that it may take of the card's strip.
constexpr float kCardNameSize = 0.025f;
constexpr float kCardNameRoom = 0.18f;

// Throws std::invalid_argument for a card that the catalogue lacks, so callers get a reference and
// need no null check.
const CardPrefab& PrefabOf(CardID card) {
    if (const CardPrefab* prefab = Cards::GetPrefab(card)) {
        return *prefab;
    }
    throw std::invalid_argument(fmt::format("No card {}", static_cast<int>(card)));
}

}  // namespace

// Each bound belongs to the larger picture: 699 gives m, 700 gives l, 1000 gives xl, 1800 gives
// 2xl and 2800 gives 3xl.
std::string GoldPicture(int amount) {
    if (amount < 700) {
        return "shop.item.gold.m";
    }
    if (amount < 1000) {
        return "shop.item.gold.l";
    }
    if (amount < 1800) {
        return "shop.item.gold.xl";
    }
    return amount < 2800 ? "shop.item.gold.2xl" : "shop.item.gold.3xl";
}

// Here the bound belongs to the smaller picture: 5000 gives m and 5001 gives l.
std::string SilverPicture(int amount) {
    return std::string("shop.item.silver.") + (amount <= 5000 ? "m" : "l");
}

// An estimate from the text's length, not a measurement of the label: a length of 9 gives 9 / 54,
// about 0.167 sh, and an empty price gives 0.
float CrossingLineWidth(std::string_view oldPrice) {
    return static_cast<float>(Utf16Length(oldPrice)) / kCharactersPerScreenHeight;
}

// The initializer of gradeColor already calls PrefabOf, so an unknown card throws before the body
// adds any element.
DetailCard::DetailCard(CardID cardID, int count)
    : CardCanvas(0.196f, 0.228f, kOfferBorder),
      cardID(cardID),
      count(count),
      gradeColor(ColorUtils::GetCardTierColor(PrefabOf(cardID).Tier)) {
    const CardPrefab& prefab = PrefabOf(cardID);
    SetName("DetailCard");
    SetBorderColor(gradeColor);
    const Atlas& cards = Atlas::Get("cards");
    nameBack_ = Add<Panel>({"nameLabelBack",
                            "pixel-correction:0.002,0.003#sh;width:100%;height:0.038sh;top:"
                            "0sh;center:0sh;z-index:5;color:#0000;"},
                           ScreenHeight(0.0096f), cards["card.detail.nameback"], 10);
    // Unlike the rest, it leaves as it came: fast at first.
    nameBack_->SetOpacity(0);
    detailName_ = nameBack_->Add<Label>({"detailName", "top:0sh;left:0.006sh;width:100%;height:0.029sh;"},
                                        ScreenHeight(kCardNameSize), TextAlign::left, TextVAlign::top);
    detailName_->SetTextByID(fmt::format("card.title.{}", static_cast<int>(cardID)));
    // The fit comes after the text, on which it depends. The name may take 0.18 sh of the card's
    // 0.196 sh.
    FitOnOneLine(*detailName_, kCardNameSize, kCardNameRoom, true);
    // The name ends in the grade's colour, so it stays out of fades_ and is tinted by hand,
    // starting from the same colour with alpha 0.
    detailName_->SetColor(WithAlpha(gradeColor, 0));
    const Ref<Panel> countBack = Add<Panel>({"bottomLabelBack",
                                             "pixel-correction:0.002,0.003#sh;width:100%;height:0.039sh;"
                                             "bottom:0sh;center:0sh;z-index:5;color:#0000;"},
                                            ScreenHeight(0.0096f), cards["card.detail.labelback"], 10);
    fades_.AddOpacity(*countBack, kStripOpacity);
    const Ref<Label> countLabel =
        countBack->Add<Label>({"countLabel", "top:-0.004sh;center:0sh;width:100%;color:#fff0;"},
                              ScreenHeight(0.034f), TextAlign::center, TextVAlign::top);
    countLabel->SetOuter();
    countLabel->SetText("x" + std::to_string(count));
    fades_.Add(countLabel);
    fades_.Add(Add<TexturedRect>({"detailImage", "center:0sh;middle:0sh;z-index:4;color:#fff0;"},
                                 cards[fmt::format("card.image.{}", static_cast<int>(cardID))] * 0.75f));
    fades_.Add(Add<TexturedRect>({"detailIcon", "top:0.041sh;left:0.0105sh;z-index:7;color:#fff0;"},
                                 cards[fmt::format("card.icon.{}", static_cast<int>(prefab.Type))]));
    fades_.Add(Add<TexturedRect>({"tierBack", "center:0sh;middle:0sh;width:100%;z-index:3;color:#fff0;"},
                                 cards[fmt::format("card.tier.back.{}", static_cast<int>(prefab.Tier))]));
}

// The fade group covers the count's strip and the pictures. The name and its strip are not in it,
// so each gets its own animation here and in Desappear.
void DetailCard::Appear() {
    CardCanvas::Appear();
    fades_.Appear();
    nameBack_->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(kStripOpacity));
    TintIn(*detailName_, gradeColor);
}

void DetailCard::Desappear() {
    CardCanvas::Desappear();
    fades_.Desappear();
    nameBack_->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(0));
    TintOut(*detailName_, WithAlpha(gradeColor, 0));
}

// One class serves both currencies, and the flag picks the icon, filling, picture and scale. With
// 1500 gold the label shows the coin and 1500, over shop.item.gold.xl at 0.8 of its size.
CoinsCard::CoinsCard(bool gold, int amount) : DefaultItemCanvas(0.196f, 0.228f, kOfferBorder) {
    SetName(gold ? "GoldCard" : "SilverCard");
    const Ref<IconedLabel> label =
        Add<IconedLabel>({"coinsCountLabel", "top:0.006sh;center:0sh;width:100%;z-index:4;color:#fff0;"},
                         Atlas::Get("main")[gold ? "icon.coin.gold" : "icon.coin.silver"], -0.0025f, -0.003f,
                         ScreenHeight(0.048f), TextAlign::center, TextVAlign::top);
    label->SetColorFilling(gold ? kGoldFilling : ColorFillingStyles::LightSilver);
    label->SetIconedText("<icon>" + std::to_string(amount));
    fades_.Add(label);
    itemIcon_ = backPanel().Add<TexturedRect>(
        {"itemIcon", "center:0sh;middle:0.032sh;color:#fff0;"},
        Atlas::Get("shop")[gold ? GoldPicture(amount) : SilverPicture(amount)] * (gold ? 0.8f : 0.78f));
    fades_.Add(itemIcon_);
}

void CoinsCard::Appear() {
    DefaultItemCanvas::Appear();
    fades_.Appear();
}

void CoinsCard::Desappear() {
    DefaultItemCanvas::Desappear();
    fades_.Desappear();
}

InfoButton::InfoButton() : SimpleItemCanvas(0.064f, 0.064f, kInfoInk, kInfoBack) {
    SetName("InfoButton");
    label_ = Add<Label>({"label", "center:0sh;top:-0.002sh;width:100%;z-index:3;opacity:0;"},
                        ScreenHeight(0.057f), TextAlign::center, TextVAlign::top);
    label_->SetOuter();
    label_->SetColorFilling(kInfoInk).SetText("i");
    buttonController_ = Make<ButtonController_leg>(*this, true);
    buttonController_->OnHover.Subscribe(this, &InfoButton::Hover);
    buttonController_->OnOut.Subscribe(this, &InfoButton::Out);
    Own(*buttonController_);
}

void InfoButton::SetAction(Action action) {
    buttonController_->SetAction(std::move(action));
}

// Hover, Out and the tap action all hang on the controller, and nothing else here updates it.
void InfoButton::Update() {
    SimpleItemCanvas::Update();
    buttonController_->Update();
}

// Border and letter are set together, so they keep the same ink in both states.
void InfoButton::Paint(Rgba back, Rgba ink) {
    SetBackColor(back);
    SetBorderColor(ink);
    label_->SetColorFilling(ink);
}

void InfoButton::Hover() {
    Paint(kInfoPressedBack, kInfoPressedInk);
}

void InfoButton::Out() {
    Paint(kInfoBack, kInfoInk);
}

void InfoButton::Appear() {
    SimpleItemCanvas::Appear();
    FadeToOpaque(*label_);
}

void InfoButton::Desappear() {
    SimpleItemCanvas::Desappear();
    FadeToClear(*label_);
}

// The label's colour ends in alpha 00, so it stays clear until Appear, but the countdown already
// starts here.
TimeLeftBlock::TimeLeftBlock(int expireTime) : SimpleCanvas(0.43f, 0.04f, kTimeLeftBack) {
    SetName("TimeLeftBlock");
    timerLabel_ = Add<IconedLabel>(
        {"timerLabel", "top:0.005sh;center:0sh;width:100%;height:0.03sh;color:#7fcbfd00;"},
        Atlas::Get("main")["icon.timer"], -0.001f, ScreenHeight(0.026f), TextAlign::center, TextVAlign::top);
    StartTimer(expireTime);
}

void TimeLeftBlock::StartTimer(int expireTime) {
    countdown_.Start(expireTime);
}

// The label gets its text here and not in the constructor, so it is empty until the first update.
void TimeLeftBlock::Update() {
    SimpleCanvas::Update();
    countdown_.ShowOn(*timerLabel_, "shop.specialoffer.timeleft");
}

void TimeLeftBlock::Appear() {
    SimpleCanvas::Appear();
    timerLabel_->Appear();
}

void TimeLeftBlock::Desappear() {
    SimpleCanvas::Desappear();
    timerLabel_->Desappear();
}

// The parameters share their names with the members and have been moved from when the body runs,
// so the body reads this->price and this->oldPrice.
BuyWithSaleButton::BuyWithSaleButton(std::string price, std::string oldPrice)
    : LabelButton(ButtonStyles::GreenButton(), 0.055f, "", false),
      price(std::move(price)),
      oldPrice(std::move(oldPrice)) {
    Style("width:0.4027sh;height:0.14sh;");
    label().SetVAlign(TextVAlign::bottom).Style("bottom:0.03sh;");
    SetLabelText(this->price);
    // Hidden like the rest of the button until it appears.
    AddLabel(this->oldPrice, ScreenHeight(0.04f), TextAlign::center, TextVAlign::top)
        .Style("width:100%;top:0.015sh;")
        .SetOpacity(0);
    oldPriceCrossingLine_ =
        Add<TexturedRect>({"oldPriceCrossingLine", "t:0.024sh;c:0.0sh;z-index:7;color:#fff0;"},
                          Atlas::Get("shop")["shop.specialoffer.crossline"]);
    // The width follows the old price as it was passed in, so the line spans a short price as well
    // as a long one.
    oldPriceCrossingLine_->Width(ScreenHeight(CrossingLineWidth(this->oldPrice)));
}

// The crossing line is a picture and not one of the button's labels, so it is faded here, after
// the base class.
void BuyWithSaleButton::Appear() {
    LabelButton::Appear();
    FadeToOpaque(*oldPriceCrossingLine_);
}

void BuyWithSaleButton::Desappear() {
    LabelButton::Desappear();
    FadeToClear(*oldPriceCrossingLine_);
}

}  // namespace Tavro::UI::Shop::Special
