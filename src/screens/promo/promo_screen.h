#pragma once

#include <array>
#include <span>
#include <vector>

#include "game_ui/stack/screen.h"
#include "game_ui/widgets/item_canvas.h"

namespace YarroSDK::UI {
class Label;
class Panel;
}  // namespace YarroSDK::UI

namespace Tavro {
class PlayerCarData;
class PromoAction;
}  // namespace Tavro

namespace Tavro::UI {
class IconedLabel;
}

namespace Tavro::UI::Promo {

/// The promotion's marks along its bar, in percent.
inline constexpr std::array<float, 4> kProgressPoints{20, 40, 60, 80};

/// The bar itself: a yellow fill that shows as much of itself as the progress allows, with a line at each
/// mark.
class ChestProgress final : public SimpleItemCanvas {
public:
    ChestProgress();

    /// In percent of the bar.
    void SetProgress(float percent);
    void SetPoints(std::span<const float> points);

    void Appear() override;
    void Desappear() override;

    Rect& barHolder() const { return *barHolder_; }

private:
    Ref<Rect> barHolder_;
    Ref<TexturedRect> progressBar_;
    std::vector<Ref<TexturedRect>> pointLine_;
};

/// The bar with its marks' percentages above it. It starts at a fifth, and grows by a fifth a chest.
class ChestProgressBlock final : public Rect {
public:
    static constexpr float progressWidth = 0.82f;

    ChestProgressBlock(int maxChestCount, std::span<const float> points);

    void SetBoughtCount(int bought);

    void Appear();
    void Desappear();

    ChestProgress& progress() const { return *progress_; }

private:
    void SetPoints(std::span<const float> points);

    int maxChestCount_;
    Ref<ChestProgress> progress_;
    std::vector<Ref<Label>> pointLabel_;
};

/// What a promo chest holds, and how many of them have been opened.
class PromoBanner final : public TexturedRect {
public:
    explicit PromoBanner(int maxChestCount);

    void SetBoughtCount(int bought);

    void Appear();
    void Desappear();

    Label& openCountLabel() const { return *openCountLabel_; }
    Panel& buyButtonBack() const { return *buyButtonBack_; }

private:
    int maxChestCount_;
    Ref<Panel> buyButtonBack_;
    Ref<Label> openCountLabel_;
    Ref<IconedLabel> gold_;
    Ref<IconedLabel> cardCommon_;
    Ref<IconedLabel> cardRare_;
    Ref<IconedLabel> cardLegenary_;
};

/// The promotion's screen: its chests, how far the player has come towards its premium car, and what each
/// chest holds. Once the car is the player's, the progress goes and the rest moves up.
class Febrary22Promo final : public CanvasScreen {
public:
    static constexpr int kMaxChestCount = 5;

    Febrary22Promo();

    void Appear() override;
    void Desappear() override;
    void Remove() override;

    ChestProgressBlock& chestProgress() const { return *chestProgress_; }
    PromoBanner& banner() const { return *newYearBanner_; }
    Label& title() const { return *title_; }

private:
    void Created() override;
    void BoughtCountChanged(int bought);
    /// A collection without the car counts as not owning it.
    bool PremiumCarOwned() const;

    Ref<PromoAction> actionData_;
    /// Empty when the collection lacks the car.
    Ref<PlayerCarData> PremCarData_;
    Ref<Label> title_;
    Ref<Label> progressDesc_;
    Ref<Label> description1_;
    Ref<Label> description2_;
    Ref<ChestProgressBlock> chestProgress_;
    Ref<PromoBanner> newYearBanner_;
};

}  // namespace Tavro::UI::Promo
