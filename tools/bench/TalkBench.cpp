#include "app/GameScene.h"
#include "support/Game.h"

#include <benchmark/benchmark.h>

#include <sstream>

namespace lumo {
namespace {

constexpr int talks = 49;
constexpr int hearts = 49;
constexpr int flightFrames = 70;

/// A story of full-sized messages, some with photos or stamps, in which every reply is hours away.
std::string longStory()
{
    std::ostringstream sheet;
    for (int talk = 1; talk <= talks + 1; ++talk) {
        sheet << "99999$$$" << (talk % 16 == 0 ? "ti" : talk % 16 == 8 ? "ts" : "t");
        for (const int lines : {5, 5, 5, 2, 2, 2}) {
            sheet << "$$$" << talk;
            for (int line = 0; line < lines; ++line)
                sheet << (line > 0 ? "@" : " ") << "오늘 저녁 바다는 유난히 잔잔해요";
        }
        sheet << "$$$3$$$2$$$1\n";
    }
    return sheet.str();
}

/// The talk list of a save that has 49 messages and 49 answers, at 640x960 or on a 1080x2340 phone.
class LongTalk : public benchmark::Fixture {
public:
    void SetUp(benchmark::State& state) override
    {
        assets_.write("story/ST1/st.txt", longStory());
        const DeviceProfile device = state.range(0) == 0 ? DeviceProfile::desktop : DeviceProfile::android;
        game.emplace(Game::Setup{.device = device, .screen = {1080, 2340}, .assets = {assets_.path()}});
        game->startAtHome();
        game->saveGame().conversation(1).markVisited();
        for (int talk = 1; talk <= talks; ++talk) {
            game->home().rules.engine.notify_readed(1);
            game->home().rules.engine.recordAnswer(1, 1);
        }
        game->wait(2);
        game->paint();
    }
    void TearDown(benchmark::State&) override { game.reset(); }

protected:
    void frame()
    {
        game->frames(1);
        game->paint();
    }

    void openTalk()
    {
        game->home().talk._tapList(1);
        game->wait(4);
        game->paint();
    }

    std::optional<Game> game;

private:
    TemporaryDirectory assets_;
};

/// The tap that builds the log, with the frame that follows it. Another talk comes between two openings, so
/// that no text is found already shaped.
BENCHMARK_DEFINE_F(LongTalk, opening)(benchmark::State& state)
{
    for ([[maybe_unused]] auto _ : state) {
        game->home().talk._tapList(1);
        frame();

        state.PauseTiming();
        game->wait(1);
        game->home().talk._tapList(2);
        game->wait(1);
        state.ResumeTiming();
    }
}

/// One frame of a drag up and down the whole log, which also shows the gauge.
BENCHMARK_DEFINE_F(LongTalk, scrolling)(benchmark::State& state)
{
    constexpr int framesPerStroke = 12;
    constexpr int strokesPerSweep = 10;
    constexpr double pointsPerFrame = 40;
    openTalk();
    PointerRouter& pointer = game->stage.pointer();
    int count = 0;
    for ([[maybe_unused]] auto _ : state) {
        // Each stroke is followed by as many frames of its fling.
        const int step = count % (2 * framesPerStroke);
        const bool isDownward = count++ / (2 * framesPerStroke * strokesPerSweep) % 2 == 0;
        const Point finger{320, isDownward ? 200 + step * pointsPerFrame : 680 - step * pointsPerFrame};
        if (step == 0)
            pointer.press(finger);
        else if (step < framesPerStroke)
            pointer.move(finger);
        else if (step == framesPerStroke)
            pointer.release(finger);
        frame();
    }
}

/// One frame with every heart of the pool in flight, spread along the way.
BENCHMARK_DEFINE_F(LongTalk, heartsInFlight)(benchmark::State& state)
{
    openTalk();
    game->tap("input_btn");
    game->wait(1);
    const Point button = game->node("saisoku_btn").stageBounds().centre();
    const auto tapAndDraw = [&] {
        game->tapAt(button);
        frame();
    };
    for (int warmUp = 0; warmUp < flightFrames + hearts; ++warmUp)
        tapAndDraw();
    for ([[maybe_unused]] auto _ : state)
        tapAndDraw();
    state.counters["hearts"] = static_cast<double>(game->findAll("saisokuHeart").size());
}

void onBothScreens(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgName("phone")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
}

BENCHMARK_REGISTER_F(LongTalk, opening)->Apply(onBothScreens)->Iterations(20);
BENCHMARK_REGISTER_F(LongTalk, scrolling)->Apply(onBothScreens)->Iterations(960);
BENCHMARK_REGISTER_F(LongTalk, heartsInFlight)->Apply(onBothScreens)->Iterations(700);

} // namespace
} // namespace lumo
