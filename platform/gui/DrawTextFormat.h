// How the DrawText formats map onto Qt's text flags. Pure, so the rules can
// be pinned down without painting.
#pragma once

#include "platform/base/Geometry.h"

#include <QString>

#include <string>

namespace DrawTextFormat {

// Vertical centring and bottom alignment apply to single lines only, as the
// formats define them; otherwise text starts at the top.
int QtFlags(unsigned format);
// CR LF and lone CR become line breaks; a single line shows them as spaces.
QString Text(const std::wstring& text, unsigned format);

} // namespace DrawTextFormat
