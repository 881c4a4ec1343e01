#include "modules/landuse/ui/LandAllotmentPage.h"

#include "modules/landuse/core/BoundaryPoints.h"
#include "modules/landuse/core/LandLists.h"
#include "modules/landuse/core/LandNumbering.h"
#include "modules/landuse/core/LandSelections.h"
#include "modules/landuse/core/LanduseDM.h"
#include "modules/landuse/core/LanduseState.h"
#include "modules/landuse/ui/LandCodeBox.h"
#include "modules/landuse/ui/LandMapPanel.h"
#include "modules/landuse/ui/LandPlanPage.h"
#include "modules/landuse/ui/LanduseMn.h"
#include "modules/landuse/ui/OutsideStarters.h"
#include "modules/landuse/ui/SiblingLibraries.h"
#include "modules/landuse/ui/WindowRoutines.h"
#include "modules/landuse/ui/ZemGrafView.h"

#include "shared/data/RegisterSites.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QScopeGuard>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace landuse {

namespace {

const QList<QPair<int, QString>>& Categories = LandCategories();
const QList<QPair<int, QString>>& RightKinds = LandRightKinds();
const QList<QPair<int, QString>> RightStates = {
    {0, QStringLiteral("используется правообладателем")},
    {1, QStringLiteral("сдан в аренду (субаренду)")},
    {2, QStringLiteral("не используется")},
};
const QList<QPair<int, QString>> PlotKinds = {{0, QStringLiteral("существующий")}, {1, QStringLiteral("проектируемый")}};
const QList<QPair<int, QString>> Bases = {
    {0, QStringLiteral("Разрешение")}, {1, QStringLiteral("Распоряжение")}, {2, QStringLiteral("Акт")}};

constexpr int ReserveLand = 7;
constexpr int ReserveLandUse = 7000;
constexpr int ProtectedLand = 4;
constexpr int Lessee = 5;
constexpr int LetOut = 1;

// The captions of the lessor page by the plot's kind of right; none hides the page.
struct TLessorTexts
{
    const char *Tab, *Term, *Lease, *Before;
    bool RentRate;
};

std::optional<TLessorTexts> LessorTexts(int rightKind)
{
    switch (rightKind) {
    case 3:
        return TLessorTexts{"Собственность", "Срок передачи", "Данные о собственнике и условиях передачи в пользование",
                            "Свойства земли до передачи в пользование", false};
    case Lessee:
        return TLessorTexts{"Арендодатель", "Срок аренды", "Данные об аренде", "Свойства земли до передачи в аренду", true};
    case 6:
        return TLessorTexts{"Сервитут", "Срок передачи", "Данные о сервитуте", "Свойства земли до начала сервитута", false};
    default:
        return std::nullopt;
    }
}


QString Text(TkvIBDataSet& data, const char* name)
{
    return data.Active() && !data.IsEmpty() ? data.FieldByName(QLatin1String(name))->AsString() : QString();
}

}   // namespace

