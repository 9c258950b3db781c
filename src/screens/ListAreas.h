#pragma once

#include "frame/AppState.h"
#include "platform/display/Container.h"

namespace lumo {

/// Lets a list's `_container` and `_masker` take up the extra height of a tall display.
inline void growListAreas(const Container& list, const AppState& app)
{
    for (const char* name : {"_container/_area", "_masker/_area"})
        list.child(name).setHeight(list.child(name).height() + app.extraHeight());
}

} // namespace lumo
