/*
 * Listens to the headless audio and checks what SoundMaster starts, at which position and how
 * loud. Two handlers turn each start and each change of volume into a list, which a test takes and
 * empties in one go. Running frames or going away lets time pass, so fades, envelopes and loops
 * show up as fixed sequences.
 */
#include "frame/sound/SoundMaster.h"
#include "support/SavedStory.h"

#include <cmath>

#include <gmock/gmock.h>

namespace lumo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct SoundTest : testing::Test, SavedStory {
    static int percent(double volume) { return static_cast<int>(std::lround(volume * 100)); }
    std::vector<std::string> takeStarts() { return std::exchange(starts, {}); }
    std::vector<int> takeVolumes() { return std::exchange(volumes, {}); }

    SoundMaster sound{host.stage, host.audio, save};
    /// "symbol@start in ms:volume in percent"
    std::vector<std::string> starts;
    std::vector<int> volumes;
    // Both handles follow the lists they fill, so they are destroyed before them.
    Handle onStart = host.audio.started.connect([this](const std::string& symbol, const Playback& play) {
        starts.push_back(symbol + "@" + std::to_string(std::lround(play.startMs)) + ":"
            + std::to_string(percent(play.volume)));
    });
    Handle onVolume = host.audio.volumeChanged.connect(
        [this](const std::string&, double volume) { volumes.push_back(percent(volume)); });
};

TEST_F(SoundTest, MusicFadesInAndOutInTenStepsAndStaysCurrentUntilItStops)
{
    sound.playFadeBGM("end_bgm1");
    host.frames(40);
    EXPECT_THAT(takeVolumes(), ElementsAre(5, 10, 15, 20, 25, 30, 35, 40, 45, 50));

    sound.stopFadeBGM();
    host.frames(10);
    // Asking for the same music during its fade-out neither starts it anew nor turns the fade
    // round. The tenth step stops it, so the volumes end at 5.
    sound.playFadeBGM("end_bgm1");
    host.frames(30);
    EXPECT_THAT(takeVolumes(), ElementsAre(45, 40, 35, 30, 25, 20, 15, 10, 5));
    EXPECT_EQ(sound.nowBGM(), "");
    EXPECT_THAT(takeStarts(), ElementsAre("BADSOUND@76:0"));
}

TEST_F(SoundTest, APauseKeepsThePositionAndTheFadeAndEveryLoopSkipsTheOffset)
{
    sound.playFadeBGM("end_bgm1");
    sound.playSE("hibi3");
    sound.playSE("click");
    host.frames(12);
    sound.chudanBGM();
    sound.chudanSEAll();
    host.away(100);
    takeStarts();
    sound.rePlayBGM();
    sound.rePlaySEAll();
    // 12 frames of 31.25 ms are 375 ms. The music began at 76 and resumes at 451. A fade step
    // takes three frames, so four steps have brought it to 20 %.
    EXPECT_THAT(takeStarts(), ElementsAre("BADSOUND@451:20", "hibi3Sound@375:100"));

    host.frames(32);
    // The four steps before the pause and the six after it: the fade neither starts over nor skips
    // a step.
    EXPECT_THAT(takeVolumes(), testing::SizeIs(10));
    host.away(40);
    // The loop returns to the offset of 76 and not to 0, at the full volume of 50 %.
    EXPECT_THAT(takeStarts(), ElementsAre("BADSOUND@76:50"));
}

TEST_F(SoundTest, MutedSoundsPlayOnSilentlyAndTheirFadesWait)
{
    // Set before the second SoundMaster is made, so that it starts out muted.
    save.setSoundNg(5);
    SoundMaster muted(host.stage, host.audio, save);
    muted.playSE("touch");
    muted.playFadeBGM("bunki_cha");
    EXPECT_THAT(takeStarts(), ElementsAre("heartTouchSound@0:0", "bunki_aiteSound@0:0"));
    muted.volOnSE();
    EXPECT_THAT(takeVolumes(), ElementsAre(70));

    muted.stopFadeBGM();
    host.frames(100);
    // The fade-out makes no progress while muted: after 100 frames the music is still current.
    // With the volume back on, 40 frames are enough to end it.
    EXPECT_EQ(muted.nowBGM(), "bunki_cha");
    muted.volOnBGM();
    host.frames(40);
    EXPECT_EQ(muted.nowBGM(), "");
}

TEST_F(SoundTest, AnUnregisteredIdPlaysNothing)
{
    // This id plays as music in the tests above, but effects are looked up separately and do not
    // know it.
    sound.playSE("end_bgm1");
    sound.playFadeBGM("end_bgm3");
    EXPECT_THAT(takeStarts(), IsEmpty());
    EXPECT_EQ(sound.nowBGM(), "");
}

TEST_F(SoundTest, AnEnvelopeRunsBetweenItsKeyPointsUntilItIsReset)
{
    sound.startVolBGM("bunki_cha", -1);
    sound.insertVolBGM("bunki_cha", 400, 0.8);
    sound.playBGM("bunki_cha");
    host.frames(32);
    // From silence to 80 % at 400 ms in four steps. Nothing changes in the rest of the second, as
    // no later key point follows.
    EXPECT_THAT(takeVolumes(), ElementsAre(20, 40, 60, 80));

    sound.resetBGM("bunki_cha");
    sound.stopBGM();
    sound.playBGM("bunki_cha");
    EXPECT_THAT(takeStarts(), ElementsAre("bunki_aiteSound@0:0", "bunki_aiteSound@0:20"));
}

TEST_F(SoundTest, ThePlayThatAResetLetGoOfDoesNotDisturbTheNext)
{
    sound.playBGM("bunki_cha");
    sound.resetBGM("bunki_cha");
    sound.stopBGM();
    const double seconds = host.audio.load("bunki_aiteSound")->lengthMs() / 1000;
    host.away(seconds / 2);
    sound.playBGM("bunki_cha");
    takeStarts();
    // By now 1.25 lengths have passed since the first play began and 0.75 since the second. Only
    // the first could have reached its end, and that must not start anything.
    host.away(seconds * 0.75);
    EXPECT_THAT(takeStarts(), IsEmpty());
}

} // namespace
} // namespace lumo
