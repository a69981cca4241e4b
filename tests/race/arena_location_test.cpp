#include "race/arena_location.h"

#include "framework/assets/bundle_manager.h"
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

    environment->Remove();
    EXPECT_FALSE(BundleManager::BundleExists("arena_77"));
}

}  // namespace
}  // namespace Tavro
