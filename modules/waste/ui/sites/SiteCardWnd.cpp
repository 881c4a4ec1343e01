#include "modules/waste/ui/sites/SiteCardWnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/sites/SiteCondition.h"
#include "modules/waste/core/sites/SiteRegister.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/WastePrint.h"
#include "modules/waste/ui/inventory/InventoryWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/FieldClasses.h"
#include "platform/text/Exception.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/DBGridColumns.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace waste {

namespace {

const QString CardTitle = QStringLiteral("Сведения об объекте хранения (накопления) отходов");
const QString GroroPicker = QStringLiteral("SelectGroroObject");

QString cardText(TDataSet* set, const char* field)
{
    return set->Active() && !set->IsEmpty() ? set->FieldByName(QString::fromLatin1(field))->AsString() : QString();
}

}   // namespace

TAddInfoWKLTSWnd::TAddInfoWKLTSWnd(QObject* owner, int listMode, TDataSource* master, const QString& condition,
                                   const QString& id)
    : TProjectSectionWnd(owner, QString(), CardTitle), ListMode(listMode)
{
    setObjectName(QStringLiteral("AddInfoWKLTSWnd"));
    HelpTopic = QStringLiteral("222.htm");
    const QPair<QDate, QDate> period = CardPeriod(QDate::currentDate());
    PeriodStart = period.first;
    PeriodEnd = period.second;
    const auto dataSet = [this](const QString& table) {
        TkvIBDataSet* set = CreateWasteDataSet(this);
        set->SetTablename(table);
        set->OnlyDataField = true;
        set->AutoGen = true;
        const auto committed = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
        set->AfterPost = committed;
        set->AfterDelete = committed;
        return set;
    };
    Site = dataSet(QStringLiteral("WASTE_KLTEMPSTORE"));
    Site->OnNewRecord = [](TDataSet*) { throw EAbort(); };
    SiteSource = new TDataSource(Site);
    const auto detail = [&](const QString& table) {
        TkvIBDataSet* set = dataSet(table);
        set->SetDataSource(SiteSource);
        set->OnNewRecord = [this](TDataSet*) {
            if (insertGuard_)
                throw EAbort();
        };
        set->BeforePost = [this](TDataSet* row) { StampChildRow(row, cardText(Site, "ID"), QString(), DM->NewId()); };
        return set;
    };
    Systems = detail(QStringLiteral("WASTE_SZ"));
    Monitoring = detail(QStringLiteral("WASTE_SM"));
    Arrangement = detail(QStringLiteral("WASTE_OB"));
    SystemSource = new TDataSource(Systems);
    MonitoringSource = new TDataSource(Monitoring);
    ArrangementSource = new TDataSource(Arrangement);
    Wastes = CreateWasteDataSet(this);
    Wastes->CanInsert = Wastes->CanDelete = false;
    Wastes->CanEdit = ListMode == 1;
    Wastes->ModifySQL().SetText(QStringLiteral("update LIMIT_PHSV set NORML=:M where ID=:OLD_ID"));
    Wastes->AfterPost = [this](TDataSet*) {
        DM->MainTR.CommitRetaining();
        loadWastes();
    };
    WasteSource = new TDataSource(Wastes);

    embedded_ = master != nullptr;
    TNamedSql select{QStringLiteral("select * from WASTE_GET_KLTEMPSTORE(null) S"), {}};
    if (master) {
        Site->SetDataSource(master);
        select.Sql += QStringLiteral(" where S.ID=:ID");
    } else {
        const auto parsed = ParseSiteCondition(condition, SiteColumns());
        ConditionRefused = !parsed;
        const TNamedSql where = SiteConditionSql(parsed ? *parsed : QList<TSiteComparison>{{QStringLiteral("KODP"), QStringLiteral("="), QString()}},
                                                 QStringLiteral("S"));
        select.Sql += QStringLiteral(" where ") + where.Sql;
        select.Params = where.Params;
        if (!id.isEmpty()) {
            select.Sql += QStringLiteral(" and S.ID=:pID");
            select.Params.append({QStringLiteral("pID"), id});
        }
    }
    buildWindow();
    OpenNamed(Site, select);
    for (TkvIBDataSet* set : {Systems, Monitoring, Arrangement})
        OpenNamed(set, {QStringLiteral("select * from %1 where IDM=:ID order by ID").arg(set->Tablename()), {}});
    Site->AfterScroll = [this](TDataSet*) {
        NormBox->setCurrentIndex(cardText(Site, "ISNORM").toInt() - 1);
        ImpactBox->setCurrentIndex(cardText(Site, "OPO_ECO").toInt() - 1);
        loadWastes();
    };
    Site->AfterScroll(Site);
    if (embedded_) {
        FileToolBar->hide();
        StatusBar->hide();
        CloseAct->setVisible(false);
    }
    SetReadOnly(false);
    PageControl->setCurrentIndex(0);
}

