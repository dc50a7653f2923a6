#include "platform/gui/KeepWordsWhole.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/unistr.h>

#include <memory>
#include <vector>

namespace {

bool IsHan(UChar32 c)
{
    UErrorCode status = U_ZERO_ERROR;
    return uscript_getScript(c, &status) == USCRIPT_HAN && U_SUCCESS(status);
}

// Letters (Han among them) and digits: where a line could break between two
// of them, a word may be cut. Spaces and punctuation keep Qt's own rules.
bool IsWordCharacter(UChar32 c) { return u_isalnum(c) != 0; }

// Where ICU's dictionary puts a word boundary, in UTF-16 positions; every
// position is a boundary when the dictionary cannot be had.
std::vector<bool> WordBoundaries(const icu::UnicodeString& text)
{
    std::vector<bool> boundary(static_cast<std::size_t>(text.length()) + 1, false);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> words(icu::BreakIterator::createWordInstance(icu::Locale::getChinese(), status));
    if (U_FAILURE(status) || !words) {
        boundary.assign(boundary.size(), true);
        return boundary;
    }
    words->setText(text);
    for (int32_t at = words->first(); at != icu::BreakIterator::DONE; at = words->next())
        boundary[static_cast<std::size_t>(at)] = true;
    return boundary;
}

} // namespace

QString KeepWordsWhole(const QString& text)
{
    const icu::UnicodeString unicode(reinterpret_cast<const UChar*>(text.utf16()), static_cast<int32_t>(text.size()));
    bool anyHan = false;
    for (int32_t i = 0; i < unicode.length() && !anyHan; i = unicode.moveIndex32(i, 1))
        anyHan = IsHan(unicode.char32At(i));
    if (!anyHan)
        return text;

    const std::vector<bool> boundary = WordBoundaries(unicode);
    // The word around each position: [start, end) in UTF-16 positions.
    auto wordStart = [&](int32_t at) {
        while (at > 0 && !boundary[static_cast<std::size_t>(at)])
            --at;
        return at;
    };
    auto wordEnd = [&](int32_t at) {
        while (at < unicode.length() && !boundary[static_cast<std::size_t>(at)])
            ++at;
        return at;
    };
    // A word of one Han character: one the dictionary knows (的, 被), or a
    // piece of one it does not (读 and 取 of 读取).
    auto singleHan = [&](int32_t start, int32_t end) {
        return IsHan(unicode.char32At(start)) && unicode.moveIndex32(start, 1) == end;
    };

    QString kept;
    kept.reserve(text.size() + text.size() / 2);
    int32_t previous = -1;
    for (int32_t at = 0; at < unicode.length(); at = unicode.moveIndex32(at, 1)) {
        const UChar32 c = unicode.char32At(at);
        if (previous >= 0) {
            const UChar32 before = unicode.char32At(previous);
            bool join = false;
            if (IsWordCharacter(before) && IsWordCharacter(c) && (IsHan(before) || IsHan(c))) {
                if (!boundary[static_cast<std::size_t>(at)])
                    join = true;
                else
                    join = singleHan(wordStart(previous), at) || singleHan(at, wordEnd(unicode.moveIndex32(at, 1)));
            }
            if (join)
                kept += QChar(kWordJoiner);
        }
        const int32_t next = unicode.moveIndex32(at, 1);
        kept += QString(reinterpret_cast<const QChar*>(unicode.getBuffer() + at), next - at);
        previous = at;
    }
    return kept;
}
