/*
 * Moves a playhead over a timeline and runs what belongs to each frame. A tick reaches `advance`,
 * which leads through `goTo` to `arrive`, where the children are posed, stopping frames take
 * effect and the script runs. Once code has played, stopped or scripted a clip, `startOver` no
 * longer rewinds it.
 */
#include "platform/display/Clip.h"

#include "platform/Stage.h"

namespace lumo {

Clip::Clip(Stage& stage, std::string_view symbol)
    : Clip(stage, stage.library().clip(symbol))
{
}

Clip::Clip(Stage& stage, const Element& element)
    : Container(stage, element.symbol)
    , content_(&std::get<ClipContent>(element.content))
{
    setInput(element.input);
    setVisible(element.visible);
    timeline_.build(*this, content_->children);
    // The clip already stands on frame 1, so `goTo` would do nothing; 0 stands for having come
    // from no frame.
    arrive(0);
    if (totalFrames() > 1)
        playhead_ = stage.playheads_.connect([this] { advance(); });
}

void Clip::play()
{
    isDrivenByCode_ = true;
    isPlaying_ = true;
}

void Clip::stop()
{
    isDrivenByCode_ = true;
    isPlaying_ = false;
}

void Clip::gotoAndPlay(int frame)
{
    // Comes before the move, so that a stopping frame or a script at the target has the last word.
    play();
    goTo(frame);
}

void Clip::gotoAndStop(int frame)
{
    stop();
    goTo(frame);
}

void Clip::setFrameScript(int frame, std::function<void()> script)
{
    if (frame < 1 || frame > totalFrames())
        throw AssetError(symbol() + ".xml: " + label() + " has no frame " + std::to_string(frame));
    isDrivenByCode_ = true;
    scripts_[frame] = std::move(script);
    if (frame == frame_)
        runScript();
}

void Clip::advance()
{
    // A frame that a script went to earlier in this tick has not been seen yet.
    if (!isPlaying_ || movedOnTick_ == stage().tickCount())
        return;
    for (const Node* node = this; node; node = node->parent()) {
        if (!node->exists())
            return;
    }
    // Of 10 frames, 9 leads to 10 and 10 leads to 1.
    goTo(frame_ % totalFrames() + 1);
}

void Clip::goTo(int frame)
{
    movedOnTick_ = stage().tickCount();
    const int previous = std::exchange(frame_, std::clamp(frame, 1, totalFrames()));
    if (frame_ != previous)
        arrive(previous);
}

void Clip::arrive(int previous)
{
    timeline_.pose(frame_, previous);
    if (std::ranges::find(content_->stops, frame_) != content_->stops.end())
        isPlaying_ = false;
    // Runs last, so the script finds the frame's children in place and can call `play` to override
    // a stop.
    runScript();
}

void Clip::runScript()
{
    if (const auto script = scripts_.find(frame_); script != scripts_.end()) {
        // The script may drop the clip, or replace itself.
        const auto keepAlive = weak_from_this().lock();
        std::function(script->second)();
    }
}

void Clip::startOver()
{
    if (content_ && !isDrivenByCode_) {
        isPlaying_ = true;
        movedOnTick_ = stage().tickCount();
        // Calls `arrive` directly, so frame 1 is posed and its script runs even if the clip
        // already stood there.
        arrive(std::exchange(frame_, 1));
    }
    for (const auto& child : children()) {
        if (auto* inner = dynamic_cast<Clip*>(child.get()))
            inner->startOver();
    }
}

} // namespace lumo
