#include "modules/landuse/ui/LandContaminationPage.h"

#include "modules/landuse/core/ContaminationPlots.h"
#include "modules/landuse/core/LandReportRows.h"
#include "modules/landuse/core/LandSelections.h"
#include "modules/landuse/core/LanduseDM.h"
#include "modules/landuse/core/LanduseProject.h"
#include "modules/landuse/core/LanduseRoutines.h"
#include "modules/landuse/core/ZemGraf.h"
#include "modules/landuse/ui/LandCodeBox.h"
#include "modules/landuse/ui/LandMapPanel.h"
#include "modules/landuse/ui/LanduseMn.h"
#include "modules/landuse/ui/SiblingLibraries.h"
#include "modules/landuse/ui/WindowRoutines.h"

#include "shared/data/ModuleData.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/data/FieldClasses.h"
#include "platform/text/Format.h"
#include "platform/text/NumberText.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace landuse {

namespace {

constexpr int ContaminationMap = 3;
const QString ByPoints = QStringLiteral("по площадкам");
const QString ByPlots = QStringLiteral("по объектам");

const QList<QPair<int, QString>> DegradationTypes = {
    {1, QStringLiteral("нарушение земель")}, {2, QStringLiteral("физическая деградация")},
    {3, QStringLiteral("агроистощение")},    {4, QStringLiteral("водная эрозия")},
    {5, QStringLiteral("ветровая эрозия")},  {6, QStringLiteral("засоление")},
    {7, QStringLiteral("осолонцевание")},    {8, QStringLiteral("заболачивание")}};

QString Text(const QVariant& value)
{
    return value.isNull() ? QString() : FormatFloatTrimmed(TFloatFormat::ffFixed, 15, 4, value.toDouble());
}

}   // namespace

