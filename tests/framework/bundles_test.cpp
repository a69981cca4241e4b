/*
 * Checks the life of an asset bundle: loading by URL and name, sharing between holders, reading
 * objects, and release. Bundles are looked up by name and become readable a frame or more after
 * LoadBundle, so the tests load, step frames and then read. Each callback adds a mark to one
 * string, which shows both how many callbacks ran and in what order. The sound tests reach the
 * same manager through CachManager, and the pack tests drive the local asset pack service by
 * setting a pack's status by hand.
 */
#include <gmock/gmock.h>

#include "core/files.h"
#include "engine/services/local_services.h"
#include "framework/assets/bundle_manager.h"
#include "framework/assets/cach_manager.h"
#include "tests/engine/support/sound.h"
#include "tests/engine/support/tar.h"
#include "tests/framework/support/framework_test.h"

namespace YarroSDK {
namespace {

using Engine::AssetPackStatus;
using Engine::AudioClip;
using Engine::TextAsset;
using testing::ElementsAre;

// Matches a part of the message of anything derived from std::exception. The matcher calls its
// subject itself, which is why the tests wrap each throwing call in a lambda.
auto Throws(const std::string& message) {
    return testing::ThrowsMessage<std::exception>(testing::HasSubstr(message));
}

class BundleTest : public FrameworkTest {
protected:
    BundleTest() {
        AddAsset("bundles/props/crate/_main.txt", "body");
        AddAsset("bundles/props/crate/config.json", "{}");
        AddAsset("bundles/props/crate/horn.wav", Engine::WavFile(*Engine::Tone(500, 0.1f)));
        packs.folder = packFolder.path();
    }

    BundleCallback Note(char mark) {
        return {owner, [this, mark] { calls += mark; }};
    }

    // The frame between the two calls is needed, since GetBundle throws while the bundle is still
    // loading.
    BundleDescriptor& LoadCar() {
        BundleManager::LoadBundle("res:props/crate", "crate", {});
        Step();
        return BundleManager::GetBundle("crate");
    }