TAddInfoWKLTSWnd::~TAddInfoWKLTSWnd()
{
    for (TKVGrid* grid : {SystemGrid, MonitoringGrid, ArrangementGrid, WasteGrid})
        grid->SetDataSource(nullptr);
    for (TDBEdit* edit : findChildren<TDBEdit*>())
        edit->SetDataSource(nullptr);
    for (TDBMemo* memo : findChildren<TDBMemo*>())
        memo->SetDataSource(nullptr);
    for (TkvIBDataSet* set : {Systems, Monitoring, Arrangement, Site})
        set->SetDataSource(nullptr);
    delete WasteSource;
    delete ArrangementSource;
    delete MonitoringSource;
    delete SystemSource;
    delete SiteSource;
}

void TAddInfoWKLTSWnd::buildWindow()
{
    const auto action = [this](const QString& caption, const char* name, const QKeySequence& keys, auto slot) {
        return AddWindowAction(this, caption, name, keys, slot);
    };
    InsertAct = action(QStringLiteral("Ввод"), "InsertAct", QKeySequence(Qt::Key_Insert), [this] { AddListRow(false); });
    ClassifierAct = action(QStringLiteral("Классификатор"), "ClassifierAct", QKeySequence(Qt::Key_F3), [this] { AddListRow(true); });
    DeleteAct = action(QStringLiteral("Удалить"), "DeleteAct", QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] { DeleteListRow(); });
    PrintAct = action(QStringLiteral("Печать"), "PrintAct", QKeySequence(Qt::CTRL | Qt::Key_P), [this] {
        if (Site->IsEmpty())
            return;
        WS.ReportId = cardText(Site, "ID");
        const QStringList variables{QStringLiteral("PID=") + cardText(Site, "ID"), QStringLiteral("PKODP=") + WS.Kodp,
                                    QStringLiteral("PYEAR=") + QString::number(WS.Year)};
        PrintJavaReport(QStringLiteral("шаблоны/waste_opoinfo.jdbr"), &variables, true);
    });
    FindAct = action(QStringLiteral("Поиск"), "FindAct", QKeySequence(Qt::CTRL | Qt::Key_F), [this] {
        if (TKVGrid* grid = focusedList())
            grid->ShowFindDialog(QStringLiteral("Поиск..."));
    });
    CloseAct->setText(QStringLiteral("Назад"));
    QMenu* fileMenu = AddMenuButton(this, FileToolBar, QStringLiteral("Файл"));
    for (QAction* item : {InsertAct, ClassifierAct, DeleteAct, FindAct})
        fileMenu->addAction(item);
    fileMenu->addSeparator();
    fileMenu->addAction(CloseAct);
    FileToolBar->addAction(HelpAct);
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (QAction* tool : {InsertAct, ClassifierAct, DeleteAct, PrintAct, FindAct})
        ToolBar->addAction(tool);
    // Docked in the site list the card has no way back of its own.
    if (!embedded_)
        AddCloseButton();

    PageControl = new QTabWidget(DocPanel);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    Body->addWidget(PageControl, 1);
    const auto edit = [this](QWidget* parent, const char* field, bool readOnly) {
        auto* created = new TDBEdit(parent);
        created->setObjectName(QString::fromLatin1(field) + QStringLiteral("Edit"));
        created->SetDataSource(SiteSource);
        created->SetDataField(QString::fromLatin1(field));
        created->setReadOnly(readOnly);
        return created;
    };
    const auto grid = [this](QWidget* parent, const char* name, TDataSource* source) {
        auto* created = new TKVGrid(parent);
        created->setObjectName(QString::fromLatin1(name));
        created->SetDataSource(source);
        connect(created, &QWidget::customContextMenuRequested, this, [this] { updateActions(); });
        return created;
    };

    // The general page scrolls rather than squeeze its fields when the card is docked low.
    auto* generalScroll = new QScrollArea(PageControl);
    generalScroll->setWidgetResizable(true);
    generalScroll->setFrameShape(QFrame::NoFrame);
    auto* general = new QWidget(generalScroll);
    general->setMinimumHeight(720);
    generalScroll->setWidget(general);
    auto* generalColumn = new QVBoxLayout(general);
    auto* form = new QFormLayout;
    const auto picked = [&](const QString& caption, const char* shown, const char* classifier, const char* field,
                            bool collect) {
        auto* row = new QHBoxLayout;
        row->addWidget(edit(general, shown, true), 1);
        auto* button = new QToolButton(general);
        button->setText(QStringLiteral("..."));
        button->setObjectName(QString::fromLatin1(field) + QStringLiteral("Pick"));
        connect(button, &QToolButton::clicked, this, ShowingErrors(this, [this, classifier, field] {
            pickSiteCode(classifier, field);
        }));
        if (collect)
            EditableControls << button;
        row->addWidget(button);
        form->addRow(caption, row);
    };
    form->addRow(QStringLiteral("Инв. (учетный) №:"), edit(general, "NOB", false));
    picked(QStringLiteral("Код:"), "KOVX", "KLOBRO", "KOVX", true);
    form->addRow(QStringLiteral("Код по 703:"), edit(general, "KOVX703", true));
    form->addRow(QStringLiteral("Код по 49:"), edit(general, "KOVX49", true));
    form->addRow(QStringLiteral("Наименование объекта:"), edit(general, "NAME", false));
    form->addRow(QStringLiteral("Площадь, м2:"), edit(general, "S1_OB", false));
    form->addRow(QStringLiteral("Вместимость, т:"), edit(general, "NT", false));
    form->addRow(QStringLiteral("Вместимость, м3:"), edit(general, "N3", false));
    picked(QStringLiteral("Местоположение:"), "NREG", "KLCITY", "REG", true);
    form->addRow(QStringLiteral("Ближайший нас. пункт:"), edit(general, "NPNAME", false));
    NormBox = new QComboBox(general);
    NormBox->setObjectName(QStringLiteral("NormBox"));
    NormBox->addItems({QStringLiteral("соответствует"), QStringLiteral("не соответствует"), QStringLiteral("неполное")});
    form->addRow(QStringLiteral("Соответствие нормативным требованиям:"), NormBox);
    form->addRow(QStringLiteral("Тип объекта:"), edit(general, "NKOVX", true));
    picked(QStringLiteral("Код территории, по ОКАТО:"), "NOKATO", "KLOKATO", "OKATO", true);
    auto* groro = new QHBoxLayout;
    groro->addWidget(edit(general, "GRORO", true), 1);
    auto* groroButton = new QToolButton(general);
    groroButton->setText(QStringLiteral("..."));
    groroButton->setObjectName(QStringLiteral("GroroPick"));
    // The register objects' picker comes with its own window; until it is registered it does nothing.
    connect(groroButton, &QToolButton::clicked, this, ShowingErrors(this, [this] {
        if (!HasOpener(GroroPicker) || Site->IsEmpty())
            return;
        const QString chosen = RunOpener(GroroPicker, {QString(), QString(), 1, 1, 0});
        if (chosen.isEmpty())
            return;
        Site->Edit();
        Site->FieldByName(QStringLiteral("GRORO"))->SetAsString(
            DM->GetSqlValue(QStringLiteral("select GRORO from KLGRORO where ID=?"), QVariantList{chosen}));
        Site->Post();
    }));
    groro->addWidget(groroButton);
    form->addRow(QStringLiteral("№ ГРОРО:"), groro);
    generalColumn->addLayout(form);
    auto* classes = new QGridLayout;
    classes->addWidget(new QLabel(QStringLiteral("в т.ч. по классам опасности"), general), 0, 0, 1, 2);
    classes->addWidget(new QLabel(QStringLiteral("Величина предельного накопления по классам опасности"), general), 0, 2, 1, 2);
    for (int hazard = 1; hazard <= 5; ++hazard) {
        const QString caption = QStringLiteral("%1 класса, т:").arg(hazard);
        classes->addWidget(new QLabel(caption, general), hazard, 0);
        classes->addWidget(edit(general, qPrintable(QStringLiteral("NT0%1").arg(hazard)), false), hazard, 1);
        classes->addWidget(new QLabel(caption, general), hazard, 2);
        classes->addWidget(edit(general, qPrintable(QStringLiteral("NP0%1").arg(hazard)), false), hazard, 3);
    }
    generalColumn->addLayout(classes);
    WasteGrid = grid(general, "WasteGrid", WasteSource);
    AddGridColumns(WasteGrid, {{"KTV", "Код РККО", "Код РККО", 80},
                               {"KTV786", "Код по ФККО", "Код по ФККО", 90},
                               {"NKTV", "Наименование отхода по РККО", "Наименование отхода по РККО", 250},
                               {"M", "Планируется к разм., т", "Планируется к размещению, т", 110},
                               {"F", "Размещено, т", "Размещено, т", 90}});
    for (int column : {0, 1, 2, 4})
        WasteGrid->Columns()[column]->SetReadOnly(true);
    WasteGrid->Columns()[3]->SetReadOnly(ListMode != 1);
    generalColumn->addWidget(WasteGrid, 1);
    auto* totals = new QHBoxLayout;
    totals->addWidget(new QLabel(QStringLiteral("Суммарная вместимость, т:"), general));
    totals->addWidget(edit(general, "NT", true));
    totals->addWidget(new QLabel(QStringLiteral("Масса отходов, планируемых к размещеннию, т:"), general));
    PlannedTotal = new QLabel(general);
    PlannedTotal->setObjectName(QStringLiteral("PlannedTotal"));
    totals->addWidget(PlannedTotal);
    totals->addWidget(new QLabel(QStringLiteral("Факт. разм., т:"), general));
    PlacedTotal = new QLabel(general);
    PlacedTotal->setObjectName(QStringLiteral("PlacedTotal"));
    totals->addWidget(PlacedTotal);
    generalColumn->addLayout(totals);
    PageControl->addTab(generalScroll, QStringLiteral("Общие сведения"));

    auto* permits = new QWidget(PageControl);
    auto* permitForm = new QFormLayout(permits);
    permitForm->addRow(QStringLiteral("Ввод в эксплуатацию ОРО:"), edit(permits, "OPO_BEGIND", false));
    const auto document = [&](const QString& heading, const QString& nameLabel, QWidget* name, const char* number,
                              const char* date) {
        permitForm->addRow(new QLabel(heading, permits));
        permitForm->addRow(nameLabel, name);
        permitForm->addRow(QStringLiteral("номер:"), edit(permits, number, false));
        permitForm->addRow(QStringLiteral("от:"), edit(permits, date, false));
    };
    const QString authority = QStringLiteral("наименование утвердившего органа:");
    document(QStringLiteral("Сведения о лицензии на деятельность по обращению с отходами"), authority,
             edit(permits, "OPO_LICNAME", false), "OPO_LICNNB", "OPO_LICD");
    auto* conclusion = new TDBMemo(permits);
    conclusion->setObjectName(QStringLiteral("OPO_GEENAMEMemo"));
    conclusion->SetDataSource(SiteSource);
    conclusion->SetDataField(QStringLiteral("OPO_GEENAME"));
    conclusion->setMaximumHeight(60);
    document(QStringLiteral("Заключение государственной экологической экспертизы на проектную документацию на строительство ОРО"),
             QStringLiteral("Наименование документа и органа, утвердившего заключение:"), conclusion, "OPO_GEENMB", "OPO_GEED");
    document(QStringLiteral("Проектная документация на строительство ОРО  "), authority, edit(permits, "OPO_ORGNAME", false),
             "OPO_ORGNMB", "OPO_ORGD");
    document(QStringLiteral("Правоустанавливающий документ на земельный участок, на котором расположен ОРО"),
             QStringLiteral("наименование:"), edit(permits, "OPO_DOCNAME", false), "OPO_DOCNMB", "OPO_DOCD");
    PageControl->addTab(permits, QStringLiteral("Разрешительная документация"));

    auto* impact = new QWidget(PageControl);
    auto* impactColumn = new QVBoxLayout(impact);
    impactColumn->addWidget(new QLabel(QStringLiteral("Системы защиты окружающей среды:"), impact));
    SystemGrid = grid(impact, "SystemGrid", SystemSource);
    AddGridColumns(SystemGrid, {{"KSZ", "Код", "Код системы защиты", 50},
                                {"KSZ703", "Код 703", "Код по приказу N 703", 60},
                                {"KSZ49", "Код 49", "Код по приказу N 49", 60},
                                {"NAME", "Наименование", "Наименование", 250}});
    SystemGrid->ReadOnly = true;
    impactColumn->addWidget(SystemGrid, 1);
    impactColumn->addWidget(new QLabel(QStringLiteral("Виды мониторинга окружающей среды на ОРО"), impact));
    MonitoringGrid = grid(impact, "MonitoringGrid", MonitoringSource);
    AddGridColumns(MonitoringGrid, {{"KSM", "Код", "Код вида мониторинга", 50},
                                    {"KSM49", "Код 49", "Код по приказу N 49", 60},
                                    {"NAME", "Наименование", "Наименование", 250}});
    MonitoringGrid->ReadOnly = true;
    impactColumn->addWidget(MonitoringGrid, 1);
    ImpactBox = new QComboBox(impact);
    ImpactBox->setObjectName(QStringLiteral("ImpactBox"));
    ImpactBox->addItems({QStringLiteral("Имеется"), QStringLiteral("Отсутствует")});
    auto* impactRow = new QFormLayout;
    impactRow->addRow(QStringLiteral("Негативное воздействие ОРО на окружающую среду:"), ImpactBox);
    impactColumn->addLayout(impactRow);
    PageControl->addTab(impact, QStringLiteral("Влияние на окр. среду"));

    auto* arrangement = new QWidget(PageControl);
    auto* arrangementColumn = new QVBoxLayout(arrangement);
    arrangementColumn->addWidget(new QLabel(QStringLiteral("Вид обустройства"), arrangement));
    ArrangementGrid = grid(arrangement, "ArrangementGrid", ArrangementSource);
    AddGridColumns(ArrangementGrid, {{"KTPOVX", "Код", "Код вида обустройства", 50}, {"NAME", "Наименование", "Наименование", 250}});
    ArrangementGrid->ReadOnly = true;
    arrangementColumn->addWidget(ArrangementGrid, 1);
    PageControl->addTab(arrangement, QStringLiteral("Вид обустройства"));

    const auto boxChanged = [this](QComboBox* box, const char* field) {
        connect(box, &QComboBox::activated, this, ShowingErrors(this, [this, box, field] {
            if (Site->IsEmpty() || !Site->CanEdit)
                return;
            Site->Edit();
            Site->FieldByName(QString::fromLatin1(field))->SetAsInteger(box->currentIndex() + 1);
            Site->Post();
        }));
    };
    boxChanged(NormBox, "ISNORM");
    boxChanged(ImpactBox, "OPO_ECO");
    EditableControls << NormBox << ImpactBox;
    connect(PageControl, &QTabWidget::currentChanged, this, [this] { updateActions(); });
}

