/*
 * Answers the calls of an ad library by placing clips on the stage's native layer. init works out
 * which area the game fills and where a banner goes, and both start calls throw until it has run.
 * Banner and rectangle have one pointer each, changed only through replace, so starting again
 * swaps the panel and stopping twice does no harm.
 */
#include "backends/native/AdExtension.h"

#include "platform/Stage.h"

#include <cmath>

namespace lumo {
namespace {

constexpr double bannerHeight = 100;
constexpr double tallestDisplay = 1160;

// Positions in the arguments of init, counted from 0; the names after screenWidth run on as 9, 10
// and 11.
enum InitArgument : std::size_t { place = 6, screenWidth = 8, screenHeight, stageWidth, stageHeight };

/// The part of the screen that the game fills, in stage points; the stage lies in its middle.
Rect displayAround(Size stage, Size screen)
{
    // A stage of 640 by 960 on a screen of 1080 by 1920 keeps its width, as 540 is less, and grows
    // to a height of 1137. The result starts at (0, -88.5), above the stage's own top edge.
    const double width = std::max(stage.width, std::trunc(screen.width / screen.height * stage.height));
    const double height = std::max(
        stage.height, std::min(std::trunc(screen.height / screen.width * stage.width), tallestDisplay));
    return {(stage.width - width) / 2, (stage.height - height) / 2, width, height};
}

} // namespace

AdExtension::AdExtension(Stage& stage)
    : stage_(stage)
{
}

AdExtension::~AdExtension()
{
    // The panels belong to the stage's layer and would otherwise stay there after this object.
    replace(banner_, std::nullopt);
    replace(rectangle_, std::nullopt);
}

std::string AdExtension::answer(std::string_view function, const ExtensionArguments& arguments)
{
    if (function == "init")
        init(arguments);
    else if (function == "startBanner")
        startBanner();
    else if (function == "stopBanner")
        replace(banner_, std::nullopt);
    else if (function == "startRectan")
        startRectangle({number(arguments, 0), number(arguments, 1)}, number(arguments, 2));
    else if (function == "stopRectan")
        replace(rectangle_, std::nullopt);
    else if (function != "onStart" && function != "onStop") // A still panel has nothing to pause.
        failAsUnknown(function);
    return "ok";
}

void AdExtension::init(const ExtensionArguments& arguments)
{
    const Size screen{number(arguments, screenWidth), number(arguments, screenHeight)};
    const Size stage{number(arguments, stageWidth), number(arguments, stageHeight)};
    const bool isAtBottom = argument<std::string>(arguments, place) == "bottom";
    // Assigned last, so a call that throws on a bad argument leaves the earlier setup as it was.
    setup_ = {displayAround(stage, screen), isAtBottom ? BannerPlace::bottom : BannerPlace::top};
}

void AdExtension::startBanner()
{
    const auto& [display, bannerPlace] = setup();
    replace(banner_, "NativeBanner");
    banner_->moveTo(
        {display.centre().x, bannerPlace == BannerPlace::bottom ? display.bottom() - bannerHeight : display.y});
    // The banner's origin is at the middle of the display, so its ground reaches half the width to
    // either side: from -320 to 320 for a width of 640.
    Node& ground = banner_->child("ground");
    ground.setWidth(display.width);
    ground.setX(-display.width / 2);
}

void AdExtension::startRectangle(Point corner, double width)
{
    // Called only for its check that init has run.
    setup();
    replace(rectangle_, "NativeRectangle");
    // The panel is new and not yet scaled, so a width of 600 for one that is 300 wide gives a
    // scale of 2.
    rectangle_->setScale(width / rectangle_->width());
    rectangle_->moveTo(corner);
}

const AdExtension::Setup& AdExtension::setup() const
{
    if (!setup_)
        throw std::runtime_error("init has not been called");
    return *setup_;
}

void AdExtension::replace(Clip*& panel, std::optional<std::string_view> symbol)
{
    // The pointer is cleared before the clip is removed, so it is never left pointing at a removed
    // one.
    if (panel)
        std::exchange(panel, nullptr)->removeFromParent();
    if (symbol)
        panel = &stage_.nativeLayer().add<Clip>(stage_, *symbol);
}

} // namespace lumo
