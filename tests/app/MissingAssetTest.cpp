/*
 * Starts the app over and over against assets that record each request as "kind/name" and can
 * refuse one of them. Two unhindered runs collect the names a start asks for. Each name is then
 * withheld in a run of its own, which must throw AssetError and leave its data directory empty.
 */
#include "app/Main.h"
#include "support/Game.h"

#include <set>

#include <gmock/gmock.h>

namespace lumo {
namespace {

/// The host's assets, of which it notes those asked for, and can withhold one.
class WatchedAssets : public Library, public Audio {
public:
    explicit WatchedAssets(Rig& rig)
        : rig_(rig)
    {
    }

    const Element& clip(std::string_view symbol) override
    {
        ask("clip", symbol);
        return rig_.library.clip(symbol);
    }
    PicturePtr findPicture(std::string_view name) override
    {
        ask("picture", name);
        return rig_.library.findPicture(name);
    }
    std::string text(std::string_view holder, std::string_view field) override
    {
        ask(holder, field);
        return rig_.library.text(holder, field);
    }
    std::unique_ptr<Sound> load(std::string_view symbol) override
    {
        ask("sound", symbol);
        return rig_.audio.load(symbol);
    }
    // Filed under the same kind as load, so a withheld sound is refused whichever of the two calls
    // asks for it first.
    void verify(std::string_view symbol) override { ask("sound", symbol); }

    std::set<std::string> asked;
    std::string withheld;

private:
    void ask(std::string_view kind, std::string_view name)
    {
        // insert returns the entry whether it is new or already there, so a repeated request is
        // noted once but compared again each time.
        if (*asked.insert(std::string(kind) + "/" + std::string(name)).first == withheld)
            throw AssetError(withheld);
    }

    Rig& rig_;
};

TEST(MissingAsset, ThatAStartNeedsStopsTheAppBeforeTheSaveIsOpened)
{
    Game game(shortStories({.device = DeviceProfile::android, .screen = {1080, 2340}}));
    WatchedAssets assets(game);
    Stage stage(game.clock, assets, *game.shaper);
    // Only the assets and the storage differ from the game's own platform. The app lives inside
    // the call, so it is gone before the next run begins.
    const auto runOn = [&](Storage& storage) {
        const Platform& host = game.platform();
        Platform platform{stage, host.device, assets, storage, host.http, host.webViews, host.extensions,
            host.notifier, host.random, host.edition};
        const Main app(platform);
        for (int frame = 0; frame < 100; ++frame)
            stage.tick();
    };

    // A first start and a later one show what is needed.
    runOn(game.storage);
    game.startAtHome();
    game.stop();
    runOn(game.storage);
    ASSERT_THAT(
        assets.asked, testing::IsSupersetOf({"clip/TutoPop", "clip/ListMC", "sound/HAPPYSOUND", "ST6/ed_6_6"}));

    // The runs below add to asked again, so the loop walks a set moved out of it.
    for (const std::string& name : std::exchange(assets.asked, {})) {
        // A fresh directory for each name, so that no file of an earlier run can count against
        // this one.
        const TemporaryDirectory dataDir;
        FileStorage storage(dataDir.path(), Durability::unsynced);
        assets.withheld = name;
        EXPECT_THROW(runOn(storage), AssetError) << name;
        EXPECT_TRUE(is_empty(dataDir.path())) << name << " is not among the start-up assets";
    }
}

} // namespace
} // namespace lumo
