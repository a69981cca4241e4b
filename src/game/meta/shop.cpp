/*
 * Fills the list of silver packs from the shop's section of the full state and hands the store's
 * part to the model requests, so Game must already hold them when that part is present.
 */
#include "game/meta/shop.h"

#include "catalogues/catalogue_entry.h"
#include "core/json.h"
#include "game/game.h"
#include "game/model_requests.h"

namespace Tavro {
namespace {

SilverLotsManager silver;

}  // namespace

// The values follow the order of SilverLot's fields, so reordering the struct silently mixes them
// up.
void SilverLot::Parse(const CatalogueEntry& source) {
    *this = {source.Int("id"), source.Text("icon"), source.Int("count"), source.Int("price")};
}

void Shop::ParseInitData(const Json& source) {
    const CatalogueEntry shop("shop", source);
    // Emptied first, so that a repeated parse replaces the packs.
    silver.basicLots.clear();
    const CatalogueEntry section("shop silver", shop.Map("silver", Presence::required));
    for (const CatalogueEntry& lot : section.Items("basic", "pack", Presence::required)) {
        silver.basicLots.emplace_back().Parse(lot);
    }
    if (const Json* store = source.TryGetJSON("store")) {
        Game::requests().ParseStoreList(*store);
    }
}

const SilverLotsManager& Shop::silverManager() {
    return silver;
}

}  // namespace Tavro
