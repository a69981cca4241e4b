/*
 * Reads the opened paints and discs from packed bits and marks further items one by one.
 */
#include "game/player/collectables.h"

#include "core/json.h"

namespace Tavro {

void PlayerCollection::Parse(const Json& source) {
    const Json& bytes = source.GetArray("opn");
    for (int item = 0; item < kItemCount; ++item) {
        // The lowest bit comes first: item 10 is bit 2 of byte 1.
        openData_[static_cast<std::size_t>(item)] = (bytes.GetInt(item / 8) >> (item % 8) & 1) != 0;
    }
}

void PlayerCollection::Open(int item) {
    if (Covers(item)) {
        openData_.set(static_cast<std::size_t>(item));
    }
}

void Collectables::Parse(const Json& source) {
    paints.Parse(source.GetJSON("pnt"));
    discs.Parse(source.GetJSON("dsc"));
}

}  // namespace Tavro
