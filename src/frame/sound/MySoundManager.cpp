/*
 * Passes calls by id on to the sounds of two tables, through `withSound` for one sound and
 * `withAll` for a whole table. `nowBGM_` names the current music: `playFadeBGM` and `stopBGM` keep
 * it up to date, and pausing, resuming and fading out act on that piece alone. On every frame, the
 * constructor's connection steps the volumes in both tables.
 */
#include "frame/sound/MySoundManager.h"

#include "platform/Stage.h"
#include "platform/core/Trace.h"

namespace lumo {
namespace {

/// Calls an operation on the sound of that id; false when there is none.
bool withSound(auto& table, std::string_view id, auto operation, auto... arguments)
{
    const auto found = table.find(id);
    if (found != table.end())
        std::invoke(operation, found->second, arguments...);
    else if (!id.empty())
        trace("unregistered sound: " + std::string(id));
    return found != table.end();
}

void withAll(auto& table, auto operation, auto... arguments)
{
    for (auto& [id, sound] : table)
        std::invoke(operation, sound, arguments...);
}

} // namespace

MySoundManager::MySoundManager(Stage& stage, Audio& audio)
    : audio_(audio)
{
    volumeStep_ = stage.enterFrame.connect([this] {
        // A fade-out that ends in here calls `stopBGM`, which leaves the table itself unchanged,
        // so the iteration stays valid.
        withAll(music_, &MySound::sound_loop);
        withAll(effects_, &MySound::sound_loop);
    });
}

void MySoundManager::addSE(const std::string& id, MySound::Settings settings)
{
    add(effects_, id, std::move(settings));
}

void MySoundManager::addBGM(const std::string& id, MySound::Settings settings)
{
    add(music_, id, std::move(settings));
}

void MySoundManager::playSE(std::string_view id)
{
    withSound(effects_, id, &MySound::_play, 0);
}

void MySoundManager::stopSE(std::string_view id)
{
    withSound(effects_, id, &MySound::_stop);
}

void MySoundManager::stopSEAll()
{
    withAll(effects_, &MySound::_stop);
}

void MySoundManager::chudanSEAll()
{
    withAll(effects_, &MySound::_chudan);
}

void MySoundManager::rePlaySEAll()
{
    withAll(effects_, &MySound::_rePlay);
}

void MySoundManager::playBGM(std::string_view id)
{
    playFadeBGM(id, 0);
}

void MySoundManager::playFadeBGM(std::string_view id, int ms)
{
    if (id == nowBGM_)
        return;
    // Done before the lookup: an unregistered id still stops the old piece and leaves no music
    // current.
    stopBGM();
    if (withSound(music_, id, &MySound::_play, ms))
        nowBGM_ = id;
}

void MySoundManager::stopBGM()
{
    // The string that `exchange` returns lives until the end of the statement, so the view of it
    // holds throughout the call.
    withSound(music_, std::exchange(nowBGM_, ""), &MySound::_stop);
}

void MySoundManager::stopFadeBGM(int ms)
{
    withSound(music_, nowBGM_, &MySound::_stop_fade, ms);
}

void MySoundManager::chudanBGM()
{
    withSound(music_, nowBGM_, &MySound::_chudan);
}

void MySoundManager::rePlayBGM()
{
    withSound(music_, nowBGM_, &MySound::_rePlay);
}

void MySoundManager::volOffBGM()
{
    // Mutes the whole table, so a piece started later is silent too; one registered later is not.
    withAll(music_, &MySound::setMuted, true);
}

void MySoundManager::volOnBGM()
{
    withAll(music_, &MySound::setMuted, false);
}

void MySoundManager::volOffSE()
{
    withAll(effects_, &MySound::setMuted, true);
}

void MySoundManager::volOnSE()
{
    withAll(effects_, &MySound::setMuted, false);
}

// Setting a key point loads the sound, whatever its `Load` setting.
void MySoundManager::startVolSE(std::string_view id, double volume)
{
    withSound(effects_, id, &MySound::_start_vol, volume);
}

void MySoundManager::endVolSE(std::string_view id, double volume)
{
    withSound(effects_, id, &MySound::_end_vol, volume);
}

void MySoundManager::insertVolSE(std::string_view id, int ms, double volume)
{
    withSound(effects_, id, &MySound::_insert_vol, ms, volume);
}

void MySoundManager::resetSE(std::string_view id)
{
    withSound(effects_, id, &MySound::_reset_vol);
}

void MySoundManager::startVolBGM(std::string_view id, double volume)
{
    withSound(music_, id, &MySound::_start_vol, volume);
}

void MySoundManager::endVolBGM(std::string_view id, double volume)
{
    withSound(music_, id, &MySound::_end_vol, volume);
}

void MySoundManager::insertVolBGM(std::string_view id, int ms, double volume)
{
    withSound(music_, id, &MySound::_insert_vol, ms, volume);
}

void MySoundManager::resetBGM(std::string_view id)
{
    withSound(music_, id, &MySound::_reset_vol);
}

void MySoundManager::add(Table& table, const std::string& id, MySound::Settings&& settings)
{
    // Each sound is built in place and keeps its address in the map, which matters because its
    // completion callbacks capture `this`. Effects get the same callback, but only `stopFadeBGM`
    // asks for a fade-out, and it acts on music.
    if (!id.empty())
        table.try_emplace(id, audio_, std::move(settings), [this] { stopBGM(); });
}

} // namespace lumo