TLandAllotmentPage::TLandAllotmentPage(TFLanduseMn& owner) : QWidget(owner.PageControl1), owner_(owner)
{
    setObjectName(QStringLiteral("AllotmentPage"));
    suchi = owner.NewTopLevelData(QStringLiteral("ZEMUCH"));
    PlotsSource.SetDataSet(suchi.get());
    pruchi = owner.NewDetailData(QStringLiteral("ZEMUCHPRED"), &PlotsSource,
                                 QStringLiteral("select * from ZEMUCHPRED where ID1 = :ID order by ID"));
    ogri = owner.NewDetailData(QStringLiteral("ZEMOGR"), &PlotsSource,
                               QStringLiteral("select * from ZEMOGR where ID1 = :ID order by ID"));
    karti = owner.NewDetailData(QStringLiteral("ZEMKART"), &PlotsSource,
                                QStringLiteral("select * from ZEMKART where ID1 = :ID order by ID"));
    SheetsSource.SetDataSet(karti.get());
    privi = owner.NewDetailData(QStringLiteral("LANDUSERIV"), &SheetsSource,
                                QStringLiteral("select * from LANDUSERIV where ID1 = :ID order by NPOZ"));
    HoldersSource.SetDataSet(pruchi.get());
    RestrictionsSource.SetDataSet(ogri.get());
    SegmentsSource.SetDataSet(privi.get());

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* split = new QSplitter(Qt::Horizontal, this);
    layout->addWidget(split);
    auto* plots = new QWidget(split);
    auto* plotsLayout = new QVBoxLayout(plots);
    plotsLayout->setContentsMargins(0, 0, 0, 0);
    plotsLayout->addWidget(new QLabel(QStringLiteral("Кадастровые номера участков"), plots));
    QToolBar* plotBar = NewTextBar(plots);
    PlotInputAct = AddBarAction(this, plotBar, QStringLiteral("Ввод"), "PlotInputAct");
    PlotDeleteAct = AddBarAction(this, plotBar, QStringLiteral("Удалить"), "PlotDeleteAct");
    InfoAct = AddBarAction(this, plotBar, QStringLiteral("Доп.инф."), "PlotInfoAct");
    CadastreAct = AddBarAction(this, plotBar, QStringLiteral("Публичная кадастровая карта"), "CadastreAct");
    plotsLayout->addWidget(plotBar);
    PlotGrid = new TKVGrid(plots);
    PlotGrid->setObjectName(QStringLiteral("PlotGrid"));
    PlotGrid->ReadOnly = true;
    PlotGrid->SetDataSource(&PlotsSource);
    SetGridColumns(PlotGrid, {{"KADNUM", "Кадастровый №", "Кадастровый № участка, части участка", 160}});
    plotsLayout->addWidget(PlotGrid, 1);

    PageControl2 = new QTabWidget(split);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    PageControl2->addTab(buildGeneral(), QStringLiteral("Общие сведения"));
    PageControl2->addTab(buildPrevious(), QStringLiteral("Предыдущий владелец"));
    PageControl2->addTab(buildHolder(false), QStringLiteral("Арендодатель"));
    PageControl2->addTab(buildHolder(true), QStringLiteral("Арендатор"));
    PageControl2->addTab(buildRestrictions(), QStringLiteral("Ограничения"));
    PageControl2->addTab(buildMaps(), QStringLiteral("Карты-схемы"));
    PageControl2->setTabVisible(ptLessor, false);
    PageControl2->setTabVisible(ptTenant, false);
    split->setStretchFactor(1, 1);

    for (QAction* entry : {PlotInputAct, PlotDeleteAct, HolderInputAct, HolderDeleteAct, RestrictionInputAct,
                           RestrictionDeleteAct, SheetInputAct, SheetDeleteAct, SegmentInputAct, SegmentDeleteAct,
                           Map->LoadAct, Map->PlaceAct})
        entry->setVisible(!owner.ReadOnly);
    const auto on = [this](QAction* action, auto body) {
        connect(action, &QAction::triggered, this, ShowingErrors(this, body));
    };
    on(PlotInputAct, [this] { AddPlot(); });
    on(PlotDeleteAct, [this] { DeletePlot(); });
    on(InfoAct, [this] { ShowEnterpriseCard(owner_.KODP); });
    on(CadastreAct, [this] { OpenCadastralMap(); });
    on(HolderInputAct, [this] { AddHolder(); });
    on(HolderDeleteAct, [this] { ConfirmAndDeleteRecord(*pruchi); });
    on(RestrictionInputAct, [this] { AddRestriction(); });
    on(RestrictionDeleteAct, [this] { ConfirmAndDeleteRecord(*ogri); });
    on(SheetInputAct, [this] { AddSheet(); });
    on(SheetDeleteAct, [this] { ConfirmAndDeleteRecord(*karti); });
    on(SegmentInputAct, [this] { AddSegment(); });
    on(SegmentDeleteAct, [this] { ConfirmAndDeleteRecord(*privi); });
    on(Map->LoadAct, [this] {
        if (!HasRows(*karti))
            AddSheet();
        Map->ImportInto(*karti);
    });
    on(Map->PlaceAct, [this] { StartPlacingPoints(); });
    on(Map->BindAct, [this] { Map->Bind(*karti); });
    on(Map->ExternalAct, [this] { Map->RunExternal(*karti); });
    Map->OnPick = [this](QPoint at) { PlacePoints(at); };
}

TLandAllotmentPage::~TLandAllotmentPage()
{
    Close();
}

