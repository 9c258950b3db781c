#pragma once

#include "store/SaveStores.h"
#include "story/scenario/Tables.h"
#include "support/Game.h"

namespace lumo {

/// The tables and a first-run save on real files, without the app.
struct SavedStory {
    explicit SavedStory(const HeadlessHost::Setup& setup = shortStories())
        : host(setup)
    {
        save.writeFirstRunValues();
    }

    HeadlessHost host;
    SaveStores stores{host.storage};
    MyFileObject& so = stores.getLocal("lumo");
    SaveGame save{so, [this](CharNo c) { return tables.getMeterMAX(c); }};
    Tables tables{host.library, save};
};

} // namespace lumo