void TAddInfoWKLTSWnd::SetReadOnly(bool readOnly)
{
    ReadOnly = readOnly;
    for (QWidget* control : EditableControls)
        control->setEnabled(!readOnly);
    updateActions();
}

TKVGrid* TAddInfoWKLTSWnd::focusedList() const
{
    if (PageControl->currentIndex() == 2)
        return MonitoringGrid->hasFocus() ? MonitoringGrid : SystemGrid;
    if (PageControl->currentIndex() == 3)
        return ArrangementGrid;
    return WasteGrid;
}

void TAddInfoWKLTSWnd::updateActions()
{
    const bool impactPage = PageControl->currentIndex() == 2;
    InsertAct->setEnabled(!ReadOnly && impactPage && !Site->IsEmpty());
    ClassifierAct->setEnabled(!ReadOnly && impactPage && !focusedList()->DataSource()->DataSet()->IsEmpty());
    DeleteAct->setEnabled(!ReadOnly && impactPage && !focusedList()->DataSource()->DataSet()->IsEmpty());
}

void TAddInfoWKLTSWnd::loadWastes()
{
    OpenNamed(Wastes, CardWastesSelect(ListMode, cardText(Site, "ID"), cardText(Site, "KODP"), WS.Region, PeriodStart,
                                       PeriodEnd, WS.Year));
    double planned = 0;
    double placed = 0;
    for (Wastes->First(); !Wastes->Eof(); Wastes->Next()) {
        planned += Wastes->FieldByName(QStringLiteral("M"))->AsFloat();
        placed += Wastes->FieldByName(QStringLiteral("F"))->AsFloat();
    }
    Wastes->First();
    PlannedTotal->setText(QString::number(planned, 'f', 3));
    PlacedTotal->setText(QString::number(placed, 'f', 3));
}

