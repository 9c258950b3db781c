/*
 * Turns a text command into calls on the harness and a JSON answer. drive builds a Call, reads the
 * command's name and hands the Call to the function that the table holds for it. That function
 * reads its arguments, acts, and may add fields to the answer, which starts as ok. A failure
 * travels as an exception, which drive turns into an answer with ok false and the message.
 */
#include "drive/Driver.h"

#include "backends/files/ValueJson.h"
#include "drive/CommandLine.h"
#include "drive/Harness.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace lumo {

NLOHMANN_JSON_SERIALIZE_ENUM(EventKind,
    {{EventKind::sound, "sound"}, {EventKind::open, "open"}, {EventKind::http, "http"},
        {EventKind::extension, "extension"}, {EventKind::exit, "exit"}})

namespace {

using Json = nlohmann::ordered_json;

/// One command in progress. Each reads all its arguments before it acts, so a malformed one changes nothing.
struct Call {
    Harness& game;
    CommandLine line;
    Json answer = {{"ok", true}};
};

/// To a thousandth, without the noise of floating point.
double tidy(double number)
{
    // Adding 0.0 turns a negative zero into a plain one: -0.0004 rounds to -0, which would
    // otherwise be printed as -0.0.
    return std::round(number * 1000) / 1000 + 0.0;
}

Json describe(const Node& node)
{
    const auto* clip = dynamic_cast<const Clip*>(&node);
    const auto* field = dynamic_cast<const TextField*>(&node);
    const Rect box = node.stageBounds();
    return {{"path", node.path()}, {"frame", clip ? clip->currentFrame() : 1}, {"alpha", tidy(node.alpha())},
        {"bounds", {tidy(box.x), tidy(box.y), tidy(box.width), tidy(box.height)}},
        {"text", field ? field->text() : ""}};
}

void frames(Call& call)
{
    const int count = call.line.count("N");
    call.line.end();
    call.game.frames(count);
}

void until(Call& call)
{
    const std::string path = call.line.word("PATH");
    const int limit = call.line.count("N");
    call.line.end();
    if (!call.game.untilShown(path, limit))
        throw std::runtime_error(path + " is not visible after " + std::to_string(limit) + " frames");
}

void tap(Call& call)
{
    const std::string path = call.line.word("PATH");
    call.line.end();
    call.game.tap(path);
}

template <void (PointerRouter::*action)(Point)>
void pointer(Call& call)
{
    // Braces evaluate from left to right, so X is taken off the line before Y; a function call's
    // arguments would not promise that order.
    const Point position{call.line.number("X"), call.line.number("Y")};
    call.line.end();
    (call.game.stage.pointer().*action)(position);
    // The router is called directly here, so the signal is emitted by hand; the harness listens to
    // it to end an app that has asked to exit.
    call.game.afterEvent.emit();
}

Keyboard& focusedKeyboard(Harness& game)
{
    if (!game.stage.keyboard().focused())
        throw std::runtime_error("no field has the focus");
    return game.stage.keyboard();
}

void type(Call& call)
{
    const std::string text = call.line.rest("TEXT");
    focusedKeyboard(call.game).type(text);
}

void key(Call& call)
{
    if (const std::string name = call.line.word("the key"); name != "backspace")
        throw std::runtime_error("unknown key " + name);
    call.line.end();
    focusedKeyboard(call.game).backspace();
}

template <void (HeadlessHost::*event)()>
void lifecycle(Call& call)
{
    call.line.end();
    (call.game.*event)();
}

void away(Call& call)
{
    const double seconds = call.line.number("SECONDS");
    call.line.end();
    if (seconds < 0)
        throw std::runtime_error("SECONDS must not be negative");
    call.game.away(seconds);
}

void tree(Call& call)
{
    call.line.end();
    // The reference points into the answer. Adding another key to an ordered_json may move its
    // entries, so none is added while nodes is in use.
    Json& nodes = call.answer["nodes"] = Json::array();
    for (const Node* node : call.game.shownNodes())
        nodes.push_back(describe(*node));
}

void save(Call& call)
{
    call.line.end();
    // Parsing the text again nests the save as JSON; assigning the text itself would give one
    // quoted string.
    call.answer["data"] = Json::parse(toJsonText(call.game.save()));
}

void poke(Call& call)
{
    const std::string key = call.line.word("KEY");
    // The JSON may contain blanks, so rest takes the line to its end and nothing is left for end
    // to check.
    call.answer["saved"] = call.game.poke(key, fromJsonText(call.line.rest("JSON")));
}

void events(Call& call)
{
    call.line.end();
    Json& events = call.answer["events"] = Json::array();
    for (const auto& [kind, what] : call.game.events())
        events.push_back({{"kind", kind}, {"what", what}});
}

void presented(Call& call)
{
    call.line.end();
    const Rig::Presented& presented = call.game.presented();
    call.answer["frames"] = presented.frames;
    call.answer["frames_incomplete"] = presented.incomplete;
    call.answer["frames_held_back"] = presented.heldBack;
    call.answer["lately"] = presented.lately;
}

void shot(Call& call)
{
    call.game.shot(call.line.rest("FILE"));
}

const std::map<std::string_view, void (*)(Call&)> commands{
    {"frames", frames},
    {"until", until},
    {"tap", tap},
    {"press", pointer<&PointerRouter::press>},
    {"move", pointer<&PointerRouter::move>},
    {"release", pointer<&PointerRouter::release>},
    {"type", type},
    {"key", key},
    {"suspend", lifecycle<&HeadlessHost::suspend>},
    {"away", away},
    {"resume", lifecycle<&HeadlessHost::resume>},
    {"tree", tree},
    {"save", save},
    {"poke", poke},
    {"events", events},
    {"presented", presented},
    {"shot", shot},
};

} // namespace

std::string drive(Harness& game, std::string_view line)
{
    Call call{game, CommandLine(line)};
    try {
        const std::string name = call.line.word("the command");
        if (!commands.contains(name))
            throw std::runtime_error("unknown command " + name);
        commands.at(name)(call);
    } catch (const std::exception& error) {
        // Replaces the answer whole, so fields that a command had added before it failed are
        // dropped.
        call.answer = {{"ok", false}, {"error", error.what()}};
    }
    // Indent -1 keeps the answer on one line. Invalid UTF-8 is replaced; the default handler would
    // throw here, outside the try block.
    return call.answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace lumo
