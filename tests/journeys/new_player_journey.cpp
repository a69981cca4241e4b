/*
 * Plays one long session from the first launch to the tenth rated race after the lessons, then
 * compares the client's figures with the server's. The steps tap or type as a player does, wait on
 * a condition until the game shows the result, and mostly start from the hub, so they depend on
 * the order in which the test calls them. Chest timers are passed by advancing the clock. The
 * counters that the steps fill only feed the outcome recorded at the end, while the checks read
 * the player's state and the server.
 */
#include <set>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "engine/input/virtual_input.h"
#include "framework/application.h"
#include "framework/localization.h"
#include "framework/net/command_manager.h"
#include "game/game.h"
#include "game/player/chests.h"
#include "game/player/common_data.h"
#include "game/player/consumables.h"
#include "game/player/flags.h"
#include "game/player/personal_quests.h"
#include "game/player/player_cards.h"
#include "game/player/player_owned_card.h"
#include "game/player/player_state.h"
#include "game/player/statistic.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/stack/screen_manager.h"
#include "game_ui/windows/window.h"
#include "race/cards/live_deck.h"
#include "race/client/car_physic_view.h"
#include "race/client/race_client.h"
#include "race/race_env.h"
#include "screens/arena/change_arena.h"
#include "screens/common/card_window/card_window.h"
#include "screens/common/cards/owned_detail_card.h"
#include "screens/garage/tuning/owned_details_list.h"
#include "screens/garage/tuning/tuning_screen.h"
#include "screens/home/chests/chests_block.h"
#include "screens/home/home_screen.h"
#include "screens/rewards/quests/quest_panel.h"
#include "screens/rewards/quests/quest_slot_cards.h"
#include "screens/rewards/reveal/chest_reward_screens.h"
#include "tests/journeys/support/lesson_journey.h"
#include "tutorial/car_select.h"
#include "tutorial/scripts/account_lessons.h"
#include "tutorial/scripts/card_lessons.h"
#include "tutorial/scripts/first_steps.h"
#include "tutorial/scripts/hub_lesson.h"
#include "ui/element.h"
#include "ui/gui.h"
#include "ui/text/label.h"

namespace Tavro {
namespace {

using enum PlayerFlagFeature;

/// Rated races after the lessons.
constexpr int kRaces = 10;

/// A player who has just installed the game: the privacy window, the lessons as their hints lead, and then
/// race after race, with what was won spent between them as a player spends it.
class NewPlayerJourney : public LessonJourney {
protected:
    /// The hub, clear of the special offer that it opens by itself after a few visits, which the player
    /// looks at and closes.
    void BackAtTheHub() {
        // The half second after the hub is there gives a window that opens by itself time to come
        // up. Checked at once, the hub could look clear and then be covered just before the
        // caller's next tap.
        WaitForTheHub();
        Pass(0.5);
        // A window that comes with a lesson's highlight is left open, because the back key below
        // is meant for an offer only.
        if (UI::Window::windowOpenned && !Find("tutorHighlight")) {
            Pass(1);
            PictureOnce("special-offer");
            Back();
            // The open flag and the shade behind the window are two separate conditions, so both
            // are waited for before the hub counts as clear.
            WaitUntil([] { return !UI::Window::windowOpenned; }, "the offer to close");
            WaitForUncovered();
        }
    }
    void WaitForUncovered() {
        WaitUntil([] { return !Find("window shader"); }, "the window to go");
    }
    // False while there is no command manager too, so a wait on this lasts through such a gap and
    // does not take it for an empty queue.
    static bool Settled() {
        const Ref<CommandManager>& commands = CommandManager::instance();
        return commands && commands->commands().empty();
    }

    // The lessons.

    void PlayTheTrainingRace() {
        WaitUntil([] { return Race() && Client() && Uncovered(); }, "the training race");
        PictureOnce("training-race");
        FollowTheLessons(true);
        LeaveTheRace("training");
        EXPECT_TRUE(Knows(gameFirstStart));
    }

