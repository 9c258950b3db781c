/*
 * Tracks the app's activation through stage signals and derives from it the copy that the next
 * save goes to, unless a pin overrides it.
 */
#include "store/SaveTarget.h"

#include "platform/Stage.h"

namespace lumo {
namespace {

constexpr int beforeAll = 999999;
constexpr int early = 99;
constexpr int afterAll = -999999;

} // namespace

void SaveTarget::follow(Stage& stage)
{
    const auto enter = [this](Activation state) { return [this, state] { activation_ = state; }; };
    // The state stays at deactivating while the listeners between these two priorities run, so
    // saves they make go to the secondary.
    listeners_.push_back(stage.deactivate.connect(enter(Activation::deactivating), beforeAll));
    listeners_.push_back(stage.deactivate.connect(enter(Activation::background), afterAll));
    listeners_.push_back(stage.activate.connect(enter(Activation::foreground), early));
    listeners_.push_back(stage.exiting.connect([this] { isExiting_ = true; }, beforeAll));
}

SaveTarget::Copy SaveTarget::choose()
{
    const Copy copy = pinned_ == Copy::none ? byActivation() : pinned_;
    // Having no copy to write leaves the last real attempt in place for pin().
    if (copy != Copy::none)
        lastAttempted_ = copy;
    return copy;
}

SaveTarget::Copy SaveTarget::byActivation() const
{
    if (activation_ == Activation::foreground)
        return Copy::primary;
    return activation_ == Activation::deactivating || isExiting_ ? Copy::secondary : Copy::none;
}

} // namespace lumo
