#include "modules/waste/ui/project/MainForm.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/project/ProjectSections.h"
#include "modules/waste/ui/SiblingLibraries.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/host/DockWnd.h"
#include "modules/waste/ui/project/ProjectSectionWnd.h"
#include "modules/waste/ui/project/TreeSetUpWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/MessageForm.h"
#include "shared/forms/about.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Params.h"
#include "platform/db/IBSQL.h"
#include "platform/text/Encoding.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/ControlTag.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScopeGuard>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace waste {

namespace {

TMainForm* TheMainForm = nullptr;

// Windows of this tag move the focus on with Enter while docked.
constexpr int EnterMovesFocusTag = 55;

// The section windows by class name, with the arguments after the project id (the balance kind of
// the balance windows, the text kind of the text sections).
struct TSectionWindow
{
    int Code;
    const char* Window;
    int Kind;   // -1: the window takes the project only
};

const TSectionWindow SectionWindows[] = {
    {100, "TTitleFormWnd", -1},   {200, "TSvedWnd", -1},        {300, "TAbstractWnd", -1},
    {400, "TEditTextWnd", 0},     {500, "TEditTextWnd", 1},      {2800, "TEditTextWnd", 2},
    {650, "TMainInfoWnd", -1},    {655, "TSourceMoveWnd", 0},    {870, "TSourceMoveWnd", 0},
    {1100, "TSourceMoveWnd", 0},  {880, "TSourceMoveWnd", 1},    {1200, "TSourceMoveWnd", 1},
    {700, "TInv1Wnd", -1},        {800, "TInv2Wnd", -1},         {850, "TRecycleWnd", -1},
    {900, "TSuperCalcWnd", -1},   {1400, "TCompositionWnd", -1}, {1500, "TSchemeOfMotiomWnd", -1},
    {1800, "TSchemeOfMotiomWnd", -1}, {2000, "TSchemeOfMotiomWnd", -1}, {1700, "TFStorageWnd", -1},
    {2100, "TMonitorTSWnd", -1},  {2500, "TAntiFailure1Wnd", -1}, {2600, "TDeToxInfoWnd", -1},
    {2700, "TOffersOnQuotaWnd", -1},
};

// The classifier viewers of the reference sections.
enum class TLibrary { Catlib, Prodref, Wastecat };
struct TClassifierViewer
{
    int Code;
    TLibrary Library;
    const char* Classifier;
};

const TClassifierViewer ClassifierViewers[] = {
    {2811, TLibrary::Wastecat, "klotx"}, {2812, TLibrary::Catlib, "lim_prom"}, {2813, TLibrary::Catlib, "prodref"},
    {2814, TLibrary::Catlib, "b0100"},   {2815, TLibrary::Catlib, "klobj"},    {2816, TLibrary::Catlib, "SPRTPR"},
    {2817, TLibrary::Catlib, "SPRTTO"},  {2818, TLibrary::Catlib, "KLOBOB"},   {2819, TLibrary::Prodref, "SPRPSR"},
    {2820, TLibrary::Prodref, "SPRPPR"}, {2821, TLibrary::Catlib, "SPRDET"},
};

QIcon StandardIcon(QStyle::StandardPixmap pixmap)
{
    return QApplication::style()->standardIcon(pixmap);
}

QByteArray Ansi(const QString& text)
{
    return ToWin1251(text);
}

}   // namespace

TMainForm* MainForm()
{
    return TheMainForm;
}

int ShowMainForm(int mode, const QString& projectId)
{
    auto* form = TheMainForm ? TheMainForm : new TMainForm;
    DockWndOpen = false;   // the sections work here as outside the navigator
    auto cleanUp = qScopeGuard([form] {
        SetCallbackWindowOpen(TCallbackWindow::Main, false);
        delete form;
    });
    form->Prepare(mode, projectId);
    form->setWindowState(Qt::WindowMaximized);
    FreeMessageWindow();
    form->SetToTop();
    SetCallbackWindowOpen(TCallbackWindow::Main, true);
    form->ShowModal();
    return 0;
}