    /// The result's next buttons, each screen pictured the first time, until the race has gone.
    void LeaveTheRace(std::string_view race) {
        // A button that is not there gives false as well, since the cast of a null pointer is
        // null. One that is shown but not yet active would ignore the tap, so it does not count
        // either.
        const auto nextTakesTouches = [] {
            const auto* next = dynamic_cast<const UI::Pressable*>(Find("buttonNEXT"));
            return next && next->controller().active;
        };
        // The number of result screens is not assumed: the loop goes on until the race is gone.
        // The counter only tells the pictures apart, as in race-3-result-1 and race-3-result-2.
        for (int screen = 1; Race(); ++screen) {
            // The race's end satisfies the wait too, because after the last tap there is no
            // further button to wait for. That is why the race is checked again before the tap.
            WaitUntil([&] { return !Race() || nextTakesTouches(); }, "the way out of the race");
            if (Race()) {
                Pass(0.5);
                PictureOnce(fmt::format("{}-result-{}", race, screen));
                Tap("buttonNEXT");
            }
        }
    }

    /// Hears the guide, takes the car that it shows first and hears it out.
    void TakeTheFirstCar() {
        WaitUntil(
            [] {
                // The cast gives null while another environment, or none, is current, so the wait
                // simply goes on until the showroom has been loaded.
                auto* showroom = dynamic_cast<Tutorial::CarSelect*>(Environment::current());
                return showroom && showroom->ready() && Uncovered();
            },
            "the showroom");
        WaitFor("dialogueNext");
        PictureOnce("showroom-greeting");
        Tap("dialogueNext");
        WaitFor("takeButton");
        PictureOnce("showroom-choice");
        Tap("takeButton");
        // The farewell has the same button name as the greeting. Tapping takeButton in between is
        // what tells the two dialogues apart, so these steps cannot change places.
        WaitFor("dialogueNext");
        PictureOnce("showroom-farewell");
        Tap("dialogueNext");
        WaitUntil([] { return Knows(gameSelectCar); }, "the first car");
    }

    void TheFirstRatedRace() {
        WaitForTheHub();
        WaitForTheGuide("tutorial.race.1stmmr.button.hint", Tutorial::FirstMmrRace::kFirstShowDelay);
        PictureOnce("hub-race-hint");
        Tap("RaceButton");
        // The lesson's race goes by the number 0 and is filed under won or lost like the others,
        // so the two counts at the end add up to 11, not to kRaces.
        DriveARace(0, true);
        EXPECT_TRUE(Knows(gameFirstMmrRace));
    }

    void TheFirstChest() {
        WaitForTheHub();
        WaitForTheGuide("tutorial.chest.1st.hint.1");
        PictureOnce("hub-chest-hint");
        Hands::Tap(UI::HomeScreen::current().chests().slot(0));
        // Either button shows that the window is up: a chest that still has to be started offers
        // the first, one that can be emptied the second. The start is tapped only if it is
        // offered.
        WaitUntil([] { return Find("StartOpenButton") || Find("TakeRewardButton"); }, "the chest window");
        PictureOnce("chest-window-hint");
        if (Find("StartOpenButton")) {
            Tap("StartOpenButton");
        }
        // The front slot is the one whose tile was tapped above. Its state tells when the server's
        // answer has reached the player's data.
        ChestSlot& slot = *Player().Chests->slots.front();
        WaitUntil([&] { return slot.State.value() != BoxSlotState::idle; }, "the chest to open");
        if (slot.State.value() == BoxSlotState::opening) {
            PictureOnce("chest-window-opening-hint");
            // Moves the clock one past the end of the timer. With the end at 1000 and the server's
            // time at 940 it advances by 61, so the chest is due for certain and not just on the
            // edge.
            clock().Advance(slot.ComplitionTime() - Application::serverTime() + 1);
        }
        Tap("TakeRewardButton");
        TakeTheReveal();
        WaitForTheHub();
        EXPECT_TRUE(Knows(gameFirstPersChest));
    }