TLandContaminationPage::TLandContaminationPage(TFLanduseMn& owner) : QWidget(owner.PageControl1), owner_(owner)
{
    setObjectName(QStringLiteral("ContaminationPage"));
    uchzag = owner.NewTopLevelData(QStringLiteral("ZEMUCHZAG"));
    PlotsSource.SetDataSet(uchzag.get());
    mont = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    mont->ModifySQL().SetText(QStringLiteral("update ZEMMONT set XLIST = :XLIST, YLIST = :YLIST where ID = :ID"));
    mont->CanInsert = false;
    mont->CanDelete = false;
    PointsSource.SetDataSet(mont.get());
    poksp = owner.NewDetailData(QStringLiteral("LANDUSEOKP"), &PlotsSource,
                                QStringLiteral("select * from LANDUSEOKP where ID1 = :ID order by KODZW"));
    PlannedSource.SetDataSet(poksp.get());
    for (const char* name : {"NAME_ZW", "EDIZM", "VIDPDK", "TEXTPDK", "FONSP"})
        poksp->AddField<TStringField>(QLatin1String(name), fkCalculated)->Size = 250;
    poksp->OnCalcFields = [](TDataSet* row) {
        const QString code = row->FieldByName(QStringLiteral("KODZW"))->AsString();
        if (code.isEmpty())
            return;
        const TPlannedComponent component = PlannedComponentOf(*DM, code);
        row->FieldByName(QStringLiteral("NAME_ZW"))->SetAsString(component.Name);
        row->FieldByName(QStringLiteral("EDIZM"))->SetAsString(component.Unit);
        row->FieldByName(QStringLiteral("VIDPDK"))->SetAsString(component.NormKind);
        row->FieldByName(QStringLiteral("TEXTPDK"))->SetAsString(component.NormText);
        const double fons = row->FieldByName(QStringLiteral("FONS"))->AsFloat();
        const double ratio = fons != 0 ? row->FieldByName(QStringLiteral("SKZW"))->AsFloat() / fons : 0;
        if (ratio > 1)
            row->FieldByName(QStringLiteral("FONSP"))->SetAsString(FormatFloat(QStringLiteral("######.#"), ratio));
    };
    // the background and the planned value show no trailing zeros
    poksp->AfterOpen = [this](TDataSet*) {
        for (const char* name : {"FONS", "SKZW"})
            poksp->FieldByName(QLatin1String(name))->OnGetText = [](TField* sender, QString& text, bool) {
                text = Text(sender->AsVariant());
            };
    };
    krz = owner.NewTopLevelData(QStringLiteral("ZEMKART"));
    MapSource.SetDataSet(krz.get());
    const bool project = owner.Task == ProjectTask;

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* split = new QSplitter(Qt::Horizontal, this);
    layout->addWidget(split);
    auto* lists = new QWidget(split);
    auto* listsLayout = new QVBoxLayout(lists);
    listsLayout->setContentsMargins(0, 0, 0, 0);
    if (project) {
        listsLayout->addWidget(new QLabel(QStringLiteral("Год"), lists));
        QToolBar* yearBar = NewEntryBar(this, lists, "ToolButton75", "ToolButton76", ToolButton75, ToolButton76);
        listsLayout->addWidget(yearBar);
        YearList = new QListWidget(lists);
        YearList->setObjectName(QStringLiteral("YearList"));
        YearList->setMaximumHeight(90);
        listsLayout->addWidget(YearList);
    }
    listsLayout->addWidget(new QLabel(QStringLiteral("Участки загрязнения и деградации"), lists));
    QToolBar* plotBar = NewEntryBar(this, lists, "ToolButton42", "ToolButton43", ToolButton42, ToolButton43);
    listsLayout->addWidget(plotBar);
    PlotGrid = new TKVGrid(lists);
    PlotGrid->setObjectName(QStringLiteral("ContaminationPlotGrid"));
    PlotGrid->SetDataSource(&PlotsSource);
    SetGridColumns(PlotGrid, {{"NAME", "Наименование участка", "Наименование участка", 150},
                              {"PLOSH", "Площадь,м2", "Площадь, м2", 70},
                              {"KADNUM", "Кадастр.№уч-ка", "Кадастровый номер участка", 110}});
    listsLayout->addWidget(PlotGrid, 1);
    PlotName = new QLabel(lists);
    PlotName->setObjectName(QStringLiteral("PlotName"));
    PlotName->setWordWrap(true);
    listsLayout->addWidget(PlotName);
    if (!project) {
        listsLayout->addWidget(new QLabel(QStringLiteral("Площадки мониторинга загрязнения почв"), lists));
        QToolBar* pointBar = NewEntryBar(this, lists, "ToolButton50", "ToolButton51", ToolButton50, ToolButton51);
        ToolButton52 = AddBarAction(this, pointBar, QStringLiteral("Мониторинг"), "ToolButton52");
        listsLayout->addWidget(pointBar);
        PointGrid = new TKVGrid(lists);
        PointGrid->setObjectName(QStringLiteral("PointGrid"));
        PointGrid->ReadOnly = true;
        PointGrid->SetDataSource(&PointsSource);
        SetGridColumns(PointGrid, {{"NT", "№ площ.", "Номер площадки", 60}, {"MESTO", "Местоположение", "Местоположение", 160}});
        listsLayout->addWidget(PointGrid, 1);
    }

    PageControl4 = new QTabWidget(split);
    PageControl4->setObjectName(QStringLiteral("PageControl4"));
    PageControl4->addTab(buildChemical(), QStringLiteral("Химическое загрязнение"));
    PageControl4->addTab(buildDegradation(), QStringLiteral("Деградация"));
    PageControl4->addTab(buildLittering(), QStringLiteral("Захламление"));
    Map = new TLandMapPanel(PageControl4, QStringLiteral("ContaminationMap"), QStringLiteral("Привязать поз."));
    PageControl4->addTab(Map, QStringLiteral("Карта-схема"));
    split->setStretchFactor(1, 1);

    for (QAction* entry : {ToolButton42, ToolButton43, ToolButton50, ToolButton51, ToolButton75, ToolButton76, ToolButton77,
                           ToolButton78, ToolButton79, Map->LoadAct, Map->PlaceAct})
        if (entry)
            entry->setVisible(!owner.ReadOnly);
    const auto on = [this](QAction* action, auto body) {
        if (action)
            connect(action, &QAction::triggered, this, ShowingErrors(this, body));
    };
    on(ToolButton42, [this] { AddPlot(); });
    on(ToolButton43, [this] { DeletePlot(); });
    on(ToolButton50, [this] { AddPoint(); });
    on(ToolButton51, [this] { DeletePoint(); });
    on(ToolButton52, [this] { RunMonitoring(); });
    on(ToolButton75, [this] { AddYear(); });
    on(ToolButton76, [this] { DeleteYear(); });
    on(ToolButton77, [this] { AddPlannedIndicator(); });
    on(ToolButton79, [this] { ChangePlannedIndicator(); });
    on(PlannedMonitoring, [this] { RunMonitoring(); });
    on(ToolButton78, [this] {
        ConfirmAndDeleteRecord(*poksp);
        ShowContaminationIndicators();
    });
    on(Map->LoadAct, [this] {
        if (!HasRows(*krz)) {
            krz->CanInsert = true;
            const auto forbid = qScopeGuard([this] { krz->CanInsert = false; });
            krz->Append();
            krz->FieldByName(QStringLiteral("TYP"))->SetAsInteger(ContaminationMap);
            DM->PostAndCommit(*krz, true);
        }
        Map->ImportInto(*krz);
    });
    on(Map->PlaceAct, [this] {
        if (Map->Graf().ImageVisible && HasRows(pointsActive_ ? *mont : *uchzag))
            Map->Graf().PickMode = true;
    });
    on(Map->BindAct, [this] { Map->Bind(*krz); });
    on(Map->ExternalAct, [this] { Map->RunExternal(*krz); });
    Map->OnPick = [this](QPoint at) {
        TkvIBDataSet& active = pointsActive_ ? *mont : *uchzag;
        if (HasRows(active))
            Map->Graf().StorePoint(active, QStringLiteral("XLIST"), QStringLiteral("YLIST"), at.x(), at.y());
        Map->Graf().PickMode = false;
    };
    if (YearList)
        connect(YearList, &QListWidget::currentRowChanged, this, ShowingErrors(this, [this] {
                    Post();
                    openPlots();
                }));
    // entering a list makes it the one the map shows and places
    if (PointGrid)
        connect(PointGrid, &QAbstractItemView::pressed, this, [this] {
            showMark(false);
            pointsActive_ = true;
            showMark(true);
        });
    connect(PlotGrid, &QAbstractItemView::pressed, this, [this] {
        showMark(false);
        pointsActive_ = false;
        showMark(true);
    });
}

