/*
 * Carries out a switch in two halves: a request notifies the scenes involved and starts the cover
 * closing, and a watcher called on every frame does the rest. Once the cover has closed, the
 * watcher discards leaving scenes, detaches those on standby and attaches the target. The target
 * is started or resumed only when the frame-rate gate passes and no interstitial holds it back.
 */
#include "frame/scene/SceneController.h"

#include "frame/Display.h"
#include "frame/scene/FrameMonitor.h"
#include "platform/core/Trace.h"

namespace lumo {
namespace {

constexpr std::size_t mostOnStandby = 2;

/// The app must go to the background, and come back, whatever its scene makes of that.
void tellQuietly(IFScene& scene, void (IFScene::*operation)())
{
    try {
        (scene.*operation)();
    } catch (const std::exception& error) {
        trace(scene.symbol() + ": " + error.what());
    }
}

} // namespace

SceneController::SceneController(const Context& context, Container& root, SceneAds& ads)
    : context_(context)
    , root_(root)
    , ads_(ads)
    , loading_(std::make_shared<Loading>(context.stage))
    , gate_(context.stage.clock())
{
    blackObiDisplay();
}

void SceneController::toScene(std::string_view sceneClass, InterAd interAd)
{
    // Comes first, because it looks at `target_.scene`, which the move below empties.
    noteRequest(interAd);
    leave(std::move(target_));
    for (; !standby_.empty(); standby_.pop_back())
        leave(standby_.back());
    beginSwitch({std::string(sceneClass), nullptr});
}

void SceneController::addScene(std::string_view sceneClass, InterAd interAd)
{
    // Checked before anything changes, so a refused request leaves the running scene as it was.
    if (standby_.size() >= mostOnStandby)
        throw std::logic_error("★ERROR:addSceneは二回まで！！！");
    noteRequest(interAd);
    if (target_.scene)
        standby_.emplace_back(target_).scene->_taiki();
    beginSwitch({std::string(sceneClass), nullptr});
}

void SceneController::_chudan()
{
    chudanScene_ = target_.scene;
    if (IFScene* scene = getStartScene())
        tellQuietly(*scene, &IFScene::_chudan);
}

void SceneController::_active()
{
    // A scene that became the target only after the suspend gets no `_active`.
    if (IFScene* scene = getStartScene(); scene && scene == chudanScene_.lock().get())
        tellQuietly(*scene, &IFScene::_active);
}

void SceneController::push_display()
{
    if (!context_.save.setOnce(Flag::pushFlg))
        return;
    ads_.registerForPush();
    ++pushCnt;
}

void SceneController::blackObiDisplay()
{
    if (context_.app.displayHeight < tallestDisplay)
        return;
    if (!bands_)
        bands_ = &root_.add<Clip>(context_.stage, "BlackBands");
    bands_->raise();
}

void SceneController::set_debug_on(double x, double y)
{
    if (monitor_)
        return;
    monitor_ = &root_.add<FrameMonitor>(context_.stage);
    monitor_->moveTo({x, y});
}

std::string SceneController::getBeforeClass() const
{
    // With nothing on standby, this is the first scene that left; `swapScenes` empties `leaving_`,
    // so once the cover has closed the name is empty.
    return standby_.empty() && !leaving_.empty() ? leaving_.front().sceneClass : getTaikiClass();
}

IFScene* SceneController::getParentScene(const Node& node) const
{
    return target_.scene && node.isInside(*target_.scene) ? target_.scene.get() : nullptr;
}

SceneController::Slot SceneController::onStandby(std::size_t depth) const
{
    // Depth counts from 1: with two waiting, depth 1 is index 1 and depth 2 is index 0.
    return depth <= standby_.size() ? standby_[standby_.size() - depth] : Slot{};
}

void SceneController::returnThrough(std::size_t levels, InterAd interAd)
{
    if (!target_.scene || standby_.size() < levels)
        return;
    noteRequest(interAd);
    for (std::size_t level = 0; level < levels; ++level) {
        // From C over B over A, two levels make C and then B leave, and A becomes the target with
        // nothing on standby.
        leave(std::exchange(target_, standby_.back()));
        standby_.pop_back();
    }
    beginSwitch(target_);
}

void SceneController::noteRequest(InterAd interAd)
{
    interAd_ = interAd;
    if (target_.scene && countsForInterstitial())
        ads_.interAdCntAdd();
}

void SceneController::leave(Slot slot)
{
    if (slot.scene)
        leaving_.emplace_back(std::move(slot)).scene->_remove();
}

void SceneController::beginSwitch(Slot target)
{
    target_ = std::move(target);
    isReturning_ = target_.scene != nullptr;
    isStarted_ = false;
    if (countsForInterstitial())
        ads_.stopOverlays();

    const auto chosen = [this](double GateRule::*field) {
        // Each field falls back by itself: a one-time share of 0.9 without one-time seconds gives
        // 0.9 over the usual 0.5 seconds.
        return onetimeRule_.*field > 0 ? onetimeRule_.*field : gateRule_.*field;
    };
    gate_.start(context_.app.fps, chosen(&GateRule::share), chosen(&GateRule::seconds));
    watch_ = context_.stage.enterFrame.connect([this] { watchCover(); });
    root_.addChild(loading_);
    loading_->close();
}

void SceneController::watchCover()
{
    gate_.countFrame();
    if (loading_->isClosing())
        return;
    if (loading_->hasJustClosed())
        swapScenes();

    if (ads_._is_disp_interAdMC())
        gate_.renewPatience();
    // `cm_disp_check` comes last because it may start an interstitial; when it does, the scene
    // waits and the test is repeated on later frames.
    if (gate_.passes() && !ads_._is_disp_interAdMC() && !ads_.cm_disp_check(interAd_))
        startScene();
}

void SceneController::swapScenes()
{
    for (const Slot& left : std::exchange(leaving_, {})) {
        left.scene->_delete();
        left.scene->removeFromParent();
    }
    for (const Slot& waiting : standby_)
        waiting.scene->removeFromParent();

    if (!target_.scene) {
        const auto registered = std::ranges::find(sceneArr_, target_.sceneClass, &SceneClass::name);
        if (registered == sceneArr_.end()) {
            throw std::logic_error(
                "★ERROR:[class " + target_.sceneClass + "]はシーンコントローラーに登録されていません！！");
        }
        target_.scene = registered->create();
    }
    root_.addChild(target_.scene);

    // The scene was added after these, so what belongs above it is raised in stacking order:
    // cover, bands, a showing interstitial, monitor.
    loading_->raise();
    blackObiDisplay();
    loading_->hold();
    if (ads_._is_disp_interAdMC())
        ads_.raiseInterstitial();
    if (monitor_)
        monitor_->raise();
}

void SceneController::startScene()
{
    loading_->open();
    // The bookkeeping is finished before the scene is called, because the scene may ask for the
    // next switch at once; cancelling afterwards would stop that switch's watcher.
    watch_.cancel();
    isStarted_ = true;
    onetimeRule_ = {};
    if (isReturning_)
        target_.scene->_fukki();
    else
        target_.scene->_start();
}

} // namespace lumo
