#include "modules/waste/ui/sites/MonitorWnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/sites/Monitoring.h"
#include "modules/waste/core/sites/StorageSql.h"
#include "modules/waste/ui/SiblingLibraries.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/WastePrint.h"
#include "modules/waste/ui/host/DockWnd.h"
#include "modules/waste/ui/inventory/InventoryWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/MessageForm.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGridColumns.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QToolBar>

namespace waste {

namespace {

QString monitorText(TDataSet* set, const char* field)
{
    return set->Active() && !set->IsEmpty() ? set->FieldByName(QString::fromLatin1(field))->AsString() : QString();
}

}   // namespace

TMonitorWnd::TMonitorWnd(QObject* owner, int kind, const QString& objectId)
    : TProjectSectionWnd(owner, QString(), MonitorCaption(kind)), Kind(kind), ObjectId(objectId)
{
    setObjectName(QStringLiteral("MonitorWnd"));
    HelpTopic = QStringLiteral("um16.htm#b01");
    const auto dataSet = [this](const QString& table) {
        TkvIBDataSet* set = CreateWasteDataSet(this);
        set->SetTablename(table);
        set->OnlyDataField = true;
        set->AutoGen = true;
        set->CanEdit = set->CanInsert = set->CanDelete = !WS.ReadOnly;
        set->OnNewRecord = [this](TDataSet*) {
            if (insertGuard_)
                throw EAbort();
        };
        const auto committed = [set](TDataSet*) {
            DM->MainTR.CommitRetaining();
            set->ReQueryAndRelocate(QStringLiteral("ID"));
        };
        set->AfterPost = committed;
        set->AfterDelete = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
        return set;
    };
    Labs = dataSet(QStringLiteral("WASTE_LOCALLAB"));
    Labs->BeforePost = [this](TDataSet* row) { StampChildRow(row, ObjectId, QString(), DM->NewId()); };
    Substances = dataSet(QStringLiteral("WASTE_LOCALZV"));
    Substances->BeforePost = [this](TDataSet* row) {
        if (!row->FieldByName(QStringLiteral("ID"))->IsNull())
            return;
        StampChildRow(row, ObjectId, QString(), DM->NewId());
        // The medium chosen when the row is posted.
        row->FieldByName(QStringLiteral("AMBIENCE"))->SetAsInteger(MonitorMedia()[Medium].Ambience);
        row->FieldByName(QStringLiteral("MONTYPE"))->SetAsInteger(MonitorMedia()[Medium].MonType);
    };
    LabSource = new TDataSource(Labs);
    SubstanceSource = new TDataSource(Substances);
    buildWindow();
    ChooseMedium(0);
}

TMonitorWnd::~TMonitorWnd()
{
    LabGrid->SetDataSource(nullptr);
    SubstanceGrid->SetDataSource(nullptr);
    for (TDBEdit* edit : findChildren<TDBEdit*>())
        edit->SetDataSource(nullptr);
    delete SubstanceSource;
    delete LabSource;
}

void TMonitorWnd::buildWindow()
{
    const auto action = [this](const QString& caption, const char* name, const QKeySequence& keys, auto slot) {
        return AddWindowAction(this, caption, name, keys, slot);
    };
    InsertAct = action(QStringLiteral("Ввод"), "InsertAct", QKeySequence(Qt::Key_Insert), [this] { AddRow(false); });
    SelectAct = action(QStringLiteral("Выбор"), "SelectAct", QKeySequence(Qt::Key_F3), [this] { AddRow(true); });
    SelectAct->setToolTip(QStringLiteral("Выбор значения из классификатора (справочника)"));
    DeleteAct = action(QStringLiteral("Удалить"), "DeleteAct", QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] { DeleteRow(); });
    FindAct = action(QStringLiteral("Поиск"), "FindAct", QKeySequence(Qt::CTRL | Qt::Key_F), [this] {
        focusedList_->ShowFindDialog(QStringLiteral("Поиск..."));
    });
    CloseAct->setText(QStringLiteral("Выход"));
    QMenu* fileMenu = AddMenuButton(this, FileToolBar, QStringLiteral("Файл"));
    for (QAction* item : {InsertAct, SelectAct, DeleteAct, FindAct})
        fileMenu->addAction(item);
    fileMenu->addSeparator();
    fileMenu->addAction(CloseAct);
    FileToolBar->addAction(HelpAct);
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (QAction* tool : {InsertAct, SelectAct, DeleteAct})
        ToolBar->addAction(tool);
    QMenu* printMenu = AddMenuButton(this, ToolBar, QStringLiteral("Печать"));
    const char* prints[] = {"Мониторинг за состоянием окружающей среды",
                            "11.1 Сведения о результатах мониторинга (Приказ № 703 от 19.11.07)"};
    for (int entry = 0; entry < 2; ++entry) {
        QAction* print = printMenu->addAction(QString::fromUtf8(prints[entry]));
        print->setObjectName(QStringLiteral("Print%1Act").arg(entry + 1));
        connect(print, &QAction::triggered, this, ShowingErrors(this, [this, entry] { Print(entry); }));
        PrintActs.append(print);
    }
    PrintActs[0]->setToolTip(QStringLiteral("Мониторинг за состоянием окружающей среды в местах временного хранения отходов"));
    PrintActs[1]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    ToolBar->addAction(FindAct);
    AddCloseButton();