TMainForm::TMainForm(QObject* owner) : TVestraForm(owner)
{
    TheMainForm = this;
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Проект нормативов образования отходов и лимитов на их размещение (ПНООЛР)"));
    LIM_TIT = CreateWasteDataSet(this);
    LIM_TIT->Name = QStringLiteral("LIM_TIT");
    LIM_TIT->SetTablename(QStringLiteral("LIM_TIT"));
    LIM_TIT->AutoGen = true;
    LIM_TIT->PostAfterEdit = true;
    LIM_TIT->BeforePost = [](TDataSet* set) {
        TField* id = set->FieldByName(QStringLiteral("ID"));
        if (!id->IsNull())
            return;
        id->SetAsString(DM->NewId());
        set->FieldByName(QStringLiteral("REG"))->SetAsString(WS.Region);
        set->FieldByName(QStringLiteral("KODP"))->SetAsString(WS.Kodp);
        set->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(QDate::currentDate().year());
    };
    LIM_TIT->AfterPost = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    DataSource = new TDataSource(LIM_TIT);
    buildWindow();

    TreeGenerateAct->setEnabled(WS.AppType != 2 && !WS.ReadOnly);
    MotivationAct->setEnabled(false);
    MotivationAct->setVisible(WS.AppType == 1);
    const bool copies = WS.AppType == 2 || (WS.AppType == 1 && !WS.ReadOnly);
    CopyDataAct->setEnabled(copies);
    CopyDataAct->setVisible(copies);
    LoadOldAct->setEnabled(!WS.ReadOnly);
    connect(qApp, &QApplication::focusChanged, StatusBar, [this] { UpdateStatusBar(); });   // ends with the panels
}

TMainForm::~TMainForm()
{
    FreeDockPanel();
    for (TDBEdit* edit : {YearEdit, GodEndEdit, NoteEdit})
        edit->SetDataSource(nullptr);
    if (TheMainForm == this)
        TheMainForm = nullptr;
}