    // Fits the first spare card under the lesson's guidance. The waits on the lesson's delays let
    // its hints come up before the pictures are taken.
    void TheFirstCard() {
        WaitForTheHub();
        WaitForTheGuide("tutorial.tuning.hint.1");
        PictureOnce("hub-tuning-hint");
        Tap("buttonTuning");
        WaitUntil([] { return Tuning() && UI::ScreenManager::AllowChange(); }, "the tuning screen");
        WaitForTheGuide("", Tutorial::CardInstall::kTuningShowDelay);
        PictureOnce("tuning-hint");
        // Leaves this step before front() is called on an empty list, which would be undefined
        // behaviour.
        ASSERT_FALSE(Tuning()->sparesBlock().inventary().empty());
        Hands::Tap(*Tuning()->sparesBlock().inventary().front());
        WaitUntil([] { return UI::CardWindow::cardWindowOpened(); }, "the card window");
        Pass(Tutorial::CardInstall::kCardWindowDelay + 0.5);
        PictureOnce("card-window-hint");
        Tap("SetCardButton");
        // Both conditions matter: with the card window still open, the back key that follows would
        // go to that window and not leave the tuning screen.
        WaitUntil([] { return Knows(cardsInstall) && !UI::CardWindow::cardWindowOpened(); },
                  "the card on the car");
        Back();
        WaitForTheHub();
    }

    // The races.

    /// From the race button's tap to the hub. `well` drives in the green with nitro; otherwise as a learner
    /// does: the pedal down through the countdown, each shift late, no nitro.
    void DriveARace(int race, bool well) {
        WaitUntil([] { return Race() && Client() && Uncovered(); }, "the race");
        PictureOnce("race-lobby");
        // Read before the driving, so that a changed count after the race means a win and an equal
        // one a loss.
        const int wins = Player().Statistic->winsCount.value();
        if (well) {
            DriveInTheGreen(race > 0);
        } else {
            DriveLate();
        }
        PictureOnce(well ? "race-end-well" : "race-end-late");
        LeaveTheRace(fmt::format("race-{}", race));
        // A new arena is celebrated on the way.
        WaitUntil([] { return AtHome() && UI::ScreenManager::AllowChange(); }, "the way home");
        const bool won = Player().Statistic->winsCount.value() != wins;
        (won ? won_ : lost_).push_back(race);
    }

    // Holds the throttle down from before the start to the end of the race. The condition given to
    // the wait does the driving: it is run again and again, taps the shifter when a shift is due,
    // and returns true only once the race has ended.
    void DriveLate() {
        const Vector2 throttle = MiddleOf(WaitFor("Throttke"));
        Press(throttle, kThrottleFinger);
        const auto drive = [&] {
            if (Ended()) {
                return true;
            }
            RaceClient* client = Client();
            // There may be no client yet, or the car may not be under way. Nothing is tapped then
            // and the wait goes on.
            if (!client || !Driving()) {
                return false;
            }
            const CarPhysicView& car = *client->player().physicView;
            const int gear = car.gearIndex();
            // The gear must equal the target gear, so that a shift already asked for is not asked
            // for twice. In gear 2 with target 3 nothing is tapped; once the gear is 3 as well,
            // the next late phase brings the next tap.
            if (car.started() && gear == client->playerControll.targetGear() &&
                car.shiftingPhase() == ShiftingPhase::late) {
                if (UI::Element* shifter = Find("Shifter")) {
                    Hands::Tap(*shifter);
                }
            }
            return false;
        };
        WaitUntil(drive, "the end of the race");
        // The same finger that was pressed has to be lifted, or it would still be down when the
        // result's buttons are tapped.
        Lift(throttle, kThrottleFinger);
    }

    // Between races.

