/*
 * Turns element descriptions into nodes and moves the animated ones from frame to frame. Building
 * records a track for each element that has keys, frame ranges or keyed texts; posing walks those
 * tracks alone. A track shares ownership of its node but only points at its element, so the
 * descriptions must outlive the timeline. Replacing a node redirects its track, so that the
 * animation carries on with the new one.
 */
#include "platform/display/Timeline.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Clip.h"
#include "platform/display/Markup.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

#include <array>

namespace lumo {
namespace {

/// Before its first key and after its last, a property holds that key's value.
double valueAt(const std::vector<Key>& keys, int frame)
{
    // Keys must be sorted by frame and not empty. With keys at 10 and 20, frame 15 gives progress
    // 0.5 and frame 20 gives 1; the ease is that of the key being approached.
    const auto next = std::ranges::lower_bound(keys, frame, {}, &Key::frame);
    if (next == keys.end())
        return keys.back().value;
    if (next == keys.begin())
        return next->value;
    const Key& last = *std::prev(next);
    const double progress = static_cast<double>(frame - last.frame) / (next->frame - last.frame);
    return interpolate(last.value, next->value, progress, next->ease);
}

bool existsOn(const Element& element, int frame)
{
    const auto holds = [frame](FrameRange range) { return frame >= range.first && frame <= range.last; };
    // Without ranges an element exists on every frame; both ends of a range belong to it.
    return element.frames.empty() || std::ranges::any_of(element.frames, holds);
}

const std::string* keyedText(const Element& element, int frame)
{
    const auto* content = std::get_if<TextContent>(&element.content);
    if (!content)
        return nullptr;
    // Finds the last key at or before the frame, or null ahead of the first.
    const auto next = content->textKeys.upper_bound(frame);
    return next == content->textKeys.begin() ? nullptr : &std::prev(next)->second;
}

bool isAnimated(const Element& element)
{
    const auto* text = std::get_if<TextContent>(&element.content);
    return !element.tracks.empty() || !element.frames.empty() || (text && !text->textKeys.empty());
}

} // namespace

void Timeline::build(Container& parent, const std::vector<Element>& elements)
{
    for (const Element& element : elements) {
        auto node = create(parent.stage(), element);
        node->setName(element.name);
        node->setVisible(element.visible);
        node->setInput(element.input);
        for (const auto& [property, value] : element.properties)
            node->set(property, value);
        if (isAnimated(element))
            tracks_.push_back({node, &element});
        parent.addChild(std::move(node));
    }
    // Masks need a second pass, since a mask may be a later sibling. Matching by index relies on
    // the parent having had no children before.
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (!elements[i].mask.empty())
            parent.children()[i]->setMask(parent.child(elements[i].mask));
    }
}

void Timeline::pose(int frame, int previous)
{
    for (const auto& [node, element] : tracks_) {
        const bool exists = existsOn(*element, frame);
        // This must be read before the next line overwrites exists_; only a clip that comes into
        // being starts over.
        const bool enters = exists && !node->exists_;
        node->change(node->exists_, exists);
        for (const auto& [property, keys] : element->tracks)
            node->set(property, valueAt(keys, frame));
        // Equal pointers mean the same key, so a text set by code lasts until the next key is
        // crossed. With keys at 1 and 10, going from 0 to 1 sets the text and 4 to 5 does not.
        // Going back before the first key restores the original markup.
        if (const std::string* text = keyedText(*element, frame); text != keyedText(*element, previous)) {
            dynamic_cast<TextField&>(*node).setFormattedText(
                text ? escapeMarkup(*text) : std::get<TextContent>(element->content).markup);
        }
        if (auto* clip = enters ? dynamic_cast<Clip*>(node.get()) : nullptr)
            clip->startOver();
    }
}

void Timeline::replace(Node& placeholder, const std::shared_ptr<Node>& node)
{
    node->setName(placeholder.name());
    node->exists_ = placeholder.exists_;
    if (!placeholder.visible())
        node->hide();
    if (placeholder.input() != Input::normal)
        node->setInput(placeholder.input());
    using enum Property;
    for (const Property property : {x, y, scaleX, scaleY, rotation})
        node->set(property, placeholder.get(property));
    // Position, scale and rotation are taken over, but alpha is combined: 0.5 on both gives 0.25.
    node->setAlpha(node->alpha() * placeholder.alpha());
    if (placeholder.mask_)
        node->setMask(*placeholder.mask_);

    Container& parent = *placeholder.parent();
    // The new node goes in while the placeholder still marks the index. After the removal the
    // placeholder serves only as an address to compare.
    parent.addChildAt(node, parent.childIndex(placeholder));
    parent.removeChild(placeholder);
    // Any clip around it may be the one that animates it.
    for (Container* outer = &parent; outer; outer = outer->parent()) {
        if (auto* clip = dynamic_cast<Clip*>(outer)) {
            for (Track& track : clip->timeline_.tracks_) {
                if (track.node.get() == &placeholder)
                    track.node = node;
            }
        }
    }
}

std::shared_ptr<Node> Timeline::create(Stage& stage, const Element& element)
{
    if (const auto* shape = std::get_if<ShapeContent>(&element.content))
        return std::make_shared<Shape>(stage, shape->figure);
    if (const auto* picture = std::get_if<PictureContent>(&element.content))
        return std::make_shared<Bitmap>(stage, picture->picture);
    if (const auto* text = std::get_if<TextContent>(&element.content))
        return std::make_shared<TextField>(stage, *text);

    const auto& content = std::get<ClipContent>(element.content);
    if (content.frames > 0)
        return std::make_shared<Clip>(stage, element);
    // A clip without frames gets its children built by this same timeline, so their tracks follow
    // the frames of the clip outside the group. That is why replace() searches all the outer
    // clips.
    auto group = std::make_shared<Clip>(stage);
    build(*group, content.children);
    return group;
}

} // namespace lumo
