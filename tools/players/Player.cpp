/*
 * Plays the app through its screen: it looks for nodes by pattern, taps or drags them and lets
 * frames pass. The moves are built on persist, which repeats an attempt until its condition holds,
 * so an attempt may do just one small step and leave the next to a later look. Overlays that get
 * in the way are cleared as part of the attempts. Several moves finish with goHome, which leaves
 * the player at the talk list.
 */
#include "players/Player.h"

#include "app/GameScene.h"
#include "app/Main.h"
#include "platform/display/TextField.h"

namespace lumo {
namespace {

/// The player looks at the screen this often, and gives up after some minutes of it.
constexpr int framesPerLook = 8;
constexpr int mostLooks = 3000;
/// The longest that the player watches a wait.
constexpr double patienceSeconds = 12;
constexpr double dragStep = 120;

/// What moves each overlay on, the topmost kinds first. Questions are answered so that nothing is lost.
constexpr std::array overlayControls{"InterAdMC/close_btn", "Zengamen/close_btn", "Appjisha/close_btn",
    "TutoPop2/close_btn", "Prof_pop/yes_btn", "Prof_pop2/exit_btn", "saisyuPop/yes_btn",
    "FastSelect/profileBox/yes_btn", "selectMC", "TutoPop/ok_btn", "TutoPop/next_btn", "TitlePop",
    "Profile_Pop/profileBox", "setumeiPop/back_btn", "PhotoDialog/tap_mc", "GameOverPop/back_btn",
    "kakeraDialog/yes_btn", "EndingMovie/touchArea", "resetDialog/no_btn", "kakera_pop/no_btn",
    "kakunin_pop/no_btn"};

GameScene* homeOf(Harness& game)
{
    return dynamic_cast<GameScene*>(game.main().sceneController->getStartScene());
}

bool isOpen(Harness& game, OpenScreen screen)
{
    return homeOf(game) && homeOf(game)->openScreen == screen;
}

std::string footerButton(int number)
{
    return "_fotter/btn" + std::to_string(number);
}

} // namespace

// Asks the pointer what lies under the centre of the node. The hit must be the node itself or
// something inside it, so an unrelated node on top makes this false.
bool isWithinReach(const Node& node)
{
    const Node& target = node.stage().pointer().targetAt(node.stageBounds().centre());
    return &target == &node || target.isInside(node);
}

void Player::goHome()
{
    const auto isHome = [this] {
        // The footer button must be reachable too; a list covered by an overlay would otherwise
        // pass for home.
        return isOpen(game_, OpenScreen::TALK_LIST) && !game_.isShown("TalkScene")
            && reachable(footerButton(2));
    };
    persist("reach the talk list", isHome, [this] {
        if (!dismissOverlay())
            tapIfReachable(isOpen(game_, OpenScreen::TALK_GAMEN) ? "TalkScene/back_btn" : footerButton(2));
    });
}

void Player::openTalk(CharNo c)
{
    persist(
        "open a talk", [this] { return isOpen(game_, OpenScreen::TALK_GAMEN); },
        [this, c] {
            if (dismissOverlay())
                return;
            // Rows that are scrolled out of view are hidden, so the list is searched rather than the screen.
            for (const auto& child : homeOf(game_)->talkList.clip("_container").children()) {
                const auto* row = dynamic_cast<const ListMC*>(child.get());
                if (!row || row->chargeNo() != c)
                    continue;
                // A row out of reach is dragged one step per look, until a later look can tap it.
                if (isWithinReach(*row))
                    game_.tapAt(row->stageBounds().centre());
                else
                    dragToward(*row);
                return;
            }
        });
}

void Player::answer(CharNo c, int reply)
{
    const int answered = conversation(c).answered();
    // The division gives seconds. A delay of 60000 makes 60, over the 12 of patience, so the phone
    // is away for 54 and the last 6 are watched.
    if (const double wait = tables().getHensinDelay(c, answered) / 1000;
        conversation(c).awaitsReply() && wait > patienceSeconds)
        putPhoneAway(wait - patienceSeconds / 2);
    persist(
        "get a message", [=, this] { return conversation(c).awaitsPlayer(); }, [this] { dismissOverlay(); });

    const std::string choice = "TalkScene/_select" + std::to_string(reply);
    // The count taken at the start shows when the answer has gone in. If the choice cannot be
    // tapped, the input button is tried and a later look comes back to the choice.
    persist(
        "answer", [=, this] { return conversation(c).answered() > answered; },
        [&] {
            if (!dismissOverlay() && !tapIfReachable(choice))
                tapIfReachable("TalkScene/input_btn");
        });
}

void Player::startOver()
{
    persist(
        "start over", [this] { return isOpen(game_, OpenScreen::TALK_LIST); },
        [this] {
            // The yes button goes first: dismissOverlay would tap resetDialog/no_btn and cancel
            // the reset.
            if (!tapIfReachable("resetDialog/yes_btn") && !dismissOverlay())
                tapIfReachable("TalkScene/reset_btn");
        });
    goHome();
}

void Player::visitTab(int button)
{
    tapUntil(footerButton(button), [this] { return !isOpen(game_, OpenScreen::TALK_LIST); });
    goHome();
}

void Player::watchAfterStory(CharNo c)
{
    tapUntil(footerButton(1), [this] { return isOpen(game_, OpenScreen::FRIEND_LIST); });
    persist(
        "open the after story", [this] { return game_.isShown("siroFade"); },
        [this, c] {
            // While kakera_pop is up, dismissOverlay is avoided because its list holds
            // kakera_pop/no_btn; just the yes button and the first control of the list are tried.
            if (game_.isShown("kakera_pop")
                    ? tapIfReachable("kakera_pop/yes_btn") || tapIfReachable(overlayControls.front())
                    : dismissOverlay())
                return;
            std::vector<const Container*> cards;
            for (const auto& child : game_.clip("FriendList/_container").children()) {
                if (child->symbol() == "FriendListMC")
                    cards.push_back(child->asContainer());
            }
            // Cards are taken in child order and c counts from 1, so c = 3 reads index 2; at
            // throws if there are too few.
            const Node& heart = cards.at(c - 1)->child("kakera_heart");
            if (isWithinReach(heart))
                game_.tapAt(heart.stageBounds().centre());
            else if (!game_.isShown("kakera_pop"))
                dragToward(heart);
        });
    tapUntil("EndingMovie/touchArea", [this] { return game_.isShown("GameOverPop"); });
    goHome();
}

Conversation Player::conversation(CharNo c) const
{
    return game_.main().save.conversation(c);
}

const Tables& Player::tables() const
{
    return game_.main()._tables;
}

Node* Player::reachable(std::string_view pattern) const
{
    for (Node* node : game_.findAll(pattern)) {
        if (isWithinReach(*node))
            return node;
    }
    return nullptr;
}

bool Player::tapIfReachable(std::string_view pattern)
{
    const Node* node = reachable(pattern);
    if (!node)
        return false;
    looks.emit(pattern);
    game_.tapAt(node->stageBounds().centre());
    return true;
}

// At most one control is tapped, the first reachable one in list order. Filling in the name does
// not count: the result tells just whether a control was tapped.
bool Player::dismissOverlay()
{
    if (reachable("lastBox"))
        typeName();
    return std::ranges::any_of(
        overlayControls, [this](const char* control) { return tapIfReachable(control); });
}

void Player::tapUntil(std::string_view pattern, const std::function<bool()>& isDone)
{
    persist(pattern, isDone, [&] {
        if (!tapIfReachable(pattern))
            dismissOverlay();
    });
}

void Player::persist(
    std::string_view goal, const std::function<bool()>& isDone, const std::function<void()>& attempt)
{
    // The condition is checked before each attempt, so a goal already met costs no frame. After
    // 3000 attempts of 8 frames, 24000 in all, it throws.
    for (int look = 0; !isDone(); ++look) {
        if (look == mostLooks)
            throw std::runtime_error("the player is stuck: " + std::string(goal));
        attempt();
        game_.frames(framesPerLook);
    }
}

void Player::dragToward(const Node& item)
{
    const Point from{Stage::width / 2.0, Stage::height / 2.0};
    // The content is meant to follow the finger: for an item above the middle the finger goes down
    // by 120, otherwise up by 120.
    const Point to{from.x, from.y + (item.stageBounds().centre().y < from.y ? dragStep : -dragStep)};
    PointerRouter& finger = game_.stage.pointer();
    finger.press(from);
    finger.move(to);
    // Holding still before letting go leaves no fling.
    finger.move(to);
    finger.release(to);
}

void Player::typeName()
{
    if (game_.text("simei") == name || !tapIfReachable("simei"))
        return;
    Keyboard& keyboard = game_.stage.keyboard();
    // Ends when the field is empty or the focus is gone; the focus is tested first because focused
    // may give null.
    while (keyboard.focused() && !keyboard.focused()->text().empty())
        keyboard.backspace();
    keyboard.type(name);
}

void Player::putPhoneAway(double seconds)
{
    game_.suspend();
    game_.away(seconds);
    game_.resume();
}

} // namespace lumo