    static UI::TuningScreen* Tuning() { return UI::ScreenManager::Current<UI::TuningScreen>(); }
    /// Whatever comes up on the way back to the hub: a new arena is looked at and closed with its cross, a
    /// lesson is followed, an offer is closed.
    void SeeWhatTheHubShows(int race) {
        Pass(2);
        // Runs at most four rounds, and none if the hub is in front with no window open. Whatever
        // is still up after that has to go within the waits below, which fail otherwise.
        for (int shown = 1; shown < 5 && (UI::Window::windowOpenned || !AtTheHub()); ++shown) {
            if (UI::ScreenManager::Current<UI::Arena::ChangeArena>()) {
                Pass(UI::Arena::ChangeArena::kCardsAt + 1);
                PictureOnce("new-arena");
                Tap("buttonClose");
            } else if (Find("tutorHighlight") && !Knows(gamePersonalNamed)) {
                // The highlight does not say which lesson it belongs to, so it is taken for the
                // naming one as long as that flag is not set. Afterwards a highlight falls through
                // to the back key.
                ChooseAName();
            } else {
                PictureOnce(fmt::format("after-race-{}-shown-{}", race, shown));
                Back();
            }
            Pass(1.5);
        }
        WaitForTheHub();
        WaitUntil([] { return !UI::Window::windowOpenned; }, "the hub's windows to close");
    }

    /// The guide asks for a name once the second arena is reached; the player card opens its window.
    void ChooseAName() {
        Pass(Tutorial::NamePlayer::kDialogueDelay + 0.5);
        PictureOnce("hub-name-hint");
        Tap("PlayerInfoBlock");
        WaitFor("changeButton");
        PictureOnce("name-window");
        Tap("changeButton");
        // The bound comes from the player's state and not from the field being edited, so it stays
        // put while the field shrinks. A name of size 6 gets 6 presses; a bound that shrank along
        // with the text would stop after 3.
        for (std::size_t i = 0; i < Player().Common->name.value().size(); ++i) {
            Engine::VirtualInput::PressKey(Engine::Key::backspace);
        }
        Engine::VirtualInput::Type("Learner");
        Engine::VirtualInput::PressKey(Engine::Key::enter);
        // The flag and the closed window together show that the name was accepted, so the stored
        // name can be compared right after.
        WaitUntil([] { return Knows(gamePersonalNamed) && !UI::Window::windowOpenned; }, "the new name");
        EXPECT_EQ(Player().Common->name.value(), "Learner");
        PictureOnce("hub-named");
    }

    // Needs the reward button to have been tapped already, and ends on the hub. Callers can go
    // straight on to the next chest.
    void TakeTheReveal() {
        WaitUntil([] { return Reveal() && Reveal()->rewardBlock(); }, "the reveal");
        Pass(1.2);
        PictureOnce("reveal-first");
        // The screen is looked up on each call and may be missing, which counts as not accepting.
        const auto accepts = [] { return Reveal() && Reveal()->acceptButton().isButtonActive(); };
        // The number of rewards is not known here, so it taps until the accept button is active.
        // The limit of 30 taps, 1.6 s apart, ends a reveal that never gets there after 48 s of
        // game time.
        for (int block = 0; block < 30 && !accepts(); ++block) {
            Hands::Tap(Vector2(200, 360));
            Pass(1.6);
        }
        ASSERT_TRUE(accepts());
        PictureOnce("reveal-all");
        Tap("button_accept");
        WaitForTheHub();
        // Counted only after the hub is back, so a reveal that fails the assertion above adds
        // nothing.
        ++chestsTaken_;
    }

    void TapChest(std::size_t index) {
        BackAtTheHub();
        const UI::Element& tile = UI::HomeScreen::current().chests().slot(index);
        // Waits until the tile is all but opaque, as one that is still fading in may not be ready
        // for the touch, and until no window lies over it.
        WaitUntil([&] { return tile.color().a > 0.99f && !UI::Window::windowOpenned; }, "the chest tile");
        Hands::Tap(tile);
        Pass(0.5);
    }