    std::string calls;
    TemporaryFolder packFolder;
    Engine::LocalAssetPacks& packs = Engine::Services::local().assetPacks;
};

TEST_F(BundleTest, IsSharedUntilItsLastHolderLetsGo) {
    BundleManager::LoadBundle("props/crate", "crate", Note('a'));
    // The name is the key: crate is already being loaded, so this call joins that load and the
    // different URL has no effect.
    BundleManager::LoadBundle("elsewhere", "crate", Note('b'));
    EXPECT_EQ(calls, "");
    EXPECT_THAT([] { BundleManager::GetBundle("crate"); }, Throws("try using until loading complited"));
    Step();
    // The bundle is ready by now, so this callback runs inside the call, without another frame.
    BundleManager::LoadBundle("props/crate", "crate", Note('c'));
    EXPECT_EQ(calls, "abc");

    BundleDescriptor& bundle = BundleManager::GetBundle("crate");
    // Held weakly, so that the test does not keep the text alive itself and can see it go with the
    // bundle.
    const Weak<TextAsset> body = bundle.mainAsset<TextAsset>();
    EXPECT_EQ(body->text(), "body");
    EXPECT_THAT([&] { bundle.Unload(); }, Throws("Cant't remove used asset bundle"));
    // Three loads made three holders, so the bundle must still exist before each of the three
    // releases.
    for (int holders = 3; holders > 0; --holders) {
        EXPECT_TRUE(BundleManager::BundleExists("crate"));
        BundleManager::UnloadBundle("crate");
    }
    StepFrames(2);
    EXPECT_FALSE(body);
    // One release more than there were loads: it is reported and does not throw.
    BundleManager::UnloadBundle("crate");
    ExpectReport("bundles/async unload=crate");
}

TEST_F(BundleTest, ThrowingSubscriberIsReportedAndEndsTheCall) {
    // The first subscriber throws, so the second, waiting on the same load, is not called and the
    // marks stay empty. The bundle itself still counts as loaded.
    BundleManager::LoadBundle("props/crate", "crate", {owner, [] { throw std::runtime_error("boom"); }});
    BundleManager::LoadBundle("props/crate", "crate", Note('a'));
    Step();
    ExpectReport("Bundle process exception. name");
    EXPECT_EQ(calls, "");
    EXPECT_TRUE(BundleManager::GetBundle("crate").loaded());
}

TEST_F(BundleTest, ReadsMixInAnyOrder) {
    BundleDescriptor& bundle = LoadCar();
    const auto config = bundle.GetObject<TextAsset>("config");
    bundle.PrewarmLoad();
    EXPECT_THAT(bundle.GetAllObjects<TextAsset>(), ElementsAre(bundle.mainAsset<TextAsset>(), config));
    EXPECT_THAT(bundle.GetAllObjects<AudioClip>(), ElementsAre(bundle.GetObjectOrNull<AudioClip>("horn")));

    EXPECT_THAT([&] { bundle.GetObject<TextAsset>("wing"); },
                Throws("Object wing not exists in bundle props/crate"));
    // The fixture has neither wing nor roof, yet their errors differ. GetObject alone says that
    // wing does not exist, but once GetObjectOrNull has looked for roof, GetObject calls it a type
    // mistake. The order of these two calls matters.
    EXPECT_FALSE(bundle.GetObjectOrNull<TextAsset>("roof"));
    EXPECT_THAT([&] { bundle.GetObject<TextAsset>("roof"); },
                Throws("Object roof type misstake props/crate"));
    EXPECT_THAT([&] { bundle.GetObject<TextAsset>("horn"); }, Throws("type misstake"));
}

TEST_F(BundleTest, AsyncReadWaitsOnlyTheFirstTime) {
    BundleDescriptor& bundle = LoadCar();
    // A missing object arrives as a null reference and is noted as "-".
    const Callback<Ref<TextAsset>> note{
        owner, [&](const Ref<TextAsset>& text) { calls += text ? text->text() : "-"; }};
    bundle.AsyncLoadMain<TextAsset>(note);
    bundle.AsyncLoad<TextAsset>("absent", note);
    EXPECT_EQ(calls, "");
    Step();
    // The text has been read already, so the callback runs at once. The marks go from "body-" to
    // "body-body" without a frame.
    bundle.AsyncLoadMain<TextAsset>(note);
    EXPECT_EQ(calls, "body-body");

    EXPECT_THAT(
        [&] {
            bundle.AsyncLoadMain<AudioClip>({owner, [] {}});
        },
        Throws("Main Asset can't cast to type:"));
    EXPECT_THAT([&] { bundle.AsyncLoadMain<TextAsset>({}); }, Throws("Callback is null"));
}

TEST_F(BundleTest, SoundGroupIsReadyOnlyWithItsClips) {
    AddAsset("bundles/sound/snd-ui/click.wav", Engine::WavFile(*Engine::Tone(500, 0.1f)));
    // The callback asks for the clip itself, so a call made before the clips are registered would
    // leave an "n".
    const Action check{owner, [&] { calls += CachManager::ContainsSound("ui.click") ? "y" : "n"; }};
    CachManager::LoadSoundAsset("ui", check);
    CachManager::LoadSoundAsset("ui", check);
    Step();
    CachManager::LoadSoundAsset("ui", check);
    EXPECT_EQ(calls, "yyy");

    // One unload is enough after three loads of the group, so repeated loads do not add holders to
    // its bundle.
    CachManager::UnloadSoundAsset("ui");
    EXPECT_FALSE(BundleManager::BundleExists("snd-ui"));
    EXPECT_FALSE(CachManager::GetSound("ui.click"));
    ExpectReport("Unknown clip: ui.click");
}

TEST_F(BundleTest, PackWaitsForWifiThenDownloadsAndLoads) {
    WriteFile(packFolder / "city", Engine::Tar({{"_main.txt", "streets"}}));
    packs.packs["city"].status = AssetPackStatus::waitingForWifi;
    // The pack waits for wifi, and the request to use mobile data is repeated while it does: one
    // by 59 seconds, a second by 65.
    BundleManager::LoadBundle("store:city", "city", Note('a'));
    RunFor(59);
    EXPECT_EQ(packs.mobileDataRequestCount, 1);
    RunFor(6);
    EXPECT_EQ(packs.mobileDataRequestCount, 2);

    packs.packs["city"].status = AssetPackStatus::notInstalled;
    RunFor(2.5);
    ASSERT_EQ(calls, "a");
    EXPECT_EQ(BundleManager::GetBundle("city").mainAsset<TextAsset>()->text(), "streets");
    EXPECT_THAT(BundleManager::GetBundle("city").GetAssetsNames(), ElementsAre("_main"));
}

TEST_F(BundleTest, PackThatDoesNotComeIsReportedAndNeverLoaded) {
    packs.packs["offline"].status = AssetPackStatus::notInstalled;
    packs.downloadError = Engine::AssetPackError::networkError;
    // Marked as completed, but no file was written to the pack folder, so the failure comes from
    // opening the bundle and not from the download.
    packs.packs["hollow"].status = AssetPackStatus::completed;
    for (const auto& [pack, error] : {std::pair<std::string, std::string>{"unknown", "packUnavailable"},
                                      {"offline", "networkError"},
                                      {"hollow", "no bundle file"}}) {
        BundleManager::LoadBundle("store:" + pack, pack, Note('a'));
        StepFrames(5);
        ExpectReport("URL:" + pack + "\nError:" + error);
    }
    EXPECT_EQ(calls, "");
}

}  // namespace
}  // namespace YarroSDK
