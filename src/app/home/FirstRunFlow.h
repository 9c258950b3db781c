#pragma once

#include "app/home/NameChange.h"
#include "screens/first_run/FastSelect.h"
#include "screens/first_run/Prof_pop.h"
#include "screens/first_run/TitlePop.h"
#include "screens/first_run/TutoPop.h"
#include "screens/first_run/TutoPop2.h"

namespace lumo {

class GameScene;

/// Hosts the title and, on the first run, the tutorial, the first partner, the name and the push notice.
/// Each leaves the scene once it has faded out.
class FirstRunFlow : TitlePop::Owner, TutoPop::Owner, FastSelect::Owner, Prof_pop::Owner, TutoPop2::Owner {
public:
    explicit FirstRunFlow(GameScene& scene)
        : scene_(scene)
        , nameChange_(scene)
    {
    }

    void openTitlePop();
    /// Opens the tutorial on the first run, and sets the title playing on any other.
    void start();
    /// Asks for a new name, from the settings; `onAccepted` runs as the pop-up begins to close.
    void openProfPop2(std::function<void()> onAccepted) { nameChange_.openProfPop2(std::move(onAccepted)); }

    bool hasTitle() const { return title_pop != nullptr; }
    bool hasPushNotice() const { return tuto_pop2 != nullptr; }
    /// One frame of the title, which is held while the first run or the full-screen ad covers it.
    void loopTitle();
    void loopPopUps();
    /// The home scene is being left.
    void _remove();

private:
    void openTutoPop();
    void closeTutoPop() override;
    void onTutorialGone() override;

    void call_select();
    void close_select(CharNo c) override;
    void onSelectGone() override;

    void openProfPop(CharNo c);
    void closeProfPop() override;
    void closeProfPop_1() override;

    void closeTitlePop() override;
    void call_closedTitlePop() override;

    void checkOpenTutoPop2();
    void closeTutoPop2() override;
    void onPushNoticeGone() override;

    GameScene& scene_;
    NameChange nameChange_;
    TitlePop* title_pop = nullptr;
    TutoPop* tuto_pop = nullptr;
    FastSelect* fastSelect = nullptr;
    Prof_pop* prof_pop = nullptr;
    TutoPop2* tuto_pop2 = nullptr;
};

} // namespace lumo
