/*
 * Keeps one list of silver lots for the whole program, filled by Shop::ParseInitData and lent out
 * by silverManager().
 */
#include "commands/meta/shop.h"

#include "commands/store_commands.h"
#include "core/json.h"

namespace Tavro {
namespace {

SilverLotsManager silver;

}  // namespace

void SilverLot::Parse(const Json& source) {
    *this = {source.GetInt("id"), source.GetString("icon"), source.GetInt("count"), source.GetInt("price")};
}

void Shop::ParseInitData(const Json& source) {
    silver.basicLots = source.GetJSON("silver").GetArray("basic").ParseToArray<SilverLot>();
    if (const Json* store = source.TryGetJSON("store")) {
        StandInStore::ParseInitData(*store);
    }
}

const SilverLotsManager& Shop::silverManager() {
    return silver;
}

}  // namespace Tavro