QWidget* TLandAllotmentPage::buildGeneral()
{
    auto* page = new QWidget(this);
    auto* form = new QFormLayout(page);
    const bool readOnly = owner_.ReadOnly;
    AddEdit(form, QStringLiteral("Кадастровый № участка, части участка"), "KADNUM", &PlotsSource, readOnly);
    PlotKindBox = new TLandCodeBox(page, QStringLiteral("VIDUCH"), PlotKinds);
    PlotKindBox->setVisible(owner_.ProjectMode());
    if (owner_.ProjectMode())
        form->addRow(QStringLiteral("Тип участка"), PlotKindBox);
    auto* basis = new QGroupBox(QStringLiteral("Основание права"), page);
    auto* basisForm = new QFormLayout(basis);
    BasisBox = new TLandCodeBox(basis, QStringLiteral("KAKRAZ"), Bases, true);
    basisForm->addRow(QStringLiteral("Наименование разрешительного документа"), BasisBox);
    AddEdit(basisForm, QStringLiteral("№"), "NUMRAZ", &PlotsSource, readOnly);
    AddEdit(basisForm, QStringLiteral("Дата"), "DATRAZ", &PlotsSource, readOnly);
    AddEdit(basisForm, QStringLiteral("Кем выдан"), "KEMRAZ", &PlotsSource, readOnly);
    form->addRow(basis);
    auto* purpose = new QGroupBox(QStringLiteral("Назначение земельного отвода"), page);
    auto* purposeForm = new QFormLayout(purpose);
    CategoryBox = new TLandCodeBox(purpose, QStringLiteral("KATZEM"), Categories);
    purposeForm->addRow(QStringLiteral("Категория земли"), CategoryBox);
    UseGroup = new QGroupBox(QStringLiteral("Вид использования"), purpose);
    auto* useForm = new QFormLayout(UseGroup);
    PermittedLabel = new QLabel(QStringLiteral("разрешенный"), UseGroup);
    ActualLabel = new QLabel(QStringLiteral("фактический"), UseGroup);
    useForm->addRow(PermittedLabel, usePicker(UseGroup, *suchi, "SpeedButton1", "SVIDISP", "VIDISP", &PermittedPicker));
    useForm->addRow(ActualLabel, usePicker(UseGroup, *suchi, "SpeedButton2", "RSVIDISP", "RVIDISP"));
    purposeForm->addRow(UseGroup);
    form->addRow(purpose);
    auto* right = new QGroupBox(QStringLiteral("Объект права"), page);
    auto* rightForm = new QFormLayout(right);
    AddEdit(rightForm, QStringLiteral("№ регистрации"), "NREG", &PlotsSource, readOnly);
    AddEdit(rightForm, QStringLiteral("Дата регистрации"), "DATREG", &PlotsSource, readOnly);
    AddEdit(rightForm, QStringLiteral("Свидетельство: серия"), "SER", &PlotsSource, readOnly);
    AddEdit(rightForm, QStringLiteral("номер"), "NUM", &PlotsSource, readOnly);
    RightKindBox = new TLandCodeBox(right, QStringLiteral("VIDSOB"), RightKinds);
    rightForm->addRow(QStringLiteral("Вид права"), RightKindBox);
    AddEdit(rightForm, QStringLiteral("Общая площадь участка, м2"), "PLOSH", &PlotsSource, readOnly);
    AddEdit(rightForm, QStringLiteral("Доля собственности"), "DOLYA", &PlotsSource, readOnly);
    RightStateBox = new TLandCodeBox(right, QStringLiteral("SOSTSOB"), RightStates);
    rightForm->addRow(QStringLiteral("Состояние права"), RightStateBox);
    AddEdit(rightForm, QStringLiteral("Срок до"), "SROK", &PlotsSource, readOnly);
    form->addRow(right);
    DescriptionGroup = new QGroupBox(QStringLiteral("Описание участка"), page);
    auto* description = new QFormLayout(DescriptionGroup);
    ProtectedFields = new QWidget(DescriptionGroup);
    auto* protectedForm = new QFormLayout(ProtectedFields);
    protectedForm->setContentsMargins(0, 0, 0, 0);
    AddEdit(protectedForm, QStringLiteral("Наименование охраняемого объекта"), "NAME", &PlotsSource, readOnly);
    AddEdit(protectedForm, QStringLiteral("Решение о статусе объекта"), "RESHSTAT", &PlotsSource, readOnly);
    description->addRow(ProtectedFields);
    AddEdit(description, QString(), "OPIS", &PlotsSource, readOnly);
    form->addRow(DescriptionGroup);
    AddEdit(form, QStringLiteral("Нормативная цена земли, руб/м2"), "NORMZEM", &PlotsSource, readOnly);
    AddEdit(form, QStringLiteral("Ставка земельного налога,%"), "STAVZEM", &PlotsSource, readOnly);
    for (TLandCodeBox* box : {PlotKindBox, BasisBox, CategoryBox, RightKindBox, RightStateBox}) {
        box->SetDataSource(&PlotsSource);
        box->setEnabled(!readOnly);
    }
    CategoryBox->OnChosen = [this] { ApplyCategory(); };
    BasisBox->OnChosen = [this] { ApplyCategory(); };
    RightKindBox->OnChosen = [this] { ApplyRightKind(); };
    RightStateBox->OnChosen = [this] { ApplyRightState(); };
    PlotKindBox->OnChosen = [this] { ApplyPlotKind(); };
    return page;
}

