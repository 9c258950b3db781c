#pragma once

#include "app/MainShori.h"
#include "frame/scene/SceneController.h"
#include "promo/SceneAdvertising.h"
#include "promo/services/MyDB.h"
#include "store/SaveStores.h"
#include "story/GameContext.h"

namespace lumo {

/// The app: it owns the services and runs the start-up. One exists at a time, and it can be destroyed and
/// built again on the same platform.
class Main {
public:
    explicit Main(Platform& platform);
    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;
    ~Main();

    /// For this layer alone; null until the start-up is over.
    static Main* getInstance();
    /// "iOS", "Android" or "Unknown".
    std::string isOS() const;

    // In the order in which they are built.
    Platform& platform;
    /// The root clip, on which scenes and overlays lie.
    const std::shared_ptr<Clip> root;
    SaveStores stores;
    MyFileObject& so;
    SaveGame save;
    MyDB myDB;
    MyMovie myMovie;
    AppState state;
    MainShori shori;
    MyClickManager myClickManager;
    SoundMaster soundMaster;
    BitmapDataMaster bitmapDataMaster;
    Tables _tables;
    const Context context;
    AdManager adManager;
    const AdSlots ads;
    SceneAdvertising sceneAds;
    std::optional<SceneController> sceneController;
    MyTweet myTW;
    const GameContext game;

private:
    void setUpScenes();
    void loadSaveData();
};

} // namespace lumo
