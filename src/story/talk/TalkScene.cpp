/*
 * Runs the chat frame by frame. Whose turn it is follows from the saved counts of messages shown
 * and answered: while the character is to speak, the loop compares the time waited with the delay
 * and delivers the next message; while the player is to speak, the panel offers replies and
 * onSelect records and judges the one chosen. An answer that ends the story starts a short
 * countdown to the ending instead of a new wait. The state of the panel, the gauge and that
 * countdown decides which taps take effect.
 */
#include "story/talk/TalkScene.h"

namespace lumo {
namespace {

/// A reply is marked read this long before the answer to it comes.
constexpr double readingMs = 20000;
constexpr int secondsBeforeEnding = 2;

/// A child of the screen, moved up (-1) or down (1) to keep to the edge of a tall display.
Clip& atEdge(Clip& child, int direction, const AppState& app)
{
    child.moveBy({0, 1.0 * direction * app.edgeShift()});
    return child;
}

} // namespace

TalkScene::TalkScene(const GameContext& game, Rules& rules, Owner& owner)
    : Clip(game.stage, "TalkScene")
    , game_(game)
    , rules_(rules)
    , owner_(owner)
    , point_gauge(place<PointGauge>("point_gauge", game, [this] { gaugeUpEnd(); }))
    , log_(game, *this, owner)
    , wait_(game, rules.engine, *this)
    , panel_(
          game, atEdge(clip("_menu"), 1, game.app), log_, wait_.meter(), [this](int reply) { onSelect(reply); })
    , gaugeDisplay_(point_gauge, log_.container(), child("haikei"))
    , warning_(game, *this)
{
    // The menu is not moved here: it was moved while panel_ was being built, because the panel
    // takes its resting height from the clip at that moment.
    atEdge(clip("_header"), -1, game.app);
    atEdge(clip("saisoku_sita"), 1, game.app);
    atEdge(clip("kakushi"), 1, game.app);

    MyClickManager& taps = game.myClickManager;
    taps.addEventListener(child("_header/back_btn"), [this] { onBackBtn(); });
    taps.addEventListener(child("_header/reset_btn"), [this] { _reset(); });
    taps.addEventListener(child("_menu/_under/_endingMenu/ending_btn"), [this] { _toEnding(); });
    taps.addEventListener(child("_menu/_under/_endingMenu/retry_btn"), [this] { _toRetry(); });
    taps.addEventListener(child("_menu/input_btn"), [this] { onInputBtn(); });
}

void TalkScene::_start(CharNo c)
{
    if (!isCharacter(c))
        return;
    _load(c);
    show();
    setInput(Input::normal);
    if (!story().isVisited()) {
        owner_.openProfile(c);
        // Saved at once, so the profile does not open by itself again if the app is closed right
        // after.
        story().markVisited();
        game_.save.flush();
    }
    point_gauge._start(story().points(), game_.tables.getMeterMAX(c));
    game_.save.setOnce(Flag::firstTalkSceneFlg);
    wait_.hearts().allow();
    // If _load has just shown a message and marked it, warnOfFatalReply finds the effect on and
    // does nothing more.
    if (!isWaiting())
        warnOfFatalReply();
}

void TalkScene::_loop()
{
    stepGameOverWait();
    panel_._loop();
    log_._loop();
    point_gauge._loop();
    gaugeDisplay_._loop();
    _noticeMC.setVisible(owner_.isDispTalkSceneBadge(loadingNo_));
    if (isWaiting())
        hensin_check();
    // Asked again because hensin_check may just have delivered the message and ended the wait.
    if (isWaiting())
        wait_._loop();
    // Comes last, so the button shows what this frame has changed.
    refreshInputButton();
}

void TalkScene::_back()
{
    _remove();
    game_.soundMaster.stopBGM();
    owner_.onCloseTweenMotion();
}

void TalkScene::putAway()
{
    panel_.closeAtOnce();
    wait_.reset(loadingNo_);
    hide();
}

void TalkScene::_remove()
{
    setInput(Input::none);
    // Leaving drops the countdown; for a story still in its fatal state stepGameOverWait starts it
    // afresh at the next opening.
    gemeOverCnt.reset();
    point_gauge.stopEffect();
    gaugeDisplay_.resetGaugeDisp();
    wait_.hearts().stopAll();
    warning_.hide();
}

void TalkScene::writeHeaderName(std::string_view name)
{
    textField("_header/name_txt").setText(name);
}

void TalkScene::_load(CharNo c)
{
    // Set before anything else, since story() and the steps below look the character up by it.
    loadingNo_ = c;
    textField("_header/handle_txt").setText(game_.tables.getHandle(c));
    clip("haikei").gotoAndStop(c);
    panel_.closeAtOnce();
    gaugeDisplay_.resetGaugeDisp();
    wait_.reset(c);
    log_.rebuild(c);

    // Shows the waiting message before the first frame, without the sound and the saved time that
    // hensin_check adds.
    if (story().hasUnread())
        nextTalk();
    // The wait began earlier, so the bubble stands there at once instead of playing in.
    if (isWaiting() && story().state() == StoryState::playing)
        wait_.resume();
    refreshInputButton();
}

void TalkScene::hensin_check()
{
    // The opening message has no delay to sit through.
    if (story().shown() == 0) {
        nextTalk();
        return;
    }
    // Negative until the message is due. With a delay of 60000 ms the reply is marked read once
    // more than 40000 ms have passed, and the message comes after 60000; a delay under 20000 ms
    // marks it read on the first check.
    const double overdue = rules_.engine.waited(loadingNo_) - rules_.engine.getHensinDelay(loadingNo_);
    if (overdue > -readingMs) {
        log_.kidoku();
        if (story().state() == StoryState::playing)
            log_.foreseeCharTxt(story().shown() + 1);
    }
    // nextTalk refuses when the story has no message left, and then neither the time is saved nor
    // the sound played.
    if (overdue > 0 && nextTalk()) {
        rules_.engine.saveLastHensinTime();
        game_.soundMaster.playSE("res");
    }
}

bool TalkScene::nextTalk()
{
    // A fatal answer found here is one whose story state the app was closed too soon to save.
    if (story().state() != StoryState::playing || rules_.outcome.checkGameClear(loadingNo_)
        || rules_.outcome.checkGameOver(loadingNo_))
        return false;

    // The engine goes first, so that shown() already counts the new message when the log writes
    // it. The warning comes after the log, as it marks the newest row.
    rules_.engine.notify_readed(loadingNo_);
    log_.writeCharTxt(story().shown(), MessageLog::Writing::live);
    warnOfFatalReply();
    wait_.end();
    closePanel();
    return true;
}

void TalkScene::warnOfFatalReply()
{
    TalkBox_C* row = log_.newestMessage();
    if (!row || row->effectOn() || story().state() == StoryState::ended)
        return;
    for (int reply = 1; reply <= repliesPerTalk; ++reply) {
        // One fatal reply among the choices is enough to mark the message.
        if (game_.tables.getHantei(loadingNo_, story().shown(), reply) == Judgement::fatal) {
            row->effectCreate();
            warning_.fadeIn();
            return;
        }
    }
}

void TalkScene::stepGameOverWait()
{
    // The app may have been closed between a fatal answer and its ending.
    if (!gemeOverCnt && story().state() == StoryState::fatal)
        gemeOverCnt = 0;
    // Counts frames while the countdown runs: at 30 fps the ending starts on the 60th call.
    if (!gemeOverCnt || ++*gemeOverCnt < secondsBeforeEnding * game_.app.fps)
        return;
    gemeOverCnt.reset();
    closePanel();
    warning_.fadeOut();
    owner_.setGameOver2(loadingNo_);
}

void TalkScene::refreshInputButton()
{
    using Look = InputButton::Look;
    using Hint = InputButton::Hint;
    const Look plain = panel_.isUp() ? Look::panelOpen : Look::idle;
    // The hint at the ending waits until the countdown is over.
    if (story().state() != StoryState::playing)
        inputButton_.show(plain, story().isOver() && !gemeOverCnt ? Hint::ending : Hint::none);
    else if (log_.hasPendingPicture())
        inputButton_.show(Look::pictureComing, Hint::reply);
    else
        inputButton_.show(isWaiting() ? Look::waiting : plain, Hint::reply);
}

void TalkScene::onBackBtn()
{
    // The countdown blocks leaving in any case, an unfinished judgement just while the story is
    // not over.
    const bool isBusy = gemeOverCnt || (!gaugeDisplay_.isJudgementOver() && !story().isOver());
    game_.soundMaster.playSE(isBusy ? "cancel" : "click");
    if (!isBusy)
        _back();
}

void TalkScene::onInputBtn()
{
    // These taps are ignored without a sound, unlike the refusals below.
    if (!gaugeDisplay_.isAtRest() || story().shown() == 0)
        return;
    // A fatal answer leaves nothing to choose until its ending starts.
    if (log_.hasPendingPicture() || story().state() == StoryState::fatal) {
        game_.soundMaster.playSE("cancel");
        return;
    }
    game_.soundMaster.playSE("click");
    // A tap while the panel is sliding clicks but changes nothing, as neither branch takes the
    // opening and closing states.
    if (panel_.state() == ReplyPanel::State::closed) {
        warning_.onPanelOpening();
        panel_.open(loadingNo_);
    } else if (panel_.state() == ReplyPanel::State::open) {
        closePanel();
    }
    refreshInputButton();
}

void TalkScene::onSelect(int reply)
{
    game_.soundMaster.playSE("click");
    // A second tap on a reply ends here, because the first has already set the panel closing.
    if (panel_.state() != ReplyPanel::State::open || isWaiting() || story().state() != StoryState::playing)
        return;

    const CharNo c = loadingNo_;
    rules_.engine.recordAnswer(c, reply);
    // Read after recordAnswer so that it includes this answer; the log and the judgement table are
    // both asked by this number.
    const int talk = story().answered();
    const bool isFinal = rules_.outcome.checkGameClear(c) || rules_.outcome.checkGameOver(c);
    log_.writeShuTxt(talk, MessageLog::Writing::live);
    warning_.fadeOut();
    closePanel();
    // After a final answer no message will come to mark the reply read, so that is done now.
    if (isFinal) {
        log_.kidoku();
        gemeOverCnt = 0;
    } else {
        wait_.begin();
    }
    rules_.engine.notify_new_msg(c);
    // A fatal answer earns no points and leaves the gauge still.
    if (story().state() == StoryState::fatal)
        return;

    const int points = StoryOutcome::pointsFor(game_.tables.getHantei(c, talk, reply));
    rules_.outcome.getExp(c, points);
    point_gauge.setAddPoint(points);
    // Lasts until the gauge has run its course and calls gaugeUpEnd.
    gaugeDisplay_.beginJudgement();
}

void TalkScene::_toEnding()
{
    if (panel_.state() != ReplyPanel::State::open)
        return;
    game_.soundMaster.playSE("click");
    owner_.setEnding(loadingNo_, rules_.outcome.getEndingNo(loadingNo_));
    closePanel();
}

void TalkScene::_toRetry()
{
    if (panel_.state() != ReplyPanel::State::open)
        return;
    game_.soundMaster.playSE("click");
    owner_.reset_check(loadingNo_);
    closePanel();
}

void TalkScene::_reset()
{
    // Only a judgement in progress or the countdown holds a reset back.
    const bool isBusy = gemeOverCnt || gaugeDisplay_.isJudging();
    game_.soundMaster.playSE(isBusy ? "cancel" : "click");
    if (isBusy)
        return;
    owner_.reset_check(loadingNo_);
    if (panel_.state() == ReplyPanel::State::open)
        closePanel();
}

void TalkScene::closePanel()
{
    // Callers need not check the panel first: when it is closed or already sliding down, nothing
    // is repeated.
    if (!panel_.isUp())
        return;
    panel_.close();
    warning_.onPanelClosing();
    wait_.hearts().allow();
}

void TalkScene::gaugeUpEnd()
{
    gaugeDisplay_.endJudgement();
    if (story().state() != StoryState::fatal)
        owner_.onJudgementShown();
}

} // namespace lumo