TLandContaminationPage::~TLandContaminationPage()
{
    Close();
}

QWidget* TLandContaminationPage::buildChemical()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Zc = Kc1 + ... + Kci + ... + Kcn - ( n - 1 )"), page));
    // a caption with the label of a value after it
    const auto valueRow = [&](const QString& caption, const char* name) {
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(caption, page));
        auto* label = new QLabel(page);
        label->setObjectName(QLatin1String(name));
        row->addWidget(label, 1);
        layout->addLayout(row);
        return label;
    };
    CountLabel = valueRow(QStringLiteral("где n - число определяемых компонентов - "), "CountLabel");
    ZcLabel = valueRow(QStringLiteral("Zc = "), "ZcLabel");
    GradeLabel = valueRow(QStringLiteral("Степень загрязнения почвы"), "GradeLabel");
    auto* title = new QHBoxLayout;
    IndicatorTitle = new QLabel(QStringLiteral("Показатели загрязнения почв по объектам земледелия"), page);
    title->addWidget(IndicatorTitle, 1);
    if (owner_.Task != ProjectTask) {
        SpeedButton11 = new QToolButton(page);
        SpeedButton11->setObjectName(QStringLiteral("SpeedButton11"));
        SpeedButton11->setText(ByPoints);
        connect(SpeedButton11, &QToolButton::clicked, this, ShowingErrors(this, [this] { SwitchIndicatorMode(); }));
        title->addWidget(SpeedButton11);
    }
    layout->addLayout(title);
    if (owner_.Task == ProjectTask) {
        QToolBar* bar = NewEntryBar(this, page, "ToolButton77", "ToolButton78", ToolButton77, ToolButton78);
        layout->addWidget(bar);
        ToolButton79 = AddBarAction(this, bar, QStringLiteral("Классификатор"), "ToolButton79");
        PlannedMonitoring = AddBarAction(this, bar, QStringLiteral("Мониторинг"), "PlannedMonitoring");
        PlannedGrid = new TKVGrid(page);
        PlannedGrid->setObjectName(QStringLiteral("PlannedGrid"));
        PlannedGrid->SetDataSource(&PlannedSource);
        SetGridColumns(PlannedGrid, {{"KODZW", "Код", "Код компонента", 60},
                                     {"NAME_ZW", "Наименование показателя", "Наименование показателя", 145},
                                     {"EDIZM", "Ед.изм.", "Единица измерения", 60},
                                     {"VIDPDK", "Вид нормы", "Вид нормы", 60},
                                     {"TEXTPDK", "Норма", "Норма", 60},
                                     {"FONS", "РФК", "Региональный фоновый показатель", 80},
                                     {"SKZW", "План.пок", "Плановый показатель", 80},
                                     {"FONSP", "Превыш.РФК", "Превышение регионального фона", 80}});
        layout->addWidget(PlannedGrid, 1);
        return page;
    }
    IndicatorGrid = new QTableWidget(0, 10, page);
    IndicatorGrid->setObjectName(QStringLiteral("IndicatorGrid"));
    IndicatorGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    IndicatorGrid->setHorizontalHeaderLabels({QStringLiteral("Код"), QStringLiteral("Наименование показателя"),
                                              QStringLiteral("Ед.изм."), QStringLiteral("Вид нормы"), QStringLiteral("Норма"),
                                              QStringLiteral("РФК"), QStringLiteral("Ср.факт"), QStringLiteral("Max факт"),
                                              QStringLiteral("Ср.превыш.РФК"), QStringLiteral("Ср.превыш.нормы")});
    IndicatorGrid->verticalHeader()->hide();
    IndicatorGrid->setColumnWidth(1, 145);
    layout->addWidget(IndicatorGrid, 1);
    return page;
}

