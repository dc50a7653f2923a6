/*
 * Maps a device type to the firmware file-name prefix of its family and variant, and builds the
 * refusal shown when a file's title lacks that prefix. A table of twenty family rows is scanned in
 * order by FirmwareNamePrefix, each row covering four consecutive types. MatchesFirmwarePrefix and
 * ModelTag both derive from that lookup. PrefixMismatch combines ModelTag with the icon choice and
 * the language to fill a MismatchMessage.
 */
#include "app/firmware/rules/FirmwarePrefix.h"

#include <array>

namespace firmwarerules {

namespace {

// One family: types firstType to firstType + 3 map to prefixes[0] to prefixes[3] in that order.
struct PrefixRow {
    int firstType;
    // The four variants in DeviceType order: RGB wireless, (S) wireless,
    // (S) wired, RGB wired.
    std::array<const wchar_t*, 4> prefixes;
};

// The lookup returns the first row whose four types contain the type, so the rows are kept apart;
// types between rows, such as 9 and 10, have no prefix.
constexpr auto kPrefixRows = std::to_array<PrefixRow>({
    {1, {L"Tullo(RGB)BT_", L"Tullo(S)BT_", L"Tullo(S)_", L"Tullo(RGB)_"}},
    {5, {L"Ravo(RGB)BLe_", L"Ravo(S)BLe_", L"Ravo(S)_", L"Ravo(RGB)_"}},
    {11, {L"Plenk(XRGB)WP.BLe_", L"Plenk(S)WP.BLe_", L"Plenk(S)WP_", L"Plenk(XRGB)WP_"}},
    {21, {L"Quor(RGB)BLe_", L"Quor(S)BLe_", L"Quor(S)_", L"Quor(RGB)_"}},
    {31, {L"MipoRGB.BT_", L"MipoBT_", L"Mipo_", L"MipoRGB_"}},
    {41, {L"Wemi(RGB)BLe_", L"Wemi(S)BLe_", L"Wemi(S)_", L"Wemi(RGB)_"}},
    {51, {L"Vask(RGB)BT_", L"Vask(S)BT_", L"Vask(S)_", L"Vask(RGB)_"}},
    {55, {L"Ublo(RGB)BLe_", L"Ublo(S)BLe_", L"Ublo(S)_", L"Ublo(RGB)_"}},
    {61, {L"Lusk(XRGB)WP.BLe_", L"Lusk(S)WP.BLe_", L"Lusk(S)WP_", L"Lusk(XRGB)WP_"}},
    {71, {L"YelkEC(RGB)BLe_", L"YelkEC(S)BLe_", L"YelkEC(S)_", L"YelkEC(RGB)_"}},
    {75, {L"Xuno(RGB)BLe_", L"Xuno(S)BLe_", L"Xuno(S)_", L"Xuno(RGB)_"}},
    {81, {L"Kemro(XRGB)BLe_", L"Kemro(S)BLe_", L"Kemro(S)_", L"Kemro(RGB)BLe_"}},
    {91, {L"Jarv(RGB)BT_", L"Jarv(S)BT_", L"Jarv(S)_", L"Jarv(RGB)_"}},
    {95, {L"Hosk(XRGB)BLe_", L"Hosk(S)BLe_", L"Hosk(S)_", L"Hosk(RGB)BLe_"}},
    {101, {L"Glent(RGB)BT_", L"Glent(S)BT_", L"Glent(S)_", L"Glent(RGB)_"}},
    {105, {L"Fyro(XRGB)BLe_", L"Fyro(S)BLe_", L"Fyro(S)_", L"Fyro(XRGB)_"}},
    {111, {L"Drusk(XRGB)BLe_", L"Drusk(S)BLe_", L"Drusk(S)_", L"Drusk(RGB)BLe_"}},
    {121, {L"Oska(RGB)BLe_", L"Oska(S)BLe_", L"Oska(S)_", L"Oska(RGB)_"}},
    {131, {L"Prill(RGB)BLe_", L"Prill(S)BLe_", L"Prill(S)_", L"Prill(RGB)_"}},
    {141, {L"Nerva(RGB)BLe_", L"Nerva(S)BLe_", L"Nerva(S)_", L"Nerva(RGB)_"}},
});

// Tullo, Ravo and Ublo refuse with the stop icon, the others with the
// exclamation mark.
bool StopIcon(int deviceType) { return (deviceType >= 1 && deviceType <= 8) || (deviceType >= 55 && deviceType <= 58); }

} // namespace

std::wstring_view FirmwareNamePrefix(int deviceType)
{
    // Type 7 falls in the row starting at 5 with offset 2, which gives "Ravo(S)_".
    for (const PrefixRow& row : kPrefixRows)
        if (deviceType >= row.firstType && deviceType < row.firstType + 4)
            return row.prefixes[static_cast<std::size_t>(deviceType - row.firstType)];
    return {};
}

bool MatchesFirmwarePrefix(int deviceType, std::wstring_view title)
{
    const std::wstring_view prefix = FirmwareNamePrefix(deviceType);
    // The emptiness test matters: every title starts with an empty view, so without it a type with
    // no prefix would match any file.
    return !prefix.empty() && title.starts_with(prefix);
}

std::wstring ModelTag(int deviceType)
{
    const std::wstring_view prefix = FirmwareNamePrefix(deviceType);
    // Drops the trailing '_', so type 7 gives "Ravo(S)"; an empty prefix is returned as it is
    // rather than cut.
    return std::wstring(prefix.empty() ? prefix : prefix.substr(0, prefix.size() - 1));
}

MismatchMessage PrefixMismatch(int deviceType, CheckingItem item, const std::string& language)
{
    MismatchMessage message;
    // Types 1 to 8 and 55 to 58 get MB_ICONHAND and all others get MB_ICONEXCLAMATION, on both
    // Open and Update.
    message.icon = StopIcon(deviceType) ? MB_ICONHAND : MB_ICONEXCLAMATION;
    message.caption = ModelTag(deviceType);
    if (item == CheckingItem::Update) {
        message.text = L"The firmware does not match";
        return message;
    }
    // On Open only, types 71 to 78 replace the tag caption with a family name while the text still
    // ends in the full tag: type 72 in English gives the caption "Yelk" and the text "The firmware
    // does not match,please select YelkEC(S)BLe".
    if (deviceType >= 71 && deviceType <= 74)
        message.caption = L"Yelk";
    else if (deviceType >= 75 && deviceType <= 78)
        message.caption = L"Xuno";
    message.text = (language == "zh-CN" ? L"固件不匹配，请选择" : L"The firmware does not match,please select ") +
                   ModelTag(deviceType);
    return message;
}

} // namespace firmwarerules