    /// Takes what is ready, pays in gold for what opens when `gold` and the purse allow it, or else waits
    /// the timer out, and starts the next.
    void SeeToTheChests(bool gold) {
        Chests& chests = *Player().Chests;
        // The first pass deals with chests that are opening or ready, and the second starts idle
        // ones. Kept apart, they let a chest that blocks the others be cleared before a new one is
        // considered.
        for (std::size_t i = 0; i < chests.slots.size(); ++i) {
            ChestSlot& slot = *chests.slots[i];
            if (slot.State.value() == BoxSlotState::opening) {
                // A purse that holds exactly the price is enough. The price is asked for at this
                // moment, next to the gold that is left after any chest paid for earlier in the
                // loop.
                if (gold && Player().Consumables->Gold.value() >= slot.forsedCost()) {
                    TapChest(i);
                    Pass(0.5);
                    // The window may come up without the paid button. It is then closed again, and
                    // the chest is waited out below like one that is not paid for.
                    if (Find("ForcedOpenButton")) {
                        PictureOnce("chest-window-opening-gold");
                        Tap("ForcedOpenButton");
                        ++chestsForGold_;
                        WaitUntil([&] { return slot.State.value() == BoxSlotState::ready; },
                                  "the chest paid");
                        Tap("TakeRewardButton");
                        TakeTheReveal();
                        // The chest has been emptied here, so the waiting and taking below must be
                        // skipped: its slot would not become ready again.
                        continue;
                    } else {
                        Back();
                        WaitForUncovered();
                    }
                }
                // The state is read again because the timer may have run out while the window was
                // open. The clock is then left alone.
                if (slot.State.value() == BoxSlotState::opening) {
                    clock().Advance(slot.ComplitionTime() - Application::serverTime() + 1);
                }
                WaitUntil([&] { return slot.State.value() == BoxSlotState::ready; }, "the chest to be ready");
                WaitForUncovered();
            }
            // Serves both the chests that were ready from the start and those whose timer was just
            // passed above.
            if (slot.State.value() == BoxSlotState::ready) {
                TapChest(i);
                PictureOnce("chest-window-ready");
                Tap("TakeRewardButton");
                TakeTheReveal();
            }
        }
        for (std::size_t i = 0; i < chests.slots.size(); ++i) {
            ChestSlot& slot = *chests.slots[i];
            // Only one chest runs on its timer at a time. Given three idle slots and gold for just
            // the first, that one is paid for and emptied, the second is started, and the third is
            // skipped because the second is now opening.
            if (slot.State.value() != BoxSlotState::idle || chests.Find(BoxSlotState::opening)) {
                continue;
            }
            TapChest(i);
            WaitFor("StartOpenButton");
            // A short chest only waits; a longer one can be opened for gold at once.
            if (gold && Find("ForcedOpenButton") && Player().Consumables->Gold.value() >= slot.forsedCost()) {
                PictureOnce("chest-window-gold");
                Tap("ForcedOpenButton");
                ++chestsForGold_;
                WaitUntil([&] { return slot.State.value() == BoxSlotState::ready; }, "the chest paid");
                Tap("TakeRewardButton");
                TakeTheReveal();
                continue;
            }
            PictureOnce("chest-window-idle");
            Tap("StartOpenButton");
            // The chest is left opening on purpose: the first pass of the next call finds it and
            // pays for it or passes its timer.
            WaitUntil([&] { return slot.State.value() == BoxSlotState::opening; }, "the chest to open");
            Back();
            WaitForUncovered();
        }
        WaitForTheHub();
    }

    void ClaimTheQuests() {
        BackAtTheHub();
        UI::QuestPanel& panel = UI::HomeScreen::current().questPanel();
        Tap("OpenQuestPanelButton");
        // Both conditions are needed, since the panel must be open and have stopped moving before
        // its slots can be tapped where they lie.
        WaitUntil([&] { return panel.opened() && !panel.inProcess(); }, "the quest panel");
        Pass(0.5);
        PictureOnce("quests");
        for (std::size_t i = 0; i < Player().QuestManager->slots.size(); ++i) {
            UI::QuestSlotBlock& block = panel.questSlot(i);
            if (block.activeTaskBlock() && block.activeTaskBlock()->getRewardButton()) {
                // Read before the tap, so the check below can show that the claim paid silver.
                const int silver = Player().Consumables->Silver.value();
                Hands::Tap(static_cast<const UI::Element&>(*block.activeTaskBlock()->getRewardButton()));
                // The wait below ends as soon as the slot is not updating, which is also true
                // before the claim has begun. The half second lets it begin first.
                Pass(0.5);
                WaitUntil(
                    [&] {
                        return Player().QuestManager->slots.at(i)->state.value() != QuestSlotState::updating;
                    },
                    "the quest claimed");
                EXPECT_GT(Player().Consumables->Silver.value(), silver);
                ++questsClaimed_;
                PictureOnce("quest-claimed");
            }
        }
        // The button that opened the panel also closes it, so it must be tapped exactly once more.
        Tap("OpenQuestPanelButton");
        WaitUntil([&] { return !panel.opened() && !panel.inProcess(); }, "the quest panel to close");
        Pass(1.2);
    }

