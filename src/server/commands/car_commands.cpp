#include "rules/protocol/methods.h"
#include "server/commands/call.h"
#include "server/world/draw.h"
#include "server/world/garage.h"
#include "server/world/progress.h"

namespace Tavro::Server {
namespace {

/// A body that the player has, of a car that the player has.
struct Body {
    OwnedCar& car;
    CarVisual& look;
    const CarVisual& factoryLook;
};

Body BodyOf(Call& call) {
    const auto car = call.Get<CarPrefabID>("carID");
    const int variant = call.Get("varID");
    Require(HasCar(call.player, car) && HasKit(call.player, car, variant));
    OwnedCar& owned = call.player.garage.cars[car];
    return {owned, owned.looks[variant],
            call.catalogue.cars.GetPrefab(car)->GetVariantDesc(variant)->defaultVisual};
}

/// A paint or a disc: one of the player's own, or what the body came with, for which 0 stands too.
template <class Item>
void Fit(Item& place, Item item, Item factoryItem, const std::set<Item>& collection) {
    Require(item == Item{} || item == place || item == factoryItem || collection.contains(item));
    place = item;
}

Json SetActiveCar(Call& call) {
    const auto car = call.Get<CarPrefabID>("carID");
    Require(HasCar(call.player, car));
    call.player.garage.activeCar = car;
    return Json::Map{{"actualCar", car}};
}

Json SetActiveVariant(Call& call) {
    return Json::Map{{"actVar", BodyOf(call).car.activeVariant = call.Get("varID")}};
}

Json SetDiscs(Call& call) {
    const Body body = BodyOf(call);
    const std::set<int>& discs = call.player.garage.discs;
    Fit(body.look.discFront, call.Get("fDiscID"), body.factoryLook.discFront, discs);
    Fit(body.look.discRear, call.Get("rDiscID"), body.factoryLook.discRear, discs);
    return {};
}

void Paint(Call& call, PaintID CarVisual::*part, std::string_view key) {
    const Body body = BodyOf(call);
    Fit(body.look.*part, call.Get<PaintID>(key), body.factoryLook.*part, call.player.garage.paints);
}

Json SetPaints(Call& call) {
    Paint(call, &CarVisual::paintBody, "bPaintID");
    Paint(call, &CarVisual::paintWheels, "wPaintID");
    return {};
}

Json SetPaint(Call& call) {
    Paint(call, call.arguments["whl"].AsInt() != 0 ? &CarVisual::paintWheels : &CarVisual::paintBody,
          "paintID");
    return {};
}

Json OpenCollection(Call& call) {
    const Json& collection = Required(FindBy(call.catalogue.files.collections["grg"], "_i", call.Get("cid")));
    Json::List missing = collection["_list"].items();
    std::erase_if(missing,
                  [&](const Json& item) { return HasCar(call.player, item.GetEnum<CarPrefabID>("cid")); });
    Require(call.player.maxArena >= collection.GetInt("minArena") && !missing.empty());
    Spend(call.player.keys, collection.GetInt("cost"));
    const Json& won =
        DrawByWeight(call.world.random(), missing, [](const Json& item) { return item.GetInt("wht"); });
    OpenCar(call.world, call.player, won.GetEnum<CarPrefabID>("cid"));
    return Json::Map{{"carID", won["cid"]}, {"aKeys", call.player.keys}};
}

}  // namespace

CommandHandlers CarCommands() {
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
