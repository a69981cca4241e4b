/*
 * Buys a product of a special offer and opens the screen that reveals what it gave.
 * BuyOfferProduct looks the product up in the store and hands Store::Buy a function that pushes
 * the screen and ties it to the purchase: a grant fills in the rewards, a refusal cancels the
 * screen.
 */
#include "screens/shop/offer_reward_screen.h"

#include <fmt/core.h>

#include "commands/store_commands.h"
#include "framework/localization.h"
#include "framework/net/command.h"
#include "game/player/shop_offers.h"
#include "game_ui/stack/screen_manager.h"
#include "screens/rewards/chest_icon.h"

namespace Tavro::UI::Shop {
namespace {

constexpr float kChestScale = 1.7f;

}  // namespace

OfferRewardScreen::OfferRewardScreen(std::string_view offerTitle,
                                     const std::optional<ChestDescription>& chest) {
    SetTitle(Localization::GetFormatetString("shop.purcahse.title", std::string(offerTitle)));
    if (chest) {
        const Ref<ChestIcon> icon = Make<ChestIcon>(chest->prefab, kChestScale);
        icon->Style("c:0sh;m:0sh;opacity:0;");
        SetSource(*icon, Rewards::GetRewardType::openChest);
        icon->Appear(0.15f);
    }
}

void BuyOfferProduct(SpecialOffer& offer, std::size_t binding) {
    Store* store = Store::current();
    const ProductBinding& product = *offer.products().at(binding);
    const StoreProduct* described = store ? store->Product(product.productName) : nullptr;
    // Nothing is bought without a store, for a product the store does not know, or for one already
    // complited.
    if (!described || product.complited.value()) {
        return;
    }
    std::optional<ChestDescription> chest;
    // Other kinds of content leave the chest empty, and the screen then gets no icon.
    if (const auto* chests = std::get_if<SpecialChestProduct>(&described->content)) {
        chest = chests->chest;
    }
    const std::string title =
        Localization::GetString(fmt::format("shop.specialoffer.id_{}.name", static_cast<int>(offer.offerID)));
    // The title and the chest are captured by value, so the function does not lean on this call's
    // locals if the store runs it later.
    const auto reveal = [title, chest](BuyStoreProduct& purchase) {
        const Ref<OfferRewardScreen> screen = ScreenManager::TryPush<OfferRewardScreen>(title, chest);
        if (!screen) {
            return;
        }
        purchase.onGranted = {
            screen, [screen](const ChestOpenResult& content) { screen->SetRewards(content.rewards); }};
        purchase.onRefused.Subscribe(screen, &Rewards::GetRewardScreen::Cansel);
        screen->CancelOnUndo(purchase);
    };
    store->Buy(product.productName, offer.offerID, static_cast<int>(binding), {&offer, reveal});
}

}  // namespace Tavro::UI::Shop