QWidget* TLandContaminationPage::buildDegradation()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* form = new QFormLayout;
    auto* type = new TLandCodeBox(page, QStringLiteral("TYPDEGR"), DegradationTypes);
    type->SetDataSource(&PlotsSource);
    type->setEnabled(!owner_.ReadOnly);
    form->addRow(QStringLiteral("Тип деградации"), type);
    layout->addLayout(form);
    layout->addWidget(new QLabel(QStringLiteral("Показатели деградации почвы"), page));
    DegradationGrid = new QTableWidget(0, 2, page);
    DegradationGrid->setObjectName(QStringLiteral("DegradationGrid"));
    DegradationGrid->setHorizontalHeaderLabels({QStringLiteral("Наименование показателя"), QStringLiteral("Значение")});
    DegradationGrid->verticalHeader()->hide();
    DegradationGrid->setEditTriggers(owner_.ReadOnly ? QAbstractItemView::NoEditTriggers : QAbstractItemView::AllEditTriggers);
    connect(DegradationGrid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (storing_ || item->column() != 1)
            return;
        const int num = DegradationGrid->item(item->row(), 0)->data(Qt::UserRole).toInt();
        ShowingErrors(this, [this, num, item] { StoreDegradationValue(num, item->text()); })();
    });
    layout->addWidget(DegradationGrid, 1);
    auto* grade = new QHBoxLayout;
    grade->addWidget(new QLabel(QStringLiteral("Степень деградации почвы"), page));
    DegradationLabel = new QLabel(page);
    DegradationLabel->setObjectName(QStringLiteral("DegradationLabel"));
    grade->addWidget(DegradationLabel, 1);
    layout->addLayout(grade);
    return page;
}

QWidget* TLandContaminationPage::buildLittering()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    const bool readOnly = owner_.ReadOnly;
    const struct
    {
        const char *Title, *Suffix;
        bool Thickness, Depth;
    } groups[] = {{"Поверхности почвы", "", false, false}, {"Почвенного слоя", "1", true, false}, {"Грунта", "2", true, true}};
    for (int i = 0; i < 3; ++i) {
        const auto& group = groups[i];
        const QByteArray suffix(group.Suffix);
        auto* box = new QGroupBox(QString::fromUtf8(group.Title), page);
        auto* form = new QFormLayout(box);
        auto* degree = new TLandCodeBox(box, QString::fromLatin1("STEPXLAM" + suffix),
                                         TLandCodeBox::Numbered(LitteringNames()));
        degree->SetDataSource(&PlotsSource);
        degree->setEnabled(!readOnly);
        degree->OnChosen = [this] { applyLittering(); };
        degree->OnShown = [this] { applyLittering(); };
        form->addRow(QStringLiteral("Степень захламления"), degree);
        LitteringFields[i] << AddEdit(form, QStringLiteral("Описание"), QByteArray("OPXLAM" + suffix).constData(), &PlotsSource, readOnly);
        LitteringFields[i] << AddEdit(form, QStringLiteral("Ср.размер частиц, см3"), QByteArray("CHXLAM" + suffix).constData(),
                                      &PlotsSource, readOnly);
        if (group.Thickness)
            LitteringFields[i] << AddEdit(form, QStringLiteral("Мощность слоя, м"), QByteArray("MOSHXLAM" + suffix).constData(),
                                          &PlotsSource, readOnly);
        if (group.Depth)
            LitteringFields[i] << AddEdit(form, QStringLiteral("Глубина залегания, м"),
                                          QByteArray("GLUBXLAM" + suffix).constData(), &PlotsSource, readOnly);
        layout->addWidget(box);
    }
    layout->addStretch();
    return page;
}

void TLandContaminationPage::applyLittering()
{
    static const char* const degrees[] = {"STEPXLAM", "STEPXLAM1", "STEPXLAM2"};
    for (int i = 0; i < 3; ++i) {
        const bool none = !HasRows(*uchzag) || uchzag->FieldByName(QLatin1String(degrees[i]))->IsNull() ||
                          uchzag->FieldByName(QLatin1String(degrees[i]))->AsInteger() == 0;
        for (QWidget* field : LitteringFields[i]) {
            field->setVisible(!none);
            if (auto* form = qobject_cast<QFormLayout*>(field->parentWidget()->layout()))
                if (QWidget* label = form->labelForField(field))
                    label->setVisible(!none);
        }
    }
}

bool TLandContaminationPage::PointMode() const
{
    return SpeedButton11 && SpeedButton11->text() == ByPlots;
}

bool TLandContaminationPage::IsOpen() const
{
    return uchzag->Active();
}

qlonglong TLandContaminationPage::plotId() const
{
    return HasRows(*uchzag) ? uchzag->FieldByName(QStringLiteral("ID"))->AsVariant().toLongLong() : 0;
}

