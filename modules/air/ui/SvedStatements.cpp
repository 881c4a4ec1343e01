#include "modules/air/ui/SvedStatements.h"

#include "modules/air/core/DM.h"
#include "modules/air/core/StatementFigures.h"
#include "modules/air/ui/AirColumns.h"
#include "modules/air/ui/NavigatorDocking.h"
#include "modules/air/ui/ReportParts.h"
#include "modules/air/ui/TemplatePrint.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/ui/DBGridColumns.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// "Печать" runs on the enterprise Code as the module's current one, the previous one back after.
void WithCurrentEnterprise(TKvForm* form, const QString& code, const std::function<void()>& body)
{
    const QString previous = CurKODP;
    const auto restore = qScopeGuard([form, previous] { form->SetCurrentKODP(previous); });
    form->SetCurrentKODP(code);
    body();
}

}   // namespace

TReportingYearForm::TReportingYearForm(QObject* caller) : TKvForm(caller)
{
    MakeListReadOnly(this);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Отчетный год"), DocPanel));
    YearBox = new QComboBox(DocPanel);
    YearBox->setObjectName(QStringLiteral("YearBox"));
    YearBox->addItems(ReportingYears(CurYear));
    YearBox->setCurrentText(QString::number(CurYear));
    row->addWidget(YearBox);
    row->addStretch(1);
    auto* layout = static_cast<QVBoxLayout*>(DocPanel->layout());
    layout->insertLayout(layout->indexOf(DBGrid), row);
    connect(YearBox, &QComboBox::activated, this, [this](int index) { ChooseYear(YearBox->itemText(index)); });
}

void TReportingYearForm::ChooseYear(const QString& year)
{
    YearBox->setCurrentText(year);
    SetYearPR(year.toInt());
    yearChanged();
    if (kvDataSet->Active()) {
        kvDataSet->Close();
        kvDataSet->Open();
        kvDataSet->FetchAll();
    }
}

void TReportingYearForm::OpenEnterprise(const QString& code)
{
    SetCurrentKODP(code);
    kvDataSet->Close();
    kvDataSet->Open();
    kvDataSet->FetchAll();
}

// ---- stationary sources ----

TSvedStacIstForm::TSvedStacIstForm(QObject* caller, const QString& openingEnterprise)
    : TReportingYearForm(caller), OpeningEnterprise(openingEnterprise)
{
    setObjectName(QStringLiteral("SvedStacIstForm"));
    setWindowTitle(QStringLiteral("Сведения о стационарных источниках выбросов"));
    kvDataSet->SelectSQL().SetText(QStringLiteral(
        "select a.niz, b.nkiz from b0316 a join b0302 b on b.year_=a.year_ and b.kodp=a.kodp and b.niz=a.niz where "
        "a.kv=0 and a.year_=:YEAR_ and a.kodp=:KODP and coalesce(b.reg,'') starting :REG order by a.niz"));
    AddGridColumn(DBGrid, QStringLiteral("NIZ"), QStringLiteral("Номер источника"), QString(), true)->SetWidth(110);
    AddGridColumn(DBGrid, QStringLiteral("NKIZ"), QStringLiteral("Наименование источника"), QString(), true)->SetWidth(400);
    PrintAct = AddFormAction(this, "PrintAct", QStringLiteral("Печать"), QString(), QKeySequence(Qt::Key_F12));
    AllSubdivisionsAct = AddFormAction(this, "AllSubdivisionsAct", QStringLiteral("Все подразделения"));
    QToolButton* button = AddMenuButton(ToolBar1, "PrintButton", QStringLiteral("Печать"), {PrintAct, AllSubdivisionsAct});
    connect(button, &QToolButton::clicked, this, [this] {
        if (!AllSubdivisionsAct->isVisible())
            PrintActExecute();
    });
    connect(PrintAct, &QAction::triggered, this, [this] { PrintActExecute(); });
    connect(AllSubdivisionsAct, &QAction::triggered, this, [this] { AllSubdivisionsActExecute(); });
    kvDataSet->AfterOpen = [this](TDataSet*) { UpdatePrintItems(); };
    FormCreate();
}

void TSvedStacIstForm::UpdatePrintItems()
{
    AllSubdivisionsAct->setVisible(GetKODP() != OpeningEnterprise);
}