QWidget* TLandAllotmentPage::buildPrevious()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    HoldersTitle = new QLabel(QStringLiteral("Кадастровые номера участков предыдущих владельцев"), page);
    layout->addWidget(HoldersTitle);
    QToolBar* bar = NewTextBar(page);
    HolderInputAct = AddBarAction(this, bar, QStringLiteral("Ввод"), "HolderInputAct");
    HolderDeleteAct = AddBarAction(this, bar, QStringLiteral("Удалить"), "HolderDeleteAct");
    layout->addWidget(bar);
    HolderGrid = new TKVGrid(page);
    HolderGrid->setObjectName(QStringLiteral("HolderGrid"));
    HolderGrid->SetDataSource(&HoldersSource);
    SetGridColumns(HolderGrid, {{"PREDKAD", "№ участка", "Кадастровый № участка", 150}});
    layout->addWidget(HolderGrid);
    auto* group = new QGroupBox(QStringLiteral("Предыдущий собственник участка"), page);
    HolderGroup = group;
    auto* form = new QFormLayout(group);
    AddEdit(form, QStringLiteral("ИНН"), "PREDINN", &HoldersSource, owner_.ReadOnly);
    AddEdit(form, QStringLiteral("Наименование"), "PREDNAME", &HoldersSource, owner_.ReadOnly);
    AddEdit(form, QStringLiteral("Юридический адрес"), "PREDADDR", &HoldersSource, owner_.ReadOnly);
    auto* kind = new TLandCodeBox(group, QStringLiteral("VIDSOBPRED"), RightKinds);
    kind->SetDataSource(&HoldersSource);
    kind->setEnabled(!owner_.ReadOnly);
    form->addRow(QStringLiteral("Вид права"), kind);
    ContractFields = new QWidget(group);
    auto* contract = new QFormLayout(ContractFields);
    contract->setContentsMargins(0, 0, 0, 0);
    AddEdit(contract, QStringLiteral("№ договора"), "NDOGPOK", &HoldersSource, owner_.ReadOnly);
    AddEdit(contract, QStringLiteral("Дата договора"), "DADOGPOK", &HoldersSource, owner_.ReadOnly);
    form->addRow(ContractFields);
    PriceLabel = new QLabel(QStringLiteral("Договорная цена"), group);
    auto* price = new TDBEdit(group);
    price->setObjectName(QStringLiteral("DOGCENEdit"));
    price->SetDataSource(&HoldersSource);
    price->SetDataField(QStringLiteral("DOGCEN"));
    price->setReadOnly(owner_.ReadOnly);
    form->addRow(PriceLabel, price);
    AddEdit(form, QStringLiteral("Площадь, м2"), "PREDPLOSH", &HoldersSource, owner_.ReadOnly);
    auto* before = new QGroupBox(QStringLiteral("Свойства земли до передачи в собственность"), group);
    auto* beforeForm = new QFormLayout(before);
    auto* category = new TLandCodeBox(before, QStringLiteral("KATPRED"), Categories);
    category->SetDataSource(&HoldersSource);
    category->setEnabled(!owner_.ReadOnly);
    beforeForm->addRow(QStringLiteral("Категория земли"), category);
    beforeForm->addRow(QStringLiteral("Вид использования"), usePicker(before, *pruchi, "SpeedButton5", "SVIDPRED", "VIDPRED"));
    form->addRow(before);
    layout->addWidget(group, 1);
    return page;
}

QWidget* TLandAllotmentPage::buildHolder(bool tenant)
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    const QString suffix = tenant ? QStringLiteral("1") : QString();
    const auto name = [&](const char* field) { return QByteArray(field) + suffix.toLatin1(); };
    auto* lease = new QGroupBox(tenant ? QStringLiteral("Кому передано в аренду") : QStringLiteral("Данные об аренде"), page);
    auto* form = new QFormLayout(lease);
    const bool readOnly = owner_.ReadOnly;
    AddEdit(form, QStringLiteral("№ договора"), name("NDOG").constData(), &PlotsSource, readOnly);
    AddEdit(form, QStringLiteral("Дата договора"), name("DADOG").constData(), &PlotsSource, readOnly);
    auto* term = new QLabel(QStringLiteral("Срок аренды"), lease);
    auto* termEdit = new TDBEdit(lease);
    termEdit->setObjectName(QString::fromLatin1(name("SROK")) + QStringLiteral("Edit"));
    termEdit->SetDataSource(&PlotsSource);
    termEdit->SetDataField(QString::fromLatin1(name("SROK")));
    termEdit->setReadOnly(readOnly);
    form->addRow(term, termEdit);
    AddEdit(form, QStringLiteral("ИНН"), name("SOBINN").constData(), &PlotsSource, readOnly);
    AddEdit(form, QStringLiteral("Наименование"), name("SOBNAME").constData(), &PlotsSource, readOnly);
    AddEdit(form, QStringLiteral("Юридический адрес"), name("SOBADDR").constData(), &PlotsSource, readOnly);
    if (!tenant) {
        auto* kind = new TLandCodeBox(lease, QStringLiteral("SOBVIDSOB"), RightKinds.mid(0, 5));
        kind->SetDataSource(&PlotsSource);
        kind->setEnabled(!readOnly);
        form->addRow(QStringLiteral("Вид права"), kind);
    }
    layout->addWidget(lease);
    auto* before = new QGroupBox(QStringLiteral("Свойства земли до передачи в аренду"), page);
    auto* beforeForm = new QFormLayout(before);
    auto* category = new TLandCodeBox(before, QString::fromLatin1(name("KATDO")), Categories);
    category->SetDataSource(&PlotsSource);
    category->setEnabled(!readOnly);
    beforeForm->addRow(QStringLiteral("Категория земли"), category);
    beforeForm->addRow(QStringLiteral("Вид использования"),
                       usePicker(before, *suchi, tenant ? "SpeedButton6" : "SpeedButton3", name("SVIDDO").constData(),
                                 name("VIDDO").constData()));
    layout->addWidget(before);
    auto* after = new QGroupBox(QStringLiteral("Свойства земли после возврата"), page);
    auto* afterForm = new QFormLayout(after);
    auto* afterCategory = new TLandCodeBox(after, QString::fromLatin1(name("KATPOSLE")), Categories);
    afterCategory->SetDataSource(&PlotsSource);
    afterCategory->setEnabled(!readOnly);
    afterForm->addRow(QStringLiteral("Категория земли"), afterCategory);
    afterForm->addRow(QStringLiteral("Вид использования"),
                      usePicker(after, *suchi, tenant ? "SpeedButton7" : "SpeedButton4", name("SVIDPOSLE").constData(),
                                name("VIDPOSLE").constData()));
    AddEdit(afterForm, QStringLiteral("Срок рекультивации"), name("SROKREC").constData(), &PlotsSource, readOnly);
    auto* rate = new QWidget(after);
    auto* rateForm = new QFormLayout(rate);
    rateForm->setContentsMargins(0, 0, 0, 0);
    AddEdit(rateForm, QStringLiteral("Базовая ставка арендной платы"), name("STAVAP").constData(), &PlotsSource, readOnly);
    afterForm->addRow(rate);
    layout->addWidget(after, 1);
    if (!tenant) {
        LeaseGroup = lease;
        BeforeGroup = before;
        TermLabel = term;
        RentRate = rate;
    }
    return page;
}