    /// New cards into empty slots, then every card on the car that can be upgraded.
    void Tune() {
        BackAtTheHub();
        Tap("buttonTuning");
        WaitUntil([] { return Tuning() && Find("SparesBlock") && UI::ScreenManager::AllowChange(); },
                  "the tuning screen");
        Pass(0.5);
        PictureOnce("tuning");
        // Gives the first spare whose slot on the active deck is empty and which goes with the
        // cards already fitted, or null if there is none. A spare without a card gets the error
        // slot, and that test comes first, so the card is never dereferenced when null.
        const auto spareToFit = []() -> UI::TuningOwnedDetailCard* {
            const Deck& deck = Player().Cards->activeDeck();
            for (const Ref<UI::TuningOwnedDetailCard>& spare : Tuning()->sparesBlock().inventary()) {
                const CardPrefab* card = spare->ownedCard() ? spare->ownedCard()->prefab : nullptr;
                const DeckSlot slot = card ? deck.GetTargetSlot(*card) : DeckSlot::error;
                // A part that does not go with one fitted already only brings up the window that says so.
                if (slot != DeckSlot::error && !deck.GetCard(slot) && !CheckCompatibility(*card, deck)) {
                    return spare.get();
                }
            }
            return nullptr;
        };
        // The search starts afresh each round, because fitting a card changes both the spares and
        // the deck, and a card kept from the last round might be gone. At most 12 are fitted in
        // one visit.
        for (int fitted = 0; fitted < 12; ++fitted) {
            WaitForUncovered();
            UI::TuningOwnedDetailCard* spare = spareToFit();
            if (!spare) {
                break;
            }
            Pass(0.3);
            Hands::Tap(*spare);
            WaitUntil([] { return UI::CardWindow::cardWindowOpened(); }, "the card window");
            PictureOnce("card-window-spare");
            Tap("SetCardButton");
            // Waits for the command queue to empty too, so that the next search sees the deck with
            // this card in it and does not pick a second one for the same slot.
            WaitUntil([] { return !UI::CardWindow::cardWindowOpened() && Settled(); }, "the card fitted");
            ++cardsFitted_;
        }
        for (const DeckBinding& binding : Player().Cards->activeDeck().cards()) {
            PlayerOwnedCard* owned = Player().Cards->storage.GetCard(binding.card->Id);
            // The silver is compared again for each card, since earlier upgrades spend it. With
            // 500 silver and two cards that cost 300 each, the first is upgraded and the second
            // skipped at 200.
            if (!owned || !owned->readyToUpgrade.value() ||
                Player().Consumables->Silver.value() < owned->upgradeCost().silverCount) {
                continue;
            }
            // Taken before the tap, because the wait below looks for exactly one level more. Each
            // card goes up by one level at most per visit.
            const int level = owned->level.value();
            WaitForUncovered();
            Tap("slot." + EnumName(binding.slot));
            WaitUntil([] { return UI::CardWindow::cardWindowOpened(); }, "the card window");
            PictureOnce("card-window-upgrade");
            Tap("UpgradeButton");
            WaitUntil([&] { return owned->level.value() == level + 1 && Settled(); }, "the upgrade");
            Pass(1.5);
            PictureOnce("card-upgraded");
            // Unlike fitting, an upgrade leaves the card window open, so it has to be closed
            // before the next slot can be tapped. The later back key then leaves the tuning screen
            // itself.
            Back();
            WaitUntil([] { return !UI::CardWindow::cardWindowOpened(); }, "the card window to close");
            ++upgrades_;
        }
        WaitForUncovered();
        PictureOnce("tuning-after");
        Back();
        WaitForTheHub();
    }