void TSvedStacIstForm::PrintActExecute()
{
    WithCurrentEnterprise(this, GetKODP(), [] { PrintTemplate(QStringLiteral("SvedStIst.dbr"), nullptr, QString()); });
}

void TSvedStacIstForm::AllSubdivisionsActExecute()
{
    WithCurrentEnterprise(this, OpeningEnterprise, [] {
        PrintReportParts({{QStringLiteral("SvedStIst2.dbr")}, {QStringLiteral("SvedStIst3.dbr")}}, {}, TReportFailure::ShowError);
    });
}

// ---- pollutants ----

TSvedZVForm::TSvedZVForm(QObject* caller) : TReportingYearForm(caller)
{
    setObjectName(QStringLiteral("SvedZVForm"));
    setWindowTitle(QStringLiteral("Сведения о выбросах загрязняющих веществ"));
    kvDataSet->SelectSQL().SetText(QStringLiteral(
        "select kdzv, nzv, sum(mos) mos, sum(mog) mog, sum(mos2) mos2, sum(mog2) mog2, sum(rss1) rss1, sum(rsg1) rsg1 "
        "from print316svvbr(:YEAR_,:KODP,:REG) group by kdzv, nzv order by kdzv"));
    AddGridColumn(DBGrid, QStringLiteral("KDZV"), QStringLiteral("Код ЗВ"), QString(), true)->SetWidth(70);
    for (const char* field : {"MOS", "MOG", "MOS2", "MOG2", "RSS1", "RSG1"})
        AddGridColumn(DBGrid, QLatin1String(field), QString(), QString(), true)->SetWidth(100);
    DBGrid->FindColumnByField(QStringLiteral("RSS1"))->SetTitle(QStringLiteral("ПДВ, г/с"));
    DBGrid->FindColumnByField(QStringLiteral("RSG1"))->SetTitle(QStringLiteral("ПДВ, т/год"));
    NameLabel = new QLabel(DocPanel);
    NameLabel->setObjectName(QStringLiteral("NameLabel"));
    auto* layout = static_cast<QVBoxLayout*>(DocPanel->layout());
    layout->insertWidget(layout->indexOf(DBGrid) + 1, new QLabel(QStringLiteral("Наименование ЗВ"), DocPanel));
    layout->insertWidget(layout->indexOf(DBGrid) + 2, NameLabel);
    kvDataSet->AfterScroll = [this](TDataSet* d) { NameLabel->setText(d->FieldByName(QStringLiteral("NZV"))->AsString()); };
    PrintAct = AddFormAction(this, "PrintAct", QStringLiteral("Печать"), QString(), QKeySequence(Qt::Key_F12));
    ToolBar1->addAction(PrintAct);
    connect(PrintAct, &QAction::triggered, this, [this] { PrintActExecute(); });
    connect(HelpAct, &QAction::triggered, this, [] { ShowHelp(QStringLiteral("air\\svzv"), QString()); });
    yearChanged();
    FormCreate();
}

void TSvedZVForm::yearChanged()
{
    const int year = CurYear;
    DBGrid->FindColumnByField(QStringLiteral("MOS"))->SetTitle(YearColumnTitle(year - 1, QStringLiteral("г/с")));
    DBGrid->FindColumnByField(QStringLiteral("MOG"))->SetTitle(YearColumnTitle(year - 1, QStringLiteral("т/год")));
    DBGrid->FindColumnByField(QStringLiteral("MOS2"))->SetTitle(YearColumnTitle(year, QStringLiteral("г/с")));
    DBGrid->FindColumnByField(QStringLiteral("MOG2"))->SetTitle(YearColumnTitle(year, QStringLiteral("т/год")));
}

void TSvedZVForm::PrintActExecute()
{
    DM->LoadEnterpriseName();
    PrintTemplate(QStringLiteral("B316svvbr.dbr"), nullptr, QString());
}

void ShowStationarySourcesWindow()
{
    auto* sources = new TSvedStacIstForm(nullptr, CurKODP);
    RunDockedInNavigator(sources, [sources](const QString& enterprise) { sources->OpenEnterprise(enterprise); });
}

void ShowPollutantStatementWindow()
{
    auto* pollutants = new TSvedZVForm(nullptr);
    RunDockedInNavigator(pollutants, [pollutants](const QString& enterprise) { pollutants->OpenEnterprise(enterprise); });
}
