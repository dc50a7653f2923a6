// The yardstick of the start-up benchmark: the least a Qt Widgets program
// does to show one picture of the main window's size (the picture named on
// the command line, or a plain 1280 x 660 one).
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QPixmap picture;
    if (argc > 1)
        picture.load(QString::fromLocal8Bit(argv[1]));
    if (picture.isNull()) {
        QImage plain(1280, 660, QImage::Format_RGB32);
        plain.fill(Qt::darkGray);
        picture = QPixmap::fromImage(plain);
    }
    QLabel window;
    window.setPixmap(picture);
    window.show();
    return app.exec();
}
