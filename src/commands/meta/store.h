#pragma once

#include <string>
#include <variant>
#include <vector>

#include "core/callback.h"
#include "core/object.h"
#include "game/meta/chest_prefab.h"
#include "rules/cards/card_prefab.h"
#include "rules/cars/car_ids.h"
#include "rules/meta/shop_ids.h"

namespace Tavro {

class BuyStoreProduct;
struct ChestOpenResult;
enum class PlayerFlagShop : std::uint64_t;

/// Some chests of one kind, with coins.
struct SpecialChestProduct {
    ChestDescription chest;
    int chestsCount = 1;
    int goldCount = 0;
    int silverCount = 0;
};

/// Copies of some cards, with coins.
struct CardsSetProduct {
    std::vector<CardStack> cards;
    int goldCount = 0;
    int silverCount = 0;
};

struct CarProduct {
    CarPrefabID car{};
};

/// What a product gives. Empty for one that the store does not know.
using ProductContent = std::variant<std::monostate, SpecialChestProduct, CardsSetProduct, CarProduct>;

/// A product as the store describes it. The texts are the store's own, ready to show.
struct StoreProduct {
    std::string id;
    ProductContent content;
    std::string priceText;
    /// What it would cost without the offer.
    std::string oldPriceText;
};

/// A pack of gold as the shop's gold section shows it.
struct GoldPack {
    std::string product;
    int goldAmount = 0;
    /// The pack's sprite is "shop.item." and this.
    std::string icon;
    /// Set in the player's shop flags once the pack's first purchase, with its bonus, is made.
    PlayerFlagShop boughtFlag{};
    std::string priceText;
};

/// Where the shop gets what it sells for real money: the gold packs and the products of special offers, their
/// prices and the purchase. Without one the gold section is empty and no special offer can be shown.
class Store : public Object {
public:
    /// Null until `app/` sets one.
    static Store* current();
    static void SetCurrent(Ref<Store> store);

    virtual std::vector<GoldPack> GoldPacks() const = 0;
    /// Null for a product that the store does not know.
    virtual const StoreProduct* Product(std::string_view id) const = 0;
    /// Buys the product, of a special offer's binding or of no offer. The store asks the player first, as a
    /// platform's purchase sheet does; only if the player buys does `onPaid` run, with the command that asks
    /// the server for the goods, whose replies it may set. A purchase that fails undoes that command.
    virtual void Buy(const std::string& product, SpecialOfferID offer, int binding,
                     Callback<BuyStoreProduct&> onPaid) = 0;
};

}  // namespace Tavro
