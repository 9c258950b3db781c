#include "platform/Stage.h"

#include "platform/display/DrawList.h"

#include <iterator>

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
    // A host that never paints never takes them: they are kept only until the tick after.
    if (foreseen_.tick + 1 < tickCount_)
        foreseen_.drawables.clear();
    foreseen_.tick = tickCount_;
    std::ranges::move(drawablesUnder(node, matrix), std::back_inserter(foreseen_.drawables));
    invalidate();
}

std::vector<Placed<Drawable>> Stage::keptReady()
{
    std::erase_if(keptReady_, [](const auto& node) { return node.expired(); });
    std::vector<Placed<Drawable>> drawables;
    for (const auto& node : keptReady_) {
        const auto alive = node.lock();
        std::ranges::move(drawablesUnder(*alive, alive->stageMatrix()), std::back_inserter(drawables));
    }
    return drawables;
}

void Stage::releaseRetired()
{
    // A destructor may retire more.
    while (!retired_.empty())
        std::exchange(retired_, {}).clear();
}

} // namespace lumo
