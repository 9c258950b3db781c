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
    data_.slot(store::counterKey) = ++counter_;
    if (write(target_.choose()))
        return true;
    target_.pin();
    return false;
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

bool MyFileObject::write(SaveTarget::Copy copy)
{
    if (copy == SaveTarget::Copy::none || !files_.ensureMarker())
        return false;
    return copy == SaveTarget::Copy::primary ? files_.writePrimary(data_) : files_.writeSecondary(data_);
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
