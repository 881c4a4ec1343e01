#include "modules/waste/ui/inventory/MainInfoWnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/ui/SiblingLibraries.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/WastePrint.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/text/Encoding.h"
#include "platform/text/TextRoutines.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGridColumns.h"

#include <QFormLayout>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>

namespace waste {

namespace {

struct TFigure
{
    const char* Field;
    const char* Label;
    const char* Unit;
};

const TFigure Figures[] = {
    {"TOTAL", "Основные производственные фонды, всего:", "тыс.руб."},
    {"OPF", "в том числе: основные производственные фонды,\r\nиспользуемые для охраны окружающей среды", "тыс.руб."},
    {"WATERP", "из них: водных ресурсов:", "%"},
    {"WATERR", "водных ресурсов:", "тыс.руб."},
    {"AIRP", "атмосферного воздуха:", "%"},
    {"AIRR", "атмосферного воздуха:", "тыс.руб."},
    {"WASTEP", "от воздействия отходов:", "%"},
    {"WASTER", "от воздействия отходов:", "тыс.руб."},
    {"PRODVOL", "Объем выпускаемой продукции\r\nв действующих ценах:", "тыс.руб."},
};

struct TSectionPrint
{
    const char* Name;
    int Tag;
    const char* Caption;
};

const TSectionPrint SectionPrints[] = {
    {"Print4Act", 3, "3. Сведения о промышленных площадках"},
    {"Print1Act", 0, "3.1 Структурные подразделения"},
    {"Print2Act", 1, "3.2 Производственные показатели"},
};


void FillNewRow(TDataSet* row, const QString& projectId)
{
    if (!row->FieldByName(QStringLiteral("ID"))->IsNull())
        return;
    row->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
    row->FieldByName(QStringLiteral("KODP"))->SetAsString(WS.Kodp);
    row->FieldByName(QStringLiteral("REG"))->SetAsString(WS.Region);
    row->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(WS.Year);
    if (!projectId.isEmpty())
        row->FieldByName(QStringLiteral("ID_LIMIT"))->SetAsString(projectId);
}

}   // namespace

TMainInfoWnd::TMainInfoWnd(QObject* owner, const QString& projectId)
    : TInventoryWnd(owner, projectId, QString(), QStringLiteral("Cтруктурные подразделения и производственные показатели"), 0)
{
    setObjectName(QStringLiteral("MainInfoWnd"));
    HelpTopic = QStringLiteral("um06.htm");
    PeriodAct->setVisible(false);
    PeriodAct->setEnabled(false);
    LIM_PROM = CreateInventoryDataSet(QStringLiteral("LIM_PROM"), QStringLiteral("LIM_PROM"), [this](TDataSet* row) {
        Journal(QStringLiteral("Добавлена или отредактирована информация о промплощадке № ") + FieldText(row, "NUMBER") +
                    QLatin1Char(' ') + FieldText(row, "NAME") + QStringLiteral(" ПНООЛР от ") + projectNote(),
                QStringLiteral("LIM_PROM"), FieldText(row, "ID"), false);
    });
    LIM_PROM->BeforePost = [this](TDataSet* row) { FillNewRow(row, ProjectId); };
    SiteSource = new TDataSource(LIM_PROM);
    SPISOK = CreateWasteDataSet(this);
    SPISOK->Name = QStringLiteral("SPISOK");
    SubdivisionSource = new TDataSource(SPISOK);
    WASTE_TECHNO = CreateInventoryDataSet(QStringLiteral("WASTE_TECHNO"), QStringLiteral("WASTE_TECHNO"));
    WASTE_TECHNO->BeforePost = [this](TDataSet* row) {
        if (!row->FieldByName(QStringLiteral("ID"))->IsNull())
            return;
        row->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        if (!ProjectId.isEmpty())
            row->FieldByName(QStringLiteral("ID_LIMIT"))->SetAsString(ProjectId);
        row->FieldByName(QStringLiteral("KODP"))->SetAsString(SubdivisionGrid->isVisible() && !SPISOK->IsEmpty()
                                                                  ? FieldText(SPISOK, "KOD")
                                                                  : WS.Kodp);
        row->FieldByName(QStringLiteral("IDM"))->SetAsInteger(technoKind_);
    };
    TechnoSource = new TDataSource(WASTE_TECHNO);
    WASTE_PRODFACT = CreateInventoryDataSet(QStringLiteral("WASTE_PRODFACT"), QStringLiteral("WASTE_PRODFACT"),
                                            [this](TDataSet* row) {
                                                Journal(QStringLiteral("Изменены производственные показатели, ПНООЛР от ") + projectNote(),
                                                        QStringLiteral("WASTE_PRODFACT"), FieldText(row, "ID"), false);
                                            },
                                            false);
    WASTE_PRODFACT->BeforePost = [this](TDataSet* row) { FillNewRow(row, ProjectId); };
    FigureSource = new TDataSource(WASTE_PRODFACT);
    LIM_TIT = CreateInventoryDataSet(QStringLiteral("LIM_TIT"), QStringLiteral("LIM_TIT"), {}, false);
    LIM_TIT->BeforePost = FillNewProjectRow;
    ProjectSource = new TDataSource(LIM_TIT);
    buildWindow();
    ReCreate();
}

TMainInfoWnd::~TMainInfoWnd()
{
    for (TKVGrid* grid : {SiteGrid, SubdivisionGrid, TechnoGrid})
        grid->SetDataSource(nullptr);
    for (TDBEdit* edit : findChildren<TDBEdit*>())
        edit->SetDataSource(nullptr);
    WASTE_TECHNO->SetDataSource(nullptr);
    delete ProjectSource;
    delete FigureSource;
    delete TechnoSource;
    delete SubdivisionSource;
    delete SiteSource;
}

void TMainInfoWnd::DockedModeChanged(bool docked)
{
    TInventoryWnd::DockedModeChanged(docked);
    StaticText->setVisible(docked);
}

void TMainInfoWnd::buildWindow()
{
    const auto action = [this](const QString& caption, const char* name, const QKeySequence& keys, auto slot) {
        return AddWindowAction(this, caption, name, keys, slot);
    };
    InsertAct = action(QStringLiteral("Ввод"), "InsertAct", QKeySequence(Qt::Key_Insert), [this] {
        if (PageControl->currentIndex() == 0)
            AddSite();
        else if (PageControl->currentIndex() == 1)
            ChangeAddPar(0, QStringLiteral("kodp=") + SqlTextLiteral(WS.Kodp));
    });
    DeleteAct = action(QStringLiteral("Удалить"), "DeleteAct", QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] { DeleteCurrent(); });
    ClassifierAct = action(QStringLiteral("Классификатор"), "ClassifierAct", QKeySequence(Qt::Key_F3), [this] {
        if (PageControl->currentIndex() == 0)
            AddFromLimProm();
        else if (PageControl->currentIndex() == 1)
            ChangeAddPar(1, QString());
    });
    const auto technoAction = [this, &action](const QString& caption, const char* name, int kind) {
        QAction* created = action(caption, name, QKeySequence(), [this, kind] {
            SaveAll();
            MainTechnoAct->setChecked(kind == 99);
            AuxTechnoAct->setChecked(kind == 88);
            SetTechno(kind);
            ResizeAll();
        });
        created->setCheckable(true);
        return created;
    };
    MainTechnoAct = technoAction(QStringLiteral("Основные производства"), "MainTechnoAct", 99);
    AuxTechnoAct = technoAction(QStringLiteral("Вспомогательные производства"), "AuxTechnoAct", 88);
    CollectedAct = action(QStringLiteral("Данные собираются с уровня подразделений"), "CollectedAct", QKeySequence(),
                          [this] { SetCollectionMode(1); });
    SeparateAct = action(QStringLiteral("Данные заносятся на каждом уровне отдельно"), "SeparateAct", QKeySequence(),
                         [this] { SetCollectionMode(0); });
    CollectedAct->setCheckable(true);
    SeparateAct->setCheckable(true);