    auto* header = new QWidget(DocPanel);
    auto* headerGrid = new QGridLayout(header);
    const QString captions[] = {Kind == 0 ? QStringLiteral("Объект временного хранения,номер:") : QStringLiteral("Объект размещения,номер:"),
                                QStringLiteral("код:"), QStringLiteral("площадь объекта:"), QStringLiteral("наименование:")};
    const QStringList values =
        DM->GetSqlValue(MonitorHeaderSql(Kind), QVariantList{ObjectId}).split(QLatin1Char('|'));
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(captions[i], header);
        auto* edit = new QLineEdit(values.value(i), header);
        edit->setReadOnly(true);
        Header.append(edit);
        headerGrid->addWidget(label, i / 2, (i % 2) * 2);
        headerGrid->addWidget(edit, i / 2, (i % 2) * 2 + 1);
        if (i == 1 && Kind != 0) {
            label->hide();
            edit->hide();
        }
    }
    headerGrid->addWidget(new QLabel(Kind == 0 ? QStringLiteral("м2") : QStringLiteral("га"), header), 1, 4);
    Body->addWidget(header);

    Body->addWidget(new QLabel(QStringLiteral("Лаборатории"), DocPanel));
    LabGrid = new TKVGrid(DocPanel);
    LabGrid->setObjectName(QStringLiteral("LabGrid"));
    AddGridColumns(LabGrid, {{"ID_LAB", "№ лицензии", "Номер лицензии (свидетельства)", 100},
                             {"NAME", "Наименование", "Наименование", 200},
                             {"ADRES", "Адрес", "Адрес", 200},
                             {"NDOG", "№ договора", "№ договора", 80},
                             {"DDOG", "Дата закл. договора", "Дата закл. договора", 100}});
    for (int column : {0, 1, 2})
        LabGrid->Columns()[column]->SetReadOnly(true);
    LabGrid->SetDataSource(LabSource);
    LabGrid->installEventFilter(this);
    Body->addWidget(LabGrid, 1);
    auto* labAddress = new QFormLayout;
    labAddress->addRow(QStringLiteral("Адрес лаборатории:"), NewFieldEdit(DocPanel, LabSource, "ADRES", true));
    Body->addLayout(labAddress);

    auto* media = new QHBoxLayout;
    MediumButtons = new QButtonGroup(this);
    for (int i = 0; i < int(MonitorMedia().size()); ++i) {
        auto* button = new QRadioButton(QString::fromUtf8(MonitorMedia()[i].Caption), DocPanel);
        button->setObjectName(QStringLiteral("Medium%1").arg(i));
        MediumButtons->addButton(button, i);
        media->addWidget(button);
    }
    connect(MediumButtons, &QButtonGroup::idClicked, this, ShowingErrors(this, [this] { ChooseMedium(MediumButtons->checkedId()); }));
    Body->addLayout(media);
    SubstanceGrid = new TKVGrid(DocPanel);
    SubstanceGrid->setObjectName(QStringLiteral("SubstanceGrid"));
    AddGridColumns(SubstanceGrid, {{"KZW", "Код", "Код вещества", 60},
                                   {"NKZW", "Наименование", "Наименование вещества", 250},
                                   {"PER", "Периодичность, раз/год", "Периодичность, раз/год", 100},
                                   {"KOL", "Кол-во контрольных точек", "Кол-во контрольных точек", 100},
                                   {"SLCNT", "Число превыш. норм.", "Число превышений норматива", 100}});
    SubstanceGrid->Columns()[0]->SetReadOnly(true);
    SubstanceGrid->Columns()[1]->SetReadOnly(true);
    SubstanceGrid->SetDataSource(SubstanceSource);
    SubstanceGrid->installEventFilter(this);
    Body->addWidget(SubstanceGrid, 2);
    focusedList_ = LabGrid;
    Labs->AfterScroll = [this](TDataSet*) { updateActions(); };
    Substances->AfterScroll = [this](TDataSet*) { updateActions(); };
}

