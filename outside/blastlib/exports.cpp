// Stand-in of the defect statement library blastlib. Show with "3;1;0;<object>;<object>;<task>;
// X,Y,height,width" makes (or moves) the defect statement window of the object at that rectangle of
// the screen and answers it; the bare task closes the window and answers 0.

#include "platform/host/PluginExports.h"
#include "platform/text/Encoding.h"

#include <QLabel>
#include <QPointer>
#include <QStringList>

#include <type_traits>

#define BLASTLIB_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

class TFBlastlibObs : public QLabel
{
public:
    TFBlastlibObs() : QLabel(nullptr, Qt::Window | Qt::FramelessWindowHint)
    {
        setObjectName(QStringLiteral("TFBlastlibObs"));
        setAlignment(Qt::AlignTop | Qt::AlignLeft);
        setMargin(6);
    }
};

QPointer<TFBlastlibObs> window;

}   // namespace

BLASTLIB_EXPORT std::intptr_t Show(const char*, const char*, const char*, const char*, const char*, const char*,
                                   const char* task)
{
    const QStringList items = FromWin1251(task ? task : "").split(QLatin1Char(';'));
    if (items.size() < 7 || items[3].trimmed().isEmpty()) {
        delete window.data();
        return 0;
    }
    if (!window)
        window = new TFBlastlibObs();
    window->setText(QStringLiteral("Дефектная ведомость объекта %1: дефектов не записано").arg(items[3].trimmed()));
    const QStringList rect = items[6].split(QLatin1Char(','));
    if (rect.size() == 4)
        window->setGeometry(rect[0].toInt(), rect[1].toInt(), rect[3].toInt(), rect[2].toInt());
    return reinterpret_cast<std::intptr_t>(window.data());
}

static_assert(std::is_same_v<decltype(&Show), ShowFunc>);
