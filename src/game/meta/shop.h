#pragma once

#include <string>
#include <vector>

#include "core/namespaces.h"

namespace YarroSDK {
class Json;
}

namespace Tavro {

class CatalogueEntry;

/// A pack of silver that the shop sells for gold.
struct SilverLot {
    /// A missing value reads as 0 or no text without a report.
    void Parse(const CatalogueEntry& source);

    int id = 0;
    /// The pack's sprite is "shop.item." and this.
    std::string icon;
    int silverCount = 0;
    int goldPrice = 0;
};

struct SilverLotsManager {
    std::vector<SilverLot> basicLots;
};

/// The shop's catalogue, which the first full state fills.
class Shop {
public:
    static void ParseInitData(const Json& source);
    static const SilverLotsManager& silverManager();
};

}  // namespace Tavro
