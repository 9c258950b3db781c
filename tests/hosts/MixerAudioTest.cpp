/*
 * Plays sounds through MixerAudio on SDL's dummy driver, or on drivers that cannot open, and
 * compares the virtual time of the Rig with what SDL_mixer reports. A test calls open, loads a
 * sound and keeps the channel that play returns, since dropping it stops the sound. Positions and
 * completions follow rig.away, while the device's thread mixes in real time.
 */
#include "backends/sdl/MixerAudio.h"

#include "backends/headless/Rig.h"
#include "backends/headless/TemporaryDirectory.h"
#include "platform/ports/Library.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <atomic>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

namespace lumo {
namespace {

using namespace std::chrono_literals;

class MixerAudioTest : public testing::Test {
protected:
    ~MixerAudioTest() override
    {
        // The mixer has to go before SDL_Quit, which shuts down the audio subsystem beneath it.
        mixer.reset();
        SDL_Quit();
    }

    void open(const char* driver)
    {
        // Override priority makes the hint win over an SDL_AUDIODRIVER variable in the
        // environment. It must be set before the mixer opens the device.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        mixer.emplace(rig.assets, rig.audio);
    }

    /// Whether the device's thread mixes a buffer within that time, in real time. A buffer lasts 23 ms.
    bool mixesWithin(std::chrono::milliseconds window)
    {
        // A buffer that was begun before the device went to sleep may still be finishing.
        std::this_thread::sleep_for(100ms);
        const int before = mixed;
        for (auto waited = 0ms; waited < window; waited += 10ms) {
            if (mixed != before)
                return true;
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }

    Rig rig;
    std::optional<MixerAudio> mixer;
    // Raised on the device's thread and read on the test's thread, hence atomic.
    std::atomic<int> mixed = 0;
};

TEST_F(MixerAudioTest, WithoutADeviceSoundsStillAdvanceAndCompleteWithoutAWord)
{
    // A card that no machine has: ALSA looks for it as it does for the first card of a machine without one.
    ::setenv("ALSA_CARD", "lumo-none-such", 1);
    for (const char* driver : {"none-such", "alsa"}) {
        SCOPED_TRACE(driver);
        testing::internal::CaptureStderr();
        open(driver);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        const auto sound = mixer->load("BADSOUND");
        bool completed = false;
        const auto channel = sound->play({.startMs = 500, .onComplete = [&] { completed = true; }});
        rig.away(2);
        // Starting at 500 ms and waiting two seconds gives 2500 ms, though no device is open.
        EXPECT_EQ(channel->positionMs(), 2500);
        EXPECT_FALSE(completed);
        rig.away(sound->lengthMs() / 1000);
        EXPECT_TRUE(completed);
        // Both are torn down here so that the next driver name is tried on a fresh start of SDL.
        mixer.reset();
        SDL_Quit();
    }
    ::unsetenv("ALSA_CARD");
}

TEST_F(MixerAudioTest, DroppingAChannelSilencesThatEffectAlone)
{
    open("dummy");
    const auto sound = mixer->load("ClickSound");
    // So many plays keep the effect sounding for the whole test, so a lower count can come only
    // from the dropped channel.
    auto first = sound->play({.plays = 100'000});
    const auto second = sound->play({.plays = 100'000});
    EXPECT_EQ(Mix_Playing(-1), 2);
    first.reset();
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(MixerAudioTest, MusicKeepsItsStreamOnlyWhenStartedAgainAtItsLoopPoint)
{
    open("dummy");
    const auto music = mixer->load("BADSOUND");
    std::unique_ptr<SoundChannel> channel;
    // Virtual time ends the piece at once, so a stream that was kept is still where it began or beyond.
    const auto streamKept = [&](double againMs) {
        channel = music->play({.startMs = 20'000, .onComplete = [&] { channel = music->play({againMs}); }});
        // From 20 s the piece ends one second before this wait does, so its completion callback
        // has already started the music again.
        rig.away(music->lengthMs() / 1000 - 19);
        EXPECT_TRUE(Mix_PlayingMusic());
        // A kept stream stands at about 20 s, past the limit of 19. One that was started afresh at
        // 1000 ms stands near 1 s.
        return Mix_GetMusicPosition(nullptr) > 19;
    };
    EXPECT_TRUE(streamKept(76));
    EXPECT_FALSE(streamKept(1000));

    rig.away(music->lengthMs() / 1000);
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(MixerAudioTest, TheDeviceSleepsWhileNothingSoundsAndWakesForAnEffectOrMusic)
{
    open("dummy");
    // The hook runs once for a mixed buffer and gets the address of the counter, so a count that
    // stands still means the device is asleep.
    Mix_SetPostMix([](void* count, Uint8*, int) { ++*static_cast<std::atomic<int>*>(count); }, &mixed);
    EXPECT_FALSE(mixesWithin(300ms));
    for (const char* symbol : {"ClickSound", "BADSOUND"}) {
        SCOPED_TRACE(symbol);
        const auto sound = mixer->load(symbol);
        auto channel = sound->play({.plays = 100'000});
        EXPECT_TRUE(mixesWithin(2000ms));
        channel.reset();
        EXPECT_FALSE(mixesWithin(300ms));
    }
    Mix_SetPostMix(nullptr, nullptr);
}

TEST_F(MixerAudioTest, SoundsAndChannelsMayOutliveTheAudio)
{
    open("dummy");
    auto effect = mixer->load("ClickSound");
    auto music = mixer->load("BADSOUND");
    auto playing = effect->play({.plays = 100'000});
    auto streaming = music->play({});
    // The audio goes first on purpose: channels released later, and a sound played later, must
    // cope with its absence.
    mixer.reset();
    playing.reset();
    streaming.reset();
    EXPECT_NO_THROW(playing = effect->play({}));
}

TEST_F(MixerAudioTest, AnEffectIsMeasuredOnceAndDecodedOnlyWhenFirstPlayed)
{
    const TemporaryDirectory assets;
    const std::filesystem::path file = assets.path() / "sounds" / "ClickSound.ogg";
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::copy_file(rig.assets.file(AssetKind::sound, "ClickSound"), file);
    // A second Rig reads from the temporary folder, so the sound file can be spoiled without
    // touching the real assets.
    Rig own({.assets = {assets.path()}});
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    MixerAudio audio(own.assets, own.audio);
    audio.verify("ClickSound");
    const double lengthMs = audio.load("ClickSound")->lengthMs();

    // After this the length can no longer be read from the file, so an equal length below must
    // have been remembered. Decoding waits for play, which is therefore the call that throws.
    std::ofstream(file, std::ios::trunc) << "no longer a sound";
    const auto sound = audio.load("ClickSound");
    EXPECT_EQ(sound->lengthMs(), lengthMs);
    EXPECT_THROW(auto channel = sound->play({}), AssetError);
}

} // namespace
} // namespace lumo
