/*
 * Plays the screens that follow a race, from the result through the reward to the return home, and
 * checks their figures, timing and ways out. The fixture pushes a race environment over a home
 * one; a test builds an `EndedRace` from claims, results and rewards, creates a screen from it and
 * lets time run. Leaving the last screen pops the race, so the tests take `home` being current as
 * proof of a proper exit. A test that goes on after that has to call `EnterRace()` first. Some
 * tests also save pictures along the way, which no check here reads.
 */
#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "catalogues/cars.h"
#include "core/text.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "framework/localization.h"
#include "game/meta/career_data.h"
#include "game/rewards/reward.h"
#include "game_ui/buttons/button_updater.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/buttons/sprite_button.h"
#include "game_ui/widgets/iconed_label.h"
#include "game_ui/widgets/racer_name.h"
#include "game_ui/windows/window.h"
#include "race/cars/car.h"
#include "race/cars/car_skin.h"
#include "race/client/race_state.h"
#include "race/match/match_kinds.h"
#include "screens/common/deck/car_state_block.h"
#include "screens/common/deck/snapshot_sections.h"
#include "screens/common/deck/tuning_menu.h"
#include "screens/race/result/car_image.h"
#include "screens/race/result/opponent_info_window.h"
#include "screens/race/result/player_info_blocks.h"
#include "screens/race/result/race_result_screens.h"
#include "screens/race/result/race_reward_screens.h"
#include "screens/race/result/result_figures.h"
#include "screens/rewards/compact_cards.h"
#include "tests/game/support/game_test.h"
#include "tests/rules/support/catalogues.h"
#include "tests/ui/support/ui_test.h"
#include "ui/environment.h"
#include "ui/gui.h"
#include "ui/text/label.h"
#include "ui/text/markup.h"

namespace Tavro::UI::Race::Result {
namespace {

/// An environment with a GUI of its own, as the home and the race environments are.
class Place final : public Environment {
public:
    Place() { SetGui(Make<GUI>(*this)); }
};

/// What the race server sends for one racer at the end.
RaceResult Finished(bool winner, float time, float speed, float to60, float to100) {
    return {.raceEnded = true,
            .winner = winner,
            .to60 = to60,
            .to100 = to100,
            .finishTime = time,
            .finishSpeed = speed};
}

/// The result screens over a race environment, with the game's catalogues, atlases and cars, in English.
class RaceResults : public UiTest, public ScriptedGame {
protected:
    // `home` goes in first and the race on top of it, so that popping the race once makes `home`
    // current again. The tests rely on this order to tell one pop from none or two.
    RaceResults() : UiTest(1280, 720), ScriptedGame(static_cast<WatchedTest&>(*this)) {
        Car::AppStarted();
        Localization::ParceResourceFolder("en", Localization::kFallbackFolder);
        state["chestPrefab"] = Testing::CatalogueJson("chests");
        Load();
        for (std::string_view atlas : {"main", "race", "buttons", "cards", "tuning", "chests", "shop"}) {
            // The name serves both as the folder and as the key of the lock: "main" locks
            // "textures/gui/atlas/main/" under "main".
            Atlas::LockTemporary(fmt::format("textures/gui/atlas/{}/", atlas), atlas);
        }
        Environment::makeButtonUpdater = ButtonUpdater::Create;
        Environment::PushEnvironment(home);
        EnterRace();
    }

    /// A new race environment over the home one.
    void EnterRace() {
        // Replaces `race` as well as pushing it, because `Ended()` passes `race` on as the owner
        // of the screens. After a screen has left the race, the old one is no longer current and
        // must not be used for the next.
        race = Make<Place>();
        Environment::PushEnvironment(race);
        Step();
    }

    ~RaceResults() override {
        // The fixture keeps a Ref to each car it has made, so that it can take them out of the
        // scene here, however the test ended.
        for (const Ref<Car>& car : cars_) {
            car->Remove();
        }
    }

