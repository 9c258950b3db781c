#pragma once

#include "platform/Stage.h"

namespace lumo {

/// The app's number on the edition's server.
inline constexpr int appID = 18;
/// Names the save store, the install page and the store link.
inline constexpr const char* appPrefix = "lumo";
/// The version sent with ad pages.
inline constexpr const char* vNo = "1.0.0";

/// What the stage set-up and the lifecycle rules keep for everyone else to read.
struct AppState {
    /// Frames a second while the app runs.
    int fps = Stage::nominalFrameRate;
    /// The logical display in stage points, centred on the stage.
    int displayWidth = Stage::width;
    int displayHeight = Stage::height;
    /// True while the app is in the background.
    bool chudanFlg = false;

    /// How much taller than the stage the display is.
    int extraHeight() const { return displayHeight - Stage::height; }
    /// How far a header moves up, and a footer down, to keep to the display's edge.
    int edgeShift() const { return extraHeight() / 2; }
    /// How far the display reaches beyond the stage at each side.
    int sideShift() const { return (displayWidth - Stage::width) / 2; }
};

} // namespace lumo