    /// What the game shows equals what the server holds.
    void ExpectTheServersFigures() {
        // Settled would be true at once if a command had yet to be queued, so some time passes
        // before the queue is looked at.
        Pass(6);
        WaitUntil(Settled, "the commands to settle");
        const Server::Player& onServer = server().player();
        EXPECT_EQ(Player().Consumables->Gold.value(), onServer.gold);
        EXPECT_EQ(Player().Consumables->Silver.value(), onServer.silver);
        EXPECT_EQ(Player().Consumables->Keys.value(), onServer.keys);
        EXPECT_EQ(Player().Common->rating.value(), onServer.rating);
        // The server's cards lead the comparison: each must exist in the client's storage, and the
        // assertion stops before a missing one is dereferenced.
        for (const auto& [id, card] : onServer.garage.cards) {
            const PlayerOwnedCard* owned = Player().Cards->storage.GetCard(id);
            ASSERT_TRUE(owned) << EnumName(id);
            EXPECT_EQ(owned->level.value(), card.level) << EnumName(id);
            EXPECT_EQ(owned->cardsCount.value(), card.count) << EnumName(id);
        }
        for (std::size_t i = 0; i < onServer.chests.size(); ++i) {
            const ChestSlot& slot = *Player().Chests->slots.at(i);
            EXPECT_EQ(slot.State.value(), onServer.chests[i].state) << "slot " << i;
            // An empty slot holds no chest to compare, so the type is read only for the others,
            // and only once the client's chest is known to be there.
            if (onServer.chests[i].state != BoxSlotState::empty) {
                ASSERT_TRUE(slot.Chest.value()) << "slot " << i;
                EXPECT_EQ(slot.Chest.value()->type, onServer.chests[i].chest.type) << "slot " << i;
            }
        }
    }

    // Both lists hold race numbers, with 0 for the lesson's race, though only their sizes are
    // reported.
    std::vector<int> won_;
    std::vector<int> lost_;
    // Includes the lesson's chest and those paid for in gold, so chestsForGold_ is a part of this
    // number and not an addition to it.
    int chestsTaken_ = 0;
    int chestsForGold_ = 0;
    int questsClaimed_ = 0;
    // Counts what Tune fits; the card fitted during the lesson is not included.
    int cardsFitted_ = 0;
    int upgrades_ = 0;
};

TEST_F(NewPlayerJourney, LearnsTheGameAndRacesTenTimesSpendingWhatTheyWin) {
    Launch(players::Newcomer());
    WaitFor("acceptButton");
    PictureOnce("privacy");
    Tap("acceptButton");
    PlayTheTrainingRace();
    TakeTheFirstCar();
    TheFirstRatedRace();
    TheFirstChest();
    TheFirstCard();
    OpenTheQuests();
    Picture("hub-lessons-done");

    // Races 1, 2, 4 and 5 are driven late, and 3, 6 and 7 to 10 well, so both ways of driving are
    // followed by the spending at the hub.
    for (int race = 1; race <= kRaces; ++race) {
        SCOPED_TRACE(race);
        // A learner at first, better with each race, and lazy now and then.
        const bool well = race % 3 == 0 || race >= 7;
        BackAtTheHub();
        Tap("RaceButton");
        DriveARace(race, well);
        SeeWhatTheHubShows(race);
        Picture(fmt::format("hub-after-race-{}", race));
        // Gold is spent on chests after even races and timers are waited out after odd ones, which
        // takes both paths through the chest window.
        SeeToTheChests(race % 2 == 0);
        ClaimTheQuests();
        Tune();
    }
    // Comes after the last spending, when no step is left that could change the balances while
    // they are compared.
    ExpectTheServersFigures();
    Picture("hub-end");
    RecordProperty("outcome",
                   fmt::format("won {}, lost {}; chests {} ({} for gold), quests {}, cards fitted {}, "
                               "upgrades {}, rating {}",
                               won_.size(), lost_.size(), chestsTaken_, chestsForGold_, questsClaimed_,
                               cardsFitted_, upgrades_, Player().Common->rating.value()));
}

}  // namespace
}  // namespace Tavro
