/*
 * Shows, edits and prints one of six economic tables of the passport, picked by a task number from
 * a constant array. The base window supplies the dataset DS, the grid and the actions; Scrolled
 * enables those actions for the current row, and the handlers AddRows and FillValue then work from
 * that same row. New rows take their section settings from the row under the cursor, and a filled
 * value comes from the statement stored in the row. Kodp, Region and TS.Year say whose values are
 * meant, while the navigator RF receives the has-data marks and the criteria filter.
 */
#include "modules/tables/ui/FEconsheetT.h"

#include "modules/tables/core/ReportRows.h"
#include "modules/tables/core/TablesState.h"
#include "modules/tables/ui/FEconsheetFilt.h"
#include "modules/tables/ui/TablesUi.h"

#include "shared/data/KLObj.h"
#include "shared/data/ModuleSettings.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"
#include "shared/nav/RFormObj.h"

#include "platform/data/Field.h"
#include "platform/host/PluginExports.h"
#include "platform/text/Encoding.h"
#include "platform/ui/MessageBoxes.h"

#include "platform/data/Params.h"
#include "platform/text/Format.h"

#include <QAction>
#include <QRegularExpression>
#include <QMessageBox>
#include <QScopeGuard>

namespace tables {

namespace {

const QString Names = QStringLiteral("Наименование показателей");
const QString YearValues = QStringLiteral("Показатели по годам");
// Tables 2.1 to 2.3 print through this template and 6.1.1 to 6.3.1 through the next one, so a
// change to either template file shows in three reports.
const QString Table21 = QStringLiteral("Таблица 2.1.dbr");
const QString Table611 = QStringLiteral("Таблица 6.1.1.dbr");

// PassportTable turns a task into an index here, so the entries must keep the order of tasks 2 to
// 7. The strings above have to stay defined before the array: objects at namespace scope are
// initialised in their order within the source file, and the entries copy them.
const TPassportTable Tables[] = {
    {QStringLiteral("2.1"), QStringLiteral("Таблица 2.1 - Капитальные затраты на ООС по источникам финансирования"), Names,
     QStringLiteral("Капитальные затраты по годам, тыс.руб."), Table21},
    {QStringLiteral("2.2"), QStringLiteral("Таблица 2.2 - Текущие затраты на охрану ОС"), Names,
     QStringLiteral("Текущие затраты по годам, тыс.руб."), Table21},
    {QStringLiteral("2.3"), QStringLiteral("Таблица 2.3 - Плата за пользование природными ресурсами"), Names,
     QStringLiteral("Сумма платы по годам, тыс.руб."), Table21},
    {QStringLiteral("6.1.1"), QStringLiteral("Таблица 6.1.1 - Производственные показатели"), Names, YearValues, Table611},
    {QStringLiteral("6.2.1"), QStringLiteral("Таблица 6.2.1 - Экономические показатели"), Names, YearValues, Table611},
    {QStringLiteral("6.3.1"), QStringLiteral("Таблица 6.3.1 - Использование природных ресурсов"),
     QStringLiteral("Наименование ресурсов"), YearValues, Table611},
};

QString Text(TDataSet& dataSet, const char* name)
{
    return dataSet.FieldByName(QLatin1String(name))->AsString();
}

int Number(TDataSet& dataSet, const char* name)
{
    return dataSet.FieldByName(QLatin1String(name))->AsInteger();
}

}   // namespace

const TPassportTable* PassportTable(int task)
{
    // Showing and printing lead to the same entry: tasks 3 and 23 both give index 1, table 2.2.
    // Task 1 gives -1, tasks 8 to 21 give 6 to 19 and task 28 gives 6, so all of these end as
    // nullptr.
    const int index = task >= 22 ? task - 22 : task - 2;
    return index >= 0 && index < 6 && (task <= 7 || task >= 22) && task <= 27 ? &Tables[index] : nullptr;
}

// The caller must pass a task that PassportTable knows, because its result is dereferenced to bind
// Table. The reference points into the static array, so it stays valid for the window's whole
// life.
TFEconsheetT::TFEconsheetT(int task, QWidget* owner)
    : TIndicatorWindow(TIndicatorKind::Passport, owner), Table(*PassportTable(task))
{
    setObjectName(QStringLiteral("FEconsheetT"));
    TableCode = Table.Code;
    setWindowTitle(Table.Caption);
    InputAct->setEnabled(!TS.ReadOnly);
    DeleteAct->setEnabled(!TS.ReadOnly);
    SetGridColumns(KVGrid1, {{"NAME", "Наименование показателя", "Наименование показателя", 442},
                             {"EDIZM", "Ед.изм.", "Единица измерения", 86},
                             {"ZN", "Значение", "Значение", 90}});
    connect(InputAct, &QAction::triggered, this, ShowingErrors(this, [this] { AddRows(); }));
    connect(FillAct, &QAction::triggered, this, ShowingErrors(this, [this] { FillValue(); }));
    connect(PrintAct, &QAction::triggered, this, ShowingErrors(this, [this] { Print(); }));
}

TFEconsheetT::~TFEconsheetT()
{
    // Null until SetFilter first makes the dialog, and deleting null does nothing. A QObject
    // deleted ahead of its parent leaves the parent's child list, so it is not deleted a second
    // time.
    delete FilterDialog;
}

// Sets the actions again for the row under the cursor. PR other than 0 marks a row whose section
// takes rows of the enterprise's own, so adding and deleting depend on it; the classifier needs NR
// and a KL reference, filling needs a statement in TEXTSQL. With no row, or in read-only mode, all
// four are off.
void TFEconsheetT::Scrolled()
{
    const bool hasRow = DS->Active() && !DS->IsEmpty();
    const bool listRow = hasRow && Number(*DS, "PR") != 0 && !TS.ReadOnly;
    InputAct->setEnabled(listRow);
    DeleteAct->setEnabled(listRow);
    KlAct->setEnabled(hasRow && Number(*DS, "NR") != 0 && !Text(*DS, "KL").isEmpty() && !TS.ReadOnly);
    FillAct->setEnabled(hasRow && !Text(*DS, "TEXTSQL").trimmed().isEmpty() && !TS.ReadOnly);
}

void TFEconsheetT::AfterRowDeleted()
{
    if (DS->IsEmpty())
        RF->SetHasData(Kodp, false);
}

void TFEconsheetT::AddRows()
{
    // The action's enabled state repeats the decision made in Scrolled, so a direct call is held
    // to the same PR and read-only conditions as the button.
    if (!DS->Active() || DS->IsEmpty() || !InputAct->isEnabled())
        return;
    // Pending edits are stored before the row is read, since both branches below end by reopening
    // the dataset.
    DM->PostAndCommit(DS.get(), true);
    TNewRow row;
    row.TableCode = TableCode;
    row.Section = Number(*DS, "NP");
    row.Kodp = Kodp;
    row.Unit = Text(*DS, "EDIZM");
    row.Typ = Number(*DS, "TYP");
    row.Pr = Number(*DS, "PR");
    row.Row = NextRowNumber(TableCode, row.Section, Kodp);
    // KL is a semicolon-separated reference: item 1 names the classifier, item 3 the field that
    // gives the name, item 4 a filter with key parameters. An empty KL means a typed row, so one
    // row without code or name is inserted and the cursor placed on it.
    const QString reference = Text(*DS, "KL");
    if (reference.isEmpty()) {
        InsertRowDefinition(row);
        DM->MainTR.CommitRetaining();
        ReopenAt(row.Section, row.Row);
        return;
    }
    TKLObj* catlib = DM->Catlib();
    if (!catlib)
        return;
    // Closes the classifier on every way out from here, including the return when nothing is
    // chosen and an exception during the inserts.
    const auto close = qScopeGuard([catlib] { catlib->Functions.CloseKl(); });
    const QString classifier = GetDelimitedItem(reference, QLatin1Char(';'), 1);
    const QString nameField = GetDelimitedItem(reference, QLatin1Char(';'), 3);
    const QString filter = SubstituteKeyParams(GetDelimitedItem(reference, QLatin1Char(';'), 4), Keys());
    catlib->Functions.SetFactory(ToWin1251(Kodp).constData());
    QByteArray answer(ShowKlMBufferSize, '\0');
    unsigned char none[1] = {0};
    const int count = catlib->Functions.ShowKlM(ToWin1251(DBUser).constData(), ToWin1251(DBPassword).constData(),
                                                ToWin1251(DBName).constData(), ToWin1251(classifier).constData(),
                                                answer.data(), TS.ReadOnly ? 0 : 1, TS.ReadOnly ? 0 : 1,
                                                ToWin1251(filter).constData(), none);
    if (count <= 0)
        return;
    const QStringList codes = FromWin1251(answer.constData()).split(QRegularExpression(QStringLiteral("[\r\n]+")),
                                                                     Qt::SkipEmptyParts);
    // The answer holds one code per line. Each chosen code becomes a row with the next number: if
    // NextRowNumber gave 4, three codes take 4, 5 and 6 and the counter ends at 7, hence the minus
    // one when reopening at the last row added. One commit after the loop covers them all.
    for (const QString& code : codes) {
        row.Kod = code;
        row.Name = catlib->GetKlMValue(nameField, code);
        InsertRowDefinition(row);
        ++row.Row;
    }
    DM->MainTR.CommitRetaining();
    ReopenAt(row.Section, row.Row - 1);
    RF->SetHasData(Kodp, true);
}

void TFEconsheetT::FillValue()
{
    if (!DS->Active() || DS->IsEmpty())
        return;
    TkvIBDataSet& query = DM->DS1;
    query.Close();
    query.SelectSQL().SetText(Text(*DS, "TEXTSQL"));
    // A parameter is bound just when the row's statement names it, so a statement without REG runs
    // even with no region selected. A named KODP or REG with nothing to put in it stops the fill
    // with a message, before the query is opened.
    if (TParam* kodp = FindQueryParam(&query, QStringLiteral("KODP"))) {
        if (Kodp.isEmpty()) {
            QMessageBox::warning(this, QStringLiteral("Сообщение"), QStringLiteral("Не выбрано предприятие!"));
            return;
        }
        kodp->SetAsString(Kodp);
    }
    if (TParam* region = FindQueryParam(&query, QStringLiteral("REG"))) {
        if (Region.isEmpty()) {
            QMessageBox::warning(this, QStringLiteral("Сообщение"), QStringLiteral("Не выбран регион!"));
            return;
        }
        region->SetAsString(Region);
    }
    if (TParam* year = FindQueryParam(&query, QStringLiteral("YEAR_")))
        year->SetAsInteger(TS.Year);
    query.Open();
    const auto close = qScopeGuard([&query] { query.Close(); });
    if (query.IsEmpty())
        return;
    // The first column of the first record is the value. Going through a number settles the
    // separator, so "12,5" is stored as "12.5". An empty result has already returned above and
    // leaves the old ZN in place.
    const QString value = FloatToStrPoint(StrToFloatDefPointOrComma(query.Fields()[0]->AsString(), 0));
    if (DS->State() != dsEdit)
        DS->Edit();
    DS->FieldByName(QStringLiteral("ZN"))->SetAsString(value);
    DS->Post();
}

bool TFEconsheetT::HasData(const QString& region, const QString& kodp, const QString& year) const
{
    // The values carry no names and follow the order of the parameters in the text, which is why
    // kodp is given twice, for KODP and for KODP2.
    return DM->GetSQL(QStringLiteral("select count(*) from econsheet a left join econsheetzn b on b.nt = a.nt "
                                     "and b.np = a.np and b.nr = a.nr and b.kodp = :KODP and b.reg = :REG "
                                     "and b.year_ = :YEAR_ where a.nt = :NT and a.kodp in ('0', :KODP2)"),
                      {kodp, region, year.toInt(), TableCode, kodp})
               .toInt() > 0;
}

void TFEconsheetT::SetFilter(const QString& factory, bool tooMany)
{
    if (!FilterDialog)
        FilterDialog = new TFEconsheetFilt(this);
    FilterDialog->setWindowTitle(tooMany ? QStringLiteral("Количество предприятий>") + QString::number(RF->MaxFetch) +
                                               QStringLiteral(". Выберите природопользователей")
                                         : QStringLiteral("Выберите природопользователей"));
    // Cancelling or accepting without a condition leaves the navigator's present filter as it was.
    // Otherwise the condition and the factory are set first, so that both are in place when the
    // filter is switched on.
    if (FilterDialog->exec() != QDialog::Accepted || FilterDialog->Condition.isEmpty())
        return;
    RF->FilterAll = FilterDialog->Condition;
    RF->Factory = factory;
    RF->SetFilterUse(true);
}

void TFEconsheetT::Print()
{
    DM->PostAndCommit(DS.get(), true);
    if (Kodp.isEmpty())
        return;
    TIndicatorPrint print;
    print.TableCode = TableCode;
    // Five years ending with the current one: for 2024, Y1 is 2020 and Y5 is 2024.
    for (int i = 1; i <= 5; ++i)
        print.Variables << QStringLiteral("Y%1=%2").arg(i).arg(TS.Year - 5 + i);
    print.Variables << QStringLiteral("ZAG1=") + windowTitle() << QStringLiteral("ZAG2=") + Table.Zag2
                    << QStringLiteral("ZAG3=") + Table.Zag3;
    print.FieldSizes = {2000, 20, 20, 20, 20, 20, 2000};
    print.TemplateName = Table.TemplateName;
    const TKeyValues keys = Keys();
    const QString code = TableCode;
    // The keys and the code are captured by value, so the row source does not depend on the window
    // or on this call's locals.
    print.Rows = [code, keys] { return PassportReportRows(code, keys); };
    PrintIndicatorTable(print);
}

}   // namespace tables
