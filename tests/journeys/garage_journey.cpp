/*
 * Plays through tuning: moving cards in and out of deck slots, upgrading them, changing their
 * settings, test racing, ending the game with a window open, and having requests refused. The
 * tests start a prepared player, act by taps and drags, and then compare what is shown with what
 * the server holds. OpenTuning comes before the slot helpers, which work on the open tuning
 * screen. The server's answers come later than the taps, so its state is read after a wait.
 */
#include "tests/journeys/support/garage_journey.h"

#include <string>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "core/numbers.h"
#include "core/process_wide.h"
#include "engine/screen.h"
#include "framework/localization.h"
#include "game/player/consumables.h"
#include "game/player/player_cards.h"
#include "game/player/player_owned_card.h"
#include "game/player/player_state.h"
#include "game_ui/indicators/progress_bar.h"
#include "game_ui/stack/screen_manager.h"
#include "screens/common/card_window/card_window.h"
#include "screens/common/cards/owned_detail_card.h"
#include "screens/common/deck/car_state_block.h"
#include "screens/common/deck/deck_selector.h"
#include "screens/common/deck/player_tuning_sections.h"
#include "screens/common/deck/tuning_card_slot.h"
#include "screens/common/deck/tuning_menu.h"
#include "screens/garage/collection/open_car_collection.h"
#include "screens/garage/tuning/config/config_screens.h"
#include "screens/garage/tuning/tuning_screen.h"
#include "ui/gui.h"