int TLandContaminationPage::currentYear() const
{
    if (!YearList || !YearList->currentItem())
        return owner_.Y;
    return YearList->currentItem()->text().toInt();
}

void TLandContaminationPage::Open()
{
    if (IsOpen())
        return;
    if (YearList) {
        const QSignalBlocker blocker(YearList);
        YearList->clear();
        for (const QVariantList& row : DM->QueryRows(
                 QStringLiteral("select distinct YEAR_ from ZEMUCHZAG where ID1 = ? and YEAR_ is not null order by 1"),
                 {owner_.Project->ProjectId()}))
            YearList->addItem(row.value(0).toString());
        YearList->setCurrentRow(0);
    }
    const TBoundWhere where = TopLevelCondition(owner_.Scope(), !owner_.ProjectMode());
    QVariantMap params = where.Params;
    params.insert(QStringLiteral("TYP"), ContaminationMap);
    OpenSelection(*krz, QStringLiteral("select a.* from ZEMKART a where ") + where.Sql + QStringLiteral(" and a.TYP = :TYP order by a.ID"),
                  params);
    // the map of a parent enterprise, where nothing is entered, stays empty
    Map->ShowMap(Map->LoadAct->isEnabled() ? krz.get() : nullptr);
    openPlots();
    Map->Graf().OnPictureLoaded = [this] { showMark(true); };
    PlotGrid->Column(2)->PickList = owner_.PlotNumbers();
}

void TLandContaminationPage::openPlots()
{
    uchzag->AfterScroll = nullptr;
    uchzag->BeforeScroll = nullptr;
    TLandScope scope = owner_.Scope();
    TBoundWhere where = TopLevelCondition(scope, !owner_.ProjectMode());
    if (owner_.ProjectMode()) {
        where.Sql += QStringLiteral(" and a.YEAR_ = :YEAR_");
        where.Params.insert(QStringLiteral("YEAR_"), currentYear());
    }
    OpenSelection(*uchzag, QStringLiteral("select a.* from ZEMUCHZAG a where ") + where.Sql + QStringLiteral(" order by a.ID"),
                  where.Params);
    uchzag->OnNewRecord = [this](TDataSet* row) {
        row->FieldByName(QStringLiteral("ID"))->SetAsVariant(DM->NewId().toLongLong());
        row->FieldByName(QStringLiteral("KODP"))->SetAsString(owner_.KODP);
        row->FieldByName(QStringLiteral("REG"))->SetAsString(owner_.REG);
        row->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(currentYear());
        if (owner_.ProjectMode())
            row->FieldByName(QStringLiteral("ID1"))->SetAsVariant(owner_.Project->ProjectId());
    };
    uchzag->BeforeScroll = [this](TDataSet*) {
        if (!pointsActive_)
            showMark(false);
    };
    uchzag->AfterScroll = [this](TDataSet*) { plotScrolled(); };
    uchzag->AfterPost = [this](TDataSet*) { owner_.RefreshContaminationLists(); };
    if (owner_.ProjectMode() && !poksp->Active())
        poksp->Open();
    plotScrolled();
}

void TLandContaminationPage::Close()
{
    if (!DM)
        return;
    Post();
    Map->Graf().OnPictureLoaded = nullptr;
    for (TkvIBDataSet* data : {uchzag.get(), mont.get()}) {
        data->BeforeScroll = nullptr;
        data->AfterScroll = nullptr;
    }
    uchzag->AfterPost = nullptr;
    for (TkvIBDataSet* data : {poksp.get(), mont.get(), krz.get(), uchzag.get()})
        data->Close();
}

void TLandContaminationPage::Post()
{
    if (!DM)
        return;
    for (TkvIBDataSet* data : {poksp.get(), mont.get(), krz.get(), uchzag.get()})
        DM->PostAndCommit(*data, false);
    if (DM->MainTR.InTransaction())
        DM->MainTR.CommitRetaining();
}

void TLandContaminationPage::plotScrolled()
{
    if (owner_.Task != ProjectTask) {
        mont->BeforeScroll = nullptr;
        mont->AfterScroll = nullptr;
        OpenSelection(*mont,
                      QStringLiteral("select a.NT, a.MESTO, b.ID, b.XLIST, b.YLIST from MONT a, ZEMMONT b where a.KODP = :KODP "
                                     "and a.REG = :REG and a.SREDA = 9 and a.IDPOL = '-' and a.NT = b.NT and b.ID1 = :ID order by a.NT"),
                      {{QStringLiteral("KODP"), HasRows(*uchzag) ? uchzag->FieldByName(QStringLiteral("KODP"))->AsString() : owner_.KODP},
                       {QStringLiteral("REG"), HasRows(*uchzag) ? uchzag->FieldByName(QStringLiteral("REG"))->AsString() : owner_.REG},
                       {QStringLiteral("ID"), plotId()}});
        mont->BeforeScroll = [this](TDataSet*) {
            if (pointsActive_)
                showMark(false);
        };
        mont->AfterScroll = [this](TDataSet*) { pointScrolled(); };
    }
    if (!PointMode())
        ShowContaminationIndicators();
    fillDegradation();
    applyLittering();
    if (!pointsActive_)
        showMark(true);
    const QString enterprise =
        HasRows(*uchzag) ? DM->GetEnterpriseShortName(uchzag->FieldByName(QStringLiteral("KODP"))->AsString()) : QString();
    owner_.SetStatusText(enterprise);
    // sname: the enterprise's short name, a blank and the plot's name
    PlotName->setText(HasRows(*uchzag) ? enterprise + QLatin1Char(' ') + uchzag->FieldByName(QStringLiteral("NAME"))->AsString()
                                       : QString());
}

