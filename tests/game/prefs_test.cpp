#include <filesystem>

#include <gmock/gmock.h>

#include "core/files.h"
#include "engine/platform/credential_store.h"
#include "engine/platform/platform.h"
#include "framework/net/session_manager.h"
#include "game/game.h"
#include "game/prefs/game_prefs.h"
#include "game/prefs/progress_file.h"
#include "tests/game/support/game_test.h"
#include "ui/audio/sound_manager.h"

namespace Tavro {
namespace {

class Prefs : public GameTest {
protected:
    static std::string Path(const char* extension) {
        return Engine::Platform::dataFolder() + "/prefs" + extension;
    }
    static std::string Document() { return ProgressReader::Read("prefs").rawData; }
    static SessionData Session() { return GamePrefs::TryLoadOrCreate()->connectionData.GetSessionData(); }

    static void SaveSession(std::uint64_t userID, const std::string& key) {
        Game::prefs().connectionData.SetSessionData({.userID = userID, .secretKeyString = key});
        Game::prefs().Save();
    }

    static Ref<GamePrefs> LoadDocument(std::string_view text) {
        ProgressWriter::Write(text, "prefs");
        return GamePrefs::TryLoadOrCreate();
    }
};

TEST_F(Prefs, TheFileIsAHeaderAKeyAndTheScrambledDocument) {
    Game::prefs().legal.AcceptAgreement(11);
    SaveSession(123, "hush");
    const std::string file = ReadFile(Path(".sav")).value();

    const std::string key = file.substr(4, 10);
    std::string expected =
        R"({"connection":{"userID":123},)"
        R"("config":{"vibration":0,"sndValume":100,"musicValume":100,"audioOff":0,"musicOff":0},)"
        R"("legal":{"accepted":1,"version":11},"rate":{"rated":0,"triggerBattle":8,"delayCount":0}})";
    for (std::size_t i = 0; i < expected.size(); ++i) {
        expected[i] = static_cast<char>(expected[i] ^ key[i % 10]);
    }
    EXPECT_EQ(file, "gps\x01" + key + expected);
    EXPECT_EQ(Session().secretKeyData, "hush");

    Game::prefs().Save();
    EXPECT_EQ(ReadFile(Path(".back")), file);
    EXPECT_NE(ReadFile(Path(".sav")), file);
}

TEST_F(Prefs, AFileCutAtAnyLengthIsReportedAndGivesANewDocument) {
    SaveSession(123, "hush");
    const std::string file = ReadFile(Path(".sav")).value();
    for (std::size_t length = 0; length < file.size(); ++length) {
        WriteFile(Path(".sav"), file.substr(0, length));
        EXPECT_EQ(Session(), SessionData{}) << length;
        ExpectReport(length < 3 ? "Progress parse error fileSegnature not match" : "GamePrefs error");
    }
    WriteFile(Path(".sav"), "gps\x02" + file.substr(4));
    EXPECT_EQ(ProgressReader::Read("prefs").state, ReadState::invalidFile);
    ExpectReport("Unsuported protocol 2");
}

TEST_F(Prefs, ASaveInterruptedAtAnyStepKeepsTheAccount) {
    SaveSession(123, "hush");
    Engine::CredentialStore::Write("session456", "another");
    WriteFile(Path(".tmp"), "gps");
    EXPECT_EQ(Session().secretKeyString, "hush");

    std::filesystem::rename(Path(".sav"), Path(".back"));
    EXPECT_EQ(Session().secretKeyString, "hush");

    // The next save fails too, and must not have cost the only copy.
    std::filesystem::remove(Path(".tmp"));
    std::filesystem::create_directory(Path(".tmp"));
    SaveSession(456, "another");
    ExpectReport("could not be saved");
    EXPECT_EQ(Session().secretKeyString, "hush");

    std::filesystem::remove(Path(".tmp"));
    Game::prefs().Save();
    EXPECT_EQ(Session().secretKeyString, "another");
    EXPECT_FALSE(Engine::CredentialStore::Read("session123"));
}

TEST_F(Prefs, AKeyInAnOldDocumentMovesToTheCredentialStore) {
    LoadDocument(R"({"connection": {"userID": 5, "key": "old"}})")->Save();
    EXPECT_THAT(Document(), testing::Not(testing::HasSubstr("old")));
    EXPECT_EQ(Session().secretKeyString, "old");
}

TEST_F(Prefs, AStoredDocumentHasItsOwnDefaultsAndTakesEffect) {
    const Ref<GamePrefs> prefs =
        LoadDocument(R"({"config": {"sndValume": 70, "audioOff": 1}, "legal": 3, "rate": {"rated": 1}})");
    EXPECT_TRUE(prefs->config.vibration());
    EXPECT_FALSE(prefs->legal.CheckAgreement(0));
    EXPECT_EQ(prefs->config.audioValume(), 70);
    EXPECT_EQ(UI::SoundManager::masterVolume(), 0);

    prefs->config.ChangeAudio(40);
    EXPECT_FALSE(prefs->config.audioOff());
    EXPECT_FLOAT_EQ(UI::SoundManager::masterVolume(), 0.4f);
    prefs->Save();
    EXPECT_THAT(Document(), testing::EndsWith(R"("rate":{"rated":1}})"));
}

TEST_F(Prefs, TheRatePromptWaitsLongerEachTime) {
    Load();
    Rate& rate = Game::prefs().rate;
    rate.UpdateLater();
    EXPECT_EQ(rate.triggeredBattle, 40);
    rate.UpdateLater();
    EXPECT_EQ(rate.triggeredBattle, 43);
}

}  // namespace

}  // namespace Tavro
