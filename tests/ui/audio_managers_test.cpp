/*
 * Plays pure tones through the music and sound managers and measures how loud each one is in what
 * comes out. The fixture sets up the music manager and tears both managers down again, since they
 * are reached through static calls and would outlive a test. Every recording moves the clock on,
 * so the times given to successive ListenIn calls add up.
 */
#include "tests/engine/support/sound.h"
#include "tests/framework/support/framework_test.h"
#include "ui/audio/music_manager.h"
#include "ui/audio/sound_manager.h"

namespace YarroSDK::UI {
namespace {

using Engine::Recording;
using Engine::Tone;
using State = MusicManager::PlayerState;

// The frequencies lie far apart, so that Level can tell the tones from each other when two play at
// once.
constexpr float kHome = 500;
constexpr float kRace = 1500;
constexpr float kClick = 2500;

class AudioManagersTest : public FrameworkTest {
protected:
    AudioManagersTest() { MusicManager::Init(); }

    ~AudioManagersTest() override {
        MusicManager::RemoveManager();
        SoundManager::Shutdown();
    }

    /// A tenth of a second, centred on the moment that lies so far ahead.
    Recording ListenIn(double seconds) {
        // Five frames are half of the recorded time, so the recording starts that much early. The
        // argument must not be less than that.
        RunFor(seconds - 5 * kFrameSeconds);
        return Recording(*this);
    }

    const Ref<Engine::AudioClip> home = Tone(kHome, 1);
    const Ref<Engine::AudioClip> race = Tone(kRace, 1);
    const Ref<Engine::AudioClip> click = Tone(kClick, 0.2f);
};

TEST_F(AudioManagersTest, MusicFadesInAcrossAndOut) {
    MusicManager::SetGlobalVolume(0.8f);
    MusicManager::Play(home);
    EXPECT_NEAR(ListenIn(2.0 / 3).Level(kHome), 0.4, 0.03);
    EXPECT_NEAR(ListenIn(2).Level(kHome), 0.8, 0.03);
    MusicManager::Play(home);
    // Asking for the track that already plays does not start its fade again.
    EXPECT_EQ(MusicManager::playerState(), State::loop);

    MusicManager::Play(race);
    const Recording crossing = ListenIn(2.5);
    // The two levels add up to the global volume of 0.8: the old track has a quarter of it left
    // and the new one has three quarters.
    EXPECT_NEAR(crossing.Level(kHome), 0.2, 0.03);
    EXPECT_NEAR(crossing.Level(kRace), 0.6, 0.03);

    RunFor(1);
    MusicManager::SetCorrentVolume(0.5f);
    // The global and the current volume multiply: 0.8 * 0.5 = 0.4.
    EXPECT_NEAR(ListenIn(0.1).Level(kRace), 0.4, 0.03);

    MusicManager::Disable(false);
    EXPECT_NEAR(ListenIn(1).Level(kRace), 0.1, 0.03);
    EXPECT_TRUE(ListenIn(0.6).silent());
    EXPECT_EQ(MusicManager::playerState(), State::mute);
}

TEST_F(AudioManagersTest, DisablingDuringACrossFadeSilencesBothTracks) {
    for (const bool forced : {false, true}) {
        MusicManager::Play(home);
        EXPECT_EQ(MusicManager::playerState(), State::fadeIn);
        RunFor(2);
        MusicManager::Play(race);
        RunFor(1);
        MusicManager::Disable(forced);
        EXPECT_TRUE(ListenIn(forced ? 0.2 : 1.5).silent());
    }
}

TEST_F(AudioManagersTest, MusicByNameComesFromItsBundle) {
    AddAsset("bundles/music/music-home/_main.wav", Engine::WavFile(*home));
    AddAsset("bundles/music/music-notes/_main.txt", "");
    int started = 0;
    for (const char* name : {"home", "notes"}) {
        MusicManager::Play(name, {owner, [&] { ++started; }});
    }
    EXPECT_NEAR(ListenIn(2).Level(kHome), 1, 0.03);
    // The text asset is no clip, so its callback never runs, and the music that was asked for
    // before it plays on at full level.
    EXPECT_EQ(started, 1);
    ExpectReport("Not audio clip assset. On Music notes");
}

TEST_F(AudioManagersTest, SoundLastsForItsLengthOrElseItsClips) {
    struct Case {
        bool loop;
        float length;
        double heard;
    };
    // A length of 0 stands for the clip's own 0.2 seconds, even with loop set. A longer one
    // repeats the clip without loop: 0.75 seconds are heard from it.
    for (const auto [loop, length, heard] :
         {Case{false, 0, 0.2}, {true, 0, 0.2}, {false, 0.1f, 0.1}, {false, 0.75f, 0.75}}) {
        SoundManager::PlayIntarface(click, 1, loop, length);
        // The recording lasts one second, so a tone at full volume that sounds for 0.2 seconds
        // gives a level of about 0.2.
        EXPECT_NEAR(Recording(*this, 1).Level(kClick), heard - 2 * kFrameSeconds, 0.025)
            << "length " << length;
    }
}

TEST_F(AudioManagersTest, SoundKeepsTheVolumesThatItStartedWith) {
    SoundManager::SetMasterVolume(0.5f);
    SoundManager::SetInterfaceVolume(0.8f);
    const auto sound = SoundManager::PlayIntarface(click, 0.5f, false, 9, 2);
    SoundManager::SetMasterVolume(0);
    EXPECT_FALSE(SoundManager::PlayIntarface(click));
    // The level is 0.5 * 0.5 * 0.8 = 0.2, with the master volume of the start and not the present
    // 0. The pitch of 2 doubles the frequency.
    EXPECT_NEAR(ListenIn(0.1).Level(2 * kClick), 0.2, 0.02);

    SoundManager::SetApplicaionFocusState(false);
    EXPECT_TRUE(ListenIn(0.2).silent());
    SoundManager::SetApplicaionFocusState(true);
    sound->SetVolumeData(1);
    // The new volume still multiplies with the ones kept from the start: 1 * 0.5 * 0.8 = 0.4.
    EXPECT_NEAR(ListenIn(0.2).Level(2 * kClick), 0.4, 0.03);

    sound->Remove();
    EXPECT_TRUE(ListenIn(0.2).silent());
}

TEST_F(AudioManagersTest, UnknownKeyIsLoadedForNextTime) {
    AddAsset("bundles/sound/snd-ui/click.wav", Engine::WavFile(*click));
    // The first call plays nothing and reports the key, but it also sets off the load that lets
    // the same call succeed a frame later.
    EXPECT_FALSE(SoundManager::PlayIntarface("ui.click"));
    ExpectReport("Unknown bundle ui:click");
    Step();
    SoundManager::PlayIntarface("ui.click");
    EXPECT_NEAR(ListenIn(0.1).Level(kClick), 1, 0.03);
}

}  // namespace
}  // namespace YarroSDK::UI
