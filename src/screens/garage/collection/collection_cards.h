#pragma once

#include <vector>

#include "game/meta/car_collection.h"
#include "game_ui/widgets/item_canvas.h"
#include "ui/render_modes.h"

namespace YarroSDK {
class Random;
class Timer;
}  // namespace YarroSDK

namespace Tavro::UI {

namespace Rewards {
class CarCard;
}

/// The back of a collection's card, with the game's emblem.
class CardBack final : public SimpleItemCanvas {
public:
    CardBack();

    void Appear() override;
    void Desappear() override;
    /// Darkens it, for a card that has dropped out.
    void Shading();

private:
    Ref<TexturedRect> logo_;
};

/// One car of a collection, which turns over in perspective about a point towards the screen's middle, and
/// stops on the side that it is told.
class CarCollectionCard final : public Rect {
public:
    /// The seconds of one side's pass at full speed.
    static constexpr float GetRotationTime() { return kPi / baseAngleSpeed; }

    CarCollectionCard(CarPrefabID carID, float scaleFactor);

    /// Ignored while it turns. It makes `rotationCount` passes of the result side at full speed, and one more
    /// as it slows down.
    void StartRotation(int rotationCount, bool isFaceResult);
    /// Tilts and grows: the won car.
    void StartExposition();

    void Appear();
    void Desappear();
    void Update() override;

    const CarPrefabID carID;
    bool face() const { return face_; }
    bool turning() const { return runRotation_; }
    bool exposed() const { return expositionProgress_ >= 1; }
    bool shaded() const { return shaded_; }

    static constexpr float baseAngleSpeed = 5.5f;
    static constexpr float coupAngle = 1.55f;
    static constexpr float slowdownValue = 1.3f;
    static constexpr float expositionDuration = 0.9f;

private:
    static constexpr float kPi = 3.14159265f;
    static constexpr float kSlowestSpeed = 0.4f;
    /// How far the pivot lies from the card's centre towards the screen's vertical middle.
    static constexpr float kPivotShare = 0.8f;

    void Created() override;
    void PreparePerspective();
    void RotationStep(float deltaTime);
    void ExpositionStep(float deltaTime);
    void SwitchCardSide();
    void Apply();

    float scaleFactor_;
    bool face_ = true;
    Ref<CardBack> cardBack_;
    Ref<Rewards::CarCard> carCard_;
    PerspectiveParams perspective_;
    bool perspectiveReady_ = false;

    float angle_ = 0;
    int curRotation_ = 0;
    int rotationCount_ = 0;
    bool isFaceResult_ = false;
    bool runRotation_ = false;
    bool slowdownRotation_ = false;
    float currentAngleSpeed_ = baseAngleSpeed;
    bool runExposition_ = false;
    float expositionProgress_ = 0;
    bool shaded_ = false;
};

/// The untaken cars of a collection, in one or two lines, and the plan of their spin.
class CardsBlock final : public Rect {
public:
    explicit CardsBlock(std::vector<CarCollectionItem> cars);

    /// Spins towards the won car, and runs `endAction` once every card has stopped. The fake card and the
    /// order of the waves are drawn from `random`.
    void StartOpen(CarPrefabID openedCar, Random& random, Action endAction);

    const std::vector<Ref<CarCollectionCard>>& cards() const { return cardList_; }
    float scaleFactor() const { return scaleFactor_; }
    int maxCardInLine() const { return maxCardInLine_; }

private:
    std::size_t FindIndexOnCarID(CarPrefabID car) const;

    std::vector<CarCollectionItem> carsList_;
    int maxCardInLine_;
    float scaleFactor_ = 1;
    std::vector<Ref<CarCollectionCard>> cardList_;
    Ref<Timer> endTimer_;
};

}  // namespace Tavro::UI
