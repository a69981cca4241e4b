#include "commands/store_commands.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/json.h"
#include "framework/localization.h"
#include "framework/services/metrics_controller.h"
#include "game/game.h"
#include "game/instructions.h"
#include "game/player/flags.h"
#include "game/player/player_state.h"
#include "game/system_dialogs.h"
#include "rules/protocol/answers.h"
#include "rules/protocol/arguments.h"
#include "rules/protocol/methods.h"

namespace Tavro {
namespace {

// Owns the store that current() lends out as a plain pointer; Shutdown empties it.
Ref<Store> currentStore;

// Gold packs and products share the worth map, so their ids must differ, or the product's price
// replaces the pack's. Only products have an entry in was.
struct StoreList {
    std::vector<GoldPack> gold;
    std::map<std::string, StoreProduct, std::less<>> products;
    /// What each product costs, and what it would cost without its offer's sale, in the currency of no
    /// country.
    std::map<std::string, std::string, std::less<>> worth;
    std::map<std::string, std::string, std::less<>> was;
};

// Built on the first call and shared by the const methods of the store, which may therefore change
// it.
StoreList& List() {
    static StoreList list;
    return list;
}

// The first key found decides, in the order chest, cards, car. Gold and silver accompany a chest
// or cards but are not read for a car, and an entry with none of the three gives a default
// ProductContent.
ProductContent ContentOf(const Json& entry) {
    if (const Json* chest = entry.TryGetJSON("chest")) {
        return SpecialChestProduct{ChestDescription(chest->GetEnum<ChestType>("type"), 0),
                                   chest->GetInt("count", 1), entry.GetInt("gold"), entry.GetInt("silver")};
    }
    if (const Json* cards = entry.TryGetArray("cards")) {
        CardsSetProduct set{{}, entry.GetInt("gold"), entry.GetInt("silver")};
        for (const Json& stack : *cards) {
            set.cards.push_back(CardStack::Parse(stack));
        }
        return set;
    }
    if (entry.Contains("car")) {
        return CarProduct{entry.GetEnum<CarPrefabID>("car")};
    }
    return {};
}

// The pointer leads into the shared list, so it must not be kept past the next ParseInitData or
// Shutdown. An unknown product gives null.
const GoldPack* FindPack(std::string_view product) {
    const auto& packs = List().gold;
    const auto found = std::ranges::find(packs, product, &GoldPack::product);
    return found != packs.end() ? &*found : nullptr;
}

/// A catalogue's amount, such as "4.99", as a store writes it in the language of the moment.
std::string Written(std::string_view amount) {
    const std::string mark = Localization::GetString("shop.store.price.decimalMark");
    std::string written;
    for (const char c : amount) {
        // The mark is a string and may be longer than one character; with a comma, "4.99" becomes
        // "4,99".
        written += c == '.' ? mark : std::string(1, c);
    }
    return Localization::GetFormatetString("shop.store.price", written);
}

/// As a store writes it; the stand-in store asks for none of it.
std::string Price(std::string_view product) {
    const auto& worth = List().worth;
    const auto found = worth.find(product);
    return Written(found != worth.end() ? found->second : "");
}

/// What the sheet says is bought: the offer, or the gold with its first purchase's bonus.
std::string Describe(std::string_view product, SpecialOfferID offer) {
    if (offer != SpecialOfferID::unknown) {
        return Localization::GetString(fmt::format("shop.specialoffer.id_{}.name", static_cast<int>(offer)));
    }
    const GoldPack& pack = *FindPack(product);
    const std::string gold = std::to_string(pack.goldAmount);
    // The first purchase's bonus equals the pack itself, hence the same number twice: a pack of
    // 500 is described with 500 and a bonus of 500. Once the flag is set, only the plain amount is
    // named.
    return Player().Flags->GetFlag(pack.boughtFlag)
               ? Localization::GetFormatetString("shop.store.sheet.gold", gold)
               : Localization::GetFormatetString("shop.store.sheet.goldBonus", gold, gold);
}

}  // namespace

Store* Store::current() {
    return currentStore.get();
}

void Store::SetCurrent(Ref<Store> store) {
    currentStore = std::move(store);
}

BuyStoreProduct::BuyStoreProduct(const std::string& product, SpecialOfferID offer, int binding)
    : GameCommand(Protocol::Methods::ShopBuyProduct, {{Protocol::StoreArguments::kProduct, product},
                                                      {Protocol::StoreArguments::kOffer, offer},
                                                      {Protocol::StoreArguments::kBinding, binding}}),
      product_(product) {}

void BuyStoreProduct::Confirm(const Json& result, CommandManager& commander) {
    // An answer without the success key counts as granted; only an explicit 0 is a refusal, which
    // grants and logs nothing.
    if (result.GetInt(Protocol::CommandAnswers::kSuccess, 1) == 0) {
        onRefused.Raise();
        return;
    }
    onGranted(GrantChestContent(result.GetJSON("content"), commander));
    MetricsController::LogCustomEvent("shop", {"store", product_});
}

void StandInStore::ParseInitData(const Json& source) {
    // Filled aside and moved in at the end, so an exception on the way leaves the old list whole.
    StoreList list;
    for (const Json& pack : source.GetArray("gold")) {
        // The price text stays empty here, because GoldPacks writes it on request in the current
        // language.
        list.gold.push_back({pack.GetString("id"), pack.GetInt("gold"), pack.GetString("icon"),
                             static_cast<PlayerFlagShop>(pack.GetUInt64("flag")), ""});
        list.worth[pack.GetString("id")] = pack.GetString("worth");
    }
    for (const Json& entry : source.GetArray("products")) {
        const std::string id = entry.GetString("id");
        list.products[id] = {id, ContentOf(entry), "", ""};
        list.worth[id] = entry.GetString("worth");
        list.was[id] = entry.GetString("was");
    }
    List() = std::move(list);
}

void StandInStore::Shutdown() {
    // Destroys the entries that pointers from Product lead to.
    List() = {};
    currentStore = {};
}

std::vector<GoldPack> StandInStore::GoldPacks() const {
    // A copy, so the texts set below do not reach the shared list.
    std::vector<GoldPack> packs = List().gold;
    for (GoldPack& pack : packs) {
        pack.priceText = Price(pack.product);
    }
    return packs;
}

const StoreProduct* StandInStore::Product(std::string_view id) const {
    auto& products = List().products;
    const auto found = products.find(id);
    if (found == products.end()) {
        return nullptr;
    }
    // The texts follow the language of the moment.
    found->second.priceText = Price(found->first);
    // ParseInitData stores an old price for each product, so at() finds one. The texts are written
    // into the shared entry, and a later call renews them for those who still hold the pointer.
    found->second.oldPriceText = Written(List().was.at(found->first));
    return &found->second;
}

void StandInStore::Buy(const std::string& product, SpecialOfferID offer, int binding,
                       Callback<BuyStoreProduct&> onPaid) {
    SystemDialogs* dialogs = Game::dialogs();
    // With no dialogs or an unknown id, nothing is asked and onPaid never runs.
    if (!dialogs || (!Product(product) && !FindPack(product))) {
        return;
    }
    // Runs only if the player agrees, so it captures its own copies of the arguments, which
    // outlive this call.
    const auto pay = [this, product, offer, binding, onPaid = std::move(onPaid)] {
        const Ref<BuyStoreProduct> command = Make<BuyStoreProduct>(product, offer, binding);
        command->onRefused.Subscribe(this, &StandInStore::ShowRefusal);
        // The caller gets the command before it is registered and can subscribe to onGranted
        // before an answer can come.
        onPaid(*command);
        command->Register();
    };
    dialogs->AskToBuy(Localization::GetString("shop.store.sheet.title"), Describe(product, offer),
                      Localization::GetFormatetString("shop.store.sheet.price", Price(product)) + "\n" +
                          Localization::GetString("shop.store.sheet.noMoney"),
                      {this, pay});
}

void StandInStore::ShowRefusal() {
    // Looked up anew, as the dialogs seen by Buy may be gone when the answer arrives.
    if (SystemDialogs* dialogs = Game::dialogs()) {
        dialogs->ShowNotice(Localization::GetString("shop.store.refused.title"),
                            Localization::GetString("shop.store.refused.text"));
    }
}

}  // namespace Tavro
