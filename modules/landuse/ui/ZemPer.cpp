#include "modules/landuse/ui/ZemPer.h"

#include "platform/text/Convert.h"
#include "platform/ui/MaskEdit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace landuse {

TFZemPer::TFZemPer(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FZemPer"));
    setWindowTitle(QStringLiteral("Укажите период"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(282, 150);
    auto* grid = new QGridLayout(this);
    const auto yearEdit = [this](const char* name) {
        auto* edit = new TMaskEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->SetEditMask(QStringLiteral("0000;0;_"));
        edit->setMaxLength(4);
        return edit;
    };
    grid->addWidget(new QLabel(QStringLiteral("Начало периода (год)"), this), 0, 0);
    MaskEdit1 = yearEdit("MaskEdit1");
    grid->addWidget(MaskEdit1, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Конец периода (год)"), this), 1, 0);
    MaskEdit2 = yearEdit("MaskEdit2");
    grid->addWidget(MaskEdit2, 1, 1);
    auto* buttons = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("Выполнить"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Отмена"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    grid->addLayout(buttons, 2, 0, 1, 2);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    MaskEdit1->setFocus();
}

void TFZemPer::PresetYears(int year)
{
    MaskEdit1->setText(QString::number(year - 4));
    MaskEdit2->setText(QString::number(year));
}

int TFZemPer::StartYear() const
{
    return StrToIntDef(MaskEdit1->text().trimmed(), 0);
}

int TFZemPer::EndYear() const
{
    return StrToIntDef(MaskEdit2->text().trimmed(), 0);
}

}   // namespace landuse
