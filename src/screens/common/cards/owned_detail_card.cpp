/*
 * Adds the player's copies, dragging and upgrade marks to the basic card. Observers on the owned
 * card keep the bar, level, badge and arrow in step with the player's data. A finger held long
 * enough starts a drag: the card moves from its list to the GUI's root, follows the finger, and on
 * cancel flies back and is put into its old parent. The state goes from resting to dragged to
 * returning and back, and only a resting card can be picked up. The tuning card also bounces its
 * arrow, in a phase taken from the clock.
 */
#include "screens/common/cards/owned_detail_card.h"

#include <cmath>
#include <initializer_list>

#include "engine/time.h"
#include "framework/application.h"
#include "framework/localization.h"
#include "game/game.h"
#include "game/player/flags.h"
#include "game/player/player_cards.h"
#include "game/player/player_state.h"
#include "game_ui/fades.h"
#include "game_ui/indicators/progress_bar.h"
#include "game_ui/widgets/fitted_label.h"
#include "game_ui/widgets/item_canvas.h"
#include "screens/common/cards/card_sounds.h"
#include "ui/gui.h"
#include "ui/input/finger_touch_state.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"

namespace Tavro::UI {
namespace {

constexpr float kDragScale = 1.1f;
constexpr int kDraggedZIndex = 350;
// The flight back takes this long from any distance, so a card carried further returns faster.
constexpr float kReturnSeconds = 0.18f;

constexpr float kArrowJumpHeight = 0.006f;
constexpr float kArrowBottom = 0.007f;
/// Whole seconds of the clock, taken modulo this before the phase is found.
constexpr int kJumpClockPeriod = 8;
/// How far a screen height further left puts an arrow ahead, in bounces.
constexpr float kJumpWave = 0.7f;
/// The "new" badge's word stands on the ribbon before its notch, and "НОВАЯ" is set smaller to stay there.
constexpr float kNewSize = 0.018f;
constexpr float kNewRoom = 0.05f;
/// While the badge shows, the card's name is set smaller where it would run under it: from where the name
/// begins to a little before the badge's left edge, in screen heights.
constexpr float kNameRoomBesideBadge = 0.15f;

// Rises to nearly 1 a little before the middle of the bounce and falls back to 0. It begins and
// ends at the same height, so the bounce repeats without a jump.
const AnimationCurve kArrowJumpCurve{{0, 0, 0.1855409f, 0.1855409f},
                                     {0.4334599f, 0.9680491f, 6.125267f, 6.125267f},
                                     {0.4530287f, 0.9949237f, -1.800995f, -1.800995f},
                                     {1, 0, -1.52063f, -1.52063f}};

void Fade(Element* element, float opacity, const AnimationCurve& curve) {
    if (element) {
        element->Animate(kFadeSeconds, curve, Anim::Opacity(opacity));
    }
}

}  // namespace

// Shows the card for its id alone, so it must work without a player and without an owned copy. It
// does not listen for fingers, which is why it cannot be dragged.
OwnedDetailCard::OwnedDetailCard(CardID card_id) : BasicDetailCard(card_id) {
    SetName("DetailCard").Style("h:0.317sh;");
    if (Game::hasPlayer()) {
        ownedCard_ = Player().Cards->storage.GetCard(card_id);
    }
    // A card that the player's list lacks is still shown, only without its copies.
    if (ownedCard_) {
        ShowProgress();
    }
}

OwnedDetailCard::OwnedDetailCard(PlayerOwnedCard& ownedCard) : BasicDetailCard(ownedCard.id) {
    SetName("DetailCard").Style("h:0.317sh;t:0sh;l:0sh;");
    ownedCard_ = ownedCard;
    ShowProgress();
    OnFingerDown({this, &OwnedDetailCard::FingerDown});
}

// Needs ownedCard_ to be set. Both constructors call it only then, and progressBar_ stays null
// otherwise.
void OwnedDetailCard::ShowProgress() {
    PlayerOwnedCard& card = *ownedCard_;
    progressBar_ = Add<CardProgressBar>({"CardProgressBar", "center:0sh;bottom:0.011sh;z-index:11;"},
                                        card.cardsCount.value(), card.upgradeCost().cardCount);
    // The price of the next level changes with the level, so both move the bar.
    card.cardsCount.BindObserver(this, [this](int) { CountChanged(); });
    card.level.BindObserver(this, [this](int) { CountChanged(); });
}

// Reads both numbers afresh, whichever of them changed. With 7 copies and a price that goes from
// 10 to 20 on a new level, the bar moves from 7 of 10 to 7 of 20.
void OwnedDetailCard::CountChanged() {
    progressBar_->SetProgress(ownedCard_->cardsCount.value(), ownedCard_->upgradeCost().cardCount, true);
}

void OwnedDetailCard::Appear() {
    BasicDetailCard::Appear();
    if (progressBar_) {
        progressBar_->Appear();
    }
}

void OwnedDetailCard::Desappear() {
    BasicDetailCard::Desappear();
    if (progressBar_) {
        progressBar_->Desappear();
    }
}

bool OwnedDetailCard::inActiveDeck() const {
    return Player().Cards->activeDeck().Contains(&prefab);
}

void OwnedDetailCard::FingerDown(Element& /*sender*/, UIEvent& event) {
    // A drag also needs the player's gamePersonalQuests flag; without it the card still takes taps
    // but cannot be picked up.
    FingerTouchState* finger = event.touchState();
    // A card still flying back takes no new drag.
    if (!finger || state_ != DragState::resting ||
        !Player().Flags->GetFlag(PlayerFlagFeature::gamePersonalQuests)) {
        return;
    }
    // Starts from zero for each touch, so short touches do not add up to a hold.
    holdTime_ = 0;
    finger->onUpdate.Subscribe(this, &OwnedDetailCard::Hold);
}

// Runs on each update of the finger and adds up frame times until kHoldSeconds. At 60 frames a
// second, 0.66 seconds take about 40 updates. It gives up as soon as the finger has started a drag
// or the card is removed.
void OwnedDetailCard::Hold(FingerTouchState& finger) {
    if (state_ != DragState::resting || finger.dragStarted || removed()) {
        finger.onUpdate.Unsubscribe(this, &OwnedDetailCard::Hold);
        return;
    }
    holdTime_ += Engine::Time::deltaTime();
    if (holdTime_ >= kHoldSeconds) {
        // Unsubscribed before the drag starts, so the next update of the finger cannot start it a
        // second time.
        finger.onUpdate.Unsubscribe(this, &OwnedDetailCard::Hold);
        owner().dragDropManager().StartDrag(*this, finger);
    }
}

void OwnedDetailCard::StartDrag(FingerTouchState& finger) {
    PlayCardSound(inActiveDeck() ? CardSound::remove : CardSound::take);
    // The parent, alignment and offsets must be read before AppendToRoot changes them. The screen
    // position serves the flight back, while the raw offsets serve the final placing inside the
    // parent.
    place_ = {.parent = Weak<Element>(parentNode()),
              .alignH = GetAlignH(),
              .alignV = GetAlignV(),
              .horizontal = horizontalRaw(),
              .vertical = verticalRaw(),
              .screenPosition = v2Position()};
    SetUnclipped(true);
    // Ends whatever animation still runs, so it does not compete with the scaling that follows.
    StopAnimation();
    Animate(kFadeSeconds, Anim::Scale(Vector2(kDragScale)));
    AppendToRoot();
    SetZIndex(kDraggedZIndex);
    state_ = DragState::dragged;
    // Only a card with a tap action has a controller. It is told of the drag so that letting go
    // does not also count as a tap.
    if (ButtonController* tap = controller()) {
        tap->SkipByDrag();
    }
    Update(finger);
}

// Centres the card on the finger: with the finger at x 500 and a card 200 wide, the left edge goes
// to 400.
void OwnedDetailCard::Update(FingerTouchState& finger) {
    const Vector2 size = v2Size();
    Left(finger.position.x - size.x / 2);
    Top(finger.position.y - size.y / 2);
}

void OwnedDetailCard::Cansel() {
    PlayCardSound(inActiveDeck() ? CardSound::set : CardSound::put);
    // While returning, the card counts as neither dragged nor ready for a new hold; Returned sets
    // it to resting at the end.
    state_ = DragState::returning;
    StopAnimation();
    // The card still hangs on the root here, so it flies to the saved screen position and not to
    // its offsets within the parent.
    Animate(kReturnSeconds, {this, &OwnedDetailCard::Returned}, Anim::Top(place_.screenPosition.y),
            Anim::Left(place_.screenPosition.x), Anim::Scale(Vector2(1)));
}

void OwnedDetailCard::Returned() {
    Element* parent = place_.parent.get();
    if (!parent || parent->removed()) {
        // Its list has gone meanwhile; nothing is left to return to.
        Remove();
        return;
    }
    SetZIndex(1);
    // Back under the parent before the offsets are restored, since they are measured from that
    // parent and would mean another place on the root.
    parent->Append(*this);
    Place(place_.alignH, place_.horizontal);
    Place(place_.alignV, place_.vertical);
    SetUnclipped(false);
    state_ = DragState::resting;
}

// Each element has its own crop mode, so the children are switched along with the card; otherwise
// parts of a dragged card could still be clipped.
void OwnedDetailCard::SetUnclipped(bool unclipped) {
    const CropMode mode = unclipped ? CropMode::none : CropMode::fullCrop;
    SetCropMode(mode);
    EachChildren([mode](Element& child) { child.SetCropMode(mode); }, true);
}

float TuningOwnedDetailCard::ArrowJump(float progress) {
    return kArrowJumpCurve.Evaluate(progress);
}

TuningOwnedDetailCard::TuningOwnedDetailCard(PlayerOwnedCard& ownedCard) : OwnedDetailCard(ownedCard) {
    // A card at level 0 gets no label, and the observer below checks for that. The label and the
    // badge are made before the observers are bound, because those write to them.
    if (ownedCard.level.value() > 0) {
        CreateLevelLabel();
    }
    CreateNewBadge();
    ownedCard.readyToUpgrade.BindObserver(this, &TuningOwnedDetailCard::ShowReadiness);
    ownedCard.level.BindObserver(this, [this](int level) {
        if (levelLabel_) {
            levelLabel_->SetText(Localization::GetFormatetString("spare.level", level));
        }
    });
    ownedCard.flags.BindObserver(this, [this](CardDataFlags) { ShowNewness(); });
}

void TuningOwnedDetailCard::CreateLevelLabel() {
    levelLabel_ = detailCanvas().Add<Label>(
        {"countLabel", "bottom:0.001sh;center:0sh;width:100%;height:0.04sh;z-index:6;color:#fff0;"},
        ScreenHeight(0.033f), TextAlign::center, TextVAlign::top);
}

void TuningOwnedDetailCard::CreateNewBadge() {
    iconNew_ = Add<TexturedRect>({"iconNew", "top:0.007sh;right:0.007sh;z-index:12;color:#fff0;"},
                                 Atlas::Get("cards")["card.icon.new"]);
    iconNew_->SetOuter();
    newLabel_ = iconNew_->Add<Label>(
        {"newLabel", "width:100%;height:0.018sh;top:0.006sh;center:-0.003sh;color:#fff0;"},
        ScreenHeight(kNewSize), TextAlign::center, TextVAlign::top);
    newLabel_->SetTextByID("spare.new");
    FitOnOneLine(*newLabel_, kNewSize, kNewRoom, true);
}

void TuningOwnedDetailCard::ShowNewness() {
    const bool isNew = ownedCard_->isNew();
    // Visibility is kept apart from opacity: Appear and Desappear fade the badge whether the card
    // is new or not, and this alone decides if it is seen.
    iconNew_->SetVisible(isNew);
    if (isNew) {
        SetNameRoom(kNameRoomBesideBadge);
    } else {
        SetNameRoom();
    }
}

// Makes the arrow when the card becomes ready and drops it when it no longer is. On a card not yet
// shown the arrow stays transparent until Appear; on a locked card it is hidden.
void TuningOwnedDetailCard::ShowReadiness(bool readyToUpgrade) {
    if (readyToUpgrade) {
        if (!levelUpArrow_) {
            levelUpArrow_ = detailCanvas().Add<TexturedRect>(
                {"levelUpArrow", "bottom:0.007sh;right:0.006sh;z-index:6;color:#fff0;"},
                Atlas::Get("cards")["card.icon.arrow_up"]);
            if (deactivated_) {
                levelUpArrow_->Hide();
            }
        }
        if (visible_) {
            Fade(levelUpArrow_.get(), 1, CurvePrefab::smoothStop);
        }
        return;
    }
    // Cleared first, so Update stops moving the arrow while it fades out.
    arrowJumpProgress_.reset();
    if (levelUpArrow_) {
        // Taken out of the field at once, so the card no longer reports an arrow and a new one can
        // be made while the old one still fades and then removes itself.
        Ref<TexturedRect> arrow = std::move(levelUpArrow_);
        arrow->Animate(kFadeSeconds, CurvePrefab::smoothStart, {arrow.get(), &Element::Remove},
                       Anim::Opacity(0));
    }
}

// Call it once, as each call adds another dark layer and lock. The dark layer lies on the canvas
// at z-index 9, over the name and icons, while the lock and the progress bar hang on the card
// itself and are not darkened.
void TuningOwnedDetailCard::DeactivateCard() {
    deactivated_ = true;
    // The opacity written in the style has to equal kDarkOpacity: a card on show takes it from
    // here, and a hidden one fades to the constant in Appear.
    blockDark_ =
        detailCanvas().Add<TexturedRect>({"blockDark", "size:100%;color:#000000;opacity:0.70;z-index:9;"});
    blockIcon_ = Add<TexturedRect>({"lockedIcon", "r:0.025sh;t:0.0225sh;z-index:12;"},
                                   Atlas::Get("cards")["card.icon.locked"]);
    if (!visible_) {
        blockDark_->SetOpacity(0);
        blockIcon_->SetOpacity(0);
    }
    if (levelUpArrow_) {
        levelUpArrow_->Hide();
    }
    arrowJumpProgress_.reset();
}

void TuningOwnedDetailCard::Appear() {
    OwnedDetailCard::Appear();
    for (Element* part : std::initializer_list<Element*>{levelLabel_.get(), levelUpArrow_.get(),
                                                         iconNew_.get(), newLabel_.get(), blockIcon_.get()}) {
        Fade(part, 1, CurvePrefab::smoothStop);
    }
    Fade(blockDark_.get(), kDarkOpacity, CurvePrefab::smoothStop);
    // ShowReadiness and DeactivateCard read this to decide whether new parts show at once or wait,
    // transparent, for the next Appear.
    visible_ = true;
    if (ownedCard_->readyToUpgrade.value()) {
        StartArrowJump();
    }
}

void TuningOwnedDetailCard::Desappear() {
    OwnedDetailCard::Desappear();
    for (Element* part : std::initializer_list<Element*>{levelLabel_.get(), levelUpArrow_.get(),
                                                         iconNew_.get(), newLabel_.get()}) {
        Fade(part, 0, CurvePrefab::smoothStart);
    }
    Fade(blockDark_.get(), 0, CurvePrefab::smoothStop);
    Fade(blockIcon_.get(), 0, CurvePrefab::smoothStop);
    visible_ = false;
}

void TuningOwnedDetailCard::StartArrowJump() {
    if (deactivated_) {
        return;
    }
    // After the layout, so that the arrow's place on the screen is known.
    Application::ExecuteAfterUpdate(
        {this, [this] {
             // Checked again because the arrow may have gone, or the card been locked, between the
             // request and this call.
             if (!levelUpArrow_ || deactivated_) {
                 return;
             }
             // A shared clock keeps arrows in step even when their cards appear at different
             // times. The 8 seconds of kJumpClockPeriod hold exactly ten bounces of 0.8, so
             // wrapping does not break the rhythm. At 1003.5 seconds, 1003 % 8 is 3, which leaves
             // 0.6; with the 0.5 from the milliseconds that is 1.1 seconds, or 1.375 bounces.
             const float clock =
                 std::fmod(static_cast<float>(Application::localTime() % kJumpClockPeriod), jumpTime) +
                 std::fmod(static_cast<float>(Application::localMillisecond()) * 0.001f, jumpTime);
             // On a screen 1920 by 1080, an arrow at x 1380 is half a screen height from the right
             // edge and gets 0.35. Arrows further left run ahead, so the bounce travels across a
             // row of cards.
             const float wave =
                 kJumpWave * (GUI::screenWidth() - levelUpArrow_->v2Position().x) / GUI::screenHeight();
             arrowJumpProgress_ = clock / jumpTime + wave;
         }});
}

void TuningOwnedDetailCard::Update() {
    OwnedDetailCard::Update();
    if (!arrowJumpProgress_ || !levelUpArrow_) {
        return;
    }
    float progress = *arrowJumpProgress_ + Engine::Time::deltaTime() / jumpTime;
    // The starting phase can be above 1, as 1.375 + 0.35 = 1.725, and is folded here to 0.725
    // before the curve is read.
    if (progress > 1) {
        progress = std::fmod(progress, 1.0f);
    }
    arrowJumpProgress_ = progress;
    // At rest the arrow stands at 0.007, the same bottom as in its style, and near the curve's
    // peak at about 0.013.
    levelUpArrow_->Bottom(ScreenHeight(ArrowJump(progress) * kArrowJumpHeight + kArrowBottom));
}

}  // namespace Tavro::UI
