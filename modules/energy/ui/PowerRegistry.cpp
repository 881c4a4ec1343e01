#include "modules/energy/ui/PowerRegistry.h"

#include "modules/energy/ui/NewPaspForm.h"
#include "modules/energy/ui/PassportPrint.h"
#include "modules/energy/ui/PowerShow.h"
#include "modules/energy/ui/SelectKODPForm.h"

#include "shared/data/MDM.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/DTree.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/IntervalDlg.h"
#include "shared/forms/RegionTreeLoad.h"
#include "shared/grids/FitGridColumns.h"
#include "shared/grids/KVGrid.h"
#include "shared/objpar/ObjParTab.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/text/PeriodCalendar.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace powerdoc {

namespace {

// The passport's state as the list shows it; another code shows nothing.
const QString StateColumn = QStringLiteral(
    "trim(case a.STATE when 0 then 'Новый' when 1 then 'Введен' when 2 then 'Отправлен' when 3 then 'Принят' "
    "when 4 then 'Проведен' when 5 then 'Ошибочен' end) STATESTR");
const QString ListColumns = QStringLiteral(
    "select a.*, (select SNAZ from B0002 where KOD = a.KODP) ORGNAME, (select NAME from OBJSTR where ID = a.BUILDID) BUILDNAME, "
    "(select VAL from OBJ_PAR where ID = a.BUILDID and PARID = 74 and TYP = 1 and VARIANT = 0 and BLKNUM = -1) IZNOS, ");
// The enterprises of the work context's group in the region, or every one of the region.
const QString GroupJoin = QStringLiteral(" join SPISOKLEVREG(:KODP, :REG, 0) b on a.KODP = b.KODP where ");
const QString RegionJoin = QStringLiteral(" join SPISOKKR b on a.KODP = b.KODP where b.NGDU starting with :REG and ");

constexpr int PassportTypeSetting = 180000;
constexpr int RefreshingParameter = 991;
const int PassportTasks[] = {1820, 1830};

}   // namespace

TPowerRegistry::TPowerRegistry(const QString& name, const QString& caption, const QString& kodp, const QString& region,
                               int year)
{
    setObjectName(name);
    setWindowTitle(caption);
    SetWorkContext(kodp, region, year);
    QVBoxLayout* layout = CreateDocPanel();
    auto* top = new QToolBar(DocPanel);
    top->setObjectName(QStringLiteral("ToolBar1"));
    ServiceButton = AddBarButton(top, "ServiceButton", QStringLiteral("Сервис"));
    ServiceMenu = new QMenu(ServiceButton);
    ServiceButton->setMenu(ServiceMenu);
    ServiceButton->setPopupMode(QToolButton::InstantPopup);
    AddBarButton(top, "HelpButton", QStringLiteral("Помощь"))->setEnabled(false);
    connect(AddBarButton(top, "ExitButton", QStringLiteral("Выход")), &QToolButton::clicked, this, [this] { close(); });
    layout->addWidget(top);

    auto* splitter = new QSplitter(DocPanel);
    layout->addWidget(splitter, 1);
    RegionTree = new TDataTree(splitter);
    RegionTree->setObjectName(QStringLiteral("RegionTree"));
    RegionTree->RegTree = true;
    RightPanel = new QWidget(splitter);
    auto* right = new QVBoxLayout(RightPanel);
    right->setContentsMargins(0, 0, 0, 0);
    auto* listAndParameters = new QSplitter(Qt::Vertical, RightPanel);
    Grid = new TKVGrid(listAndParameters);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->ReadOnly = true;
    auto* dock = new QWidget(listAndParameters);
    dock->setObjectName(QStringLiteral("DockPanel"));
    auto* dockLayout = new QVBoxLayout(dock);
    dockLayout->setContentsMargins(0, 0, 0, 0);
    right->addWidget(listAndParameters, 1);
    splitter->setStretchFactor(1, 3);

    List = CreateDataSet();
    List->Name = QStringLiteral("List");
    source_ = new TDataSource(List);
    Grid->SetDataSource(source_);
    List->AfterScroll = [this](TDataSet*) {
        if (following_)
            showParameters();
    };

    Parameters = new TObjParTab(this);
    Parameters->setWindowTitle(QStringLiteral("Параметры"));
    Parameters->SetAutoDocing(true);
    Parameters->ManualDock(dock);
    Parameters->SetOnParamChanged([this](const QString& uid) { ParamChanged(uid); });
    connect(RegionTree, &QTreeWidget::currentItemChanged, this, [this] { ReadList(); });

    const TDateTime today = Date();
    PeriodStart = StartOfYearOf(today);
    PeriodEnd = EndOfYearOf(today);
    resize(1000, 700);
}

