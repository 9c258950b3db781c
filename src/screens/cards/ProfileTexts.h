#pragma once

#include "platform/display/Container.h"
#include "platform/display/TextField.h"
#include "story/scenario/Tables.h"

namespace lumo {

/// Fills the four text fields that every card of a character has.
inline void writeProfile(const Container& card, const Tables& tables, CharNo c, std::string_view profile)
{
    card.textField("name_txt").setText(tables.nameWithAge(c));
    card.textField("nameKana_txt").setText(tables.getCharNameKana(c));
    card.textField("job_txt").setText(tables.getJob(c));
    card.textField("prof_txt").setText(profile);
}

} // namespace lumo
