#pragma once

#include "frame/Context.h"
#include "promo/AdManager.h"
#include "promo/MyTweet.h"
#include "story/scenario/Tables.h"

namespace lumo {

/// All of Main's services that the game's screens use.
struct GameContext : Context {
    Tables& tables;
    AdManager& adManager;
    AdSlots ads;
    MyTweet& myTW;
};

} // namespace lumo