QWidget* TLandAllotmentPage::buildRestrictions()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Ограничения, обременения на использование участка"), page));
    QToolBar* bar = NewTextBar(page);
    RestrictionInputAct = AddBarAction(this, bar, QStringLiteral("Ввод"), "RestrictionInputAct");
    RestrictionDeleteAct = AddBarAction(this, bar, QStringLiteral("Удалить"), "RestrictionDeleteAct");
    layout->addWidget(bar);
    RestrictionGrid = new TKVGrid(page);
    RestrictionGrid->setObjectName(QStringLiteral("RestrictionGrid"));
    RestrictionGrid->SetDataSource(&RestrictionsSource);
    SetGridColumns(RestrictionGrid, {{"UCHN", "Учетный №", "Учетный номер", 70},
                                     {"PLOSH", "Площадь, м2", "Площадь, м2", 80},
                                     {"DAFROM", "Возникло", "Возникло", 80},
                                     {"DATO", "Прекращено", "Прекращено", 80},
                                     {"OBREM", "Характеристика части", "Характеристика части", 200}});
    layout->addWidget(RestrictionGrid, 1);
    return page;
}

QWidget* TLandAllotmentPage::buildMaps()
{
    auto* page = new QWidget(this);
    auto* layout = new QHBoxLayout(page);
    auto* lists = new QWidget(page);
    auto* listsLayout = new QVBoxLayout(lists);
    listsLayout->setContentsMargins(0, 0, 0, 0);
    listsLayout->addWidget(new QLabel(QStringLiteral("Карты участка"), lists));
    QToolBar* sheetBar = NewTextBar(lists);
    SheetInputAct = AddBarAction(this, sheetBar, QStringLiteral("Ввод"), "PlotSheetInputAct");
    SheetDeleteAct = AddBarAction(this, sheetBar, QStringLiteral("Удалить"), "PlotSheetDeleteAct");
    listsLayout->addWidget(sheetBar);
    SheetGrid = new TKVGrid(lists);
    SheetGrid->setObjectName(QStringLiteral("PlotSheetGrid"));
    SheetGrid->SetDataSource(&SheetsSource);
    SetGridColumns(SheetGrid, {{"NLIST", "№ листа", "№ листа", 80}});
    SheetGrid->setMaximumHeight(100);
    listsLayout->addWidget(SheetGrid);
    QToolBar* segmentBar = NewTextBar(lists);
    SegmentInputAct = AddBarAction(this, segmentBar, QStringLiteral("Ввод"), "SegmentInputAct");
    SegmentDeleteAct = AddBarAction(this, segmentBar, QStringLiteral("Удалить"), "SegmentDeleteAct");
    listsLayout->addWidget(segmentBar);
    SegmentGrid = new TKVGrid(lists);
    SegmentGrid->setObjectName(QStringLiteral("SegmentGrid"));
    SegmentGrid->SetDataSource(&SegmentsSource);
    SetGridColumns(SegmentGrid, {{"NPOZ", "№пп", "Номер по порядку", 40},
                                 {"P1", "№ точки", "Номер начальной точки", 50},
                                 {"P2", "№ точки", "Номер конечной точки", 50},
                                 {"GRADS", "град", "Дирекционный угол, градусы", 40},
                                 {"MINS", "мин.", "Дирекционный угол, минуты", 40},
                                 {"SEKS", "сек", "Дирекционный угол, секунды", 40},
                                 {"DLINA", "Длина,м", "Длина, м", 60},
                                 {"SMEJKAD", "№ смеж.уч-ка", "Кадастровый номер смежного участка", 100},
                                 {"SMEJINN", "ИНН", "ИНН владельца смежного участка", 90},
                                 {"SMEJNAME", "Наим.владельца", "Наименование владельца смежного участка", 120}});
    listsLayout->addWidget(SegmentGrid, 1);
    auto* boundary = new QGroupBox(QStringLiteral("Описание границы участка"), lists);
    auto* boundaryForm = new QFormLayout(boundary);
    AddEdit(boundaryForm, QString(), "OPIS", &SegmentsSource, owner_.ReadOnly)->setObjectName(QStringLiteral("SegmentOpisEdit"));
    listsLayout->addWidget(boundary);
    layout->addWidget(lists, 1);
    Map = new TLandMapPanel(page, QStringLiteral("PlotMap"), QStringLiteral("Привязать точки"));
    layout->addWidget(Map, 1);
    return page;
}

