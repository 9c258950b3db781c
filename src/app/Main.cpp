#include "app/Main.h"

#include "app/GameScene.h"
#include "frame/scene/StartScene.h"
#include "platform/ports/Device.h"

namespace lumo {
namespace {

constexpr double pressedLightness = -0.3;

/// The frame-rate gate asks less of the first switch, so that the game starts promptly.
constexpr double gatePercent = 70;
constexpr double gateSeconds = 1;
constexpr double firstGatePercent = 60;
constexpr double firstGateSeconds = 0.5;

Main* instance = nullptr;

class NoAds : public SceneAds {
    bool getSceneChangeOn() const override { return false; }
    void interAdCntAdd() override { }
    void stopOverlays() override { }
    bool _is_disp_interAdMC() const override { return false; }
    void raiseInterstitial() override { }
    bool cm_disp_check(InterAd) override { return false; }
    void registerForPush() override { }
};

} // namespace

Main::Main(Platform& host)
    : platform(host)
    , stores(host.storage)
    , so(stores.getLocal(appPrefix))
    , save(so, [this](CharNo c) { return _tables.getMeterMAX(c); })
    , root(std::make_shared<Clip>(host.stage))
    , shori(*this)
    , myClickManager(pressedLightness)
    , soundMaster(host.stage, host.audio, save)
    , bitmapDataMaster(host.stage.library())
    , _tables(host.stage.library(), save)
    , context{host, state, save, myClickManager, soundMaster, bitmapDataMaster}
    , adManager(std::make_unique<NoAds>())
    , game{context, _tables}
{
    root->setName("Main");
    setUpScenes();
    loadSaveData();

    sceneController->onetime_set_fps_ok_per(firstGatePercent);
    sceneController->onetime_set_fps_ok_sec(firstGateSeconds);
    sceneController->toScene(GameScene::className);
    platform.stage.top().addChildAt(root, 0);
    instance = this;
}

Main::~Main()
{
    instance = nullptr;
    // The screens go first, while the services that they refer to still stand.
    sceneController.reset();
    root->removeAllChildren();
    root->removeFromParent();
    platform.stage.releaseRetired();
}

Main* Main::getInstance()
{
    return instance;
}

std::string Main::isOS() const
{
    const DeviceFacts& facts = platform.device.facts();
    return facts.isIOS() ? "iOS" : facts.isAndroid() ? "Android" : "Unknown";
}

void Main::setUpScenes()
{
    SceneController& scenes = sceneController.emplace(context, *root, *adManager);
    scenes.set_fps_ok_per(gatePercent);
    scenes.set_fps_ok_sec(gateSeconds);
    scenes.registScence({StartScene::className,
        [&] { return std::make_shared<StartScene>(context, scenes, GameScene::className); }});
    scenes.registScence({GameScene::className, [&] { return std::make_shared<GameScene>(game, scenes); }});
}

void Main::loadSaveData()
{
    if (!save.isSet(Flag::ini))
        save.writeFirstRunValues();
    save.setPushNg(save.pushNg());
    save.setSoundNg(save.soundNg());
}

} // namespace lumo
