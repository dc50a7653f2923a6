// The KeshKBRES bundle: every picture any DeviceType loads, drawn by id.
#pragma once

#include <QImage>
#include <QString>

namespace resart {

// The picture of id as the bundle stores it; null when no DeviceType loads id.
QImage RenderBitmap(int id);

// Writes every picture as "<id>.png" into folder, which is created when
// missing. On failure returns false with a message in error.
bool WriteBundle(const QString& folder, QString* error);

} // namespace resart
