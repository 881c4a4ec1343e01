// A module library whose Show makes, moves or closes a defect-list window at the rectangle the task
// text ends with ("3;1;0;<data>;X,Y,height,width"); the bare task closes it.

#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <cstdint>

class TDefectListWnd : public QLabel
{
    Q_OBJECT

public:
    TDefectListWnd() : QLabel(nullptr, Qt::Window | Qt::FramelessWindowHint) {}
};

namespace {

QPointer<TDefectListWnd> window;
int calls = 0;

}   // namespace

extern "C" __attribute__((visibility("default"))) std::intptr_t Show(const char*, const char*, const char*,
                                                                     const char* kodp, const char*, const char*,
                                                                     const char* task)
{
    ++calls;
    const QStringList items = QString::fromLatin1(task).split(QLatin1Char(';'));
    if (items.size() < 5 || items[3].isEmpty()) {
        delete window.data();
        return 0;
    }
    if (!window)
        window = new TDefectListWnd();
    window->setText(QStringLiteral("Дефекты объекта %1 предприятия %2").arg(items[3], QString::fromLatin1(kodp)));
    const QStringList rect = items[4].split(QLatin1Char(','));
    window->setGeometry(rect[0].toInt(), rect[1].toInt(), rect[3].toInt(), rect[2].toInt());
    return reinterpret_cast<std::intptr_t>(window.data());
}

extern "C" __attribute__((visibility("default"))) int ShowCalls()
{
    return calls;
}

#include "ForeignWindowLibrary.moc"