    /// A car standing in the race's scene, with its model loaded.
    Ref<Car> StandingCar(int model, Vector3 place) {
        // The model must be in the catalogue: the prefab is dereferenced without a check. The car
        // wears the default look of the prefab's first skin variant, the same that `ClaimOf()`
        // puts into the claim.
        const CarPrefab& prefab = *Cars::GetPrefab(static_cast<CarPrefabID>(model));
        const Ref<Car> car = Make<Car>(CarInfo{&prefab, prefab.skinVariants.front().defaultVisual});
        car->GetSkin().SetTransform(place, Vector3(0, 0, 1)).InitModel(false);
        StepFrames(5);
        cars_.push_back(car);
        return car;
    }

    // Leaving the clan out gives a claim without one, for which the info block writes "No clan".
    static Claim ClaimOf(std::string name, int rating, int model, DeckSnapshot deck,
                         std::optional<ClanTitleInfo> clan = {}) {
        const CarPrefab& prefab = *Cars::GetPrefab(static_cast<CarPrefabID>(model));
        return {.claimID = 7,
                .playerInfo = {std::move(name), rating},
                .deck = std::move(deck),
                .car = {&prefab, prefab.skinVariants.front().defaultVisual},
                .clan = std::move(clan)};
    }

    /// A rated race between the player in car 11 and an opponent in car 5, ended as the race server said.
    EndedRace RatedRace(const RaceResult& player, const RaceResult& opponent, const CurrentRaceReward& reward,
                        std::string opponentName = "Mika Rautio", bool opponentCar = true) {
        const Ref<MMR_Match> match = Make<MMR_Match>();
        match->PlayerClaim = ClaimOf("Driver", 1460, 11, Testing::BestDeck());
        match->OpponentClaim =
            ClaimOf(std::move(opponentName), 1385, 5,
                    Testing::DeckOf({CardID::engine_v6, CardID::turbo_normal_t3, CardID::tires_semi_slick,
                                     CardID::filter_high_flow, CardID::coller_air, CardID::ecu_standart,
                                     CardID::nitroTank_small},
                                    3),
                    ClanTitleInfo{31, "Night Owls"});
        StateFrame frame{.stateID = RaceStateID::ended_mmr};
        frame.results = {player, opponent};
        // In both lists the player comes first and the opponent second. Only the player's reward
        // varies between tests; the opponent's is fixed.
        frame.rewards = {reward, {.rating = -12}};
        return Ended(match, frame, opponentCar);
    }

    // The frame's state ID also picks the kind of ending, so the two cannot disagree. The results
    // and rewards reach the screens through `ApplySnapshot()`, which therefore has to come before
    // the `EndedRace` is handed out. Without an opponent's car the Ref is empty, though the match
    // may still hold the opponent's claim.
    EndedRace Ended(const Ref<MatchData>& match, const StateFrame& frame, bool withOpponent) {
        const Ref<State_Ending> ending = Make<State_Ending>(frame.stateID);
        ending->ApplySnapshot(frame, 0);
        return {.match = match,
                .ending = ending,
                .playerCar = StandingCar(11, {2, 0, 400}),
                .opponentCar = withOpponent ? StandingCar(5, {-2, 0, 400}) : Ref<Car>(),
                .owner = race};
    }

    static Label& LabelAt(Element& from, std::string_view path) {
        auto* label = dynamic_cast<Label*>(from.GetChild(path));
        if (!label) {
            throw std::logic_error(fmt::format("no label {}", path));
        }
        return *label;
    }

    void TapOnce(const Element& element) {
        Tap(element);
        RunFor(0.3);
    }

    void Save(std::string_view step) { Engine::SavePicture(Picture(), step, "Race"); }

