/*
 * Builds the face of a card in layers on a CardCanvas and fades those layers in and out. The
 * constructors look the card up in the catalogue first, then create the parts transparent; Appear
 * or Show later animates them to their final opacity, and Desappear takes them back to zero. The
 * full card fits its name to a width that its subclasses can change, while the small card is a
 * separate class with a fixed width. Both take the colours of the frame and the name from the
 * card's tier.
 */
#include "screens/common/cards/detail_card.h"

#include <initializer_list>
#include <stdexcept>

#include <fmt/core.h>

#include "catalogues/cards.h"
#include "framework/localization.h"
#include "game_ui/color_utils.h"
#include "game_ui/fades.h"
#include "game_ui/widgets/fitted_label.h"
#include "game_ui/widgets/item_canvas.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/sliced_images.h"
#include "ui/sprites/textured_rect.h"
#include "ui/text/label.h"

namespace Tavro::UI {
namespace {

/// The strips behind the name and the count let the picture show through.
constexpr float kStripOpacity = 0.4f;
/// The small card's picture, against the sprite's size.
constexpr float kImageScale = 0.58f;
/// A card's name, and the width that it may take of the card's strip before the strip's fade, on a full card
/// and on a small one.
constexpr float kNameSize = 0.03f;
constexpr float kNameRoom = 0.165f;
constexpr float kSmallNameSize = 0.023f;
constexpr float kSmallNameRoom = 0.165f;

// The constructors call this from their initializer lists, so an id without a catalogue entry
// throws before any child element is made. The result is a reference, so callers need no check for
// null.
const CardPrefab& PrefabOf(CardID card) {
    if (const CardPrefab* prefab = Cards::GetPrefab(card)) {
        return *prefab;
    }
    throw std::invalid_argument(fmt::format("No card {}", static_cast<int>(card)));
}

// Optional parts, such as the settings icon and the count label, may be null and are passed over
// here, so callers can list them unchecked. Any opacity above zero counts as coming in and eases
// with smoothStop; zero eases with smoothStart. A strip going to 0.4 thus moves on the same curve
// as a picture going to 1.
void FadeOpacity(Element* element, float opacity, float time = kFadeSeconds) {
    if (element) {
        element->Animate(time, opacity > 0 ? CurvePrefab::smoothStop : CurvePrefab::smoothStart,
                         Anim::Opacity(opacity));
    }
}

}  // namespace

// The key holds the id's number, so card 12 uses "card.image.12". Renumbering the ids without
// renaming the sprites would give cards the wrong pictures.
AtlasSprite CardImage(CardID card) {
    return Atlas::Get("cards")[fmt::format("card.image.{}", static_cast<int>(card))];
}

// Keyed by the number of the enum value, as the tier's back is too, so the values of both enums
// are tied to the sprite names in the atlas.
AtlasSprite CardTypeIcon(CardType type) {
    return Atlas::Get("cards")[fmt::format("card.icon.{}", static_cast<int>(type))];
}

/// The name in its tier's colour; a card without a tier, whose colour is a dark blue that its strip does not
/// set apart, takes a plain light grey.
Rgba NameColor(CardTier tier) {
    constexpr Rgba kUntieredName{0.6392f, 0.6784f, 0.7098f, 1};
    const Rgba tierColor = ColorUtils::GetCardTierColor(tier);
    // The test is on the colour and not on the tier, so any tier that is given this same colour
    // would turn grey as well.
    return tierColor == ColorUtils::tierNoneColor ? kUntieredName : tierColor;
}

AtlasSprite CardTierBack(CardTier tier) {
    return Atlas::Get("cards")[fmt::format("card.tier.back.{}", static_cast<int>(tier))];
}

// Unlike the sprites, this key uses the enumerator's name, so renaming a tier's enumerator also
// changes the localization key.
std::string BasicDetailCard::GetGradeName(CardTier grade) {
    return Localization::GetString(fmt::format("card.grade.{}", EnumName(grade)));
}

// Members are initialized in the order in which the class declares them, and gradeColor reads
// prefab, which needs the card to be found first. Keep prefab declared before gradeColor.
BasicDetailCard::BasicDetailCard(CardID card_id)
    : cardID(card_id), prefab(PrefabOf(card_id)), gradeColor(ColorUtils::GetCardTierColor(prefab.Tier)) {
    const Atlas& cards = Atlas::Get("cards");
    SetName("BasicDetailCard").Style("width:0.26sh;height:0.29sh;");

    detailCanvas_ =
        Add<CardCanvas>({"detailCanvas", "top:0.016sh;center:0sh;z-index:1;"}, 0.232f, 0.259f, gradeColor);
    CardCanvas& canvas = *detailCanvas_;
    // Both strips start as clear black, not clear white like the pictures, because Appear raises
    // only their opacity and the black must already be there.
    bottomLabelBack_ = canvas.Add<Panel>({"bottomLabelBack",
                                          "pixel-correction:0.002,0.003#sh;width:100%;height:0.04sh;bottom:"
                                          "0sh;center:0sh;z-index:5;color:#0000;"},
                                         ScreenHeight(0.0096f), cards["card.detail.labelback"], 10);
    // The z-indexes on the canvas set the stack: tier back 3, picture 4, strips and settings icon
    // 5, name 6, type icon 7. Subclasses add their own parts among these, so a level label at 6
    // lies over the bottom strip.
    tierBack_ = canvas.Add<TexturedRect>(
        {"tierBack", "center:0sh;middle:0sh;width:100%;z-index:3;color:#fff0;"}, CardTierBack(prefab.Tier));
    detailImage_ = canvas.Add<TexturedRect>({"detailImage", "center:0sh;middle:0sh;z-index:4;color:#fff0;"},
                                            CardImage(cardID));
    nameLabelBack_ = canvas.Add<Panel>({"nameLabelBack",
                                        "pixel-correction:0.002,0.003#sh;width:100%;height:0.045sh;top:0sh;"
                                        "center:0sh;z-index:5;color:#0000;"},
                                       ScreenHeight(0.0096f), cards["card.detail.nameback"], 10);
    CreateName();
    detailIcon_ = canvas.Add<TexturedRect>({"detailIcon", "top:0.05sh;left:0.012sh;z-index:7;color:#fff0;"},
                                           CardTypeIcon(prefab.Type));
    // For other cards settingsIcon_ stays null, which the fades allow for.
    if (prefab.configuratable()) {
        settingsIcon_ =
            canvas.Add<TexturedRect>({"settingsIcon", "top:0.052sh;right:0.01375sh;z-index:5;color:#fff0;"},
                                     cards["card.icon.settings"]);
    }
}

// The name hangs in a holder beside its strip and not inside it, so the strip, the gradient and
// the text are each animated separately. The gradient is set against the right edge, over the end
// of the label.
void BasicDetailCard::CreateName() {
    Rect& holder = *detailCanvas_->Add<Rect>(
        {"detailNameHolder", "t:0.005sh;l:0sh;pixel-correction:0,0.015#sh;w:100%;h:0.035sh;z-index:6;"});
    cardNameGradient_ = holder.Add<TexturedRect>({"cardNameGradient", "t:0sh;r:0sh;opacity:0;z-index:2;"},
                                                 Atlas::Get("cards")["card.name.gradient"]);
    detailName_ = holder.Add<Label>({"detailName", "top:0sh;left:0sh;width:100%;height:0.035sh;"},
                                    ScreenHeight(kNameSize), TextAlign::left, TextVAlign::top);
    detailName_->SetTextByID(fmt::format("card.title.{}", static_cast<int>(cardID)));
    // "Дифференциал" and "Leichtes Schwungrad" are set smaller rather than cut at the card's edge.
    nameRoom_ = kNameRoom;
    // The width is read through a callback and not passed as a number, so a later SetNameRoom
    // reaches the same fitting without setting it up again. nameRoom_ begins at 0 and has to be
    // filled before this call.
    FitOnOneLine(
        *detailName_, kNameSize, [this] { return nameRoom_; }, true);
    detailName_->SetColor(WithAlpha(NameColor(prefab.Tier), 0));
}

// A change from 0.165 to 0.15 restores the full font size of 0.03 first; otherwise a name once
// made smaller could not grow back when the room widens again. The same width returns early, so
// repeated calls do not disturb a name that is already fitted.
void BasicDetailCard::SetNameRoom(float room) {
    if (room == nameRoom_) {
        return;
    }
    nameRoom_ = room;
    // Back to its own size and place, from which the next rebuild fits it again.
    detailName_->SetFontSize(ScreenHeight(kNameSize));
    detailName_->Top(ScreenHeight(0));
}

void BasicDetailCard::SetNameRoom() {
    SetNameRoom(kNameRoom);
}

void BasicDetailCard::DisableCanvasShadow() {
    detailCanvas_->DisableShadow();
}

// Only sets a flag that Appear, Show and Desappear consult; the name's elements still exist and
// simply stay transparent. Called after the card has appeared, it would leave the name on show, as
// Desappear would then skip it too.
void BasicDetailCard::DisableName() {
    showName_ = false;
    detailIcon_->Middle(ScreenHeight(-0.1f));
}

void BasicDetailCard::CreateCardCount(int count) {
    countLabel_ =
        bottomLabelBack_->Add<Label>({"countLabel", "top:-0.004sh;center:0sh;width:100%;color:#fff0;"},
                                     ScreenHeight(0.037f), TextAlign::center, TextVAlign::top);
    countLabel_->SetText(fmt::format("x{}", count)).SetOuter();
    // Appear passed over the label while it was null, so a count added to a card already on show
    // has to fade itself in. Otherwise the label waits for Appear or Show.
    if (detailCanvas_->appeared()) {
        FadeOpacity(countLabel_.get(), 1);
    }
}

void BasicDetailCard::SetTapAction(Action tapAction, bool dragAllowed) {
    CreateButtonController();
    controller_->SetAction(std::move(tapAction));
    controller_->SetDragability(dragAllowed);
}

// Makes the controller on the first call and keeps it afterwards, so setting another tap action
// reuses it instead of putting a second controller on the card.
void BasicDetailCard::CreateButtonController() {
    if (!controller_) {
        controller_ = Make<ButtonController>(*this, HoveringType::sizeAndColor, false);
        controller_->active = true;
    }
}

void BasicDetailCard::Appear() {
    detailCanvas_->Appear();
    for (Element* part :
         std::initializer_list<Element*>{tierBack_.get(), detailImage_.get(), settingsIcon_.get(),
                                         bottomLabelBack_.get(), countLabel_.get(), detailIcon_.get()}) {
        // The bottom strip stops at 0.4 so that the picture shows through; the other parts in this
        // list become fully opaque.
        FadeOpacity(part, part == bottomLabelBack_.get() ? kStripOpacity : 1);
    }
    if (showName_) {
        TintIn(*detailName_, NameColor(prefab.Tier));
        FadeOpacity(nameLabelBack_.get(), kStripOpacity);
        FadeOpacity(cardNameGradient_.get(), 1);
    }
}

void BasicDetailCard::Desappear() {
    detailCanvas_->Desappear();
    for (Element* part :
         std::initializer_list<Element*>{tierBack_.get(), detailImage_.get(), settingsIcon_.get(),
                                         bottomLabelBack_.get(), countLabel_.get(), detailIcon_.get()}) {
        FadeOpacity(part, 0);
    }
    if (showName_) {
        // The target is the name's own colour with zero alpha, so the text fades without shifting
        // its hue on the way.
        TintOut(*detailName_, WithAlpha(NameColor(prefab.Tier), 0));
        FadeOpacity(nameLabelBack_.get(), 0);
        FadeOpacity(cardNameGradient_.get(), 0);
    }
}

void BasicDetailCard::Show(float time) {
    detailCanvas_->Show(time);
    tierBack_->Animate(time, Anim::Opacity(1));
    detailImage_->Animate(time, Anim::Opacity(1));
    if (showName_) {
        detailName_->Animate(time, Anim::Color(NameColor(prefab.Tier)));
        nameLabelBack_->Animate(time, Anim::Opacity(kStripOpacity));
        cardNameGradient_->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(1));
    }
    bottomLabelBack_->Animate(time, Anim::Opacity(kStripOpacity));
    // Show calls Animate directly and not through FadeOpacity, so the optional count needs its own
    // check.
    if (countLabel_) {
        countLabel_->Animate(time, Anim::Opacity(1));
    }
    detailIcon_->Animate(time, Anim::Opacity(1));
}

