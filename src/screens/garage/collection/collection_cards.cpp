/*
 * Lays out the cars of a collection as cards and spins them until the won one is left face up and
 * enlarged. CardsBlock builds the cards in its constructor; with two or more, StartOpen gives each
 * its number of turns from SpinPlan and sets one timer for the end. From there the cards run on
 * their own: Update advances the turn first and the growth of the won card second, both through
 * perspective_, which Apply puts into effect. carsList_ and cardList_ keep the same order, because
 * the plan's indices are found in the one and used in the other.
 */
#include "screens/garage/collection/collection_cards.h"

#include <algorithm>
#include <cmath>

#include "engine/time.h"
#include "framework/application.h"
#include "framework/timer.h"
#include "game_ui/curve_prefab.h"
#include "screens/garage/collection/spin_plan.h"
#include "screens/rewards/car_cards.h"
#include "ui/gui.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/textured_rect.h"

namespace Tavro::UI {
namespace {

constexpr float kFadeTime = 0.15f;
// Distances between card centres, in screen heights. A full-size card is 0.262 by 0.289, so these
// leave gaps of 0.008 and 0.011; two lines lie at -0.16 and -0.16 + 0.3 = 0.14 from the middle.
constexpr float kCardPitch = 0.27f;
constexpr float kLinePitch = 0.3f;
constexpr float kFirstLineOfTwo = -0.16f;
/// Past this aspect ratio a line takes one card more.
constexpr float kWideScreen = 1.95f;
/// A single card is shown at once, and its button comes after this.
constexpr float kSingleCardDelay = 0.5f;
constexpr float kEndPause = 2;

// Both tilts are 0 at either end, so the card swings and comes back flat, while its scale goes
// from 1 to 1.25 and stays there.
const AnimationCurve kExpositionAngleX{{0, 0, 1.1f, 1.1f}, {1, 0, -0.7f, -0.7f}};
const AnimationCurve kExpositionAngleY{{0, 0, 0.2f, 0.2f}, {1, 0, -0.2f, -0.2f}};
const AnimationCurve kExpositionScale{{0, 1, 0.55f, 0.55f}, {1, 1.25f, 0, 0}};

}  // namespace

CardBack::CardBack()
    : SimpleItemCanvas(0.232f, 0.259f, {0.5333f, 0.6392f, 0.8392f, 1}, {0.0784f, 0.1137f, 0.1804f, 1}) {
    SetName("CardBack");
    backPanel().Style("pc:0.003#sh;");
    logo_ =
        Add<TexturedRect>({"logo", "m:0sh;c:0sh;z-index:3;color:#fff0;"}, Atlas::Get("main")["logo.mini"]);
}

void CardBack::Appear() {
    SimpleItemCanvas::Appear();
    logo_->StopAnimation().Animate(kFadeTime, CurvePrefab::smoothStop, Anim::Opacity(1));
}

void CardBack::Desappear() {
    SimpleItemCanvas::Desappear();
    logo_->StopAnimation().Animate(kFadeTime, CurvePrefab::smoothStart, Anim::Opacity(0));
}

// The target colours carry alpha 1, since StopAnimation may cut a fade-in short and the card must
// still end opaque.
void CardBack::Shading() {
    canvasBorder().StopAnimation().Animate(kFadeTime, CurvePrefab::smoothStop,
                                           Anim::Color(0.27f, 0.32f, 0.42f, 1));
    backPanel().StopAnimation().Animate(kFadeTime, CurvePrefab::smoothStop,
                                        Anim::Color(0.04f, 0.055f, 0.09f, 1));
    logo_->StopAnimation().Animate(kFadeTime, CurvePrefab::smoothStop, Anim::Color(0.5f, 0.5f, 0.5f, 1));
}

CarCollectionCard::CarCollectionCard(CarPrefabID carID, float scaleFactor)
    : carID(carID), scaleFactor_(scaleFactor) {
    Style("w:0.262sh;h:0.289sh;").SetName("CarCollectionCard");
    cardBack_ = Add<CardBack>({{}, "c:0sh;m:0sh;"});
    // Matches face_, which starts true: SwitchCardSide flips from there.
    cardBack_->Hide();
    carCard_ = Add<Rewards::CarCard>({{}, "c:0sh;m:0sh;"}, carID);
}

void CarCollectionCard::Created() {
    Rect::Created();
    Application::ExecuteAfterUpdate({this, &CarCollectionCard::PreparePerspective});
}

// Put off from Created until after the update, as the pivot is worked out from the card's place on
// the screen; the card may be removed in between. On a screen 1000 high, a centre at y 300 gives a
// pivot at 300 + 200 * 0.8 = 460. Until this has run, Apply does nothing.
void CarCollectionCard::PreparePerspective() {
    if (removed()) {
        return;
    }
    PrepareToPerspective();
    const Vector2 centre = v2Position() + v2Size() * 0.5f;
    const float screenMiddle = GUI::screenHeight() / 2;
    perspective_.pivot = {centre.x, centre.y + (screenMiddle - centre.y) * kPivotShare};
    perspective_.angle = {0, 0};
    perspective_.zFactor = 1;
    perspective_.scale = scaleFactor_;
    perspectiveReady_ = true;
    Apply();
}

void CarCollectionCard::Apply() {
    if (perspectiveReady_) {
        SetPerspectiveRotation(perspective_);
    }
}

void CarCollectionCard::Appear() {
    carCard_->Appear();
    cardBack_->Appear();
}

void CarCollectionCard::Desappear() {
    carCard_->Desappear();
    cardBack_->Desappear();
}

// The count must be at least 1: it is compared just after curRotation_ goes up, so 0 would never
// match and the card would not slow down.
void CarCollectionCard::StartRotation(int rotationCount, bool isFaceResult) {
    if (runRotation_) {
        return;
    }
    rotationCount_ = rotationCount;
    isFaceResult_ = isFaceResult;
    curRotation_ = 0;
    slowdownRotation_ = false;
    currentAngleSpeed_ = baseAngleSpeed;
    runRotation_ = true;
}

void CarCollectionCard::StartExposition() {
    if (!runExposition_ && expositionProgress_ < 1) {
        runExposition_ = true;
    }
}

void CarCollectionCard::Update() {
    Rect::Update();
    const float deltaTime = Engine::Time::deltaTime();
    RotationStep(deltaTime);
    ExpositionStep(deltaTime);
}

// The angle runs from -1.55 to 1.55, just short of a right angle, so the sides are swapped when
// the card is almost edge-on. Take a count of 2, starting face up: for a back result the back
// comes up at swaps 1, 3 and 5, slowing starts at swap 3, and the card stops after swap 5. For a
// face result, slowing starts at swap 4 and the stop follows swap 6.
void CarCollectionCard::RotationStep(float deltaTime) {
    if (!runRotation_) {
        return;
    }
    // The floor keeps the speed above zero, so a slowing card still reaches its stopping angle.
    currentAngleSpeed_ = slowdownRotation_
                             ? std::max(currentAngleSpeed_ - slowdownValue * deltaTime, kSlowestSpeed)
                             : baseAngleSpeed;
    angle_ += currentAngleSpeed_ * deltaTime;
    if (angle_ >= coupAngle) {
        angle_ = -coupAngle;
        SwitchCardSide();
        if (face_ == isFaceResult_) {
            ++curRotation_;
            if (curRotation_ == rotationCount_ && !slowdownRotation_) {
                slowdownRotation_ = true;
            }
        }
    }
    // Stops as the last pass comes level with the viewer, and sets the angle to exactly 0 to drop
    // the frame's overshoot.
    if (slowdownRotation_ && curRotation_ == rotationCount_ + 1 && angle_ >= 0) {
        angle_ = 0;
        runRotation_ = false;
        if (isFaceResult_) {
            StartExposition();
        } else {
            shaded_ = true;
            cardBack_->Shading();
        }
    }
    perspective_.angle = {0, angle_};
    Apply();
}

void CarCollectionCard::SwitchCardSide() {
    face_ = !face_;
    carCard_->SetVisible(face_);
    cardBack_->SetVisible(!face_);
}

void CarCollectionCard::ExpositionStep(float deltaTime) {
    if (!runExposition_) {
        return;
    }
    // Clamped before the curves are read, so the last step draws the exact end pose. A progress of
    // 1 also keeps StartExposition from running twice.
    expositionProgress_ = std::min(expositionProgress_ + deltaTime / expositionDuration, 1.0f);
    if (expositionProgress_ >= 1) {
        runExposition_ = false;
    }
    perspective_.angle = {-kExpositionAngleX.Evaluate(expositionProgress_),
                          kExpositionAngleY.Evaluate(expositionProgress_)};
    perspective_.scale = kExpositionScale.Evaluate(expositionProgress_) * scaleFactor_;
    Apply();
}

CardsBlock::CardsBlock(std::vector<CarCollectionItem> cars)
    : carsList_(std::move(cars)), maxCardInLine_(GUI::aspectRation() > kWideScreen ? 7 : 6) {
    SetName("CardsBlock").Style("size:100%;z-index:10;");
    const int count = static_cast<int>(carsList_.size());
    const bool twoLines = count > maxCardInLine_;
    // The first line takes the odd card: 9 cards with 6 to a line become 5 and 4.
    const int firstLine = twoLines ? (count + 1) / 2 : count;
    float cardXOffset = kCardPitch;
    if (firstLine > maxCardInLine_) {
        // Two lines can still be too long: 15 cards with 6 to a line put 8 in the first, so the
        // scale is 6 / 8 = 0.75 and the pitch 0.2025.
        scaleFactor_ = static_cast<float>(maxCardInLine_) / static_cast<float>(firstLine);
        cardXOffset = kCardPitch * scaleFactor_;
    }
    for (int index = 0; index < count; ++index) {
        const bool second = index >= firstLine;
        const int inLine = second ? count - firstLine : firstLine;
        const int k = second ? index - firstLine : index;
        const Ref<CarCollectionCard> card =
            Add<CarCollectionCard>({}, carsList_[static_cast<std::size_t>(index)].PrefabID, scaleFactor_);
        card->Center(
            ScreenHeight(cardXOffset * (static_cast<float>(k) - static_cast<float>(inLine - 1) / 2)));
        card->Middle(ScreenHeight(!twoLines ? 0 : second ? kFirstLineOfTwo + kLinePitch : kFirstLineOfTwo));
        card->Appear();
        cardList_.push_back(card);
    }
}

// A car that is not in the list gives index 0; StartOpen has returned by then if there are no
// cards.
std::size_t CardsBlock::FindIndexOnCarID(CarPrefabID car) const {
    const auto found = std::ranges::find(carsList_, car, &CarCollectionItem::PrefabID);
    return found == carsList_.end() ? 0 : static_cast<std::size_t>(found - carsList_.begin());
}

void CardsBlock::StartOpen(CarPrefabID openedCar, Random& random, Action endAction) {
    if (cardList_.empty()) {
        return;
    }
    if (cardList_.size() == 1) {
        cardList_.front()->StartExposition();
        endTimer_ = Timer::Once(kSingleCardDelay, std::move(endAction), "end rotation TIMER");
        return;
    }
    const SpinPlan::Plan plan = SpinPlan::Make(carsList_, FindIndexOnCarID(openedCar), random);
    for (std::size_t i = 0; i < cardList_.size(); ++i) {
        if (i != plan.won && i != plan.fake) {
            cardList_[i]->StartRotation(plan.rotations[i], false);
        }
    }
    // Both make plan.last turns and differ in the side they stop on.
    cardList_[plan.won]->StartRotation(plan.last, true);
    cardList_[plan.fake]->StartRotation(plan.last, false);
    const int last = plan.last;
    // A turn is two passes of pi / 5.5 = 0.571 s, so 3 turns take 3.43 s and the timer runs for
    // 5.43 s. The pause must also cover the slowed last turn, which takes about 1.8 s.
    const float seconds = static_cast<float>(last) * CarCollectionCard::GetRotationTime() * 2 + kEndPause;
    endTimer_ = Timer::Once(seconds, std::move(endAction), "end rotation TIMER");
}

}  // namespace Tavro::UI