    BuildFileMenu({InsertAct, DeleteAct, ClassifierAct, FindAct});
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ToolBar->addAction(InsertAct);
    AddDeleteTool(DeleteAct, TDeleteToolShows::Docked);
    ToolBar->addAction(ClassifierAct);
    DataMenu = AddMenuButton(this, ToolBar, QStringLiteral("Данные"));
    DataMenu->addAction(CollectedAct);
    DataMenu->addAction(SeparateAct);
    QMenu* printMenu = AddMenuButton(this, ToolBar, QStringLiteral("Печать"));
    for (const TSectionPrint& item : SectionPrints) {
        QString caption = QString::fromUtf8(item.Caption);
        if (WS.Guideline2014)
            caption = caption.section(QLatin1Char(' '), 1);
        QAction* print = printMenu->addAction(caption);
        print->setObjectName(QString::fromLatin1(item.Name));
        connect(print, &QAction::triggered, this, ShowingErrors(this, [this, tag = item.Tag] { Print(tag); }));
        PrintActs.append(print);
    }
    printMenu->menuAction()->setEnabled(WS.AppType == 1);
    ToolBar->addAction(FindAct);
    AddCloseButton();

    PageControl = new QTabWidget(DocPanel);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    Body->addWidget(PageControl, 1);
    const auto edit = [](QWidget* parent, TDataSource* source, const char* field) {
        auto* created = new TDBEdit(parent);
        created->setObjectName(QString::fromLatin1(field) + QStringLiteral("Edit"));
        created->SetDataSource(source);
        created->SetDataField(QString::fromLatin1(field));
        return created;
    };