void TPowerRegistry::ParamChanged(const QString& uid)
{
    if (mdm::DM->GetSQL(QStringLiteral("select PARID from OBJ_PAR where UID = ?"), {uid}).toInt() == RefreshingParameter)
        relocate(List->Active() && !List->IsEmpty() ? List->FieldByName(QStringLiteral("ID"))->AsString() : QString());
}

TPowerRegistry::~TPowerRegistry()
{
    delete DocPanel.data();   // the grid goes before its data source
    delete source_;
}

QString TPowerRegistry::selectedRegion() const
{
    const QTreeWidgetItem* node = RegionTree->currentItem();
    return node ? TDataTree::NodeData(node) : QString();
}

void TPowerRegistry::ReadList()
{
    List->Close();
    if (!RegionTree->currentItem())
        return;
    List->SelectSQL().SetText(ListColumns + StateColumn + QStringLiteral(" from EN_PASP_BUILD a") +
                              (KODP().isEmpty() ? RegionJoin : GroupJoin) + rowsCondition() + QLatin1Char('\n') + OrderLine);
    if (!KODP().isEmpty())
        List->Params().ParamByName(QStringLiteral("KODP")).SetAsString(KODP());
    List->Params().ParamByName(QStringLiteral("REG")).SetAsString(selectedRegion());
    bindConditions();
    List->Open();
    ResizeColumns();
    showParameters();
}

void TPowerRegistry::ResizeColumns()
{
    FitGridColumns(Grid, Weights);
    Parameters->ResizeColumns();
}

void TPowerRegistry::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    ResizeColumns();
}

void TPowerRegistry::relocate(const QString& id)
{
    following_ = false;
    List->ReQuery();
    if (!id.isEmpty())
        List->Locate(QStringLiteral("ID"), id, {});
    following_ = true;
    showParameters();
}

void TPowerRegistry::showParameters()
{
    const bool row = List->Active() && !List->IsEmpty();
    const auto field = [this, row](const char* name) { return row ? List->FieldByName(QLatin1String(name))->AsString() : QString(); };
    Parameters->SetMainTask(QString::number(parameterTask()));
    Parameters->SetObjectID(field("BUILDID"));
    Parameters->SetKODP(field("KODP"));
    Parameters->SetRegion(Reg());
    Parameters->SetObjType(1);
    Parameters->SetVariant(field("VARIANT"));
    Parameters->SetYearText(QString::number(YearOf(PeriodStart)));
    Parameters->OpenParamTab();
    Parameters->ResizeColumns();
}

void TPowerRegistry::done(int result)
{
    FreeDockedWindow(Parameters);
    TVestraForm::done(result);
}

