/*
 * Checks that painting only what has changed gives the same pixels as painting afresh, and that
 * rasters of pictures are made, kept and dropped when they should be. Display couples a canvas and
 * a renderer to a rig: a frame steps the stage, then paints it. With PictureWait::never a picture
 * may be missing from the frame that first needs it; the renderer then reports that it is
 * incomplete, and settling the canvas between frames lets the raster arrive. Tests use this to
 * tell a raster that was kept or made ahead from one that has yet to be made.
 */
#include "backends/cairo/CairoCanvas.h"
#include "backends/cairo/NineSlices.h"
#include "backends/cairo/RasterCache.h"
#include "backends/headless/TemporaryDirectory.h"
#include "platform/StageFixture.h"
#include "platform/core/Random.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

#include <chrono>
#include <cstring>
#include <thread>

namespace lumo {
namespace {

using testing::IsEmpty;

using Painting = StageFixture;

constexpr Rect checksGrid{15, 15, 30, 30};

/// Whether no channel of a pixel of one surface is more than `tolerance` away from the other's.
testing::AssertionResult areAlike(cairo_surface_t* ours, cairo_surface_t* theirs, int tolerance)
{
    const unsigned char* mine = cairo_image_surface_get_data(ours);
    const unsigned char* other = cairo_image_surface_get_data(theirs);
    // Size and stride are read from the first surface alone, so both surfaces must have the same.
    const int stride = cairo_image_surface_get_stride(ours);
    const int bytes = stride * cairo_image_surface_get_height(ours);
    for (int i = 0; i < bytes; ++i) {
        // The fourth byte of a pixel is left out of the comparison. The byte index gives the place
        // for the message: with a stride of 1280, byte 1292 is column 12 / 4 = 3 of row 1.
        if (const int gap = std::abs(mine[i] - other[i]); gap > tolerance && i % 4 != 3)
            return testing::AssertionFailure() << i % stride / 4 << ", " << i / stride << " is off by " << gap;
    }
    return testing::AssertionSuccess();
}

/// A canvas that is painted after every frame, as a window's is.
struct Display {
    Display(Rig& shown, Size pixels, PictureWait wait = PictureWait::always)
        : rig(shown)
        , canvas(pixels, wait)
        , renderer(rig.stage, pixels)
    {
        // Painting once here means that the frames which follow are changes to a picture already
        // on the canvas.
        renderer.paint(canvas);
    }

    void frames(int count)
    {
        // Stepping comes before painting, so a change made by the caller is seen in the first of
        // these frames.
        for (int i = 0; i < count; ++i) {
            rig.frames(1);
            renderer.paint(canvas);
        }
    }

    void comeToRest()
    {
        // Gives up after one second's worth of frames, so that a picture which does not arrive
        // fails the check below and does not hang the test.
        for (int i = 0; i < Stage::nominalFrameRate && !renderer.isComplete(); ++i) {
            // However slow the pictures' threads are, they have a frame's time for what is in the making.
            canvas.settle();
            frames(1);
        }
        EXPECT_TRUE(renderer.isComplete());
    }

    /// 0xRRGGBB at a stage point, as the last paint left it.
    std::uint32_t pixelAt(Point position) const
    {
        // Once mapped to pixels the position must lie on the canvas, since row and column are used
        // to reach straight into the surface's memory.
        const Point at = renderer.view(canvas.size()).apply(position);
        cairo_surface_t* surface = canvas.surface();
        const auto* row = cairo_image_surface_get_data(surface)
            + static_cast<std::ptrdiff_t>(at.y) * cairo_image_surface_get_stride(surface);
        std::uint32_t pixel = 0;
        // Copied as bytes, because the row is a pointer to bytes and not to whole pixels; the mask
        // then drops the top byte.
        std::memcpy(&pixel, row + static_cast<std::ptrdiff_t>(at.x) * sizeof pixel, sizeof pixel);
        return pixel & 0xFFFFFF;
    }

    testing::AssertionResult equalsAFreshPaint() const { return isAFreshPaint(rig, canvas.surface()); }

    /// Whether the surface shows what a canvas painted afresh, once its pictures are in, would.
    static testing::AssertionResult isAFreshPaint(Rig& rig, cairo_surface_t* surface)
    {
        // Cairo smooths a slanting edge a little differently where a clip cuts it.
        constexpr int tolerance = 20;
        // The fresh canvas has the same size, as areAlike needs, and waits for its pictures. It
        // paints the same rig, whose frames it steps only if that first paint was incomplete.
        Display fresh(rig, sizeOf(surface));
        fresh.comeToRest();
        return areAlike(surface, fresh.canvas.surface(), tolerance);
    }

    Rig& rig;
    CairoCanvas canvas;
    Renderer renderer;
};

/// A canvas that counts what it is asked to draw.
struct DrawCounting final : Canvas {
    DrawCounting(Size pixels, PictureWait wait)
        : cairo(pixels, wait)
    {
    }

