/*
 * Drives the app by chance: each turn draws one weighted action, lets some frames run, sometimes
 * paints, then handles the app's events. Every choice goes through below(), which draws from the
 * one seeded generator, so adding, dropping or reordering a draw changes all that follows for a
 * given seed. The actions share the harness, and one of them stops or restarts the server that the
 * edition's hosts point at.
 */
#include "players/RandomPlayer.h"

#include "app/Main.h"

namespace lumo {
namespace {

// The last but two is not valid UTF-8.
constexpr std::array typedTexts{"봄", "가나다라마바", " ", "<b>&", "😀", "AAAAA", "\xFF\xC3", "\n", "<Photo>"};

} // namespace

// port_ is parsed from the running server's host, so server_ must stay declared before it.
RandomPlayer::RandomPlayer(Harness& game, std::uint64_t seed)
    : game_(game)
    , random_(seed)
    , server_(std::in_place)
    , port_(leadingInt(server_->host().substr(server_->host().find(':') + 1)))
{
    game.edition.apiHost = game.edition.pushHost = game.edition.publisherHost = server_->host();
}

void RandomPlayer::play(std::uint64_t frames)
{
    // A turn may run zero frames, and the last one may overshoot the end.
    for (const std::uint64_t end = game_.stage.tickCount() + frames; game_.stage.tickCount() < end;) {
        act();
        // Hasty fingers find other faults than patient ones.
        game_.frames(below(below(4) == 0 ? 90 : 6));
        if (below(40) == 0)
            game_.paint();
        game_.events();
    }
}

void RandomPlayer::act()
{
    struct Action {
        int weight;
        std::function<void()> run;
    };
    const std::array<Action, 10> actions{{
        {1400, [this] { tapControl(); }},
        {250, [this] { game_.tapAt(anywhere()); }},
        {200, [this] { drag(); }},
        {80, [this] { type(); }},
        {50, [this] { leaveFor(below(200)); }},
        {4, [this] { leaveFor(895 + below(20)); }},
        {1, [this] { leaveFor(below(400) * 24 * 3600.0); }},
        {2, [this] { game_.restart(); }},
        {3, [this] { game_.killAndRestart(); }},
        {10, [this] { toggleServer(); }},
    }};
    int total = 0;
    for (const Action& action : actions)
        total += action.weight;
    int roll = below(total);
    // The weights add up to 2000. A roll of 1500 drops to 100 after the first action and to -150
    // after the second, which runs. As the roll stays below the total, a match is always found.
    std::ranges::find_if(actions, [&roll](const Action& action) { return (roll -= action.weight) < 0; })->run();
}

void RandomPlayer::tapControl()
{
    std::vector<Point> controls;
    for (const Node* node : game_.shownNodes()) {
        if (!game_.main().myClickManager.hitCheck(*node) && node->name() != "close_btn")
            continue;
        // Were it as fond of leaving and resetting as of answering, it would never see an ending.
        const bool leadsOn
            = node->name() == "input_btn" || node->name().starts_with("_select") || node->symbol() == "ListMC";
        // With one such control and five others in reach, it gets 25 of 30 entries.
        if (isWithinReach(*node))
            controls.insert(controls.end(), leadsOn ? 25 : 1, node->stageBounds().centre());
    }
    if (!controls.empty())
        game_.tapAt(controls[below(controls.size())]);
}

void RandomPlayer::drag()
{
    PointerRouter& finger = game_.stage.pointer();
    Point at = anywhere();
    finger.press(at);
    for (int step = below(8); step > 0; --step) {
        at = {at.x + below(41) - 20, at.y + below(241) - 120};
        finger.move(at);
        game_.frames(below(3));
    }
    if (below(8) == 0)
        finger.leave();
    else
        finger.release(at);
}

void RandomPlayer::type()
{
    Keyboard& keyboard = game_.stage.keyboard();
    for (int presses = below(8); presses > 0; --presses)
        keyboard.backspace();
    const char* text = typedTexts.at(below(typedTexts.size()));
    if (below(3) == 0)
        keyboard.compose(text);
    else
        keyboard.type(text);
}

void RandomPlayer::leaveFor(double seconds)
{
    game_.suspend();
    game_.away(seconds);
    // The app may no longer be running after the absence, and then it needs a fresh start.
    if (game_.isRunning())
        game_.resume();
    else
        game_.start();
}

// Reuses the first port, so the hosts set in the edition stay valid. If the bind throws, server_
// stays empty and the next toggle tries again.
void RandomPlayer::toggleServer()
{
    try {
        if (server_)
            server_.reset();
        else
            server_.emplace(port_);
    } catch (const std::runtime_error&) {
        // Another program has the port for now, so the server stays away a little longer.
    }
}

Point RandomPlayer::anywhere()
{
    // Reaches up to 100 units beyond each edge, so some points miss the stage.
    return {below(Stage::width + 200) - 100.0, below(Stage::height + 200) - 100.0};
}

} // namespace lumo