void TAddInfoWKLTSWnd::pickSiteCode(const char* classifier, const char* field)
{
    if (Site->IsEmpty())
        return;
    const QString code = PickClassifierCode(QString::fromLatin1(classifier), 0, 1, QString(), cardText(Site, field));
    if (code.isEmpty())
        return;
    Site->Edit();
    Site->FieldByName(QString::fromLatin1(field))->SetAsString(code);
    Site->Post();
    Site->ReQueryAndRelocate(QStringLiteral("ID"));
}

void TAddInfoWKLTSWnd::AddListRow(bool change)
{
    if (ReadOnly || PageControl->currentIndex() != 2 || Site->IsEmpty())
        return;
    const bool monitoring = focusedList() == MonitoringGrid;
    TkvIBDataSet* set = monitoring ? Monitoring : Systems;
    const QString field = monitoring ? QStringLiteral("KSM") : QStringLiteral("KSZ");
    const QString code = PickClassifierCode(monitoring ? QStringLiteral("KLSM") : QStringLiteral("KLSZ"), 1, 1, QString(),
                                            change ? cardText(set, monitoring ? "KSM" : "KSZ") : QString());
    if (code.isEmpty())
        return;
    if (change && !set->IsEmpty()) {
        set->Edit();
    } else {
        AppendWithGuardLowered(set, insertGuard_);
    }
    set->FieldByName(field)->SetAsString(code);
    set->Post();
    set->ReQueryAndRelocate(QStringLiteral("ID"));
}

