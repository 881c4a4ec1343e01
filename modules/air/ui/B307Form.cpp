#include "modules/air/ui/B307Form.h"

#include "modules/air/core/DM.h"
#include "modules/air/ui/AirColumns.h"
#include "modules/air/ui/ReportParts.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/MessageForm.h"
#include "shared/forms/ModuleDM.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/ui/MessageBoxes.h"

#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A quota not stored yet is inserted, a stored one updated: the data set's update statement is
// switched to the one the row needs.
void WriteQuotaBy(TkvIBDataSet* dataSet, const QString& insertSql, const QString& updateSql, const TKvForm* form,
                  const QString& keyFrom)
{
    TField* kodp = dataSet->FieldByName(QStringLiteral("KODP"));
    if (!kodp->AsString().isEmpty()) {
        TkvIBDataSet::SetSqlTextSilently(dataSet->ModifySQL(), updateSql);
        return;
    }
    kodp->SetAsString(form->GetKODP());
    dataSet->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(CurYear);
    dataSet->FieldByName(QStringLiteral("REG"))->SetAsString(form->GetReg());
    if (!keyFrom.isEmpty())
        dataSet->FieldByName(QStringLiteral("KDZV"))->SetAsVariant(dataSet->FieldByName(keyFrom)->AsVariant());
    TkvIBDataSet::SetSqlTextSilently(dataSet->ModifySQL(), insertSql);
}

}   // namespace

void PrintPollutantList(const QString& templateName)
{
    // The data module of the print: the groups of summation of the enterprise in the region.
    TkvIBDataSet pdv32(&DM->MainDB, &DM->MainTR);
    pdv32.SelectSQL().SetText(QStringLiteral("select * from getgrsum(:KODP,:REG)"));
    std::vector<TReportPart> parts{{templateName}};
    try {
        pdv32.Params().ParamByName(QStringLiteral("KODP")).SetAsString(CurKODP);
        pdv32.Params().ParamByName(QStringLiteral("REG")).SetAsString(CurRegion);
        pdv32.Open();
    } catch (...) {
        FreeMessageWindow();
        return;
    }
    if (!pdv32.IsEmpty())
        parts.push_back({QStringLiteral("TA32.dbr"), &pdv32});
    PrintReportParts(parts, {}, TReportFailure::Silent);
}

