#include "platform/Stage.h"

namespace lumo {

Stage::Stage(const Clock& clock, Library& library, TextShaper& textShaper)
    : clock_(clock)
    , library_(library)
    , textShaper_(textShaper)
    , top_(std::make_shared<Container>(*this, "stage"))
    , nativeLayer_(std::make_shared<Container>(*this, "native"))
{
    top_->addChild(nativeLayer_);
}

Stage::~Stage()
{
    // The app's nodes may reach for the native layer as they go.
    for (const auto& layer : {top_, nativeLayer_}) {
        layer->removeAllChildren();
        releaseRetired();
    }
}

void Stage::tick()
{
    releaseRetired();
    ++tickCount_;
    tweens_.emit();
    playheads_.emit();
    enterFrame.emit();
    releaseRetired();
}

void Stage::foresee(const Node& node, const Matrix& matrix)
{
    // A host that never paints never takes them, so a node is listed once, as it stands last.
    std::erase_if(foreseen_,
        [&](const Foreseen& earlier) { return earlier.node.expired() || earlier.node.lock().get() == &node; });
    foreseen_.push_back({node.weak_from_this(), matrix});
    invalidate();
}

void Stage::releaseRetired()
{
    // A destructor may retire more.
    while (!retired_.empty())
        std::exchange(retired_, {}).clear();
}

} // namespace lumo