    Size size() const override { return cairo.size(); }
    void beginFrame(double pixelsPerPoint) override { cairo.beginFrame(pixelsPerPoint); }
    std::vector<Rect> endFrame() override { return cairo.endFrame(); }
    void pushClip(const Rect& pixels) override { cairo.pushClip(pixels); }
    void pushClip(std::span<const Placed<Figure>> outlines) override { cairo.pushClip(outlines); }
    void popClip() override { cairo.popClip(); }
    void clear(const Colour& colour) override { cairo.clear(colour); }
    bool draw(const Placed<Drawable>& drawable, const ColourTransform& tint, double alpha) override
    {
        ++draws;
        return cairo.draw(drawable, tint, alpha);
    }
    void prepare(const Placed<Drawable>& drawable) override { cairo.prepare(drawable); }
    void keep(const Placed<Drawable>& drawable) override { cairo.keep(drawable); }

    CairoCanvas cairo;
    int draws = 0;
};

void collect(const Container& parent, std::vector<Node*>& nodes)
{
    // Parents come before their children, and the container passed in is left out, so the scene
    // itself is not picked for a change. The pointers are good until the tree changes, which is
    // why they are gathered anew for each change.
    for (const auto& child : parent.children()) {
        nodes.push_back(child.get());
        if (child->asContainer())
            collect(*child->asContainer(), nodes);
    }
}

void changeSomething(Container& scene, Random& random)
{
    const auto between = [&](double least, double most) { return least + random.next() * (most - least); };
    const auto below = [&](auto count) { return static_cast<int>(between(0, static_cast<double>(count))); };
    std::vector<Node*> nodes;
    collect(scene, nodes);
    // The scene must hold at least one node, or there is nothing to index.
    Node& node = *nodes[below(nodes.size())];
    Container& parent = *node.parent();
    Stage& stage = scene.stage();

    // Random numbers are drawn inside the change that is run, so a seed fixes the whole sequence;
    // adding, removing or moving an entry changes what a seed does.
    const std::vector<std::function<void()>> changes{
        [&] {
            node.moveBy({between(-40, 40), between(-40, 40)});
        },
        [&] {
            // Moves by fractions of a point exercise the rounding of the repainted area.
            node.moveBy({between(-1, 1), between(-1, 1)});
        },
        [&] { node.setScale(between(0.7, 1.3)); },
        [&] {
            // Mirrored, flat and nearly flat widths are the edge cases; 1 is listed twice, so it
            // takes two of the five places.
            node.set(Property::scaleX, std::array{-1.0, 0.0, 0.001, 1.0, 1.0}.at(below(5)));
        },
        [&] { node.set(Property::rotation, below(2) * between(-30, 30)); },
        [&] { node.setAlpha(between(-0.2, 2)); },
        [&] { node.setVisible(below(3) > 0); },
        [&] { node.setColourTransform({.redMultiplier = between(0, 1), .blueOffset = between(0, 255)}); },
        [&] { parent.setChildIndex(node, below(parent.childCount())); },
        [&] { node.asContainer() ? void() : node.removeFromParent(); },
        [&] { scene.addChild(node.shared_from_this()); },
        [&] {
            Node& slices = parent.add<NineSlice>(stage, stage.library().picture("Checks"), checksGrid);
            slices.setWidth(between(10, 300));
            slices.moveTo({between(0, 400), between(0, 400)});
        },
        [&] {
            if (auto* field = dynamic_cast<TextField*>(&node))
                field->setText(field->text() + " 응");
        },
    };
    changes[below(changes.size())]();
}

TEST_F(Painting, ChangeByChangeGivesTheSamePictureAsAFreshPaint)
{
    // 320 by 480 is exactly half the stage; the other two have another shape, so the stage does
    // not fill them and its scale is not a round number.
    const std::array<Size, 3> screens{{{320, 480}, {405, 720}, {700, 450}}};
    // Pictures that come a frame or more late must still end where they belong.
    for (const PictureWait wait : {PictureWait::always, PictureWait::never}) {
        for (unsigned seed = 0; seed < 24; ++seed) {
            Random random(seed);
            Clip& scene = show("Collage");
            // Seeds 0, 1 and 2 take one screen each and then the turn starts over, so each size
            // gets 8 of the 24 seeds.
            Display display(*this, screens.at(seed % screens.size()), wait);
            for (int round = 0; round < 20; ++round) {
                for (int frame = 0; frame < 3; ++frame) {
                    changeSomething(scene, random);
                    changeSomething(scene, random);
                    display.frames(1);
                }
                // Late pictures must be in before the comparison, because the fresh paint has its
                // own; in the frames between, rasters may still be missing.
                display.comeToRest();
                ASSERT_TRUE(display.equalsAFreshPaint())
                    << "seed " << seed << ", round " << round << (wait == PictureWait::never ? ", late" : "");
            }
            scene.removeFromParent();
        }
    }
}

TEST_F(Painting, WhatAppearsOnTopOfAllIsPaintedAloneAndFadesEndAsAFreshPaint)
{
    constexpr Size screen{320, 480};
    for (const PictureWait wait : {PictureWait::always, PictureWait::never}) {
        // From the bottom up the layers are scene, picture, black cover, picture, white veil. The
        // cover reaches 100 points past the stage on each side, so its own edges stay out of view.
        Clip& scene = show("Collage");
        Node& beneath = stage.top().add<Bitmap>(stage, library.picture("Checks"));
        auto& cover = stage.top().add<Shape>(
            stage, Rect{-100, -100, Stage::width + 200, Stage::height + 200}, Colour::rgb(0x000000));
        Node& above = stage.top().add<Bitmap>(stage, library.picture("Checks"));
        auto& veil
            = stage.top().add<Shape>(stage, Rect{0, 0, Stage::width, Stage::height}, Colour::rgb(0xFFFFFF));
        cover.setAlpha(0);
        veil.setAlpha(0);
        DrawCounting canvas(screen, wait);
        Renderer renderer(stage, screen);
        // Written out here because Display owns a plain CairoCanvas, while this test paints
        // through the counting one.
        const auto frame = [&] {
            frames(1);
            renderer.paint(canvas);
        };
        frame();

        // Each with the number of draws that it must take, where that is known.
        const std::vector<std::tuple<std::string, std::function<void()>, std::optional<int>>> steps{
            {"fading in under a picture", [&] { cover.setAlpha(0.2); }, {}},
            {"darker", [&] { cover.setAlpha(0.4); }, {}},
            {"with a move beneath",
                [&] {
                    beneath.moveBy({30, 20}), cover.setAlpha(0.5);
                },
                {}},
            {"beneath alone",
                [&] {
                    beneath.moveBy({-10, 5});
                },
                {}},
            {"with a move above",
                [&] {
                    above.moveBy({40, 40}), cover.setAlpha(0.6);
                },
                {}},
            {"with a picture gone beneath", [&] { beneath.hide(), cover.setAlpha(0.7); }, {}},
            {"gone", [&] { cover.setAlpha(0); }, {}},
            {"a veil on top of it all", [&] { veil.setAlpha(0.3); }, 1},
            {"the veil fading", [&] { veil.setAlpha(0.2); }, {}},
        };
        for (const auto& [name, step, draws] : steps) {
            step();
            // Reset just before the frame, so that the draws counted are those of this step and
            // not of the settling frames before.
            canvas.draws = 0;
            frame();
            // The veil's first appearance must take one draw: it lies on top, so it can be blended
            // onto what the canvas already holds. Its later fade has no set number, as what lies
            // beneath is needed again.
            if (draws) {
                EXPECT_EQ(canvas.draws, *draws) << name;
            }
            for (int i = 0; i < Stage::nominalFrameRate && !renderer.isComplete(); ++i) {
                canvas.cairo.settle();
                frame();
            }
            ASSERT_TRUE(Display::isAFreshPaint(*this, canvas.cairo.surface()))
                << name << (wait == PictureWait::never ? ", late" : "");
        }
        for (Node* node : std::initializer_list<Node*>{&scene, &beneath, &cover, &above, &veil})
            node->removeFromParent();
    }
}

TEST_F(Painting, AFrameThatBlendsManyPixelsComesOutTheSameInTwoBandsAsInOne)
{
    Random random(5);
    Clip& scene = show("Collage");
    // A veil that changes every frame has the whole stage blended twice over.
    auto& veil = stage.top().add<Shape>(stage, Rect{0, 0, Stage::width, Stage::height}, Colour::rgb(0x3366CC));
    constexpr Size screen{405, 720};
    CairoCanvas whole(screen, PictureWait::always, PaintThreads::one);
    CairoCanvas banded(screen, PictureWait::always, PaintThreads::two);
    Renderer paintsWhole(stage, screen);
    Renderer paintsBanded(stage, screen);
    for (int frame = 0; frame < 60; ++frame) {
        changeSomething(scene, random);
        // Stays between 0.1 and 0.9, so the veil is seen in each frame and hides nothing fully.
        veil.setAlpha(0.1 + 0.8 * random.next());
        frames(1);
        paintsWhole.paint(whole);
        paintsBanded.paint(banded);
        // Cairo steps a slanting edge from where the band's clip cuts it, which may round its smoothing
        // otherwise.
        ASSERT_TRUE(areAlike(banded.surface(), whole.surface(), 1)) << "frame " << frame;
    }
    scene.removeFromParent();
    veil.removeFromParent();
}

TEST_F(Painting, APictureOnItsWayIsLeftOutOrStretchedFromTheRasterThatItHas)
{
    // A spot near the left edge that is red in the picture at its natural size; at scale 3 it is
    // found at (3, 42).
    constexpr Point red{1, 14};
    constexpr Point farCorner{59, 59};
    Node& picture = stage.top().add<Bitmap>(stage, library.picture("Checks"));
    Display display(*this, {640, 960}, PictureWait::never);
    EXPECT_FALSE(display.renderer.isComplete());
    EXPECT_EQ(display.pixelAt(red), 0u) << "it waited for the picture";
    display.comeToRest();
    EXPECT_EQ(display.pixelAt(red), 0xFF0000u);

    picture.setScale(3);
    display.frames(1);
    EXPECT_FALSE(display.renderer.isComplete());
    // The raster made for scale 1 is stretched until the larger one arrives, and the renderer
    // stays incomplete meanwhile.
    EXPECT_EQ(display.pixelAt({red.x * 3, red.y * 3}), 0xFF0000u) << "nothing stood in for the larger raster";
    display.comeToRest();
    EXPECT_EQ(display.pixelAt({farCorner.x * 3 - 30, farCorner.y * 3 - 30}), 0xFF0000u);
    EXPECT_TRUE(display.equalsAFreshPaint());
}

TEST_F(Painting, AForeseenPictureIsThereOnItsFirstVisibleFrame)
{
    // The trailing underscore is needed, as the bare word is reserved in C++. That value is the
    // control: without foreseeing, the first visible frame must be incomplete.
    enum class Foreseen { not_, inPlace, beforeItIsPut, inTwoLooks };
    for (const Foreseen foreseen :
        {Foreseen::not_, Foreseen::inPlace, Foreseen::beforeItIsPut, Foreseen::inTwoLooks}) {
        // Larger than it will ever be seen before it is shown, and faded out or not in its place yet.
        auto& holder = stage.top().add<Container>(stage);
        holder.setScale(2.5);
        const auto picture = std::make_shared<Bitmap>(stage, library.picture("Checks"));
        // A picture that is not put yet has no parent to take a scale from, which is why the
        // holder is handed to foresee below.
        if (foreseen != Foreseen::beforeItIsPut) {
            holder.addChild(picture);
            picture->setAlpha(0);
        }
        Display display(*this, {640, 960}, PictureWait::never);
        if (foreseen == Foreseen::inPlace)
            stage.foresee(*picture);
        if (foreseen == Foreseen::beforeItIsPut)
            stage.foresee(*picture, holder);
        if (foreseen == Foreseen::inTwoLooks) {
            // As something that grows in: small as it first shows, and at rest; it is first seen small.
            picture->setScale(0.6);
            stage.foresee(*picture);
            picture->setScale(1);
            stage.foresee(*picture);
            picture->setScale(0.6);
        }
        // One frame passes the foreseen picture to the canvas, and settling lets its raster be
        // finished while the picture is still unseen.
        display.frames(1);
        display.canvas.settle();
        picture->setAlpha(1);
        holder.addChild(picture);
        display.frames(1);
        EXPECT_EQ(display.renderer.isComplete(), foreseen != Foreseen::not_) << static_cast<int>(foreseen);
        holder.removeFromParent();
    }
}

TEST_F(Painting, AForeseenCardIsThereOnItsFirstVisibleFrame)
{
    // The picture that it is sliced from is on the screen already, as a balloon's is in a talk.
    stage.top().add<Bitmap>(stage, library.picture("Checks"));
    // The unforeseen card must come out incomplete although its picture is on the screen, which
    // shows that a card needs a raster of its own.
    for (const bool isForeseen : {false, true}) {
        auto& card = stage.top().add<NineSlice>(stage, library.picture("Checks"), checksGrid);
        card.setSize({400, 500});
        card.setAlpha(0);
        Display display(*this, {640, 960}, PictureWait::never);
        display.comeToRest();
        if (isForeseen)
            stage.foresee(card);
        display.frames(1);
        display.canvas.settle();
        card.setAlpha(1);
        display.frames(1);
        EXPECT_EQ(display.renderer.isComplete(), isForeseen) << isForeseen;
        card.removeFromParent();
    }
}

TEST(WindowFrames, ShowWhatComesIntoViewWholeAndSharpInItsFirstFrame)
{
    static constexpr Point red{1, 14};
    // Each puts something new on the screen, as a screen that opens does, and gives where it shows red.
    const std::vector<std::pair<const char*, std::function<Point(Rig&, Display&)>>> cases{
        {"a picture",
            [](Rig& rig, Display&) {
                rig.stage.top().add<Bitmap>(rig.stage, rig.library.picture("Checks")).moveTo({100, 100});
                return Point{100 + red.x, 100 + red.y};
            }},
        {"a picture that another screen showed at another size",
            [](Rig& rig, Display& display) {
                // The raster left by the earlier picture is for scale 1, so the one for 1.2 has to
                // be made within the frame.
                Node& before = rig.stage.top().add<Bitmap>(rig.stage, rig.library.picture("Checks"));
                display.comeToRest();
                before.removeFromParent();
                Node& after = rig.stage.top().add<Bitmap>(rig.stage, rig.library.picture("Checks"));
                after.setScale(1.2);
                return Point{red.x * 1.2, red.y * 1.2};
            }},
        {"a card sliced from a picture",
            [](Rig& rig, Display&) {
                auto& card
                    = rig.stage.top().add<NineSlice>(rig.stage, rig.library.picture("Checks"), checksGrid);
                card.setSize({400, 500});
                card.moveTo({100, 100});
                return Point{100 + red.x, 100 + 250};
            }},
    };
    // As the window does before its first frame, the SVG library is started, here by another library's picture:
    // its first use takes longer than a frame waits, most of all under the sanitizers.
    Rig(withStageFixtures()).library.picture("Checks")->encodePng();
    for (const auto& [name, showSomething] : cases) {
        // Each case has its own rig and canvas, so that no raster made for one is there for the
        // next.
        Rig rig(withStageFixtures());
        // The screen before, already on the canvas: what is new is painted over it.
        rig.stage.top().add<Shape>(rig.stage, Rect{0, 0, 640, 960}, Colour::rgb(0x00FF00));
        Display display(rig, {640, 960}, PictureWait::briefly);
        display.comeToRest();
        const Point where = showSomething(rig, display);
        // Exactly one frame: a second would give a late raster the chance to arrive and would hide
        // the delay.
        display.frames(1);
        const Shortfalls& shortfalls = display.canvas.shortfalls();
        EXPECT_TRUE(shortfalls.isWhole()) << name << ": " << testing::PrintToString(shortfalls.what);
        EXPECT_EQ(display.pixelAt(where), 0xFF0000u) << name;
        EXPECT_TRUE(display.renderer.isComplete()) << name;
    }
}

TEST(HarnessPaints, WaitForAllTheirPictures)
{
    // Each takes longer to rasterise than a window's frame gives to pictures.
    const TemporaryDirectory assets;
    constexpr int pictures = 3;
    for (int i = 0; i < pictures; ++i) {
        // The names differ, so three pictures have to be rasterised and not one shared by three
        // bitmaps. The raw strings carry a delimiter because their text has a bracket followed by
        // a quote.
        assets.write("pictures/Blur" + std::to_string(i) + ".svg",
            R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="500" height="500"><filter id="soft">)svg"
            R"svg(<feGaussianBlur stdDeviation="40"/></filter>)svg"
            R"svg(<circle cx="250" cy="250" r="200" fill="#FF0000" filter="url(#soft)"/></svg>)svg");
    }
    Rig rig({.assets = {assets.path()}});
    // The first paint of a canvas makes everything at once, in a window too.
    rig.paint();
    // The pictures are added after the first paint, so it is the second one that has to wait for
    // them.
    for (int i = 0; i < pictures; ++i)
        rig.stage.top().add<Bitmap>(rig.stage, rig.library.picture("Blur" + std::to_string(i)));
    EXPECT_THAT(rig.paint(), testing::Not(IsEmpty()));
    EXPECT_TRUE(rig.renderer.isComplete());
}

TEST(PicturesRead, ALargePictureIsNotReadAgainForAnotherSize)
{
    const TemporaryDirectory assets;
    const std::filesystem::path file = assets.write("pictures/Wide.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="400">)"
        R"(<rect width="400" height="400" fill="#00FF00"/></svg>)");
    Rig rig({.assets = {assets.path()}});
    Node& picture = rig.stage.top().add<Bitmap>(rig.stage, rig.library.picture("Wide"));
    ASSERT_EQ(rig.pixelAt({200, 200}), 0x00FF00u);
    // With the file gone, going back to it for the new size could not give the picture.
    std::filesystem::remove(file);
    picture.setScale(0.5);
    EXPECT_EQ(rig.pixelAt({100, 100}), 0x00FF00u);
}

/// A picture larger than the stage, as a backdrop or a tall page is, and over the budget by itself whenever
/// nothing holds it; and a dot, which moves so that every frame is painted.
struct PosterScene {
    // 1200 by 1200 is 1,440,000 pixels at one to the point, against 614,400 for the stage.
    explicit PosterScene(double side = 1200)
        : rig({.assets = {withPoster(assets, side)}})
    {
    }

    /// Paints that many frames in which only the dot moves.
    void paintWhileTheDotMoves(Display& display, int frames)
    {
        for (int i = 0; i < frames; ++i) {
            // Switches between 0 and 1, since a frame without a visible change paints nothing.
            dot.setX(i % 2);
            display.frames(1);
        }
    }

    // Declared before the rig, whose initialiser writes the poster into this folder and then takes
    // the folder's path.
    const TemporaryDirectory assets;
    Rig rig;
    Node& poster = rig.stage.top().add<Bitmap>(rig.stage, rig.library.picture("Poster"));
    Node& dot = rig.stage.top().add<Shape>(rig.stage, Rect{0, 0, 4, 4}, Colour::rgb(0xFFFFFF));

private:
    // Static, as it runs while the scene is still being built and so may use nothing of it but the
    // folder.
    static std::filesystem::path withPoster(const TemporaryDirectory& assets, double side)
    {
        const std::string length = std::to_string(static_cast<int>(side));
        assets.write("pictures/Poster.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + length + R"(" height=")" + length + R"(">)"
                + R"(<rect width=")" + length + R"(" height=")" + length + R"(" fill="#0000FF"/></svg>)");
        return assets.path();
    }
};

TEST(Rasters, OfAPictureLongOutOfSightAreLetGoOf)
{
    // Frames painted while it is hidden, and whether it is there at once when it is shown again.
    const std::vector<std::pair<int, bool>> cases{{4, true}, {200, false}};
    for (const auto& [framesAway, isKept] : cases) {
        PosterScene scene;
        Display display(scene.rig, {640, 960}, PictureWait::never);
        display.comeToRest();
        scene.poster.hide();
        scene.paintWhileTheDotMoves(display, framesAway);
        scene.poster.show();
        display.frames(1);
        EXPECT_EQ(display.renderer.isComplete(), isKept) << framesAway << " frames out of sight";
        // With no waiting, a raster that was dropped leaves the stage empty in this one frame.
        EXPECT_EQ(display.pixelAt({300, 300}), isKept ? 0x0000FFu : 0u) << framesAway << " frames out of sight";
    }
}

TEST(Rasters, StillInViewAreKeptThoughNothingPaintsThemForLong)
{
    // The dot moves above it for a long while, and then over it.
    PosterScene scene(1000);
    // The poster starts at 100 and the dot covers y from 20 to 24, so the repainted area does not
    // touch the poster.
    scene.poster.setY(100);
    scene.dot.setY(20);
    Display display(scene.rig, {640, 960}, PictureWait::never);
    display.comeToRest();
    scene.paintWhileTheDotMoves(display, 200);
    // Now the area under the dot has to be painted from the poster's raster, which must have
    // outlasted 200 frames, as many as cost a hidden poster its raster in the test before.
    scene.dot.moveTo({300, 300});
    display.frames(1);
    EXPECT_TRUE(display.renderer.isComplete());
    EXPECT_EQ(display.pixelAt({100, 310}), 0x0000FFu);
}

TEST(Rasters, MadeAheadAreKeptForTheFrameThatFirstShowsThemForAWhile)
{
    // Frames painted between foreseeing it and showing it, and whether it is there at once.
    const std::vector<std::pair<int, bool>> cases{{200, true}, {700, false}};
    for (const auto& [framesAhead, isKept] : cases) {
        PosterScene scene;
        scene.poster.hide();
        Display display(scene.rig, {640, 960}, PictureWait::never);
        scene.rig.stage.foresee(scene.poster);
        display.frames(1);
        display.canvas.settle();
        // 200 frames are enough to lose a raster that was shown and then hidden, but one made
        // ahead must outlast them; 700 are too many even for that.
        scene.paintWhileTheDotMoves(display, framesAhead);
        scene.poster.show();
        display.frames(1);
        EXPECT_EQ(display.renderer.isComplete(), isKept) << framesAhead << " frames ahead";
    }
}

TEST(Rasters, OfWhatIsKeptReadyAreThereWheneverItComesBack)
{
    PosterScene scene;
    scene.poster.hide();
    scene.rig.stage.keepReady(scene.poster);
    Display display(scene.rig, {640, 960}, PictureWait::never);
    // A thousand frames is past the 700 after which a foreseen raster is gone. Settling in each
    // frame finishes a raster that is being made again, so what counts is that it is there at the
    // end.
    for (int i = 0; i < 1000; ++i) {
        scene.dot.setX(i % 2);
        display.frames(1);
        display.canvas.settle();
    }
    scene.poster.show();
    display.frames(1);
    EXPECT_TRUE(display.renderer.isComplete());
}

/// A square that counts how often it is painted, each time as slowly as reading a large picture's file.
struct SlowSquare final : Drawable, CairoArt {
    Rect inkBounds() const override { return {0, 0, 300, 300}; }
    void paint(cairo_t* cairo) const override
    {
        ++paints;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        cairo_paint(cairo);
    }
    mutable int paints = 0;
};

TEST(Rasters, ThatTookLongToMakeAreKeptOverSmallerOnesQuickToMakeAgain)
{
    RasterCache rasters(PictureWait::always);
    const auto slow = std::make_shared<SlowSquare>();
    std::vector<std::shared_ptr<const Figure>> quick;
    // Sixteen figures of 200 by 200 are 640,000 pixels, above the 614,400 of the stage even
    // without the square's 90,000, so something has to go.
    for (int i = 0; i < 16; ++i)
        quick.push_back(std::make_shared<Figure>(Path::ellipse({0, 0, 200, 200}), Colour::rgb(0x3366CC)));
    // Together they pass the budget, a stage's worth of pixels, once the screen that drew them is left.
    rasters.beginFrame(1);
    rasters.get(slow, {300, 300}, {}, false);
    for (const auto& figure : quick)
        rasters.get(figure, {200, 200}, {}, false);
    rasters.trim();
    const auto dot = std::make_shared<Figure>(Path::ellipse({0, 0, 4, 4}), Colour::rgb(0xFFFFFF));
    // The other rasters are not asked for in these frames, so they fall out of use and trim can
    // choose among them.
    for (int i = 0; i < 100; ++i) {
        rasters.beginFrame(1);
        rasters.get(dot, {4, 4}, {}, false);
        rasters.trim();
    }
    rasters.beginFrame(1);
    rasters.get(slow, {300, 300}, {}, false);
    EXPECT_EQ(slow->paints, 1) << "it was made again";
}

TEST_F(Painting, APictureIsSharpOnceItHasStoppedGrowing)
{
    Node& picture = stage.top().add<Bitmap>(stage, library.picture("Checks"));
    Display display(*this, {640, 960});
    // Each step lasts one frame, too short for a raster of its own, so the picture is stretched
    // from an earlier one and differs from a fresh paint though the canvas waits.
    for (const double scale : {1.05, 1.1, 1.15, 1.2}) {
        picture.setScale(scale);
        display.frames(1);
    }
    EXPECT_FALSE(display.equalsAFreshPaint()) << "it was rasterised anew for a size that it passed through";
    display.comeToRest();
    EXPECT_TRUE(display.equalsAFreshPaint());
    EXPECT_THAT(display.renderer.paint(display.canvas), IsEmpty());
}

TEST_F(Painting, AMaskThinnerThanAPixelLeavesNothingBehind)
{
    Node& bar = stage.top().add<Shape>(stage, Rect{0, 0, 100, 100}, Colour::rgb(0xFFFFFF));
    // The mask covers x from 10.6 to 10.9. Smoothing can put a trace into whole pixels, and hiding
    // the bar must clear those that it reached.
    bar.setMask(stage.top().add<Shape>(stage, Rect{10.6, 0, 0.3, 100}, Paint{}));
    paint();
    bar.hide();
    EXPECT_EQ(pixelAt({11, 50}), 0u);
}

TEST_F(Painting, AMirroredBackdropLeavesNothingBehind)
{
    Node& backdrop = stage.top().add<Bitmap>(stage, library.picture("Checks"));
    backdrop.setScale(20);
    backdrop.set(Property::scaleX, -20);
    // With a scale of -20 the picture runs leftwards from x = 300: stage 200 is its own x = 5. The
    // spot checked after hiding lies 3 points beyond that edge, where stretching may have spilled.
    backdrop.setX(300);
    ASSERT_EQ(pixelAt({200, 400}), 0xFF0000u);
    backdrop.hide();
    EXPECT_EQ(pixelAt({303, 400}), 0u);
}

TEST_F(Painting, NothingIsRepaintedWhenNothingVisibleChanges)
{
    Container& top = stage.top();
    const auto square = [&](Container& parent, double x, double y) -> Node& {
        return parent.add<Shape>(stage, Rect{x, y, 50, 50}, Colour::rgb(0xFF0000));
    };
    Node& covered = square(top, 100, 100);
    // Covers the stage with 100 points to spare on each side; the first square lies beneath it,
    // and the nodes added from here on lie above.
    top.add<Shape>(stage, Rect{-100, -100, 840, 1160}, Colour::rgb(0xFFFFFF));
    Node& seen = square(top, 0, 0);
    Node& hidden = square(top, 0, 0);
    hidden.hide();
    Node& clear = square(top, 0, 0);
    clear.setAlpha(0);
    Node& parked = square(top, 3000, 0);
    Node& maskedOut = square(top, 200, 200);
    // The square ends at 250 and its mask begins at 400, so nothing of the square shows.
    maskedOut.setMask(square(top, 400, 400));
    auto& field = top.add<TextField>(stage, TextContent{});
    field.setText("안녕");
    Node& slices = top.add<NineSlice>(stage, library.picture("Checks"), checksGrid);
    paint();

    // The map runs them in the order of their names, and what they leave behind is not reset, so
    // each starts from where the earlier ones ended.
    const std::map<std::string, std::function<void()>> changes{
        {"time", [&] { frames(10); }},
        {"covered", [&] { covered.setX(5); }},
        {"hidden", [&] { hidden.setX(5); }},
        {"clear", [&] { clear.setX(5); }},
        {"off the screen", [&] { parked.setX(5); }},
        {"outside its mask", [&] { maskedOut.setX(5); }},
        {"more than opaque", [&] { seen.setAlpha(1.1); }},
        {"there and back", [&] { seen.setX(5), seen.setX(0); }},
        {"another text and back", [&] { field.setText("잘 가"), field.setText("안녕"); }},
        {"the same size", [&] { slices.setWidth(slices.width()); }},
    };
    for (const auto& [name, change] : changes) {
        change();
        EXPECT_THAT(paint(), IsEmpty()) << name;
    }

    seen.setX(5);
    const std::vector<Rect> regions = paint();
    // The old place ends at 50 and the new one at 55, so one region within 60 by 60 takes in both.
    ASSERT_EQ(regions.size(), 1u);
    EXPECT_TRUE((Rect{0, 0, 60, 60}.contains(regions.front())));
}

TEST_F(Painting, TintAndAlphaReachShapesAndPicturesThroughTheirParents)
{
    auto& group = stage.top().add<Container>(stage);
    group.add<Shape>(stage, Rect{100, 0, 60, 60}, Colour::rgb(0xFF0000));
    group.add<Bitmap>(stage, library.picture("Checks"));
    // 255 * 0.4 = 102, or 66 in hexadecimal, and the offset fills the green channel, which gives
    // 66FF00.
    group.setColourTransform({.redMultiplier = 0.4, .greenOffset = 255});
    for (const Point point : {Point{110, 10}, Point{10, 10}})
        EXPECT_EQ(pixelAt(point), 0x66FF00u);
    EXPECT_EQ(pixelAt({0, 0}), 0u) << "an offset coloured what is transparent";

    group.setColourTransform({});
    // A fifth of 255 is 51, or 33 in hexadecimal, over an empty stage that reads as 0.
    group.setAlpha(0.2);
    for (const Point point : {Point{110, 10}, Point{10, 10}})
        EXPECT_EQ(pixelAt(point), 0x330000u);
}

TEST_F(Painting, ANineSliceKeepsItsCornersAtAnyLength)
{
    Node& slices = stage.top().add<NineSlice>(stage, library.picture("Checks"), checksGrid);
    // 40000 is beyond the 32767 pixels that a Cairo image surface may measure, so at one pixel to
    // the point such a card cannot be a single image.
    for (const double height : {600, 40000}) {
        slices.setHeight(height);
        EXPECT_EQ(pixelAt({1, 1}), 0u) << height;
        EXPECT_EQ(pixelAt({1, 14}), 0xFF0000u) << height;
        EXPECT_EQ(pixelAt({1, 580}), 0xFF0000u) << height;
    }
}

TEST(NineSlices, ComeOutAsIfEveryCellWereStretched)
{
    // A balloon, whose middle and sides are flat; a card whose middle is not; and a flat one ruled just outside
    // its middle, which a stretched cell blends in at its ends.
    const TemporaryDirectory assets;
    assets.write("pictures/Balloon.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="80">)"
        R"(<rect y="2" width="120" height="78" rx="20" fill="#000000" fill-opacity="0.2"/>)"
        R"(<rect width="118" height="78" rx="20" fill="#FFFFFF"/></svg>)");
    assets.write("pictures/Ruled.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="80"><rect width="120" height="80" fill="#FFFFFF"/>)"
        R"(<rect x="29" width="1" height="80" fill="#0000FF"/><rect y="29" width="120" height="1" fill="#0000FF"/></svg>)");
    Rig rig({.assets = {assets.path(), LUMO_TEST_FIXTURES "/stage"}});
    const std::vector<std::pair<PicturePtr, Rect>> sources{{rig.library.picture("Balloon"), {30, 30, 60, 20}},
        {rig.library.picture("Checks"), checksGrid}, {rig.library.picture("Ruled"), {30, 30, 60, 20}}};
    // Pixels to the point of the source, and the card's size in points: longer, taller, both, and too small for
    // its corners.
    const std::vector<Size> cards{{300, 80}, {120, 300}, {400, 213}, {37, 41}, {119, 81}};
    for (const auto& [picture, grid] : sources) {
        for (const double scale : {1.0, 1.6875, 2.25}) {
            const Size natural = wholePixels(picture->size().width * scale, picture->size().height * scale);
            const SurfacePtr source = createSurface(natural);
            const CairoPtr sourceCairo(cairo_create(source.get()));
            cairo_scale(sourceCairo.get(), scale, scale);
            dynamic_cast<const CairoArt&>(*picture).paint(sourceCairo.get());
            for (const Size card : cards) {
                const SlicedPicture sliced(picture, grid, card);
                const Size size = wholePixels(card.width * scale, card.height * scale);
                const SurfacePtr stretched = createSurface(size);
                const CairoPtr cairo(cairo_create(stretched.get()));
                // The plain way serves as the measure for paintSlices: one stretch for each cell,
                // drawn into a surface of the full size.
                for (const auto& [from, to] : sliceCells(sliced, natural, size))
                    paintStretched(cairo.get(), source.get(), from, to, 1);
                // Cairo may hold drawing back, so the surface is flushed before its pixels are
                // read directly.
                cairo_surface_flush(stretched.get());
                // The same source and size go in, and the tolerance of 0 below asks for equal
                // colour bytes, so a quicker way of filling a cell may not round differently.
                const SurfacePtr sliceByslice = paintSlices(sliced, source.get(), size);
                EXPECT_TRUE(areAlike(sliceByslice.get(), stretched.get(), 0))
                    << "at " << scale << " pixels to the point, " << card.width << " by " << card.height;
            }
        }
    }
}

TEST(Screens, ShowTheWholeStageInTheirMiddle)
{
    // The smaller of the two ratios decides: 1080 / 640 = 1.6875 against 1920 / 960 = 2 gives a
    // height of 1620, with (1920 - 1620) / 2 = 150 above it. On the wide screen 480 / 960 = 0.5
    // gives 320 across, with 340 at each side.
    const std::vector<std::pair<Size, Rect>> cases{
        {{1080, 1920}, {0, 150, 1080, 1620}}, {{1000, 480}, {340, 0, 320, 480}}};
    for (const auto& [screen, expected] : cases) {
        const Rig rig(withStageFixtures(screen));
        EXPECT_EQ(rig.renderer.view(screen).apply(Rect{0, 0, Stage::width, Stage::height}), expected);
    }
}

} // namespace
} // namespace lumo
