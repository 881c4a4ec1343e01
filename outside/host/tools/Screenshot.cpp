// Saves a picture of the whole screen of the current display as PNG, after an optional delay:
//   vestra_screenshot <file.png> [milliseconds]
// Used to check how the host window looks under a virtual X server.

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: vestra_screenshot <file.png> [milliseconds]\n");
        return 2;
    }
    if (argc > 2)
        QThread::msleep(QByteArray(argv[2]).toULong());
    const QPixmap picture = QGuiApplication::primaryScreen()->grabWindow(0);
    return !picture.isNull() && picture.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
