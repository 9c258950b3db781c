#pragma once

#include "frame/Characters.h"
#include "platform/ports/Library.h"

namespace lumo {

/// Hands out the library's pictures by character and number. The library makes each one once, so equal
/// requests give the same picture. A missing picture is an AssetError unless a getter says otherwise.
class BitmapDataMaster {
public:
    explicit BitmapDataMaster(Library& library)
        : library_(library)
    {
    }

    PicturePtr getFace(CharNo c) const;
    /// Null when there is none.
    PicturePtr getEndImg(CharNo c, Ending ending) const;
    /// The after story's picture.
    PicturePtr getAfterImg(CharNo c) const;
    PicturePtr getTalkPhoto(CharNo c, int number) const;
    PicturePtr getTalkStamp(CharNo c, int number) const;
    /// A fragment (kakera) of the character's heart.
    PicturePtr getKakeraImg(CharNo c, int number) const;
    /// Null when there is none.
    PicturePtr getTimeLineImg(CharNo c) const;
    /// The hurry heart.
    PicturePtr getHeart() const;
    /// The game's own advert, which goes with a share that has no picture of its own.
    PicturePtr getSharePicture() const;

private:
    Library& library_;
};

} // namespace lumo
