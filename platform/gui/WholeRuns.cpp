#include "platform/gui/WholeRuns.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace {

// Characters of the scripts typeset without spaces between words, with
// their punctuation and full-width forms.
bool TypesetWithoutSpaces(char32_t c)
{
    switch (QChar::script(c)) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Hangul:
    case QChar::Script_Bopomofo:
        return true;
    default:
        return (c >= 0x3000 && c <= 0x303F) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF);
    }
}

bool StartsWithPath(QStringView run)
{
    static const QString kOpening = QStringLiteral("'\"([{<\u2018\u201C\uFF08\u300C\u300E");
    while (!run.isEmpty() && kOpening.contains(run.front()))
        run = run.mid(1);
    return run.startsWith(u'/') || run.startsWith(u"~/");
}

bool KeptWhole(QStringView run)
{
    if (StartsWithPath(run))
        return true;
    const QList<uint> characters = run.toUcs4();
    return std::none_of(characters.begin(), characters.end(),
                        [](uint c) { return TypesetWithoutSpaces(static_cast<char32_t>(c)); });
}

// The text laid out as a message box's label lays out plain text.
std::unique_ptr<QTextDocument> LabelDocument(const QString& text, const QFont& font, int width)
{
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(font);
    document->setDocumentMargin(0);
    QTextOption option = document->defaultTextOption();
    option.setWrapMode(QTextOption::WordWrap);
    document->setDefaultTextOption(option);
    document->setPlainText(text);
    document->setTextWidth(width);
    document->size(); // lays it out
    return document;
}

// The width a line starting at lineStart needs to hold all of run, in the
// paragraph laid out on one line.
qreal WidthThrough(const QString& paragraph, const QFont& font, qsizetype lineStart, const TextRun& run)
{
    QTextLayout whole(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    whole.setTextOption(option);
    whole.beginLayout();
    const QTextLine line = whole.createLine();
    whole.endLayout();
    return line.cursorToX(static_cast<int>(run.end)) - line.cursorToX(static_cast<int>(lineStart));
}

// The width that keeps whole the first run the lines break inside at
// width; none when no run is broken.
std::optional<qreal> WidthForFirstBrokenRun(const QString& text, const QFont& font, int width)
{
    const auto document = LabelDocument(text, font, width);
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QString paragraph = block.text();
        const std::vector<TextRun> runs = WholeRuns(paragraph);
        const QTextLayout* layout = block.layout();
        for (int i = 0; i + 1 < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const qsizetype end = line.textStart() + line.textLength();
            for (const TextRun& run : runs) {
                if (run.start < end && end < run.end)
                    return WidthThrough(paragraph, font, std::min<qsizetype>(line.textStart(), run.start), run);
            }
        }
    }
    return std::nullopt;
}

} // namespace

std::vector<TextRun> WholeRuns(const QString& paragraph)
{
    std::vector<TextRun> runs;
    qsizetype at = 0;
    while (at < paragraph.size()) {
        while (at < paragraph.size() && paragraph[at].isSpace())
            ++at;
        const qsizetype start = at;
        while (at < paragraph.size() && !paragraph[at].isSpace())
            ++at;
        if (at > start && KeptWhole(QStringView(paragraph).mid(start, at - start)))
            runs.push_back({start, at});
    }
    return runs;
}

std::vector<std::vector<QString>> WrappedLines(const QString& text, const QFont& font, int width)
{
    std::vector<std::vector<QString>> paragraphs;
    const auto document = LabelDocument(text, font, width);
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        std::vector<QString>& lines = paragraphs.emplace_back();
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i)
            lines.push_back(block.text().mid(layout->lineAt(i).textStart(), layout->lineAt(i).textLength()));
    }
    return paragraphs;
}

int WidthKeepingRunsWhole(const QString& text, const QFont& font, int width, int maxWidth)
{
    // A wider line never ends earlier: a run broken at a line's end stays
    // broken until the line holds all of it, so each step widens just to
    // that; the lines after it may then break inside another run.
    for (int tried = width;;) {
        const std::optional<qreal> needed = WidthForFirstBrokenRun(text, font, tried);
        if (!needed)
            return tried;
        const int next = std::max(tried + 1, static_cast<int>(std::ceil(*needed)));
        if (next > maxWidth)
            return std::max(width, maxWidth);
        tried = next;
    }
}