QWidget* TLandAllotmentPage::usePicker(QWidget* parent, TkvIBDataSet& data, const char* name, const char* shown,
                                       const char* code, QToolButton** picker)
{
    auto* row = new QWidget(parent);
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    auto* edit = new TDBEdit(row);
    edit->setObjectName(QLatin1String(shown) + QStringLiteral("Edit"));
    edit->SetDataSource(&data == suchi.get() ? &PlotsSource : &HoldersSource);
    edit->SetDataField(QLatin1String(shown));
    edit->setReadOnly(true);
    rowLayout->addWidget(edit, 1);
    auto* button = new QToolButton(row);
    button->setObjectName(QLatin1String(name));
    button->setText(QStringLiteral("..."));
    const QString field = QLatin1String(code);
    connect(button, &QToolButton::clicked, this, ShowingErrors(this, [this, &data, field] {
                if (HasRows(*suchi) && data.Active())
                    SelectLandUseKind(data, field, !owner_.ReadOnly);
            }));
    rowLayout->addWidget(button);
    if (picker)
        *picker = button;
    return row;
}

void TLandAllotmentPage::ApplyPlotKind()
{
    if (!owner_.ProjectMode())
        return;
    const bool projected = PlotKindBox->Code() == 1;
    HoldersTitle->setText(projected ? QStringLiteral("Кадастровые номера участков текущих владельцев")
                                    : QStringLiteral("Кадастровые номера участков предыдущих владельцев"));
    HolderGroup->setTitle(projected ? QStringLiteral("Текущий собственник участка")
                                    : QStringLiteral("Предыдущий собственник участка"));
    PriceLabel->setText(projected ? QStringLiteral("Рыночная цена") : QStringLiteral("Договорная цена"));
    ContractFields->setVisible(!projected);
}

bool TLandAllotmentPage::IsOpen() const
{
    return suchi->Active();
}

void TLandAllotmentPage::Open()
{
    if (!IsOpen()) {
        const TBoundWhere where = TopLevelCondition(owner_.Scope(), !owner_.ProjectMode());
        OpenSelection(*suchi, QStringLiteral("select a.* from ZEMUCH a where ") + where.Sql + QStringLiteral(" order by a.ID"),
                      where.Params);
        suchi->AfterScroll = [this](TDataSet*) { plotScrolled(); };
        suchi->AfterPost = [this](TDataSet*) { owner_.AddToPickLists(Text(*suchi, "KADNUM")); };
    }
    if (!pruchi->Active())
        openDetails();
    plotScrolled();
}

void TLandAllotmentPage::openDetails()
{
    privi->AfterOpen = [this](TDataSet*) { hookPointFields(); };
    pruchi->Open();
    ogri->Open();
    karti->Open();
    privi->Open();
    karti->AfterScroll = [this](TDataSet*) { sheetScrolled(); };
    privi->BeforeScroll = [this](TDataSet*) { showSegmentMark(false); };
    privi->AfterScroll = [this](TDataSet*) { showSegmentMark(true); };
    Map->Graf().OnPictureLoaded = [this] { showSegmentMark(true); };
    sheetScrolled();
}

// The typed point numbers carry the positions; the fields are new at each opening.
void TLandAllotmentPage::hookPointFields()
{
    for (const auto& [name, end] : {std::pair{"P1", TSegmentEnd::Start}, std::pair{"P2", TSegmentEnd::End}}) {
        const TSegmentEnd segmentEnd = end;
        privi->FieldByName(QLatin1String(name))->OnSetText = [this, segmentEnd](TField*, const QString& text) {
            if (typing_)
                return;
            typing_ = true;
            const auto done = qScopeGuard([this] { typing_ = false; });
            privi->BeforeScroll = nullptr;
            privi->AfterScroll = nullptr;
            const auto reattach = qScopeGuard([this] {
                privi->BeforeScroll = [this](TDataSet*) { showSegmentMark(false); };
                privi->AfterScroll = [this](TDataSet*) { showSegmentMark(true); };
                showSegmentMark(true);
            });
            showSegmentMark(false);
            EnterPointNumber(*privi, segmentEnd, text);
            DM->MainTR.CommitRetaining();
        };
    }
}

void TLandAllotmentPage::Close()
{
    Post();
    suchi->AfterScroll = nullptr;
    suchi->AfterPost = nullptr;
    karti->AfterScroll = nullptr;
    privi->BeforeScroll = nullptr;
    privi->AfterScroll = nullptr;
    privi->AfterOpen = nullptr;
    Map->Graf().OnPictureLoaded = nullptr;
    for (TkvIBDataSet* data : {privi.get(), karti.get(), ogri.get(), pruchi.get(), suchi.get()})
        data->Close();
}

