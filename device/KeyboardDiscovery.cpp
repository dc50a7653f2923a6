#include "device/KeyboardDiscovery.h"

#include "device/CQerlUtil.h"
#include "platform/hid/HidInterfaces.h"

#include <string>

namespace {

struct Marks {
    std::wstring_view interfaceMark;
    std::wstring_view vendorId;
};
constexpr Marks kKeyboardMarks{L"mi_01", L"0483"};
constexpr Marks kMacMarks{L"mi_02", L"05ac"};

// The four characters after the first occurrence of mark, empty when the
// mark is absent or the path ends too soon.
std::wstring_view IdAfter(std::wstring_view path, std::wstring_view mark)
{
    const auto at = path.find(mark);
    if (at == std::wstring_view::npos || path.size() < at + mark.size() + 4)
        return {};
    return path.substr(at + mark.size(), 4);
}

// The product id of a path that carries the interface and vendor marks.
std::wstring_view ProductOf(std::wstring_view path, const Marks& marks)
{
    const auto at = path.find(marks.interfaceMark);
    if (at == std::wstring_view::npos || at == 0)
        return {};
    if (IdAfter(path, L"vid_") != marks.vendorId)
        return {};
    return IdAfter(path, L"pid_");
}

template <typename Match>
const platform::hid::HidInterface* FirstMatch(const std::vector<platform::hid::HidInterface>& list,
                                              Match match)
{
    for (const auto& entry : list)
        if (match(entry.path))
            return &entry;
    return nullptr;
}

} // namespace

int MatchKeyboardPath(std::wstring_view path)
{
    const auto product = ProductOf(path, kKeyboardMarks);
    if (product.empty())
        return 0;
    for (const auto& row : kKeyboardProducts)
        if (product == row.productId)
            return row.deviceType;
    return 0;
}

bool MatchMacPath(std::wstring_view path)
{
    const auto product = ProductOf(path, kMacMarks);
    if (product.empty())
        return false;
    for (const wchar_t* id : kMacProductIds)
        if (product == id)
            return true;
    return false;
}

CQerlUtil* FindAndOpenKeyboard()
{
    const auto list = platform::hid::ListHidInterfaces();
    const auto* found = FirstMatch(list, [](const std::wstring& p) { return MatchKeyboardPath(p) != 0; });
    return found ? new CQerlUtil(found->path) : nullptr;
}

bool FindKeyboard()
{
    return FindKeyboardType() != 0;
}

int FindKeyboardType()
{
    const auto list = platform::hid::ListHidInterfaces();
    const auto* found = FirstMatch(list, [](const std::wstring& p) { return MatchKeyboardPath(p) != 0; });
    return found ? MatchKeyboardPath(found->path) : 0;
}

int FindMacKeyboard()
{
    const auto list = platform::hid::ListHidInterfaces();
    return FirstMatch(list, [](const std::wstring& p) { return MatchMacPath(p); }) ? 1 : 0;
}
