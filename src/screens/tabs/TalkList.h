#pragma once

#include "frame/MyScroll.h"
#include "screens/tabs/ListAd.h"
#include "screens/tabs/ListMC.h"

namespace lumo {

/// The home tab: an advert row, then a row for each unlocked character, the latest message on top.
class TalkList : public Clip {
public:
    class Owner {
    public:
        virtual ~Owner() = default;

        /// Opens a character's talk; false when it cannot just now.
        virtual bool _tapList(CharNo c) = 0;
        /// Whether the first run, the title or the push notice lies over the list.
        virtual bool isListCovered() const = 0;
        virtual bool isListOpen() const = 0;
        /// Whether a row reaches under the header or the footer.
        virtual bool overlapsBars(const Node& row) const = 0;
    };

    TalkList(const GameContext& game, Rules& rules, Owner& owner);

    /// Builds a row for each unlocked character; `_reload` fills them.
    void _init();
    void _start() { _reload(); }
    void _stop();
    void _loop();
    /// Refreshes the order, the rows and their badges.
    void _reload();
    /// Adds a row for a character that has just unlocked.
    void _new_entry(CharNo c);

    /// Keeps the in-feed ad over its row, or stops it while the row is not in plain view.
    void scrollMoved();
    void _start_adFeed();

private:
    void addRow();
    void enter(const std::shared_ptr<Node>& row);
    void repairOrder();
    void _tapList(CharNo c);
    void _stop_adFeed();

    const GameContext& game_;
    Rules& rules_;
    Owner& owner_;
    Clip& _container = clip("_container");
    const double containerRestingY_ = _container.y();
    std::optional<MyScroll> myScroll_;
    std::shared_ptr<ListAd> adRow_;
    std::vector<std::shared_ptr<ListMC>> listMC_;
    /// Whether the list has the in-feed ad running.
    bool adFlg_ = false;
    /// Whether the rows have ever been given their characters.
    bool hasReloaded_ = false;
};

} // namespace lumo
