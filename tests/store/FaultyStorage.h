/*
 * Wraps a real storage and makes chosen operations go wrong, so that tests can break a store at an
 * exact point. Each call first takes the next number and asks `fails` about it, then either
 * reaches the real storage or gives a failure answer without touching it. Failed operations count
 * too, so the numbers follow the order of calls.
 */
#pragma once

#include "platform/ports/Storage.h"

#include <functional>

namespace lumo {

/// Passes every operation on to a real storage, except those that `fails` picks by their number, from 1.
class FaultyStorage final : public Storage {
public:
    explicit FaultyStorage(Storage& real)
        : real_(real)
    {
    }

    // A failed look answers true, so a fault does not make a present file seem absent.
    bool exists(const std::string& file) override { return !works() || real_.exists(file); }
    std::optional<double> modifiedMs(const std::string& file) override
    {
        return works() ? real_.modifiedMs(file) : std::nullopt;
    }
    double size(const std::string& file) override { return works() ? real_.size(file) : 0; }
    double spaceAvailable() override { return works() ? real_.spaceAvailable() : 0; }

    StoredValue read(const std::string& file) override
    {
        return works() ? real_.read(file) : StoredValue{error};
    }
    StorageError write(const std::string& file, const Value& value) override
    {
        return works() ? real_.write(file, value) : error;
    }
    StorageError writeInt(const std::string& file, std::uint32_t number) override
    {
        return works() ? real_.writeInt(file, number) : error;
    }
    void remove(const std::string& file) override
    {
        // A failed removal is silent: the file stays and the caller gets no error.
        if (works())
            real_.remove(file);
    }

    StoredValue readShared(const std::string& name) override
    {
        return works() ? real_.readShared(name) : StoredValue{error};
    }
    FlushStatus writeShared(const std::string& name, const Value& data) override
    {
        return works() ? real_.writeShared(name, data) : FlushStatus::pending;
    }
    void clearShared(const std::string& name) override
    {
        if (works())
            real_.clearShared(name);
    }

    void failNext()
    {
        // The number is fixed now: after 7 operations the 8th fails and the 9th works again. This
        // replaces whatever `fails` held.
        fails = [next = operations + 1](int number) { return number == next; };
    }

    std::function<bool(int)> fails = [](int) { return false; };
    StorageError error = StorageError::inputOutput;
    int operations = 0;

private:
    // Call it once per operation, since each call uses up a number.
    bool works() { return !fails(++operations); }

    Storage& real_;
};

} // namespace lumo