void TMainForm::buildWindow()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const auto action = [this](const QString& caption, const char* name, auto slot) {
        return AddWindowAction(this, caption, name, {}, slot);
    };
    CloseAct = action(QStringLiteral("Выход"), "CloseAct", [this] { close(); });
    CloseAct->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    AboutAct = action(QStringLiteral("О программе..."), "AboutAct",
                      [this] { (new TfAbout(this, WS.ModuleFolder + QStringLiteral("limit.so")))->exec(); });
    HelpAct = action(QStringLiteral("Помощь"), "HelpAct", [this] {
        ShowHelp(QStringLiteral("ud_waste_limit.chm"), SectionHelpTopic(SelectedSection()));
    });
    HelpAct->setShortcut(Qt::Key_F1);
    DropDownFactoryAct = action(QString(), "DropDownFactoryAct",
                                [this] { FactoryList->popup(DropDownFactoryBtn->mapToGlobal(QPoint(0, DropDownFactoryBtn->height()))); });
    DropDownFactoryAct->setToolTip(QStringLiteral("Природопользователь и его подразделения"));
    DropDownFactoryAct->setIcon(StandardIcon(QStyle::SP_ArrowDown));
    DropDownProjects = action(QString(), "DropDownProjects",
                              [this] { ProjectsList->popup(DropDownProjectsBtn->mapToGlobal(QPoint(0, DropDownProjectsBtn->height()))); });
    DropDownProjects->setToolTip(QStringLiteral("Список ПНООЛР для данного природопользователя"));
    DropDownProjects->setIcon(StandardIcon(QStyle::SP_ArrowDown));
    TreeGenerateAct = action(QStringLiteral("Настройка дерева меню задач"), "TreeGenerateAct", [this] { treeGenerate(); });
    CopyDataAct = action(QStringLiteral("Копирование данных"), "CopyDataAct", [this] {
        if (WS.Kodp.isEmpty() || WS.Kodp == QLatin1String("0") || CurrentProject().isEmpty())
            return;
        ShowMessageWindow(QStringLiteral("Подождите, идет поиск данных..."));
        RunOpener(QStringLiteral("ShowProjectCopyWnd"), {CurrentProject()});
    });
    MotivationAct = action(QStringLiteral("Материалы обоснования намечаемой деятельности..."), "MotivationAct", [] {});
    NMDAct = action(QStringLiteral("Нормативные документы"), "NMDAct", [] {
        ShowHelp(QStringLiteral("waste.chm"), WS.Guideline2014 ? QStringLiteral("349.htm") : QStringLiteral("703.htm"));
    });
    LoadOldAct = action(QStringLiteral("Импорт данных из ПНООЛР версии 3.6"), "LoadOldAct", [this] {
        if (CurrentProject().isEmpty())
            return;
        QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос..."),
                        QStringLiteral("Загрузить данные из ПНООЛР версии 3.6?\r\nВнимание! Текущий ПНООЛР будет очищен."),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
        if (box.exec() == QMessageBox::Yes)
            RunOpener(QStringLiteral("ShowOldLoader"), {CurrentProject()});
    });
    SetSubdAct = action(QStringLiteral("Подразделения имеющие ПНООЛР"), "SetSubdAct", [this] {
        if (!CurrentProject().isEmpty())
            RunOpener(QStringLiteral("ShowSubDivisionSumWnd"), {CurrentProject()});
    });

    auto* menuBar = new QToolBar(this);
    menuBar->setObjectName(QStringLiteral("MenuBar"));
    column->addWidget(menuBar);
    FileMenu = AddMenuButton(this, menuBar, QStringLiteral("Файл"));
    FileMenu->setObjectName(QStringLiteral("FileMenu"));
    for (QAction* item : {TreeGenerateAct, CopyDataAct, MotivationAct, LoadOldAct, SetSubdAct, CloseAct}) {
        FileMenu->addAction(item);
        FileMenu->addSeparator();
    }
    HelpMenu = AddMenuButton(this, menuBar, QStringLiteral("Помощь"));
    HelpMenu->setObjectName(QStringLiteral("HelpMenu"));
    HelpMenu->addActions({AboutAct, HelpAct, NMDAct});
    menuBar->addAction(CloseAct);

    TopPanel = new QWidget(this);
    TopPanel->setObjectName(QStringLiteral("TopPanel"));
    TopPanel->setFixedHeight(56);
    column->addWidget(TopPanel);
    auto* rows = new QVBoxLayout(TopPanel);
    rows->setContentsMargins(4, 2, 4, 2);
    rows->setSpacing(2);
    auto* first = new QHBoxLayout;
    auto* second = new QHBoxLayout;
    rows->addLayout(first);
    rows->addLayout(second);
    const auto readOnlyEdit = [this](const char* name) {
        auto* edit = new QLineEdit(TopPanel);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setReadOnly(true);
        return edit;
    };
    FactoryEdit = readOnlyEdit("FactoryEdit");
    SubjectEdit = readOnlyEdit("SubjectEdit");
    DropDownFactoryBtn = new QToolButton(TopPanel);
    DropDownFactoryBtn->setObjectName(QStringLiteral("DropDownFactoryBtn"));
    DropDownFactoryBtn->setDefaultAction(DropDownFactoryAct);
    first->addWidget(new QLabel(QStringLiteral("Природопользователь:"), TopPanel));
    first->addWidget(FactoryEdit, 1);
    first->addSpacing(1);
    first->addWidget(DropDownFactoryBtn);
    first->addSpacing(8);
    first->addWidget(new QLabel(QStringLiteral("Субъект РФ"), TopPanel));
    first->addSpacing(8);
    first->addWidget(SubjectEdit, 1);
    const auto dataEdit = [this](const char* field) {
        auto* edit = new TDBEdit(TopPanel);
        edit->setObjectName(QString::fromLatin1(field) + QStringLiteral("Edit"));
        edit->SetDataSource(DataSource);
        edit->SetDataField(QString::fromLatin1(field));
        return edit;
    };
    YearEdit = dataEdit("YEAR_");
    GodEndEdit = dataEdit("GOD_END");
    NoteEdit = dataEdit("NOTE");
    for (TDBEdit* optional : {GodEndEdit, NoteEdit})
        optional->setToolTip(QStringLiteral("Не обязательно для заполнения"));
    DropDownProjectsBtn = new QToolButton(TopPanel);
    DropDownProjectsBtn->setObjectName(QStringLiteral("DropDownProjectsBtn"));
    DropDownProjectsBtn->setDefaultAction(DropDownProjects);
    second->addWidget(new QLabel(QStringLiteral("Год разработки проекта:"), TopPanel));
    second->addWidget(YearEdit);
    second->addWidget(new QLabel(QStringLiteral("Год окончания\r\nпроекта:"), TopPanel));
    second->addWidget(GodEndEdit);
    second->addWidget(DropDownProjectsBtn);
    second->addWidget(new QLabel(QStringLiteral("Примечание:"), TopPanel));
    second->addWidget(NoteEdit, 1);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    column->addWidget(splitter, 1);
    TreeView = new QTreeWidget(splitter);
    TreeView->setObjectName(QStringLiteral("TreeView"));
    TreeView->header()->hide();
    connect(TreeView, &QTreeWidget::itemExpanded, this,
            [](QTreeWidgetItem* item) { item->setIcon(0, StandardIcon(QStyle::SP_DirOpenIcon)); });
    connect(TreeView, &QTreeWidget::itemCollapsed, this,
            [](QTreeWidgetItem* item) { item->setIcon(0, StandardIcon(QStyle::SP_DirClosedIcon)); });
    connect(TreeView, &QTreeWidget::itemDoubleClicked, this, ShowingErrors(this, [this] { TreeViewChange(); }));
    connectTree(true);
    DockPanel = new QWidget(splitter);
    DockPanel->setObjectName(QStringLiteral("DockPanel"));
    auto* dockLayout = new QVBoxLayout(DockPanel);
    dockLayout->setContentsMargins(0, 0, 0, 0);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({380, 820});

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    for (int i = 0; i < 4; ++i) {
        StatusPanels[i] = new QLabel(StatusBar);
        StatusPanels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        StatusBar->addWidget(StatusPanels[i], i == 1 ? 1 : 0);
    }
    column->addWidget(StatusBar);

    FactoryList = new QMenu(this);
    FactoryList->setObjectName(QStringLiteral("FactoryList"));
    ProjectsList = new QMenu(this);
    ProjectsList->setObjectName(QStringLiteral("ProjectsList"));
}