TB307F::TB307F(QObject* caller) : TKvForm(caller)
{
    setObjectName(QStringLiteral("B307F"));
    setWindowTitle(QStringLiteral("Квоты по выбросам ЗВ в атмосферу"));
    ShowMessageWindow(QStringLiteral("Подождите, идет чтение данных..."));
    kvDataSet->SelectSQL().SetText(QStringLiteral(
        "select a.kdzv,a.nzv,b.kodp,b.year_,b.reg,mx from printpdv33(:YEAR_,:KODP,:REG) a left join B0307 b on "
        "a.year_=b.year_ and a.kodp=b.kodp and a.reg1=b.REG and a.kdzv=b.kdzv ORDER BY 1"));
    const QString insertSql =
        QStringLiteral("insert into b0307 (year_,kodp,reg,kdzv,mx) values (:YEAR_,:KODP,:REG,:KDZV,:MX)");
    const QString updateSql =
        QStringLiteral("update b0307 set mx=:MX where kodp=:KODP and year_=:YEAR_ and reg=:REG and kdzv=:KDZV");
    kvDataSet->ModifySQL().SetText(updateSql);
    kvDataSet->CanInsert = false;
    kvDataSet->CanDelete = false;
    kvDataSet->BeforePost = [this, insertSql, updateSql](TDataSet*) {
        WriteQuotaBy(kvDataSet, insertSql, updateSql, this, QString());
    };
    kvDataSet->AfterOpen = [](TDataSet* d) { d->FieldByName(QStringLiteral("MX"))->DisplayFormat = QStringLiteral("0.00"); };
    AddGridColumn(DBGrid, QStringLiteral("KDZV"), QStringLiteral("Код ЗВ"), QString(), true)->SetWidth(60);
    AddGridColumn(DBGrid, QStringLiteral("NZV"), QStringLiteral("Наименование загрязняющего вещества"), QString(), true)
        ->SetWidth(360);
    AddGridColumn(DBGrid, QStringLiteral("MX"), QStringLiteral("Доля ПДК"))->SetWidth(80);

    B3071 = CreateDataSet();
    B3071->Name = QStringLiteral("B3071");
    B3071->SelectSQL().SetText(QStringLiteral(
        "select a.grsum,a.gr3,b.kodp,b.year_,b.reg,mx ,B.kdzv from printpdv32(:YEAR_,:KODP,:REG) a left join B03071 b on "
        "a.year_=b.year_ and a.kodp=b.kodp and a.reg1=b.REG and a.grsum=b.kdzv ORDER BY 1"));
    const QString groupInsert =
        QStringLiteral("insert into b03071 (year_,kodp,reg,kdzv,mx) values (:YEAR_,:KODP,:REG,:KDZV,:MX)");
    const QString groupUpdate =
        QStringLiteral("update b03071 set mx=:MX where kodp=:KODP and year_=:YEAR_ and reg=:REG and kdzv=:KDZV");
    B3071->ModifySQL().SetText(groupUpdate);
    B3071->CanInsert = false;
    B3071->CanDelete = false;
    B3071->BeforeOpen = [this](TDataSet* d) { BeforeOpen(d); };
    B3071->BeforePost = [this, groupInsert, groupUpdate](TDataSet*) {
        WriteQuotaBy(B3071, groupInsert, groupUpdate, this, QStringLiteral("GRSUM"));
    };
    B3071->AfterOpen = [](TDataSet* d) { d->FieldByName(QStringLiteral("MX"))->DisplayFormat = QStringLiteral("0.00"); };
    groupSource_ = new TDataSource(B3071);

    RegionPanel = new QLabel(DocPanel);
    RegionPanel->setObjectName(QStringLiteral("RegionPanel"));
    auto* layout = static_cast<QVBoxLayout*>(DocPanel->layout());
    layout->insertWidget(layout->indexOf(DBGrid), RegionPanel);
    layout->addWidget(new QLabel(QStringLiteral("Группы  суммаций"), DocPanel));
    GroupGrid = new TKVGrid(DocPanel);
    GroupGrid->setObjectName(QStringLiteral("GroupGrid"));
    GroupGrid->SetDataSource(groupSource_);
    AddGridColumn(GroupGrid, QStringLiteral("GRSUM"), QStringLiteral("Код группы"), QString(), true)->SetWidth(60);
    AddGridColumn(GroupGrid, QStringLiteral("GR3"), QStringLiteral("Группы веществ, обладающих эффектом суммации"), QString(), true)
        ->SetWidth(360);
    AddGridColumn(GroupGrid, QStringLiteral("MX"), QStringLiteral("Доля ПДК"))->SetWidth(80);
    layout->addWidget(GroupGrid);

    for (QAction* action : {AddAct, DelAct, CopyAct}) {
        action->setVisible(false);
        action->setEnabled(false);
    }
    ToolButton10->setVisible(false);
    PrintAct = AddFormAction(this, "PrintAct", QStringLiteral("Печать"), QString(), QKeySequence(Qt::Key_F12));
    ToolBar2->addAction(PrintAct);
    connect(PrintAct, &QAction::triggered, this, [this] { PrintActExecute(); });

    FormCreate();
    B3071->Open();
    RegionPanel->setText(QStringLiteral("Регион: ") + CurRegionName);
    ApplyReadOnlyMode(B3071);
    FreeMessageWindow();
}

TB307F::~TB307F()
{
    GroupGrid->SetDataSource(nullptr);
    delete groupSource_;
}

void TB307F::PrintActExecute()
{
    std::vector<TReportPart> parts{{QStringLiteral("KVOTI.dbr"), kvDataSet}};
    if (B3071->Active() && !B3071->IsEmpty())
        parts.push_back({QStringLiteral("KVOTI_2.dbr"), B3071});
    PrintReportParts(parts, {QStringLiteral("_Всего=%1").arg(kvDataSet->RecordCount())}, TReportFailure::ShowError);
}

void TB307F::DockedModeChanged(bool docked)
{
    TKvForm::DockedModeChanged(docked);
    YearLabel->setVisible(!docked);
    RegionPanel->setVisible(!docked);
}