    auto* sitePage = new QSplitter(Qt::Horizontal, PageControl);
    auto* siteLeft = new QWidget(sitePage);
    auto* siteColumn = new QVBoxLayout(siteLeft);
    SiteGrid = new TKVGrid(siteLeft);
    SiteGrid->setObjectName(QStringLiteral("SiteGrid"));
    AddGridColumns(SiteGrid, {{"NUMBER", "Номер", "Номер проплощадки", 60}, {"NAME", "Наименование", "Наименование  промплощадки", 200}});
    SiteGrid->SetDataSource(SiteSource);
    siteColumn->addWidget(SiteGrid, 1);
    SiteCount = new QLabel(siteLeft);
    SiteCount->setObjectName(QStringLiteral("SiteCount"));
    siteColumn->addWidget(SiteCount);
    auto* siteRight = new QWidget(sitePage);
    auto* siteForm = new QFormLayout(siteRight);
    auto* numberRow = new QHBoxLayout;
    numberRow->addWidget(edit(siteRight, SiteSource, "NUMBER"));
    numberRow->addWidget(edit(siteRight, SiteSource, "NAME"), 1);
    siteForm->addRow(QStringLiteral("Промплощадка №:"), numberRow);
    siteForm->addRow(QStringLiteral("Расположена\r\nпо адресу:"), edit(siteRight, SiteSource, "ADR"));
    siteForm->addRow(new QLabel(QStringLiteral("Граничит:"), siteRight));
    siteForm->addRow(QStringLiteral("с северной стороны с:"), edit(siteRight, SiteSource, "NORTH"));
    siteForm->addRow(QStringLiteral("с южной стороны с:"), edit(siteRight, SiteSource, "SOUTH"));
    siteForm->addRow(QStringLiteral("с западной стороны с:"), edit(siteRight, SiteSource, "WEST"));
    siteForm->addRow(QStringLiteral("с восточной стороны с:"), edit(siteRight, SiteSource, "EAST"));
    siteForm->addRow(QStringLiteral("Размер площади \r\nземлепользования, га:"), edit(siteRight, SiteSource, "LANDUSE"));
    siteForm->addRow(QStringLiteral("Размер санитарно-\r\nзащитной зоны, м:"), edit(siteRight, SiteSource, "SZZ"));
    PageControl->addTab(sitePage, QStringLiteral("Промплощадки               "));

    auto* technoPage = new QSplitter(Qt::Horizontal, PageControl);
    SubdivisionGrid = new TKVGrid(technoPage);
    SubdivisionGrid->setObjectName(QStringLiteral("SubdivisionGrid"));
    SubdivisionGrid->ReadOnly = true;
    AddGridColumns(SubdivisionGrid, {{"KOD", "Код", "Код подразделения", 80}, {"SNAZ", "Наименование", "Наименование подразделения", 200}});
    SubdivisionGrid->SetDataSource(SubdivisionSource);
    auto* technoRight = new QWidget(technoPage);
    auto* technoColumn = new QVBoxLayout(technoRight);
    auto* kinds = new QToolBar(technoRight);
    kinds->addAction(MainTechnoAct);
    kinds->addAction(AuxTechnoAct);
    technoColumn->addWidget(kinds);
    TechnoGrid = new TKVGrid(technoRight);
    TechnoGrid->setObjectName(QStringLiteral("TechnoGrid"));
    TechnoGrid->ReadOnly = true;
    AddGridColumns(TechnoGrid, {{"KP", "Код", "Код производства", 80}, {"NKP", "Наименование производства", "", 200}});
    TechnoGrid->SetDataSource(TechnoSource);
    technoColumn->addWidget(TechnoGrid, 1);
    auto* technoForm = new QFormLayout;
    technoForm->addRow(QStringLiteral("Наименование\r\nцехов, участков:"), edit(technoRight, TechnoSource, "NAME"));
    technoColumn->addLayout(technoForm);
    PageControl->addTab(technoPage, QStringLiteral("Производства               "));

