// The key-code catalogue of CAppData: built from the rows of
// KeyCatalogTables for the connected model, and its lookups.
#include "app/data/KeyCatalog.h"

#include "app/data/CAppData.h"
#include "app/data/DeviceModels.h"
#include "app/data/KeyCatalogTables.h"

#include <algorithm>
#include <climits>
#include <cwctype>
#include <map>
#include <vector>

namespace keycatalog {

// ModelsOf turns a family index into the bit 1u << family, so the families must fill bits
// 0..kFamilyCount-1 with kNerva on the highest. The assert stops the build if the bit constants
// fall out of that order.
static_assert(kNerva == 1u << (kFamilyCount - 1), "one model bit per family");

namespace {

// AssignmentText checks this length only after adding a whole step, so a macro summary can pass
// 120 characters by one step plus the " ... ..." marker.
constexpr std::size_t kMacroSummaryLimit = 120;

// True only when the first occurrence of suffix is at the end. For L"A Down B Down" the first "
// Down" starts at 1, so the result is false and ShortStepText leaves that step whole.
bool EndsWithFirst(const std::wstring& s, std::wstring_view suffix)
{
    const std::size_t at = s.find(suffix);
    return at != std::wstring::npos && at + suffix.size() == s.size();
}

// Rows apply in table order, so an override that matches replaces its default.
template <class Row, class Apply>
void ForModel(std::span<const Row> rows, unsigned models, Apply apply)
{
    // Keyed by device code, so a later matching row replaces an earlier one for the same code, and
    // apply runs once per code in ascending order. A kDefault row matches any model set, including
    // 0 from an unknown type.
    std::map<int, const Row*> chosen;
    for (const Row& row : rows) {
        if (row.models == kDefault || (row.models & models) != 0)
            chosen[row.deviceCode] = &row;
    }
    for (const auto& [code, row] : chosen)
        apply(*row);
}

}  // namespace

int LanguageColumn(const std::string& language)
{
    return language == "zh-CN" ? 0 : 1;
}

unsigned ModelsOf(int deviceType)
{
    const int family = FamilyIndex(deviceType);
    if (family < 0)
        return 0;
    const unsigned model = 1u << family;
    // The demonstration-light bit is added when a row names this family and its variants mask
    // holds the bit of this type's variant. A mask of 0b0101 covers variants 0 and 2.
    for (const DemoLightRow& row : DemoLightModels()) {
        if (row.model == model && ((row.variants >> VariantOf(deviceType)) & 1u) != 0)
            return model | kDemoLight;
    }
    return model;
}

std::wstring ModeName(const CAppData& app, int keyMode)
{
    if (keyMode < 0 || keyMode >= 9)
        return {};
    return app.ModeNames[LanguageColumn(app.Language)][keyMode];
}

std::wstring ProgramName(const CAppData& app, int programPage)
{
    if (programPage < 0 || programPage >= 5)
        return {};
    return app.ProgramNames[LanguageColumn(app.Language)][programPage];
}

std::wstring KeyTip(const CAppData& app, int deviceCode)
{
    if (deviceCode < 0 || deviceCode >= 256)
        return {};
    return app.KeyTips[LanguageColumn(app.Language)][deviceCode];
}

std::wstring DelayStepText(int ms)
{
    return L"<" + std::to_wstring(ms) + L" ms>";
}

int DelayOfStepText(std::wstring_view text)
{
    if (text.size() < 6)
        return 0;
    // The number lies between the leading '<' and the trailing " ms>". For "<250 ms>" (size 8),
    // substr(1, 3) gives "250"; "<5 ms>" is the shortest text that holds a digit.
    std::wstring_view number = text.substr(1, text.size() - 5);
    std::size_t i = 0;
    while (i < number.size() && std::iswspace(number[i]))
        ++i;
    bool negative = false;
    if (i < number.size() && (number[i] == L'+' || number[i] == L'-'))
        negative = number[i++] == L'-';
    long long value = 0;
    // Parsing stops at the first non-digit, so "12x" gives 12. The value is held at INT_MAX + 1,
    // so "-99999999999" gives INT_MIN, while the same digits without the sign give INT_MAX.
    for (; i < number.size() && number[i] >= L'0' && number[i] <= L'9'; ++i) {
        value = value * 10 + (number[i] - L'0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        return static_cast<int>(-value);
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

std::wstring ShortStepText(const std::wstring& step)
{
    const std::size_t n = step.size();
    // A delay is recognised by '<' first and the first '>' last. "<250 ms>" (n = 8) becomes "250".
    if (n > 4 && step.front() == L'<' && step.find(L'>') == n - 1)
        return step.substr(1, n - 5);
    if (n > 5 && EndsWithFirst(step, L" Down"))
        return step.substr(0, n - 5);
    if (n > 3 && EndsWithFirst(step, L" UP"))
        return step.substr(0, n - 3);
    return step;
}

}  // namespace keycatalog

using namespace keycatalog;

// Rebuilds the lookups for the current DeviceType in dependency order: names, then the two code
// maps, then the step index that needs both, then tips and labels. Language is reset to "zh-CN",
// so the Chinese column shows until the caller changes it.
void CAppData::InitKeyTables()
{
    KeyNames.clear();
    for (const KeyNameRow& row : CommonKeyNames())
        KeyNames[row.keyCode] = row.name;

    const unsigned models = ModelsOf(DeviceType);
    ForModel(FunctionNames(), models, [this](const FunctionNameRow& row) {
        // Function names sit at 256 + device code, which KeyCodeName's 0x1FF mask still reaches
        // for device codes below 256. A null name leaves whatever common name that slot already
        // held.
        if (row.name != nullptr)
            KeyNames[256 + row.deviceCode] = row.name;
    });

    std::fill(std::begin(KeyToDeviceCode), std::end(KeyToDeviceCode), 0);
    for (const CodePairRow& row : DeviceCodePairs())
        KeyToDeviceCode[row.keyCode] = row.deviceCode;
    // Ascending, so a device code reached twice keeps the highest key code
    // and device code 0 ends on the highest code without a device code.
    std::fill(std::begin(DeviceToKeyCode), std::end(DeviceToKeyCode), 0);
    for (int i = 0; i < kCodeTableSize; ++i)
        DeviceToKeyCode[KeyToDeviceCode[i]] = i;

    // Names without a device code are left out: a name shared with such an
    // entry (the Sleep virtual key and the Sleep power function) would
    // otherwise always resolve to nothing. Ascending, so a shared name keeps
    // its lowest key code.
    StepCodeIndex_.clear();
    for (const auto& [code, name] : KeyNames) {
        const int deviceCode = code >= 0 && code < kCodeTableSize ? KeyToDeviceCode[code] : 0;
        if (deviceCode != 0)
            StepCodeIndex_.try_emplace(name, code, deviceCode);
    }

    for (auto& column : KeyTips)
        std::fill(std::begin(column), std::end(column), std::wstring());
    ForModel(FunctionNotes(), models, [this](const FunctionNoteRow& row) {
        KeyTips[0][row.deviceCode] = row.zh;
        KeyTips[1][row.deviceCode] = row.en;
    });

    for (int mode = 0; mode < 9; ++mode) {
        ModeNames[0][mode] = ModeLabels()[mode].zh;
        ModeNames[1][mode] = ModeLabels()[mode].en;
    }
    for (int page = 0; page < 5; ++page) {
        ProgramNames[0][page] = ProgramLabels()[page].zh;
        ProgramNames[1][page] = ProgramLabels()[page].en;
    }

    Language = "zh-CN";
}

std::wstring CAppData::KeyCodeName(int code, bool withDirection) const
{
    // The name comes from the low 9 bits, the direction from the full value. 0x41 reads as "
    // Down"; 0x241 finds the same name but reads as " UP", as does any negative code.
    const auto it = KeyNames.find(code & 0x1FF);
    if (it == KeyNames.end())
        return kUnknownName;
    if (!withDirection)
        return it->second;
    const bool press = code >= 0 && code < 512;
    return it->second + (press ? L" Down" : L" UP");
}

std::wstring CAppData::DeviceKeyName(int deviceCode) const
{
    if (deviceCode < 0 || deviceCode >= kCodeTableSize)
        return kUnknownName;
    // A device code that no key maps to still holds 0 from the fill, so it shows key code 0's name
    // if KeyNames has one.
    const auto it = KeyNames.find(DeviceToKeyCode[deviceCode] & 0x1FF);
    return it == KeyNames.end() ? std::wstring(kUnknownName) : it->second;
}

std::wstring CAppData::AssignmentText(int key, int level) const
{
    if (key < 0 || key >= kKeySlots || level < 0 || level >= kLevels)
        return {};
    const std::vector<std::wstring>& items = ComboKey[key][level].Texts;
    std::wstring text;
    // Single-code modes name the stored device code. Combo and emulate join their texts with " |
    // ", a macro gives comma-separated short steps, and other modes give "".
    switch (Mode[key][level]) {
    case KEYMODE_KEY:
    case KEYMODE_MEDIA:
    case KEYMODE_MOUSE:
    case KEYMODE_FUNCTION:
    case KEYMODE_POWER:
        return DeviceKeyName(HWCode[key][level]);
    case KEYMODE_COMBO:
    case KEYMODE_EMULATE:
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i > 0)
                text += L" | ";
            text += items[i];
        }
        return text;
    case KEYMODE_MACRO:
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i > 0)
                text += L",";
            text += ShortStepText(items[i]);
            if (text.size() > kMacroSummaryLimit) {
                text += L" ... ...";
                break;
            }
        }
        return text;
    default:
        return {};
    }
}

int CAppData::StepCode(const std::wstring& text) const
{
    // Any text containing "ms>" is read as a delay and yields milliseconds, not a device code.
    if (text.find(L"ms>") != std::wstring::npos)
        return DelayOfStepText(text);
    // A step is a name, bare or with " UP" or " Down"; when both readings
    // name something, the name with the lower key code wins.
    std::pair<int, int> best{INT_MAX, 0};
    // best holds (key code, device code). For "X UP", both "X UP" and "X" are tried; a text that
    // names nothing returns 0.
    const auto consider = [&](std::wstring_view name) {
        const auto it = StepCodeIndex_.find(name);
        if (it != StepCodeIndex_.end() && it->second.first < best.first)
            best = it->second;
    };
    const std::wstring_view step = text;
    consider(step);
    if (step.ends_with(L" UP"))
        consider(step.substr(0, step.size() - 3));
    else if (step.ends_with(L" Down"))
        consider(step.substr(0, step.size() - 5));
    return best.second;
}
