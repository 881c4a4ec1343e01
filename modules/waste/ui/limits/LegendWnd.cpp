#include "modules/waste/ui/limits/LegendWnd.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

namespace waste {

QColor LimitListColour(TLimitListKind kind)
{
    switch (kind) {
    case TLimitListKind::Subdivisions: return QColor(0x00, 0x66, 0xcc);   // hot light
    case TLimitListKind::OwnObjects: return Qt::blue;
    case TLimitListKind::FeeCalculation: return QColor(0x00, 0x80, 0x80);   // teal
    case TLimitListKind::Electronic: return Qt::red;
    case TLimitListKind::Issued: break;
    }
    return QApplication::palette().color(QPalette::WindowText);
}

TLegendWnd::TLegendWnd()
{
    setObjectName(QStringLiteral("LegendWnd"));
    setWindowTitle(QStringLiteral("Легенда"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    resize(533, 155);
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("Условные обозначения в списке лимитов:"), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    const std::pair<const char*, TLimitListKind> lines[] = {
        {"- лимиты на размещение отходов выданные природопользователю", TLimitListKind::Issued},
        {"- лимиты на размещение отходов выданные на совокупность подразделений природопользователя", TLimitListKind::Subdivisions},
        {"- лимиты на размещение отходов на объектах размещения отходов природопользователя", TLimitListKind::OwnObjects},
        {"- лимиты на размещение отходов загруженные из \"Расчета платы за размещение отходов\"", TLimitListKind::FeeCalculation},
        {"- лимиты, загруженные в электронном виде", TLimitListKind::Electronic},
    };
    for (const auto& [text, kind] : lines) {
        auto* line = new QLabel(QString::fromUtf8(text), this);
        line->setStyleSheet(QStringLiteral("color: %1").arg(LimitListColour(kind).name()));
        layout->addWidget(line);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setObjectName(QStringLiteral("OkButton"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(ok);
    layout->addLayout(buttons);
}

void ShowLegendWnd(int left, int top)
{
    TLegendWnd dialog;
    dialog.move(left, top);
    dialog.exec();
}

}   // namespace waste
