/*
 * Drives the card, deck and statistics widgets on a 1280x720 GUI over a scripted player, and
 * checks both what they show and what they do to the player's deck. The fixture edits the player's
 * JSON before loading it, and its helpers step the clock, since fades, counting figures and held
 * touches need time to pass. Tests then touch the widgets or change the player's state, step, and
 * read the result. Pictures are saved along the way, and at the end the engine's reports are
 * sifted for sprites that these views lack.
 */
#include <gtest/gtest.h>

#include "catalogues/cards.h"
#include "catalogues/cars.h"
#include "framework/localization.h"
#include "game/player/player_cards.h"
#include "game/player/player_state.h"
#include "game/rewards/reward.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/color_utils.h"
#include "game_ui/indicators/progress_bar.h"
#include "game_ui/widgets/item_canvas.h"
#include "race/cars/car.h"
#include "rules/cards/deck_snapshot.h"
#include "rules/figures/specifications.h"
#include "screens/common/card_window/card_window.h"
#include "screens/common/cards/card_reward_window.h"
#include "screens/common/cards/disc_icon.h"
#include "screens/common/cards/owned_detail_card.h"
#include "screens/common/deck/car_state_block.h"
#include "screens/common/deck/deck_selector.h"
#include "screens/common/deck/player_tuning_sections.h"
#include "screens/common/deck/snapshot_sections.h"
#include "screens/common/deck/tuning_card_slot.h"
#include "screens/common/deck/tuning_menu.h"
#include "tests/game/support/game_test.h"
#include "tests/ui/support/ui_test.h"
#include "ui/text/label.h"

namespace Tavro::UI {
namespace {

constexpr int kPersonalQuestsFlag = 16;

/// The views on a GUI, over a player of the real catalogues, in English.
class CardViews : public UiTest, public ScriptedGame {
protected:
    // UiTest is the first base, so it is already constructed when ScriptedGame is handed this test
    // as its WatchedTest.
    CardViews() : UiTest(1280, 720), ScriptedGame(static_cast<WatchedTest&>(*this)) {
        Localization::ParceResourceFolder("en", Localization::kFallbackFolder);
        for (const char* atlas : {"cards", "main", "tuning", "shop", "buttons"}) {
            Atlas::LockTemporary(std::string("textures/gui/atlas/") + atlas + "/", atlas);
        }
        // Copies enough for an upgrade, and the hold that carries cards into the deck.
        Json& owned = playerJson()["cards"]["owned"]["list"];
        owned.Append(J(R"({"id": 42, "level": 2, "count": 500})"));
        owned.Append(J(R"({"id": 7, "level": 3, "count": 2})"));
        // The flag's bit is not in 1031, so the OR adds it: 1031 + 16 = 1047. Like the cards
        // above, it has to be in place before Load() reads the JSON.
        playerJson()["flg"]["f"] = 1031 | kPersonalQuestsFlag;
        Load();
        Step(0);
    }

    // Takes the pending reports and judges them before the base class finishes. A report passes if
    // it contains at least one of the listed names; any other fails the test and is printed in
    // full.
    void TearDown() override {
        // Sprites of the general interface are drawn elsewhere; only these views' own must be here.
        for (const std::string& report : TakeReports()) {
            bool general = false;
            for (const char* name : {"window.canvas", "window.block", "window.subblock", "window.overlay",
                                     "canvas.simple", "canvas.card_progress_bar", "atlas/buttons/"}) {
                general = general || report.find(name) != std::string::npos;
            }
            EXPECT_TRUE(general) << report;
        }
        UiTest::TearDown();
    }

    // The card must be in the player's list, because the result of GetCard() is dereferenced
    // unchecked. For cards that may be missing, call GetCard() and test the result.
    static PlayerOwnedCard& Owned(CardID id) { return *Player().Cards->storage.GetCard(id); }

    /// Lets the fades end.
    void Settle(float seconds = 0.4f) {
        // Time goes in steps of 0.05 seconds rather than one leap, so that animations and actions
        // that follow one another each get frames of their own.
        for (float time = 0; time < seconds; time += 0.05f) {
            Step(0.05f);
        }
    }

