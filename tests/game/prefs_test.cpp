/*
 * Checks that saved preferences survive rewriting, damage and interrupted saves, working on the
 * real files in the data folder and on the credential store. A save writes a scrambled document to
 * `.sav` and keeps the former one as `.back`, while the sign-in key goes to the credential store
 * under the user's number. Loading falls back step by step: `.sav`, then `.back`, then the newest
 * stored session, then an empty account. Most tests save through `Game::prefs()`, tamper with the
 * files and load a fresh `GamePrefs`, so that they judge what is on disk and not what is in
 * memory.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "core/files.h"
#include "core/random.h"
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
    // The document as the reader gives it back, with the header, the key and the scrambling
    // already taken off.
    static std::string Document() { return ProgressReader::Read("prefs").rawData; }
    // Loads from disk each time, so an unsaved change in `Game::prefs()` cannot make a check pass.
    static SessionData Session() { return GamePrefs::TryLoadOrCreate()->connectionData.GetSessionData(); }

    static void SaveSession(std::uint64_t userID, const std::string& key) {
        Game::prefs().connectionData.SetSessionData({.userID = userID, .secretKeyString = key});
        Game::prefs().Save();
    }

    // The text goes through `ProgressWriter`, so only the document itself is unusual: its header
    // and key are those of a normal file.
    static Ref<GamePrefs> LoadDocument(std::string_view text) {
        ProgressWriter::Write(text, "prefs");
        return GamePrefs::TryLoadOrCreate();
    }
};

TEST_F(Prefs, TheFileIsAHeaderAKeyAndTheScrambledDocument) {
    Game::prefs().legal.AcceptAgreement(11);
    SaveSession(123, "hush");
    const std::string file = ReadFile(Path(".sav")).value();

    // The file starts with "gps" and a version byte, four bytes in all. The ten key bytes follow,
    // and the document begins at offset 14.
    const std::string key = file.substr(4, 10);
    // The sign-in key "hush" must not appear here: the connection part names the user and nothing
    // more.
    std::string expected =
        R"({"connection":{"userID":123},)"
        R"("config":{"vibration":0,"sndValume":100,"musicValume":100,"audioOff":0,"musicOff":0},)"
        R"("legal":{"accepted":1,"version":11},"rate":{"rated":0,"triggerBattle":8,"delayCount":0}})";
    // The key repeats every ten bytes, so byte 0 and byte 10 of the document are both combined
    // with `key[0]`. Exclusive or undoes itself, which is why the same step would also read the
    // document.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        expected[i] = static_cast<char>(expected[i] ^ key[i % 10]);
    }
    EXPECT_EQ(file, "gps\x01" + key + expected);
    // The document has no key in it, so this value can only have come from the credential store.
    EXPECT_EQ(Session().secretKeyData, "hush");

    // Saving again without a change must turn the former file into the backup, byte for byte. The
    // new file still differs, because each save scrambles with another key.
    Game::prefs().Save();
    EXPECT_EQ(ReadFile(Path(".back")), file);
    EXPECT_NE(ReadFile(Path(".sav")), file);
}

/// Every way in which a file of that content can be damaged: cut at any length, overwritten with noise, or
/// with a good header before junk, or of a later version.
std::vector<std::string> Damaged(const std::string& file) {
    // Holds one entry for each shorter length, from the empty file up to one byte missing, and
    // three more of other kinds. The full length is left out, since that would be the undamaged
    // file.
    std::vector<std::string> damaged;
    for (std::size_t length = 0; length < file.size(); ++length) {
        damaged.push_back(file.substr(0, length));
    }
    // The fixed seed gives the same noise in every run, so a failure can be repeated.
    Random noise(20);
    std::string bytes(file.size(), '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(noise.Range(0, 256));
    }
    damaged.push_back(bytes);
    // The first 14 bytes are the real header and key, so the header check passes and the damage
    // shows only in the unscrambled document.
    damaged.push_back(file.substr(0, 14) + bytes);
    damaged.push_back("gps\x02" + file.substr(4));
    return damaged;
}

TEST_F(Prefs, ADamagedFileGivesItsBackupAndTheBackupStays) {
    Game::prefs().legal.AcceptAgreement(11);
    Game::prefs().config.ChangeAudio(70);
    SaveSession(123, "hush");
    // The settings were all in place before the first save, so this second one leaves a backup
    // with the same content as the main file.
    Game::prefs().Save();
    const std::string backup = ReadFile(Path(".back")).value();

    for (const std::string& damaged : Damaged(ReadFile(Path(".sav")).value())) {
        WriteFile(Path(".sav"), damaged);
        const Ref<GamePrefs> prefs = GamePrefs::TryLoadOrCreate();
        ExpectReport("error");
        EXPECT_EQ(prefs->recovery(), PrefsRecovery::fromBackup) << testing::PrintToString(damaged);
        EXPECT_EQ(prefs->connectionData.GetSessionData().secretKeyString, "hush");
        EXPECT_TRUE(prefs->legal.CheckAgreement(11));
        EXPECT_EQ(prefs->config.audioValume(), 70);

        // An ordinary save would move `.sav` over `.back`. After a recovery that would replace the
        // one good copy with the damaged file, and the next round of this loop would have nothing
        // left to recover from.
        prefs->Save();
        EXPECT_EQ(ReadFile(Path(".back")), backup);
        // The save has repaired the main file, so this load needs no recovery, and it must leave
        // the backup alone too.
        EXPECT_EQ(GamePrefs::TryLoadOrCreate()->recovery(), PrefsRecovery::none);
        EXPECT_EQ(ReadFile(Path(".back")), backup);
    }
}

TEST_F(Prefs, WithBothFilesDamagedTheSignInKeyKeepsTheAccount) {
    SaveSession(123, "hush");
    Game::prefs().Save();
    const std::string good = ReadFile(Path(".sav")).value();
    for (const std::string& damaged : Damaged(good)) {
        WriteFile(Path(".sav"), damaged);
        WriteFile(Path(".back"), damaged);
        const Ref<GamePrefs> prefs = GamePrefs::TryLoadOrCreate();
        ExpectReport("error");
        EXPECT_EQ(prefs->recovery(), PrefsRecovery::accountKept) << testing::PrintToString(damaged);
        // The user's number and both forms of the key come back from the credential store alone.
        // The other settings are lost, so below not even agreement version 0 counts as accepted.
        EXPECT_EQ(prefs->connectionData.GetSessionData(), (SessionData{123, "hush", "hush"}));
        EXPECT_FALSE(prefs->legal.CheckAgreement(0));

        // The account's own key is not written again, nor erased.
        prefs->Save();
        EXPECT_EQ(ReadFile(Path(".back")), damaged);
        EXPECT_EQ(Session().secretKeyString, "hush");
    }

    Engine::CredentialStore::Write("session77", "newer");
    const std::string newer = Engine::Platform::dataFolder() + "/credentials/session77";
    // Two keys written in quick succession could carry the same file time. Moving this one a
    // second ahead makes session 77 clearly the newest, so it must win over session 123.
    std::filesystem::last_write_time(newer,
                                     std::filesystem::last_write_time(newer) + std::chrono::seconds(1));
    // An entry whose name is not that of a session must be passed over in the search for an
    // account.
    Engine::CredentialStore::Write("settings", "not a session");
    WriteFile(Path(".sav"), "junk");
    WriteFile(Path(".back"), "junk");
    EXPECT_EQ(GamePrefs::TryLoadOrCreate()->connectionData.clientID(), 77u);
    ExpectReport("error");

    // Nothing has been saved since both files became junk, so with the two sessions gone only
    // "settings" is left, and that names no account.
    Engine::CredentialStore::Erase("session77");
    Engine::CredentialStore::Erase("session123");
    const Ref<GamePrefs> prefs = GamePrefs::TryLoadOrCreate();
    ExpectReport("error");
    EXPECT_EQ(prefs->recovery(), PrefsRecovery::lost);
    EXPECT_EQ(prefs->connectionData.GetSessionData(), SessionData{});
}

TEST_F(Prefs, AnEmptyPayloadOrALaterVersionIsReported) {
    SaveSession(123, "hush");
    WriteFile(Path(".sav"), "gps\x01");
    // A bare header satisfies the reader, which sees an empty document and no error. It is
    // `GamePrefs` that must notice the lack of content, whereas the later version below is refused
    // by the reader itself.
    EXPECT_EQ(ProgressReader::Read("prefs").state, ReadState::success);
    EXPECT_EQ(GamePrefs::TryLoadOrCreate()->recovery(), PrefsRecovery::accountKept);
    ExpectReport("GamePrefs error");
    WriteFile(Path(".sav"), "gps\x02");
    EXPECT_EQ(ProgressReader::Read("prefs").state, ReadState::invalidFile);
    ExpectReport("Unsuported protocol 2");
}

TEST_F(Prefs, ASaveInterruptedAtAnyStepKeepsTheAccount) {
    SaveSession(123, "hush");
    // A second stored account acts as a decoy: if loading went by the stored keys instead of the
    // files, it could pick 456 in place of 123.
    Engine::CredentialStore::Write("session456", "another");
    // The state after a stop while the new file was being written: `.tmp` is incomplete and `.sav`
    // untouched.
    WriteFile(Path(".tmp"), "gps");
    EXPECT_EQ(Session().secretKeyString, "hush");

    // The state between the two renames: there is no `.sav`, and `.back` is the only document.
    std::filesystem::rename(Path(".sav"), Path(".back"));
    EXPECT_EQ(Session().secretKeyString, "hush");

    // The next save fails too, and must not have cost the only copy.
    std::filesystem::remove(Path(".tmp"));
    // A directory under that name cannot be opened as a file, so the save fails at its first step.
    std::filesystem::create_directory(Path(".tmp"));
    SaveSession(456, "another");
    ExpectReport("could not be saved");
    EXPECT_EQ(Session().secretKeyString, "hush");

    std::filesystem::remove(Path(".tmp"));
    // The failed save left account 456 in memory, so saving once more is enough. Only now, with a
    // document that names the new account on disk, may the key of 123 be gone.
    Game::prefs().Save();
    EXPECT_EQ(Session().secretKeyString, "another");
    EXPECT_FALSE(Engine::CredentialStore::Read("session123"));
}

TEST_F(Prefs, AKeyInAnOldDocumentMovesToTheCredentialStore) {
    // Loading accepts a key inside the document, and the save that follows must take it out of
    // there without losing it.
    LoadDocument(R"({"connection": {"userID": 5, "key": "old"}})")->Save();
    EXPECT_THAT(Document(), testing::Not(testing::HasSubstr("old")));
    EXPECT_EQ(Session().secretKeyString, "old");
}

TEST_F(Prefs, AStoredDocumentHasItsOwnDefaultsAndTakesEffect) {
    const Ref<GamePrefs> prefs =
        LoadDocument(R"({"config": {"sndValume": 70, "audioOff": 1}, "legal": 3, "rate": {"rated": 1}})");
    // An entry missing from a stored document reads as on, although fresh preferences write
    // `vibration` as 0. The two sets of defaults differ and must be kept apart.
    EXPECT_TRUE(prefs->config.vibration());
    // "legal" is a number here where an object is expected. It counts as nothing accepted and does
    // not spoil the rest of the document.
    EXPECT_FALSE(prefs->legal.CheckAgreement(0));
    EXPECT_EQ(prefs->config.audioValume(), 70);
    // Loading alone already applies the sound settings: the volume of 70 is remembered, but
    // `audioOff` holds the master volume at 0.
    EXPECT_EQ(UI::SoundManager::masterVolume(), 0);

    prefs->config.ChangeAudio(40);
    EXPECT_FALSE(prefs->config.audioOff());
    EXPECT_FLOAT_EQ(UI::SoundManager::masterVolume(), 0.4f);
    prefs->Save();
    // Once the game is rated, the counters for the prompt are no longer written.
    EXPECT_THAT(Document(), testing::EndsWith(R"("rate":{"rated":1}})"));
}

TEST_F(Prefs, TheRatePromptWaitsLongerEachTime) {
    Load();
    Rate& rate = Game::prefs().rate;
    rate.UpdateLater();
    EXPECT_EQ(rate.triggeredBattle, 40);
    // No race is run between the two calls, so the step from 40 to 43 reflects the repeated
    // postponement.
    rate.UpdateLater();
    EXPECT_EQ(rate.triggeredBattle, 43);
}

}  // namespace

}  // namespace Tavro
