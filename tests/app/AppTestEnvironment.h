// What every test of the program shares: one Qt application with the
// platform wired, one application object with plain-colour art, and helpers
// for bundles on disk.
#pragma once

#include "app/mainwindow/CQerlApp.h"

#include <QColor>
#include <QCoreApplication>
#include <QEventLoop>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

namespace apptest {

// Plain colours of the test art: background, hover, selected or bar.
inline const QColor kBackground(40, 40, 40);
inline const QColor kHover(0, 200, 0);
inline const QColor kSelected(200, 0, 0);

// Fills every bitmap field with plain art of a fitting size.
void InstallTestArt(CQerlApp& app);

// Writes "<id>.png" for each id into folder, in the size the id's window
// needs and the colour of its role.
void WriteBundle(const QString& folder, const std::vector<UINT>& ids);

inline void ProcessPending()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace apptest
