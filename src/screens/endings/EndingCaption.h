#pragma once

#include "platform/display/Container.h"
#include "platform/display/TextField.h"
#include "story/scenario/EndingLabel.h"
#include "story/scenario/Tables.h"

namespace lumo {

/// Fills the two text fields with which a dialog names the ending that it offers.
inline void writeEndingCaption(const Container& panel, const Tables& tables, CharNo c, Ending ending)
{
    panel.textField("title_text").setText(tables.getCharName(c) + " : " + endingLabel(ending));
    panel.textField("title_name").setText("~" + tables.getTitleName(c, ending) + "~");
}

} // namespace lumo
