/*
 * Checks which lessons the tutorial manager builds from the server's version and the player's
 * flags, and how a change of flags ends one. Start prepares the game and makes the manager,
 * Running reads the active lessons back as their bits, and SetFlags plays the server's part
 * afterwards.
 */
#include "tutorial/tutorial_manager.h"

#include <algorithm>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "game/game.h"
#include "tests/game/support/game_test.h"
#include "tutorial/scripts/quests_panel_lesson.h"

namespace Tavro::Tutorial {
namespace {

// The eight lesson bits, 1151 in sum; 128, 256 and 512 are not among them. It has to agree with
// the full list in the first case of BuiltLessons.
constexpr std::uint64_t kEveryLesson = 1 | 2 | 4 | 8 | 16 | 32 | 64 | 1024;

class TutorialManagerTest : public GameTest {
protected:
    // Runs before the destructor of GameTest, so the manager goes while the game's fixture still
    // stands. It is null if a test never called Start.
    ~TutorialManagerTest() override {
        if (manager) {
            manager->Shutdown();
            manager->Remove();
        }
    }

    void Start(int serverVersion, std::uint64_t lessonsKnown) {
        // Both values must be in the state before Load, and the manager is made from the loaded
        // state.
        state["server"]["version"] = serverVersion;
        playerJson()["flg"]["f"] = lessonsKnown;
        Load();
        manager = Make<TutorialManager>(Game::state());
    }

    std::vector<std::uint64_t> Running() const {
        std::vector<std::uint64_t> flags;
        for (const Ref<TutorialScript>& script : manager->activeScripts()) {
            // The cast is unchecked and relies on each active script being a FeatureScript.
            flags.push_back(
                static_cast<std::uint64_t>(static_cast<const FeatureScript&>(*script).FeatureFlag));
        }
        return flags;
    }

    void SetFlags(int scope, std::uint64_t bits) {
        // Doubled braces are literal ones to fmt: SetFlags(3, 1047) sends {"scp": 3, "flg": 1047}.
        Push("player.flag.changed", fmt::format(R"({{"scp": {}, "flg": {}}})", scope, bits));
    }

    Ref<TutorialManager> manager;
};

struct Lessons {
    int serverVersion;
    std::uint64_t known;
    std::vector<std::uint64_t> running;
};

/// Each case needs a game of its own: a later full state changes neither the server nor the flags.
class BuiltLessons : public TutorialManagerTest, public testing::WithParamInterface<Lessons> {};

TEST_P(BuiltLessons, AreThoseNotYetLearntInTheOrderOfTheirBits) {
    Start(GetParam().serverVersion, GetParam().known);
    EXPECT_EQ(Running(), GetParam().running);
}

// Known bits 1, 2, 4 and 1024 leave 8, 16, 32 and 64. Version 31 builds nothing, even for a player
// who knows no lesson.
INSTANTIATE_TEST_SUITE_P(TutorialManager, BuiltLessons,
                         testing::Values(Lessons{32, 0, {1, 2, 4, 8, 16, 32, 64, 1024}},
                                         Lessons{32, 1 | 2 | 4 | 1024, {8, 16, 32, 64}},
                                         Lessons{32, kEveryLesson, {}}, Lessons{31, 0, {}}));

TEST_F(TutorialManagerTest, EndsALessonAtTheFirstFeatureChangeThatSetsItsBit) {
    Start(32, 1 | 2 | 4 | 1024);
    std::vector<std::string> heard;
    manager->onTutorialComplited.Subscribe(owner, [&](TutorialComplited& completed) {
        // Notes the state at the moment of the announcement: by then the lesson must be off the
        // list and removed.
        const bool listed =
            std::ranges::count(manager->activeScripts(), &completed.script,
                               [](const Ref<TutorialScript>& each) { return each.get(); }) > 0;
        heard.push_back(
            fmt::format("{} {} {}", dynamic_cast<QuestsPanel*>(&completed.script) ? "quests" : "other",
                        listed ? "listed" : "unlisted", completed.script.removed() ? "removed" : "running"));
    });

    // The second of 8, 16, 32 and 64. This reference keeps the script alive after it ends, for the
    // second Remove.
    const Ref<TutorialScript> quests = manager->activeScripts().at(1);
    SetFlags(1, kEveryLesson);
    SetFlags(2, kEveryLesson);
    SetFlags(3, 1 | 2 | 4 | 1024 | 2048);
    EXPECT_EQ(Running(), (std::vector<std::uint64_t>{8, 16, 32, 64})) << "other scopes and bits end nothing";

    SetFlags(3, 1 | 2 | 4 | 1024 | 16);
    EXPECT_EQ(Running(), (std::vector<std::uint64_t>{8, 32, 64}));
    ASSERT_EQ(heard, std::vector<std::string>{"quests unlisted removed"});

    // Ending it again repeats the whole ending, announcement included.
    manager->Remove(*quests);
    EXPECT_EQ(heard, (std::vector<std::string>{"quests unlisted removed", "quests unlisted removed"}));

    // Bit 16 was not among the flags at the start, so this shows that a bit set by a later event
    // counts as well.
    manager->RegisterScript(Make<QuestsPanel>());
    EXPECT_EQ(Running(), (std::vector<std::uint64_t>{8, 32, 64})) << "a lesson already learnt is dropped";
}

}  // namespace
}  // namespace Tavro::Tutorial
