// kesh-resgen FOLDER: writes the KeshKBRES bundle into FOLDER.
#include "resources/BundleArt.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: kesh-resgen FOLDER\n");
        return 2;
    }
    // WriteBundle returns false and fills error on failure; the message is printed and the exit
    // code is 1, while a wrong argument count exits with 2.
    QString error;
    if (!resart::WriteBundle(args.at(1), &error)) {
        std::fprintf(stderr, "kesh-resgen: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
