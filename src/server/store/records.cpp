/*
 * Turns players and clans into JSON records and back. A Fields overload pairs the stored names of
 * a struct with its members, and Codec walks that one list in both directions, so writing and
 * reading use the same names. Write and ReadInto choose a form by what a type can do, and recurse
 * through nested structs, lists and maps down to plain values. The quoted names are the stored
 * format: after a rename, older records lose that value on reading. The overloads must stand above
 * Codec, because its templates would not find later ones in an unnamed namespace.
 */
#include "server/store/records.h"

#include <algorithm>
#include <type_traits>

namespace Tavro::Server {
namespace {

void Fields(Account& account, auto field) {
    // Stored in its sealed form, as Vault::Seal gives it. Store::LoadPlayers unseals one of these
    // to test the key.
    field("sealedSecret", account.sealedSecret);
    field("gameServices", account.gameServices);
    field("since", account.since);
    field("sessions", account.sessions);
    field("requestIDsBelow", account.requestIDsBelow);
    field("lastExecutedCommand", account.lastExecutedCommand);
    field("firstRefusedCommand", account.firstRefusedCommand);
    field("lastRefusedCommand", account.lastRefusedCommand);
    field("renamesUntil", account.renamesUntil);
}

void Fields(OwnedCard& card, auto field) {
    field("level", card.level);
    field("count", card.count);
    field("isNew", card.isNew);
}

void Fields(OwnedCar& car, auto field) {
    field("isOpen", car.isOpen);
    field("activeVariant", car.activeVariant);
    field("looks", car.looks);
}

void Fields(Garage& garage, auto field) {
    field("cards", garage.cards);
    field("configs", garage.configs);
    field("decks", garage.decks);
    // An index into `decks`, which ApplyLimits looks up with a range check, so the two have to
    // stay consistent in a record.
    field("activeDeck", garage.activeDeck);
    field("cars", garage.cars);
    field("activeCar", garage.activeCar);
    field("paints", garage.paints);
    field("discs", garage.discs);
}

void Fields(Chest& chest, auto field) {
    field("type", chest.type);
    field("arena", chest.arena);
}

void Fields(ChestSlot& slot, auto field) {
    field("state", slot.state);
    field("chest", slot.chest);
    field("readyAt", slot.readyAt);
}

void Fields(Career& career, auto field) {
    field("pathScore", career.pathScore);
    field("pathTaken", career.pathTaken);
    field("ladderTaken", career.ladderTaken);
    field("series", career.series);
    field("achievementStages", career.achievementStages);
    field("uncollectedSilver", career.uncollectedSilver);
}

void Fields(SeasonPass& pass, auto field) {
    field("season", pass.season);
    field("progress", pass.progress);
    field("hasPass", pass.hasPass);
    field("taken", pass.taken);
}

void Fields(QuestTask& task, auto field) {
    field("id", task.id);
    field("target", task.target);
    field("progress", task.progress);
    field("experience", task.experience);
    field("silver", task.silver);
    field("parameter", task.parameter);
}

void Fields(QuestSlot& slot, auto field) {
    field("task", slot.task);
    field("cooldownEnd", slot.cooldownEnd);
}

void Fields(Quests& quests, auto field) {
    field("cycleEnd", quests.cycleEnd);
    field("nextSkip", quests.nextSkip);
    field("boxProgress", quests.boxProgress);
    field("boxesTaken", quests.boxesTaken);
    field("slots", quests.slots);
}

void Fields(DailyOffer& offer, auto field) {
    field("type", offer.type);
    field("card", offer.card);
    field("count", offer.count);
    field("currency", offer.currency);
    field("price", offer.price);
    field("isTaken", offer.isTaken);
}

void Fields(SpecialOffer& offer, auto field) {
    field("end", offer.end);
    field("bought", offer.bought);
}

void Fields(Shop& shop, auto field) {
    field("dailyCycle", shop.dailyCycle);
    field("daily", shop.daily);
    field("special", shop.special);
    field("promoChestsBought", shop.promoChestsBought);
}

void Fields(Loadout& loadout, auto field) {
    field("car", loadout.car);
    field("visual", loadout.visual);
    field("deck", loadout.deck);
}

void Fields(ChampionshipEntry& entry, auto field) {
    // The loadout is optional and marks whether the player has entered. Without one it is written
    // as null, and reading leaves it empty.
    field("loadout", entry.loadout);
    field("tries", entry.tries);
    // Zero means that no time has been set, which is also what a record without this field gives.
    field("bestTime", entry.bestTime);
    field("isSettled", entry.isSettled);
}

void Fields(Player& player, auto field) {
    // Load in store.cpp looks for this very name and takes a record whose id is 0 as damaged. A
    // member that is not listed here, such as `isComputer`, is not stored and comes back with its
    // default.
    field("id", player.id);
    field("name", player.name);
    field("account", player.account);
    field("silver", player.silver);
    field("gold", player.gold);
    field("keys", player.keys);
    field("tickets", player.tickets);
    field("experience", player.experience);
    field("rating", player.rating);
    field("arena", player.arena);
    field("maxArena", player.maxArena);
    field("featureFlags", player.featureFlags);
    field("shopFlags", player.shopFlags);
    field("statistics", player.statistics);
    field("garage", player.garage);
    field("chests", player.chests);
    field("career", player.career);
    field("season", player.season);
    field("quests", player.quests);
    field("shop", player.shop);
    field("championships", player.championships);
    field("nextCardRequest", player.nextCardRequest);
    field("totalDonation", player.totalDonation);
    field("invitations", player.invitations);
}

void Fields(ClanMember& member, auto field) {
    field("role", member.role);
    field("week", member.week);
    field("weekDonation", member.weekDonation);
}

void Fields(CardRequest& request, auto field) {
    field("card", request.card);
    field("wanted", request.wanted);
    field("donations", request.donations);
}

void Fields(ChatMessage& message, auto field) {
    field("id", message.id);
    field("time", message.time);
    field("type", message.type);
    field("author", message.author);
    field("subject", message.subject);
    field("role", message.role);
    field("text", message.text);
    field("request", message.request);
}

void Fields(Clan& clan, auto field) {
    // The name has to stay "id" here too, since Load checks clans and players alike.
    field("id", clan.id);
    field("name", clan.name);
    field("info", clan.info);
    field("privacy", clan.privacy);
    field("ratingThreshold", clan.ratingThreshold);
    field("region", clan.region);
    field("members", clan.members);
    field("chat", clan.chat);
}

// Enums are read back from their number, so renumbering one changes the meaning of the records
// already stored. A floating-point type is not covered: float has its own ReadInto, and a double
// would need one.
template <class T>
concept Scalar = std::is_integral_v<T> || std::is_enum_v<T>;

/// Maps are written as lists of pairs, because their keys are numbers.
struct Codec {
    // The order of the branches matters, because a type may fit several. A string can be iterated
    // too, but must be taken whole by the first branch, and a type with its own ToJSON must use it
    // even if it also has begin().
    template <class T>
    static Json Write(const T& value) {
        if constexpr (std::is_constructible_v<Json, T>) {
            return value;
        } else if constexpr (requires { value.ToJSON(); }) {
            return value.ToJSON();
        } else if constexpr (requires { value.has_value(); }) {
            // An empty optional becomes null, which the reader of a record skips.
            return value ? Write(*value) : Json();
        } else if constexpr (requires { value.second; }) {
            // Reached for the items of a map: one that holds 3 under the key 7 is written as [[7,
            // 3]].
            return Json::List{Write(value.first), Write(value.second)};
        } else if constexpr (requires { value.begin(); }) {
            return Json::ListOf(value, [](const auto& item) { return Write(item); });
        } else {
            Json record = Json::Map{};
            // The one list of fields serves both ways, and this way only reads them.
            Fields(const_cast<T&>(value),
                   [&](const char* name, const auto& field) { record[name] = Write(field); });
            return record;
        }
    }