void TMainForm::connectTree(bool connected)
{
    if (connected == treeConnected_)
        return;
    treeConnected_ = connected;
    if (connected)
        connect(TreeView, &QTreeWidget::currentItemChanged, this, &TMainForm::TreeViewChange);
    else
        disconnect(TreeView, &QTreeWidget::currentItemChanged, this, &TMainForm::TreeViewChange);
}

void TMainForm::Prepare(int mode, const QString& projectId)
{
    WS.ReadOnly = WS.ReadOnly || WS.AppType == 2;
    WS.Guideline2014 = mode == 2;
    ProjectId = projectId;
    WS.Year = 0;
    SetCaption();
    SetTaskTree(WS.Kodp);
}

void TMainForm::SetCaption()
{
    SubjectEdit->setText(DM->GetRegionFullName(WS.Region));
    FactoryEdit->setText(DM->GetEnterpriseShortName(WS.Kodp));
    FactoryList->clear();
    SubdivisionCodes.clear();
    const bool group = DM->CountChildFactories(WS.Kodp) > 0;
    if (group) {
        QList<std::pair<QString, QString>> subdivisions;
        TIBSQL& query = DM->ExecQuery;
        query.Close();
        query.SetSQL(QStringLiteral("select b.KOD, b.SNAZ from B0002 b where (b.KOD starting with ? or b.OWNERID "
                                    "starting with ?) and exists (select * from SPISOKKR s where s.KODP = b.KOD and "
                                    "s.NGDU starting with ?) order by b.KOD"));
        query.Prepare();
        query.Params(0).SetAsString(WS.Kodp);
        query.Params(1).SetAsString(WS.Kodp);
        query.Params(2).SetAsString(WS.Region);
        query.ExecQuery();
        for (; !query.Eof(); query.Next())
            subdivisions.append({query.Fields(0).AsString(), query.Fields(1).AsString()});
        query.Close();
        DM->MainTR.CommitRetaining();
        for (const auto& [code, name] : subdivisions) {
            const int position = SubdivisionCodes.size();
            SubdivisionCodes.append(code);
            QAction* item = FactoryList->addAction(name);
            item->setIcon(StandardIcon(DM->CountChildFactories(code) > 0 ? QStyle::SP_DirIcon : QStyle::SP_FileIcon));
            connect(item, &QAction::triggered, this, ShowingErrors(this, [this, position] { MenuPodrClick(position); }));
        }
    }
    DropDownFactoryAct->setVisible(group);
    DropDownFactoryAct->setEnabled(group);
    SetSubdAct->setEnabled(group);
    DropDownProjects->setEnabled(true);
    PrepareTable();
    CreateLimitList();
}

