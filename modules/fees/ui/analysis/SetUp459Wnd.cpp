#include "modules/fees/ui/analysis/SetUp459Wnd.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/ui/FeeWait.h"
#include "modules/fees/ui/payments/NamedWidget.h"

#include "shared/forms/OpenerTable.h"
#include "shared/forms/ShowHelp.h"

#include "platform/ui/MessageBoxes.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace feecalc {

namespace {

// A row of ten one-character cells with the amount starting in the given cell.
QWidget* AmountCells(QWidget* parent, int first)
{
    auto* row = new QWidget(parent);
    auto* cells = new QHBoxLayout(row);
    cells->setSpacing(1);
    cells->setContentsMargins(0, 0, 0, 0);
    const QString amount = QStringLiteral("1000.00");
    for (int cell = 0; cell < 10; ++cell) {
        auto* box = new QLabel(cell >= first && cell - first < amount.size() ? amount.mid(cell - first, 1) : QString(), row);
        box->setFrameShape(QFrame::Box);
        box->setAlignment(Qt::AlignCenter);
        box->setFixedSize(18, 22);
        cells->addWidget(box);
    }
    return row;
}

}   // namespace

TSetUp459Wnd::TSetUp459Wnd() : TVestraForm(nullptr)
{
    setObjectName(QStringLiteral("SetUp459Wnd"));
    setWindowTitle(QStringLiteral("Настройка"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Расчет платы за негативное воздействие на окружающую среду\n"
                                                "(Приказ №459  от 23.05.2006 г)\nНастройка направления печати "),
                                 this));
    auto* rows = new QGridLayout;
    LeftBox = Named(new QCheckBox(this), "LeftBox");
    RightBox = Named(new QCheckBox(this), "RightBox");
    rows->addWidget(LeftBox, 0, 0);
    rows->addWidget(AmountCells(this, 0), 0, 1);
    rows->addWidget(RightBox, 1, 0);
    rows->addWidget(AmountCells(this, 3), 1, 1);
    layout->addLayout(rows);
    // exactly one box is checked: a click on either sets the other to the opposite state
    connect(LeftBox, &QCheckBox::clicked, this, [this](bool on) { RightBox->setChecked(!on); });
    connect(RightBox, &QCheckBox::clicked, this, [this](bool on) { LeftBox->setChecked(!on); });
    auto* buttons = new QHBoxLayout;
    auto* ok = Named(new QPushButton(QStringLiteral("Ok"), this), "OkButton");
    auto* cancel = Named(new QPushButton(QStringLiteral("Отмена"), this), "CancelButton");
    auto* help = Named(new QPushButton(QStringLiteral("Помощь"), this), "HelpButton");
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, ShowingErrors(this, [this] {
                Save();
                accept();
            }));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [] {
        OpenHelpFile(FS.HelpFolder + QStringLiteral("help/waste_payment.chm"), QStringLiteral("p15.htm"));
    });
}

void TSetUp459Wnd::Save()
{
    // the delete and the insert go together, so the setting is never lost half-way
    const bool right = RightBox->isChecked();
    DM->RunAsOneUnit([right] {
        DM->ExecQuerySQL(QStringLiteral("delete from CONST where ID=459"));
        if (right)
            DM->ExecQuerySQL(QStringLiteral("insert into CONST (ID,TEXT,VAL) values (459,'459 приказ (0-число справа, 1- "
                                            "слева)',1)"));
    });
}

void ShowSetUp459Window()
{
    ShowWaitWindow();
    TSetUp459Wnd window;
    const bool right = DM->QueryFirstValue(QStringLiteral("select val from CONST where ID=459")).trimmed() == QLatin1String("1");
    window.RightBox->setChecked(right);
    window.LeftBox->setChecked(!right);
    HideWaitWindow();
    window.exec();
}

void RegisterSetUp459Window(TOpenerTable& openers)
{
    openers.Register(QStringLiteral("ShowSetUp459Window"), [](const QVariantList&) {
        ShowSetUp459Window();
        return QVariant(1);
    });
}

}   // namespace feecalc
