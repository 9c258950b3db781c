#include "platform/Stage.h"

namespace lumo {

Stage::Stage(const Clock& clock, Library& library, TextShaper& textShaper)
    : clock_(clock)
    , library_(library)
    , textShaper_(textShaper)
    , top_(std::make_shared<Container>(*this, "stage"))
    , nativeLayer_(&top_->add<Container>(*this, "native"))
{
}

Stage::~Stage()
{
    top_->removeAllChildren();
    releaseRetired();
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

void Stage::releaseRetired()
{
    // A destructor may retire more.
    while (!retired_.empty())
        std::exchange(retired_, {}).clear();
}

} // namespace lumo