    // Starts from a value-initialised T, so whatever the source does not mention keeps the default
    // that the type declares.
    template <class T>
    static T Read(const Json& source) {
        T value{};
        ReadInto(source, value);
        return value;
    }

    static void ReadInto(const Json& source, Json& value) { value = source; }
    static void ReadInto(const Json& source, bool& value) { value = source.AsBool(); }
    static void ReadInto(const Json& source, float& value) { value = source.AsFloat(); }
    // Unsigned 64-bit numbers have their own overload, because the Scalar branch goes through a
    // signed number, which cannot hold the upper half of their range.
    static void ReadInto(const Json& source, std::uint64_t& value) { value = source.AsUInt64(); }
    static void ReadInto(const Json& source, std::string& value) { value = source.AsString(); }

    // Always leaves the optional filled, even from null. Emptiness is kept by the null check on
    // record fields, which does not call this at all.
    template <class T>
    static void ReadInto(const Json& source, std::optional<T>& value) {
        value = Read<T>(source);
    }

    template <class T, std::size_t Size>
    static void ReadInto(const Json& source, std::array<T, Size>& items) {
        // Items are matched by position. An array of four that reads a list of three keeps its
        // fourth default, and one that reads a list of five drops the last, so the size may change
        // without making old records unreadable.
        for (std::size_t i = 0; i < std::min(Size, source.items().size()); ++i) {
            ReadInto(source.items()[i], items[i]);
        }
    }

    template <class Key, class Value>
    static void ReadInto(const Json& source, std::map<Key, Value>& map) {
        for (const Json& pair : source) {
            // Undoes the list of pairs: the key is at 0 and the value at 1. If a key occurs twice,
            // emplace keeps the first.
            map.emplace(Read<Key>(pair.GetObject(0)), Read<Value>(pair.GetObject(1)));
        }
    }

    // The fallback for whatever the overloads above do not take; overload resolution prefers
    // those, so a bool does not end up among the scalars. The branches mirror those of Write: a
    // type written by its own ToJSON needs a matching Parse, which is tried before the type is
    // treated as a container.
    template <class T>
    static void ReadInto(const Json& source, T& value) {
        if constexpr (Scalar<T>) {
            value = static_cast<T>(source.AsInt64());
        } else if constexpr (requires { T::Parse(source); }) {
            value = T::Parse(source);
        } else if constexpr (requires { value.begin(); }) {
            for (const Json& item : source) {
                // Inserting at the end works for vectors and sets alike; for a set the position is
                // only a hint.
                value.insert(value.end(), Read<typename T::value_type>(item));
            }
        } else {
            Fields(value, [&](const char* name, auto& field) {
                // Skipping null keeps the default. Without this check an empty optional would come
                // back holding a default value, and a player who had not entered a championship
                // would seem to have a loadout.
                if (!source[name].IsNull()) {
                    ReadInto(source[name], field);
                }
            });
        }
    }
};

}  // namespace

Json ToRecord(const Player& player) {
    return Codec::Write(player);
}

Json ToRecord(const Clan& clan) {
    return Codec::Write(clan);
}

Player PlayerFromRecord(const Json& record) {
    // Missing fields raise no error here, so the caller has to check that the record is a real
    // one, as Load does with the id.
    return Codec::Read<Player>(record);
}

Clan ClanFromRecord(const Json& record) {
    return Codec::Read<Clan>(record);
}

}  // namespace Tavro::Server
