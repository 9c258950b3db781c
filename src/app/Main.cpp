#include "app/Main.h"

#include "app/GameScene.h"
#include "app/StartUpAssets.h"
#include "frame/scene/StartScene.h"
#include "platform/ports/Device.h"
#include "promo/overlays/Appjisha.h"
#include "promo/overlays/InterAdMC.h"
#include "promo/overlays/Zengamen.h"
#include "promo/web/Ad2.h"

namespace lumo {
namespace {

constexpr double pressedLightness = -0.3;

/// The frame-rate gate asks less of the first switch, so that the game starts promptly.
constexpr double gatePercent = 70;
constexpr double gateSeconds = 1;
constexpr double firstGatePercent = 60;
constexpr double firstGateSeconds = 0.5;

Main* instance = nullptr;

/// A missing asset stops the app before the save is opened, rather than in the middle of a story.
Platform& withContentChecked(Platform& platform)
{
    checkStartUpAssets(platform);
    return platform;
}

AdSlots setUpAds(AdManager& adManager, Library& library)
{
    adManager.useJishaZengamen();
    adManager.useJishaWall({library.picture("JishaH"), library.picture("JishaC"), library.picture("JishaT")});

    InterAdMC& interstitial = adManager.useInterAdMC();
    interstitial.setSceneChangeDispCnt(10);
    interstitial.setSceneChangeDispSec(120);
    interstitial.setHouchiDispSec(60);
    interstitial.setSceneChangeOn(false);
    interstitial.setHouchiOn(true);
    interstitial.setChudanFukkiOn(true);

    const AdSlots ads{
        .ad_fotter = adManager.addFotter(),
        .ad_600_500 = adManager.addRectangle(600),
        .ad_450_375 = adManager.addRectangle(450),
        .ad_300_250 = adManager.addRectangle(300),
        .ad_feed_600 = adManager.addInFeed(600, 100, "FFFFFF", "666666"),
    };
    interstitial.useSlot(ads.ad_600_500);
    return ads;
}

} // namespace

Main::Main(Platform& host)
    : platform(withContentChecked(host))
    , root(std::make_shared<Clip>(host.stage))
    , stores(host.storage)
    , so(stores.getLocal(appPrefix))
    , save(so, [this](CharNo c) { return _tables.getMeterMAX(c); })
    , shori(*this)
    , myClickManager(pressedLightness)
    , soundMaster(host.stage, host.audio, save)
    , bitmapDataMaster(host.stage.library())
    , _tables(host.stage.library(), save)
    , context{host, state, save, myClickManager, soundMaster, bitmapDataMaster}
    , adManager(context, *root)
    , ads(setUpAds(adManager, host.stage.library()))
    , sceneAds(host, adManager)
    , myTW(host)
    , game{context, _tables, adManager, ads, myTW}
{
    root->setName("Main");
    // The game's own store is open by now, so it does not follow the activation; a save of it that cannot be
    // used shows its reset dialog now.
    stores.setContext(*root, [](const Node& node) { return dynamic_cast<const Zengamen*>(&node) != nullptr; });
    setUpScenes();
    loadSaveData();
    if (!save.isSet(Flag::install))
        myDB._install(platform, save);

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
    SceneController& scenes = sceneController.emplace(context, *root, sceneAds);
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