namespace Tavro {
namespace {

TEST_F(GarageJourney, CardsGoInReplaceComeOutConflictAndSwap) {
    StartAs(Tuner());
    Picture("hub");
    OpenTuning();
    Picture("tuning");

    // Replacing the turbo.
    DragIn(CardID::turbo_normal_t3, DeckSlot::compressor);
    ExpectSlot(DeckSlot::compressor, CardID::turbo_normal_t3);
    Picture("turbo-replaced");

    // An engine that the intake and headers do not fit.
    DragIn(CardID::engine_l6, DeckSlot::engine);
    WaitFor("okButton");
    Picture("engine-conflict");
    Tap("okButton");
    // Closing the conflict window must leave the old engine in place, not an empty slot.
    ExpectSlot(DeckSlot::engine, CardID::engine_l4);

    TapOn(Tuning().playerTuningSections().menu().button(1));
    // The slot has to exist on the equipment page before a card can be dragged to it.
    WaitUntil([] { return Find("slot.equipment_2") != nullptr; }, "the equipment");
    Pass(0.5);
    Picture("equipment");
    // A second filter offers to take the first one's place.
    DragIn(CardID::filter_high_flow, DeckSlot::equipment_2);
    WaitFor("acceptButton");
    Picture("filter-swap");
    Tap("acceptButton");
    ExpectSlot(DeckSlot::equipment_1, CardID::filter_high_flow);
    // The filter was dropped on this slot but went into the first one, so this one must still be
    // empty: the card may not sit in both.
    EXPECT_EQ(ShownSlot(DeckSlot::equipment_2), CardID::none);

    DragIn(CardID::flywheel_light, DeckSlot::equipment_2);
    ExpectSlot(DeckSlot::equipment_2, CardID::flywheel_light);

    DragOut(DeckSlot::equipment_2);
    ExpectSlot(DeckSlot::equipment_2, CardID::none);
    // Spare throws when the card is not among the spare ones, so no exception means that the
    // flywheel came back from the deck.
    EXPECT_NO_THROW(Spare(CardID::flywheel_light));
    Picture("flywheel-out");

    TapOn(Tuning().playerTuningSections().presetMenu().button(1));
    // Presets count from 0, so button 1 and activeDeck 1 are both the second. Waiting for the
    // server and for Settled keeps the next check off a half-switched deck.
    WaitUntil([&] { return server().player().garage.activeDeck == 1 && Settled(); }, "preset 2");
    Pass(0.5);
    EXPECT_NO_THROW(Spare(CardID::filter_standart));
    Picture("second-preset");
}

TEST_F(GarageJourney, TheNewBadgesWordStaysOnItsRibbonInEveryLanguage) {
    // In the badge's own pixels, of 1080 to the screen's height: where its ribbon begins, and its notch.
    constexpr float kRibbonLeft = 4;
    constexpr float kNotch = 62;
    // Each with a name among the longest in some language.
    const CardID longNames[] = {CardID::flywheel_light, CardID::aps_standart, CardID::nitroSystem_wet,
                                CardID::suspention_coilovers};
    StartAs(Tuner()
                .WithCard(CardID::nitroSystem_wet, 1, 1)
                .WithCard(CardID::suspention_coilovers, 1, 1)
                .WithCard(CardID::aps_standart, 1, 1)
                .With([&](Server::World&, Server::Player& player) {
                    player.garage.cards.at(CardID::flywheel_light).isNew = true;
                    // at() throws for a card the player lacks, so the cards must have been given
                    // before this step runs.
                    for (CardID id : longNames) {
                        player.garage.cards.at(id).isNew = true;
                    }
                }));
    for (const char* language : {"ru", "es-es", "de"}) {
        SCOPED_TRACE(language);
        // Changed at the hub, so that tuning is opened in the new language. The Back() at the end
        // of the round returns there for the next one.
        ChangeLanguage(language);
        OpenTuning();
        TapOn(Tuning().playerTuningSections().menu().button(1));
        // A cast to a reference throws if the spare card is of another type, so the test cannot go
        // on with a wrong one.
        const auto& card = dynamic_cast<const UI::TuningOwnedDetailCard&>(Spare(CardID::flywheel_light));
        ASSERT_TRUE(card.iconNew().realVisible());
        Pass(0.3);
        const UI::StyleRect badge = card.iconNew().clientRect();
        const UI::StyleRect area = card.newLabel().clientRect();
        // Turns badge pixels into screen pixels: on a screen 720 high the factor is 2/3, so the
        // notch at 62 lies about 41.3 from the badge's left edge.
        const float pixel = UI::GUI::screenHeight() / 1080;
        const float middle = (area.left + area.right) / 2;
        // The word is centred in its label, whose box may differ in width from the text, so the
        // ends come from the measured size: a box from 100 to 160 with a text 40 wide runs from
        // 110 to 150.
        const float half = card.newLabel().calculatedSize().x / 2;
        EXPECT_GE(middle - half, badge.left + kRibbonLeft * pixel) << card.newLabel().text();
        EXPECT_LE(middle + half, badge.left + kNotch * pixel) << card.newLabel().text();
        Picture(fmt::format("new-badge-{}", language));
        for (CardID id : longNames) {
            // Card numbers from 100 up are found on the equipment page, button 1, and lower ones
            // on the first page. Spare needs the right page open.
            TapOn(Tuning().playerTuningSections().menu().button(static_cast<int>(id) >= 100 ? 1 : 0));
            const auto& named = dynamic_cast<const UI::TuningOwnedDetailCard&>(Spare(id));
            ASSERT_TRUE(named.iconNew().realVisible());
            Pass(0.3);
            const UI::Label& name = named.detailName();
            // The name starts at its label's left edge, so its end is that edge plus the measured
            // width, and it must stop before the badge begins.
            EXPECT_LE(name.clientRect().left + name.calculatedSize().x, named.iconNew().clientRect().left)
                << name.text();
        }
        Picture(fmt::format("new-badge-names-{}", language));
        Back();
        WaitForHome();
    }
}

TEST_F(GarageJourney, UpgradeChangesTheStats) {
    StartAs(Tuner());
    OpenTuning();
    // The reference is used again after the card window has closed, so the tuning screen must stay
    // alive beneath that window.
    UI::CarStateBlock& stats = Tuning().playerTuningSections().stateBlock().stateBlock();
    const int twr = stats.labelTwr().value();
    Tap(Slot(DeckSlot::engine));
    Tap("UpgradeButton");
    // The engine starts at level 2, so 3 means exactly one upgrade. Settled is asked as well, so
    // that the game has caught up with the server.
    WaitUntil([&] { return Settled() && server().player().garage.cards.at(CardID::engine_l4).level == 3; },
              "the upgrade");
    Picture("upgraded");
    Back();
    // The label counts towards its new figure, so a changed value alone could be one on the way;
    // it must also have stopped.
    WaitUntil([&] { return stats.labelTwr().value() != twr && !stats.labelTwr().counting(); },
              "the new figures");
    Picture("upgraded-stats");
}

/// Whether the open card window is playing an upgrade.
bool Upgrading() {
    const UI::Element* leveling = Journey::Find("CardLeveling");
    // Climbs from the leveling block to the card window around it. If either is absent the answer
    // is false, so a loop waiting on this also ends when the window is gone. The cast below cannot
    // throw, because the search accepted just a CardWindow.
    const UI::Element* window = leveling ? leveling->GetParent([](UI::Element& each) {
        return dynamic_cast<UI::CardWindow*>(&each) != nullptr;
    })
                                         : nullptr;
    return window && dynamic_cast<const UI::CardWindow&>(*window).upgradeAnimation();
}

// While the window plays an upgrade, its count says what the card's tile says, and its greyed button takes
// no tap; twice in a row, since the second upgrade starts from the first one's figures.
TEST_F(GarageJourney, TheCardWindowAgreesWithItsTileThroughUpgrades) {
    // The cards and silver have to cover two upgrades in a row, from level 2 to 4.
    StartAs(Tuner().WithCard(CardID::engine_l4, 2, 40).WithSilver(100000));
    OpenTuning();
    Tap(Slot(DeckSlot::engine));
    // A reference to the stored card, so each later read gives its current count, level and price.
    const PlayerOwnedCard& card = *Player().Cards->storage.GetCard(CardID::engine_l4);
    // Gives an empty string when no window or bar is found, so the comparison fails with a
    // readable message instead of a crash.
    const auto shownCount = [] {
        const auto* leveling = Find("CardLeveling");
        const auto* bar =
            leveling ? dynamic_cast<const UI::ProgressBar*>(leveling->GetChild("progressBar")) : nullptr;
        return bar ? bar->valueLabel().text() : std::string();
    };
    // Owned cards over those the next upgrade needs, such as "25/10". Both numbers can change with
    // an upgrade, so the text is built anew at each call.
    const auto tileCount = [&] {
        return fmt::format("{}/{}", card.cardsCount.value(), card.upgradeCost().cardCount);
    };
    for (int upgrade = 1; upgrade <= 2; ++upgrade) {
        SCOPED_TRACE(upgrade);
        const int level = card.level.value();
        // Twice, quickly: the second touch comes before the first one's action has run.
        UI::Element& button = WaitFor("UpgradeButton");
        Pass(0.3);
        Hands::Tap(button);
        Hands::Tap(button);
        Pass(0.5);
        EXPECT_EQ(shownCount(), tileCount());
        Picture(fmt::format("upgrading-{}", upgrade));
        // An impatient player taps the greyed button all through the animation.
        const int silver = Player().Consumables->Silver.value();
        while (Upgrading()) {
            // The button is dereferenced without a check: Upgrading has just said that the window
            // is there.
            Hands::Tap(*Find("UpgradeButton"));
            Pass(0.1);
        }
        WaitUntil([&] { return Settled(); }, "the upgrade's end");
        // The level was noted before the two quick taps, which together must buy one upgrade, not
        // two.
        EXPECT_EQ(card.level.value(), level + 1);
        EXPECT_EQ(Player().Consumables->Silver.value(), silver) << "a greyed button took a tap";
        EXPECT_EQ(shownCount(), tileCount());
        Picture(fmt::format("upgraded-{}", upgrade));
    }
    EXPECT_EQ(server().player().garage.cards.at(CardID::engine_l4).level, 4);
}

TEST_F(GarageJourney, ACardWindowOpenWhenTheGameEndsOpensAgainAfterARestart) {
    StartAs(Tuner());
    OpenTuning();
    Tap(Slot(DeckSlot::engine));
    WaitFor("UpgradeButton");
    // The game goes down with the window still up. If a mark such as TuningCardSlot::windowOpenned
    // outlived it, the tap after the restart might open nothing, and the last wait would fail.
    Restart();
    OpenTuning();
    Tap(Slot(DeckSlot::engine));
    WaitFor("UpgradeButton");
}

TEST_F(GarageJourney, AGameEndedWithAWindowOpenLeavesTheNextStartAsTheFirst) {
    StartAs(Tuner());
    // A finger may stray 2 % of the screen's height and still tap, from the first start on.
    EXPECT_FLOAT_EQ(UI::GUI::tapZoneSize, 0.02f * static_cast<float>(Engine::Screen::height()));
    // What the game has set of its process-wide state by the time the garage is up.
    const std::vector<std::string> atFirstStart = ProcessState::Changed();
    OpenTuning();
    Tap(Slot(DeckSlot::engine));
    WaitFor("UpgradeButton");
    // Makes sure there is something to clean up: without this mark set, the empty lists below
    // would prove less.
    ASSERT_TRUE(UI::TuningCardSlot::windowOpenned);

    // Also while what the game removed is still there, so that a weak link that only its freeing would empty
    // counts as well.
    EndGame();
    // An empty list means that all tracked state is back at its starting value. It is asked again
    // after Quit, to cover both stages of closing.
    EXPECT_EQ(ProcessState::Changed(), std::vector<std::string>{});
    Quit();
    EXPECT_EQ(ProcessState::Changed(), std::vector<std::string>{});
    RestartEngine();
    Launch();
    WaitForHome();
    // Taken at the same stage as the first list, with the garage up, so the two runs can be
    // compared entry by entry.
    EXPECT_EQ(ProcessState::Changed(), atFirstStart);
}

TEST_F(GarageJourney, GearboxNitroTyreAndSuspensionSettingsReachTheServer) {
    StartAs(Tuner().WithInstalled(DeckSlot::equipment_2, CardID::ecu_standart));
    OpenTuning();

    OpenConfig(DeckSlot::transmission);
    Picture("transmission");
    // The sliders are moved before accepting, since untouched settings could agree with the server
    // even if nothing had been sent.
    Plus(3);
    Picture("transmission-moved");
    AcceptAndCompare(CardID::transmission_manual);

    OpenConfig(DeckSlot::nitro);
    Picture("nitro");
    Plus(2);
    AcceptAndCompare(CardID::nitroSystem_dry);

    OpenConfig(DeckSlot::tires);
    Plus(4);
    Picture("tires");
    AcceptAndCompare(CardID::tires_standart);

    OpenConfig(DeckSlot::suspention);
    Plus(4);
    Picture("suspension");
    AcceptAndCompare(CardID::suspention_standart);
}

TEST_F(GarageJourney, BoostAndEcuSettingsReachTheServerAndAFullEquipmentMakesWay) {
    StartAs(Tuner()
                .WithInstalled(DeckSlot::equipment_1, CardID::boost_controller)
                .WithInstalled(DeckSlot::equipment_2, CardID::ecu_standart));
    OpenTuning();
    // The equipment page must be open before OpenConfig can reach its slots.
    TapOn(Tuning().playerTuningSections().menu().button(1));
    WaitFor("slot.equipment_2");

    OpenConfig(DeckSlot::equipment_1);
    Picture("boost");
    Minus(3);
    Picture("boost-moved");
    AcceptAndCompare(CardID::boost_controller);

    OpenConfig(DeckSlot::equipment_2);
    Minus(5);
    Picture("ecu");
    AcceptAndCompare(CardID::ecu_standart);

    // Both slots are taken: the spare card's window offers the first one.
    TapOn(Spare(CardID::flywheel_light));
    WaitFor("SetCardButton");
    Picture("card-window");
    Tap("SetCardButton");
    WaitFor("okButton");
    Picture("no-free-slot");
    Tap("okButton");
    // Accepting the offer puts the flywheel in place of the boost controller, and the second slot
    // keeps its card.
    ExpectSlot(DeckSlot::equipment_1, CardID::flywheel_light);
    EXPECT_EQ(ShownSlot(DeckSlot::equipment_2), CardID::ecu_standart);
}

TEST_F(GarageJourney, AnEighthGearHasItsOwnRow) {
    StartAs(Tuner()
                .WithCard(CardID::transmission_sport, 2, 10)
                .WithInstalled(DeckSlot::transmission, CardID::transmission_sport));
    OpenTuning();
    auto& gearbox = dynamic_cast<UI::TransmissonConfigScreen&>(OpenConfig(DeckSlot::transmission));
    // Eight gears at indexes 0 to 7 and the final drive at 8. It is an ASSERT because the lines
    // below index up to 8 and would read past a shorter list.
    ASSERT_EQ(gearbox.sliders().size(), 9u);
    EXPECT_EQ(gearbox.sliders()[6]->sliderLabel().text(), Localization::GetString("transmission.gear.7"));
    // The seventh gear has a text of its own, while the eighth is made from a pattern with the
    // number filled in.
    EXPECT_EQ(gearbox.sliders()[7]->sliderLabel().text(),
              Localization::GetFormatetString("transmission.gear.n", 8));
    EXPECT_EQ(gearbox.sliders()[8]->sliderLabel().text(), Localization::GetString("transmission.final"));
    // Moves the eighth gear itself, so the comparison with the server covers a setting that a
    // gearbox with fewer gears lacks.
    Hands::Tap(*gearbox.sliders()[7]->GetChild("buttonMinus"));
    Pass(0.3);
    Picture("transmission-eighth-gear");
    AcceptAndCompare(CardID::transmission_sport);
}

TEST_F(GarageJourney, ATallerFirstGearChangesTheTestRaceTime) {
    StartAs(Tuner());
    const int silver = server().player().silver;
    // Read before racing, since the races may replace it. at() throws without an entry, so the
    // player must come with a best time.
    const int best = server().player().statistics.at(StatisticMetric::bestTime_Quarter);
    OpenTuning();
    const float before = QuarterTime("test-race");
    EXPECT_EQ(server().player().silver, silver - UI::StartTrainingRaceHolder::testRaceCost);
    // The server keeps whole milliseconds, so 12.3456 s becomes 12346. The minimum is there
    // because a slower race leaves the old best standing.
    EXPECT_EQ(server().player().statistics.at(StatisticMetric::bestTime_Quarter),
              std::min(best, YarroSDK::AddHalfAndTruncate(before * 1000)));

    OpenConfig(DeckSlot::transmission);
    Plus(6);
    AcceptAndCompare(CardID::transmission_manual);
    const float after = QuarterTime("test-race-geared");
    // Asks just for a different time: the taller gear may make the car faster or slower.
    EXPECT_NE(after, before);
    // The best of three: with an old best of 13000 and races of 12.5 s and 12.9 s, it stays at
    // 12500.
    EXPECT_EQ(server().player().statistics.at(StatisticMetric::bestTime_Quarter),
              std::min(best, YarroSDK::AddHalfAndTruncate(std::min(before, after) * 1000)));
}

TEST_F(GarageJourney, RefusalsGiveBackWhatTheServerHas) {
    StartAs(Tuner());
    OpenTuning();
    // Set up before the drag, so that the refusal is waiting when the request arrives.
    server().RefuseNext("deck.placeCard");
    DragIn(CardID::turbo_normal_t3, DeckSlot::compressor);
    WaitForRefusal();
    ExpectReport("BackFail/deck.placeCard");
    ExpectReport("execute failed deck.placeCard");
    // The slot must show the card it held before the drag, as the server still has that one.
    EXPECT_EQ(ShownSlot(DeckSlot::compressor), CardID::turbo_small_t25);
    Picture("placement-refused");

    const int silver = Player().Consumables->Silver.value();
    server().RefuseNext("card.upgrade");
    Tap(Slot(DeckSlot::engine));
    Tap("UpgradeButton");
    WaitForRefusal();
    ExpectReport("BackFail/card.upgrade");
    ExpectReport("execute failed card.upgrade");
    // The level and the silver must both be as they were before the tap: a refused upgrade may not
    // keep its price.
    EXPECT_EQ(Player().Cards->storage.GetCard(CardID::engine_l4)->level.value(), 2);
    EXPECT_EQ(Player().Consumables->Silver.value(), silver);
    Picture("upgrade-refused");
    // One step closes the card window, the other leaves tuning for the hub, where the collection
    // can be pushed.
    Back();
    Back();

    const int keys = Player().Consumables->Keys.value();
    server().RefuseNext("cars.openGarageCollection");
    WaitUntil([] { return UI::ScreenManager::AllowChange(); }, "the hub");
    UI::ScreenManager::TryPush<UI::OpenCarCollection>(*GarageCollections::All().at(0));
    Tap("OpenButton");
    WaitForRefusal();
    ExpectReport("BackFail/cars.openGarageCollection");
    ExpectReport("execute failed cars.openGarageCollection");
    EXPECT_EQ(Player().Consumables->Keys.value(), keys);
    EXPECT_EQ(server().player().keys, keys);
    // Gives a late reward button time to appear before its absence is checked.
    Pass(3);
    const auto* screen = UI::ScreenManager::Current<UI::OpenCarCollection>();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(Find("Get Reward Button"));
    // The open button cannot be used again after the refusal, so the journey leaves the screen
    // with Back().
    EXPECT_FALSE(screen->openButton()->isButtonActive());
    Picture("collection-refused");
    Back();
    WaitForHome();
}

}  // namespace
}  // namespace Tavro
