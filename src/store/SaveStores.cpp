#include "store/SaveStores.h"

#include "store/ResetDialog.h"

namespace lumo {

SaveStores::SaveStores(Storage& storage)
    : storage_(storage)
{
}

SaveStores::~SaveStores() = default;

MyFileObject& SaveStores::getLocal(const std::string& name)
{
    if (!instances_.contains(name))
        instances_.emplace(name, std::make_unique<MyFileObject>(MyFileObject::PrivateLockClass(), *this, name));
    return *instances_.at(name);
}

void SaveStores::close(const std::string& name)
{
    if (auto entry = instances_.extract(name)) {
        entry.mapped()->close();
        closed_.push_back(std::move(entry.mapped()));
    }
}

void SaveStores::setContext(Container& root, std::function<bool(const Node&)> isFullScreenAd)
{
    context_.emplace(StoreContext{root, std::move(isFullScreenAd)});
}

void SaveStores::alert(const StoreContext& context)
{
    dialog_ = std::make_unique<ResetDialog>(context, [this] { deleteALL(); });
}

void SaveStores::deleteALL()
{
    for (const auto& [name, store] : instances_)
        store->initialize();
}

} // namespace lumo
