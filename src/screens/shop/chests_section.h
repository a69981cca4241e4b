#pragma once

#include <vector>

#include "game/meta/chest_prefab.h"
#include "screens/rewards/chest_windows/crate_window.h"
#include "screens/shop/shop_section.h"

namespace YarroSDK::UI {
class Label;
}

namespace Tavro::UI {
class ChestIcon;
class IconedLabel;
class IconedLabelButton;
}  // namespace Tavro::UI

namespace Tavro::UI::Shop {

/// A chest for sale, priced for the player's highest arena. A tap opens its window.
class ChestShopCard final : public ShopCanvas {
public:
    /// A tag that is not empty is shown on a ribbon.
    ChestShopCard(ChestType chest, std::string_view specialTag);

    void Appear() override;
    void Desappear() override;

    const ChestDescription& chestDescription() const { return chestDesctiption_; }
    int price() const { return chestDesctiption_.GetPrice(); }

private:
    void TapAction();

    ChestDescription chestDesctiption_;
    Rgba currentColor_;
    FadeGroup fades_;
    Ref<Label> chestNameLabel_;
    Ref<ChestIcon> chestIcon_;
    Ref<TexturedRect> priceBack_;
};

/// The shop's chests, in two rows: five, or six from the seventh arena on.
class Chests final : public ShopSection {
public:
    Chests();

    const std::vector<Ref<ChestShopCard>>& chests() const { return chests_; }

private:
    std::vector<Ref<ChestShopCard>> chests_;
};

/// What a chest may hold, with the button that buys it for gold.
class ShopCrateWindow final : public CrateWindow {
public:
    explicit ShopCrateWindow(const ChestDescription& chest);

    int cost() const { return cost_; }
    IconedLabelButton& buyButton() const { return *buyButton_; }

private:
    void Created() override { Appear(); }
    void BuyRequest();

    int cost_;
    Ref<IconedLabelButton> buyButton_;
};

}  // namespace Tavro::UI::Shop
