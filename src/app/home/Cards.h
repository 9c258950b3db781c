#pragma once

#include "frame/Characters.h"
#include "platform/display/Drawable.h"
#include "screens/cards/HelpPage.h"

namespace lumo {

class GameScene;
class InfoPop;
class PhotoDialog;
class Profile_Pop;
class setumeiPop;

/// Hosts the small overlays that any screen may call up; each is built on its first use and kept.
class Cards {
public:
    explicit Cards(GameScene& scene)
        : scene_(scene)
    {
    }

    void openProfile(CharNo c);
    /// Shows a help page, unless this save has seen it.
    void openSetumeiPopOnce(HelpPage page);
    /// Grows a photo from a stage point.
    void _tapPhoto(Point from, PicturePtr photo);
    /// The banners for an arriving message and for a new post.
    void dispInfoPop(CharNo c);
    void dispInfoPopTL(CharNo c);
    void _loop();

private:
    InfoPop& raisedBanner();

    GameScene& scene_;
    Profile_Pop* profile_pop = nullptr;
    setumeiPop* setumei_pop = nullptr;
    PhotoDialog* photo_dialog = nullptr;
    InfoPop* info_pop = nullptr;
};

} // namespace lumo
