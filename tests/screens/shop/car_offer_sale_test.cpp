/*
 * Checks that a car offer's layout shows its discount badge and its car photograph in step with
 * its own appearing and leaving. The badge exists only after CreateSale and stays transparent
 * until Appear, while the photograph needs the cars' parts loaded by the fixture. Opacity is read
 * after a short run of time, once the fades are over.
 */
#include <gtest/gtest.h>

#include "core/json.h"
#include "framework/localization.h"
#include "game/player/shop_offers.h"
#include "race/cars/car.h"
#include "screens/shop/special/named_layouts.h"
#include "tests/engine/support/pictures.h"
#include "tests/game_ui/support/game_ui_test.h"
#include "ui/sprites/sliced_images.h"
#include "ui/text/label.h"

namespace Tavro::UI::Shop::Special {
namespace {

/// The layout photographs its car, so the cars' parts are known.
class CarOfferSale : public GameUiTest {
protected:
    CarOfferSale() { Car::AppStarted(); }
};

TEST_F(CarOfferSale, TheBadgeNamesTheDiscountAndComesAndGoesWithTheLayout) {
    const Ref<SpecialOffer> offer =
        Make<SpecialOffer>(SpecialOfferID::special_gt86,
                           Json::Parse(R"({"arena":0,"bgn":0,"end":0,"def":{"bnd":[{"prd":"car","cnt":1}]},)"
                                       R"("state":{"expr":0,"cnt":[0]}})"));
    // The layout is added but not made to appear, so the badge can be examined before any fade has
    // begun.
    const Ref<LayoutGT86> layout = Add<LayoutGT86>({"", "c:0sh;m:0sh;w:0.9sh;h:0.7sh;"}, *offer);
    EXPECT_FALSE(layout->saleBack()) << "no badge unless asked for";
    layout->CreateSale(30);
    ASSERT_TRUE(layout->saleBack());
    // The number passed to CreateSale is put after the translated word, so 30 gives " 30%" at the
    // end.
    EXPECT_EQ(layout->saleLabel()->text(), Localization::GetString("shop.sale") + " 30%");
    RunFor(0.3);
    // Time has run since the badge was created, so a badge that faded in by itself would be caught
    // here.
    EXPECT_EQ(layout->saleBack()->color().a, 0);

    layout->Appear();
    RunFor(0.3);
    EXPECT_EQ(layout->saleBack()->color().a, 1);
    EXPECT_EQ(layout->saleLabel()->color().a, 1);
    Engine::SavePicture(Picture(), "car-offer-sale", "Shop");

    // Leaving only fades the badge: its elements still exist and are read below with an opacity of
    // 0.
    layout->Desappear();
    RunFor(0.3);
    EXPECT_EQ(layout->saleBack()->color().a, 0);
    EXPECT_EQ(layout->saleLabel()->color().a, 0);
}

TEST_F(CarOfferSale, TheCarIsPhotographedAndFadesWithTheLayout) {
    const Ref<SpecialOffer> offer =
        Make<SpecialOffer>(SpecialOfferID::special_gt86,
                           Json::Parse(R"({"arena":0,"bgn":0,"end":0,"def":{"bnd":[{"prd":"car","cnt":1}]},)"
                                       R"("state":{"expr":0,"cnt":[0]}})"));
    const Ref<LayoutGT86> layout = Add<LayoutGT86>({"", "c:0sh;m:0sh;w:0.9sh;h:0.7sh;"}, *offer);
    layout->Appear();
    RunFor(1);
    // The texture is checked first because an opaque element without a picture would pass the
    // opacity check alone.
    ASSERT_TRUE(layout->carPhoto().txr()) << "the garage's photograph of the car";
    EXPECT_EQ(layout->carPhoto().color().a, 1);

    layout->Desappear();
    RunFor(0.3);
    EXPECT_EQ(layout->carPhoto().color().a, 0);
    layout->Remove();
}

}  // namespace
}  // namespace Tavro::UI::Shop::Special
