#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"

// A holder is a container of a clip file into which code puts a picture.
namespace lumo {

/// Makes a picture the holder's only content, its corner on the origin; null leaves an empty picture.
inline Bitmap& hold(Container& holder, PicturePtr picture)
{
    holder.removeAllChildren();
    return holder.add<Bitmap>(holder.stage(), std::move(picture));
}

/// The same, with the picture's middle on the origin.
inline Bitmap& holdCentred(Container& holder, PicturePtr picture)
{
    Bitmap& bitmap = hold(holder, std::move(picture));
    bitmap.centreOnOrigin();
    return bitmap;
}

} // namespace lumo