    // Made before the constructor's body runs, which is what lets the body push it. `race` stays
    // empty until `EnterRace()`.
    const Ref<Place> home = Make<Place>();
    Ref<Place> race;

private:
    std::vector<Ref<Car>> cars_;
};

TEST_F(RaceResults, FiguresAreWrittenAndComparedAsTheRaceServerMeasuredThem) {
    using enum FigureState;
    struct Case {
        float player, opponent;
        std::pair<FigureState, FigureState> speeds, times;
    };
    // Each row compares the same two numbers twice, as speeds, where more wins, and as times,
    // where less wins. Speeds 0.04 apart are a draw and 0.06 apart are not. For times the limit
    // lies between 0.0002 and 0.0006. It is the difference that counts and not the written text:
    // 3.1234 and 3.1236 round to 3.123 and 3.124, and still draw.
    for (const Case& row : {
             Case{90.00f, 90.04f, {neutral, neutral}, {win, lose}},
             Case{90.00f, 89.94f, {win, lose}, {lose, win}},
             Case{0, 0.06f, {lose, win}, {win, lose}},
             Case{3.1234f, 3.1236f, {neutral, neutral}, {neutral, neutral}},
             Case{3.1230f, 3.1236f, {neutral, neutral}, {win, lose}},
         }) {
        EXPECT_EQ(CompareSpeeds(row.player, row.opponent), row.speeds) << row.player << " " << row.opponent;
        EXPECT_EQ(CompareTimes(row.player, row.opponent), row.times) << row.player << " " << row.opponent;
    }
    // Speeds come in metres per second: 44.704 / 0.44704 is 100 mph. A speed of zero or one that
    // is not a number is written as dashes.
    EXPECT_EQ(SpeedText(44.704f), "100.0 mph");
    EXPECT_EQ(SpeedText(0), "- - -");
    EXPECT_EQ(SpeedText(std::numeric_limits<float>::quiet_NaN()), "- - -");
    EXPECT_EQ(TimeText(899.9999f), "900.000 s") << "a number, rounded only when written";
    // 900 itself already means that the time was never reached, while anything below it is a real
    // time, even if it rounds up to 900.000.
    EXPECT_EQ(TimeText(900), "- - -");
    EXPECT_EQ(TimeText(RaceResult::kNever), "- - -");
    EXPECT_EQ(RaceTimeText(12.3456f), "12.346 s");
}

TEST_F(RaceResults, AWonRatedRaceRevealsTheFiguresThenTheSilverAndTheChest) {
    const Ref<RaceResultScreen> screen = RaceResultScreen::Create(
        RatedRace(Finished(true, 10.4719f, 71.2f, 2.981f, 5.2f), Finished(false, 10.9f, 69.9f, 3.104f, 5.2f),
                  {.isWinner = true, .silver = 120, .rating = 14, .chest = ChestType::random_regular}));
    // The opponent's "i" comes in with its button, never as a letter on the track before it.
    for (int step = 0; step < 20; ++step) {
        RunFor(0.05);
        if (const OpponentInfoBlock* block = screen->opponentInfoBlock()) {
            EXPECT_LE(block->buttonInfo().label().color().a, block->buttonInfo().color().a + 0.01f) << step;
        }
    }
    EXPECT_FALSE(screen->buttonNEXT().realVisible());
    race->Escape();
    RunFor(0.2);
    EXPECT_EQ(Environment::current(), race.get()) << "the back key waits for the button";

    // Together with the 1.2 seconds already run, this brings the screen to 2.6, by when the
    // figures are out and the button has come.
    RunFor(1.4);
    PlayerInfoBlock& player = screen->playerInfoBlock();
    ASSERT_TRUE(screen->opponentInfoBlock());
    OpponentInfoBlock& opponent = *screen->opponentInfoBlock();
    EXPECT_TRUE(player.winner());
    EXPECT_TRUE(player.winnerLabel() && player.winnerGlow());
    EXPECT_FALSE(opponent.winnerLabel() || opponent.winnerGlow());
    EXPECT_EQ(player.raceTime().text(), "10.472 s");
    EXPECT_EQ(player.raceTime().fontParams().textColor2, FillOf(FigureState::win).secondColor);
    EXPECT_EQ(opponent.raceTime().fontParams().textColor, FillOf(FigureState::lose).firstColor);
    // The rating is the one from the claim, before the 14 points of this race are added. Only the
    // end of the text is compared, since markup stands before the number.
    EXPECT_TRUE(player.playerRating().text().ends_with(">1460")) << player.playerRating().text();
    EXPECT_EQ(opponent.clanName().text(), "[Night Owls]");
    EXPECT_EQ(player.clanName().text(), "No clan");
    ASSERT_TRUE(player.carImage());
    EXPECT_EQ(player.carImage()->alphaSmoothStepMax(), 1) << "the car has materialised";

    const auto& rows = screen->rows();
    // 71.2 m/s divided by 0.44704 is 159.27, written as 159.3. Row 0 holds the finish speed, row 1
    // the time to 60 and row 2 the time to 100, where both racers have 5.2 and so neither wins.
    EXPECT_EQ(rows[0].player->text(), "159.3 mph");
    EXPECT_EQ(rows[0].player->fontParams().textColor, FillOf(FigureState::win).firstColor);
    EXPECT_EQ(rows[1].opponent->text(), "3.104 s");
    EXPECT_EQ(rows[1].opponent->fontParams().textColor, FillOf(FigureState::lose).firstColor);
    EXPECT_EQ(rows[2].player->fontParams().textColor, FillOf(FigureState::neutral).firstColor);
    EXPECT_NEAR(rows[2].opponent->center().value, 0.42f, 1e-4f);
    EXPECT_TRUE(screen->buttonNEXT().realVisible());
    Save("result-win");

    // The second tap must change nothing: one reward screen comes, and it still goes through its
    // whole course.
    Tap(screen->buttonNEXT());
    Tap(screen->buttonNEXT());
    RunFor(0.3);
    ASSERT_TRUE(screen->rewardScreen());
    RaceRewardScreen& reward = *screen->rewardScreen();
    EXPECT_FALSE(player.carImage()) << "the pictures go as the reward comes";
    RunFor(0.5);
    // Silver and chest get a card each, in this order. The 14 rating points get none.
    ASSERT_EQ(reward.rewardCards().size(), 2u);
    EXPECT_EQ(reward.rewardCards()[0]->rewardType, RewardType::Silver);
    EXPECT_EQ(reward.rewardCards()[1]->rewardType, RewardType::Chest);
    EXPECT_FALSE(reward.noSlots());
    RunFor(0.6);
    // The cards stand 0.27 apart around the middle, so two of them are at -0.135 and 0.135.
    EXPECT_NEAR(reward.rewardCards()[0]->center().value, -0.135f, 1e-4f);
    EXPECT_NEAR(reward.rewardCards()[1]->center().value, 0.135f, 1e-4f);
    EXPECT_FALSE(reward.buttonNEXT().realVisible());
    RunFor(0.8);
    EXPECT_TRUE(reward.buttonNEXT().realVisible());
    Save("reward");

    // Two taps again, because here a second pop would take the home environment away too.
    Tap(reward.buttonNEXT());
    Tap(reward.buttonNEXT());
    RunFor(0.3);
    EXPECT_EQ(Environment::current(), home.get()) << "popped once, back to the home environment";
    EXPECT_TRUE(screen->removed());
}

// German and Russian run longest: theirs are the pictures to look at first.
TEST_F(RaceResults, TheResultAndTheRewardAreDrawnInTheLongestLanguages) {
    for (const std::string_view language : {"de", "ru", "en", "es-es", "fr", "pt-br"}) {
        Localization::ReloadLocalization(std::string(language), fmt::format("local/{}/strings/", language));
        // The 900 given as the time to 100 makes that row show dashes for both racers, and the
        // chest without a slot brings up the note whose length is checked below.
        const Ref<RaceResultScreen> screen = RaceResultScreen::Create(RatedRace(
            Finished(true, 14.1846f, 44.5f, 5.794f, 900), Finished(false, 14.458f, 43.7f, 5.495f, 900),
            {.isWinner = true, .silver = 65, .rating = 20, .chest = ChestType::random_noslot},
            "Владислав_Гонщик"));
        RunFor(2.3);
        Save(fmt::format("result-win-{}", language));
        TapOnce(screen->buttonNEXT());
        RunFor(2.3);
        ASSERT_TRUE(screen->rewardScreen());
        ASSERT_TRUE(screen->rewardScreen()->noSlots());
        // One line under the cards: a second would run off the backdrop's band.
        EXPECT_LT(screen->rewardScreen()->noSlots()->calculatedSize().y, 0.06f * 720) << language;
        Save(fmt::format("reward-{}", language));
        TapOnce(screen->rewardScreen()->buttonNEXT());
        EXPECT_EQ(Environment::current(), home.get());
        // Leaving the reward has popped the race, so the next language needs a new one.
        EnterRace();
    }
}

TEST_F(RaceResults, ALostRatedRaceLeavesFromItsButtonOrTheBackKey) {
    // The first pass leaves by the button, which leaves `home` current. The second therefore
    // enters a new race before it tries the back key.
    for (const bool byBackKey : {false, true}) {
        if (byBackKey) {
            EnterRace();
        }
        // The second time the opponent took no part in the race itself, so there is no car to picture.
        const Ref<RaceResultScreen> screen = RaceResultScreen::Create(
            RatedRace(Finished(false, 11.2f, 0, 3.4f, RaceResult::kNever),
                      Finished(true, 10.1f, 70.3f, 2.9f, 5.1f), {.rating = -12}, "Mika Rautio", !byBackKey));
        RunFor(2.2);
        EXPECT_FALSE(screen->playerInfoBlock().winner());
        EXPECT_TRUE(screen->opponentInfoBlock()->winnerLabel());
        // The picture's element is there in both passes, and without a car it is merely not
        // visible.
        EXPECT_EQ(screen->opponentInfoBlock()->carImage()->carImage().realVisible(), !byBackKey);
        EXPECT_EQ(screen->rows()[0].player->text(), "- - -");
        // A figure written as dashes is still compared: the player's speed of 0 loses to 70.3 and
        // takes the losing colour.
        EXPECT_EQ(screen->rows()[0].player->fontParams().textColor, FillOf(FigureState::lose).firstColor);
        EXPECT_EQ(screen->rows()[2].player->text(), "- - -");
        if (!byBackKey) {
            Save("result-lose");
            Tap(screen->buttonNEXT());
        } else {
            // By now the button is shown, so the back key works, unlike in the first second of the
            // won race above.
            race->Escape();
        }
        RunFor(0.3);
        // The lost race brings only a change of rating, which is nothing to put on a card. Both
        // ways out therefore lead straight home.
        EXPECT_FALSE(screen->rewardScreen());
        EXPECT_EQ(Environment::current(), home.get());
    }
}

/// The share of the picture's width, from its left edge, at which the car begins and ends.
std::pair<float, float> CarExtent(Engine::Texture& picture) {
    const Engine::Image image = picture.ReadPixels();
    int left = image.width;
    int right = -1;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.Pixel(x, y).a > 0.5f) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return {static_cast<float>(left) / static_cast<float>(image.width),
            static_cast<float>(right + 1) / static_cast<float>(image.width)};
}

// A picture, 0.6 sh wide, is wider than its card, 0.566 sh: the longest cars still keep 0.01 sh clear of the
// card's edges, the opponent's mirrored.
TEST_F(RaceResults, TheLongestCarsStayWithinTheirCards) {
    constexpr float kPicture = 0.6f;
    constexpr float kCard = 0.56574f;
    constexpr float kClear = 0.01f;
    for (const CarPrefabID model : {CarPrefabID::Charger, CarPrefabID::CobraMustang, CarPrefabID::Srt8,
                                    CarPrefabID::ChavelSS, CarPrefabID::Rs5}) {
        SCOPED_TRACE(EnumName(model));
        if (Environment::current() != race.get()) {
            EnterRace();
        }
        const Ref<MMR_Match> match = Make<MMR_Match>();
        match->PlayerClaim = ClaimOf("Driver", 1460, 11, Testing::BestDeck());
        match->OpponentClaim = ClaimOf("Rival", 1385, static_cast<int>(model), Testing::BestDeck());
        StateFrame frame{.stateID = RaceStateID::ended_mmr};
        frame.results = {Finished(true, 10.2f, 72, 2.8f, 5), Finished(false, 10.9f, 70, 3.0f, 5)};
        const Ref<State_Ending> ending = Make<State_Ending>(frame.stateID);
        ending->ApplySnapshot(frame, 0);
        const Ref<RaceResultScreen> screen =
            RaceResultScreen::Create({.match = match,
                                      .ending = ending,
                                      .playerCar = StandingCar(11, {2, 0, 400}),
                                      .opponentCar = StandingCar(static_cast<int>(model), {-2, 0, 400}),
                                      .owner = race});
        RunFor(0.1);
        ASSERT_TRUE(screen->opponentInfoBlock());
        Engine::Texture* picture =
            screen->opponentInfoBlock()->carImage()->carImage().drawnMaterial()->mainTexture();
        ASSERT_TRUE(picture);
        const auto [left, right] = CarExtent(*picture);
        // Taking the card as centred in the picture, it begins (0.6 - 0.56574) / 2 = 0.0171 in.
        // With the clearance the car may start at 0.0271, a share of about 0.045 of the picture,
        // and must end by about 0.955.
        EXPECT_GE(left * kPicture, (kPicture - kCard) / 2 + kClear) << left;
        EXPECT_LE(right * kPicture, (kPicture + kCard) / 2 - kClear) << right;
        // The screen is removed directly instead of through its button, so the race stays current
        // and the next model is shown in the same environment.
        screen->Remove();
        RunFor(0.1);
    }
}

TEST_F(RaceResults, ARaceWithoutAnOpponentShowsThePlayerAlone) {
    struct Case {
        Ref<MatchData> match;
        RaceStateID state;
    };
    SeriesRaceHandler solo;
    // Set before the match is made from the handler below.
    solo.IsSoloRace = true;
    for (const Case& row : {Case{Make<TestCarMatch>(RaceInfo{}), RaceStateID::ended_testing},
                            Case{Make<SeriesMatch>(solo), RaceStateID::ended_custom}}) {
        if (Environment::current() != race.get()) {
            EnterRace();
        }
        row.match->PlayerClaim = ClaimOf("Driver", 1460, 11, Testing::BestDeck());
        StateFrame frame{.stateID = row.state};
        // Only the player's place is filled. The second result keeps its defaults, and no
        // opponent's claim is set on the match.
        frame.results[0] = Finished(true, 10.2f, 72, 2.8f, 5);
        const Ref<RaceResultScreen> screen = RaceResultScreen::Create(Ended(row.match, frame, false));
        RunFor(2.2);
        EXPECT_FALSE(screen->opponentInfoBlock());
        EXPECT_FALSE(screen->GetChild("VS_icon_holder"));
        for (const RaceResultScreen::Row& figures : screen->rows()) {
            EXPECT_FALSE(figures.opponent);
            // With nobody to compare against, the figures neither win nor lose, however good they
            // are.
            EXPECT_EQ(figures.player->fontParams().textColor, FillOf(FigureState::neutral).firstColor);
        }
        Tap(screen->buttonNEXT());
        RunFor(0.3);
        EXPECT_EQ(Environment::current(), home.get()) << EnumName(row.state) << ": nothing to show after it";
    }
}

TEST_F(RaceResults, AChestWithoutASlotComesWithANote) {
    const Ref<RaceRewardScreen> won =
        Make<RaceReward_Old>(RatedRace(Finished(true, 10.4f, 71, 3, 5), Finished(false, 11, 69, 3.2f, 5.4f),
                                       {.isWinner = true, .chest = ChestType::random_noslot}));
    // The cards, and the note with them, come between 0.45 and 0.75 seconds after this screen is
    // made. The career's list further down makes both at once, so its note is checked before any
    // time has run.
    RunFor(0.45);
    EXPECT_FALSE(won->noSlots()) << "made when the cards come";
    RunFor(0.3);
    ASSERT_TRUE(won->noSlots());
    ASSERT_EQ(won->rewardCards().size(), 1u);
    RunFor(1);
    EXPECT_NEAR(won->rewardCards()[0]->center().value, 0, 1e-4f);
    EXPECT_EQ(won->noSlots()->color().a, 1);

    // The race itself is left with empty results and rewards here: the cards come from the list
    // given beside it, one for each entry.
    const Ref<RaceRewardScreen> career = Make<RewardsListGUI>(
        RatedRace({}, {}, {}),
        std::vector<Reward>{
            {RewardSilver{300}}, {RewardChest{ChestType::random_noslot, 1, 1}}, {RewardKeys{2}}});
    ASSERT_TRUE(career->noSlots()) << "made with the cards";
    RunFor(1.5);
    ASSERT_EQ(career->rewardCards().size(), 3u);
    // Three cards at the same distance of 0.27 stand at -0.27, 0 and 0.27.
    EXPECT_NEAR(career->rewardCards()[0]->center().value, -0.27f, 1e-4f);
    EXPECT_NEAR(career->rewardCards()[2]->center().value, 0.27f, 1e-4f);
}

TEST_F(RaceResults, TheOpponentsNameAndClanAreShownLiterallyAndTheWindowOpensAgain) {
    // The name looks like markup and mixes one-byte with two-byte letters, so it shows both
    // whether it is taken literally and whether it is cut between whole characters.
    const std::string name = "<* c:f00;>Ёжик</>_на_Гонке";
    const Ref<RaceResultScreen> screen = RaceResultScreen::Create(
        RatedRace(Finished(false, 11, 69, 3.2f, 5.4f), Finished(true, 10.4f, 71, 3, 5), {}, name));
    OpponentInfoBlock& block = *screen->opponentInfoBlock();
    RunFor(2.2);
    const std::string shown = block.playerName().text();
    ASSERT_TRUE(shown.ends_with("..")) << shown;
    // Without its two closing dots, what is left must be a beginning of the literal name: nothing
    // was read as markup and nothing dropped from the middle.
    EXPECT_TRUE(LiteralText(name).starts_with(shown.substr(0, shown.size() - 2))) << shown;
    EXPECT_TRUE(IsValidUtf8(shown));
    EXPECT_LT(block.playerName().calculatedSize().x, 0.3f * GUI::screenHeight());

    // The window is closed by the back key the first time and by its own button the second. The
    // second pass also shows that closing it leaves the block able to open it again.
    for (int opening = 0; opening < 2; ++opening) {
        TapOnce(block.buttonInfo());
        const Ref<OpponentInfoWindow> window = block.infoWindow();
        ASSERT_TRUE(window) << opening;
        // The name is shortened first and made literal afterwards. The limit of 15 thus applies to
        // the name itself, and the literal text may be longer, 16 units here. Counted in UTF-16, a
        // Cyrillic letter is one unit, though it takes two bytes in UTF-8.
        EXPECT_EQ(window->playerName().text(), LiteralText(ShortenName(name, 15)));
        EXPECT_EQ(Utf16Length(window->playerName().text()), 16u);
        EXPECT_EQ(window->carStateBlock().labelTwr().value(), block.simpleStats().twr);
        if (opening == 0) {
            RunFor(0.3);
            Save("opponent-deck");
            race->Escape();
        } else {
            TapOnce(window->buttonClose());
        }
        RunFor(0.3);
        EXPECT_TRUE(window->removed());
    }
    RunFor(0.3);
    EXPECT_EQ(Environment::current(), race.get()) << "the window took only its own back-key handler";
}

// Closes the window at two moments after another section was chosen, 0.05 and 0.2 seconds in, and
// checks that the pending swap does not go on to fill the slots of a window that is closing.
TEST_F(RaceResults, ClosingWhileTheSectionsSwapBuildsNothingMore) {
    Claim opponent = ClaimOf("Mika", 1385, 5, Testing::DeckOf({CardID::filter_high_flow}, 2),
                             ClanTitleInfo{31, "<* s:3;>Owls"});
    for (const float closeAfter : {0.05f, 0.2f}) {
        const Ref<OpponentInfoWindow> window = Make<OpponentInfoWindow>(opponent);
        EXPECT_EQ(window->clanName().text(), "[" + LiteralText("<* s:3;>Owls") + "]");
        RunFor(0.3);
        TuningMenu& menu = window->tuningSections().menu();
        SlotsGrid& slots = window->tuningSections().slotBlock();
        // Copies the Refs, so that the comparison at the end tells whether these very tiles are
        // still in place and not just similar ones.
        const std::vector<Ref<SlotTile>> basic = slots.tiles();
        Tap(menu.button(1));
        ASSERT_TRUE(RunUntil([&] { return menu.selectedIndex() == 1; }, 1));
        RunFor(closeAfter);
        window->Close();
        // Closing a window that is already closing must do no harm.
        window->Close();
        RunFor(0.5);
        EXPECT_TRUE(window->removed());
        // `slots` belongs to the window. It can still be read after the removal because the test
        // holds its own Ref to the window.
        EXPECT_TRUE(slots.removed());
        EXPECT_EQ(slots.section(), 0) << closeAfter << ": the equipment was never built";
        EXPECT_TRUE(slots.tiles() == basic);
    }
}

}  // namespace
}  // namespace Tavro::UI::Race::Result