    auto* figurePage = new QWidget(PageControl);
    auto* figureForm = new QFormLayout(figurePage);
    for (const TFigure& figure : Figures) {
        auto* row = new QHBoxLayout;
        row->addWidget(edit(figurePage, FigureSource, figure.Field), 1);
        row->addWidget(new QLabel(QString::fromUtf8(figure.Unit), figurePage));
        figureForm->addRow(QString::fromUtf8(figure.Label), row);
    }
    PageControl->addTab(figurePage, QStringLiteral("Производственные показатели"));
    connect(PageControl, &QTabWidget::currentChanged, this, [this] { setEditable(!WS.ReadOnly && !Info.Group()); });

    // The site count follows every change of the sites.
    auto* idle = new QTimer(this);
    connect(idle, &QTimer::timeout, this, [this] {
        SiteCount->setText(QStringLiteral("Количество промплощадок: ") +
                           QString::number(LIM_PROM->Active() ? LIM_PROM->RecordCount() : 0));
    });
    idle->start(200);
}

void TMainInfoWnd::setEditable(bool editable)
{
    for (TkvIBDataSet* set : {LIM_PROM, WASTE_TECHNO, WASTE_PRODFACT, LIM_TIT})
        set->CanEdit = set->CanInsert = set->CanDelete = editable;
    const int page = PageControl->currentIndex();
    InsertAct->setEnabled(editable && page < 2);
    ClassifierAct->setEnabled(editable && page < 2);
    DeleteAct->setEnabled(editable && page < 2);
    SiteGrid->ReadOnly = !editable;
}

void TMainInfoWnd::ReCreate()
{
    Info = {ProjectId, WS.Kodp, WS.Region, WS.Year, MainInfoCollectionMode(WS.Kodp)};
    DataMenu->menuAction()->setVisible(Info.CollectionMode >= 0);
    CollectedAct->setChecked(Info.CollectionMode == 1);
    SeparateAct->setChecked(Info.CollectionMode == 0);
    PageControl->setCurrentIndex(0);
    InsertGuard = true;
    if (DockWndOpen)
        return;
    const bool group = Info.Group();
    OpenNamed(LIM_PROM, SitesSelect(Info));
    LIM_PROM->FetchAll();
    PageControl->setTabText(1, group ? QStringLiteral("Структурные подразделения  ") : QStringLiteral("Производства               "));
    SubdivisionGrid->setVisible(group);
    if (group)
        OpenNamed(SPISOK, SubdivisionsSelect(Info));
    else
        SPISOK->Close();
    WASTE_TECHNO->SetDataSource(group ? SubdivisionSource : nullptr);
    MainTechnoAct->trigger();
    // The sums of a group have no row to write back.
    WASTE_PRODFACT->CloseAndClearSql();
    WASTE_PRODFACT->SetTablename(group ? QString() : QStringLiteral("WASTE_PRODFACT"));
    OpenNamed(WASTE_PRODFACT, FiguresSelect(Info));
    OpenNamed(LIM_TIT, ProjectRowSelect(Info));
    setEditable(!WS.ReadOnly && !group);
}

void TMainInfoWnd::SetTechno(int kind)
{
    technoKind_ = kind;
    WASTE_TECHNO->CloseAndClearSql();
    WASTE_TECHNO->SetTablename(QStringLiteral("WASTE_TECHNO"));
    OpenNamed(WASTE_TECHNO, ProductionsSelect(Info, SubdivisionGrid->isVisibleTo(this) && Info.Group(), kind));
}

void TMainInfoWnd::SaveAll()
{
    for (TDataSet* set : std::initializer_list<TDataSet*>{LIM_PROM, WASTE_TECHNO, WASTE_PRODFACT, LIM_TIT})
        PostPendingEdit(set);
}

QString TMainInfoWnd::projectNote() const
{
    const bool project = LIM_TIT->Active() && !LIM_TIT->IsEmpty();
    return (project ? FieldText(LIM_TIT, "YEAR_") : QString()) + QStringLiteral(" ID_LIMIT=") +
           (project ? FieldText(LIM_TIT, "ID") : QString());
}

void TMainInfoWnd::AddSite()
{
    const int number = LIM_PROM->RecordCount() + 1;
    InsertRow(LIM_PROM);
    LIM_PROM->FieldByName(QStringLiteral("NUMBER"))->SetAsInteger(number);
}

