#include "app/StartUpAssets.h"

#include "app/MainShori.h"
#include "frame/BitmapDataMaster.h"
#include "frame/sound/SoundMaster.h"
#include "platform/Platform.h"
#include "platform/Stage.h"
#include "story/scenario/Tables.h"

namespace lumo {
namespace {

/// What the code asks for by name on the way to the tutorial or the title; a clip brings in what it uses.
constexpr std::array clips{"Loading", "BlackBands", "Zengamen", "Appjisha", "InterAdMC", "AdPlaceholder",
    "GameScene", "FotterMC", "TalkList", "ListMC", "ListAd", "TitlePop", "TutoPop",
    // The tutorial's drawings, which it also builds apart to have their pictures made ahead.
    "TutoTown", "TutoReplies", "TutoWaiting", "TutoTooSoon", "TutoEndings", "TutoFragments"};
constexpr std::array pictures{"JishaH", "JishaC", "JishaT"};

} // namespace

void checkStartUpAssets(const Platform& platform)
{
    SoundMaster::checkSounds(platform.audio);
    platform.audio.verify(MainShori::silenceSymbol);

    Library& library = platform.stage.library();
    Tables::checkFields(library);
    for (const char* symbol : clips)
        library.clip(symbol);
    for (const char* name : pictures)
        library.picture(name);
    for (const CharNo c : allCharacters)
        BitmapDataMaster(library).getFace(c);
}

} // namespace lumo
