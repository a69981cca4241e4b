/*
 * Builds the reward faces for chests, amounts, the season pass, promotions and paints. Each
 * constructor lays its parts out transparent; `Appear` brings them to their shown colours over the
 * common fade time, `Show` does so over the caller's time, and `Desappear` takes them back. The
 * shown alpha of a strip lives in these methods, not in the element, so a part added to a
 * constructor must be added to each of them too. Parts built only under a condition are tested for
 * null before they are animated.
 */
#include "screens/rewards/card_canvases.h"

#include <fmt/core.h>

#include "framework/localization.h"
#include "game/meta/chest_prefab.h"
#include "game_ui/color_utils.h"
#include "game_ui/fades.h"
#include "game_ui/widgets/fitted_label.h"
#include "game_ui/widgets/iconed_label.h"
#include "screens/rewards/car_cards.h"
#include "screens/rewards/chest_icon.h"
#include "ui/color_filling_style.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"

namespace Tavro::UI::Rewards {
namespace {

// The strip starts as `#0000`, black with no alpha, so fading to this changes its alpha alone and
// it ends as a light shade.
constexpr Rgba kCountBackShown{0, 0, 0, 0.2f};
// The same blue as the `#7ABFED00` in the label styles below: 0x7A / 255 = 0.4784, 0xBF / 255 =
// 0.749, 0xED / 255 = 0.9294. Keep them in step, or the names change hue while they fade in.
constexpr Rgba kChestNameColor{0.4784f, 0.749f, 0.9294f, 1};
/// In screen heights; the room keeps a caption within the card's border.
constexpr float kCaptionSize = 0.025f;
// 0.232 - 0.03 = 0.202 screen heights, which is 0.015 free on either side of a centred caption.
constexpr float kCaptionRoom = kCanvasWidth - 0.03f;

constexpr ColorFillingStyle kGold{
    {1, 0.9765f, 0.7137f, 1}, {0.8392f, 0.7804f, 0, 1}, FontColorFilling::verticalGradient};

/// The text of the bottom strip: drawn unclipped, so that its glyphs may stand out of the strip.
template <class T, class... Args>
Ref<T> AddStripLabel(Panel& strip, std::string_view name, const ColorFillingStyle& gradient, Args&&... args) {
    // The extra arguments go to the constructor of `T` after the name and style: a `Label` takes
    // its size and alignment, an `IconedLabel` the icon and its offsets before them.
    Ref<T> label =
        strip.Add<T>({name, "top:-0.005sh;center:0sh;width:100%;color:#fff0;"}, std::forward<Args>(args)...);
    // Needed because the label begins 0.005 screen heights above the strip's top edge.
    label->SetOuter();
    label->SetColorFilling(gradient);
    return label;
}

}  // namespace

// Comes without text and transparent; the caller adds its label as a child and tints both. The
// z-index of 5 puts it over the pictures, which lie at 3.
Ref<Panel> CreateCountBack(Element& canvas) {
    return canvas.Add<Panel>({"bottomLabelBack",
                              "pixel-correction:0.002,0.003#sh;width:100%;height:0.04sh;bottom:0sh;center:"
                              "0sh;z-index:5;color:#0000;"},
                             ScreenHeight(0.0096f), Atlas::Get("cards")["card.detail.labelback"], 10);
}

Ref<Label> CreateCaption(Element& canvas, std::string_view text) {
    Ref<Label> caption =
        canvas.Add<Label>({"caption", "top:0.015sh;center:0sh;width:100%;z-index:5;color:#7ABFED00;"},
                          ScreenHeight(kCaptionSize), TextAlign::center);
    caption->SetMultyline(false);
    FitOnOneLine(*caption, kCaptionSize, kCaptionRoom);
    caption->SetText(text);
    return caption;
}

void TintInCaption(Label& caption) {
    TintIn(caption, kChestNameColor);
}

// Fades to the same blue with zero alpha rather than to another clear colour, so that the text
// does not shift in hue on its way out.
void TintOutCaption(Label& caption) {
    TintOut(caption, WithAlpha(kChestNameColor, 0));
}

// The chest.

ChestCard::ChestCard(ChestType chestType, int count)
    : DefaultItemCanvas(kCanvasWidth, kCanvasHeight, ColorUtils::tierCommonColor) {
    chestIcon_ = Add<ChestIcon>({"chestIcon", "center:0sh;middle:0.01sh;z-index:3;"}, chestType, 1.0f);
    chestName_ = Add<Label>({"chestName", "top:0.015sh;center:0sh;width:100%;z-index:5;color:#7ABFED00;"},
                            ScreenHeight(0.025f), TextAlign::center);
    // A chest without a prefab keeps an empty name label. The label itself always exists, so the
    // fades need no test for it.
    if (const ChestPrefab* prefab = chestIcon_->chestPrefab()) {
        chestName_->SetText(prefab->name());
    }
    // The strip and the number are built together or not at all, so the methods below test
    // `countBack_` for both. A count of 3 reads "x3"; 1, 0 or less shows no strip.
    if (count >= 2) {
        countBack_ = CreateCountBack(*this);
        chestCount_ = AddStripLabel<Label>(*countBack_, "chestCount", ColorFillingStyles::LightSilver,
                                           ScreenHeight(0.037f), TextAlign::center);
        chestCount_->SetText(fmt::format("x{}", count));
    }
}

void ChestCard::Appear() {
    DefaultItemCanvas::Appear();
    // Guards `chestCount_` as well, which is null whenever `countBack_` is.
    if (countBack_) {
        TintIn(*chestCount_);
        TintIn(*countBack_, kCountBackShown);
    }
    TintIn(*chestName_, kChestNameColor);
    chestIcon_->Appear(kFadeSeconds);
}

void ChestCard::Desappear() {
    DefaultItemCanvas::Desappear();
    if (countBack_) {
        TintOut(*chestCount_, {0, 0, 0, 0});
        TintOut(*countBack_, {0, 0, 0, 0});
    }
    TintOut(*chestName_, WithAlpha(kChestNameColor, 0));
    chestIcon_->Desappear();
}

void ChestCard::Show(float time) {
    DefaultItemCanvas::Show(time);
    if (countBack_) {
        chestCount_->Animate(time, Anim::Color(kWhite));
        countBack_->Animate(time, Anim::Color(kCountBackShown));
    }
    chestName_->Animate(time, Anim::Color(kChestNameColor));
    chestIcon_->Appear(kFadeSeconds);
}

// Coins, keys and tickets.

struct AmountCard::Look {
    // Names the atlas of the large picture only; the small icon beside the amount is always looked
    // up in "main". The struct is merely declared in the header, so constructors that fill one in
    // have to be defined here.
    std::string_view atlas;
    std::string_view picture;
    // Has to carry the place, the z-index and a colour with zero alpha, for the constructor adds
    // none of them.
    std::string_view pictureStyle;
    std::string_view icon;
    ColorFillingStyle gradient;
};

// `look` is read only while the constructor runs and is not kept, so the derived cards can pass a
// temporary.
AmountCard::AmountCard(const Look& look, std::int64_t coinsCount)
    : DefaultItemCanvas(kCanvasWidth, kCanvasHeight, ColorUtils::tierCommonColor) {
    itemIcon_ = Add<TexturedRect>({"itemIcon", look.pictureStyle}, Atlas::Get(look.atlas)[look.picture]);
    countBack_ = CreateCountBack(*this);
    coinsCount_ = AddStripLabel<IconedLabel>(*countBack_, "priceLabel", look.gradient,
                                             Atlas::Get("main")[look.icon] * 0.7f, -0.002f, -0.003f,
                                             ScreenHeight(0.037f), TextAlign::center);
    // The marker stands before the plain number, without digit grouping: 12500 gives
    // "<icon>12500". Unlike the chest's count, the amount is shown for 0 and 1 too.
    coinsCount_->SetIconedText(fmt::format("<icon>{}", coinsCount));
}

void AmountCard::Appear() {
    DefaultItemCanvas::Appear();
    TintIn(*countBack_, kCountBackShown);
    // The amount is faded through its own `Appear`, `Desappear` and `Show`, while the card tints
    // the strip and the picture itself.
    coinsCount_->Appear();
    TintIn(*itemIcon_);
}

void AmountCard::Desappear() {
    DefaultItemCanvas::Desappear();
    TintOut(*countBack_, {0, 0, 0, 0});
    coinsCount_->Desappear();
    TintOut(*itemIcon_);
}

void AmountCard::Show(float time) {
    DefaultItemCanvas::Show(time);
    coinsCount_->Show(time);
    countBack_->Animate(time, Anim::Color(kCountBackShown));
    itemIcon_->Animate(time, Anim::Color(kWhite));
}

// The four derived cards differ only in this data and add no state or behaviour. The values follow
// the order of the fields in `Look`; the first four have the same type, so two in the wrong order
// would still compile.
GoldCard::GoldCard(std::int64_t coinsCount)
    : AmountCard({"shop", "shop.item.gold.s", "center:0sh;middle:-0.005sh;color:#fff0;z-index:3;",
                  "icon.coin.gold", kGold},
                 coinsCount) {}

KeysCard::KeysCard(std::int64_t coinsCount)
    : AmountCard({"main", "rewards.keys.big", "center:0sh;middle:-0.005sh;color:#fff0;z-index:3;",
                  "icon.keys.small", kGold},
                 coinsCount) {}

// The one amount that takes the silver gradient rather than `kGold`.
SilverCard::SilverCard(std::int64_t coinsCount)
    : AmountCard({"shop", "shop.item.silver.s", "center:0sh;middle:0sh;color:#fff0;z-index:3;",
                  "icon.coin.silver", ColorFillingStyles::LightSilver},
                 coinsCount) {}

TicketCard::TicketCard(std::int64_t coinsCount)
    : AmountCard({"main", "rewards.tickets.big", "center:0sh;middle:-0.005sh;color:#fff0;z-index:3;",
                  "icon.ticket.small", kGold},
                 coinsCount) {}

// The season pass.

SeasonPassCard::SeasonPassCard()
    : DefaultItemCanvas(kCanvasWidth, kCanvasHeight, ColorUtils::tierCommonColor) {
    itemIcon_ = Add<TexturedRect>({"itemIcon", "center:0sh;middle:-0.005sh;color:#fff0;z-index:3;"},
                                  Atlas::Get("season")["battlepass.icon.premium"]);
    // The same strip as under an amount, but it carries a fixed title, so it is always built and
    // needs no test later.
    countBack_ = CreateCountBack(*this);
    titleLabel_ =
        AddStripLabel<Label>(*countBack_, "priceLabel", kGold, ScreenHeight(0.037f), TextAlign::center);
    titleLabel_->SetText(Localization::GetString("battlepass.reward.title"));
}

void SeasonPassCard::Appear() {
    DefaultItemCanvas::Appear();
    TintIn(*countBack_, kCountBackShown);
    // The label starts as `#fff0`, so going to white raises only its alpha and leaves the gold to
    // the gradient.
    titleLabel_->Animate(kFadeSeconds, Anim::Color(kWhite));
    TintIn(*itemIcon_);
}

void SeasonPassCard::Desappear() {
    DefaultItemCanvas::Desappear();
    TintOut(*countBack_, {0, 0, 0, 0});
    TintOut(*titleLabel_);
    TintOut(*itemIcon_);
}

void SeasonPassCard::Show(float time) {
    DefaultItemCanvas::Show(time);
    titleLabel_->Animate(time, Anim::Color(kWhite));
    countBack_->Animate(time, Anim::Color(kCountBackShown));
    itemIcon_->Animate(time, Anim::Color(kWhite));
}

// A promotion's step.

PromoCard::PromoCard(int promoID)
    : DefaultItemCanvas(kCanvasWidth, kCanvasHeight, ColorUtils::tierCommonColor), promoID(promoID) {
    // `promoID` is only stored, for whoever holds the card; the face looks the same for every
    // promotion.
    const Atlas& cards = Atlas::Get("cards");
    titleBack_ =
        Add<Panel>({"titleBack", "pc:0.002,0.003#sh;w:100%;h:0.04sh;t:0sh;c:0sh;z-index:5;color:#0000;"},
                   ScreenHeight(0.0096f), cards["card.detail.nameback"], 10);
    // Magenta: the fades change only the alpha.
    titleLabel_ = titleBack_->Add<Label>({"titleLabel", "t:-0.001sh;c:0sh;w:100%;color:#f0f0;"},
                                         ScreenHeight(0.033f), TextAlign::center);
    titleLabel_->SetOuter();
    titleLabel_->SetText(Localization::GetString("promo.chest.card.title"));
    // The z-indexes build the layers: this backdrop at 3, the tier sprite at 4, and the title
    // strip and the percent text at 5.
    backImage_ =
        Add<TexturedRect>({"backImage", "w:100%;h:100%;pc:0.001#sh;m:0sh;c:0sh;color:#fff0;z-index:3;"},
                          cards["card.detail.back"]);
    // Fixed to the sprite that `CarCard::SetRarity` picks for a car of tier 3.
    tierBack_ = Add<TexturedRect>({"tierBack", "w:100%;c:0sh;m:0sh;z-index:4;color:#fff0;"},
                                  cards["card.tier.back.3"]);
    percentLabel_ = Add<Label>({"percentLabel", "m:-0.052sh;c:0sh;w:100%;color:#fff0;z-index:5;"},
                               ScreenHeight(0.095f), TextAlign::center);
    percentLabel_->SetColorFilling({1, 1, 0.8f, 1}, {0.8392f, 0.7804f, 0, 1});
    percentLabel_->SDF_SetThreshold(0.08f, 0.5f);
    percentLabel_->SetText(Localization::GetString("promo.chest.card.text"));
}

void PromoCard::Appear() {
    DefaultItemCanvas::Appear();
    // The strip is animated apart from the others because it stops at 0.2, as a light shade behind
    // the title, while `AppearAll` handles the parts that need no such limit. On the way out all
    // go to nothing, so `DesappearAll` takes the strip too.
    titleBack_->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(0.2f));
    AppearAll(titleLabel_, percentLabel_, tierBack_, backImage_);
}

