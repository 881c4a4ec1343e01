#include "modules/energy/ui/EquipmentWindows.h"

#include "shared/formula/ui/MLabel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace powerdoc {

TForm4::TForm4(const QString& taskNumber, const QString& task) : TaskNumber(taskNumber), Task(task)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(taskNumber == QLatin1String("254") ? QStringLiteral("Технологическое оборудование")
                                                      : QStringLiteral("Бытовое оборудование"));
    auto* layout = new QVBoxLayout(this);
    layout->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* close = new QPushButton(QStringLiteral("Закрыть"), this);
    close->setObjectName(QStringLiteral("CloseButton"));
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    resize(400, 200);
}

TCalcTE::TCalcTE(const QString& task) : Task(task)
{
    setObjectName(QStringLiteral("CalcTE"));
    setWindowTitle(QStringLiteral("Расход тепловой энергии"));
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("Расход тепловой энергии на отопление здания \nв течении отопительного сезона"), this);
    heading->setAlignment(Qt::AlignCenter);
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPixelSize(13);
    heading->setFont(bold);
    layout->addWidget(heading);

    auto* formula = new TMLabel(this);
    formula->setObjectName(QStringLiteral("Formula"));
    QFont large = formula->font();
    large.setPixelSize(16);
    formula->setFont(large);
    formula->setText(QStringLiteral("Q_h^y=[Q_h-(Q_int+Q_s)*nu*xi]*beta_h"));
    layout->addWidget(formula, 0, Qt::AlignHCenter);
    layout->addWidget(new QLabel(QStringLiteral(",где"), this));

    const QString losses = QStringLiteral("общие теплопотери здания через наружные  ограж-\nдающие конструкции, МДж, определяемые по");
    const QString gains = QStringLiteral("бытовые теплопоступления в течениии отопи-\nтельного сезона, МДж, определяемые по");
    const struct
    {
        const QString& Text;
        const char* Reference;
    } rows[] = {{losses, "Г.3"}, {gains, "Г.6"}, {losses, "Г.3"}, {losses, ""}, {losses, ""}};
    auto* grid = new QGridLayout;
    int row = 0;
    for (const auto& line : rows) {
        auto* symbol = new TMLabel(this);
        symbol->setText(QStringLiteral("Q_h"));
        grid->addWidget(symbol, row, 0, Qt::AlignTop);
        grid->addWidget(new QLabel(line.Text, this), row, 1);
        auto* reference = new QLabel(QString::fromUtf8(line.Reference), this);
        // The colour of an active window's caption gradient.
        reference->setStyleSheet(QStringLiteral("color: #b9d1ea"));
        grid->addWidget(reference, row, 2, Qt::AlignBottom);
        ++row;
    }
    layout->addLayout(grid);
    layout->addStretch(1);
}

void ShowEquipmentKindsWindow(const QString& taskNumber, const QString& task)
{
    TForm4 window(taskNumber, task);
    window.ShowModal();
}

void ShowHeatConsumptionWindow(const QString& task)
{
    TCalcTE window(task);
    window.ShowModal();
}

}   // namespace powerdoc