void TMainForm::PrepareTable()
{
    LIM_TIT->Close();
    LIM_TIT->CanEdit = LIM_TIT->CanInsert = LIM_TIT->CanDelete = !WS.ReadOnly;
    LIM_TIT->SelectSQL().SetText(
        QStringLiteral("Select ID,KODP,REG,YEAR_,GOD_END,LREGN,NOTE from LIM_TIT where KODP=:pKODP and REG starting "
                       ":pREG and GNV(ID_LIMIT)<>'5050'"));
    LIM_TIT->Params().ParamByName(QStringLiteral("pKODP")).SetAsString(WS.Kodp);
    LIM_TIT->Params().ParamByName(QStringLiteral("pREG")).SetAsString(WS.Region);
    LIM_TIT->Open();
    LIM_TIT->FetchAll();
}

void TMainForm::CreateLimitList()
{
    ProjectsList->clear();
    ProjectIds.clear();
    for (LIM_TIT->First(); !LIM_TIT->Eof(); LIM_TIT->Next()) {
        const auto text = [this](const char* field) { return LIM_TIT->FieldByName(QString::fromLatin1(field))->AsString(); };
        const int position = ProjectIds.size();
        ProjectIds.append(text("ID"));
        QAction* item = ProjectsList->addAction(ProjectMenuCaption(text("LREGN"), text("YEAR_"), text("GOD_END"), text("NOTE")));
        item->setIcon(StandardIcon(QStyle::SP_FileIcon));
        connect(item, &QAction::triggered, this, ShowingErrors(this, [this, position] { MenuProjectClick(position); }));
    }
    if (LIM_TIT->IsEmpty()) {
        if (!WS.ReadOnly) {
            LIM_TIT->Insert();
            LIM_TIT->Post();
        }
    } else if (!ProjectId.isEmpty()) {
        LIM_TIT->Locate(QStringLiteral("ID"), ProjectId, {});
    } else {
        LIM_TIT->First();
    }
}

QString TMainForm::CurrentProject() const
{
    if (!LIM_TIT->Active() || LIM_TIT->IsEmpty())
        return QString();
    return LIM_TIT->FieldByName(QStringLiteral("ID"))->AsString();
}

void TMainForm::SetTaskTree(const QString& kodp)
{
    const std::vector<TProjectSection> sections = PrepareTaskTree(kodp, WS.Region, ProjectKind, WS.Guideline2014);
    const bool wasConnected = treeConnected_;
    connectTree(false);
    TreeView->clear();
    TreeView->setUpdatesEnabled(false);
    QList<QTreeWidgetItem*> parents;   // the last node of each level
    for (const TProjectSection& section : sections) {
        const int level = std::min<int>(section.Level, parents.size());
        parents.resize(level);
        auto* node = level == 0 ? new QTreeWidgetItem(TreeView) : new QTreeWidgetItem(parents.last());
        node->setText(0, section.Name);
        node->setData(0, Qt::UserRole, section.Code);
        parents.append(node);
    }
    for (QTreeWidgetItemIterator it(TreeView); *it; ++it)
        (*it)->setIcon(0, StandardIcon((*it)->childCount() > 0 ? QStyle::SP_DirClosedIcon : QStyle::SP_FileIcon));
    TreeView->setUpdatesEnabled(true);
    connectTree(wasConnected);
}

