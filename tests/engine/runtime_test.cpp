/*
 * Drives the engine's main loop and platform services without a desktop: frame times, window
 * notices, exceptions, stored data, language, links and relaunching. Input comes from VirtualInput
 * and time from the manual clock, so the outcome of a frame is fixed beforehand. Tests of stored
 * data call `RestartEngine` to stand for a second run of the program. Expected problems are taken
 * from the log in the order in which they arose.
 */
#include <filesystem>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/files.h"
#include "engine/input/virtual_input.h"
#include "engine/platform/credential_store.h"
#include "engine/platform/platform.h"
#include "engine/platform/player_prefs.h"
#include "engine/resources/resources.h"
#include "engine/screen.h"
#include "engine/time.h"
#include "tests/engine/support/engine_test.h"

namespace YarroSDK::Engine {
namespace {

using testing::ElementsAre;
using testing::FloatEq;
using testing::HasSubstr;

// Holds the object that owns the tests' subscriptions. As a member of the derived fixture it is
// released before EngineTest counts the objects left over.
class RuntimeTest : public EngineTest {
protected:
    const Ref<Object> game = Make<Object>();
};

TEST_F(RuntimeTest, HitchIsCutShortForFramesButNotForRealTime) {
    std::vector<float> frames;
    runtime().onUpdate.Subscribe(game, [&](float deltaTime) { frames.push_back(deltaTime); });
    Step(0.02);
    Step(10);
    // The step of 0.02 s passes unchanged and the one of 10 s is cut to the maximum, while real
    // time adds up both.
    EXPECT_THAT(frames, ElementsAre(FloatEq(0.02f), FloatEq(Time::kMaximumDeltaTime)));
    EXPECT_DOUBLE_EQ(Time::realtimeSinceStartup(), 10.02);
}

TEST_F(RuntimeTest, TellsOfFocusPauseAndSize) {
    std::string notices;
    runtime().onFocusChanged.Subscribe(game, [&](bool focused) { notices += focused ? "focus " : "blur "; });
    runtime().onPauseChanged.Subscribe(game, [&](bool paused) { notices += paused ? "pause " : "resume "; });
    VirtualInput::SetFocus(false);
    VirtualInput::SetMinimized(true);
    // Minimizing a window that is already minimized must not give a second "pause".
    VirtualInput::SetMinimized(true);
    Step();
    VirtualInput::SetMinimized(false);
    VirtualInput::SetFocus(true);
    runtime().ResizeWindow(800, 600);
    Step();
    EXPECT_EQ(notices, "blur pause resume focus ");
    EXPECT_EQ(Screen::width(), 800);
    EXPECT_EQ(Screen::height(), 600);
}

TEST_F(RuntimeTest, RunOutlivesAnyExceptionAndEndsWithTheWindow) {
    // Frame 1 throws a standard exception, frame 2 a bare number, and the next update closes the
    // window. Run must log both and carry on, or the loop would end early.
    runtime().onUpdate.Subscribe(game, [] {
        if (Time::frameCount() == 1) {
            throw std::runtime_error("first frame");
        }
        if (Time::frameCount() == 2) {
            throw 2;
        }
        VirtualInput::CloseWindow();
    });
    // Runs ahead of the first update, so its failure stands first in the log.
    Resources::Defer({game, [] { throw 3; }});
    runtime().Run();
    EXPECT_EQ(Time::frameCount(), 4);
    EXPECT_THAT(log().TakeProblems(), ElementsAre(HasSubstr("completion failed"), HasSubstr("first frame"),
                                                  HasSubstr("no standard type")));
}

TEST_F(RuntimeTest, PreferencesIdAndSecretsBelongToTheDataFolder) {
    PlayerPrefs::SetString("language", "de");
    const std::string deviceId = Platform::deviceId();
    const std::string secret = CredentialStore::ReadOrCreate("key");

    RestartEngine();
    EXPECT_EQ(PlayerPrefs::GetString("language", "??"), "de");
    EXPECT_EQ(Platform::deviceId(), deviceId);
    EXPECT_EQ(CredentialStore::Read("key"), secret);
    for (const char* file : {"/device-id", "/credentials/key"}) {
        using std::filesystem::perms;
        // Compared for equality, so a single right for the group or for others fails the test.
        EXPECT_EQ(std::filesystem::status(Platform::dataFolder() + file).permissions(),
                  perms::owner_read | perms::owner_write);
    }
    CredentialStore::Erase("key");
    EXPECT_FALSE(CredentialStore::Read("key"));

    // Still inside the fixture's temporary folder, as "data-other" beside "data".
    options().dataFolder += "-other";
    RestartEngine();
    EXPECT_EQ(PlayerPrefs::GetString("language", "??"), "??");
    EXPECT_NE(Platform::deviceId(), deviceId);
}

TEST_F(RuntimeTest, BadDataFolderIsNamed) {
    const std::string preferences = Platform::dataFolder() + "/player-prefs.json";
    // JSON that breaks off after the colon. The engine must name the file, start all the same and
    // fall back to the defaults.
    WriteFile(preferences, "{\"language\":");
    RestartEngine();
    EXPECT_THAT(log().TakeProblems(), ElementsAre(HasSubstr(preferences)));
    EXPECT_EQ(PlayerPrefs::GetString("language", "??"), "??");

    // No folder can be made below a regular file, so here the start itself throws. That leaves the
    // fixture without a runtime, and `runtime()` must not be called afterwards.
    options().dataFolder = preferences + "/below-a-file";
    EXPECT_THAT([&] { RestartEngine(); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("below-a-file")));
}

TEST_F(RuntimeTest, LanguageComesFromTheLocale) {
    // The fixture sets "en", which would hide the locale.
    options().language.clear();
    RestartEngine();
    for (const auto& [locale, language] :
         {std::pair{"pt_BR.UTF-8", "pt"}, {"de:en", "de"}, {"C.UTF-8", "en"}}) {
        setenv("LANGUAGE", locale, 1);
        EXPECT_EQ(Platform::systemLanguage(), language);
    }
}

TEST_F(RuntimeTest, OpensOnlyWebAndMailLinksAndTheGamesOwnPages) {
    const std::string page = "file://" + AssetsFolder() + "/pages/en/faq.html";
    Platform::OpenUrl("https://example.org/faq");
    Platform::OpenUrl(page);
    // Outside the game's files, climbing out of them, or a page it does not have.
    Platform::OpenUrl("file:///etc/passwd");
    // Begins with the assets folder, so comparing the start of the path would not be enough to
    // refuse it.
    Platform::OpenUrl("file://" + AssetsFolder() + "/pages/../../../../etc/passwd");
    Platform::OpenUrl("file://" + AssetsFolder() + "/pages/en/missing.html");
    // A page's name cut short by an escaped zero, which the opener reads on past.
    Platform::OpenUrl("file://" + AssetsFolder() + "/pages/en/faq.html%00/../../../../etc/passwd");
    // The page exists, but an address that names a host is refused even so.
    Platform::OpenUrl("file://localhost" + AssetsFolder() + "/pages/en/faq.html");
    Platform::OpenUrl("ftp://example.org/faq");
    EXPECT_THAT(Platform::openedUrls(), ElementsAre("https://example.org/faq", page));
    EXPECT_THAT(log().TakeProblems(),
                ElementsAre(HasSubstr("passwd"), HasSubstr("passwd"), HasSubstr("missing"),
                            HasSubstr("passwd"), HasSubstr("localhost"), HasSubstr("ftp:")));
}

TEST_F(RuntimeTest, RelaunchEndsTheRunAndStartsTheSameProgramAfresh) {
    // The request to quit is already there when Run begins, so Run returns by itself. The request
    // to relaunch must outlast the engine, since it is read after the stop.
    Platform::Relaunch();
    ASSERT_TRUE(Platform::quitRequested());
    runtime().Run();
    StopEngine();
    ASSERT_TRUE(Platform::relaunchRequested());

    // The program started again is this test program, so it is asked only to name this test.
    int output[2];
    ASSERT_EQ(pipe(output), 0);
    const pid_t child = fork();
    if (child == 0) {
        dup2(output[1], STDOUT_FILENO);
        // Listing the tests runs none of them, so the new program does not relaunch in its turn.
        // The strings are not const because argv takes pointers to mutable characters.
        std::string arguments[] = {"engine_tests", "--gtest_list_tests",
                                   "--gtest_filter=RuntimeTest.Relaunch*"};
        char* argv[] = {arguments[0].data(), arguments[1].data(), arguments[2].data(), nullptr};
        try {
            Platform::ExecuteAgain(argv);
        } catch (const std::system_error&) {
        }
        // Reached only if the program could not be started. `_exit` skips the destructors and
        // buffers copied from the parent, and 127 fails the status check below.
        _exit(127);
    }
    // While the parent holds a writing end too, `read` would never report the end of the output.
    close(output[1]);
    std::string listed;
    char buffer[256];
    // Emptied before waiting, as a child that fills the pipe would block and never exit.
    for (ssize_t size; (size = read(output[0], buffer, sizeof buffer)) > 0;) {
        listed.append(buffer, static_cast<std::size_t>(size));
    }
    close(output[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_THAT(listed, HasSubstr("RelaunchEndsTheRunAndStartsTheSameProgramAfresh"));
}

}  // namespace
}  // namespace YarroSDK::Engine
