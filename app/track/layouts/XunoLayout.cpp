#include "app/track/layouts/TrackFrames.h"
#include "app/track/layouts/TrackLayout.h"
#include "app/trigger/layouts/XunoKeys.h"

#include <array>

namespace {

// A row of the picture drawn at another height: every key whose top and
// bottom are from's takes to's.
struct RowBand {
    int fromTop;
    int fromBottom;
    int toTop;
    int toBottom;
};

// keys with every row moved to its band; a key in a row the table lacks
// does not compile.
template <std::size_t N, std::size_t B>
constexpr std::array<LayoutKey, N> WithRowBands(std::array<LayoutKey, N> keys, const std::array<RowBand, B>& bands)
{
    for (LayoutKey& key : keys) {
        bool moved = false;
        for (const RowBand& band : bands)
            if (key.rect.top == band.fromTop && key.rect.bottom == band.fromBottom) {
                key.rect.top = band.toTop;
                key.rect.bottom = band.toBottom;
                moved = true;
                break;
            }
        if (!moved)
            throw "key in a row without a band";
    }
    return keys;
}

// The rapid trigger page's keys, left and right as there, its six rows
// lower and the first one pixel shorter.
constexpr auto kKeys = WithRowBands(kXunoTriggerKeys, std::to_array<RowBand>({
                                                          {192, 256, 269, 333},
                                                          {258, 321, 335, 398},
                                                          {323, 386, 400, 463},
                                                          {388, 450, 465, 528},
                                                          {452, 515, 530, 593},
                                                          {517, 580, 595, 658},
                                                      }));

} // namespace

constinit const LayoutSpec kXunoTrackLayout{
    .head = trackframe::kEnlargedSmallFrame,
    .keys = kKeys,
    .keyFields = trackframe::kKeyFields,
};