TPaspReestrForm::TPaspReestrForm(const QString& kodp, const QString& region, int year)
    : TPowerRegistry(QStringLiteral("PaspReestrForm"), QStringLiteral("Реестр паспортов зданий"), kodp, region, year)
{
    Weights = {1, 1, 2, 2, 1};
    ServiceMenu->addAction(QStringLiteral("Загрузка XML"), this, [this] { ShowPassportLoader(this); });

    auto* upper = new QHBoxLayout;
    upper->addWidget(new QLabel(QStringLiteral("Тип паспорта"), DocPanel));
    TypeBox = new QComboBox(DocPanel);
    TypeBox->setObjectName(QStringLiteral("TypeBox"));
    TypeBox->addItems({QStringLiteral("Энергетический паспорт здания"), QStringLiteral("Технический паспорт здания")});
    upper->addWidget(TypeBox);
    upper->addWidget(new QLabel(QStringLiteral("Период"), DocPanel));
    auto* periodButton = new QToolButton(DocPanel);
    periodButton->setObjectName(QStringLiteral("PeriodButton"));
    periodButton->setText(QStringLiteral("..."));
    upper->addWidget(periodButton);
    PeriodLabel = new QLabel(DocPanel);
    PeriodLabel->setObjectName(QStringLiteral("PeriodLabel"));
    upper->addWidget(PeriodLabel, 1);
    static_cast<QVBoxLayout*>(DocPanel->layout())->insertLayout(1, upper);

    auto* bar = new QToolBar(RightPanel);
    bar->setObjectName(QStringLiteral("ToolBar2"));
    connect(AddBarButton(bar, "NewButton", QStringLiteral("Новый паспорт")), &QToolButton::clicked, this, [this] { NewPassport(); });
    connect(AddBarButton(bar, "OpenButton", QStringLiteral("Открыть паспорт")), &QToolButton::clicked, this,
            [this] { OpenPassport(); });
    QToolButton* print = AddBarButton(bar, "PrintButton", QStringLiteral("Печать"));
    PrintMenu = new QMenu(print);
    print->setMenu(PrintMenu);
    print->setPopupMode(QToolButton::InstantPopup);
    static_cast<QVBoxLayout*>(RightPanel->layout())->insertWidget(0, bar);

    const std::pair<const char*, const char*> columns[] = {{"STATESTR", "Статус"},
                                                           {"KOD", "Рег. номер"},
                                                           {"ORGNAME", "Организация"},
                                                           {"BUILDNAME", "Объект"},
                                                           {"DATEO", "Дата формирования"}};
    for (const auto& [field, title] : columns)
        AddGridColumn(Grid, QLatin1String(field), QString::fromUtf8(title));
    Grid->OnTitleClick = [this](TColumn* column) {
        for (int i = 0; i < Grid->Columns().Count(); ++i)
            if (Grid->Columns()[i] == column)
                SortByColumn(i);
    };
    connect(TypeBox, &QComboBox::activated, this, [this] { TypeChanged(); });
    connect(periodButton, &QToolButton::clicked, this, [this] { ChoosePeriod(); });
}

int TPaspReestrForm::CurrentTask() const
{
    return PassportTasks[std::max(0, TypeBox->currentIndex())];
}

void TPaspReestrForm::SetInit()
{
    const int stored = mdm::DM->GetIntSQL(QStringLiteral("select VAL from CONST where ID = ?"), 0, {PassportTypeSetting});
    TypeBox->setCurrentIndex(stored < 0 || stored >= TypeBox->count() ? 0 : stored);
    LoadRegionTree(Reg(), *RegionTree, 0);
    PeriodLabel->setText(DescribePeriodInWords(PeriodStart, PeriodEnd));
    TypeChanged();
}

void TPaspReestrForm::TypeChanged()
{
    Parameters->SetMainTask(QString::number(CurrentTask()));
    ReadList();
    buildPrintMenu();
}

QString TPaspReestrForm::rowsCondition() const
{
    return QStringLiteral("a.VARIANT <> 0 and a.TASK = :TASK and (a.DATEO between :D1 and :D2 or a.DATEO is null)");
}

void TPaspReestrForm::bindConditions()
{
    List->Params().ParamByName(QStringLiteral("TASK")).SetAsInteger(CurrentTask());
    List->Params().ParamByName(QStringLiteral("D1")).SetAsDate(PeriodStart);
    List->Params().ParamByName(QStringLiteral("D2")).SetAsDate(PeriodEnd);
}

void TPaspReestrForm::ChoosePeriod()
{
    if (SelectPeriodWithPresets(PeriodStart, PeriodEnd) == 0)
        ReadList();
    PeriodLabel->setText(DescribePeriodInWords(PeriodStart, PeriodEnd));
}

