/*
 * Builds the socket file name a simulated keyboard announces and maps both ways between a model
 * family name with variant number and a product id. Both lookups scan kModelFamilies in order and
 * compare strings without regard to letter case.
 */
#include "sim/SimModels.h"

#include <cctype>

namespace sim {

namespace {

// Compares two strings letter by letter, ignoring ASCII case. The cast to unsigned char keeps
// tolower defined for bytes above 127.
bool SameLetters(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace

std::string SimIdentity::SocketName() const
{
    if (!fileName.empty())
        return fileName;
    // For example, vendor "0483", product "5430", interface "mi_01" and node "sim0" give
    // "hid#vid_0483&pid_5430&mi_01#sim0".
    return "hid#vid_" + vendor + "&pid_" + product + "&" + interfaceMark + "#" + node;
}

SimIdentity KeyboardIdentity(std::string_view productId, std::string_view node)
{
    return SimIdentity{kKeyboardVendor, std::string(productId), kKeyboardInterface, std::string(node), {}};
}

SimIdentity MacIdentity(std::string_view productId, std::string_view node)
{
    return SimIdentity{kMacVendor, std::string(productId), kMacInterface, std::string(node), {}};
}

std::optional<std::string> ProductIdFor(std::string_view family, int variant)
{
    // Rejects variants outside 1..4 before they index productIds.
    if (variant < 1 || variant > 4)
        return std::nullopt;
    for (const ModelFamily& row : kModelFamilies)
        if (SameLetters(row.name, family))
            return std::string(row.productIds[static_cast<std::size_t>(variant - 1)]);
    return std::nullopt;
}

std::optional<ModelVariant> ModelFor(std::string_view productId)
{
    // Returns the first match. Its device type is the family's firstDeviceType plus the zero-based
    // slot, so "5630" in Tullo is variant 3 with device type 1 + 2 = 3.
    for (const ModelFamily& row : kModelFamilies)
        for (int v = 0; v < 4; ++v)
            if (SameLetters(row.productIds[static_cast<std::size_t>(v)], productId))
                return ModelVariant{&row, v + 1, row.firstDeviceType + v};
    return std::nullopt;
}

} // namespace sim