int TMainForm::SelectedSection() const
{
    const QTreeWidgetItem* node = TreeView->currentItem();
    return node ? node->data(0, Qt::UserRole).toInt() : 0;
}

QTreeWidgetItem* TMainForm::FindSection(int code) const
{
    for (QTreeWidgetItemIterator it(TreeView); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toInt() == code)
            return *it;
    return nullptr;
}

void TMainForm::FreeDockPanel()
{
    if (!DockedWindow)
        return;
    TVestraForm* window = DockedWindow;
    DockedWindow.clear();
    window->close();
    delete window;
}

void TMainForm::TreeViewChange()
{
    if (DockedWindow && ControlTag(DockedWindow) == KeepDockedTag)
        return;
    FreeDockPanel();
    const int section = SelectedSection();
    const QString project = CurrentProject();
    for (const TSectionWindow& entry : SectionWindows) {
        if (entry.Code != section)
            continue;
        const QVariantList args = entry.Kind < 0 ? QVariantList{project} : QVariantList{project, entry.Kind};
        if (TVestraForm* window = CreateRegisteredWindow(QString::fromLatin1(entry.Window), args))
            DockOrShow(window);
        return;
    }
    switch (section) {
    case 600: return Showorginfo();
    case 666:
        if (Siblings.ProdShow)
            Siblings.ProdShow(Ansi(WS.DbUser).constData(), Ansi(WS.DbPassword).constData(), Ansi(WS.DbPath).constData(),
                              Ansi(WS.Kodp).constData(), QByteArray::number(QDate::currentDate().year()).constData(),
                              Ansi(WS.Region).constData(), Ansi(QStringLiteral("406;%1;").arg(WS.AppType)).constData());
        return;
    case 1900: case 2200: return ShowViewPol(QStringLiteral("5113"));
    case 2400: return ShowViewPol(QStringLiteral("5112"));
    default:
        if (section >= 2811 && section <= 2821)
            runClassifierViewer(section);
        return;
    }
}

void TMainForm::DockOrShow(TVestraForm* window)
{
    if (window->minimumWidth() < DockPanel->width() && window->minimumHeight() < DockPanel->height()) {
        DockedWindow = window;
        window->ManualDock(DockPanel);
        return;
    }
    window->setParent(this, Qt::Window);
    window->ShowModal();
    delete window;
}

void TMainForm::Showorginfo()
{
    unsigned char result[ShortStringSize] = {};
    Siblings.BasicShowKl(result, Ansi(WS.DbUser).constData(), Ansi(WS.DbPassword).constData(),
                         Ansi(WS.DbPath).constData(), "", WS.ReadOnly ? 0 : 1, 1,
                         Ansi(QStringLiteral("kod=") + SqlTextLiteral(WS.Kodp)).constData());
}

void TMainForm::ShowViewPol(const QString& task)
{
    Siblings.DumpShow(Ansi(WS.DbUser).constData(), Ansi(WS.DbPassword).constData(), Ansi(WS.DbPath).constData(),
                      Ansi(WS.Kodp).constData(), QByteArray::number(WS.Year).constData(), Ansi(WS.Region).constData(),
                      Ansi(task + QStringLiteral(";%1;%2;").arg(WS.AppType).arg(WS.TaskValue)).constData());
}

