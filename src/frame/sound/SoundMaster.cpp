/*
 * Lists the game's effects and music in two constant tables, registers them on construction, and
 * then mutes both kinds if the save asks for it. `checkSounds` walks the same tables, so a new row
 * is registered and verified alike.
 */
#include "frame/sound/SoundMaster.h"

#include "frame/save/SaveGame.h"

namespace lumo {
namespace {

using enum MySound::Load;

struct Effect {
    const char* id;
    const char* symbol;
    double volume;
};

struct Music {
    const char* id;
    const char* symbol;
    double volume;
    double startMs;
    MySound::Load load;
};

// `MySound` compares finished plays with this number and has no endless setting; a pause starts
// the count again.
constexpr int musicLoops = 100000;

constexpr auto effects = std::to_array<Effect>({
    {"click", "ClickSound", 1.0},
    {"bgm", "BgmSound", 1.0},
    {"cancel", "CancelSound", 1.0},
    {"exc", "ExcSound", 0.4},
    {"good", "GoodSound", 1.0},
    {"bad", "BadSound", 1.0},
    {"bad_h", "Bad_h_Sound", 0.8},
    {"notice", "NoticeSound", 1.0},
    {"op", "OpSound", 1.0},
    {"res", "resSound", 1.0},
    {"hibi1", "hibi1Sound", 1.0},
    {"hibi2", "hibi2Sound", 1.0},
    {"hibi3", "hibi3Sound", 1.0},
    {"beat", "BeatSound", 1.0},
    {"touch", "heartTouchSound", 0.7},
    {"kirakira", "kirakiraSound", 0.8},
    {"mowamowa", "mowamowaSound", 0.8},
    {"tuti", "tutiSound", 1.0},
    {"kare", "KareSound", 0.7},
    {"small", "smallSound", 1.0},
    {"big", "bigSound", 1.0},
    {"kido", "kidoSound", 1.0},
});

constexpr auto music = std::to_array<Music>({
    {"end_bgm1", "BADSOUND", 0.5, 76, atFirstPlay},
    {"end_bgm2", "BADSOUND2", 0.5, 40, atFirstPlay},
    {"end_bgm4", "NORMALSOUND", 0.5, 98, atFirstPlay},
    {"end_bgm5", "HAPPYSOUND", 0.5, 50, atFirstPlay},
    {"bunki_cha", "bunki_aiteSound", 0.2, 0, atOnce},
});

} // namespace

SoundMaster::SoundMaster(Stage& stage, Audio& audio, const SaveGame& save)
    : MySoundManager(stage, audio)
{
    for (const Effect& effect : effects)
        addSE(effect.id, {effect.symbol, 0, 1, effect.volume, atOnce});
    for (const Music& piece : music)
        addBGM(piece.id, {piece.symbol, piece.startMs, musicLoops, piece.volume, piece.load});
    // Must follow the registrations, since muting reaches only sounds already in the tables.
    if (save.soundNg() == 1) {
        volOffBGM();
        volOffSE();
    }
}

// Being static, it needs neither a save nor a constructed sound manager.
void SoundMaster::checkSounds(Audio& audio)
{
    for (const Effect& effect : effects)
        audio.verify(effect.symbol);
    for (const Music& piece : music)
        audio.verify(piece.symbol);
}

} // namespace lumo
