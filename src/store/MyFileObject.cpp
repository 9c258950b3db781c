#include "store/MyFileObject.h"

#include "platform/core/Trace.h"
#include "platform/display/Container.h"
#include "store/SaveData.h"
#include "store/SaveStores.h"

namespace lumo {

MyFileObject::MyFileObject(PrivateLockClass, SaveStores& owner, std::string name)
    : owner_(owner)
    , files_(owner.storage_, owner.health_, std::move(name))
{
    trace("MyFileObject " + std::string(store::version));
    if (files_.isBrokenDown())
        return;
    open();
    if (owner.context_) {
        context_.emplace(*owner.context_);
        target_.follow(context_->root.stage());
    }
    if (owner.health_.ERROR_FLG || files_.isBrokenDown())
        viewAlertMessage();
}

bool MyFileObject::flush()
{
    if (!checkOpen() || owner_.hasAlerted() || files_.isBrokenDown() || refusesToSave_)
        return false;
    const SaveTarget::Copy copy = target_.choose();
    if (copy == SaveTarget::Copy::none) {
        // Nothing is written in the background, but the counter moves on all the same, as far as its bound.
        stamp(std::min(counter_ + 1, store::maxCounter));
        target_.pin();
        return false;
    }
    const bool isSaved = counter_ < store::maxCounter ? writeCounted(copy, counter_ + 1) : writeCountedAfresh();
    if (!isSaved)
        target_.pin();
    owner_.noteSave(isSaved);
    return isSaved;
}

void MyFileObject::clear()
{
    if (!checkOpen())
        return;
    files_.deleteMarker();
    files_.deletePrimary();
    files_.deleteErrorLog();
    status_ = FileStatus::READ_SUCCESS;
    initialize();
}

bool MyFileObject::isExist() const
{
    return status_ != FileStatus::READ_INITIALIZE && status_ != FileStatus::READ_FAILURE;
}

void MyFileObject::masterDelete()
{
    if (checkOpen())
        files_.deleteMarker();
}

void MyFileObject::primaryDelete()
{
    if (checkOpen())
        files_.deletePrimary();
}

void MyFileObject::secondaryDelete()
{
    if (checkOpen())
        files_.deleteSecondary();
}

void MyFileObject::viewAlertMessage()
{
    if (!owner_.hasAlerted() && checkOpen() && context_)
        owner_.alert(*context_);
}

void MyFileObject::writeHaveAllElements() const
{
    store::traceElements(data_);
}

void MyFileObject::open()
{
    Recovered recovered = recover(files_);
    data_ = std::move(recovered.data);
    status_ = recovered.status;
    counter_ = recovered.counter;
    latest_ = recovered.isFromSecondary ? SaveTarget::Copy::secondary : SaveTarget::Copy::primary;
    if (recovered.isRuined) {
        refusesToSave_ = true;
        owner_.health_.ERROR_FLG = true;
    } else if (!files_.isBrokenDown()) {
        mergeLegacy();
        mergeReserve();
    }
}

void MyFileObject::mergeLegacy()
{
    if (data_[store::convertedKey].toInt() != 0)
        return;
    const Value legacy = files_.loadLegacy().data.value_or(Value());
    if (legacy["install"].toInt() != 1)
        return;
    store::writeInData(data_, legacy);
    data_.slot(store::convertedKey) = 1;
    saveMerged();
}

void MyFileObject::mergeReserve()
{
    if (const auto reserve = latestReserve(files_)) {
        store::writeInData(data_, *reserve);
        saveMerged();
    }
    // Only now, so that a crash before the save does not cost the reserve.
    if (!files_.isBrokenDown())
        files_.deleteReserves();
}

void MyFileObject::saveMerged()
{
    flush();
    status_ = FileStatus::READ_OLD_RESERVE;
}

bool MyFileObject::initialize()
{
    if (files_.isBrokenDown())
        return false;
    data_ = store::freshData();
    return files_.initialize();
}

void MyFileObject::close()
{
    target_.stopFollowing();
    context_.reset();
    data_ = Value::Object();
    isClosed_ = true;
}

void MyFileObject::stamp(std::int64_t counter)
{
    counter_ = counter;
    data_.slot(store::counterKey) = counter;
}

bool MyFileObject::writeCounted(SaveTarget::Copy copy, std::int64_t counter)
{
    stamp(counter);
    return write(copy);
}

/// A counter past the bound would read as 1 and lose to the other copy. So both copies are counted afresh: the
/// one that holds an older save from 1, and only then the one that holds the latest from 2. Whenever the app
/// is stopped, the copy that wins at the next opening holds the last save that succeeded, or this one.
bool MyFileObject::writeCountedAfresh()
{
    using enum SaveTarget::Copy;
    const SaveTarget::Copy latest = latest_;
    if (writeCounted(latest == primary ? secondary : primary, 1) && writeCounted(latest, 2))
        return true;
    // Until both are written, the latest copy is still at the bound.
    stamp(store::maxCounter);
    return false;
}

bool MyFileObject::write(SaveTarget::Copy copy)
{
    if (copy == SaveTarget::Copy::none || !files_.ensureMarker())
        return false;
    if (!(copy == SaveTarget::Copy::primary ? files_.writePrimary(data_) : files_.writeSecondary(data_)))
        return false;
    latest_ = copy;
    return true;
}

bool MyFileObject::checkOpen() const
{
    if (isClosed_) {
        trace("★警告対象★：" + files_.name()
            + "：クローズ宣言をしたものへアクセスしています\u3000"
              "再度getLocalをするまで処理は全て無効化されます");
    }
    return !isClosed_;
}

} // namespace lumo
