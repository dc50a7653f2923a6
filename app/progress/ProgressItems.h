// The progress dialog's items in bitmap pixels: close box, cancel button (its
// caption is the text item over it), message and title. The dialog fills its
// items from this table and the art generator draws from it.
#pragma once

#include "app/progress/ProgressIds.h"
#include "platform/base/Geometry.h"

struct ProgressItemRow {
    int id;
    bool textOnly;
    const wchar_t* zh;
    const wchar_t* en;
    RECT rect;
    int fontSize;
};

inline constexpr ProgressItemRow kProgressItemRows[] = {
    {progressids::kCloseBox, false, L"", L"", {332, 9, 355, 45}, 13},
    {progressids::kCancelButton, false, nullptr, nullptr, {237, 201, 327, 235}, 13},
    {progressids::kMessage, true, L"正在读写键盘，请勿插拔！", L"Keep the keyboard connected!", {42, 116, 333, 135}, 13},
    {progressids::kTitle, true, L"读写进度", L"Progress", {100, 13, 266, 45}, 17},
    {progressids::kCancelCaption, true, L"取消", L"Cancel", {237, 211, 327, 235}, 13},
};

// The trough the bar grows in, the same strip of the bar picture and of the
// dialog: 300 pixels wide and 27 high from x 40, y 150.
inline constexpr RECT kProgressBar{40, 150, 340, 177};