OpDetailCard::OpDetailCard(CardID card_id, int cardLevel) : BasicDetailCard(card_id), cardLevel(cardLevel) {
    levelLabel_ = detailCanvas().Add<Label>(
        {"cardLevel", "bottom:0.004sh;center:0sh;width:100%;height:0.035sh;z-index:6;"}, ScreenHeight(0.03f),
        TextAlign::center, TextVAlign::top);
    levelLabel_->SetText(Localization::GetFormatetString("card.level.upper", cardLevel));
    // The label begins in the tier's colour at zero alpha and is tinted to white by Appear, so the
    // tier's colour is seen only in passing.
    levelLabel_->SetColor(WithAlpha(gradeColor, 0));
}

void OpDetailCard::Appear() {
    BasicDetailCard::Appear();
    TintIn(*levelLabel_, kWhite);
}

void OpDetailCard::Desappear() {
    BasicDetailCard::Desappear();
    // Clear white and not the tier's colour, since white is what the label shows by now.
    TintOut(*levelLabel_, kClearWhite);
}

// Throws for an unknown id, like the full card. No prefab is kept here, so the tier is looked up
// again by id wherever its colour or back is needed.
SmallDetailCard::SmallDetailCard(CardID card_id, int cardLevel)
    : cardID(card_id),
      cardLevel(cardLevel),
      gradeColor(ColorUtils::GetCardTierColor(PrefabOf(card_id).Tier)) {
    const Atlas& cards = Atlas::Get("cards");
    SetName("SmallDetailCard").Style("width:0.204sh;height:0.222sh;");
    detailCanvas_ = Add<CardCanvas>({"detailCanvas", "t:0sh;c:0sh;z-index:1;"}, 0.179f, 0.196f, gradeColor);
    CardCanvas& canvas = *detailCanvas_;
    tierBack_ =
        canvas.Add<TexturedRect>({"tierBack", "w:0.176sh;h:0.119sh;c:0sh;m:0sh;z-index:3;color:#fff0;"},
                                 CardTierBack(PrefabOf(card_id).Tier));
    // A sprite 200 units wide is drawn 116 wide, because the atlas holds the picture only at the
    // full card's size.
    detailImage_ = canvas.Add<TexturedRect>({"detailImage", "c:0sh;m:0.007sh;z-index:4;color:#fff0;"},
                                            CardImage(card_id) * kImageScale);
    nameLabelBack_ = canvas.Add<Panel>(
        {"nameLabelBack", "pc:0.002,0.003#sh;w:100%;h:0.033sh;t:0sh;c:0sh;z-index:5;color:#0000;"},
        ScreenHeight(0.0096f), cards["card.detail.nameback"], 10);
    detailName_ = canvas.Add<Label>({"detailName", "t:0.004sh;c:0sh;w:100%;h:0.035sh;z-index:6;"},
                                    ScreenHeight(kSmallNameSize), TextAlign::center, TextVAlign::top);
    detailName_->SetTextByID(fmt::format("card.title.{}", static_cast<int>(card_id)));
    // The room is a plain number here, as no badge ever narrows it. On a canvas 0.179 wide, a
    // centred name of at most 0.165 keeps 0.007 free on each side.
    FitOnOneLine(*detailName_, kSmallNameSize, kSmallNameRoom, true);
    detailName_->SetColor(WithAlpha(NameColor(PrefabOf(card_id).Tier), 0));
    bottomLabelBack_ = canvas.Add<Panel>(
        {"bottomLabelBack", "pc:0.002,0.003#sh;w:100%;h:0.033sh;b:0sh;c:0sh;z-index:5;color:#0000;"},
        ScreenHeight(0.0096f), cards["card.detail.labelback"], 10);
    // The level is a child of the bottom strip but has its own colour and opacity, so it is faded
    // to 1 while the strip stops at 0.4.
    detailLevel_ = bottomLabelBack_->Add<Label>(
        {"detailLevel", "t:0.001sh;c:0sh;w:100%;h:0.035sh;color:#fff0;z-index:6;"}, ScreenHeight(0.023f),
        TextAlign::center, TextVAlign::top);
    detailLevel_->SetText(Localization::GetFormatetString("card.level.upper", cardLevel));
}

void SmallDetailCard::Appear() {
    detailCanvas_->Appear();
    FadeOpacity(tierBack_.get(), 1);
    FadeOpacity(detailImage_.get(), 1);
    TintIn(*detailName_, NameColor(PrefabOf(cardID).Tier));
    FadeOpacity(nameLabelBack_.get(), kStripOpacity);
    FadeOpacity(bottomLabelBack_.get(), kStripOpacity);
    FadeOpacity(detailLevel_.get(), 1);
}

void SmallDetailCard::Desappear() {
    detailCanvas_->Desappear();
    for (Element* part :
         std::initializer_list<Element*>{tierBack_.get(), detailImage_.get(), nameLabelBack_.get(),
                                         bottomLabelBack_.get(), detailLevel_.get()}) {
        FadeOpacity(part, 0);
    }
    // Kept out of the loop because a name fades by its colour, and the loop only moves opacity.
    TintOut(*detailName_, WithAlpha(NameColor(PrefabOf(cardID).Tier), 0));
}

}  // namespace Tavro::UI
