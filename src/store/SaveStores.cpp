#include "store/SaveStores.h"

#include "store/ResetDialog.h"
#include "store/SaveFailureNotice.h"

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
    // Otherwise a save that no start can read would be lost in silence, at every start.
    if (!hasAlerted() && !instances_.empty() && (health_.ERROR_FLG || health_.LESS_MEMORY_FLG))
        alert(*context_);
    if (owesNotice_)
        tellOfFailedSave();
}

void SaveStores::alert(const StoreContext& context)
{
    // It says more than the notice of a failed save.
    notice_.reset();
    dialog_ = std::make_unique<ResetDialog>(context, [this] { return deleteALL(); });
}

void SaveStores::noteSave(bool isSaved)
{
    if (isSaved) {
        isFailing_ = false;
        owesNotice_ = false;
        return;
    }
    // A breakdown is told even after an earlier failure was, since no change is tried again after it. No later
    // save gets this far, so it is told once.
    if (!std::exchange(isFailing_, true) || health_.LESS_MEMORY_FLG)
        tellOfFailedSave();
}

void SaveStores::tellOfFailedSave()
{
    owesNotice_ = !context_;
    if (!context_ || hasAlerted())
        return;
    using enum SaveFailureNotice::Cause;
    const SaveFailureNotice::Cause cause = health_.LESS_MEMORY_FLG ? breakdown : writing;
    if (notice_ && notice_->isOpen())
        notice_->tell(cause);
    else
        notice_ = std::make_unique<SaveFailureNotice>(*context_, cause);
}

bool SaveStores::deleteALL()
{
    bool isWritten = true;
    for (const auto& [name, store] : instances_)
        isWritten = store->initialize() && isWritten;
    return isWritten;
}

} // namespace lumo