    void Save(std::string_view step) { Engine::SavePicture(Picture(), step, "Cards"); }
};

TEST_F(CardViews, DetailCardsShowTheirTierStateAndProgress) {
    Element& sheet = *Add({"sheet", "size:100%;"});
    // Lays the cards out six to a row in units of the screen's height. Index 7, for example, is
    // column 1 of row 1: left 0.02 + 0.27 = 0.29, top 0.02 + 0.34 = 0.36.
    const auto place = [&](Element& card, int index) {
        card.Left(ScreenHeight(0.02f + 0.27f * static_cast<float>(index % 6)))
            .Top(ScreenHeight(0.02f + 0.34f * static_cast<float>(index / 6)));
    };
    int index = 0;
    // One of each tier, as the shop and the rewards show them.
    std::vector<Ref<BasicDetailCard>> basic;
    for (const CardID id :
         {CardID::engine_default, CardID::engine_l4, CardID::turbo_large_t4, CardID::engine_v12}) {
        basic.push_back(sheet.Add<BasicDetailCard>({}, id));
        place(*basic.back(), index++);
    }
    basic.front()->CreateCardCount(3);
    // The player's: owned, upgradable, configurable, not in the list at all, and another player's.
    const Ref<OwnedDetailCard> owned = sheet.Add<OwnedDetailCard>({}, CardID::engine_l4);
    place(*owned, index++);
    const Ref<TuningOwnedDetailCard> upgradable =
        sheet.Add<TuningOwnedDetailCard>({}, Owned(CardID::turbo_large_t4));
    place(*upgradable, index++);
    const Ref<TuningOwnedDetailCard> configurable =
        sheet.Add<TuningOwnedDetailCard>({}, Owned(CardID::tires_standart));
    place(*configurable, index++);
    const Ref<OwnedDetailCard> unlisted = sheet.Add<OwnedDetailCard>({}, CardID::engine_v6);
    place(*unlisted, index++);
    const Ref<OpDetailCard> opponent = sheet.Add<OpDetailCard>({}, CardID::engine_v12, 7);
    place(*opponent, index++);
    const Ref<TuningOwnedDetailCard> locked = sheet.Add<TuningOwnedDetailCard>({}, Owned(CardID::engine_v12));
    // The same prefab as the opponent's card before it, but switched off as one that the car
    // cannot use. This is done before Appear(), so the lock is there from the first frame.
    locked->DeactivateCard();
    place(*locked, index++);
    for (BasicDetailCard* card : std::initializer_list<BasicDetailCard*>{
             basic[0].get(), basic[1].get(), basic[2].get(), basic[3].get(), owned.get(), upgradable.get(),
             configurable.get(), unlisted.get(), opponent.get(), locked.get()}) {
        card->Appear();
    }
    Settle();
    Save("detail-cards");

    // Each tier has a frame of its own colour.
    EXPECT_NE(basic[1]->gradeColor, basic[2]->gradeColor);
    EXPECT_NE(basic[2]->gradeColor, basic[3]->gradeColor);
    const auto* name = dynamic_cast<Label*>(basic[3]->GetChild("detailCanvas/detailNameHolder/detailName"));
    // Stops the test here if the path leads to no label, as the checks below dereference it.
    ASSERT_TRUE(name);
    EXPECT_EQ(name->color(), ColorUtils::tierEpicColor);
    EXPECT_EQ(name->text(), "V12 engine");
    // Only a card with settings has the gear.
    EXPECT_TRUE(configurable->GetChild("detailCanvas/settingsIcon"));
    EXPECT_FALSE(upgradable->GetChild("detailCanvas/settingsIcon"));
    // The copies against the next level's price; none for a card that the player's list lacks.
    ASSERT_TRUE(owned->progressBar());
    // The player starts with three copies of this card, and the maximum is the price in copies of
    // the next level.
    EXPECT_EQ(owned->progressBar()->curValue(), 3);
    EXPECT_EQ(owned->progressBar()->maxValue(), Owned(CardID::engine_l4).upgradeCost().cardCount);
    EXPECT_FALSE(unlisted->ownedCard());
    EXPECT_FALSE(unlisted->progressBar());
    // An upgradable card bounces its arrow, unless the car cannot use it.
    ASSERT_TRUE(upgradable->levelUpArrow());
    EXPECT_TRUE(upgradable->arrowJumps());
    EXPECT_TRUE(locked->deactivated());
    EXPECT_FALSE(locked->arrowJumps());
    EXPECT_TRUE(locked->GetChild("lockedIcon"));

    // More copies move the bar at once.
    Owned(CardID::engine_l4).IncremenrCount(2);
    Settle(1);
    // 3 + 2 = 5: the widget was not rebuilt, so it must be following the player's record of the
    // card.
    EXPECT_EQ(owned->progressBar()->curValue(), 5);
}

TEST_F(CardViews, StatsStripCountsAndDropsAChangeBackWhileTheCardWindowIsOpen) {
    const Ref<CarStateBlock> strip = Add<CarStateBlock>({});
    strip->Style("c:0sh;m:0sh;");
    // SetStates() gives the figures to start from, with nothing to count; ChangeStates() then
    // counts from them to the new ones.
    strip->SetStates({.twr = 400, .grip = 300, .gearbox = 250});
    strip->Appear();
    Settle();

    // A faster shift is a gain, shown green with its minus sign; more grip too.
    strip->ChangeStates({.twr = 400, .grip = 340, .gearbox = 200});
    Step(0.1f);
    // 200 - 250 = -50. For the gearbox a smaller number is better, so the colour must go by gain
    // or loss and not by the sign.
    EXPECT_EQ(strip->labelTransmission().deltaLabel().text(), "-50");
    EXPECT_GT(strip->labelTransmission().deltaLabel().color().g, 0.9f);
    EXPECT_EQ(strip->labelGrip().deltaLabel().text(), "+40");
    Step(0.05f);
    Save("stats-strip-counting");
    Settle(1);
    EXPECT_FALSE(strip->labelGrip().counting());
    EXPECT_EQ(strip->labelGrip().text(), "340");

    // While a card's window is open the change waits; a change back to the car's figure drops it.
    const Ref<CardWindow> window = Make<CardWindow>(Owned(CardID::engine_l4));
    ASSERT_TRUE(CardWindow::cardWindowOpened());
    strip->ChangeStates({.twr = 450, .grip = 360, .gearbox = 200});
    // Grip was 340 and now waits at 360. Power goes to 450 and then back to the 400 still on
    // display, which leaves it with nothing to wait for.
    EXPECT_EQ(strip->labelGrip().waitingValue(), 360);
    strip->ChangeStates({.twr = 400, .grip = 360, .gearbox = 200});
    EXPECT_FALSE(strip->labelTwr().waitingValue());
    window->Close();
    // The window tells that it has gone only once it has faded.
    Settle(0.25f);
    // The fade is still running after 0.25 seconds and over 0.1 seconds later. Until then the
    // strip must hold its change, or the counting would run hidden behind the window.
    EXPECT_TRUE(CardWindow::cardWindowOpened());
    EXPECT_FALSE(strip->labelGrip().counting());
    Settle(0.1f);
    EXPECT_FALSE(CardWindow::cardWindowOpened());
    // The dropped change must not come back when the window goes: power stays still at 400 while
    // grip starts to count.
    EXPECT_FALSE(strip->labelTwr().counting());
    EXPECT_EQ(strip->labelTwr().text(), "400");
    EXPECT_TRUE(strip->labelGrip().counting());
    Settle(1);
    EXPECT_EQ(strip->labelGrip().text(), "360");
    Save("stats-strip");
}

TEST_F(CardViews, StatsStripEndsASmallGainEarlyAndCountsALossInFull) {
    const Ref<CarStateBlock> strip = Add<CarStateBlock>({});
    strip->SetStates({.twr = 400, .grip = 300, .gearbox = 250});
    strip->Appear();
    Settle();

    // A gain stops once the number below the target is shown; a loss comes down from above, all the way.
    strip->ChangeStates({.twr = 405, .grip = 250, .gearbox = 250});
    // At this frame the two figures are in different states: the gain of 5 has finished, while the
    // loss of 50 is still on its way and needs the 14 frames below.
    StepFrames(24);
    EXPECT_FALSE(strip->labelTwr().counting());
    EXPECT_EQ(strip->labelTwr().text(), "405");
    ASSERT_TRUE(strip->labelGrip().counting());
    EXPECT_EQ(strip->labelGrip().deltaLabel().text(), "-50");
    EXPECT_GT(strip->labelGrip().deltaLabel().color().r, 0.9f);
    // A loss comes down to its target from above, so the number shown may never be under 250 on
    // the way.
    EXPECT_GE(std::stoi(strip->labelGrip().text()), 250);
    StepFrames(14);
    EXPECT_FALSE(strip->labelGrip().counting());
    EXPECT_EQ(strip->labelGrip().text(), "250");
}

TEST_F(CardViews, DeckSelectorFollowsTheActiveDeckAfterAnUndo) {
    Element& holder = *Add({"holder", "size:100%;"});
    const Ref<PlayerTuningSections> sections = Make<PlayerTuningSections>(holder, Action(), Action());
    sections->Appear();
    Settle();
    // The reference is kept through the choice and its undo, so the same buttons must be updated
    // in place.
    DeckSelector& presets = sections->presetMenu();
    EXPECT_TRUE(presets.button(0).selected());

    Tap(presets.button(2));
    Settle(0.3f);
    // The deck has changed although the command has not been answered yet. This is the state that
    // the refusal below has to take back.
    EXPECT_EQ(Player().Cards->activeDeck().index, 2);
    EXPECT_TRUE(presets.button(2).selected());
    Settle();
    Save("deck-selector");

    Refuse();
    // One short step is enough for the selector to notice that the active deck has gone back to 0.
    Step(0.1f);
    EXPECT_EQ(Player().Cards->activeDeck().index, 0);
    EXPECT_TRUE(presets.button(0).selected());
    EXPECT_FALSE(presets.button(2).selected());
    // The lit button is the real one again, so the other can be chosen once more.
    Settle(1);
    // If the selector still took preset 2 for the chosen one after the undo, this tap would do
    // nothing.
    Tap(presets.button(2));
    Settle(0.3f);
    EXPECT_EQ(Player().Cards->activeDeck().index, 2);
}

TEST_F(CardViews, ALockedSlotsShadeComesAndGoesWithIt) {
    const Ref<EmptySlot> slot = Add<EmptySlot>({}, DeckSlot::equipment_3, true, 1.0f);
    Element& shade = *slot->GetChild("dark");
    // The shade starts fully transparent, so that it fades in with the slot instead of standing
    // there before Appear().
    EXPECT_EQ(shade.color().a, 0);
    slot->Appear();
    Settle(0.5f);
    EXPECT_NEAR(shade.color().a, 0.533f, 0.01f);
    slot->Desappear();
    Settle(0.5f);
    EXPECT_EQ(shade.color().a, 0) << "no dark box is left behind by a tile that has gone";
}

TEST_F(CardViews, DraggingACardIntoAnEmptySlotPlacesIt) {
    Element& holder = *Add({"holder", "size:100%;"});
    const Ref<PlayerTuningSections> sections = Make<PlayerTuningSections>(holder, Action(), Action());
    sections->Appear();
    // A spare card beside the deck, as the spare list holds it.
    Element& spare = *Add({"spare", "r:0.02sh;m:0sh;w:0.26sh;h:0.32sh;"});
    const Ref<TuningOwnedDetailCard> turbo =
        spare.Add<TuningOwnedDetailCard>({}, Owned(CardID::turbo_large_t4));
    turbo->Appear();
    Settle();
    // Finds a slot by its type, not its position in the grid. Tiles of other kinds give a null
    // cast and are skipped, and a missing slot throws, so callers may use the reference without a
    // check.
    auto slotOf = [&](DeckSlot slot) -> TuningCardSlot& {
        for (const Ref<SlotTile>& tile : sections->slotsBlock().grid().tiles()) {
            if (auto* found = dynamic_cast<TuningCardSlot*>(tile.get()); found && found->slotType == slot) {
                return *found;
            }
        }
        throw std::logic_error("No such slot");
    };
    TuningCardSlot& compressor = slotOf(DeckSlot::compressor);
    ASSERT_TRUE(compressor.emptySlot());
    EXPECT_TRUE(slotOf(DeckSlot::engine).card());

    // Held still, the card comes off its list; the fitting slot lights up and the engine's does not.
    Press(MiddleOf(*turbo));
    // The hold has to outlast the delay that tells a drag from a tap: 0.8 seconds picks the card
    // up, while 0.5 seconds in the next test is still a tap.
    Settle(0.8f);
    ASSERT_TRUE(turbo->draged());
    MoveTo(MiddleOf(compressor));
    // The slot learns of the card above it while time is stepped, so the step must come between
    // the move and the check.
    Step(0.05f);
    EXPECT_TRUE(compressor.selected());
    EXPECT_FALSE(slotOf(DeckSlot::engine).shaking());
    Save("dragging-into-slot");
    Lift(MiddleOf(compressor));
    Step(0.05f);

    // Exactly one command may be sent for the drop. The local deck is checked next, as it must
    // hold the card without waiting for an answer.
    EXPECT_EQ(Queued(), std::vector<std::string>{"deck.placeCard"});
    EXPECT_EQ(Player().Cards->activeDeck().GetCard(DeckSlot::compressor)->Id, CardID::turbo_large_t4);
    ASSERT_TRUE(compressor.card());
    EXPECT_FALSE(compressor.selected());
    turbo->Remove();
    Settle();
    Save("card-in-slot");
}

TEST_F(CardViews, AShortHoldTapsAndACardDroppedNowhereFliesBackAndTakesNoDragOnTheWay) {
    Element& spare = *Add({"spare", "r:0.02sh;m:0sh;w:0.26sh;h:0.32sh;"});
    const Ref<TuningOwnedDetailCard> turbo =
        spare.Add<TuningOwnedDetailCard>({}, Owned(CardID::turbo_large_t4));
    int taps = 0;
    turbo->SetTapAction({turbo.get(), [&] { ++taps; }}, true);
    turbo->Appear();
    Settle();
    // Noted after the card has settled, to have an exact place to compare with once it has flown
    // back.
    const Vector2 home = turbo->v2Position();

    Press(MiddleOf(*turbo));
    Settle(0.5f);
    Lift(MiddleOf(*turbo));
    Settle();
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(turbo->draged());

    Press(MiddleOf(*turbo));
    Settle(0.8f);
    ASSERT_TRUE(turbo->draged());
    // A point towards the left of the screen, away from the spare holder at the right edge; this
    // test has no deck, so no slot can take the card.
    const Vector2 nowhere(300, 200);
    MoveTo(nowhere);
    Step(0.05f);
    Lift(nowhere);
    Step(0.05f);
    EXPECT_FALSE(turbo->draged());
    EXPECT_EQ(taps, 1) << "the drag took the tap";
    // A finger on the card while it flies back does not pick it up again.
    Press(MiddleOf(*turbo));
    Settle(0.8f);
    EXPECT_FALSE(turbo->draged());
    Lift(MiddleOf(*turbo));
    Settle();
    // A dragged card leaves its list, so it has to return to its former parent as well as to its
    // former place.
    EXPECT_EQ(turbo->parentNode(), &spare);
    EXPECT_NEAR(turbo->v2Position().x, home.x, 0.5f);
    EXPECT_NEAR(turbo->v2Position().y, home.y, 0.5f);
    turbo->Remove();
}

TEST_F(CardViews, ASlotWhoseCardThePlayerLacksStaysEmpty) {
    Element& holder = *Add({"holder", "size:100%;"});
    const Ref<PlayerTuningSections> sections = Make<PlayerTuningSections>(holder, Action(), Action());
    sections->Appear();
    Settle();
    // Looks the tile up at every call instead of keeping a reference, so the checks after the deck
    // changes hold even if the grid has put another tile there.
    auto engineSlot = [&]() -> TuningCardSlot& {
        for (const Ref<SlotTile>& tile : sections->slotsBlock().grid().tiles()) {
            if (auto* found = dynamic_cast<TuningCardSlot*>(tile.get());
                found && found->slotType == DeckSlot::engine) {
                return *found;
            }
        }
        throw std::logic_error("No engine slot");
    };
    ASSERT_TRUE(engineSlot().card());

    // The deck names an engine that the player's list does not hold: nothing to show or drag.
    ASSERT_FALSE(Player().Cards->storage.GetCard(CardID::engine_v6));
    // The deck is changed directly, with no touch and no command, so the slot has to notice it by
    // itself in the steps that follow.
    ASSERT_TRUE(
        Player().Cards->activeDeck().TrySetCard(DeckSlot::engine, Cards::GetPrefab(CardID::engine_v6)));
    Settle();
    EXPECT_FALSE(engineSlot().card());
    EXPECT_TRUE(engineSlot().emptySlot());
}

TEST_F(CardViews, ReadOnlyDeckAndCardRewardWindow) {
    Element& holder = *Add({"profile", "l:0.05sh;m:0sh;w:0.8sh;h:0.56sh;"});
    // Each entry is a card and its level. The fifth equipment slot is filled on purpose, although
    // the view is told that the car has three.
    DeckSnapshot deck;
    deck.engine = {CardID::engine_v8, 5};
    deck.compressor = {CardID::turbo_twin_t3, 3};
    deck.tires = {CardID::tires_default, 1};
    deck.equpment_1 = {CardID::filter_high_flow, 2};
    deck.equpment_5 = {CardID::coller_nitro, 4};
    const Ref<SmallTuningInfo> view = Make<SmallTuningInfo>(deck, 3, holder);
    view->Appear();
    Settle();
    // A stock part shows as an empty slot.
    EXPECT_EQ(view->slotBlock().tiles().size(), 8U);
    // Tile 5 is the tyres, whose default part counts as nothing fitted, while tile 0 holds a real
    // engine card.
    EXPECT_TRUE(view->slotBlock().tiles()[5]->GetChild("EmptySlot"));
    EXPECT_TRUE(view->slotBlock().tiles()[0]->GetChild("SmallDetailCard"));
    Save("read-only-deck");

    // Equipment beyond the car's three slots is not on it.
    view->ChangeSection(1);
    Settle(0.6f);
    EXPECT_TRUE(view->slotBlock().tiles()[0]->GetChild("SmallDetailCard"));
    // Index 4 is past the car's three slots, so the tile stays empty although the snapshot names a
    // card for it.
    EXPECT_TRUE(view->slotBlock().tiles()[4]->GetChild("EmptySlot"));
    Save("read-only-equipment");
    // The deck view is cleared away before the reward window opens, to keep it out of the next
    // picture.
    holder.Remove();

    int taken = 0;
    const Ref<CardRewardWindow> window =
        Make<CardRewardWindow>(RewardCard{CardID::turbo_twin_t3, 5}, "Stage 4 reward");
    window->SetTakeRewardAction({owner, [&] { ++taken; }});
    Settle();
    Save("card-reward-window");
    Tap(window->actionButton());
    // The reward is taken soon after the tap, while the window stays open for its closing
    // animation. The longer wait below lets that end.
    Settle(0.3f);
    EXPECT_EQ(taken, 1);
    EXPECT_FALSE(window->closed());
    Settle(1.2f);
    EXPECT_TRUE(window->closed());
}

TEST_F(CardViews, ARimIsRenderedOnTheFirstFrameThatItIsReallyShown) {
    Car::AppStarted();
    Element& holder = *Add({"rims", "l:0.1sh;m:0sh;size:0.3sh;"});
    // The holder is hidden, not the icon: the icon appears as usual and has to find out that an
    // ancestor keeps it from view.
    holder.Hide();
    const int disc = Cars::catalogue().discs().front().Id;
    const Ref<DiscIcon> icon = holder.Add<DiscIcon>({"discIcon", "size:100%;"}, disc, PaintID::gloss_white);
    icon->Appear();
    Settle();
    EXPECT_FALSE(icon->iconReady()) << "a rim inside a hidden holder is not drawn";
    EXPECT_FALSE(icon->txr());

    holder.Show();
    // A single step after the holder is shown must be enough to start the rendering. The picture
    // itself is checked after a longer wait.
    Step(0.05f);
    EXPECT_TRUE(icon->iconReady());
    Settle();
    EXPECT_TRUE(icon->txr()) << "the rendered rim becomes the icon's picture";
    icon->Remove();
    holder.Remove();
}

}  // namespace
}  // namespace Tavro::UI
