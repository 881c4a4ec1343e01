/*
 * Edits one stored setting, whether the waste fee is calculated at subdivision level only or for
 * every level separately. The window reads CONST row 9001 when built and shows it as one of two
 * radio buttons. Nothing is written until "Ok" runs Apply, which stores the choice and sets the
 * flag that the caller gets back once the modal loop ends.
 */
#include "modules/fees/ui/waste/SetUpPaymentWnd.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/ui/FeeWait.h"

#include "shared/forms/FormControls.h"
#include "shared/forms/ShowHelp.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace feecalc {

TSetUpPaymentWnd::TSetUpPaymentWnd(QWidget* owner) : TVestraForm(owner)
{
    setObjectName(QStringLiteral("SetUpPaymentWnd"));
    setWindowTitle(QStringLiteral("Настройка параметров расчета платы"));
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("Расчет платы для многоуровневых предприятий"), this);
    auto* items = new QVBoxLayout(group);
    // Both buttons have the group box as parent, so Qt makes them mutually exclusive and checking
    // one clears the other.
    SubdivisionsOnly = new QRadioButton(QStringLiteral("плата расчитывается только на уровне подразделений"), group);
    SubdivisionsOnly->setObjectName(QStringLiteral("SubdivisionsOnly"));
    EveryLevel = new QRadioButton(QStringLiteral("плата расчитывается для любого уровня отдельно"), group);
    EveryLevel->setObjectName(QStringLiteral("EveryLevel"));
    items->addWidget(SubdivisionsOnly);
    items->addWidget(EveryLevel);
    layout->addWidget(group);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setObjectName(QStringLiteral("OkButton"));
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    auto* help = new QPushButton(QStringLiteral("Помощь"), this);
    help->setObjectName(QStringLiteral("HelpButton"));
    help->setShortcut(QKeySequence(Qt::Key_F1));
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    layout->addLayout(buttons);

    // Only the value 1, with surrounding spaces ignored, selects the second item; any other value
    // falls back to subdivisions only.
    const bool everyLevel = DM->QueryFirstValue(QStringLiteral("select VAL from CONST where ID = 9001")).trimmed() ==
                            QLatin1String("1");
    (everyLevel ? EveryLevel : SubdivisionsOnly)->setChecked(true);
    connect(ok, &QPushButton::clicked, this, [this] { Apply(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [] {
        OpenHelpFile(FS.HelpFolder + QStringLiteral("help/waste_payment.chm"), QStringLiteral("p14.htm"));
    });
}

void TSetUpPaymentWnd::Apply()
{
    // Deleting first keeps a repeated "Ok" from piling up rows with this ID. For the first item
    // the absence of the row is itself the stored setting.
    DM->ExecSqlText(QStringLiteral("delete from CONST where ID = 9001"));
    if (EveryLevel->isChecked())
        DM->ExecSqlText(QStringLiteral("insert into CONST (ID, TEXT, VAL) values ('9001', 1, 1)"));
    // Set only on this path, so leaving through "Отмена" keeps it false.
    Confirmed = true;
    accept();
}

bool ShowPaymentSetupWindow()
{
    ShowWaitWindow();
    TSetUpPaymentWnd dialog(nullptr);
    // Hidden before exec, which blocks until the dialog closes; otherwise the wait window would
    // stay up during the editing.
    HideWaitWindow();
    dialog.exec();
    return dialog.Confirmed;
}

}   // namespace feecalc
