#pragma once

#include <map>

namespace lumo {

/// A volume for each 100 ms slot of a sound, on straight lines between key points.
class Envelope {
public:
    void setKey(int slot, double volume);
    bool isInUse() const { return !keys_.empty(); }
    /// Whether the volume must be followed while the sound plays.
    bool varies() const;
    /// Before the first key point and after the last, that point's volume.
    double volumeAt(int slot) const;

private:
    std::map<int, double> keys_;
};

} // namespace lumo
