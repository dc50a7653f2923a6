#include "platform/gui/CColorDialog.h"

INT_PTR CColorDialog::DoModal()
{
    IColorDialog* dialog = Services().colorDialog;
    if (!dialog)
        return IDCANCEL;
    auto chosen = dialog->Choose(colour_);
    if (!chosen)
        return IDCANCEL;
    colour_ = *chosen & 0x00FFFFFF;
    return IDOK;
}
