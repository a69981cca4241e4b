/*
 * Builds series of plain drag stages in memory, opens the career chapter on them and checks where
 * the stages and the marker stand. SeriesOf makes the JSON and the progress object, the chapter
 * lays itself out from that object, and Centres and Buttons read the result back. Positions are
 * compared right after building or after SetProgress, with no frame run in between. Each test
 * removes its chapter before it ends.
 */
#include "screens/progression/career/career_chapter.h"

#include <optional>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/json.h"
#include "framework/localization.h"
#include "game/meta/chest_prefab.h"
#include "game/player/career.h"
#include "game_ui/buttons/label_button.h"
#include "tests/ui/support/ui_test.h"
#include "ui/sprites/atlas.h"

namespace Tavro::UI::Events {
namespace {

using testing::FloatNear;
using testing::Pointwise;

/// A series of simple drags over a quarter mile, each with that reward.
Ref<SeriesProgress> SeriesOf(int stages, int passed, const Json& reward = nullptr) {
    Json::List list;
    for (int id = 1; id <= stages; ++id) {
        Json::Map stage{{"id", id}, {"race", Json::Map{{"_t", 1}, {"_m", 1}, {"_l", 1}}}};
        // Without a reward the key is left out of the stage, not sent as null.
        if (!reward.IsNull()) {
            stage.emplace("rwd", reward);
        }
        list.push_back(std::move(stage));
    }
    RaceSeries series;
    series.Parse(Json::Map{{"info", Json::Map{{"id", 1}}}, {"stages", list}});
    return Make<SeriesProgress>(series, passed);
}

/// The chapter screen on a screen of its own, with the game's texts and sprites.
class CareerChapterLayout : public UiTest {
protected:
    CareerChapterLayout() {
        Localization::ParceResourceFolder("en", Localization::kFallbackFolder);
        for (std::string_view atlas : {"main", "cards", "chests", "buttons", "events"}) {
            Atlas::LockTemporary(fmt::format("textures/gui/atlas/{}/", atlas), atlas);
        }
    }

    static std::vector<float> Centres(const CareerChapter& chapter) {
        std::vector<float> centres;
        for (const Ref<CareerStage>& stage : chapter.stages()) {
            centres.push_back(stage->center().value);
        }
        return centres;
    }

    static int Buttons(const CareerChapter& chapter) {
        int buttons = 0;
        for (const Ref<CareerStage>& stage : chapter.stages()) {
            buttons += stage->startStageButton() ? 1 : 0;
        }
        return buttons;
    }
};

// Lengths in screen heights from the middle; a dimmed neighbour comes first on the left, last on the right.
TEST_F(CareerChapterLayout, ShowsAWindowOfFiveStagesAroundTheCurrentOne) {
    // `passed` is also the index of the stage to race. With 7 stages and 3 passed, the window
    // holds indices 1 to 5 and a dimmed neighbour stands at each end, which makes seven centres
    // with the marker on the fourth. With all 7 passed there is no stage to race: the last five
    // are shown with one neighbour on the left, and there is no marker.
    const struct {
        int stages;
        int passed;
        std::vector<float> centres;
        std::optional<float> marker;
    } cases[] = {
        {3, 1, {-0.2688f, 0, 0.28f}, 0.0f},
        {7, 3, {-0.614f, -0.5432f, -0.2744f, -0.0056f, 0.2744f, 0.5432f, 0.64f}, -0.0056f},
        {7, 0, {-0.5432f, -0.2632f, 0.0056f, 0.2744f, 0.5432f, 0.64f}, -0.5432f},
        {7, 7, {-0.614f, -0.5432f, -0.2744f, -0.0056f, 0.2632f, 0.532f}, std::nullopt},
        {5, 2, {-0.5432f, -0.2744f, -0.0056f, 0.2744f, 0.5432f}, -0.0056f},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{} stages, {} passed", each.stages, each.passed));
        const Ref<SeriesProgress> series = SeriesOf(each.stages, each.passed);
        const Ref<CareerChapter> chapter = Make<CareerChapter>(*series);
        EXPECT_THAT(Centres(*chapter), Pointwise(FloatNear(1e-4f), each.centres));
        // An ASSERT, since the lines below use the arrow.
        ASSERT_EQ(chapter->arrow() != nullptr, each.marker.has_value());
        if (each.marker) {
            EXPECT_NEAR(chapter->arrow()->arrowCenter(), *each.marker, 1e-4f);
        }
        EXPECT_EQ(Buttons(*chapter), each.passed < each.stages ? 1 : 0) << "only the stage to race has one";
        EXPECT_EQ(chapter->stageDescLabel().text().empty(), each.passed >= each.stages);
        // Removed here so that the next case starts with no chapter on the screen.
        chapter->Remove();
    }
}

TEST_F(CareerChapterLayout, FollowsTheSeriesAsItMovesOn) {
    const Ref<SeriesProgress> series = SeriesOf(7, 3);
    const Ref<CareerChapter> chapter = Make<CareerChapter>(*series);
    chapter->Appear();
    series->SetProgress(4);
    EXPECT_EQ(chapter->currentStageIndex(), 4);
    // At index 4 the window is 2 to 6 and ends with the last stage, so index 1 is the only dimmed
    // neighbour and six centres are left.
    EXPECT_THAT(Centres(*chapter),
                Pointwise(FloatNear(1e-4f),
                          std::vector<float>{-0.614f, -0.5432f, -0.2744f, -0.0056f, 0.2744f, 0.5432f}));
    EXPECT_NEAR(chapter->arrow()->arrowCenter(), -0.0056f, 1e-4f);
    RunFor(0.5);
    Engine::SavePicture(Picture(), "chapter", "Career");
    chapter->Remove();
}

// A kind without a picture of its own: its catalogue entry lends it another's, so no sprite goes missing.
TEST_F(CareerChapterLayout, AChestRewardShowsThePictureItsCatalogueEntryNames) {
    constexpr auto kBorrowing = static_cast<ChestType>(20);
    ChestPrefab prefab;
    prefab.type = kBorrowing;
    prefab.referenceType = ChestType::random_rare;
    // Registered before the chapter is built, so that the entry is there when the reward's picture
    // is looked up.
    ChestPrefab::RegisterPrefab(prefab);
    const Ref<SeriesProgress> series =
        SeriesOf(1, 0, Json::Map{{"_t", 16}, {"chest", static_cast<int>(kBorrowing)}, {"count", 1}});
    const Ref<CareerChapter> chapter = Make<CareerChapter>(*series);
    EXPECT_TRUE(chapter->stages().at(0)->GetChild("chestIcon"));
    chapter->Remove();
    // Comes after the chapter is removed, so that nothing on the screen still shows the registered
    // chest.
    ChestPrefab::Shutdown();
}

}  // namespace
}  // namespace Tavro::UI::Events
