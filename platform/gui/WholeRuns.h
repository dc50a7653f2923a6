// Where the lines of a message may break. Qt breaks a line wherever
// Unicode's line-breaking rules allow it, also inside a path ("/etc/|udev")
// or a command's word ("--|reload"). A path, and any word written without
// Chinese, Japanese or Korean characters, is a run kept whole: its line
// breaks at a space before it instead, where a wider box makes it do so.
// Text in those scripts breaks as Qt breaks it, between any two characters
// but by its rules for punctuation, as it is typeset.
#pragma once

#include <QFont>
#include <QString>

#include <vector>

struct TextRun {
    qsizetype start = 0; // the first character, in the paragraph
    qsizetype end = 0;   // one past the last
};

// The runs of one paragraph (a line of the text as given, without its line
// break) that are kept whole: a run of characters between spaces that holds
// none of those scripts' characters, or that starts with a path ("/…",
// "~/…", also after an opening quote or bracket), whatever it holds.
std::vector<TextRun> WholeRuns(const QString& paragraph);

// The lines of every paragraph of text as a message box's label lays it out
// at width pixels: plain text, words wrapped, no margin.
std::vector<std::vector<QString>> WrappedLines(const QString& text, const QFont& font, int width);

// The width, from width up to maxWidth, at which the label's lines break
// inside no run kept whole, each run found broken widening it just enough
// for its line to hold it; maxWidth where no width does (a run too wide for
// its line: the widest box breaks fewest).
int WidthKeepingRunsWhole(const QString& text, const QFont& font, int width, int maxWidth);
