#pragma once

#include "frame/sound/MySound.h"
#include "platform/core/Signal.h"

namespace lumo {

class Stage;

/// Two tables of sounds by id, effects (SE) and music (BGM), with at most one current piece of music.
/// An id that is not registered plays nothing and is traced.
class MySoundManager {
public:
    static constexpr int defaultFadeMs = 1000;

    MySoundManager(Stage& stage, Audio& audio);
    MySoundManager(const MySoundManager&) = delete;
    MySoundManager& operator=(const MySoundManager&) = delete;

    /// The first registration of an id holds; an empty id is none.
    void addSE(const std::string& id, MySound::Settings settings);
    void addBGM(const std::string& id, MySound::Settings settings);

    /// An effect that is playing starts again.
    void playSE(std::string_view id);
    void stopSE(std::string_view id);
    void stopSEAll();
    /// Pause (chudan) every effect that is playing, and resume those.
    void chudanSEAll();
    void rePlaySEAll();

    /// Make a piece the current music, stopping the one before at once; nothing when it is current already.
    void playBGM(std::string_view id);
    void playFadeBGM(std::string_view id, int ms = defaultFadeMs);
    void stopBGM();
    /// The music stays current until it has faded out.
    void stopFadeBGM(int ms = defaultFadeMs);
    void chudanBGM();
    void rePlayBGM();

    /// What is switched off plays on silently.
    void volOffBGM();
    void volOnBGM();
    void volOffSE();
    void volOnSE();

    /// Volume envelopes; see MySound.
    void startVolSE(std::string_view id, double volume);
    void endVolSE(std::string_view id, double volume);
    void insertVolSE(std::string_view id, int ms, double volume);
    void resetSE(std::string_view id);
    void startVolBGM(std::string_view id, double volume);
    void endVolBGM(std::string_view id, double volume);
    void insertVolBGM(std::string_view id, int ms, double volume);
    void resetBGM(std::string_view id);

    /// The id of the current music; empty for none.
    const std::string& nowBGM() const { return nowBGM_; }

private:
    using Table = std::map<std::string, MySound, std::less<>>;

    void add(Table& table, const std::string& id, MySound::Settings&& settings);

    Audio& audio_;
    Table effects_;
    Table music_;
    std::string nowBGM_;
    Handle volumeStep_;
};

} // namespace lumo
