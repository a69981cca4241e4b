/*
 * Checks how an arena's scene is loaded into an environment and how its finish is matched to the
 * length of the race. Each test supplies a small scene as a bundle asset whose path carries the
 * map's number, asks an ArenaLocation to load it and runs frames until the environment holds the
 * scene.
 */
#include "race/arena_location.h"

#include <fmt/core.h>

#include "engine/scene/node.h"
#include "framework/assets/bundle_manager.h"
#include "rules/race/race_info.h"
#include "tests/framework/support/framework_test.h"
#include "ui/environment.h"
#include "ui/sdk.h"

namespace Tavro {
namespace {

class ArenaLocationTest : public WatchedTest {
    YarroSDK::UI::Sdk sdk_{runtime()};
};

TEST_F(ArenaLocationTest, LoadsItsSceneOnceAndLeavesWithTheEnvironment) {
    AddAsset("bundles/arena/arena_77/_main.json", R"({"name": "strip"})");
    const Ref<Environment> environment = Make<Environment>();
    const Ref<ArenaLocation> location = Make<ArenaLocation>(MapID{77}, *environment);
    location->LoadScene();
    location->LoadScene();
    ASSERT_TRUE(RunUntil([&] { return environment->sceneGO(); }));

    // LoadScene ran twice, yet a single Remove has to be enough to let the bundle go.
    environment->Remove();
    EXPECT_FALSE(BundleManager::BundleExists("arena_77"));
}

TEST_F(ArenaLocationTest, AStripShowsOnlyTheFinishOfItsRacesLength) {
    AddAsset("bundles/arena/arena_78/_main.json", R"({"name": "strip", "children": [
        {"name": "stretch_2"}, {"name": "finish_201", "active": false}, {"name": "finish_402"},
        {"name": "finish_805", "active": false}, {"name": "finish_1608", "active": false}]})");
    const Ref<Environment> environment = Make<Environment>();
    Make<ArenaLocation>(MapID{78}, *environment)->LoadScene();
    ASSERT_TRUE(RunUntil([&] { return environment->sceneGO(); }));
    Engine::Node& scene = *environment->sceneGO();
    // Lists the active children in scene order, each followed by a space, hence the trailing space
    // in the expected strings.
    const auto shown = [&] {
        std::string names;
        for (Engine::Node* child = scene.firstChild(); child; child = child->nextSibling()) {
            names += child->activeSelf() ? child->name() + " " : "";
        }
        return names;
    };
    ASSERT_EQ(shown(), "stretch_2 finish_402 ");
    // The quarter mile comes last although the scene starts with its finish showing, so that it
    // too has to be switched on from another length.
    for (const auto& [length, own] : {std::pair{RaceLength::mile, "finish_1608"},
                                      {RaceLength::eighth, "finish_201"},
                                      {RaceLength::half, "finish_805"},
                                      {RaceLength::quarter, "finish_402"}}) {
        ShowTheFinish(scene, RaceInfo{.length = length}.trackLength());
        EXPECT_EQ(shown(), fmt::format("stretch_2 {} ", own));
    }
    environment->Remove();
}

}  // namespace
}  // namespace Tavro
