#include "story/talk/TalkScene.h"

namespace lumo {
namespace {

/// A reply is marked read this long before the answer to it comes.
constexpr double readingMs = 20000;
constexpr int secondsBeforeEnding = 2;

/// The frames of the input button.
enum class InputLook { idle = 1, panelOpen = 2, waiting = 3, pictureComing = 4 };

/// A child of the screen, moved up (-1) or down (1) to keep to the edge of a tall display.
Clip& atEdge(Clip& child, int direction, const AppState& app)
{
    child.moveBy({0, 1.0 * direction * app.edgeShift()});
    return child;
}

long long wholeSeconds(double ms)
{
    return static_cast<long long>(ms / 1000);
}

} // namespace

TalkScene::TalkScene(const GameContext& game, Rules& rules, Owner& owner)
    : Clip(game.stage, "TalkScene")
    , game_(game)
    , rules_(rules)
    , owner_(owner)
    , point_gauge(place<PointGauge>("point_gauge", game, [this] { gaugeUpEnd(); }))
    , log_(game, *this, owner)
    , meter_(clip("_header/hensin_meter"))
    , bubble_(clip("saisoku_sita"))
    , panel_(game, atEdge(clip("_menu"), 1, game.app), log_, meter_, [this](int reply) { onSelect(reply); })
    , gaugeDisplay_(point_gauge, log_.container(), child("haikei"))
    , warning_(game, *this)
    , hearts_(game, *this, meter_, [this] { rules_.engine.hurry(loadingNo_); })
{
    atEdge(clip("_header"), -1, game.app);
    atEdge(clip("saisoku_sita"), 1, game.app);
    atEdge(clip("kakushi"), 1, game.app);

    MyClickManager& taps = game.myClickManager;
    taps.addEventListener(child("_header/back_btn"), [this] { onBackBtn(); });
    taps.addEventListener(child("_header/reset_btn"), [this] { _reset(); });
    taps.addEventListener(child("_menu/_under/_endingMenu/ending_btn"), [this] { _toEnding(); });
    taps.addEventListener(child("_menu/_under/_endingMenu/retry_btn"), [this] { _toRetry(); });
    taps.addEventListener(input_btn, [this] { onInputBtn(); });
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
        story().markVisited();
        game_.save.flush();
    }
    point_gauge._start(story().points(), game_.tables.getMeterMAX(c));
    game_.save.setOnce(Flag::firstTalkSceneFlg);
    hearts_.allow();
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
    if (isWaiting()) {
        hensin_check();
        showTimeLeft();
        hearts_._loop();
    }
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
    bubble_.reset();
    hide();
}

void TalkScene::_remove()
{
    setInput(Input::none);
    gemeOverCnt.reset();
    point_gauge.stopEffect();
    gaugeDisplay_.resetGaugeDisp();
    hearts_.stopAll();
    warning_.hide();
}

void TalkScene::writeHeaderName(std::string_view name)
{
    textField("_header/name_txt").setText(name);
}

void TalkScene::_load(CharNo c)
{
    loadingNo_ = c;
    textField("_header/handle_txt").setText(game_.tables.getHandle(c));
    clip("haikei").gotoAndStop(c);
    panel_.closeAtOnce();
    gaugeDisplay_.resetGaugeDisp();
    meter_.reset(game_.bitmapDataMaster.getFace(c));
    bubble_.reset();
    log_.rebuild(c);

    if (story().hasUnread())
        nextTalk();
    if (isWaiting() && story().state() == StoryState::playing)
        bubble_.showAtOnce();
    refreshInputButton();
}

void TalkScene::hensin_check()
{
    if (story().shown() == 0) {
        nextTalk();
        return;
    }
    const double overdue = rules_.engine.waited(loadingNo_) - rules_.engine.getHensinDelay(loadingNo_);
    if (overdue > -readingMs)
        log_.kidoku();
    if (overdue > 0 && nextTalk()) {
        rules_.engine.saveLastHensinTime();
        game_.soundMaster.playSE("res");
    }
}