void TLandContaminationPage::pointScrolled()
{
    if (PointMode())
        ShowContaminationIndicators();
    if (pointsActive_)
        showMark(true);
}

void TLandContaminationPage::showMark(bool show)
{
    TkvIBDataSet& active = pointsActive_ ? *mont : *uchzag;
    if (!HasRows(active) || active.FieldByName(QStringLiteral("XLIST"))->IsNull())
        return;
    const int x = active.FieldByName(QStringLiteral("XLIST"))->AsInteger();
    const int y = active.FieldByName(QStringLiteral("YLIST"))->AsInteger();
    if (show)
        Map->Graf().ShowPointMark(x, y);
    else if (Map->Graf().MarkDrawn())
        Map->Graf().HidePointMark(x, y);
}

void TLandContaminationPage::SwitchIndicatorMode()
{
    const bool toPoints = SpeedButton11->text() == ByPoints;
    SpeedButton11->setText(toPoints ? ByPlots : ByPoints);
    IndicatorTitle->setText(toPoints ? QStringLiteral("Показатели загрязнения почв по площадкам наблюдения")
                                     : QStringLiteral("Показатели загрязнения почв по объектам земледелия"));
    ShowContaminationIndicators();
}

void TLandContaminationPage::ShowContaminationIndicators()
{
    const auto classOf = [](const QString& code) { return ContaminantClassOf(*DM, code); };
    if (owner_.Task == ProjectTask) {
        QList<TIndicatorRow> rows;
        if (HasRows(*uchzag))
            for (const QVariantList& row : DM->QueryRows(
                     QStringLiteral("select o.KODZW, k.NAME, o.SKZW, o.FONS, coalesce(nullif(k.PDK, 0), k.ODK) from LANDUSEOKP o "
                                    "left join KLZP k on k.KZW = cast(o.KODZW as varchar(20)) where o.ID1 = ? order by o.KODZW"),
                     {plotId()}))
                rows << TIndicatorRow{row.value(0).toString(), row.value(1).toString(), row.value(2).toDouble(),
                                      row.value(3).toDouble(), row.value(4).toDouble()};
        Grade = ComputeContaminationGrade(rows, classOf);
    } else {
        IndicatorGrid->setRowCount(0);
        const bool hasPoints = HasRows(*uchzag) && HasRows(*mont);
        if (!hasPoints) {
            // a plot without points has no indicators and so no index or grade
            Grade = tstepgryaz();
        } else {
            const TIndicatorSelect select =
                IndicatorSelect(uchzag->FieldByName(QStringLiteral("KODP"))->AsString(),
                                uchzag->FieldByName(QStringLiteral("REG"))->AsString(), owner_.Y, plotId(),
                                PointMode() ? std::optional<QString>(mont->FieldByName(QStringLiteral("NT"))->AsString())
                                            : std::nullopt);
            const std::vector<QVariantList> rows = DM->QueryRows(select.Sql, select.Params);
            QList<TIndicatorRow> graded;
            IndicatorGrid->setRowCount(static_cast<int>(rows.size()));
            for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
                const QVariantList& row = rows[r];
                const QString texts[] = {row.value(0).toString(), row.value(1).toString(), row.value(2).toString(),
                                         row.value(3).toString(), row.value(4).toString(), Text(row.value(6)),
                                         Text(row.value(7)), Text(row.value(8)),
                                         ExcessText(row.value(7).toDouble(), row.value(6).toDouble()),
                                         ExcessText(row.value(7).toDouble(), row.value(5).toDouble())};
                for (int c = 0; c < 10; ++c)
                    IndicatorGrid->setItem(r, c, new QTableWidgetItem(texts[c]));
                graded << TIndicatorRow{row.value(0).toString(), row.value(1).toString(), row.value(7).toDouble(),
                                        row.value(6).toDouble(), row.value(5).toDouble()};
            }
            Grade = ComputeContaminationGrade(graded, classOf);
        }
    }
    GradeLabel->setText(Grade.Text);
    CountLabel->setText(Grade.N);
    ZcLabel->setText(Grade.Zc);
}

