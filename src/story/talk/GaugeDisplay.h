#pragma once

#include "platform/display/Container.h"

namespace lumo {

/// Brings the heart gauge forward while the log dims: for the judgement of an answer, and for as long as
/// the player holds a finger on the chat. At rest the gauge is a watermark behind the log.
class GaugeDisplay {
public:
    /// The gauge and the log are neighbours in the screen, the gauge underneath.
    GaugeDisplay(Node& gauge, Node& log, Node& background);

    /// An answer has been given: the gauge comes forward shortly, and stays until `endJudgement`.
    void beginJudgement();
    void endJudgement();
    /// Puts everything at rest at once, and forgets any judgement.
    void resetGaugeDisp();
    void _loop();

    bool isAtRest() const { return gaugeDispStat == Fade::atRest; }
    /// Whether a judgement is awaited or shown, and whether it has also faded out since.
    bool isJudging() const { return judgeTimeFlg == Judging::waiting || judgeTimeFlg == Judging::shown; }
    bool isJudgementOver() const { return judgeTimeFlg == Judging::none; }

private:
    enum class Fade { atRest, fadingIn, shown, fadingOut };
    enum class Judging { none, waiting, shown, fadingOut };

    void startGaugeDisp();
    void endGaugeDisp();
    void stepFade();
    /// The log loses what the gauge gains.
    void setGaugeAlpha(double alpha);

    Node& gauge_;
    Node& log_;
    Fade gaugeDispStat = Fade::atRest;
    Judging judgeTimeFlg = Judging::none;
    int judgeTimeCnt = 0;
    std::vector<Handle> listeners_;
};

} // namespace lumo
