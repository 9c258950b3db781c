#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumo {

enum class KanaScript { hiragana, katakana };

/// One character of the kana keyboard: where its key is, and the mark that it has been given.
struct Kana {
    static constexpr int rows = 11;
    static constexpr int keysPerRow = 5;
    enum class Mark { none, voiced, semiVoiced };

    KanaScript script;
    int row;
    int key;
    /// A voiced mark is kept even on a row that has no voiced forms, where it does not show.
    Mark mark = Mark::none;

    std::string text() const;
};

/// A name being entered in kana.
class KanaEntry {
public:
    static constexpr std::size_t longest = 5;

    KanaEntry() = default;
    /// Starts from a name, less its characters that no key gives.
    explicit KanaEntry(std::string_view name);

    /// False when the entry is full.
    bool append(const Kana& kana);
    /// These three concern the last character, and do nothing when there is none.
    void removeLast();
    void toggleVoiced();
    void toggleSemiVoiced();

    bool isEmpty() const { return kana_.empty(); }
    std::string name() const { return joined(""); }
    /// Each character followed by a space.
    std::string spaced() const { return joined(" "); }

private:
    void toggle(Kana::Mark mark);
    std::string joined(std::string_view after) const;

    std::vector<Kana> kana_;
};

} // namespace lumo