void TPaspReestrForm::SortByColumn(int column)
{
    const QString id = List->Active() && !List->IsEmpty() ? List->FieldByName(QStringLiteral("ID"))->AsString() : QString();
    SortIndicator = std::abs(SortIndicator) - 1 == column ? -SortIndicator : column + 1;
    // The state's text sorts by its code.
    QString field = Grid->Columns()[column]->FieldName();
    field = field == QLatin1String("STATESTR") ? QStringLiteral("a.STATE") : field;
    OrderLine = QStringLiteral(" ORDER BY ") + field + (SortIndicator <= 0 ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
    ReadList();
    if (!id.isEmpty())
        List->Locate(QStringLiteral("ID"), id, {});
}

void TPaspReestrForm::OpenPassport()
{
    if (!List->Active() || List->IsEmpty())
        return;
    const QString id = List->FieldByName(QStringLiteral("ID"))->AsString();
    Openers().Run(QStringLiteral("ShowPassportsWindow"),
                  {QString::number(CurrentTask()), List->FieldByName(QStringLiteral("KODP"))->AsString(), Reg(), YearS(), id}, -1);
    ReadList();
    List->Locate(QStringLiteral("ID"), id, {});
}

void TPaspReestrForm::NewPassport()
{
    const QString id = ShowNewPassportWindow(this, QString::number(CurrentTask()), KODP(), Reg());
    if (!id.isEmpty())
        relocate(id);
}

void TPaspReestrForm::buildPrintMenu()
{
    PrintMenu->clear();
    PrintIds.clear();
    for (const QVariantList& row :
         mdm::DM->QueryRows(QStringLiteral("select ID, SNAME from OBJ_PRINTDOC where TASK = ? order by ID"), {CurrentTask()})) {
        const QString id = row.value(0).toString();
        PrintIds << id;
        PrintMenu->addAction(row.value(1).toString(), this, [this, id] { PrintForm(id); });
    }
}

void TPaspReestrForm::PrintForm(const QString& id)
{
    if (id.trimmed().isEmpty() || !List->Active() || List->IsEmpty())
        return;
    PrintPassportForm(id.trimmed(), List->FieldByName(QStringLiteral("BUILDID"))->AsString(),
                      List->FieldByName(QStringLiteral("VARIANT"))->AsString());
}

void TPaspReestrForm::done(int result)
{
    mdm::DM->ExecSQL(QStringLiteral("update or insert into CONST (ID, TEXT, VAL, OUT) values (?, ?, ?, 0) matching (ID)"),
                     {PassportTypeSetting, QStringLiteral("Тип паспорта при входе в реестр паспортов"), TypeBox->currentIndex()});
    TPowerRegistry::done(result);
}

TObjReestrForm::TObjReestrForm(const QString& kodp, const QString& region, int year)
    : TPowerRegistry(QStringLiteral("ObjReestrForm"), QStringLiteral("Реестр объектов"), kodp, region, year)
{
    Weights = {1, 1, 0};
    OrderLine.clear();
    AddGridColumn(Grid, QStringLiteral("ORGNAME"), QStringLiteral("Организация"));
    AddGridColumn(Grid, QStringLiteral("BUILDNAME"), QStringLiteral("Объект"));
    AddGridColumn(Grid, QStringLiteral("IZNOS"), QStringLiteral("Износ объекта"))->SetWidth(100);
}

void TObjReestrForm::SetInit()
{
    LoadRegionTree(Reg(), *RegionTree, 0);
    ReadList();
}

QString TObjReestrForm::rowsCondition() const
{
    return QStringLiteral("a.VARIANT = 0");
}

void ShowPassportRegistry(const QString& kodp, const QString& region, int year)
{
    TPaspReestrForm window(kodp, region, year);
    window.SetInit();
    window.setWindowState(Qt::WindowMaximized);
    window.ShowModal();
}

void ShowObjectRegistry(const QString& kodp, const QString& region, int year)
{
    TObjReestrForm window(kodp, region, year);
    window.SetInit();
    window.setWindowState(Qt::WindowMaximized);
    window.ShowModal();
}

}   // namespace powerdoc
