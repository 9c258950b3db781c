#pragma once

#include "frame/AppState.h"
#include "frame/BitmapDataMaster.h"
#include "frame/input/MyClickManager.h"
#include "frame/save/SaveGame.h"
#include "frame/sound/SoundMaster.h"
#include "platform/Platform.h"

namespace lumo {

/// The platform and the frame's services, as Main hands them down. All of it outlives every screen.
struct Context : Platform {
    const AppState& app;
    SaveGame& save;
    MyClickManager& myClickManager;
    SoundMaster& soundMaster;
    BitmapDataMaster& bitmapDataMaster;
};

} // namespace lumo
