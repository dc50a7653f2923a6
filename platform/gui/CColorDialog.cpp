/*
 * Cancels when no colour service exists or a quit is pending before or after choosing; otherwise
 * keeps the colour's low 24 bits.
 */
#include "platform/gui/CColorDialog.h"

#include "platform/gui/CDialog.h"

INT_PTR CColorDialog::DoModal()
{
    IColorDialog* dialog = Services().colorDialog;
    if (!dialog || CDialog::QuitRequested())
        return IDCANCEL;
    auto chosen = dialog->Choose(colour_);
    if (!chosen || CDialog::QuitRequested())
        return IDCANCEL;
    colour_ = *chosen & 0x00FFFFFF;
    return IDOK;
}