void TLandContaminationPage::fillDegradation()
{
    storing_ = true;
    const auto done = qScopeGuard([this] { storing_ = false; });
    DegradationGrid->setRowCount(0);
    if (!HasRows(*uchzag)) {
        DegradationLabel->clear();
        return;
    }
    const std::vector<QVariantList> rows = DM->QueryRows(
        QStringLiteral("select a.NUM, a.NAME, b.ZNACH from ZEMSDEG a left join ZEMSDEGPOK b on a.NUM = b.NUM and b.ID1 = ? "
                       "order by a.NUM"),
        {plotId()});
    DegradationGrid->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        auto* name = new QTableWidgetItem(rows[r].value(1).toString());
        name->setData(Qt::UserRole, rows[r].value(0));
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
        DegradationGrid->setItem(r, 0, name);
        DegradationGrid->setItem(r, 1, new QTableWidgetItem(Text(rows[r].value(2))));
    }
    ShowDegradationGrade();
}

void TLandContaminationPage::ShowDegradationGrade()
{
    DegradationLabel->setText(HasRows(*uchzag) ? ComputeDegradationGrade(ReadDegradationRows(*DM, plotId())).Text : QString());
}

void TLandContaminationPage::StoreDegradationValue(int num, const QString& text)
{
    if (owner_.ReadOnly || !HasRows(*uchzag))
        return;
    const qlonglong plot = plotId();
    const QVariant value = text.trimmed().isEmpty() ? QVariant() : QVariant(StrToFloatDefPointOrComma(text, 0));
    if (DM->GetSQL(QStringLiteral("select first 1 ID from ZEMSDEGPOK where ID1 = ? and NUM = ?"), {plot, num}).isEmpty())
        DM->ExecQuerySQL(QStringLiteral("insert into ZEMSDEGPOK (ID, ID1, NUM) values (?, ?, ?)"),
                         {DM->NewId().toLongLong(), plot, num});
    DM->ExecQuerySQL(QStringLiteral("update ZEMSDEGPOK set ZNACH = ? where ID1 = ? and NUM = ?"), {value, plot, num});
    DM->MainTR.CommitRetaining();
    ShowDegradationGrade();
}

QList<QPair<qlonglong, QString>> TLandContaminationPage::PlotNames()
{
    QList<QPair<qlonglong, QString>> names;
    const bool closed = !IsOpen();
    if (closed)
        Open();
    const TBookmark current = uchzag->GetBookmark();
    uchzag->DisableControls();
    const auto scrolled = uchzag->AfterScroll;
    uchzag->AfterScroll = nullptr;
    const auto before = uchzag->BeforeScroll;
    uchzag->BeforeScroll = nullptr;
    for (uchzag->First(); !uchzag->Eof(); uchzag->Next())
        names << qMakePair(uchzag->FieldByName(QStringLiteral("ID"))->AsVariant().toLongLong(),
                           uchzag->FieldByName(QStringLiteral("NAME"))->AsString());
    if (!current.isEmpty())
        uchzag->GotoBookmark(current);
    uchzag->BeforeScroll = before;
    uchzag->AfterScroll = scrolled;
    uchzag->EnableControls();
    if (closed)
        Close();
    return names;
}

void TLandContaminationPage::AddPlot()
{
    if (owner_.ProjectMode() && (!YearList || YearList->count() == 0))
        return;
    DM->PostAndCommit(*poksp, true);
    DM->PostAndCommit(*uchzag, true);
    uchzag->CanInsert = true;
    const auto forbid = qScopeGuard([this] { uchzag->CanInsert = false; });
    uchzag->Append();
    DM->PostAndCommit(*uchzag, true);
    owner_.SetHasDataMark();
}

void TLandContaminationPage::DeletePlot()
{
    if (uchzag->State() == dsInsert) {
        uchzag->Cancel();
        return;
    }
    if (!HasRows(*uchzag))
        return;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Запрос на удаление"),
                    QStringLiteral("Вы уверены в удалении данной записи?"), QMessageBox::Ok | QMessageBox::Cancel, this);
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Отмена"));
    if (box.exec() != QMessageBox::Ok)
        return;
    const qlonglong plot = plotId();
    uchzag->Delete();
    // the reclamation rows and measures that named the plot name none now
    DM->ExecQuerySQL(QStringLiteral("update ZEMUCHRECT set IDUCH = null where IDUCH = ?"), {plot});
    DM->ExecQuerySQL(QStringLiteral("update ZEMUCHRECM set IDUCH = null where IDUCH = ?"), {plot});
    DM->MainTR.CommitRetaining();
    owner_.ContaminationPlotDeleted();
    owner_.RefreshHasDataMark();
}