void TLandAllotmentPage::Post()
{
    if (!DM)
        return;
    for (TkvIBDataSet* data : {privi.get(), karti.get(), ogri.get(), pruchi.get(), suchi.get()})
        DM->PostAndCommit(*data, false);
}

bool TLandAllotmentPage::LocatePlot(const QString& kadnum)
{
    if (!IsOpen())
        Open();
    return suchi->Locate(QStringLiteral("KADNUM"), kadnum, {});
}

void TLandAllotmentPage::plotScrolled()
{
    ApplyPlotKind();
    ApplyRightKind();
    ApplyCategory();
    ApplyRightState();
    if (karti->Active())
        sheetScrolled();
    owner_.SetStatusText(DM->GetEnterpriseShortName(Text(*suchi, "KODP")));
}

void TLandAllotmentPage::sheetScrolled()
{
    Map->ShowMap(karti.get());
}

void TLandAllotmentPage::ApplyRightKind()
{
    const std::optional<TLessorTexts> texts = LessorTexts(RightKindBox->Code());
    PageControl2->setTabVisible(ptLessor, texts.has_value());
    if (texts) {
        PageControl2->setTabText(ptLessor, QString::fromUtf8(texts->Tab));
        TermLabel->setText(QString::fromUtf8(texts->Term));
        LeaseGroup->setTitle(QString::fromUtf8(texts->Lease));
        BeforeGroup->setTitle(QString::fromUtf8(texts->Before));
        RentRate->setVisible(texts->RentRate);
    }
    PageControl2->setTabText(ptTenant, RightKindBox->Code() == Lessee ? QStringLiteral("Субаренда")
                                                                      : QStringLiteral("Арендатор"));
}

void TLandAllotmentPage::ApplyCategory()
{
    const int category = CategoryBox->Code();
    const bool guarded = category == ProtectedLand;
    UseGroup->setTitle(guarded ? QStringLiteral("Статус и вид использования") : QStringLiteral("Вид использования"));
    PermittedLabel->setText(guarded ? QStringLiteral("статус") : QStringLiteral("разрешенный"));
    ActualLabel->setText(guarded ? QStringLiteral("вид использования") : QStringLiteral("фактический"));
    DescriptionGroup->setTitle(guarded ? QStringLiteral("Наименование охраняемого объекта и описание участка")
                                       : QStringLiteral("Описание участка"));
    ProtectedFields->setVisible(guarded);
    PermittedPicker->setVisible(category != ReserveLand);
    // reserve land is used as such: its use code is stored at once
    if (category == ReserveLand && !owner_.ReadOnly && HasRows(*suchi) &&
        suchi->FieldByName(QStringLiteral("VIDISP"))->AsString() != QString::number(ReserveLandUse)) {
        TModuleData::StartEdit(*suchi);
        suchi->FieldByName(QStringLiteral("VIDISP"))->SetAsInteger(ReserveLandUse);
        DM->PostAndCommit(*suchi, true);
    }
}

void TLandAllotmentPage::ApplyRightState()
{
    PageControl2->setTabVisible(ptTenant, RightStateBox->Code() == LetOut);
}

void TLandAllotmentPage::AddPlot()
{
    Post();
    DM->MainTR.CommitRetaining();
    suchi->CanInsert = true;
    const auto forbid = qScopeGuard([this] { suchi->CanInsert = false; });
    suchi->Append();
    suchi->FieldByName(QStringLiteral("VIDUCH"))->SetAsInteger(0);
    suchi->FieldByName(QStringLiteral("VIDSOB"))->SetAsInteger(0);
    DM->PostAndCommit(*suchi, true);
    owner_.SetHasDataMark();
    PageControl2->setCurrentIndex(ptGeneral);
    if (auto* edit = findChild<TDBEdit*>(QStringLiteral("KADNUMEdit")))
        edit->setFocus();
}

void TLandAllotmentPage::DeletePlot()
{
    if (suchi->State() == dsInsert) {
        suchi->Cancel();
        return;
    }
    if (!HasRows(*suchi))
        return;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Запрос на удаление"),
                    QStringLiteral("Вы уверены в удалении данной записи?"), QMessageBox::Ok | QMessageBox::Cancel,
                    this);
    if (box.exec() != QMessageBox::Ok)
        return;
    const QString kadnum = Text(*suchi, "KADNUM");
    std::optional<QVariant> plot;
    const bool plansOpen = owner_.Genplan->IsOpen() || owner_.Construction->IsOpen();
    if (plansOpen && !kadnum.isEmpty() && owner_.PlotNumbers().contains(kadnum)) {
        plot = suchi->FieldByName(QStringLiteral("ID"))->AsVariant();
        owner_.RemoveFromPickLists(kadnum);
    }
    suchi->Delete();
    if (plot) {
        DM->ExecQuerySQL(QStringLiteral("update ZEMEXP set IDUCH = null where IDUCH = ?"), {*plot});
        DM->MainTR.CommitRetaining();
        for (TLandPlanPage* page : {owner_.Genplan, owner_.Construction})
            if (page->IsOpen())
                page->Items->ReQueryAndRelocate(QStringLiteral("ID"));
    } else {
        DM->MainTR.CommitRetaining();
    }
    owner_.RefreshHasDataMark();
}

