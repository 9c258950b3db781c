#pragma once

#include "frame/Context.h"
#include "platform/display/Clip.h"

namespace lumo {

/// The heart meter. It only follows the points, which the save holds: a change plays an effect clip, and
/// that starts the fill.
class PointGauge : public Clip {
public:
    /// `gaugeUpEnd` is called when the effect of a change is over.
    PointGauge(const Context& context, std::function<void()> gaugeUpEnd);

    /// Shows those points at once, and abandons any change.
    void _start(int points, int max);
    void setAddPoint(int change);
    /// Stops the effect of a change without a word.
    void stopEffect();
    /// One frame of the fill.
    void _loop();

private:
    struct Effect;

    Clip& effectClip(const Effect& effect);
    void finishFill();
    void _reload();

    const Context& context_;
    std::function<void()> gaugeUpEnd_;
    Node& _in = child("_in");
    TextField& per_text = textField("text_mc/per_text");
    std::map<const Effect*, Clip*> effects_;
    int gaugePointMax = 0;
    /// Where the fill is heading, where it stands, and how far it moves in a frame.
    int gaugePoint = 0;
    double gaugeDispPoint = 0;
    double dispPointDef = 0;
    /// Frames of the fill so far; nothing while it does not run.
    std::optional<int> gaugeDispTimeCnt;
};

} // namespace lumo
