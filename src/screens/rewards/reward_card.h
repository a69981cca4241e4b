#pragma once

#include <string_view>

#include "rules/reward_type.h"
#include "ui/rect.h"

// The two families of reward cards: the compact tile of a reward grid and the full card of a reward block.
// Both are 0.26 x 0.29 screen heights, hold one face and pass their coming and going on to it.
namespace Tavro::UI::Rewards {

/// How long the faces that come in evenly take.
inline constexpr float kCardShowSeconds = 0.2f;

class RewardCardView : public Rect {
public:
    virtual void Appear() {}
    virtual void Desappear() {}
    /// Lets every part be drawn outside the card's parents, cut only by `element`. Parts added later are not.
    void SetOuterCard(Element& element);

    const RewardType rewardType;

protected:
    RewardCardView(RewardType rewardType, std::string_view name);
};

class RewardCardCompact : public RewardCardView {
protected:
    explicit RewardCardCompact(RewardType rewardType) : RewardCardView(rewardType, "RewardCardCompact") {}
};

class RewardCardFull : public RewardCardView {
public:
    /// The tint of a glow behind the card, shown and hidden. Only a tuning part's card has one.
    Rgba glowColor;
    Rgba glowColor_hide;

protected:
    explicit RewardCardFull(RewardType rewardType) : RewardCardView(rewardType, "RewardCard") {}
};

/// A card of either family that holds one face. Faces that `kShows` come in evenly; the others appear.
template <class Family, class Face, RewardType kType, bool kShows>
class HoldingCard : public Family {
public:
    void Appear() override {
        if constexpr (kShows) {
            if (face_) {
                face_->Show(kCardShowSeconds);
            }
        } else {
            face_->Appear();
        }
    }
    void Desappear() override { face_->Desappear(); }

    Face& face() const { return *face_; }

protected:
    template <class... Args>
    explicit HoldingCard(std::string_view style, Args&&... args) : Family(kType) {
        face_ = this->template Add<Face>({"", style}, std::forward<Args>(args)...);
    }

    Ref<Face> face_;
};

}  // namespace Tavro::UI::Rewards
