/*
 * Builds a one-page window in which the current waste's anti-accident measures are edited in a
 * single memo. The constructor adds the actions and the memo to the panels of the base window,
 * then calls UpdateData, which fills the waste list and the measure rows for the anti-accident
 * page alone. StampNewRow gives a new measure row its keys from the waste that is current at that
 * moment.
 */
#include "modules/waste/ui/measures/AntiFailureWaste.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/measures/MeasureSql.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/ui/DBMemo.h"

#include <QFormLayout>
#include <QLabel>
#include <QToolBar>

namespace waste {

namespace {

const QString AntiFailureCaption = QStringLiteral("Сведения о противоаварийных мероприятиях при обращении с опасными отходами");

}   // namespace

TAntiFailure1Wnd::TAntiFailure1Wnd(QObject* owner, const QString& projectId)
    : TMarkedWasteWnd(owner, projectId, AntiFailureCaption)
{
    setObjectName(QStringLiteral("AntiFailure1Wnd"));
    setWindowTitle(AntiFailureCaption);
    SetHeading(AntiFailureCaption);
    connect(PrintAct, &QAction::triggered, this, ShowingErrors(this, [this] {
        PrintMeasures(QStringLiteral("Лимиты_Авария2.dbr"));
    }));
    BuildFileMenu({CheckAct, PeriodAct, FindAct, PrintAct});
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (QAction* tool : {CheckAct, PeriodAct, FindAct, PrintAct})
        ToolBar->addAction(tool);
    AddCloseButton();

    auto* memoPanel = new QWidget(this);
    auto* form = new QFormLayout(memoPanel);
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(QStringLiteral("Сведения о противо- \r\nаварийных мероприятиях:"), NewMeasureMemo(memoPanel, "SV"));
    RightLayout->addWidget(memoPanel, 1);
    // There are no tabs here, so the legend is fixed to the anti-accident page's texts.
    const TMeasurePageTexts texts = MeasurePageTexts(AntiAccidentPage);
    SetLegend(texts.Unmarked, texts.Marked);
    // Comes last, when the memo already exists to show the rows being opened.
    UpdateData();
}

TAntiFailure1Wnd::~TAntiFailure1Wnd() = default;

void TAntiFailure1Wnd::UpdateData()
{
    OpenLists(AntiAccidentWasteList(Scope), AntiAccidentRows(ProjectId));
}

void TAntiFailure1Wnd::StampNewRow(TDataSet* row)
{
    // The row is tied to the current waste by ID_WASTE, and to the scope by mode, project and
    // year.
    StampMeasureRow(row, DM->NewId(), CurrentText(Wastes, "ID_WASTE"), AntiAccidentMeasures, ProjectId, Scope.Year);
}

}   // namespace waste
