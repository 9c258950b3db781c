/*
 * Cuts an anchor's corner toward zero but rounds its size: 10.7 becomes 10 or 11.
 */
#include "promo/AdSlot.h"

#include "platform/display/Node.h"

#include <cmath>

namespace lumo {

Rect AdSlot::placeOf(const Node& anchor)
{
    const Rect box = anchor.stageBounds();
    return {std::trunc(box.x), std::trunc(box.y), std::round(anchor.width()), std::round(anchor.height())};
}

} // namespace lumo
