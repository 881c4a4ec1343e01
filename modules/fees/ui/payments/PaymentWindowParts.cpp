#include "modules/fees/ui/payments/PaymentWindowParts.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/core/payments/AccountOperations.h"
#include "modules/fees/core/payments/ArrivalWriter.h"
#include "modules/fees/ui/FeeMessages.h"
#include "modules/fees/ui/SiblingLibraries.h"
#include "modules/fees/ui/payments/NamedWidget.h"
#include "modules/fees/ui/payments/PersonalAccountWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/IntervalDlg.h"
#include "shared/forms/VestraForm.h"
#include "shared/grids/KVGrid.h"

#include "platform/text/DateTime.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QStatusBar>
#include <QVBoxLayout>

namespace feecalc {

TkvIBDataSet* CreateModuleDataSet(TVestraForm* form, const char* name, const QString& table)
{
    TkvIBDataSet* rows = form->CreateDataSet();
    rows->Name = QString::fromLatin1(name);
    rows->SetDatabase(&DM->MainDB);
    rows->SetTransaction(&DM->MainTR);
    if (!table.isEmpty()) {
        rows->SetTablename(table);
        rows->AutoGen = true;
    }
    rows->CanEdit = rows->CanInsert = rows->CanDelete = !FS.ReadOnly;
    return rows;
}

TKVGrid* CreateModuleGrid(QWidget* parent, TDataSource* source, std::initializer_list<TGridColumnSpec> columns)
{
    auto* grid = new TKVGrid(parent);
    grid->setObjectName(QStringLiteral("Grid"));
    grid->ReadOnly = FS.ReadOnly;
    AddGridColumns(grid, columns);
    grid->SetDataSource(source);
    return grid;
}

void OpenWithStatements(TkvIBDataSet* rows, const TAccountStatements& statements, const QString& update)
{
    rows->Close();
    rows->CloseAndClearSql();
    rows->SelectSQL().SetText(statements.Select);
    if (!update.isEmpty())
        rows->ModifySQL().SetText(update);
    for (const auto& [name, value] : statements.Values)
        rows->Params().ParamByName(name).SetValue(value);
    rows->Open();
}

bool AskListPeriod(QDate& start, QDate& end)
{
    TDateTime first = DateFromQt(start);
    TDateTime last = DateFromQt(end);
    if (SelectPeriodWithPresets(first, last) != 0)
        return false;
    start = DateToQt(first);
    end = DateToQt(last);
    FS.Year = QString::number(end.year());
    return true;
}

TListStatusBar AddListStatusBar(QWidget* form, QVBoxLayout* layout, TKVGrid* grid, bool withSum)
{
    auto* bottom = new QStatusBar(form);
    bottom->addWidget(new QLabel(QStringLiteral("Наименование графы:"), form));
    TListStatusBar bar{Named(new QLineEdit(form), "ColumnName"), Named(new QLabel(form), "CountLabel"),
                       Named(new QLabel(form), "SumLabel")};
    bar.ColumnName->setReadOnly(true);
    bar.ColumnName->setFrame(false);
    grid->SetColumnLabel(bar.ColumnName);
    bottom->addWidget(bar.ColumnName, 1);
    bottom->addWidget(new QLabel(QStringLiteral("  Всего записей:"), form));
    bar.CountLabel->setMinimumWidth(80);
    bar.CountLabel->setAlignment(Qt::AlignCenter);
    bottom->addWidget(bar.CountLabel);
    if (withSum) {
        bottom->addWidget(new QLabel(QStringLiteral("На сумму:"), form));
        bar.SumLabel->setMinimumWidth(150);
        bottom->addWidget(bar.SumLabel);
    } else {
        bar.SumLabel->hide();
    }
    layout->addWidget(bottom);
    QLineEdit* columnName = bar.ColumnName;
    QObject::connect(qApp, &QApplication::focusChanged, columnName, [form, grid, columnName](QWidget*, QWidget* now) {
        if (now && now != grid && form->isAncestorOf(now))
            columnName->setText(now->toolTip());
    });
    return bar;
}

QLabel* AddHintStatusBar(QWidget* form, QVBoxLayout* layout)
{
    auto* status = new QStatusBar(form);
    status->addWidget(new QLabel(QStringLiteral("Наименование графы:"), form));
    auto* hint = Named(new QLabel(form), "HintLabel");
    status->addWidget(hint, 1);
    layout->addWidget(status);
    QObject::connect(qApp, &QApplication::focusChanged, hint, [form, hint](QWidget*, QWidget* now) {
        if (now && form->isAncestorOf(now))
            hint->setText(now->toolTip());
    });
    return hint;
}

TPaymentKindRows AddPaymentKindRows(QWidget* form, QGridLayout* grid, TDataSource* source)
{
    const auto edit = [form, source](const char* field, bool readOnly = false) {
        return BoundEdit(form, source, QString::fromLatin1(field), readOnly || FS.ReadOnly);
    };
    grid->addWidget(new QLabel(QStringLiteral("Сумма:"), form), 0, 0);
    grid->addWidget(edit("AMOUNT", true), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Платеж за:"), form), 1, 0);
    TPaymentKindRows rows{Named(new QComboBox(form), "KindBox"),
                          Named(new QLabel(QStringLiteral("квартал:"), form), "QuarterLabel"),
                          Named(new QComboBox(form), "QuarterBox")};
    rows.KindBox->addItems(ArrivalKindItems());
    grid->addWidget(rows.KindBox, 1, 1);
    grid->addWidget(rows.QuarterLabel, 1, 2);
    rows.QuarterBox->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                               QStringLiteral("год")});
    grid->addWidget(rows.QuarterBox, 1, 3);
    grid->addWidget(edit("PYEAR"), 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("г."), form), 1, 5);
    return rows;
}

