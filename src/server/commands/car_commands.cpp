/*
 * Carries out the commands on a player's cars: choosing the active car and body, fitting discs and
 * paints, and opening a collection for keys. The commands on a body go through BodyOf, which
 * checks ownership and hands back references into the player's garage, and the looks are then
 * changed through Fit, which checks each item before it writes. A failed check throws and ends the
 * command, so a handler that changes several things relies on its transaction to keep them
 * together.
 */
#include "rules/protocol/arguments.h"
#include "rules/protocol/methods.h"
#include "server/commands/call.h"
#include "server/world/draw.h"
#include "server/world/garage.h"
#include "server/world/progress.h"

namespace Tavro::Server {
namespace {

/// A body that the player has, of a car that the player has.
struct Body {
    // Refers into the player's garage, as look does, so a write through either changes the player
    // at once. factoryLook refers to the catalogue and is only read.
    OwnedCar& car;
    CarVisual& look;
    const CarVisual& factoryLook;
};

Body BodyOf(Call& call) {
    const auto car = call.Get<CarPrefabID>(Protocol::CarArguments::kCar);
    const int variant = call.Get(Protocol::CarArguments::kVariant);
    // Must come before the lookups below: indexing the garage would add a car that the player
    // lacks, and the catalogue's pointers are followed without a check of their own.
    Require(HasCar(call.player, car) && HasKit(call.player, car, variant));
    OwnedCar& owned = call.player.garage.cars[car];
    return {owned, owned.looks[variant],
            call.catalogue.cars.GetPrefab(car)->GetVariantDesc(variant)->defaultVisual};
}

/// A paint or a disc: one of the player's own, or what the body came with, for which 0 stands too.
template <class Item>
void Fit(Item& place, Item item, Item factoryItem, const std::set<Item>& collection) {
    // The item already in place is accepted even if the collection lacks it, so the game can send
    // both discs or both paints when only one has changed. A 0 is stored as 0, not replaced by the
    // factory item.
    Require(item == Item{} || item == place || item == factoryItem || collection.contains(item));
    place = item;
}

Json SetActiveCar(Call& call) {
    const auto car = call.Get<CarPrefabID>(Protocol::CarArguments::kCar);
    Require(HasCar(call.player, car));
    call.player.garage.activeCar = car;
    return Json::Map{{"actualCar", car}};
}

Json SetActiveVariant(Call& call) {
    // BodyOf refuses a variant whose kit the player lacks, so only an owned one is stored. The car
    // need not be the active one.
    return Json::Map{{"actVar", BodyOf(call).car.activeVariant = call.Get(Protocol::CarArguments::kVariant)}};
}

Json SetDiscs(Call& call) {
    const Body body = BodyOf(call);
    const std::set<int>& discs = call.player.garage.discs;
    Fit(body.look.discFront, call.Get(Protocol::CarArguments::kFrontDisc), body.factoryLook.discFront, discs);
    Fit(body.look.discRear, call.Get(Protocol::CarArguments::kRearDisc), body.factoryLook.discRear, discs);
    return {};
}

// The pointer to member picks the body or the wheels, and serves for both the look to change and
// the factory look it is checked against.
void Paint(Call& call, PaintID CarVisual::*part, std::string_view key) {
    const Body body = BodyOf(call);
    Fit(body.look.*part, call.Get<PaintID>(key), body.factoryLook.*part, call.player.garage.paints);
}

Json SetPaints(Call& call) {
    Paint(call, &CarVisual::paintBody, Protocol::CarArguments::kBodyPaint);
    Paint(call, &CarVisual::paintWheels, Protocol::CarArguments::kWheelsPaint);
    return {};
}

Json SetPaint(Call& call) {
    // Here one paint comes with a flag for its place, where SetPaints takes a paint for each
    // place.
    Paint(call,
          call.arguments[Protocol::CarArguments::kWheels].AsInt() != 0 ? &CarVisual::paintWheels
                                                                       : &CarVisual::paintBody,
          Protocol::CarArguments::kPaint);
    return {};
}

Json OpenCollection(Call& call) {
    const Json& collection = Required(
        FindBy(call.catalogue.files.collections["grg"], "_i", call.Get(Protocol::CarArguments::kCollection)));
    // A copy, so that striking out cars below leaves the catalogue's own list whole.
    Json::List missing = collection["_list"].items();
    std::erase_if(missing,
                  [&](const Json& item) { return HasCar(call.player, item.GetEnum<CarPrefabID>("cid")); });
    // Checked before any keys are spent: with every car of the collection owned there is nothing
    // left to draw.
    Require(call.player.maxArena >= collection.GetInt("minArena") && !missing.empty());
    Spend(call.player.keys, collection.GetInt("cost"));
    // Owned cars have left the draw along with their weights. With weights 60, 30 and 10 and the
    // first car owned, the draw is between 30 and 10.
    const Json& won =
        DrawByWeight(call.world.random(), missing, [](const Json& item) { return item.GetInt("wht"); });
    OpenCar(call.world, call.player, won.GetEnum<CarPrefabID>("cid"));
    return Json::Map{{"carID", won["cid"]}, {Protocol::CommandAnswers::kKeys, call.player.keys}};
}

}  // namespace

CommandHandlers CarCommands() {
    // Static, because the returned span only points at the table and must outlive this call.
    static constexpr CommandHandler kHandlers[] = {
        {Protocol::Methods::PlayerCarsSetActive, SetActiveCar},
        {Protocol::Methods::PlayerCarsSetActiveVariant, SetActiveVariant},
        {Protocol::Methods::PlayerCarsSetDiscs, SetDiscs},
        {Protocol::Methods::PlayerCarsSetPaints, SetPaints},
        {Protocol::Methods::PlayerCarsSetPaint, SetPaint},
        {Protocol::Methods::CarsOpenGarageCollection, OpenCollection},
    };
    return kHandlers;
}

}  // namespace Tavro::Server
