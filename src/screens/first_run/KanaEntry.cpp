/*
 * Converts between keys of the kana keyboard and letters, and keeps an entry of up to five
 * characters. The entry holds key positions with script and mark, not letters, so a mark can still
 * be changed; `letterOf` works out the letter whenever text is wanted. `findKana` reverses this by
 * trying the combinations in turn, which is how a stored name becomes an entry again.
 */
#include "screens/first_run/KanaEntry.h"

#include "platform/core/Unicode.h"

#include <array>
#include <optional>

namespace lumo {
namespace {

// The index is the keyboard row and the place in the string is the key. Every row needs all five
// letters, as `at` throws beyond the end.
constexpr std::array<std::u16string_view, Kana::rows> plainRows{u"あいうえお", u"かきくけこ", u"さしすせそ",
    u"たちつてと", u"なにぬねの", u"はひふへほ", u"まみむめも", u"やゆよわん", u"らりるれろ", u"ゃゅょっを",
    u"ぁぃぅぇぉ"};
/// Empty for a row that has no voiced forms.
constexpr std::array<std::u16string_view, Kana::rows> voicedRows{
    u"", u"がぎぐげご", u"ざじずぜぞ", u"だぢづでど", u"", u"ばびぶべぼ"};
// Counted from 0: the row of は in `plainRows`.
constexpr int semiVoicedRow = 5;
constexpr std::u16string_view semiVoicedForms = u"ぱぴぷぺぽ";
/// Unicode sets the two scripts out in the same order.
constexpr int katakanaOffset = u'ア' - u'あ';

char16_t letterOf(const Kana& kana)
{
    const auto row = static_cast<std::size_t>(kana.row);
    std::u16string_view letters = plainRows.at(row);
    if (kana.mark == Kana::Mark::voiced && !voicedRows.at(row).empty())
        letters = voicedRows.at(row);
    else if (kana.mark == Kana::Mark::semiVoiced && kana.row == semiVoicedRow)
        letters = semiVoicedForms;
    // The offset is added after the mark is applied. Row 1, key 0, voiced, gives が, and in
    // katakana ガ.
    const int offset = kana.script == KanaScript::katakana ? katakanaOffset : 0;
    return static_cast<char16_t>(letters.at(static_cast<std::size_t>(kana.key)) + offset);
}

/// The plain forms are tried first, since a mark that does not show gives the same letter.
std::optional<Kana> findKana(char16_t letter)
{
    for (const auto mark : {Kana::Mark::none, Kana::Mark::voiced, Kana::Mark::semiVoiced}) {
        for (const auto script : {KanaScript::hiragana, KanaScript::katakana}) {
            for (int index = 0; index < Kana::rows * Kana::keysPerRow; ++index) {
                // Index 7, for example, is row 1, key 2: く.
                const Kana kana{script, index / Kana::keysPerRow, index % Kana::keysPerRow, mark};
                if (letterOf(kana) == letter)
                    return kana;
            }
        }
    }
    return std::nullopt;
}

} // namespace

std::string Kana::text() const
{
    return toUtf8(std::u16string(1, letterOf(*this)));
}

KanaEntry::KanaEntry(std::string_view name)
{
    for (const char16_t letter : toUtf16(name)) {
        // Letters without a key are skipped and take up no room; once five are held, `append`
        // refuses the rest.
        if (const auto kana = findKana(letter))
            append(*kana);
    }
}

bool KanaEntry::append(const Kana& kana)
{
    if (kana_.size() >= longest)
        return false;
    kana_.push_back(kana);
    return true;
}

void KanaEntry::removeLast()
{
    if (!isEmpty())
        kana_.pop_back();
}

void KanaEntry::toggleVoiced()
{
    if (!isEmpty())
        toggle(Kana::Mark::voiced);
}

void KanaEntry::toggleSemiVoiced()
{
    if (!isEmpty() && kana_.back().row == semiVoicedRow)
        toggle(Kana::Mark::semiVoiced);
}

void KanaEntry::toggle(Kana::Mark mark)
{
    // A character has one mark at a time. From は, voiced gives ば, semi-voiced then replaces that
    // with ぱ, and semi-voiced again returns to は.
    kana_.back().mark = kana_.back().mark == mark ? Kana::Mark::none : mark;
}

std::string KanaEntry::joined(std::string_view after) const
{
    std::string text;
    for (const Kana& kana : kana_)
        text.append(kana.text()).append(after);
    return text;
}

} // namespace lumo
