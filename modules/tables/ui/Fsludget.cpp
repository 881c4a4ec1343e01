#include "modules/tables/ui/Fsludget.h"

#include "modules/tables/core/ReportRows.h"
#include "modules/tables/core/TablesState.h"
#include "modules/tables/ui/TablesUi.h"

#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"
#include "shared/nav/RFormObj.h"

#include "platform/data/Field.h"
#include "platform/data/FieldClasses.h"
#include "platform/files/IniFile.h"
#include "platform/text/Format.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QDate>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QToolBar>
#include <QToolButton>

namespace tables {

namespace {

const QString B2Caption = QStringLiteral(
    "Отчет о выполнении показателей по охране окружающей среды и рациональному использованию природных ресурсов");
const QString B9Caption =
    QStringLiteral("Отчет о выполнении плана первоочередных мероприятий по обеспечению экологической безопасности");

const QString Roman[] = {QString(), QStringLiteral("I"), QStringLiteral("II"), QStringLiteral("III"), QStringLiteral("IV")};

QString Field(TDataSet& dataSet, const char* name)
{
    return dataSet.FieldByName(QLatin1String(name))->AsString();
}

bool IniReadable()
{
    return !TS.IniPath.isEmpty() && QFileInfo::exists(TS.IniPath);
}

QString ModeKey(int task)
{
    return QStringLiteral("SLUDGE") + QString::number(task);
}

}   // namespace

TFsludget::TFsludget(int task, QWidget* owner) : TIndicatorWindow(TIndicatorKind::PlanReport, owner), task_(task)
{
    setObjectName(QStringLiteral("Fsludget"));
    TableCode = task == 100 || task == 101 ? QStringLiteral("Б2") : QStringLiteral("Б9");
    setWindowTitle(IsB9() ? B9Caption : B2Caption);
    InputAct->setEnabled(false);
    DeleteAct->setEnabled(false);
    KlAct->setVisible(false);
    SumAct = new QAction(QStringLiteral("Суммировать"), this);
    SumAct->setObjectName(QStringLiteral("SumAct"));
    SumAllAct = new QAction(QStringLiteral("Суммировать все"), this);
    SumAllAct->setObjectName(QStringLiteral("SumAllAct"));
    ToolBar->insertAction(DeleteAct, SumAct);
    ToolBar->insertAction(DeleteAct, SumAllAct);

    QuarterMenu = new QMenu(this);
    HalfYearMenu = new QMenu(this);
    const auto addPeriod = [this](QMenu* menu, const QString& text, int nkv, bool yearFact) {
        menu->addAction(text, this, ShowingErrors(this, [this, nkv, yearFact] { ChoosePeriod(nkv, yearFact); }));
    };
    addPeriod(QuarterMenu, QStringLiteral("Год (план)"), 0, false);
    for (int quarter = 1; quarter <= 4; ++quarter)
        addPeriod(QuarterMenu, Roman[quarter] + QStringLiteral(" квартал"), quarter, false);
    addPeriod(QuarterMenu, QStringLiteral("Год (факт)"), 0, true);
    addPeriod(HalfYearMenu, QStringLiteral("Год (план)"), 0, false);
    addPeriod(HalfYearMenu, QStringLiteral("I полугодие"), 2, false);
    addPeriod(HalfYearMenu, QStringLiteral("II полугодие"), 4, false);
    addPeriod(HalfYearMenu, QStringLiteral("Год (факт)"), 0, true);
    PeriodButton = new QToolButton(ToolBar);
    PeriodButton->setObjectName(QStringLiteral("PeriodButton"));
    PeriodButton->setPopupMode(QToolButton::InstantPopup);
    PeriodButton->setText(QStringLiteral("Полугодие"));
    PeriodButton->setMenu(HalfYearMenu);
    ToolBar->insertWidget(PrintAct, PeriodButton);
    PeriodLabel = new QLabel(ToolBar);
    PeriodLabel->setObjectName(QStringLiteral("PeriodLabel"));
    ToolBar->addWidget(PeriodLabel);

    SettingsMenu = new QMenu(this);
    SettingsMenu->addAction(QStringLiteral("квартальная отчетность"), this,
                            ShowingErrors(this, [this] { SwitchMode(true); }));
    SettingsMenu->addAction(QStringLiteral("полугодовая отчетность"), this,
                            ShowingErrors(this, [this] { SwitchMode(false); }));

    connect(FillAct, &QAction::triggered, this, ShowingErrors(this, [this] { Fill(); }));
    connect(SumAct, &QAction::triggered, this, ShowingErrors(this, [this] { SumRow(); }));
    connect(SumAllAct, &QAction::triggered, this, ShowingErrors(this, [this] { SumAll(); }));
    connect(PrintAct, &QAction::triggered, this, ShowingErrors(this, [this] { Print(); }));
    connect(KVGrid1, &QAbstractItemView::doubleClicked, this, ShowingErrors(this, [this] { Fill(); }));

    for (const char* name : {"PLANGK", "PLANGS", "PZNG", "PSUMG", "ZNG", "FSUMG"})
        DS->AddField<TFloatField>(QLatin1String(name), fkCalculated);
    DS->OnCalcFields = [this](TDataSet* dataSet) { calcFields(dataSet); };
    setUpColumns();

    ApplyPeriodMode();
    TS.Nkv = DefaultPeriod(Quarterly, QDate::currentDate().month());
    ApplyPeriodMode();
    applyColumns();
}

void TFsludget::setUpColumns()
{
    SetGridColumns(KVGrid1, {{"NAME", "Наименование показателя", "Наименование показателя", 300},
                             {"EDIZM", "Ед.изм.", "Единица измерения", 60},
                             {"PLANGK", "План(год)", "План на год", 90},
                             {"PLANGS", "План(год)сумма,руб.", "План на год, сумма", 120},
                             {"PZN", "План", "План", 90},
                             {"PSUM", "План.сумма,руб.", "План, сумма", 100},
                             {"ZN", "Факт", "Факт", 90},
                             {"FSUM", "Факт.сумма,руб", "Факт, сумма", 100}});
    for (int column : {2, 3, 5, 7})
        KVGrid1->Column(column)->SetVisible(false);
    for (int column : {2, 3}) {
        KVGrid1->Column(column)->SetReadOnly(true);
        KVGrid1->Column(column)->SetColor(palette().color(QPalette::Midlight));
    }
}

QStringList TFsludget::ValueFields() const
{
    return {QStringLiteral("PZN"), QStringLiteral("PSUM"), QStringLiteral("ZN"), QStringLiteral("FSUM"),
            QStringLiteral("PZNG"), QStringLiteral("PSUMG"), QStringLiteral("ZNG"), QStringLiteral("FSUMG")};
}

void TFsludget::ApplyPeriodMode()
{
    if (IniReadable())
        Quarterly = TIniFile(TS.IniPath).ReadString(QStringLiteral("PARAMS"), ModeKey(task_), QStringLiteral("0")) ==
                    QLatin1String("1");
    if (!Quarterly && (TS.Nkv == 1 || TS.Nkv == 3))
        ++TS.Nkv;   // a quarter without its half-year goes to the half-year that ends with the next one
    PeriodButton->setText(Quarterly ? QStringLiteral("Квартал") : QStringLiteral("Полугодие"));
    PeriodButton->setMenu(Quarterly ? QuarterMenu : HalfYearMenu);
    if (TS.Nkv == 0)
        PeriodLabel->setText(QStringLiteral("Год"));
    else if (Quarterly)
        PeriodLabel->setText(Roman[TS.Nkv] + QStringLiteral(" квартал"));
    else
        PeriodLabel->setText(Roman[TS.Nkv / 2] + QStringLiteral(" полугодие"));
}

void TFsludget::applyColumns()
{
    const bool periodShown = TS.Nkv != 0 || YearFact;
    for (int column : {2, 6})
        KVGrid1->Column(column)->SetVisible(periodShown);
    for (int column : {3, 7})
        KVGrid1->Column(column)->SetVisible(periodShown && IsB9());
    KVGrid1->Column(5)->SetVisible(IsB9());
    const char* const plain[] = {"PZN", "PSUM", "ZN", "FSUM"};
    const char* const totals[] = {"PZNG", "PSUMG", "ZNG", "FSUMG"};
    for (int i = 0; i < 4; ++i)
        KVGrid1->Column(4 + i)->SetFieldName(QLatin1String(YearFact ? totals[i] : plain[i]));
    KVGrid1->ReadOnly = YearFact || TS.ReadOnly;
    PrintAct->setEnabled(TS.Nkv != 0);
    FillAct->setEnabled(!YearFact);
    SumAct->setEnabled(!YearFact);
    SumAllAct->setEnabled(!YearFact);
}

void TFsludget::Opened()
{
    NoSubordinates = DM->GetSQL(QStringLiteral("select count(*) from b0002 where ownerid = :KODP"), {Kodp}).toInt() == 0;
    setWindowTitle(IsB9() ? B9Caption : B2Caption);
    PrintAct->setEnabled(TS.Nkv != 0);
    FitGridColumnToWidth(KVGrid1, 0, 150, 16);
}

void TFsludget::ChoosePeriod(int nkv, bool yearFact)
{
    TS.Nkv = nkv;
    YearFact = yearFact;
    ReopenForPeriod();
}

void TFsludget::ReopenForPeriod()
{
    int np = 0, nr = 0;
    if (DS->Active() && !DS->IsEmpty()) {
        np = DS->FieldByName(QStringLiteral("NP"))->AsInteger();
        nr = DS->FieldByName(QStringLiteral("NR"))->AsInteger();
    }
    DM->PostAndCommit(DS.get(), true);
    DS->Close();
    ApplyPeriodMode();
    applyColumns();
    NameMinimum = 100;
    FitGridColumnToWidth(KVGrid1, 0, NameMinimum, 16);
    if (Kodp.isEmpty())
        return;
    ReopenAt(np, nr);
}

void TFsludget::SwitchMode(bool quarterly)
{
    if (!IniReadable())
        return;
    TIniFile(TS.IniPath).WriteString(QStringLiteral("PARAMS"), ModeKey(task_), quarterly ? QStringLiteral("1") : QStringLiteral("0"));
    ReopenForPeriod();
}

void TFsludget::Scrolled()
{
    const TCellRules rules = IndicatorCellRules(*DS);
    const bool planEditable = !YearFact && rules.ValuesEditable && !TS.ReadOnly;
    const bool hasRow = DS->Active() && !DS->IsEmpty();
    FillAct->setEnabled(hasRow && !YearFact && !TS.ReadOnly && planEditable &&
                        (!Field(*DS, "TEXTSQL").trimmed().isEmpty() || TS.Nkv == 0));
    SumAct->setEnabled(hasRow && planEditable && !NoSubordinates);
    SumAllAct->setEnabled(SumAct->isEnabled());
}

void TFsludget::calcFields(TDataSet* dataSet)
{
    const QVariantList row{TableCode, dataSet->FieldByName(QStringLiteral("NP"))->AsInteger(),
                           dataSet->FieldByName(QStringLiteral("NR"))->AsInteger(), Kodp, Region, TS.Year};
    const std::vector<QVariantList> plan = DM->QueryRows(
        QStringLiteral("select sum(cast(nullif(trim(pzn), '') as numeric(15,4))), sum(cast(nullif(trim(psum), '') as numeric(15,2))) from econsheetzn "
                       "where nt = :NT and np = :NP and nr = :NR and kodp = :KODP and reg starting with :REG "
                       "and year_ = :YEAR_ and per = 0"),
        row);
    dataSet->FieldByName(QStringLiteral("PLANGK"))->SetAsFloat(plan.front().at(0).toDouble());
    dataSet->FieldByName(QStringLiteral("PLANGS"))->SetAsFloat(plan.front().at(1).toDouble());
    if (!YearFact)
        return;
    const bool single = (dataSet->FieldByName(QStringLiteral("PR"))->AsInteger() & 1) != 0;
    const std::vector<QVariantList> totals = DM->QueryRows(
        QStringLiteral("select sum(cast(nullif(trim(pzn), '') as numeric(15,4))), sum(cast(nullif(trim(psum), '') as numeric(15,2))), "
                       "sum(cast(nullif(trim(zn), '') as numeric(15,4))), sum(cast(nullif(trim(fsum), '') as numeric(15,2))) from econsheetzn "
                       "where nt = :NT and np = :NP and nr = :NR and kodp = :KODP and reg %1 :REG "
                       "and year_ = :YEAR_ and per between %2 and 16")
            .arg(single ? QStringLiteral("=") : QStringLiteral("starting with"))
            .arg(single ? 16 : 13),
        row);
    const char* const names[] = {"PZNG", "PSUMG", "ZNG", "FSUMG"};
    for (int i = 0; i < 4; ++i)
        dataSet->FieldByName(QLatin1String(names[i]))->SetAsFloat(totals.front().at(i).toDouble());
}

void TFsludget::Fill()
{
    if (!FillAct->isEnabled() || !DS->Active() || DS->IsEmpty())
        return;
    if (!Field(*DS, "TEXTSQL").trimmed().isEmpty()) {
        FillRowFromSql();
        return;
    }
    if (TS.Nkv != 0)
        return;
    const std::vector<QVariantList> sums = DM->QueryRows(
        QStringLiteral("select sum(cast(nullif(trim(pzn), '') as numeric(15,4))), sum(cast(nullif(trim(psum), '') as numeric(15,2))) from econsheetzn "
                       "where nt = :NT and np = :NP and nr = :NR and kodp = :KODP and reg = :REG and year_ = :YEAR_ "
                       "and per <> 0"),
        {TableCode, DS->FieldByName(QStringLiteral("NP"))->AsInteger(), DS->FieldByName(QStringLiteral("NR"))->AsInteger(),
         Kodp, Region, TS.Year});
    if (DS->State() != dsEdit)
        DS->Edit();
    DS->FieldByName(QStringLiteral("PZN"))->SetAsString(sums.front().at(0).isNull() ? QString() : sums.front().at(0).toString());
    DS->FieldByName(QStringLiteral("PSUM"))->SetAsString(sums.front().at(1).isNull() ? QString() : sums.front().at(1).toString());
    DS->Post();
}

bool TFsludget::FillRowFromSql()
{
    QString statement[4];
    const auto fact = SplitStatements(Field(*DS, "TEXTSQL"));
    statement[0] = fact.first;
    statement[1] = fact.second;
    QString planText = TS.Nkv != 0 ? Field(*DS, "TEXTSQL1") : Field(*DS, "TEXTSQL2");
    if (TS.Nkv == 0) {
        if (planText.trimmed().isEmpty())
            planText = Field(*DS, "TEXTSQL1");
        statement[0].clear();
        statement[1].clear();
    }
    if (planText.trimmed().isEmpty())
        planText = Field(*DS, "TEXTSQL");
    const auto plan = SplitStatements(planText);
    statement[2] = plan.first;
    statement[3] = plan.second;
    TKeyValues keys = Keys();
    keys.Per = Per();
    keys.Nkv = TS.Nkv;
    std::optional<QString> values[4];
    bool any = false;
    for (int i = 0; i < 4; ++i)
        if (!statement[i].trimmed().isEmpty()) {
            values[i] = StatementNumber(statement[i], keys);
            any = any || values[i].has_value();
        }
    if (!any)
        return false;
    if (DS->State() != dsEdit)
        DS->Edit();
    const char* const fields[] = {"ZN", "FSUM", "PZN", "PSUM"};
    for (int i = 0; i < 4; ++i)
        if (values[i])
            DS->FieldByName(QLatin1String(fields[i]))->SetAsString(*values[i]);
    DS->Post();
    return true;
}

void TFsludget::AfterRowPost()
{
    TField* depends = DS->FindField(QStringLiteral("DEPENDS"));
    if (!depends || depends->IsNull())
        return;
    const QPair<int, int> row{DS->FieldByName(QStringLiteral("NP"))->AsInteger(), DS->FieldByName(QStringLiteral("NR"))->AsInteger()};
    if (recomputing_.contains(row))
        return;   // a chain of dependent rows that comes back to a row being recomputed ends here
    const int section = depends->AsInteger();
    if (nesting_ == 0)
        DS->DisableControls();
    ++nesting_;
    recomputing_.insert(row);
    const auto done = qScopeGuard([this, row] {
        recomputing_.remove(row);
        if (--nesting_ == 0)
            DS->EnableControls();
    });
    const QVariant bookmark = QVariantList{row.first, row.second};
    DS->First();
    while (!DS->Eof() && DS->FieldByName(QStringLiteral("NP"))->AsInteger() != section)
        DS->Next();
    if (!DS->Eof()) {
        const QPair<int, int> target{section, DS->FieldByName(QStringLiteral("NR"))->AsInteger()};
        if (!recomputing_.contains(target))
            FillRowFromSql();
    }
    DS->Locate(QStringLiteral("NP;NR"), bookmark, {});
}

bool TFsludget::sumCurrentRow()
{
    const std::vector<QVariantList> sums = DM->QueryRows(
        QStringLiteral("select sum(cast(nullif(trim(zn), '') as numeric(15,4))), sum(cast(nullif(trim(pzn), '') as numeric(15,4))), "
                       "sum(cast(nullif(trim(fsum), '') as numeric(15,2))), sum(cast(nullif(trim(psum), '') as numeric(15,2))) from econsheetzn "
                       "where nt = :NT and np = :NP and nr = :NR and kodp in (select kod from b0002 where ownerid = :KODP) "
                       "and reg starting with :REG and year_ = :YEAR_ and per = :PER"),
        {TableCode, DS->FieldByName(QStringLiteral("NP"))->AsInteger(), DS->FieldByName(QStringLiteral("NR"))->AsInteger(),
         Kodp, Region, TS.Year, Per()});
    const QVariantList& sum = sums.front();
    if (DS->State() != dsEdit)
        DS->Edit();
    const auto put = [this](const char* field, const QVariant& value) {
        if (!value.isNull())
            DS->FieldByName(QLatin1String(field))->SetAsString(FloatToStrPoint(value.toDouble()));
    };
    put("PZN", sum.at(1));
    if (!IsB9() && TS.Nkv == 0) {
        DS->Post();
        return true;
    }
    if (TS.Nkv != 0)
        put("ZN", sum.at(0));
    if (IsB9()) {
        put("PSUM", sum.at(3));
        if (TS.Nkv != 0)
            put("FSUM", sum.at(2));
    }
    DS->Post();
    return true;
}

void TFsludget::SumRow()
{
    if (SumAct->isEnabled() && DS->Active() && !DS->IsEmpty())
        sumCurrentRow();
}

void TFsludget::SumAll()
{
    if (!DS->Active() || DS->IsEmpty())
        return;
    const QVariant position = QVariantList{DS->FieldByName(QStringLiteral("NP"))->AsInteger(),
                                           DS->FieldByName(QStringLiteral("NR"))->AsInteger()};
    for (DS->First(); !DS->Eof(); DS->Next())
        if (SumAllAct->isEnabled())
            sumCurrentRow();
    DS->Locate(QStringLiteral("NP;NR"), position, {});
}

void TFsludget::Print()
{
    DM->PostAndCommit(DS.get(), true);
    if (TS.Variant == 2 || Kodp.isEmpty())
        return;
    const QString label = PeriodLabel->text();
    const QString year = QString::number(TS.Year);
    const auto [position, name] = HeadOfficial(Kodp);
    TIndicatorPrint print;
    print.TableCode = TableCode;
    print.Variables = {QStringLiteral("ZAG1=") + windowTitle(),
                       QStringLiteral("ZAG2=") + DM->GetSQL(QStringLiteral("select pnaz from b0002 where kod = :KOD"), {Kodp}),
                       QStringLiteral("ZAG3=") + label + QLatin1Char(' ') + year + QStringLiteral(" года"),
                       QStringLiteral("Dolj=") + position, QStringLiteral("Fio=") + name};
    TKeyValues keys = Keys();
    const int per = Per();
    if (IsB9()) {
        print.Variables << QStringLiteral("Y1=план за ") + year + QStringLiteral(" год")
                        << QStringLiteral("Y2=") + label + QStringLiteral(" (план)")
                        << QStringLiteral("Y3=") + label + QStringLiteral(" (факт)");
        print.FieldSizes = {20, 2000, 20, 20, 20, 20, 20, 20};
        print.TemplateName = QStringLiteral("Нефтемеры.dbr");
        print.Rows = [keys, per] { return MeasuresReportRows(keys, per); };
    } else {
        print.Variables << QStringLiteral("Y1=план на ") + year + QStringLiteral(" год");
        print.FieldSizes = {20, 2000, 20, 20, 20, 20};
        print.TemplateName = QStringLiteral("Нефтесвод.dbr");
        print.Rows = [keys, per] { return IndicatorsReportRows(keys, per); };
    }
    PrintIndicatorTable(print);
}

}   // namespace tables
