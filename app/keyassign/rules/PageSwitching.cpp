/*
 * Per-page lookups for the dialog. PagePicturesFor picks picture resource ids, with page 6 taken
 * from the device family and its variant. PageControlsFor tells which native controls a page
 * shows. The remaining functions size and place the preset and step scroll bars and turn a
 * WM_VSCROLL request into a clamped position.
 */
#include "app/keyassign/rules/PageSwitching.h"

#include "app/data/DeviceModels.h"
#include "app/skin/layouts/ItemScaling.h"

#include <algorithm>

namespace {

// Page 6 by family: normal picture per variant, hover and selected per variant.
struct FunctionPictures {
    // Each array is indexed by VariantOf(deviceType), four variants per family.
    int normal[4];
    int hover[4];
    int selected[4];
};

constexpr FunctionPictures kFunction1{{122, 151, 150, 152}, {123, 123, 123, 123}, {124, 124, 124, 124}};
constexpr FunctionPictures kFunction5{{195, 192, 193, 194}, {196, 196, 196, 196}, {191, 191, 191, 191}};
constexpr FunctionPictures kFunction11{{225, 222, 223, 224}, {226, 226, 226, 226}, {221, 221, 221, 221}};
constexpr FunctionPictures kFunction71{{424, 421, 422, 423}, {425, 425, 425, 425}, {420, 420, 420, 420}};
constexpr FunctionPictures kFunction81{{482, 483, 484, 485}, {486, 486, 486, 487}, {480, 480, 480, 481}};
constexpr FunctionPictures kFunction91{{507, 508, 509, 510}, {511, 511, 511, 511}, {506, 506, 506, 506}};
constexpr FunctionPictures kFunction95{{544, 545, 546, 547}, {548, 548, 548, 549}, {542, 542, 542, 543}};
constexpr FunctionPictures kFunction101{{569, 570, 571, 572}, {573, 573, 573, 573}, {568, 568, 568, 568}};
constexpr FunctionPictures kFunction105{{599, 600, 601, 602}, {603, 603, 603, 603}, {598, 598, 598, 598}};
constexpr FunctionPictures kFunction111{{630, 631, 632, 633}, {634, 634, 634, 635}, {628, 628, 628, 629}};
constexpr FunctionPictures kFunction121{{655, 656, 657, 658}, {659, 659, 659, 659}, {654, 654, 654, 654}};
constexpr FunctionPictures kFunction131{{685, 686, 687, 688}, {689, 689, 689, 689}, {684, 684, 684, 684}};

// By family, in DeviceType order.
constexpr const FunctionPictures* kFamilyPictures[kFamilyCount] = {
    &kFunction1, &kFunction5, &kFunction11, &kFunction1, &kFunction11, &kFunction1, &kFunction1,
    &kFunction5, &kFunction11, &kFunction71, &kFunction71, &kFunction81, &kFunction91, &kFunction95,
    &kFunction101, &kFunction105, &kFunction111, &kFunction121, &kFunction131, &kFunction131,
};

// Indexed by page - 1; the zero entry for page 6 is never returned, since page 6 is answered from
// the family tables.
constexpr PagePictures kPages[] = {
    {107, 108, 109}, {110, 111, 112}, {113, 114, 115}, {116, 117, 118}, {119, 120, 121}, {0, 0, 0}, {125, 126, 127},
};

constexpr ControlState kHidden{false, false};
constexpr ControlState kOn{true, true};

// Left and width are scaled directly, while top and height each gain one pixel after scaling.
BarPlace Place(int left, int top, int width, int height, float s)
{
    return {ScaledLength(left, s), 1 + ScaledLength(top, s), ScaledLength(width, s), 1 + ScaledLength(height, s)};
}

} // namespace

PagePictures PagePicturesFor(int page, int deviceType)
{
    if (page < 1 || page > 7)
        return {0, 0, 0};
    if (page != 6)
        return kPages[page - 1];
    // A deviceType outside the families has no page-6 picture, so all three ids are 0.
    const int family = FamilyIndex(deviceType);
    if (family < 0)
        return {0, 0, 0};
    const FunctionPictures& p = *kFamilyPictures[family];
    // The variant is used unchecked as an index into the four-entry arrays.
    const int v = VariantOf(deviceType);
    return {p.normal[v], p.hover[v], p.selected[v]};
}

PageControls PageControlsFor(int page)
{
    switch (page) {
    // Page 1 shows only the combo-keys control and the preset bar; pages 2 and 3 add the number
    // edit and the step bar. Page 2 also shows the delay edit, but disabled. Every other page
    // hides all of them.
    case 1: return {kHidden, kHidden, kHidden, kOn, true, false};
    case 2: return {kOn, {true, false}, kHidden, kHidden, true, true};
    case 3: return {kOn, kHidden, kHidden, kHidden, true, true};
    default: return {kHidden, kHidden, kHidden, kHidden, false, false};
    }
}

ScrollRange ListScrollRange(int count, int view)
{
    // max = count + view - 1 with page = view makes the last position max - page + 1 equal count.
    // E.g. count 10, view 4 gives max 13, page 4 and positions 0..10. A negative count is treated
    // as 0.
    return {std::max(count, 0) + view - 1, view};
}

BarPlace PresetBarPlace(int page, float s)
{
    // Page 1 uses its own place; pages 2 and 3 share the taller one.
    return page == 1 ? Place(357, 136, 12, 96, s) : Place(181, 115, 12, 126, s);
}

BarPlace StepBarPlace(int page, float s)
{
    return page == 1 ? Place(523, 136, 12, 48, s) : Place(357, 115, 12, 126, s);
}

// Worked in long long so pos plus or minus a page cannot overflow. The upper clamp comes first and
// the lower one last, so when max - min - page + 1 is below min the result is min. E.g. min 0, max
// 13, page 4 and pos 9 with kSbPageDown gives 13, clamped to 10.
int ScrollRequestPosition(int code, int thumbPos, int pos, int min, int max, int page)
{
    long long p = pos;
    switch (code) {
    case kSbLineUp: p -= 1; break;
    case kSbLineDown: p += 1; break;
    case kSbPageUp: p -= page; break;
    case kSbPageDown: p += page; break;
    case kSbThumbPosition:
    case kSbThumbTrack: p = thumbPos; break;
    // Unknown codes keep pos but still pass through the clamps below.
    default: break;
    }
    p = std::min<long long>(p, static_cast<long long>(max) - min - page + 1);
    p = std::max<long long>(p, min);
    return static_cast<int>(p);
}
