#pragma once

#include <map>

#include "commands/game_command.h"
#include "commands/meta/store.h"
#include "game/rewards/get_reward.h"

namespace Tavro {

/// Buys a product of the store; the server grants it and answers with what the player got, or turns it down
/// when its store is closed.
class BuyStoreProduct final : public GameCommand {
public:
    BuyStoreProduct(const std::string& product, SpecialOfferID offer, int binding);

    Reply<const ChestOpenResult&> onGranted{this, "storeProductGranted"};
    /// The server's store sells nothing, and the player has nothing.
    Signal<> onRefused;

private:
    void Confirm(const Json& result, CommandManager& commander) override;

    std::string product_;
};

/// The store of a game without billing. It sells the products of the catalogue's store list and takes no
/// money for them, which its price texts say; the local server grants the goods on its word.
class StandInStore final : public Store {
public:
    /// From the first full state.
    static void ParseInitData(const Json& source);
    static void Shutdown();

    std::vector<GoldPack> GoldPacks() const override;
    const StoreProduct* Product(std::string_view id) const override;
    /// Its sheet names the goods and the price text; a refusal of the server is told in a window.
    void Buy(const std::string& product, SpecialOfferID offer, int binding,
             Callback<BuyStoreProduct&> onPaid) override;

private:
    void ShowRefusal();
};

}  // namespace Tavro
