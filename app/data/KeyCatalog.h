// Helpers of the key-code catalogue beyond CAppData's own members. Every
// lookup takes any int: codes outside the tables give the unknown name or an
// empty text, never a read past a table.
#pragma once

#include <string>
#include <string_view>

class CAppData;

namespace keycatalog {

// What every name lookup gives for a code the catalogue does not name.
inline constexpr wchar_t kUnknownName[] = L"-- --";

// Column of the bilingual tables: 0 Chinese for "zh-CN", 1 English otherwise.
int LanguageColumn(const std::string& language);

// Family bit and demonstration-light bit of a DeviceType; 0 outside the families.
unsigned ModelsOf(int deviceType);

// Display texts in CAppData's current language; "" when the index is out of range.
std::wstring ModeName(const CAppData& app, int keyMode);
std::wstring ProgramName(const CAppData& app, int programPage);
std::wstring KeyTip(const CAppData& app, int deviceCode);

// Milliseconds of a delay step text as "<%d ms>" makes it: the leading
// number of the text without its first character and last four; 0 when the
// text is too short or holds no number. Saturates at the int range.
int DelayOfStepText(std::wstring_view text);

// The delay step of a macro's step list, "<n ms>", as recording writes it.
std::wstring DelayStepText(int ms);

// A macro step as the one-line summary shows it: a delay "<n ms>" as its
// digits, a key step without its " Down" or " UP".
std::wstring ShortStepText(const std::wstring& step);

}  // namespace keycatalog
