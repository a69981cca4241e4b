/*
 * Drives the garage and styling screens through taps and checks each result twice: in the game's
 * own player state and in the garage held by the test server. The tests start from a seeded
 * veteran, walk from the hub into the car list or the styling menu, preview a kit, paint or rim,
 * and then apply it, cancel it or have it refused. Previews live in the styling screen's current
 * visual, while applied looks reach the player state and the server, so many checks compare these
 * layers. The helpers look up the current screen on every call, so they work only after the
 * matching screen or section has been opened.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/input/virtual_input.h"
#include "engine/log.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "framework/localization.h"
#include "game/game.h"
#include "game/player/cars_collection.h"
#include "game/player/deck.h"
#include "game/player/player_cards.h"
#include "game/player/player_state.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/stack/screen_manager.h"
#include "screens/common/cards/car_skin_card.h"
#include "screens/garage/cars/car_selector.h"
#include "screens/garage/cars/car_skin_item.h"
#include "screens/garage/cars/cars_list.h"
#include "screens/garage/styling/area_selector.h"
#include "screens/garage/styling/body_kits_section.h"
#include "screens/garage/styling/painting_section.h"
#include "screens/garage/styling/rubricator_menu.h"
#include "screens/garage/styling/styling_screen.h"
#include "server/world/garage.h"
#include "tests/journeys/support/journey.h"
#include "ui/element.h"
#include "ui/text/label.h"

namespace Tavro {
namespace {

using UI::CarSelector;
using UI::StylingScreen;

// The pair must differ in equipment slots: the seed puts a card in equipment_3, which the second
// car cannot use.
constexpr CarPrefabID kThreeSlots = CarPrefabID::HondaCivic;
constexpr CarPrefabID kTwoSlots = CarPrefabID::VwGolfGT6;
constexpr PaintID kOwnedPaint = PaintID::gloss_ultramarine;
// Has to stay out of what Stylist owns, as the tests count on the lock warning it raises.
constexpr PaintID kLockedPaint = PaintID::metallic_gold;
// The rim test looks for this value after tapping pool button 2. If it were not among the tiles
// there, nothing would be tapped and the wait for the server's discRear would fail.
constexpr int kOwnedDisc = 12;

/// A veteran in the three-slot car, with its street kit, a blue paint and a rim of the second pool.
players::Seed Stylist() {
    return players::Veteran()
        .Driving(kThreeSlots)
        .WithInstalled(DeckSlot::equipment_3, CardID::flywheel_light)
        .With([](Server::World& world, Server::Player& player) {
            // This opens kit 1 without putting it on, so the car starts on variant 0. Tests that
            // never apply the kit therefore find their paint in looks.at(0), and the one that does
            // finds it in looks.at(1).
            Server::OpenKit(world.catalogue(), player, kThreeSlots, 1);
            player.garage.paints.insert(kOwnedPaint);
            player.garage.discs.insert(kOwnedDisc);
        });
}

class StylingJourney : public Journey {
protected:
    // Reads the server's copy, which can lag behind the game's, so changes are polled by calling
    // this again inside WaitUntil. A car the player does not own makes at() throw.
    static const Server::OwnedCar& ServerCar(Server::TestServer& server, CarPrefabID car) {
        return server.player().garage.cars.at(car);
    }

    void OpenGarage() {
        Tap("buttonGarage");
        WaitUntil([] { return ScreenManager().currentScreen().name() == "CarSelector"; },
                  "the car selection");
        Pass(0.5);
    }

    // Taps a button on the hub, so a test coming from the car list has to go BackHome first.
    void OpenStyling() {
        Tap("buttonStyling");
        WaitUntil([] { return UI::ScreenManager::Current<StylingScreen>() != nullptr; },
                  "the styling screen");
        Pass(0.5);
    }

    static UI::ScreenManager& ScreenManager() { return UI::ScreenManager::instance(); }

    UI::CarSkinItem& TileOf(CarPrefabID car) {
        CarSelector* selector = UI::ScreenManager::Current<CarSelector>();
        EXPECT_TRUE(selector);
        for (const Ref<UI::CarSkinItem>& tile : selector->carsList().carList()) {
            if (tile->prefabID() == car) {
                return *tile;
            }
        }
        // There is no tile to return a reference to, so the test ends here with an exception.
        throw std::logic_error("no tile for that car");
    }

    /// The mean colour of the car's picture on its tile, once it has one.
    Rgba ThumbnailOf(CarPrefabID car) {
        UI::CarSkinItem& tile = TileOf(car);
        WaitUntil([&] { return tile.carBlock().carIcon().txr() != nullptr; }, "the car's thumbnail");
        const Engine::Image image = tile.carBlock().carIcon().txr()->ReadPixels();
        Rgba sum{0, 0, 0, 0};
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                const Rgba pixel = image.Pixel(x, y);
                // Each colour is weighted by its alpha, so the empty surroundings of the car do
                // not count. An opaque red pixel (1, 0, 0, 1) and a clear white one (1, 1, 1, 0)
                // add up to (1, 0, 0, 1), which gives plain red.
                sum += Rgba(pixel.r * pixel.a, pixel.g * pixel.a, pixel.b * pixel.a, pixel.a);
            }
        }
        // A fully transparent picture has an alpha sum of 0 and comes back as zeros instead of
        // being divided by it.
        return sum.a > 0 ? Rgba(sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, 1) : sum;
    }

    // The wait is met by whatever section is open, so the previous one must be closed before
    // another is tapped. With one still open it would end at once, and Section() could return the
    // old one.
    void TapSection(UI::SectionType type) {
        StylingScreen* screen = UI::ScreenManager::Current<StylingScreen>();
        Tap(*screen->stylingMenu().button(type));
        WaitUntil([screen] { return screen->currentSection() != nullptr; }, "the section");
        Pass(0.5);
    }

    // Callers cast the result with static_cast, which checks nothing, so the cast must match the
    // section type last given to TapSection.
    UI::StylingSection& Section() { return *UI::ScreenManager::Current<StylingScreen>()->currentSection(); }
};

TEST_F(StylingJourney, ChangingToACarWithFewerSlotsNamesTheCardsItCannotUse) {
    StartAs(Stylist());
    Picture("hub");
    OpenGarage();
    EXPECT_TRUE(TileOf(kThreeSlots).selected());
    Picture("car-selection");

    Tap("CarClassButton.2");
    Pass(0.5);
    Picture("class-a1");
    Tap("myCarsButton");
    Pass(0.5);

    Tap(TileOf(kTwoSlots));
    WaitFor("okButton");
    Pass(0.3);
    Picture("change-car-window");
    Tap("okButton");
    WaitFor("button.accept");
    // The game changes car at once, so its state is checked without waiting. The server's copy
    // follows and gets its own wait below.
    EXPECT_EQ(Player().Cars->activeCar.value()->id(), kTwoSlots);
    EXPECT_TRUE(TileOf(kTwoSlots).selected());
    EXPECT_FALSE(TileOf(kThreeSlots).selected());
    Picture("fewer-slots-window");

    WaitUntil([&] { return server().player().garage.activeCar == kTwoSlots; }, "the server to change car");
    Tap("button.accept");
    // The deck keeps the card that the car cannot use.
    EXPECT_EQ(Player().Cards->activeDeck().GetCard(DeckSlot::equipment_3)->Id, CardID::flywheel_light);
    EXPECT_EQ(server().player().garage.decks[0].at(DeckSlot::equipment_3), CardID::flywheel_light);
}

TEST_F(StylingJourney, AppliesAKitAPaintAndRimsAndTheCarsThumbnailFollows) {
    StartAs(Stylist());
    DismissTheFirstOffer();
    OpenGarage();
    // Taken before any styling as the baseline for the comparison at the end of the test.
    const Rgba before = ThumbnailOf(kThreeSlots);
    BackHome();

    OpenStyling();
    Picture("styling");
    // The capture has to exist before the kits section opens, because the thumbnail messages
    // checked further down are logged while its tiles are on screen.
    const Engine::LogCapture log;
    TapSection(UI::SectionType::bodyKits);
    Picture("body-kits");
    {
        // The section's title stands on its own dark ground, not on the garage's neon sign behind it.
        const auto* title = dynamic_cast<const UI::Label*>(Find("titleLabel"));
        const UI::Element* ground = Find("titleGround");
        // Stops the test if either element is missing, since the lines below dereference both.
        ASSERT_TRUE(title && ground);
        const UI::StyleRect plate = ground->clientRect();
        EXPECT_LE(plate.left, title->v2Position().x);
        // The ground must span the whole width of the text: a title at x 40 that is 200 wide needs
        // a left edge of 40 or less and a right edge of 240 or more.
        EXPECT_GE(plate.right, title->v2Position().x + title->calculatedSize().x) << title->text();
        EXPECT_LE(plate.top, title->v2Position().y);
        EXPECT_GT(ground->color().a, 0.99f);
    }
    Tap(*static_cast<UI::BodyKitsSection&>(Section()).bodyKitItems().at(1));
    WaitUntil([&] { return ServerCar(server(), kThreeSlots).activeVariant == 1; }, "the kit on the server");
    EXPECT_EQ(Player().Cars->activeCar.value()->activeVariantIndex.value(), 1);
    Pass(0.5);
    Picture("body-kit-applied");
    // A kit's thumbnail is asked for once its tile is on screen, and says so when it arrives.
    EXPECT_TRUE(log.Contains("PrepareIcon "));
    EXPECT_TRUE(log.Contains("IconChanged  True"));
    Back();
    Pass(0.5);

    TapSection(UI::SectionType::painting);
    Picture("paint");
    auto& paints = static_cast<UI::PaintingSection&>(Section());
    // Tiles are found by the paint they carry, not by position. A missing tile goes unnoticed in
    // the loop and shows up as a timeout when the server's paint is awaited.
    for (const Ref<UI::PooledItem>& item : paints.items()) {
        if (item->value() == static_cast<int>(kOwnedPaint)) {
            Tap(*item);
        }
    }
    Pass(0.5);
    Picture("paint-previewed");
    Tap("applyButton");
    // Looks are kept per kit, and kit 1 was applied above, so the paint must land in looks.at(1).
    WaitUntil([&] { return ServerCar(server(), kThreeSlots).looks.at(1).paintBody == kOwnedPaint; },
              "the paint on the server");
    // Apply closes the styling screen by itself. The hub has to be back before OpenStyling can tap
    // its button again.
    WaitUntil([] { return ScreenManager().depth() == 0; }, "the hub after Apply");

    OpenStyling();
    TapSection(UI::SectionType::discs);
    auto& discs = static_cast<UI::PooledSection&>(Section());
    Tap(discs.selector().item(1));
    Pass(1.2);
    Tap(discs.poolMenu()->button(2));
    Pass(0.5);
    for (const Ref<UI::PooledItem>& item : discs.items()) {
        if (item->value() == kOwnedDisc) {
            Tap(*item);
        }
    }
    Pass(0.5);
    Picture("rims-previewed");
    Tap("applyButton");
    WaitUntil([&] { return ServerCar(server(), kThreeSlots).looks.at(1).discRear == kOwnedDisc; },
              "the rims on the server");
    WaitUntil([] { return ScreenManager().depth() == 0; }, "the hub after Apply");
    Picture("hub-restyled");

    OpenGarage();
    const Rgba after = ThumbnailOf(kThreeSlots);
    // Adds the changes in blue and red: from red 0.50 and blue 0.40 to red 0.49 and blue 0.42
    // gives 0.03, which passes. One step of 1/255 in both channels gives only about 0.008 and does
    // not count as a new thumbnail.
    EXPECT_GT(std::abs(after.b - before.b) + std::abs(after.r - before.r), 0.01f);
    Picture("car-selection-restyled");
}

TEST_F(StylingJourney, ALockedPaintIsShownButNotAppliedAndARefusedOneComesBack) {
    StartAs(Stylist());
    OpenStyling();
    TapSection(UI::SectionType::painting);
    auto& paints = static_cast<UI::PaintingSection&>(Section());
    Tap(paints.poolMenu()->button(3));
    Pass(0.5);
    for (const Ref<UI::PooledItem>& item : paints.items()) {
        if (item->value() == static_cast<int>(kLockedPaint)) {
            Tap(*item);
        }
    }
    Pass(0.5);
    EXPECT_TRUE(paints.haveWarning());
    Picture("locked-paint");

    // Sliding off the tab of the pool on view leaves that tab lit.
    UI::RubricatorMenuButton& shownTab = paints.poolMenu()->button(3);
    Press(MiddleOf(shownTab));
    Pass(0.1);
    MoveTo(MiddleOf(shownTab) + Vector2(0, -300));
    Pass(0.1);
    Lift(MiddleOf(shownTab) + Vector2(0, -300));
    Pass(0.3);
    EXPECT_TRUE(shownTab.selected());
    EXPECT_EQ(paints.poolMenu()->activePoolIndex(), 3);

    // The second press arrives while the section fades: it closes nothing more, and the screen stays.
    Engine::VirtualInput::PressKey(Engine::Key::escape);
    Pass(0.05);
    Engine::VirtualInput::PressKey(Engine::Key::escape);
    Pass(0.5);
    StylingScreen* screen = UI::ScreenManager::Current<StylingScreen>();
    // Had the second press closed the styling screen as well, Current would return null here.
    ASSERT_TRUE(screen);
    // The locked paint is still previewed after its section has closed, so the warning now shows
    // on the menu's painting button.
    EXPECT_TRUE(screen->stylingMenu().button(UI::SectionType::painting)->haveWarning());
    Picture("menu-with-lock-mark");

    // Armed before Apply, so that the request it sends is the one refused.
    server().RefuseNext("playerCars.setPaints");
    // Remembered before the new paint is applied, as this is the value the refusal has to bring
    // back.
    const PaintID stored = Player().Cars->activeCar.value()->activeVariant.value()->paintBody();
    TapSection(UI::SectionType::painting);
    auto& again = static_cast<UI::PaintingSection&>(Section());
    for (const Ref<UI::PooledItem>& item : again.items()) {
        if (item->value() == static_cast<int>(kOwnedPaint)) {
            Tap(*item);
        }
    }
    // The paint already equals the stored one before Apply, so the wait below could pass without
    // anything having happened. Recording each change proves that the owned paint was really set
    // and then taken back.
    std::vector<PaintID> shown;
    Player().Cars->activeCar.value()->activeVariant.value()->onChanged.Subscribe(
        owner, [&shown](const CarVisual& visual) { shown.push_back(visual.paintBody); });
    Tap("applyButton");
    WaitUntil([&] { return Player().Cars->activeCar.value()->activeVariant.value()->paintBody() == stored; },
              "the refused paint to come back");
    EXPECT_TRUE(std::ranges::find(shown, kOwnedPaint) != shown.end());
    ExpectReport("playerCars.setPaints");
    EXPECT_NE(ServerCar(server(), kThreeSlots).looks.at(0).paintBody, kOwnedPaint);
    Picture("refused-paint");
}

TEST_F(StylingJourney, ALockedKitIsOnlyShownAndClosingTheListBringsTheAppliedOneBack) {
    // Uses the plain veteran instead of Stylist, whose seed would open kit 1.
    StartAs(players::Veteran().Driving(kThreeSlots));
    OpenStyling();
    TapSection(UI::SectionType::bodyKits);
    const auto& kits = static_cast<UI::BodyKitsSection&>(Section());
    const Ref<UI::BodyKitItem> applied = kits.bodyKitItems().at(0);
    const Ref<UI::BodyKitItem> locked = kits.bodyKitItems().at(1);
    // With an opened kit the tap would apply it, and the checks on a mere preview would mean
    // nothing.
    ASSERT_FALSE(locked->variantConfig()->opened());
    const StylingScreen& screen = *UI::ScreenManager::Current<StylingScreen>();

    Tap(*locked);
    Pass(0.5);
    // The preview moves to variant 1 while the player's active variant stays 0: a locked kit
    // changes what is drawn, not what is stored.
    EXPECT_EQ(screen.currentVisual().variant, 1);
    EXPECT_TRUE(locked->selected());
    EXPECT_FALSE(applied->selected());
    EXPECT_EQ(Player().Cars->activeCar.value()->activeVariantIndex.value(), 0);
    Picture("locked-kit");

    Back();
    Pass(0.5);
    EXPECT_EQ(screen.currentVisual().variant, 0);
    EXPECT_TRUE(applied->selected());
    EXPECT_FALSE(locked->selected());
    EXPECT_EQ(ServerCar(server(), kThreeSlots).activeVariant, 0);
}

TEST_F(StylingJourney, AnOpenSectionOffersHomeAsksBeforeResettingAndAKitClearsTheLockMarks) {
    StartAs(Stylist());
    OpenStyling();
    StylingScreen* screen = UI::ScreenManager::Current<StylingScreen>();
    EXPECT_EQ(Find("button.home"), nullptr);

    TapSection(UI::SectionType::painting);
    EXPECT_NE(Find("button.home"), nullptr);
    auto& paints = static_cast<UI::PaintingSection&>(Section());
    Tap(paints.poolMenu()->button(3));
    Pass(0.5);
    for (const Ref<UI::PooledItem>& item : paints.items()) {
        if (item->value() == static_cast<int>(kLockedPaint)) {
            Tap(*item);
        }
    }
    Pass(0.5);

    Tap("defaultButton");
    WaitFor("confirm Button");
    const auto* title = dynamic_cast<const UI::Label*>(Find("title label"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), Localization::GetString("warningWindow.title"));
    Picture("reset-question");
    Tap("cancel Button");
    Pass(0.5);
    // Cancelling must leave the preview alone, so the locked paint is still on the car.
    EXPECT_EQ(screen->currentVisual().paintBody, kLockedPaint);

    Back();
    Pass(0.5);
    EXPECT_EQ(Find("button.home"), nullptr);
    EXPECT_TRUE(screen->stylingMenu().button(UI::SectionType::painting)->haveWarning());

    // Closing the kits puts the applied kit's whole look back, locked paint and all.
    TapSection(UI::SectionType::bodyKits);
    Back();
    Pass(0.5);
    EXPECT_FALSE(screen->stylingMenu().button(UI::SectionType::painting)->haveWarning());
    EXPECT_NE(screen->currentVisual().paintBody, kLockedPaint);
}

TEST_F(StylingJourney, AStoredLookWithoutPaintOrRimShowsTheKitsOwnAndApplyHandsTheBackKeyToTheHub) {
    // Runs on top of Stylist's own changes and blanks paint and rear rim in look 0, the one in use
    // because no kit has been applied.
    StartAs(Stylist().With([](Server::World& /*world*/, Server::Player& player) {
        CarVisual& look = player.garage.cars.at(kThreeSlots).looks.at(0);
        look.paintBody = PaintID::missed;
        look.discRear = 0;
    }));
    OpenStyling();
    StylingScreen* screen = UI::ScreenManager::Current<StylingScreen>();
    const CarVisual& kitDefault =
        Player().Cars->activeCar.value()->carPrefab.skinVariants.at(0).defaultVisual;
    // If the kit's own paint were also missed, the comparison below would hold even with no
    // fallback.
    ASSERT_NE(kitDefault.paintBody, PaintID::missed);
    EXPECT_EQ(screen->currentVisual().paintBody, kitDefault.paintBody);
    EXPECT_EQ(screen->currentVisual().discRear, kitDefault.discRear);

    TapSection(UI::SectionType::painting);
    for (const Ref<UI::PooledItem>& item : static_cast<UI::PaintingSection&>(Section()).items()) {
        if (item->value() == static_cast<int>(kOwnedPaint)) {
            Tap(*item);
        }
    }
    Pass(0.5);
    Tap("applyButton");
    WaitUntil([] { return ScreenManager().depth() == 0; }, "the hub after Apply");
    Pass(0.5);

    // The section went with its screen, and took its hold on the back key with it.
    Back();
    WaitFor("exitButton");
}
}  // namespace
}  // namespace Tavro
