/*
 * Lays out the captioned cards that an arena unlocks and fades them in and out. ArenaCardsBlock
 * asks the catalogue for the cards once, in its constructor, builds a tile for each up to
 * kMostCards, and passes Appear and Desappear on to the tiles. Each tile keeps its card's tier,
 * type and tier colour as constants and uses the colour for both frame and name.
 */
#include "screens/arena/arena_cards_block.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "catalogues/cards.h"
#include "framework/localization.h"
#include "game_ui/color_utils.h"
#include "game_ui/fades.h"
#include "game_ui/widgets/item_canvas.h"
#include "game_ui/widgets/label_edge.h"
#include "screens/common/cards/detail_card.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/sliced_images.h"
#include "ui/text/label.h"

namespace Tavro::UI::Arena {
namespace {

constexpr int kRowLength = 5;
/// Two rows; an arena that unlocks more shows its first ten.
constexpr int kMostCards = 2 * kRowLength;
/// From one card's centre to the next, in screen heights.
constexpr float kCardPitch = 0.154f;
constexpr float kImageScale = 0.58f;
constexpr Rgba kNameBackShown{0, 0, 0, 0.4f};

// Turns a missing prefab into an exception. The tile's constructor calls this among its
// initialisers, so an unknown card stops it before any child is added.
const CardPrefab& PrefabOf(CardID card) {
    if (const CardPrefab* prefab = Cards::GetPrefab(card)) {
        return *prefab;
    }
    throw std::invalid_argument(fmt::format("No card {}", static_cast<int>(card)));
}

}  // namespace

// gradeColor is worked out from the member cardTier, so cardTier must stay declared before it in
// the class: members are initialised in order of declaration, whatever the order written here.
ArenaDetailCard::ArenaDetailCard(CardID card_id)
    : cardID(card_id),
      cardTier(PrefabOf(card_id).Tier),
      cardType(PrefabOf(card_id).Type),
      gradeColor(ColorUtils::GetCardTierColor(cardTier)) {
    SetName("SmallDetailCard").Style("width:0.26sh;height:0.29sh;");
    detailCanvas_ = Add<CardCanvas>({"detailCanvas", "top:0.016sh;center:0sh;z-index:1;"}, 0.1444444f,
                                    0.162037f, gradeColor);
    CardCanvas& canvas = *detailCanvas_;
    tierBack_ = canvas.Add<TexturedRect>(
        {"tierBack", "width:0.142sh;height:0.096sh;center:0sh;middle:0sh;z-index:3;color:#fff0;"},
        CardTierBack(cardTier));
    detailImage_ = canvas.Add<TexturedRect>(
        {"detailImage", "center:0sh;middle:0.007sh;z-index:4;color:#fff0;"}, CardImage(cardID) * kImageScale);
    nameLabelBack_ = canvas.Add<Panel>(
        {"nameLabelBack",
         "pixel-correction:0.002,0.003#sh;width:100%;height:0.029sh;top:0sh;center:0sh;z-index:5;"
         "color:#0000;"},
        ScreenHeight(0.0096f), Atlas::Get("cards")["card.detail.nameback"], 10);
    detailName_ =
        canvas.Add<Label>({"detailName", "top:0.004sh;center:0sh;width:100%;height:0.035sh;z-index:6;"},
                          ScreenHeight(0.02f), TextAlign::center);
    detailName_->SetText(Cards::GetName(cardID));
    // Starts as the tier's colour at zero alpha, not as clear white, so that the name fades in
    // without a shift of hue.
    detailName_->SetColor(gradeColor_hide());
}

void ArenaDetailCard::Appear() {
    detailCanvas_->Appear();
    TintIn(*tierBack_);
    TintIn(*detailImage_);
    TintIn(*detailName_, gradeColor);
    TintIn(*nameLabelBack_, kNameBackShown);
}

void ArenaDetailCard::Desappear() {
    detailCanvas_->Desappear();
    TintOut(*tierBack_);
    TintOut(*detailImage_);
    TintOut(*detailName_, gradeColor_hide());
    TintOut(*nameLabelBack_, kTransparent);
}

// Takes the card's column less half the row's last column, which centres a row of any length. In a
// full row cards 0 and 4 stand at -0.308 and 0.308; in a second row of two, card 5 has column 0
// and stands at 0.154 * (0 - 0.5) = -0.077. The index counts through both rows, rowCount only the
// card's own row.
float ArenaCardsBlock::CardCenter(int i, int rowCount) {
    return kCardPitch * (static_cast<float>(i % kRowLength) - static_cast<float>(rowCount - 1) / 2);
}

ArenaCardsBlock::ArenaCardsBlock(int arenaIndex) : arenaIndex(arenaIndex) {
    SetName("RewardsBlock").Style("width:0.8sh;height:0.45sh;");
    detailsLabel_ = Add<Label>({"detailsLabel", "center:0sh;top:0.008sh;width:100%;color:#fff0;"},
                               ScreenHeight(0.03f), TextAlign::center);
    detailsLabel_->SetTextByID("arena.label.details");
    // A new arena's rays run behind the caption.
    EdgeOnArt(*detailsLabel_);
    const std::vector<CardID> cards = Cards::GetArenaCards(arenaIndex);
    // An arena without cards gives 0 here and shows the caption alone.
    const int count = std::min(kMostCards, static_cast<int>(cards.size()));
    for (int i = 0; i < count; ++i) {
        const int row = i / kRowLength;
        // What is left for this row, at most five: of seven cards, row 0 holds 5 and row 1 holds
        // min(5, 7 - 5) = 2.
        const int inRow = std::min(kRowLength, count - row * kRowLength);
        Ref<ArenaDetailCard> card = Add<ArenaDetailCard>({{}, ""}, cards[i]);
        card->Top(ScreenHeight(row == 0 ? 0.055f : 0.23f)).Center(ScreenHeight(CardCenter(i, inRow)));
        details_.push_back(std::move(card));
    }
}

void ArenaCardsBlock::Appear() {
    TintIn(*detailsLabel_);
    AppearAll(details_);
}

void ArenaCardsBlock::Desappear() {
    TintOut(*detailsLabel_);
    DesappearAll(details_);
}

}  // namespace Tavro::UI::Arena
