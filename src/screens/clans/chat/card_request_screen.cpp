/*
 * Lays out the cards that may be asked for in a two-row grid that scrolls sideways, and sends the
 * chosen one as a request. The constructor builds the header, the tiles and the select button,
 * which stays inactive until a tile is tapped. Select moves the highlight and remembers the tile's
 * index; SetRequestCard turns that index into a card for the chat and closes the screen. Sizes are
 * reckoned in screen heights, so the grid keeps its proportions at different resolutions.
 */
#include "screens/clans/chat/card_request_screen.h"

#include "commands/clans/clan_chat.h"
#include "game/player/common_data.h"
#include "game/player/player_cards.h"
#include "game/player/player_clan.h"
#include "game/player/player_owned_card.h"
#include "game/player/player_state.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/buttons/sprite_button.h"
#include "game_ui/fades.h"
#include "game_ui/stack/screen_manager.h"
#include "screens/common/cards/owned_detail_card.h"
#include "ui/gui.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"
#include "ui/widgets/scrolling_zone.h"

namespace Tavro::UI::Clans {
namespace {

// A tile is 0.26 wide, so this pitch leaves a gap of 0.01 between columns.
constexpr float kColumnPitch = 0.27f;
constexpr float kFirstColumn = 0.042f;
constexpr float kContentMargin = 0.06f;
constexpr float kScrollbarPadding = 0.057f;
/// The list must be this much longer than the track before it has a scrollbar.
constexpr float kScrollbarThreshold = 1.2f;
constexpr Rgba kGlow{0.4784f, 0.6353f, 0.8431f, 1};

// A request brings so many cards of a tier, for the highest arena reached.
int CommonCards(int arena) {
    // Arena 0 gives 7 and arena 5 gives 22.
    return arena * 3 + 7;
}

int RareCards(int arena) {
    // Arena 0 gives 1 and arena 5 gives 6.
    return arena + 1;
}

bool Eligible(const PlayerOwnedCard& card) {
    // The prefab is tested before its tier is read, as it may be null. Cards at level 0 are left
    // out as well.
    return card.level.value() > 0 && card.prefab && card.prefab->Tier != CardTier::epic;
}

}  // namespace

SelectableCard::SelectableCard(PlayerOwnedCard& ownedCard) : cardID_(ownedCard.id) {
    Style("size:0.26sh,0.32sh;").SetName("SelectableCard");
    // The frame lies beneath the card, which has the higher z-index, and starts transparent. Its
    // border is 19 pixels on a screen 1080 high.
    backSelect_ = Add<Panel>({"backSelect", "c:0sh;m:0sh;size:100%;opacity:0;"}, ScreenHeight(19 / 1080.0f),
                             Atlas::Get("cars")["skin.block.select"], 19);
    detailOwnedCard_ = Add<TuningOwnedDetailCard>({{}, "c:0sh;m:-0.002sh;z-index:5;"}, ownedCard);
}

void SelectableCard::Appear() {
    // The frame is left alone here: only SetSelected brings it in.
    detailOwnedCard_->Appear();
}

void SelectableCard::Desappear() {
    // The frame fades whether or not the card was selected, so the chosen tile leaves with no
    // frame behind it.
    FadeToClear(*backSelect_);
    detailOwnedCard_->Desappear();
}

void SelectableCard::SetSelected(bool selected) {
    selected ? FadeToOpaque(*backSelect_) : FadeToClear(*backSelect_);
}

CardRequestGradientBack::CardRequestGradientBack() {
    Style("c:0sh;m:0.01sh;w:100%;h:70%;").SetName("CardRequestGradientBack");
    struct Strip {
        std::string_view name;
        std::string_view style;
        float inner;
        float outer;
        bool left;
    };
    // Two pairs of strips, the lower and brighter-edged look coming from laying a 0.54 high pair
    // over a 0.68 high one. Each strip is half the width and centred a quarter off the middle, so
    // a pair meets at the centre.
    static constexpr Strip kStrips[] = {
        {"rewardBackLeft", "c:-25%;m:0sh;w:50%;h:0.68sh;", 0.2f, 0.02f, true},
        {"rewardBackRight", "c:25%;m:0sh;w:50%;h:0.68sh;", 0.2f, 0.02f, false},
        {"rewardBackLeft", "c:-25%;m:0sh;w:50%;h:0.54sh;z-index:2;", 0.1f, 0.02f, true},
        {"rewardBackRight", "c:25%;m:0sh;w:50%;h:0.54sh;z-index:2;", 0.1f, 0.02f, false},
    };
    for (const Strip& strip : kStrips) {
        const Ref<TexturedRect> rect = Add<TexturedRect>({strip.name, strip.style});
        rect->SetColor(kClearWhite);
        const Rgba outer = WithAlpha(kGlow, strip.outer);
        const Rgba inner = WithAlpha(kGlow, strip.inner);
        // The stronger colour has to fall on the edge where the two halves meet, so the right
        // strip takes the corner colours mirrored.
        strip.left ? rect->VertexPaint(outer, inner, inner, outer)
                   : rect->VertexPaint(inner, outer, outer, inner);
        rects_.push_back(rect);
    }
}

void CardRequestGradientBack::Appear() {
    for (const Ref<TexturedRect>& rect : rects_) {
        TintIn(*rect);
    }
}

void CardRequestGradientBack::Desappear() {
    for (const Ref<TexturedRect>& rect : rects_) {
        TintOut(*rect);
    }
}

CardRequestScreen::CardRequestScreen()
    : CanvasScreen("CardRequestScreen", {.showBottomGradient = true, .topOffset = false}),
      chat_(Player().ClanInfo->chat()),
      maxArena_(Player().Common->maxArenaIndex.value()) {
    // CreateHeader reads maxArena_ for its counts, so the initializers above must have set it by
    // now.
    SetTopBarMode(TopBarMode::hidden);
    CreateHeader();
    CreateScrollingZone();
    fades.Add(backCanvas().Add<CardRequestGradientBack>({}));
    selectButton_ = fades.Add(
        backCanvas().Add<LabelButton>({"selectButton", "size:0.40sh,0.13sh;c:0sh;b:0.019sh;z-index:10;"},
                                      ButtonStyles::BlueButton(), 0.039f, "button.select", true));
    // selectCardID_ starts at 0 although nothing is chosen yet. The inactive button keeps that
    // first card from being requested by default.
    selectButton_->SetActive(false, false);
    selectButton_->SetAction({this, &CardRequestScreen::SetRequestCard}, true);
}

void CardRequestScreen::CreateHeader() {
    const Atlas& main = Atlas::Get("main");
    TexturedRect& back = backCanvas();
    // Adds a tier's icon with its count as a child, so the number moves with the icon.
    const auto icon = [&](std::string_view name, std::string_view sprite, std::string_view style,
                          std::string_view countName, int count) {
        const Ref<TexturedRect> image = fades.Add(back.Add<TexturedRect>({name, style}, main[sprite]));
        const Ref<Label> label = fades.Add(image->Add<Label>({countName, "c:0.005sh;t:0.016sh;w:100%;"},
                                                             ScreenHeight(0.044f), TextAlign::center));
        label->SDF_Effect_Stroke({0, 0, 0, 1}, 0.3f, 0.7f);
        label->SetText(std::to_string(count));
        label->SetOuter();
    };
    icon("commonCardIcon", "icon.cards.common", "c:-0.09sh;t:0.025sh;z-index:5;", "commonCountLabel",
         CommonCards(maxArena_));
    icon("rareCardIcon", "icon.cards.rare", "c:0.09sh;t:0.025sh;z-index:5;", "rareCountLabel",
         RareCards(maxArena_));
    fades
        .Add(back.Add<Label>({"orLabel", "c:0sh;t:0.055sh;w:100%;z-index:5;"}, ScreenHeight(0.027f),
                             TextAlign::center))
        ->SetTextByID("clan.cardrequest.or");
    fades
        .Add(back.Add<Label>({"infoLabel", "c:0sh;t:0.128sh;w:100%;z-index:5;"}, ScreenHeight(0.027f),
                             TextAlign::center))
        ->SetTextByID("clan.cardrequest.info");
    closeButton_ = fades.Add(
        back.Add<Buttons::SpriteButton>({"buttonClose", "t:0.045sh;r:0.04sh;z-index:20;"},
                                        ButtonStyles::RedCrossButton(), HoveringType::sizeAndColor, 1));
    closeButton_->SetAction({this, &CardRequestScreen::Close});
}

float CardRequestScreen::ContentWidth(int cards) {
    // The columns are rounded up: 5 cards take 3 columns and 3 * 0.27 + 0.06 = 0.87. No cards
    // leave just the margin.
    return static_cast<float>((cards + 1) / 2) * kColumnPitch + kContentMargin;
}

float CardRequestScreen::TileLeft(int index) {
    // Two neighbouring indexes share a column: 4 and 5 both stand at 2 * 0.27 + 0.042 = 0.582.
    return static_cast<float>(index / 2) * kColumnPitch + kFirstColumn;
}

bool CardRequestScreen::NeedsScrollbar(float contentWidth, float aspect) {
    // At 16:9 the track is 1.778 - 0.114 = 1.664 and the limit 1.997. 14 cards are 1.95 wide and
    // get no scrollbar; 15 are 2.22 wide and do.
    return contentWidth > kScrollbarThreshold * (aspect - 2 * kScrollbarPadding);
}

void CardRequestScreen::CreateScrollingZone() {
    scrollingZone_ = backCanvas().Add<ScrollingZoneHorizontal>(
        {"scrollingZone", "t:0.152sh;c:0sh;w:100%;h:0.663sh;z-index:10;"});
    int count = 0;
    for (const Ref<PlayerOwnedCard>& owned : Player().Cards->storage.cards()) {
        if (!Eligible(*owned)) {
            continue;
        }
        // The index counts eligible cards only, so it equals the tile's place in cardList_. Select
        // relies on that when the tap hands the index back.
        const int index = count++;
        const Ref<SelectableCard> tile = fades.Add(scrollingZone_->Add<SelectableCard>({}, *owned));
        tile->Left(ScreenHeight(TileLeft(index)));
        // Even indexes go to one row and odd ones to the other, so the grid fills column by
        // column.
        tile->Middle(ScreenHeight(index % 2 == 0 ? -0.147f : 0.17f));
        tile->detailOwnedCard().SetTapAction({this, [this, index] { Select(index); }}, false);
        cardList_.push_back(tile);
    }
    const float width = ContentWidth(count);
    // The width is in screen heights and is multiplied out for the zone.
    scrollingZone_->SetScrollingZoneSize(width * GUI::screenHeight());
    CreateScrollBar(width);
}

void CardRequestScreen::CreateScrollBar(float contentWidth) {
    const float track = GUI::screenWidth() / GUI::screenHeight() - 2 * kScrollbarPadding;
    // Returning here leaves scrollbar_ null, and the scrolling handler, which uses it, is not
    // attached.
    if (!NeedsScrollbar(contentWidth, GUI::screenWidth() / GUI::screenHeight())) {
        return;
    }
    // The thumb is to the track as the track is to the content: for 2.22 of content it is 1.664 *
    // 1.664 / 2.22 = 1.247. The threshold above keeps it shorter than the track, so the travel
    // below stays positive.
    const float width = track * track / contentWidth;
    scrollbar_ = fades.Add(backCanvas().Add<StretchHorizontal>(
        {"scrollbar", "b:0.172sh;h:0.006sh;z-index:5;"}, ScreenHeight(0.0028f),
        Atlas::Get("main")["window.scrollbar.h"], 3));
    scrollbar_->Width(ScreenHeight(width)).Left(ScreenHeight(kScrollbarPadding));
    scrollingZone_->OnScrolling(
        {this, [this, track, width] {
             // In that example the left edge goes from 0.057 at scrollPercent 0 to 0.474 at 1,
             // where the thumb's right end meets the end of the track.
             scrollbar_->Left(
                 ScreenHeight(kScrollbarPadding + scrollingZone_->scrollPercent() * (track - width)));
         }});
}

void CardRequestScreen::Select(int index) {
    // The old tile is cleared before the new one is marked, so tapping the chosen tile again
    // leaves it marked. On the first tap this clears tile 0, which exists because a tile was
    // tapped.
    cardList_.at(static_cast<std::size_t>(selectCardID_))->SetSelected(false);
    cardList_.at(static_cast<std::size_t>(index))->SetSelected(true);
    selectCardID_ = index;
    selectButton_->SetActive(true, false);
}

void CardRequestScreen::SetRequestCard() {
    // Without a chat or any card nothing is sent, but the screen is still asked to close.
    if (chat_ && !cardList_.empty()) {
        chat_->SendCardRequest(cardList_.at(static_cast<std::size_t>(selectCardID_))->cardID());
    }
    Close();
}

void CardRequestScreen::Close() {
    // While the screen manager allows no change, the call does nothing and the screen stays.
    if (ScreenManager::AllowChange()) {
        ScreenManager::instance().PopCurrentScreen(this);
    }
}

}  // namespace Tavro::UI::Clans
