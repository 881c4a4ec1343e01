#include "modules/ecopassport/ui/tables/SoilPollutionWnd.h"

#include "modules/ecopassport/core/tables/ProductionTables.h"
#include "modules/ecopassport/ui/tables/ListWindowParts.h"
#include "modules/ecopassport/ui/tables/TableServices.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/HeaderPanels.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

namespace naturecard {

namespace {

// The concentration and area edits of field N.
QGroupBox* FieldBox(int field, TDataSource* source, QWidget* parent)
{
    auto* box = new QGroupBox(QStringLiteral("Поле № %1").arg(field), parent);
    auto* layout = new QGridLayout(box);
    layout->addWidget(new QLabel(QStringLiteral("мг/кг:"), box), 0, 0);
    layout->addWidget(BoundEdit(box, source, QStringLiteral("FC%1").arg(field), false), 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("площадь,\r\n га:"), box), 1, 0);
    layout->addWidget(BoundEdit(box, source, QStringLiteral("FA%1").arg(field), false), 1, 1);
    return box;
}

}   // namespace

TwT47::TwT47(QWidget* parent) : TPassportListForm(parent)
{
    setObjectName(QStringLiteral("wT47"));
    setWindowTitle(QStringLiteral("Фактическая концентрация вредных веществ в почвах возможного загрязнения, таблица 4.7"));
    setMinimumSize(630, 470);
    kvDataSet->SetTablename(QStringLiteral("TABLE47"));
    kvDataSet->PostAfterEdit = true;

    DelAct->disconnect(this);
    connect(AddAct, &QAction::triggered, this, ShowingErrors(this, [this] { AddActExecute(); }));
    connect(DelAct, &QAction::triggered, this, ShowingErrors(this, [this] { DelActExecuteAsking(); }));
    CopyAct = AddFormAction(this, "CopyAct", QStringLiteral("Копировать"), QString(), QKeySequence(Qt::CTRL | Qt::Key_Insert));
    ChooseAct = AddFormAction(this, "ChooseAct", QStringLiteral("Выбор"));
    PrintAct = AddFormAction(this, "PrintAct", QStringLiteral("Печать"), QString(), QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(CopyAct, &QAction::triggered, this, ShowingErrors(this, [this] { CopyActExecute(); }));
    connect(ChooseAct, &QAction::triggered, this, ShowingErrors(this, [this] { ChooseActExecute(); }));
    connect(PrintAct, &QAction::triggered, this, ShowingErrors(this, [this] { PrintActExecute(); }));
    TopToolBar->clear();
    QMenu* file = AddMenuButton(this, TopToolBar, QStringLiteral("Файл"));
    for (QAction* action : {AddAct, CopyAct, ChooseAct, DelAct, PrintAct, CloseAct})
        file->addAction(action);
    for (QAction* action : {AddAct, CopyAct, DelAct, PrintAct, CloseAct})
        ToolBar1->addAction(action);

    auto* halves = new QSplitter(this);
    auto* left = new QWidget(halves);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(0);
    Header = NewGroupedHeader(left, {QStringLiteral("Наименование вредного вещества"), QStringLiteral("Нормы ПДК, мг/кг"),
                                     QStringLiteral("Всего загрязнено, га")},
                              {});
    Header->setObjectName(QStringLiteral("Header"));
    leftLayout->addWidget(Header);
    DBGrid = ListGrid("DBGrid", DataSource, left,
                      {{"NAME", "Наименование вредного вещества", "Наименование вредного вещества", 200},
                       {"PDK", "Нормы ПДК, мг/кг", "Нормы ПДК, мг/кг", 80},
                       {"TOTAL", "Всего загрязнено, га", "Всего загрязнего, га", 80}});
    DBGrid->SetOptions(TGridOptions(dgEditing) | dgIndicator | dgTabs);   // the header panels title it
    leftLayout->addWidget(DBGrid, 1);
    for (int column = 0; column < 3; ++column)
        DBGrid->Column(column)->SetReadOnly(true);
    DBGrid->OnDblClick = [this](QObject*) {
        if (DBGrid->SelectedIndex() == 0)
            ShowingErrors(this, [this] { ChooseActExecute(); })();
    };
    // the polluted total stands out: bold on the highlight colour
    DBGrid->OnGetCellParams = [this](QObject*, TField* field, QFont& font, QColor& fontColor, QColor& background, bool) {
        if (!field || field->FieldName.compare(QLatin1String("TOTAL"), Qt::CaseInsensitive) != 0)
            return;
        font.setBold(true);
        background = palette().color(QPalette::Highlight);
        fontColor = palette().color(QPalette::HighlightedText);
    };
    StretchColumnsOnResize(DBGrid, {{0, {1, 2}, 19}}, Header);
    auto* fields = new QGroupBox(QStringLiteral("Фактическая концентрация и площадь загрязнения"), halves);
    auto* fieldLayout = new QGridLayout(fields);
    auto* irrigation = new QGroupBox(QStringLiteral("Земледельческие поля орошения"), fields);
    auto* irrigationLayout = new QGridLayout(irrigation);
    for (int field = 1; field <= 4; ++field)
        irrigationLayout->addWidget(FieldBox(field, DataSource, irrigation), 0, field - 1);
    fieldLayout->addWidget(irrigation, 0, 0, 1, 4);
    fieldLayout->addWidget(FieldBox(5, DataSource, fields), 1, 0);
    fieldLayout->addWidget(FieldBox(6, DataSource, fields), 1, 1);
    fieldLayout->setRowStretch(2, 1);
    halves->addWidget(left);
    halves->addWidget(fields);
    halves->setStretchFactor(1, 1);
    AddContent(halves, 1);

    OpenPassportList(kvDataSet, Table47Select(), false);
    setWindowState(windowState() | Qt::WindowMaximized);
}

TwT47::~TwT47()
{
    DetachDataControls(this);
}

void TwT47::AddActExecute()
{
    if (kvDataSet->CanInsert)
        kvDataSet->Append();
}

void TwT47::CopyActExecute()
{
    if (!ReadOnlyMode && kvDataSet->Active() && !kvDataSet->IsEmpty() && kvDataSet->State() == dsBrowse &&
        !kvDataSet->FieldByName(QStringLiteral("ID"))->IsNull())
        CopyRowAndShow(kvDataSet, CopySoilPollutionStatement());
}

void TwT47::DelActExecuteAsking()
{
    DeleteCurrentAsking(this, kvDataSet, QStringLiteral("NAME"));
}

void TwT47::ChooseActExecute()
{
    if (!ReadOnlyMode && kvDataSet->Active())
        StoreClassifierCode(kvDataSet, QStringLiteral("KZP"), QStringLiteral("klzp"));
}

void TwT47::PrintActExecute()
{
    PostPendingRows();
    PrintReportTemplate(QStringLiteral("PASP_T47.dbr"));
}

}   // namespace naturecard