bool TalkScene::nextTalk()
{
    if (story().isOver() || rules_.outcome.checkGameClear(loadingNo_))
        return false;
    rules_.outcome.checkGameOver(loadingNo_);

    rules_.engine.notify_readed(loadingNo_);
    log_.writeCharTxt(story().shown(), MessageLog::Writing::live);
    warnOfFatalReply();
    hearts_.refuse();
    hearts_.stopAll();
    closePanel();
    bubble_.playOut();
    return true;
}

void TalkScene::warnOfFatalReply()
{
    TalkBox_C* row = log_.newestMessage();
    if (!row || row->effectOn() || story().state() == StoryState::ended)
        return;
    for (int reply = 1; reply <= repliesPerTalk; ++reply) {
        if (game_.tables.getHantei(loadingNo_, story().shown(), reply) == Judgement::fatal) {
            row->effectCreate();
            warning_.fadeIn();
            return;
        }
    }
}

void TalkScene::showTimeLeft()
{
    if (!isWaiting() || story().state() != StoryState::playing)
        return;
    const ReplyEngine& engine = rules_.engine;
    const long long remaining = wholeSeconds(engine.getHensinDelay(loadingNo_) - engine.waited(loadingNo_));
    meter_._nokori_reload(remaining, wholeSeconds(engine.getHensinDelayMax(loadingNo_)));
    if (remaining == 1)
        hearts_.refuse();
    if (remaining >= 0)
        bubble_.setText(countdownText(remaining));
}

void TalkScene::stepGameOverWait()
{
    // The app may have been closed between a fatal answer and its ending.
    if (!gemeOverCnt && story().state() == StoryState::fatal)
        gemeOverCnt = 0;
    if (!gemeOverCnt || ++*gemeOverCnt < secondsBeforeEnding * game_.app.fps)
        return;
    gemeOverCnt.reset();
    closePanel();
    warning_.fadeOut();
    owner_.setGameOver2(loadingNo_);
}

void TalkScene::refreshInputButton()
{
    const bool isPlaying = story().state() == StoryState::playing;
    InputLook look = panel_.isUp() ? InputLook::panelOpen : InputLook::idle;
    if (log_.hasPendingPicture())
        look = InputLook::pictureComing;
    else if (isWaiting() && isPlaying)
        look = InputLook::waiting;
    input_btn.gotoAndStop(static_cast<int>(look));
    input_btn.child("reply_hint").setVisible(isPlaying);
    input_btn.child("ending_hint")
        .setVisible(story().state() == StoryState::ended || (story().isOver() && !gemeOverCnt));
}

void TalkScene::onBackBtn()
{
    const bool isBusy = gemeOverCnt || (!gaugeDisplay_.isJudgementOver() && !story().isOver());
    game_.soundMaster.playSE(isBusy ? "cancel" : "click");
    if (!isBusy)
        _back();
}

void TalkScene::onInputBtn()
{
    if (!gaugeDisplay_.isAtRest() || story().shown() == 0)
        return;
    if (log_.hasPendingPicture()) {
        game_.soundMaster.playSE("cancel");
        return;
    }
    game_.soundMaster.playSE("click");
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
    if (panel_.state() != ReplyPanel::State::open || isWaiting() || story().state() != StoryState::playing)
        return;

    const CharNo c = loadingNo_;
    rules_.engine.recordAnswer(c, reply);
    const int talk = story().answered();
    const bool isFinal = rules_.outcome.checkGameClear(c) || rules_.outcome.checkGameOver(c);
    log_.writeShuTxt(talk, MessageLog::Writing::live);
    warning_.fadeOut();
    meter_.restart();
    closePanel();
    if (isFinal) {
        log_.kidoku();
        gemeOverCnt = 0;
    } else {
        bubble_.playIn();
    }
    rules_.engine.notify_new_msg(c);
    if (story().state() == StoryState::fatal)
        return;

    const int points = StoryOutcome::pointsFor(game_.tables.getHantei(c, talk, reply));
    rules_.outcome.getExp(c, points);
    point_gauge.setAddPoint(points);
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
    if (!panel_.isUp())
        return;
    panel_.close();
    warning_.onPanelClosing();
    hearts_.allow();
}

void TalkScene::gaugeUpEnd()
{
    gaugeDisplay_.endJudgement();
    if (story().state() != StoryState::fatal)
        owner_.onJudgementShown();
}

} // namespace lumo
