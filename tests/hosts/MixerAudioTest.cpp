#include "backends/sdl/MixerAudio.h"

#include "backends/headless/Rig.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

namespace lumo {
namespace {

class MixerAudioTest : public testing::Test {
protected:
    ~MixerAudioTest() override
    {
        mixer.reset();
        SDL_Quit();
    }

    void open(const char* driver)
    {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        mixer.emplace(rig.assets, rig.audio);
    }

    Rig rig;
    std::optional<MixerAudio> mixer;
};

TEST_F(MixerAudioTest, WithoutADeviceSoundsStillAdvanceAndComplete)
{
    open("none-such");
    const auto sound = mixer->load("BADSOUND");
    bool completed = false;
    const auto channel = sound->play({.startMs = 500, .onComplete = [&] { completed = true; }});
    rig.away(2);
    EXPECT_EQ(channel->positionMs(), 2500);
    EXPECT_FALSE(completed);
    rig.away(sound->lengthMs() / 1000);
    EXPECT_TRUE(completed);
}

TEST_F(MixerAudioTest, DroppingAChannelSilencesThatEffectAlone)
{
    open("dummy");
    const auto sound = mixer->load("ClickSound");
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
        rig.away(music->lengthMs() / 1000 - 19);
        EXPECT_TRUE(Mix_PlayingMusic());
        return Mix_GetMusicPosition(nullptr) > 19;
    };
    EXPECT_TRUE(streamKept(76));
    EXPECT_FALSE(streamKept(1000));

    rig.away(music->lengthMs() / 1000);
    EXPECT_FALSE(Mix_PlayingMusic());
}

} // namespace
} // namespace lumo
