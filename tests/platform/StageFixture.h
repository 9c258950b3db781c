#pragma once

#include "backends/headless/Rig.h"
#include "platform/display/Clip.h"

#include <gmock/gmock.h>

namespace lumo {

inline Rig::Setup withStageFixtures(Size screen = {Stage::width, Stage::height})
{
    return {.assets = {LUMO_TEST_FIXTURES "/stage"}, .screen = screen};
}

/// An empty stage that knows the fixture clips, and a log for listeners to write in.
class StageFixture : public testing::Test, public Rig {
protected:
    StageFixture()
        : Rig(withStageFixtures())
    {
    }

    Clip& show(std::string_view symbol) { return stage.top().add<Clip>(stage, symbol); }

    /// A listener for any signal that writes `word` in the log.
    auto note(std::string word)
    {
        return [this, word = std::move(word)](const auto&...) { log_ += (log_.empty() ? "" : " ") + word; };
    }
    std::string takeLog() { return std::exchange(log_, {}); }

private:
    std::string log_;
};

} // namespace lumo
