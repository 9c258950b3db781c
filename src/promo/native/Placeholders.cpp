#include "promo/native/Placeholders.h"

#include "platform/Stage.h"

namespace lumo {
namespace {

constexpr double bannerHeight = 100;
/// The rectangle unit is 300 by 250.
constexpr double rectangleAspect = 1.2;
/// Runs after the frame listeners that may add to the root.
constexpr int latePriority = -1;

std::shared_ptr<Clip> addPanel(Container& root, std::string name)
{
    auto panel = std::make_shared<Clip>(root.stage(), "AdPlaceholder");
    panel->setName(std::move(name));
    panel->hide();
    root.addChild(panel);
    return panel;
}

void showAt(Clip& panel, const Rect& place)
{
    Node& ground = panel.child("ground");
    ground.setWidth(place.width);
    ground.setHeight(place.height);
    panel.child("label").moveTo({place.width / 2, place.height / 2});
    panel.moveTo({place.x, place.y});
    panel.show();
    panel.raise();
}

} // namespace

Placeholders::Placeholders(Container& root)
    : root_(root)
    , banner_(addPanel(root, "bannerPlaceholder"))
    , rectangle_(addPanel(root, "rectanglePlaceholder"))
    , everyFrame_(root.stage().enterFrame.connect([this] { keepOnTop(); }, latePriority))
{
}

void Placeholders::showBanner(BannerPlace place)
{
    showAt(*banner_,
        {0, place == BannerPlace::bottom ? Stage::height - bannerHeight : 0, Stage::width, bannerHeight});
}

void Placeholders::showRectangle(Point corner, double width)
{
    showAt(*rectangle_, {corner.x, corner.y, width, width / rectangleAspect});
}

/// Only a panel that is out of place is moved, so that a resting screen stays at rest.
void Placeholders::keepOnTop()
{
    int index = root_.childCount();
    for (Clip* panel : {rectangle_.get(), banner_.get()}) {
        if (panel->visible() && root_.childIndex(*panel) != --index)
            root_.setChildIndex(*panel, index);
    }
}

} // namespace lumo
