#pragma once

#include "frame/Context.h"
#include "frame/scene/FrameRateGate.h"
#include "frame/scene/IFScene.h"
#include "frame/scene/Loading.h"

namespace lumo {

/// Whether a switch of scenes may bring up an interstitial.
enum class InterAd { allowed, suppressed };

/// What the scene controller needs of the advertising and the push service.
class SceneAds {
public:
    virtual ~SceneAds() = default;

    virtual bool getSceneChangeOn() const = 0;
    virtual void interAdCntAdd() = 0;
    /// Closes the own full-screen ad, the app wall and the interstitial, where shown.
    virtual void stopOverlays() = 0;
    virtual bool _is_disp_interAdMC() const = 0;
    virtual void raiseInterstitial() = 0;
    /// Starts an interstitial if one is due at this change of scene, and says whether it did.
    virtual bool cm_disp_check(InterAd interAd) = 0;
    /// Starts the push registration, which counts as a showing of the own full-screen ad.
    virtual void registerForPush() = 0;
};

/// Switches scenes behind the loading cover, which opens once the frame rate holds and no interstitial shows.
class SceneController {
public:
    /// Scenes, the cover and the black bands go on `root`.
    SceneController(const Context& context, Container& root, SceneAds& ads);
    SceneController(const SceneController&) = delete;
    SceneController& operator=(const SceneController&) = delete;

    /// Only registered classes can be switched to.
    void registScence(SceneClass sceneClass) { sceneArr_.push_back(std::move(sceneClass)); }
    /// Replaces the running scene and those on standby.
    void toScene(std::string_view sceneClass, InterAd interAd = InterAd::allowed);
    /// Stacks a scene over the running one; a third throws.
    void addScene(std::string_view sceneClass, InterAd interAd = InterAd::allowed);
    /// Return (fukki) to the scene on standby (taiki), or to the one under that.
    void toTaikiFukki(InterAd interAd = InterAd::allowed) { returnThrough(1, interAd); }
    void toTaikiAndTaikiFukki(InterAd interAd = InterAd::allowed) { returnThrough(2, interAd); }

    /// The share of frames that the gate asks for, and over how long; one-time values serve the next switch.
    void set_fps_ok_per(double percent = 80) { gateRule_.share = percent / 100; }
    void set_fps_ok_sec(double seconds = 0.5) { gateRule_.seconds = seconds; }
    void onetime_set_fps_ok_per(double percent = 80) { onetimeRule_.share = percent / 100; }
    void onetime_set_fps_ok_sec(double seconds = 0.5) { onetimeRule_.seconds = seconds; }

    /// Pass suspend (chudan) and resume on to the scene, once it has started.
    void _chudan();
    void _active();
    /// Starts the push registration, once for a save.
    void push_display();
    /// Raises the black bands (obi) of a very tall screen to the top.
    void blackObiDisplay();
    void set_debug_on(double x, double y);

    /// A class is given by its name, which is empty for none; a scene is null for none.
    std::string getStartClass() const { return isStarted_ ? target_.sceneClass : ""; }
    IFScene* getStartScene() const { return isStarted_ ? target_.scene.get() : nullptr; }
    std::string getBeforeClass() const;
    std::string getTaikiClass() const { return onStandby(1).sceneClass; }
    IFScene* getTaikiScene() const { return onStandby(1).scene.get(); }
    std::string getTaikiAndTaikiClass() const { return onStandby(2).sceneClass; }
    IFScene* getTaikiAndTaikiScene() const { return onStandby(2).scene.get(); }
    /// The target scene, when the node lies inside it.
    IFScene* getParentScene(const Node& node) const;

    /// Raised by `push_display`, so that the return from the system's prompt shows no ad.
    int pushCnt = 0;

private:
    struct Slot {
        std::string sceneClass;
        /// Null until the cover has closed.
        std::shared_ptr<IFScene> scene;
    };
    struct GateRule {
        double share = 0;
        double seconds = 0;
    };

    Slot onStandby(std::size_t depth) const;
    void returnThrough(std::size_t levels, InterAd interAd);
    void noteRequest(InterAd interAd);
    bool countsForInterstitial() const { return ads_.getSceneChangeOn() && interAd_ == InterAd::allowed; }
    void leave(Slot slot);
    void beginSwitch(Slot target);
    void watchCover();
    void swapScenes();
    void startScene();

    const Context& context_;
    Container& root_;
    SceneAds& ads_;
    std::vector<SceneClass> sceneArr_;
    Slot target_;
    /// The nearest comes last.
    std::vector<Slot> standby_;
    /// Scenes that have had `_remove` and wait for the cover to close.
    std::vector<Slot> leaving_;
    std::weak_ptr<IFScene> chudanScene_;
    bool isStarted_ = false;
    bool isReturning_ = false;
    InterAd interAd_ = InterAd::allowed;

    const std::shared_ptr<Loading> loading_;
    FrameRateGate gate_;
    GateRule gateRule_{0.8, 0.5};
    GateRule onetimeRule_;
    Handle watch_;
    Node* bands_ = nullptr;
    Node* monitor_ = nullptr;
};

} // namespace lumo