bool TMonitorWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        if (auto* grid = qobject_cast<TKVGrid*>(watched))
            SetFocusedList(grid);
    return TProjectSectionWnd::eventFilter(watched, event);
}

void TMonitorWnd::SetFocusedList(TKVGrid* grid)
{
    focusedList_ = grid;
    updateActions();
}

void TMonitorWnd::ChooseMedium(int medium)
{
    FinishEditing();
    Medium = medium;
    MediumButtons->button(medium)->setChecked(true);
    load();
}

void TMonitorWnd::load()
{
    OpenNamed(Labs, {QStringLiteral("select * from WASTE_LOCALLAB where IDM=:pID order by ID_LAB, NAME"),
                     {{QStringLiteral("pID"), ObjectId}}});
    OpenNamed(Substances, {QStringLiteral("select * from WASTE_LOCALZV where IDM=:pID and AMBIENCE=:pAMB and MONTYPE=:pMON "
                                          "order by KZW, NKZW"),
                           {{QStringLiteral("pID"), ObjectId},
                            {QStringLiteral("pAMB"), MonitorMedia()[Medium].Ambience},
                            {QStringLiteral("pMON"), MonitorMedia()[Medium].MonType}}});
    updateActions();
}

void TMonitorWnd::updateActions()
{
    const bool editable = !WS.ReadOnly;
    InsertAct->setEnabled(editable);
    const bool code = focusedList_ == LabGrid ? !monitorText(Labs, "ID_LAB").isEmpty() : !monitorText(Substances, "KZW").isEmpty();
    SelectAct->setEnabled(editable && code);
    DeleteAct->setEnabled(editable && code);
}

void TMonitorWnd::AddRow(bool change)
{
    if (WS.ReadOnly)
        return;
    const bool labs = focusedList_ == LabGrid;
    TkvIBDataSet* set = labs ? Labs : Substances;
    const QString field = labs ? QStringLiteral("ID_LAB") : QStringLiteral("KZW");
    const QString classifier = labs ? QStringLiteral("LIMIT_SPRLAB") : QString::fromLatin1(MonitorMedia()[Medium].Classifier);
    const QString code = PickClassifierCode(classifier, 1, 1, QString(), change ? set->FieldByName(field)->AsString() : QString());
    if (code.isEmpty())
        return;
    if (change && !set->IsEmpty()) {
        set->Edit();
    } else {
        AppendWithGuardLowered(set, insertGuard_);
    }
    set->FieldByName(field)->SetAsString(code);
    set->Post();
    updateActions();
}

void TMonitorWnd::DeleteRow()
{
    const bool labs = focusedList_ == LabGrid;
    TkvIBDataSet* set = labs ? Labs : Substances;
    if (WS.ReadOnly || set->IsEmpty())
        return;
    const QString name = labs ? monitorText(Labs, "NAME") : monitorText(Substances, "NKZW");
    if (QMessageBox::question(this, QStringLiteral("Вопрос..."), QStringLiteral("Удалить ") + name + QStringLiteral("?"),
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) == QMessageBox::Yes)
        set->Delete();
    updateActions();
}

void TMonitorWnd::Print(int entry)
{
    FinishEditing();
    WS.ReportId = ObjectId;
    WS.ReportType = Kind;
    ShowEngineReport(MonitorTemplate(entry, Kind));
}

void TMonitorWnd::FinishEditing()
{
    PostPendingEdit(Labs);
    PostPendingEdit(Substances);
}