QGroupBox* PayerRequisitesGroup(QWidget* form, TDataSource* source)
{
    const auto edit = [form, source](const char* field, bool readOnly = false) {
        return BoundEdit(form, source, QString::fromLatin1(field), readOnly || FS.ReadOnly);
    };
    auto* payer = new QGroupBox(QStringLiteral("Плательщик"), form);
    auto* payerForm = new QFormLayout(payer);
    payerForm->addRow(QStringLiteral("№ счета:"), edit("ACOUNT"));
    payerForm->addRow(QStringLiteral("БИК:"), edit("BIK"));
    payerForm->addRow(QStringLiteral("№ корреспондентского счета или субсчета:"), edit("AKCOUNT"));
    payerForm->addRow(QStringLiteral("Статус налогоплательщика:"), edit("PSTATUS", true));
    payerForm->addRow(QStringLiteral("№ платежного поручения:"), edit("NMB_PAYORDER"));
    return payer;
}

void FitColumnToFreeWidth(TKVGrid* grid, int column)
{
    int others = 0;
    for (int i = 0; i < grid->Columns().Count(); ++i)
        if (i != column)
            others += grid->Columns()[i]->Width();
    const int free = grid->viewport()->width() - others - 24;
    if (free > 0)
        grid->Columns()[column]->SetWidth(free);
}

void CurrentMonthOfModuleYear(QDate& start, QDate& end)
{
    const int year = FS.Year.toInt() > 0 ? FS.Year.toInt() : QDate::currentDate().year();
    start = QDate(year, QDate::currentDate().month(), 1);
    end = start.addMonths(1).addDays(-1);
}

void TellPayerNotRegistered(QWidget* parent, const QString& name)
{
    Show(parent, QMessageBox::Warning, QStringLiteral("Внимание..."),
         name.trimmed() + QStringLiteral(" нет в списке природопользователей.\nЛицевой счет природопользователя отсутствует."));
}

namespace {

// The nature user of the INN; none told under "Внимание...".
QString FindPayerOrSay(QWidget* parent, const QString& inn, const QString& name)
{
    const QString code = DM->FindFactoryByInn(inn.trimmed(), QString());
    if (code.isEmpty())
        TellPayerNotRegistered(parent, name);
    return code;
}

}   // namespace

void OpenPayerAccount(QWidget* parent, const QString& inn, const QString& name, const QString& rowId,
                      const QString& territory)
{
    const QString code = FindPayerOrSay(parent, inn, name);
    if (code.isEmpty())
        return;
    const QString previous = FS.Kodp;
    const auto restore = qScopeGuard([previous] { FS.Kodp = previous; });
    FS.Kodp = code;
    ShowPersonalAccountWindow(rowId, QString(), false, territory);
}

QString RegionOkatoOfCode(const QString& region)
{
    const QString okato =
        PeekFirstValue(QStringLiteral("select OKATO from klreg where KOD = :pKOD"), {region}).trimmed();
    return region.size() == 2 ? okato.left(2) : okato;
}

QStringList PickTerritoryCodes(bool multiple, bool oktmo)
{
    QStringList codes;
    if (multiple)
        codes = PickManyFromClassifier(QStringLiteral("klokato"));
    else if (const QString code = PickFromClassifier(QStringLiteral("klokato")).trimmed(); !code.isEmpty())
        codes << code;
    CloseClassifier();
    if (oktmo)
        for (QString& code : codes)
            code = PeekFirstValue(QStringLiteral("select OKTMO from klokato where kod = :pKOD"), {code});
    codes.removeAll(QString());
    return codes;
}

void ShowPayerInformation(QWidget* parent, const QString& inn, const QString& name)
{
    const QString code = FindPayerOrSay(parent, inn, name);
    if (!code.isEmpty())
        ShowGeneralInformation(code);
}

QString PickTerritoryCode(bool oktmo)
{
    return PickTerritoryCodes(false, oktmo).value(0);
}

void PopUpTerritoryKinds(QWidget* parent, const std::function<void(int)>& select)
{
    QMenu menu(parent);
    menu.addAction(QStringLiteral("Код по ОКАТО"));
    QAction* oktmo = menu.addAction(QStringLiteral("Код по ОКТМО"));
    if (QAction* chosen = menu.exec(QCursor::pos()))
        select(chosen == oktmo ? 1 : 0);
}

bool TemplateFilePresent(QWidget* parent, const QString& name)
{
    const QString path = FS.ModuleFolder + QStringLiteral("шаблоны/") + name;
    if (QFile::exists(path))
        return true;
    Show(parent, QMessageBox::Critical, QStringLiteral("Ошибка..."),
         QStringLiteral("Отсутствует шаблон ") + QDir::toNativeSeparators(path));
    return false;
}

bool EnterMovesFocusBack(QWidget* form, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    if (QWidget* previous = form->focusWidget() ? form->focusWidget()->previousInFocusChain() : nullptr)
        previous->setFocus(Qt::BacktabFocusReason);
    return true;
}

}   // namespace feecalc