void PromoCard::Desappear() {
    DefaultItemCanvas::Desappear();
    DesappearAll(titleBack_, titleLabel_, percentLabel_, tierBack_, backImage_);
}

void PromoCard::Show(float time) {
    DefaultItemCanvas::Show(time);
    titleBack_->Animate(time, Anim::Opacity(0.2f));
    // The list names `Element*` as its type because labels and textured rects have different
    // pointer types, from which none could be deduced.
    for (Element* part : std::initializer_list<Element*>{titleLabel_.get(), tierBack_.get(), backImage_.get(),
                                                         percentLabel_.get()}) {
        // Animates opacity and not colour: a fade to white, as on the other cards, would wash out
        // the title's magenta.
        part->Animate(time, Anim::Opacity(1));
    }
}

// A paint.

PaintCard::PaintCard(PaintID paintID)
    : CardCanvas(kCanvasWidth, kCanvasHeight, ColorUtils::tierCommonColor), paintID(paintID) {
    // The transparent start comes from this style, as `PaintIcon` does not set one. For an unknown
    // paint its `Appear` does nothing, so the card stays without a sphere.
    paintIcon_ = Add<PaintIcon>({"paintIcon", "c:0sh;m:-0.01sh;z-index:3;opacity:0;"}, paintID, 1.0f);
}