void TAddInfoWKLTSWnd::DeleteListRow()
{
    if (ReadOnly || PageControl->currentIndex() != 2)
        return;
    TDataSet* set = focusedList()->DataSource()->DataSet();
    if (set->IsEmpty())
        return;
    if (QMessageBox::question(this, QStringLiteral("Вопрос..."), QStringLiteral("Удалить ") + cardText(set, "NAME") + QStringLiteral("?"),
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) == QMessageBox::Yes)
        set->Delete();
    updateActions();
}

void TAddInfoWKLTSWnd::FinishEditing()
{
    for (TDataSet* set : std::initializer_list<TDataSet*>{Site, Systems, Monitoring, Arrangement, Wastes})
        PostPendingEdit(set);
}

void RegisterSiteCardWindows()
{
    // Arguments: id, condition, editable, normal size, list mode.
    RegisterOpener(QStringLiteral("ShowStorageObjectInfo"), [](const QVariantList& args) {
        const QString condition = args.value(1).toString();
        if (condition.trimmed().isEmpty())
            return QString();
        auto* card = new TAddInfoWKLTSWnd(nullptr, args.value(4).toInt(), nullptr, condition, args.value(0).toString());
        card->SetReadOnly(args.value(2).toInt() == 0);
        card->setWindowState(args.value(3).toInt() == 1 ? Qt::WindowNoState : Qt::WindowMaximized);
        card->ShowModal();
        delete card;
        return QString();
    });
}

}   // namespace waste
