// Chinese writes no spaces between its words, so Qt breaks a line of it
// between any two characters, also inside a word ("配置" as "配" and "置").
// A message's text passes here before it is laid out: a word joiner (U+2060,
// drawn as nothing) goes between every two Han characters that must stay on
// one line, and lines then break only between words, as English ones do.
//
// The words come from ICU's dictionary. A word it does not know comes back
// as single characters, so a single Han character also stays with its
// neighbours: a line breaks only between two words of two characters or
// more, or where it may break anyway (spaces, punctuation, Latin words).
// A text without Han characters comes back as it was.
#pragma once

#include <QString>

// The code point that keeps its neighbours on one line.
inline constexpr char16_t kWordJoiner = 0x2060;

QString KeepWordsWhole(const QString& text);
