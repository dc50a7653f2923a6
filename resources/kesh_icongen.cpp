// kesh-icongen FOLDER NAME: writes the program's icon as FOLDER/<side>x<side>/apps/NAME.png
// in the sizes a desktop's icon theme looks for, drawn as the window's icon is.
#include "platform/gui/ProgramIcon.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: kesh-icongen FOLDER NAME\n");
        return 2;
    }
    for (const int side : {16, 24, 32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(args.at(1)).arg(side);
        const QString file = folder + QLatin1Char('/') + args.at(2) + QStringLiteral(".png");
        if (!QDir().mkpath(folder) || !ProgramIconPicture(side).save(file)) {
            std::fprintf(stderr, "kesh-icongen: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