void TMainForm::runClassifierViewer(int section)
{
    const TClassifierViewer* viewer = nullptr;
    for (const TClassifierViewer& entry : ClassifierViewers)
        if (entry.Code == section)
            viewer = &entry;
    if (!viewer)
        return;
    const QString project = CurrentProject();
    const QByteArray kodp = Ansi(WS.Kodp);
    QString filter = QStringLiteral("kodp=") + SqlTextLiteral(WS.Kodp);
    std::uint8_t edit = 1;
    ShowKlFunc show = Siblings.CatShowKl;
    switch (viewer->Library) {
    case TLibrary::Wastecat:
        show = Siblings.WasteCatShowKl;
        edit = WS.ReadOnly ? 0 : 1;
        filter = WS.Kodp + QLatin1Char(';') + FormatDateText(1, 1, 2030, QStringLiteral("."));
        break;
    case TLibrary::Prodref:
        show = Siblings.ProdShowKl;
        if (Siblings.ProdSetFactory)
            Siblings.ProdSetFactory(kodp.constData());
        break;
    case TLibrary::Catlib:
        if (Siblings.CatSetFactory)
            Siblings.CatSetFactory(kodp.constData());
        if (section == 2812) {
            if (Siblings.CatSetParam) {
                Siblings.CatSetParam("REG", Ansi(WS.Region).constData());
                Siblings.CatSetParam("ID_LIMIT", Ansi(project).constData());
            }
            filter = QStringLiteral("ID_LIMIT=") + SqlTextLiteral(project);
        }
        break;
    }
    unsigned char result[ShortStringSize] = {};
    const unsigned char current[ShortStringSize] = {};
    show(result, Ansi(WS.DbUser).constData(), Ansi(WS.DbPassword).constData(), Ansi(WS.DbPath).constData(),
         viewer->Classifier, edit, 0, Ansi(filter).constData(), current);
    if (viewer->Library == TLibrary::Catlib && Siblings.CatCloseKl)
        Siblings.CatCloseKl();
}

void TMainForm::MenuPodrClick(int index)
{
    if (index < SubdivisionCodes.size()) {
        FactoryEdit->setText(FactoryList->actions().value(index) ? FactoryList->actions()[index]->text() : QString());
        WS.Kodp = SubdivisionCodes[index];
    }
    PrepareTable();
    CreateLimitList();
    if (!TreeView->currentItem() && TreeView->topLevelItemCount() > 0)
        TreeView->setCurrentItem(TreeView->topLevelItem(0));
    else
        TreeViewChange();
}

void TMainForm::MenuProjectClick(int index)
{
    if (index < ProjectIds.size())
        ProjectId = ProjectIds[index];
    if (!ProjectId.isEmpty())
        LIM_TIT->Locate(QStringLiteral("ID"), ProjectId, {});
    if (!TreeView->currentItem() && TreeView->topLevelItemCount() > 0)
        TreeView->setCurrentItem(TreeView->topLevelItem(0));
    else
        TreeViewChange();
}

void TMainForm::treeGenerate()
{
    FreeDockPanel();
    connectTree(false);
    auto reconnect = qScopeGuard([this] { connectTree(true); });
    auto* setUp = new TTreeSetUpWnd(this);
    setUp->ProjectId = CurrentProject();
    setUp->OnSaved = [] {
        if (MainForm())
            MainForm()->SetTaskTree(WS.Kodp);
    };
    DockOrShow(setUp);
}

void TMainForm::UpdateStatusBar()
{
    try {
        QWidget* focused = QApplication::focusWidget();
        if (auto* grid = qobject_cast<TKVGrid*>(focused)) {
            const int column = grid->SelectedIndex();
            StatusPanels[1]->setText(column >= 0 ? grid->Column(column)->FullName : QString());
            TDataSet* set = grid->DataSource() ? grid->DataSource()->DataSet() : nullptr;
            StatusPanels[3]->setText(set ? QString::number(set->RecordCount()) : QString());
        } else if (auto* tree = qobject_cast<QTreeWidget*>(focused)) {
            StatusPanels[1]->setText(tree->currentItem() ? tree->currentItem()->text(0) : QString());
        } else {
            StatusPanels[1]->setText(focused ? focused->toolTip() : QString());
        }
    } catch (...) {
        StatusPanels[1]->clear();
        StatusPanels[3]->clear();
    }
}

void TMainForm::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    if (!DockedWindow || !DockedWindow->Docked())
        return;
    if (DockedWindow->minimumWidth() >= DockPanel->width() || DockedWindow->minimumHeight() >= DockPanel->height()) {
        DockedWindow->Float();
        DockedWindow->resize(DockedWindow->minimumSize());
    }
}

void TMainForm::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && DockedWindow &&
        ControlTag(DockedWindow) == EnterMovesFocusTag) {
        focusNextChild();
        return;
    }
    TVestraForm::keyPressEvent(event);
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    PostPendingEdit(LIM_TIT);
    FreeDockPanel();
    TVestraForm::closeEvent(event);
}

}   // namespace waste
