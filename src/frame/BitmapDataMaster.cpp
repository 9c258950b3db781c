/*
 * Turns a character and a number into the name of a library picture and asks the library for it.
 * Getters that call findPicture may give null; those that call picture treat a missing one as an
 * error.
 */
#include "frame/BitmapDataMaster.h"

namespace lumo {
namespace {

// Appends each number after an underscore, in argument order: "ED" with character 3 and
// Ending::happy, whose pattern is 5, gives "ED_3_5".
template <typename... Numbers>
std::string linkageName(std::string kind, Numbers... numbers)
{
    ((kind += "_" + std::to_string(numbers)), ...);
    return kind;
}

} // namespace

PicturePtr BitmapDataMaster::getFace(CharNo c) const
{
    return library_.picture(linkageName("Face", c));
}

PicturePtr BitmapDataMaster::getEndImg(CharNo c, Ending ending) const
{
    return library_.findPicture(linkageName("ED", c, patternOf(ending)));
}

PicturePtr BitmapDataMaster::getAfterImg(CharNo c) const
{
    // The after story shares the endings' naming, as pattern 6.
    return library_.picture(linkageName("ED", c, patternOf(Ending::afterStory)));
}

PicturePtr BitmapDataMaster::getTalkPhoto(CharNo c, int number) const
{
    return library_.picture(linkageName("TK", c, number));
}

PicturePtr BitmapDataMaster::getTalkStamp(CharNo c, int number) const
{
    return library_.picture(linkageName("STM", c, number));
}

PicturePtr BitmapDataMaster::getKakeraImg(CharNo c, int number) const
{
    return library_.picture(linkageName("kakera", c, number));
}

PicturePtr BitmapDataMaster::getTimeLineImg(CharNo c) const
{
    return library_.findPicture(linkageName("TL", c));
}

PicturePtr BitmapDataMaster::getHeart() const
{
    return library_.picture("heartNaka");
}

PicturePtr BitmapDataMaster::getSharePicture() const
{
    return library_.picture("twKoukoku");
}

} // namespace lumo
