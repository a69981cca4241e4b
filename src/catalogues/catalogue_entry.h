#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/enum_names.h"
#include "core/namespaces.h"

namespace YarroSDK {
class Json;
}

namespace Tavro {

/// Whether the server may leave a value out. An optional one that is missing reads as its default without a
/// word; a required one that is missing is reported and then reads as its default too.
enum class Presence { optional, required };

/// One entry of a catalogue or an answer that the server sent, read with a report for every value the game
/// has to do without: a required one that is missing, one of the wrong kind, a number outside its range. Such
/// a value reads as its default, so the game goes on; what an entry then means is for its reader to decide.
///
/// Reports go to the developer channel as errors, headed "Bad server data", and read "<entry>: <what>", as in
/// `career path stage 3: "th" is not a whole number`.
class CatalogueEntry {
public:
    /// Reports `source` when it is no map, and then reads it as an empty one, of which nothing more is
    /// reported.
    CatalogueEntry(std::string name, const Json& source);

    const std::string& name() const { return name_; }
    const Json& source() const { return source_; }

    bool Contains(std::string_view key) const;

    /// A 32-bit integer: a number or the decimal text of one.
    int Int(std::string_view key, Presence presence = Presence::optional, int defValue = 0) const;
    /// An integer from `first` to `last`; any other reads as `defValue`.
    int IntIn(std::string_view key, int first, int last, Presence presence = Presence::optional,
              int defValue = 0) const;
    std::int64_t Int64(std::string_view key, Presence presence = Presence::optional) const;
    std::uint64_t UInt64(std::string_view key, Presence presence = Presence::optional) const;
    std::string Text(std::string_view key, Presence presence = Presence::optional) const;
    /// An empty map for one that is missing or of another kind.
    const Json& Map(std::string_view key, Presence presence = Presence::optional) const;
    /// An empty list for one that is missing or of another kind.
    const Json& List(std::string_view key, Presence presence = Presence::optional) const;
    /// The elements of the list under `key`, each named "<name> <item> <position>". An element that is no map
    /// is reported and reads as an empty map, so positions stay.
    std::vector<CatalogueEntry> Items(std::string_view key, std::string_view item,
                                      Presence presence = Presence::optional) const;

    /// The number as E, kept even when E declares no such value, which is reported.
    template <class E>
    E Declared(std::string_view key, Presence presence = Presence::optional) const {
        const std::int64_t number = Int64(key, presence);
        if (Contains(key) && !EnumFromNumber<E>(number)) {
            Report(key, "is " + std::to_string(number) + ", which this game does not know");
        }
        return static_cast<E>(number);
    }

    void Report(std::string_view what) const;
    void Report(std::string_view key, std::string_view what) const;

private:
    std::string name_;
    const Json& source_;
    bool quiet_ = false;
};

}  // namespace Tavro
