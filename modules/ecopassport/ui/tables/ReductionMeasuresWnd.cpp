#include "modules/ecopassport/ui/tables/ReductionMeasuresWnd.h"

#include "modules/ecopassport/core/tables/AirTables.h"
#include "modules/ecopassport/ui/tables/ListWindowParts.h"
#include "modules/ecopassport/ui/tables/TableServices.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/MessageBoxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

namespace naturecard {

TwT6411::TwT6411(QWidget* parent) : TPassportListForm(parent)
{
    setObjectName(QStringLiteral("wT6411"));
    setWindowTitle(QStringLiteral("Выполнние мероприятий по уменьшению выбросов загрязняющих веществ в атмосферу, таблица 6.4.11"));
    setMinimumSize(500, 300);
    kvDataSet->SetTablename(QStringLiteral("TABLE6411"));
    BindRowActions(this, [this] { AddActExecute(); }, [this] { DelActExecuteAsking(); });
    PrintAct = AddPrintAction(this, [this] { PrintActExecute(); });
    SetListBars(this, {AddAct, DelAct, PrintAct, CloseAct});

    auto* halves = new QSplitter(this);
    auto* left = new QWidget(halves);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(ListCaption(QStringLiteral("Наименование промышленного производства"), left));
    DBGrid = ListGrid("DBGrid", DataSource, left,
                      {{"NPP", "", "Наименование промышленного производства", 200}});
    DBGrid->SetOptions(DBGrid->Options() & ~TGridOptions(dgTitles));
    leftLayout->addWidget(DBGrid);
    auto* right = new QWidget(halves);
    auto* rightLayout = new QGridLayout(right);
    rightLayout->addWidget(ListCaption(QStringLiteral("Мероприятия, выполнение которых предусмотрено в отчетном году"), right),
                           0, 0, 1, 4);
    rightLayout->addWidget(new QLabel(QStringLiteral("Наименование\r\nмероприятия:"), right), 1, 0);
    auto* name = new TDBMemo(right);
    name->setObjectName(QStringLiteral("NAME"));
    name->SetDataSource(DataSource);
    name->SetDataField(QStringLiteral("NAME"));
    rightLayout->addWidget(name, 1, 1, 1, 3);
    AddFieldRow(rightLayout, 2, 0, QStringLiteral("Группа\r\nмероприятий:"), DataSource, QStringLiteral("GROUPM"));
    rightLayout->addWidget(new QLabel(QStringLiteral("Оценка\r\nвыполнения:"), right), 3, 0);
    AssessmentList = CodeList("AssessmentList", MeasureAssessments(), right);
    rightLayout->addWidget(AssessmentList, 3, 1);
    auto* funds = new QGroupBox(QStringLiteral("Использовано (освоено) средств, тыс. руб"), right);
    auto* fundLayout = new QGridLayout(funds);
    AddFieldRow(fundLayout, 0, 0, QStringLiteral("за отчетный\r\nгод:"), DataSource, QStringLiteral("ISPTG"));
    AddFieldRow(fundLayout, 0, 2, QStringLiteral("за прошлый\r\nгод:"), DataSource, QStringLiteral("ISPPG"));
    rightLayout->addWidget(funds, 4, 0, 1, 4);
    auto* reduction = new QGroupBox(QStringLiteral("Уменьшение выбросов, тонн"), right);
    auto* reductionLayout = new QGridLayout(reduction);
    AddFieldRow(reductionLayout, 0, 0, QStringLiteral("ожидаемое\r\n(расчетное):"), DataSource, QStringLiteral("UVR"));
    AddFieldRow(reductionLayout, 0, 2, QStringLiteral("фактически:"), DataSource, QStringLiteral("UVF"));
    rightLayout->addWidget(reduction, 5, 0, 1, 4);
    rightLayout->setRowStretch(6, 1);
    halves->setStretchFactor(1, 1);
    FitNameColumnOnResize(DBGrid, 0);
    AddContent(halves, 1);

    connect(AssessmentList, qOverload<int>(&QComboBox::activated), this, ShowingErrors(this, [this] { AssessmentChosen(); }));
    kvDataSet->AfterScroll = [this](TDataSet*) { showAssessment(); };
    OpenPassportList(kvDataSet, PassportRowsSelect(QStringLiteral("TABLE6411"), QStringLiteral("NPP")), false);
    showAssessment();
    setWindowState(windowState() | Qt::WindowMaximized);
}

TwT6411::~TwT6411()
{
    DetachDataControls(this);
}

void TwT6411::showAssessment()
{
    const QSignalBlocker quiet(AssessmentList);
    const bool shown = kvDataSet->Active() && !kvDataSet->IsEmpty();
    AssessmentList->setCurrentIndex(shown ? (kvDataSet->FieldByName(QStringLiteral("PR"))->AsInteger() == 1 ? 1 : 0) : -1);
}

void TwT6411::AddActExecute()
{
    if (kvDataSet->CanInsert)
        kvDataSet->Append();
}

void TwT6411::DelActExecuteAsking()
{
    DeleteCurrentAsking(this, kvDataSet, QStringLiteral("NPP"));
}

void TwT6411::AssessmentChosen()
{
    if (ReadOnlyMode || !kvDataSet->Active() || kvDataSet->IsEmpty() || AssessmentList->currentIndex() < 0) {
        showAssessment();
        return;
    }
    StoreRowValue(kvDataSet, QStringLiteral("PR"), AssessmentList->currentIndex());
}

void TwT6411::PrintActExecute()
{
    PostPendingRows();
    PrintReportTemplate(QStringLiteral("PASP_T6411.dbr"));
}

}   // namespace naturecard
