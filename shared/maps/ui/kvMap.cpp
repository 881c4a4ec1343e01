#include "shared/maps/ui/kvMap.h"

#include "shared/maps/ui/ProxyUnit.h"

#include "platform/text/Exception.h"
#include "shared/data/ErrorMessage.h"

#include <QMessageBox>
#include <QSignalBlocker>
#include <QSlider>

TkvMap::TkvMap(QWidget* parent) : QWidget(parent), ZoomBar(new QSlider(Qt::Horizontal, this))
{
    ZoomBar->setObjectName(QStringLiteral("ZoomBar"));
    ZoomBar->setRange(1, 17);
    ZoomBar->setValue(Zoom());
    ZoomBar->move(10, 10);
    ZoomBar->resize(150, ZoomBar->sizeHint().height());
    connect(ZoomBar, &QSlider::valueChanged, this, [this](int value) {
        if (value == Zoom())
            return;
        try {
            SetZoom(value);
        } catch (const EAbort&) {
        } catch (const Exception& error) {
            ShowErrorMessage(error.Message);
        }
    });
}

void TkvMap::ShowConnectionError(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, this);
    box.exec();
}

bool TkvMap::ShowProxySettings()
{
    return ShowProxyWindow(this);
}

// A level outside the bar's range leaves the bar at its end without moving the level back.
void TkvMap::ZoomStored()
{
    if (ZoomBar->value() == Zoom())
        return;
    const QSignalBlocker blocker(ZoomBar);
    ZoomBar->setValue(Zoom());
}
