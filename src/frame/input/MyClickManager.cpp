/*
 * Keeps one MyClick per node in a map keyed by the node's address. The functions that add handlers
 * or set tags go through obtain, which creates the entry on first use, while the queries and the
 * meido and clickFlg setters go through find and leave an unregistered node alone. An entry goes
 * when it is removed by node or by scene, or when the node's destroyed signal fires.
 */
#include "frame/input/MyClickManager.h"

#include "platform/Stage.h"

namespace lumo {

void MyClickManager::addEventListener(Node& object, std::function<void()> onTap)
{
    // The lambda takes an event, so only the Handler overload accepts it and the call cannot come
    // back here.
    addEventListener(object, [onTap = std::move(onTap)](const PointerEvent&) { onTap(); });
}

void MyClickManager::addEventListenerDownUp(Node& object, Handler onPress, Handler onTap)
{
    MyClick& click = obtain(object);
    click.setHandler(MyClick::MY_DOWN, std::move(onPress));
    click.setHandler(MyClick::MY_CLICK, std::move(onTap));
    // This overwrites an earlier setDownMeido, so an object's own pressed lightness must be set
    // after its listeners, as addQuietListener does.
    click.meido = commonDownMeido_;
}

void MyClickManager::addEventListenerMove(Node& object, Handler onMove)
{
    obtain(object).setHandler(MyClick::MY_MOVE, std::move(onMove));
}

void MyClickManager::addEventListenerOut(Node& object, Handler onOut)
{
    obtain(object).setHandler(MyClick::MY_OUT, std::move(onOut));
}

void MyClickManager::addEventListenerOver(Node& object, Handler onOver)
{
    obtain(object).setHandler(MyClick::MY_OVER, std::move(onOver));
}

void MyClickManager::removeEventListenerAll(const Node& scene)
{
    std::erase_if(myClickArr_, [&scene](const auto& entry) { return entry.first->isInside(scene); });
}

void MyClickManager::setDownMeido(const Node& object, double lightness)
{
    if (MyClick* click = find(object))
        click->meido = lightness;
}

void MyClickManager::setDefaultMeido(const Node& object, double lightness)
{
    if (MyClick* click = find(object))
        click->setDefaultMeido(lightness);
}

void MyClickManager::setClickFlg(const Node& object, bool isEnabled)
{
    if (MyClick* click = find(object))
        click->clickFlg = isEnabled;
}

std::optional<bool> MyClickManager::getClickFlg(const Node& object) const
{
    const MyClick* click = find(object);
    return click ? std::optional(click->clickFlg) : std::nullopt;
}

bool MyClickManager::is_down(const Node& object) const
{
    const MyClick* click = find(object);
    return click && click->isDown() && object.coversStagePoint(object.stage().pointer().position());
}

int MyClickManager::getKey(const PointerEvent& event) const
{
    const MyClick* click = find(*event.target);
    return click ? click->key : 0;
}

int MyClickManager::getKeySUB(const PointerEvent& event) const
{
    const MyClick* click = find(*event.target);
    return click ? click->key_sub : 0;
}

MyClick* MyClickManager::find(const Node& object) const
{
    const auto found = myClickArr_.find(&object);
    return found == myClickArr_.end() ? nullptr : found->second.click.get();
}

MyClick& MyClickManager::obtain(Node& object)
{
    // Indexing inserts an empty Registration for a new node, and the null click marks it as still
    // to be filled.
    Registration& registration = myClickArr_[&object];
    if (!registration.click) {
        registration.click = std::make_unique<MyClick>(object);
        // Connected once per entry. Without it the map would keep the address of a dead node,
        // which a later node could reuse.
        registration.untilDestroyed
            = object.destroyed.connect([this, &object] { removeEventListener(object); });
    }
    return *registration.click;
}

} // namespace lumo
