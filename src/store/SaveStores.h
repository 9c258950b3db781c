#pragma once

#include "store/MyFileObject.h"

namespace lumo {

class ResetDialog;
class SaveFailureNotice;

/// The save stores of one run of the app, one for each name, and the state that they share.
class SaveStores {
public:
    explicit SaveStores(Storage& storage);
    SaveStores(const SaveStores&) = delete;
    SaveStores& operator=(const SaveStores&) = delete;
    ~SaveStores();

    /// The store of that name, opened on the first call. The reference is good as long as this object lives.
    MyFileObject& getLocal(const std::string& name);
    /// Puts the store of that name out of use; the next getLocal opens a new one from its files.
    void close(const std::string& name);

    /// Stores opened from now on follow the app's activation and can show the reset dialog on `root`, which
    /// must outlive this object. Those that are open already do not follow it, but a save of theirs that
    /// cannot be used is offered its reset there at once. A save of any store that fails is told there.
    void setContext(Container& root, std::function<bool(const Node&)> isFullScreenAd = {});

    /// The free bytes of the storage volume, as last measured.
    double spaceAvailable() const { return health_.spaceAvailable; }

private:
    friend class MyFileObject;

    /// The dialog is shown once in a run, and no store saves after that.
    bool hasAlerted() const { return dialog_ != nullptr; }
    void alert(const StoreContext& context);
    /// The first save that fails after a good one is told, and so is a breakdown, as soon as there is a context
    /// to tell it in.
    void noteSave(bool isSaved);
    void tellOfFailedSave();
    /// Starts every open store afresh; false when one could not be written.
    bool deleteALL();

    Storage& storage_;
    StorageHealth health_;
    std::optional<StoreContext> context_;
    std::map<std::string, std::unique_ptr<MyFileObject>> instances_;
    /// Kept because callers may still hold them.
    std::vector<std::unique_ptr<MyFileObject>> closed_;
    std::unique_ptr<ResetDialog> dialog_;
    bool isFailing_ = false;
    bool owesNotice_ = false;
    std::unique_ptr<SaveFailureNotice> notice_;
};

} // namespace lumo