void TLandContaminationPage::AddPoint()
{
    if (!HasRows(*uchzag))
        return;
    const QString kodp = uchzag->FieldByName(QStringLiteral("KODP"))->AsString();
    const QString reg = uchzag->FieldByName(QStringLiteral("REG"))->AsString();
    const QString savedKodp = CurKODP, savedRegion = CurRegion;
    CurKODP = kodp;
    CurRegion = reg;
    const auto restore = qScopeGuard([&] {
        CurKODP = savedKodp;
        CurRegion = savedRegion;
    });
    const QString current = HasRows(*mont) ? mont->FieldByName(QStringLiteral("NT"))->AsString() : QString();
    const QString point = SelectFromClassifier(QStringLiteral("mont"),
                                               QStringLiteral("kodp=") + SqlTextLiteral(kodp) + QStringLiteral(" and reg=") +
                                                   SqlTextLiteral(reg) + QStringLiteral(" and sreda=9 and idpol='-'"),
                                               current, false, true);
    if (point.isEmpty())
        return;
    DM->ExecQuerySQL(QStringLiteral("insert into ZEMMONT (ID, ID1, NT) values (?, ?, ?)"),
                     {DM->NewId().toLongLong(), plotId(), point});
    DM->MainTR.CommitRetaining();
    plotScrolled();
    mont->Locate(QStringLiteral("NT"), point, {});
    ShowContaminationIndicators();
}

void TLandContaminationPage::DeletePoint()
{
    if (!HasRows(*uchzag) || !HasRows(*mont))
        return;
    DM->ExecQuerySQL(QStringLiteral("delete from ZEMMONT where ID1 = ? and NT = ?"),
                     {plotId(), mont->FieldByName(QStringLiteral("NT"))->AsString()});
    DM->MainTR.CommitRetaining();
    plotScrolled();
}

void TLandContaminationPage::RunMonitoring()
{
    const QString savedKodp = CurKODP, savedRegion = CurRegion;
    if (HasRows(*uchzag)) {
        CurKODP = uchzag->FieldByName(QStringLiteral("KODP"))->AsString();
        CurRegion = uchzag->FieldByName(QStringLiteral("REG"))->AsString();
    }
    const auto restore = qScopeGuard([&] {
        CurKODP = savedKodp;
        CurRegion = savedRegion;
    });
    ShowOtherModuleTask(QStringLiteral("watchpost.dll"), QStringLiteral("5319"));
    ShowContaminationIndicators();
}

void TLandContaminationPage::AddYear()
{
    Post();
    std::optional<int> from;
    if (YearList && YearList->currentItem())
        from = currentYear();
    const int year = AddContaminationProjectYear(*DM, owner_.Project->ProjectId(), owner_.KODP, owner_.REG, owner_.Y, from);
    DM->MainTR.CommitRetaining();
    Close();
    Open();
    const QList<QListWidgetItem*> found = YearList->findItems(QString::number(year), Qt::MatchExactly);
    if (!found.isEmpty())
        YearList->setCurrentItem(found.first());
}

void TLandContaminationPage::DeleteYear()
{
    if (!YearList || !YearList->currentItem())
        return;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Запрос на удаление"),
                    QStringLiteral("Вы уверены в удалении данной записи?"), QMessageBox::Ok | QMessageBox::Cancel, this);
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Отмена"));
    if (box.exec() != QMessageBox::Ok)
        return;
    // the plots' indicators, degradation values and point links go with them
    DM->ExecQuerySQL(QStringLiteral("delete from ZEMUCHZAG where ID1 = ? and YEAR_ = ?"),
                     {owner_.Project->ProjectId(), currentYear()});
    DM->MainTR.CommitRetaining();
    Close();
    Open();
}

void TLandContaminationPage::AddPlannedIndicator()
{
    if (!HasRows(*uchzag))
        return;
    const QString code = SelectFromClassifier(QStringLiteral("klzp"), QString(), QString(), false, true);
    if (code.isEmpty())
        return;
    DM->PostAndCommit(*poksp, true);
    poksp->Append();
    poksp->FieldByName(QStringLiteral("KODZW"))->SetAsString(code);
    poksp->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(currentYear());
    DM->PostAndCommit(*poksp, true);
    ShowContaminationIndicators();
}

void TLandContaminationPage::ChangePlannedIndicator()
{
    if (!HasRows(*poksp))
        return;
    const QString code = SelectFromClassifier(QStringLiteral("klzp"), QString(),
                                              poksp->FieldByName(QStringLiteral("KODZW"))->AsString(), false, true);
    if (code.isEmpty())
        return;
    TModuleData::StartEdit(*poksp);
    poksp->FieldByName(QStringLiteral("KODZW"))->SetAsString(code);
    DM->PostAndCommit(*poksp, true);
    ShowContaminationIndicators();
}

}   // namespace landuse