// A sphere alone does not say what the player won: the pool's name does, as the styling screen calls it.
void PaintCard::AddCaption() {
    const PaintPool pool = PoolOf(paintID);
    // Only these three pools get a caption; for another one the call does nothing. A second call
    // does nothing either, so a card never gets two captions.
    if (!caption_ && (pool == PaintPool::gloss || pool == PaintPool::mate || pool == PaintPool::metallic)) {
        // The key ends in the pool's number, so the enum's values are tied to the localization
        // keys and must not be renumbered alone.
        caption_ = CreateCaption(*this, Localization::GetString(fmt::format("styling.section.painting.{}",
                                                                            static_cast<int>(pool))));
    }
}

// With `show` false the mark is built but held back from `Appear`, and `ShowHaveMark` can drop it
// in later.
void PaintCard::CreateHaveMark(bool show) {
    showHaveMark_ = show;
    mark_.emplace(*this, "size:1px;t:0.035sh;r:0.038sh;z-index:4;");
}

void PaintCard::ShowHaveMark() {
    if (mark_) {
        mark_->Pop();
    }
}

void PaintCard::Appear() {
    CardCanvas::Appear();
    if (showHaveMark_ && mark_) {
        mark_->FadeIn();
    }
    paintIcon_->Appear(kFadeSeconds);
    if (caption_) {
        TintInCaption(*caption_);
    }
}

void PaintCard::Desappear() {
    CardCanvas::Desappear();
    // Asks only whether there is a mark, not `showHaveMark_`, since `ShowHaveMark` may have
    // brought in one that was built with `show` false.
    if (mark_) {
        mark_->FadeOut();
    }
    paintIcon_->Desappear();
    // The caption is optional and exists only after an `AddCaption` that found a named pool.
    if (caption_) {
        TintOutCaption(*caption_);
    }
}

}  // namespace Tavro::UI::Rewards