void TMainInfoWnd::AddFromLimProm()
{
    Siblings.CatSetFactory(ToWin1251(WS.Kodp).constData());
    const QString site = PickClassifierCode(QStringLiteral("LIM_PROM"), 1, 1, QString(),
                                            LIM_PROM->IsEmpty() ? QString() : FieldText(LIM_PROM, "ID"));
    if (site.isEmpty())
        return;
    DM->ExecSql(QStringLiteral("update LIM_PROM set ID_LIMIT=? where ID=?"), {ProjectId, site});
    LIM_PROM->ReQueryAndRelocate(QStringLiteral("ID"));
}

void TMainInfoWnd::ChangeAddPar(int mode, const QString& filter)
{
    Siblings.CatSetFactory(ToWin1251(WS.Kodp).constData());
    const QString code = PickClassifierCode(QStringLiteral("PRODREF"), 1, 1, mode == 0 ? filter : QString(),
                                            WASTE_TECHNO->IsEmpty() ? QString() : FieldText(WASTE_TECHNO, "KP"));
    if (code.isEmpty())
        return;
    if (mode == 0)
        InsertRow(WASTE_TECHNO);
    else
        WASTE_TECHNO->Edit();
    WASTE_TECHNO->FieldByName(QStringLiteral("KP"))->SetAsString(code);
    WASTE_TECHNO->Post();
    WASTE_TECHNO->ReQueryAndRelocate(QStringLiteral("ID"));
    Journal(QStringLiteral("Добавлено производство ") + FieldText(WASTE_TECHNO, "KP") + QLatin1Char(' ') +
                FieldText(WASTE_TECHNO, "NKP") + QStringLiteral(", ПНООЛР от ") + projectNote(),
            QStringLiteral("WASTE_TECHNO"), FieldText(WASTE_TECHNO, "ID"), false);
}

void TMainInfoWnd::SetCollectionMode(int mode)
{
    DM->ExecSql(QStringLiteral("update B0002 set OTX=? where KOD=?"), {mode, WS.Kodp});
    ReCreate();
}

void TMainInfoWnd::DeleteCurrent()
{
    const bool sites = PageControl->currentIndex() == 0;
    TkvIBDataSet* set = sites ? LIM_PROM : WASTE_TECHNO;
    if (set->IsEmpty())
        return;
    if (Ask(QStringLiteral("Удалить ") + (sites ? FieldText(set, "NAME") : FieldText(set, "NKP")) + QStringLiteral("?")) != QMessageBox::Yes)
        return;
    const QString note = sites ? QStringLiteral("Удалена промплощадка № ") + FieldText(set, "NUMBER") + QLatin1Char(' ') +
                                     FieldText(set, "NAME") + QStringLiteral(" ПНООЛР от ")
                               : QStringLiteral("Удалено производство ") + FieldText(set, "KP") + QLatin1Char(' ') +
                                     FieldText(set, "NKP") + QStringLiteral(", ПНООЛР от ");
    DM->WriteJournalRecord(note + projectNote(), QStringLiteral("5033"), sites ? QStringLiteral("LIM_PROM") : QStringLiteral("WASTE_TECHNO"),
                           FieldText(set, "ID"), 1);
    set->Delete();
}

void TMainInfoWnd::Print(int reportType)
{
    SaveAll();
    WS.ReportId = LIM_TIT->IsEmpty() ? ProjectId : FieldText(LIM_TIT, "ID");
    const bool group = Info.Group();
    switch (reportType) {
    case 3: ShowEngineReport(group ? QStringLiteral("Лимиты_ПромплощадкиГр.dbr") : QStringLiteral("Лимиты_Промплощадки.dbr")); break;
    case 0: ShowEngineReport(QStringLiteral("Лимиты_Подразделения.dbr")); break;
    default: ShowEngineReport(group ? QStringLiteral("Лимиты_ПоказателиГр.dbr") : QStringLiteral("Лимиты_Показатели.dbr")); break;
    }
}

void TMainInfoWnd::ResizeAll()
{
    for (TKVGrid* grid : {SiteGrid, SubdivisionGrid, TechnoGrid})
        grid->Columns()[1]->SetWidth(std::max(40, grid->viewport()->width() - grid->Columns()[0]->Width() - 14));
}

int ShowMainInfoWnd(const QString& projectId)
{
    ShowInventoryWindow(new TMainInfoWnd(nullptr, projectId), true);
    return 0;
}

void RegisterMainInfoWindows()
{
    RegisterOpener(QStringLiteral("ShowMainInfoWnd"), [](const QVariantList& args) {
        ShowMainInfoWnd(args.value(0).toString());
        return QString();
    });
    RegisterWindowFactory(QStringLiteral("TMainInfoWnd"), [](const QVariantList& args) -> TVestraForm* {
        return new TMainInfoWnd(nullptr, args.value(0).toString());
    });
}

}   // namespace waste
