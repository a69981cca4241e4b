/*
 * Checks how Resources finds, keeps, defers and releases assets, and how BundleFile reads an
 * archive. Assets are written to the engine's own folder with an extension and asked for without
 * it. Unloading and deferred loads take effect as frames run, so those tests call `Step` before
 * they look.
 */
#include "engine/resources/resources.h"

#include <gmock/gmock.h>

#include "engine/audio/audio_clip.h"
#include "engine/resources/bundle_file.h"
#include "tests/engine/support/engine_test.h"
#include "tests/engine/support/tar.h"

namespace YarroSDK::Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using ResourcesTest = EngineTest;

TEST_F(ResourcesTest, LoadsByPathAndByFolder) {
    AddAsset("notes/b.v2.json", "second");
    AddAsset("notes/a.txt", "first");
    AddAsset("notes/deep/c.txt", "third");
    // Neither this file nor the one in notes2 may turn up below: one has the wrong type, the other
    // only shares the start of the folder's name.
    AddAsset("notes/sound.wav", "of another type");
    AddAsset("notes2/d.txt", "of another folder");

    const auto second = Resources::Load<TextAsset>("notes/b.v2");
    EXPECT_EQ(second->name(), "b.v2");
    std::vector<std::string> texts;
    for (const auto& note : Resources::LoadAll<TextAsset>("notes")) {
        texts.push_back(note->text());
    }
    // In order of path, not of adding, and with the folders below included.
    EXPECT_THAT(texts, ElementsAre("first", "second", "third"));

    EXPECT_FALSE(Resources::Load<TextAsset>("notes/absent"));
    // Resolved as a file path this would reach a.txt, yet it counts as absent.
    EXPECT_FALSE(Resources::Load<TextAsset>("notes/../notes/a"));
    EXPECT_TRUE(Resources::LoadAll<TextAsset>("absent/").empty());
}

TEST_F(ResourcesTest, CorruptAssetIsNamedInTheLog) {
    AddAsset("noise.wav", "RIFF and no more");
    EXPECT_FALSE(Resources::Load<AudioClip>("noise"));
    EXPECT_THAT(log().TakeProblems(), ElementsAre(HasSubstr("noise.wav")));
}

TEST_F(ResourcesTest, UnloadingSparesWhatIsHeld) {
    AddAsset("held.txt", "");
    AddAsset("loose.txt", "");
    const auto held = Resources::Load<TextAsset>("held");
    // The weak reference leaves Resources as the only keeper, so it shows when the asset is let
    // go.
    const Weak<TextAsset> loose = Resources::Load<TextAsset>("loose");
    Step();
    EXPECT_TRUE(loose);

    Resources::UnloadUnused();
    Step();
    EXPECT_FALSE(loose);
    EXPECT_EQ(Resources::Load<TextAsset>("held"), held);
}

TEST_F(ResourcesTest, SlowLoadsAreSpreadOverFramesInOrder) {
    AddAsset("a.txt", "a");
    std::string seen;
    const auto slowly = [&](const Ref<TextAsset>& asset) {
        seen += asset ? asset->text() : "-";
        // Each completion costs 0.1 s, which uses up its frame: the first Step delivers "a", the
        // second the absent asset as null.
        clock().Advance(0.1);
    };
    Resources::LoadAsync<TextAsset>("a", {Make<Object>(), slowly});
    Resources::LoadAsync<TextAsset>("absent", {Make<Object>(), slowly});
    for (const char* expected : {"", "a", "a-"}) {
        EXPECT_EQ(seen, expected);
        Step();
    }
}

TEST_F(ResourcesTest, BundleFileIsATarArchiveAndNothingLess) {
    // 600 bytes need more than one of tar's 512-byte blocks, so reading must join them and drop
    // the padding.
    const std::string archive = Tar({{"config.json", std::string(600, 'x')}, {"more/empty.txt", ""}});
    const auto bundle = BundleFile::FromBytes(archive);
    EXPECT_THAT(bundle->PathsIn(""), ElementsAre("config", "more/empty"));
    EXPECT_EQ(bundle->Read("config.json"), std::string(600, 'x'));

    // The second has the size of four whole blocks but no header, and the third ends inside a
    // block.
    for (const std::string& broken : {std::string(), std::string(2048, 'x'), archive.substr(0, 1500)}) {
        EXPECT_FALSE(BundleFile::FromBytes(broken));
    }
}

}  // namespace
}  // namespace YarroSDK::Engine