TMonitorTSWnd::TMonitorTSWnd(QObject* owner)
    : TProjectSectionWnd(owner, QString(), QStringLiteral("Мониторинг за состоянием окружающей среды в местах хранения (накопления) отходов"))
{
    setObjectName(QStringLiteral("MonitorTSWnd"));
    HelpTopic = QStringLiteral("222.htm");
    CollectKind = DataCollectionKind(WS.Kodp);
    Places = CreateWasteDataSet(this);
    Places->CanEdit = Places->CanInsert = Places->CanDelete = false;
    PlaceSource = new TDataSource(Places);
    const auto action = [this](const QString& caption, const char* name, const QKeySequence& keys, auto slot) {
        return AddWindowAction(this, caption, name, keys, slot);
    };
    MonitorAct = action(QStringLiteral("Мониторинг"), "MonitorAct", QKeySequence(), [this] { RunLibrary(false); });
    PrintAct = action(QStringLiteral("Печать"), "PrintAct", QKeySequence(Qt::CTRL | Qt::Key_P), [this] { RunLibrary(true); });
    FindAct = action(QStringLiteral("Поиск"), "FindAct", QKeySequence(Qt::CTRL | Qt::Key_F),
                     [this] { Grid->ShowFindDialog(QStringLiteral("Поиск...")); });
    CloseAct->setText(QStringLiteral("Выход"));
    QMenu* fileMenu = AddMenuButton(this, FileToolBar, QStringLiteral("Файл"));
    fileMenu->addAction(FindAct);
    fileMenu->addSeparator();
    fileMenu->addAction(CloseAct);
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (QAction* tool : {MonitorAct, PrintAct, FindAct})
        ToolBar->addAction(tool);
    AddCloseButton();
    Grid = new TKVGrid(DocPanel);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->ReadOnly = true;
    AddGridColumns(Grid, {{"NOB", "№ объекта", "Номер объекта на карте-схеме", 70},
                          {"KOVX", "Код", "Код", 50},
                          {"NKOVX", "Вид объекта", "Вид объекта", 200},
                          {"S1_OB", "Площадь, м2", "Площадь, м2", 80},
                          {"NAME", "Наименование объекта", "Наименование объекта", 250}});
    Grid->SetDataSource(PlaceSource);
    Body->addWidget(Grid, 1);
    if (!DockWndOpen)
        OpenNamed(Places, MonitorPlacesSelect(WS.Kodp, WS.Region, WS.Year, CollectKind == 1));
    const auto update = [this](TDataSet*) {
        MonitorAct->setEnabled(Siblings.DumpShow && Siblings.DumpShow != StandbyDisposalObjects &&
                               !monitorText(Places, "KL_ID").isEmpty());
        PrintAct->setEnabled(WS.AppType == 1);
    };
    Places->AfterScroll = update;
    update(Places);
}

TMonitorTSWnd::~TMonitorTSWnd()
{
    Grid->SetDataSource(nullptr);
    delete PlaceSource;
}

void TMonitorTSWnd::RunLibrary(bool print)
{
    const QString task = MonitorTaskString(WS.AppType, monitorText(Places, "KL_ID"), print);
    Siblings.DumpShow(ToWin1251(WS.DbUser).constData(), ToWin1251(WS.DbPassword).constData(),
                      ToWin1251(WS.DbPath).constData(), ToWin1251(WS.Kodp).constData(),
                      QString::number(WS.Year).toLatin1().constData(), ToWin1251(WS.Region).constData(),
                      ToWin1251(task).constData());
}

void RegisterMonitorWindows()
{
    // Arguments: object id, kind (0 a storage row, 1 a disposal object, 2 its report at once).
    RegisterOpener(QStringLiteral("ShowMonitorWnd"), [](const QVariantList& args) {
        const QString objectId = args.value(0).toString();
        const int kind = args.value(1).toInt();
        if (objectId.isEmpty()) {
            FreeMessageWindow();
            return QString();
        }
        auto* window = new TMonitorWnd(nullptr, kind == 2 ? 1 : kind, objectId);
        window->setWindowTitle(MonitorCaption(kind));
        window->setWindowState(Qt::WindowMaximized);
        FreeMessageWindow();
        if (kind == 2)
            window->Print(0);
        else
            window->ShowModal();
        delete window;
        return QString();
    });
    RegisterOpener(QStringLiteral("ShowMonitorTSWnd"), [](const QVariantList&) {
        auto* window = new TMonitorTSWnd(nullptr);
        window->setWindowState(Qt::WindowMaximized);
        FreeMessageWindow();
        window->ShowModal();
        delete window;
        return QString();
    });
    RegisterWindowFactory(QStringLiteral("TMonitorTSWnd"), [](const QVariantList&) -> TVestraForm* {
        return new TMonitorTSWnd(nullptr);
    });
}

}   // namespace waste
