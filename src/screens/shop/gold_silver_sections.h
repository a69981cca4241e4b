#pragma once

#include <vector>

#include "commands/meta/store.h"
#include "game/meta/shop.h"
#include "screens/shop/buy_window.h"
#include "screens/shop/shop_section.h"

namespace Tavro::UI {
class IconedLabel;
}

namespace Tavro {
enum class PlayerFlagScope;
}

namespace Tavro::UI::Shop {

class CardSilver;

/// A pack of silver for gold. A tap opens its exchange window.
class SilverShopCard final : public ShopCanvas {
public:
    SilverShopCard(SilverLot silverLot, std::string_view specialTagString);

    void Appear() override;
    void Desappear() override;

    const SilverLot& silverLot() const { return silverLot_; }

private:
    void TapAction();

    SilverLot silverLot_;
    FadeGroup fades_;
    Ref<TexturedRect> priceBack_;
};

/// Up to three packs of silver, side by side.
class SilverSection final : public ShopSection {
public:
    SilverSection();

    const std::vector<Ref<SilverShopCard>>& bags() const { return bags_; }

private:
    std::vector<Ref<SilverShopCard>> bags_;
};

/// Exchanges gold for a pack of silver, whose coins fly to the top bar.
class BuySilverWindow final : public BuyWindow {
public:
    explicit BuySilverWindow(SilverLot silverLot);

    void Appear() override;
    void Desappear() override;

private:
    void BuySilverAction();

    SilverLot silverLot_;
    Ref<CardSilver> cardSilver_;
};

/// The ribbon of a gold pack's first purchase: so much gold again.
class DoubleBanner final : public StretchHorizontal {
public:
    explicit DoubleBanner(int goldAmount);

    void Appear() { fades_.Appear(); }
    void Desappear() { fades_.Desappear(); }

    const int goldAmount;

private:
    FadeGroup fades_;
};

/// A pack of gold of the store. Until the pack's first purchase it wears the bonus ribbon. It follows the
/// player's shop flags until it is removed.
class GoldShopCard final : public ShopCanvas {
public:
    explicit GoldShopCard(GoldPack pack);

    void Appear() override;
    void Desappear() override;

    const GoldPack& pack() const { return pack_; }
    /// Null once the pack has been bought.
    DoubleBanner* doubleBanner() const { return doubleBanner_.get(); }

private:
    void Created() override;
    void PlayerFlagChaned(PlayerFlagScope scope);
    void CheckDoubleBanner();
    void TapAction();

    GoldPack pack_;
    FadeGroup fades_;
    Ref<TexturedRect> priceBack_;
    Ref<DoubleBanner> doubleBanner_;
    bool bannerRemoved_ = false;
};

/// Up to six packs of gold, in two rows. Empty without a store.
class GoldSection final : public ShopSection {
public:
    GoldSection();

    const std::vector<Ref<GoldShopCard>>& bags() const { return bags_; }

private:
    std::vector<Ref<GoldShopCard>> bags_;
};

}  // namespace Tavro::UI::Shop