void TLandAllotmentPage::AddHolder()
{
    if (!HasRows(*suchi))
        return;
    DM->PostAndCommit(*pruchi, true);
    pruchi->Append();
    DM->PostAndCommit(*pruchi, false);
}

void TLandAllotmentPage::AddRestriction()
{
    if (!HasRows(*suchi))
        return;
    DM->PostAndCommit(*ogri, true);
    QStringList numbers;
    for (const QVariantList& row :
         DM->QueryRows(QStringLiteral("select UCHN from ZEMOGR where ID1 = ?"), {suchi->FieldByName(QStringLiteral("ID"))->AsVariant()}))
        numbers << row.value(0).toString();
    ogri->Append();
    ogri->FieldByName(QStringLiteral("UCHN"))->SetAsString(QString::number(NextWholeNumber(numbers)));
    DM->PostAndCommit(*ogri, false);
}

void TLandAllotmentPage::AddSheet()
{
    if (!HasRows(*suchi))
        return;
    DM->PostAndCommit(*privi, false);
    DM->PostAndCommit(*karti, true);
    QStringList numbers;
    for (const QVariantList& row : DM->QueryRows(QStringLiteral("select NLIST from ZEMKART where ID1 = ?"),
                                                 {suchi->FieldByName(QStringLiteral("ID"))->AsVariant()}))
        numbers << row.value(0).toString();
    karti->Append();
    karti->FieldByName(QStringLiteral("KODP"))->SetAsString(owner_.KODP);
    karti->FieldByName(QStringLiteral("REG"))->SetAsString(owner_.REG);
    karti->FieldByName(QStringLiteral("NLIST"))->SetAsString(QString::number(NextWholeNumber(numbers)));
    karti->FieldByName(QStringLiteral("TYP"))->SetAsInteger(5);
    DM->PostAndCommit(*karti, true);
}

void TLandAllotmentPage::AddSegment()
{
    if (!HasRows(*suchi))
        return;
    if (!HasRows(*karti))
        AddSheet();
    DM->PostAndCommit(*privi, true);
    QStringList numbers;
    for (const QVariantList& row : DM->QueryRows(QStringLiteral("select NPOZ from LANDUSERIV where ID1 = ?"),
                                                 {karti->FieldByName(QStringLiteral("ID"))->AsVariant()}))
        numbers << row.value(0).toString();
    privi->Append();
    privi->FieldByName(QStringLiteral("NPOZ"))->SetAsInteger(NextWholeNumber(numbers));
    DM->PostAndCommit(*privi, false);
}

void TLandAllotmentPage::OpenCadastralMap()
{
    const QString host = ReadRegisterSiteHost(LS.IniFileName, CadastralMapKey);
    if (host.isEmpty()) {
        ShowInformation(QStringLiteral("Не задан адрес публичной кадастровой карты (ключ CADASTRE раздела [REGISTERS]"
                                       " файла настроек)."),
                        this);
        return;
    }
    OpenUrl(host + CadastralSearchPath(Text(*suchi, "KADNUM")));
}

int TLandAllotmentPage::selectedPointColumn() const
{
    return SegmentGrid->SelectedIndex();
}

void TLandAllotmentPage::StartPlacingPoints()
{
    if (!HasRows(*karti) || !Map->Graf().ImageVisible)
        return;
    const int column = selectedPointColumn();
    if (column == 1 || column == 2) {
        Map->Graf().PickMode = true;
        return;
    }
    ShowInformation(SegmentPointText + QString::number(column + 1) + SegmentPointTail, this);
}

void TLandAllotmentPage::PlacePoints(QPoint at)
{
    const int column = selectedPointColumn();
    if ((column != 1 && column != 2) || !HasRows(*privi)) {
        Map->Graf().PickMode = false;
        return;
    }
    const int number = privi->FieldByName(column == 1 ? QStringLiteral("P1") : QStringLiteral("P2"))->AsInteger();
    privi->BeforeScroll = nullptr;
    privi->AfterScroll = nullptr;
    showSegmentMark(false);
    PlaceBoundaryPoint(*privi, number, at);
    DM->MainTR.CommitRetaining();
    Map->Graf().PickMode = false;
    showSegmentMark(true);
    privi->BeforeScroll = [this](TDataSet*) { showSegmentMark(false); };
    privi->AfterScroll = [this](TDataSet*) { showSegmentMark(true); };
}

void TLandAllotmentPage::showSegmentMark(bool show)
{
    if (!HasRows(*privi))
        return;
    const auto at = [this](const char* name) {
        TField* field = privi->FieldByName(QLatin1String(name));
        return field->IsNull() ? 0 : field->AsInteger();
    };
    if (show)
        Map->Graf().ShowLineMark(at("XLIST"), at("YLIST"), at("XLIST1"), at("YLIST1"));
    else if (Map->Graf().MarkDrawn())
        Map->Graf().HideLineMark(at("XLIST"), at("YLIST"), at("XLIST1"), at("YLIST1"));
}

}   // namespace landuse
