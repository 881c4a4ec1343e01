#include "modules/waste/ui/form2tp/ListStatusBar.h"

#include <QLabel>
#include <QStatusBar>

namespace waste {

QStatusBar* CreateListStatusBar(QWidget* window, QLabel* (&panels)[4], const QString& countCaption)
{
    auto* bar = new QStatusBar(window);
    bar->setObjectName(QStringLiteral("StatusBar"));
    const QString texts[] = {QStringLiteral("Наименование графы:"), QString(), countCaption, QString()};
    for (int i = 0; i < 4; ++i) {
        panels[i] = new QLabel(texts[i], bar);
        bar->addWidget(panels[i], i == 1 ? 1 : 0);
    }
    return bar;
}

}   // namespace waste
