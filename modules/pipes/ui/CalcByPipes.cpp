#include "modules/pipes/ui/CalcByPipes.h"

#include "modules/pipes/core/DM.h"
#include "modules/pipes/core/PipesState.h"
#include "modules/pipes/core/RouteProfile.h"
#include "modules/pipes/ui/DockedCalcWnd.h"
#include "modules/pipes/ui/FocusHint.h"
#include "modules/pipes/ui/ProfileImage.h"
#include "modules/pipes/ui/SiblingLibraries.h"
#include "modules/pipes/ui/SpillCalcList.h"
#include "modules/pipes/ui/SummaryPages.h"
#include "modules/pipes/ui/Window28.h"
#include "modules/pipes/ui/WindowEntries.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/SiblingCalls.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/ShowHelp.h"
#include "shared/forms/WaitWindow.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/host/WindowHandle.h"
#include "platform/text/Exception.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace pipes {

namespace {

constexpr int OutflowCode = 1117, SummaryCode = 1118;

QString text(TDataSet* data, const char* column)
{
    if (!data->Active() || data->IsEmpty())
        return QString();
    TField* field = data->FindField(QString::fromLatin1(column));
    return field ? field->AsString() : QString();
}

double number(TDataSet* data, const char* column)
{
    if (!data->Active() || data->IsEmpty())
        return 0;
    TField* field = data->FindField(QString::fromLatin1(column));
    return field && !field->IsNull() ? field->AsFloat() : 0;
}

bool pending(const TDataSet* data)
{
    return data->Active() && (data->State() == dsEdit || data->State() == dsInsert || data->Modified());
}

// The pictures of a marked and an unmarked row in the mark column.
void drawMark(QPainter& painter, const QRect& rect, bool marked)
{
    const QIcon icon = QApplication::style()->standardIcon(marked ? QStyle::SP_DialogApplyButton : QStyle::SP_DialogCancelButton);
    painter.drawPixmap(rect.left() + 2, rect.top() + 1, icon.pixmap(14, 14, marked ? QIcon::Normal : QIcon::Disabled));
}

}   // namespace

TCalcByPipesWnd::TCalcByPipesWnd(int taskCode, const QString& calcId, QWidget* parent)
    : QDialog(parent), TaskCode(taskCode), CalcId(calcId)
{
    setObjectName(QStringLiteral("CalcByPipesWnd"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    const auto data = [](const char* table, int tag) {
        auto set = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
        set->SetTablename(QString::fromLatin1(table));
        set->Tag = tag;
        set->AutoGen = true;
        set->ForcedRefresh = true;
        set->AfterPost = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
        set->AfterDelete = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
        return set;
    };
    MHELDRA_FAILURE = data("HELDRA_FAILURE", 0);
    MHELDRA_INFO = data("HELDRA_INFO", 7);
    B3009 = data("B3009", 2);
    B3009P = data("B3009", 3);
    HELDRA_FAILURE = data("HELDRA_FAILURE", 1);
    HELDRA_INFO = data("HELDRA_INFO", 0);
    MultiCnt = data("HELDRA_INFO", 6);
    B3002POINTS = data("B3002POINTS", 5);
    b3002 = data("b3002", 8);
    for (TkvIBDataSet* list : {B3009.get(), B3009P.get()}) {
        list->CanEdit = false;
        list->CanInsert = false;
        list->CanDelete = false;
    }
    const bool readOnly = Pipes.TaskVariant == 2;
    for (TkvIBDataSet* set : {MHELDRA_INFO.get(), HELDRA_FAILURE.get(), HELDRA_INFO.get(), MultiCnt.get()}) {
        set->CanEdit = !readOnly;
        set->CanInsert = !readOnly;
        set->CanDelete = !readOnly;
    }
    const bool cards = Pipes.TaskVariant == 1;
    b3002->CanEdit = cards;
    b3002->CanInsert = cards;
    b3002->CanDelete = cards;

    DataSource3009 = std::make_unique<TDataSource>(B3009.get());
    DataSourceP = std::make_unique<TDataSource>(B3009P.get());
    DataSourceF = std::make_unique<TDataSource>(HELDRA_FAILURE.get());
    DataSource = std::make_unique<TDataSource>(HELDRA_INFO.get());
    DataSourceM = std::make_unique<TDataSource>(MHELDRA_INFO.get());
    DataSourceMC = std::make_unique<TDataSource>(MultiCnt.get());
    DS3002 = std::make_unique<TDataSource>(b3002.get());
    B3009P->SetDataSource(DataSource3009.get());
    HELDRA_FAILURE->SetDataSource(DataSourceP.get());
    HELDRA_INFO->SetDataSource(DataSourceF.get());
    MultiCnt->SetDataSource(DataSourceF.get());
    b3002->SetDataSource(DataSourceF.get());

    B3009->AddField<TStringField>(QStringLiteral("SKODP"), fkCalculated)->Size = 500;
    B3009->OnCalcFields = [](TDataSet* d) {
        d->FieldByName(QStringLiteral("SKODP"))->SetAsString(DM->GetEnterpriseShortName(d->FieldByName(QStringLiteral("KODP"))->AsString()));
    };
    AddSpillCalcFields(MultiCnt.get());
    B3009->AfterScroll = [this](TDataSet*) { pipelineChanged(); };
    B3009P->AfterScroll = [this](TDataSet*) { sectionChanged(); };

    // the section's own rows take the calculation record's header and the pipeline's substance
    const int sectionKind = TaskCode == OutflowCode ? 1005 : 1063;
    HELDRA_INFO->BeforePost = [this, sectionKind](TDataSet* d) {
        if (!d->FieldByName(QStringLiteral("ID"))->AsString().isEmpty() || !B3009P->Active())
            return;
        d->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        d->FieldByName(QStringLiteral("IDM"))->SetAsString(text(HELDRA_FAILURE.get(), "ID"));
        d->FieldByName(QStringLiteral("PKIND"))->SetAsInteger(sectionKind);
        d->FieldByName(QStringLiteral("KOD"))->SetAsString(text(B3009.get(), "KLSV_CODE"));
        d->FieldByName(QStringLiteral("ZV_NAME"))->SetAsString(text(B3009.get(), "FWM"));
        d->FieldByName(QStringLiteral("IDT"))->SetAsString(text(B3009P.get(), "ID"));
    };
    HELDRA_FAILURE->BeforePost = [this, sectionKind](TDataSet* d) {
        if (!d->FieldByName(QStringLiteral("ID"))->AsString().isEmpty() || !B3009P->Active())
            return;
        TDataSet* calc = MHELDRA_FAILURE.get();
        const auto set = [d](const char* column, const QVariant& value) {
            d->FieldByName(QString::fromLatin1(column))->SetAsVariant(value);
        };
        const QString section = text(B3009P.get(), "ID");
        set("ID", DM->NewId());
        set("IDM", section);
        set("KIND", sectionKind);
        const bool header = calc->Active() && !calc->IsEmpty();
        if (header) {
            set("FDATE", calc->FieldByName(QStringLiteral("FDATE"))->AsVariant());
            if (!calc->FieldByName(QStringLiteral("FTIME"))->IsNull())
                set("FTIME", calc->FieldByName(QStringLiteral("FTIME"))->AsVariant());
            set("COUNT_NMB", calc->FieldByName(QStringLiteral("COUNT_NMB"))->AsVariant());
            set("REG", calc->FieldByName(QStringLiteral("REG"))->AsVariant());
        }
        const QString kodp = text(calc, "KODP");
        set("KODP", kodp.isEmpty() ? CurKODP : kodp);
        set("PLACE", text(B3009P.get(), "FDIRECT"));
        set("ADD_ID", section);
        set("KOD", text(B3009.get(), "KLSV_CODE"));
    };
    B3002POINTS->BeforePost = [](TDataSet* d) {
        if (!d->FieldByName(QStringLiteral("ID"))->AsString().isEmpty())
            return;
        d->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        d->FieldByName(QStringLiteral("MODE"))->SetAsInteger(999);
    };
    MultiCnt->BeforePost = [this](TDataSet* d) {
        if (!d->FieldByName(QStringLiteral("ID"))->AsString().isEmpty())
            return;
        d->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        d->FieldByName(QStringLiteral("IDM"))->SetAsString(sectionRecordId());
    };
    MultiCnt->OnNewRecord = [this](TDataSet* d) {
        if (InsertGuard)
            throw EAbort();
        const QString place = text(HELDRA_FAILURE.get(), "ADD_ID");
        if (place.isEmpty()) {
            QMessageBox(QMessageBox::Warning, QStringLiteral("Предупреждение..."), QStringLiteral("Выберите место аварии"),
                        QMessageBox::Ok)
                .exec();
            throw EAbort();
        }
        d->FieldByName(QStringLiteral("ZV_SIGN"))->SetAsString(text(HELDRA_FAILURE.get(), "ZV_SIGN"));
        d->FieldByName(QStringLiteral("ZV_NAME"))->SetAsString(text(HELDRA_FAILURE.get(), "ZV_NAME"));
        d->FieldByName(QStringLiteral("IDT"))->SetAsString(place);
        MultiCnt->FetchAll();
        d->FieldByName(QStringLiteral("NMB"))->SetAsInteger(MultiCnt->RecordCount() + 1);
    };
    MHELDRA_INFO->BeforePost = [this](TDataSet* d) {
        if (!d->FieldByName(QStringLiteral("ID"))->AsString().isEmpty())
            return;
        d->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        d->FieldByName(QStringLiteral("IDM"))->SetAsString(text(MHELDRA_FAILURE.get(), "ID"));
        d->FieldByName(QStringLiteral("PKIND"))->SetAsInteger(TaskCode);
    };
    b3002->OnNewRecord = [this](TDataSet* d) {
        d->FieldByName(QStringLiteral("CMODE"))->SetAsInteger(2);
        d->FieldByName(QStringLiteral("FDATE"))->SetAsVariant(HELDRA_FAILURE->FieldByName(QStringLiteral("FDATE"))->AsVariant());
        d->FieldByName(QStringLiteral("ID_FOISPIPE"))->SetAsString(sectionRecordId());
        d->FieldByName(QStringLiteral("KODP"))->SetAsString(CurKODP);
        d->FieldByName(QStringLiteral("FPIPEUNIQ"))->SetAsString(text(HELDRA_FAILURE.get(), "ADD_ID"));
    };
    b3002->BeforePost = [](TDataSet* d) {
        if (d->FieldByName(QStringLiteral("ID"))->AsString().isEmpty())
            d->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
    };
    buildWindow();
}

TCalcByPipesWnd::~TCalcByPipesWnd()
{
    // the focus moves while the children go: the window no longer follows it
    disconnect(qApp, nullptr, this, nullptr);
    FreeDockPanel(DockPanel);
    for (TDBEdit* edit : findChildren<TDBEdit*>())
        edit->SetDataSource(nullptr);
    for (TKVGrid* grid : findChildren<TKVGrid*>())
        grid->SetDataSource(nullptr);
    delete ProfileImage;
}

void TCalcByPipesWnd::buildWindow()
{
    const auto action = [this](const char* name, const QString& caption, std::function<void()> slot) {
        auto* a = new QAction(caption, this);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, ShowingErrors(this, std::move(slot)));
        addAction(a);
        return a;
    };
    AddAct = action("AddAct", QStringLiteral("Ввод"), [this] { AddActExecute(); });
    CharAct = action("CharAct", QStringLiteral("Характеристики"), [this] { ToolButton15Click(); });
    ShowCalcAct = action("ShowCalcAct", QStringLiteral("Просмотр"), [this] { ShowCalcActExecute(); });
    CheckAct = action("CheckAct", QStringLiteral("Отметить"), [this] { CheckActExecute(); });
    CalcAct = action("CalcAct", QStringLiteral("Расчет"), [this] { CalcActExecute(); });
    CloseAct = action("CloseAct", QStringLiteral("Назад"), [this] { CloseActExecute(); });
    CloseAct->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    // the spill quantities of the sections follow the 1996 method
    HelpAct = action("HelpAct", QStringLiteral("Помощь"), [] { ShowHelp(QStringLiteral("met1996.chm"), QString()); });
    HelpAct->setShortcut(Qt::Key_F1);
    AddPopUp = new QMenu(this);
    AddPopUp->setObjectName(QStringLiteral("AddPopUp"));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto* bars = new QHBoxLayout;
    auto* toolBar2 = new QToolBar(this);
    toolBar2->setObjectName(QStringLiteral("ToolBar2"));
    AddMenuButton(this, toolBar2, QStringLiteral("Файл"))->addAction(CloseAct);
    toolBar2->addAction(HelpAct);
    bars->addWidget(toolBar2);
    auto* toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("ToolBar"));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    AddButton = new QToolButton(toolBar);
    AddButton->setObjectName(QStringLiteral("AddButton"));
    AddButton->setDefaultAction(AddAct);
    toolBar->addWidget(AddButton);
    toolBar->addActions({CharAct, ShowCalcAct, CheckAct, CalcAct});
    toolBar->addSeparator();
    toolBar->addAction(CloseAct);
    bars->addWidget(toolBar, 1);
    column->addLayout(bars);

    auto* panel4 = new QWidget(this);
    panel4->setObjectName(QStringLiteral("Panel4"));
    auto* header = new QHBoxLayout(panel4);
    header->setContentsMargins(6, 0, 6, 0);
    for (const auto& [caption, field] : {std::pair{"Шифр аварии:", "SIGNA"}, std::pair{"Вещество:", "ZV_NAME"}}) {
        header->addWidget(new QLabel(QString::fromUtf8(caption), panel4));
        auto* edit = new TKVDBEdit(panel4);
        edit->setObjectName(QString::fromLatin1(field) + QStringLiteral("Edit"));
        edit->SetDataField(QString::fromLatin1(field));
        edit->SetDataSource(DataSourceF.get());
        edit->setReadOnly(true);
        header->addWidget(edit, 1);
    }
    column->addWidget(panel4);

    auto* body = new QSplitter(Qt::Horizontal, this);
    column->addWidget(body, 1);
    auto* pipesPanel = new QSplitter(Qt::Vertical, body);
    pipesPanel->setObjectName(QStringLiteral("PipesPanel"));
    const auto list = [this, pipesPanel](const char* name, const QString& caption, TDataSource* source, const char* fullName) {
        auto* holder = new QWidget(pipesPanel);
        auto* holderColumn = new QVBoxLayout(holder);
        holderColumn->setContentsMargins(0, 0, 0, 0);
        holderColumn->addWidget(new QLabel(caption, holder));
        auto* grid = new TKVGrid(holder);
        grid->setObjectName(QString::fromLatin1(name));
        grid->SetDataSource(source);
        SetGridColumns(grid, {{"", "", "", 18}, {"FDIRECT", "Наименование", fullName, 150}});
        grid->ReadOnly = true;
        grid->OnDrawColumnCell = [this, source](QObject*, QPainter& painter, const QRect& rect, int dataCol, TColumn*, TGridDrawState) {
            TDataSet* rows = source->DataSet();
            if (dataCol == 0 && B3002POINTS->Active() && rows->Active() && !rows->IsEmpty())
                drawMark(painter, rect, Marked(rows->FieldByName(QStringLiteral("ID"))->AsString()));
        };
        grid->OnDblClick = [this, grid](QObject*) {
            ActiveGrid = grid;
            ShowingErrors(this, [this] { CheckActExecute(); })();
        };
        holderColumn->addWidget(grid, 1);
        return grid;
    };
    KVGrid = list("KVGrid", QStringLiteral("Трубопровод"), DataSource3009.get(), "Наименование трубопровода");
    DBGrid = list("DBGrid", QStringLiteral("Участок"), DataSourceP.get(), "Наименование участка");
    ActiveGrid = DBGrid;
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now == KVGrid || now == DBGrid)
            ActiveGrid = now;
    });
    pipesPanel->setMinimumWidth(200);

    auto* right = new QWidget(body);
    auto* rightColumn = new QVBoxLayout(right);
    rightColumn->setContentsMargins(0, 0, 0, 0);
    Panel3 = new QWidget(right);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    auto* totals = new QHBoxLayout(Panel3);
    for (const auto& [caption, field] : {std::pair{"Суммарный объем разлива, м3:", "TVO"}, std::pair{"Суммарная масса разлива, т:", "TMO"}}) {
        totals->addWidget(new QLabel(QString::fromUtf8(caption), Panel3));
        auto* edit = new TKVDBEdit(Panel3);
        edit->setObjectName(QStringLiteral("Total") + QString::fromLatin1(field));
        edit->SetDataField(QString::fromLatin1(field));
        edit->SetDataSource(DataSourceM.get());
        edit->setReadOnly(true);
        totals->addWidget(edit);
    }
    rightColumn->addWidget(Panel3);
    ToolBar3 = new QToolBar(right);
    ToolBar3->setObjectName(QStringLiteral("ToolBar3"));
    ToolBar3->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const std::pair<const char*, const char*> pages[] = {
        {"Общие сведения", "Общие сведения об объекте /трубопроводе/"},
        {"Характеристика участка", "Характеристика объекта /участка трубопровода/"},
        {"Расчет объема разлива", "Расчет объема разлива"},
        {"Загрязнение хим. вещ.", "Оценка ущерба от загрязнения земель хим. веществами"},
        {"Удельн. экол. ущерб", "Расчет удельного экологического ущерба"},
        {"Период восст.", "Период естественного восстановления почвенно-растительного покрова и водных объектов после нефтяного заражения"},
        {"Ущерб ОПС", "Ущерб ОПС при авариях на нефтепроводах"}};
    for (int i = 0; i < 7; ++i) {
        QAction* act = BtnActs[i] = action(QStringLiteral("Btn%1Act").arg(i + 1, 2, 10, QLatin1Char('0')).toLatin1().constData(),
                                           QString::fromUtf8(pages[i].first), [this, i] { BtnActExecute(i + 1); });
        act->setToolTip(QString::fromUtf8(pages[i].second));
        act->setCheckable(true);
        ToolBar3->addAction(act);
    }
    rightColumn->addWidget(ToolBar3);

    PageControl = new QStackedWidget(right);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    DockPanel = new QWidget(PageControl);
    DockPanel->setObjectName(QStringLiteral("DockPanel"));
    auto* dockColumn = new QVBoxLayout(DockPanel);
    dockColumn->setContentsMargins(0, 0, 0, 0);
    PageControl->addWidget(DockPanel);
    PageControl->addWidget(BuildPipelinePage(PageControl, DataSource3009.get()));
    QWidget* profilePanel = nullptr;
    PageControl->addWidget(BuildSectionPage(PageControl, DataSourceP.get(), &profilePanel, &ProfileBox));
    ImagePanel = profilePanel;
    auto* calcPage = new QWidget(PageControl);
    auto* calcColumn = new QVBoxLayout(calcPage);
    CntGrid = new TKVGrid(calcPage);
    CntGrid->setObjectName(QStringLiteral("CntGrid"));
    CntGrid->SetDataSource(DataSourceMC.get());
    SetSpillCalcColumns(CntGrid);
    calcColumn->addWidget(CntGrid, 1);
    auto* methodRow = new QHBoxLayout;
    methodRow->addWidget(new QLabel(QStringLiteral("Расчет выполнен по методике:"), calcPage));
    CNTNameLabel = new QLabel(calcPage);
    CNTNameLabel->setObjectName(QStringLiteral("CNTNameLabel"));
    methodRow->addWidget(CNTNameLabel, 1);
    calcColumn->addLayout(methodRow);
    calcColumn->addWidget(NewSpillLegend(calcPage));
    MultiCnt->AfterScroll = [this](TDataSet* d) { CNTNameLabel->setText(d->FieldByName(QStringLiteral("CNTName"))->AsString()); };
    PageControl->addWidget(calcPage);
    rightColumn->addWidget(PageControl, 1);
    body->addWidget(pipesPanel);
    body->addWidget(right);
    body->setStretchFactor(1, 1);

    QLabel* hint = AddFocusHintStatus(this, column);
    connect(qApp, &QApplication::focusChanged, this, [this] { updateActions(); });
    for (TKVGrid* grid : {KVGrid, DBGrid, CntGrid})
        grid->OnColEnter = [this, hint](QObject*) { ShowFocusHint(hint, this); };
    resize(1100, 700);
}

void TCalcByPipesWnd::PrepareWnd()
{
    Panel3->setVisible(TaskCode == OutflowCode);
    ToolBar3->setVisible(TaskCode == SummaryCode);
    if (TaskCode == SummaryCode) {
        setWindowTitle(QStringLiteral("Сводные данные по ЧС по участкам трубопровода"));
        PageControl->setCurrentIndex(1);
        BtnActs[0]->setChecked(true);
    } else {
        setWindowTitle(QStringLiteral("Определение количества нефти вылившейся из НП при аварии по участкам"));
        PageControl->setCurrentIndex(0);
    }
    CalcAct->setEnabled(TaskCode == OutflowCode);
    CalcAct->setVisible(CalcAct->isEnabled());
    AddAct->setVisible(TaskCode == SummaryCode);
    updateActions();
}

void TCalcByPipesWnd::UpdateData()
{
    MHELDRA_FAILURE->CloseAndClearSql();
    MHELDRA_FAILURE->SelectSQL().SetText(QStringLiteral("select * from HELDRA_FAILURE where ID=:ID"));
    MHELDRA_FAILURE->RefreshSQL().SetText(QStringLiteral("select * from HELDRA_FAILURE where ID=:ID"));
    MHELDRA_FAILURE->Params().ParamByName(QStringLiteral("ID")).SetAsString(CalcId);
    MHELDRA_FAILURE->Open();
    MHELDRA_INFO->CloseAndClearSql();
    MHELDRA_INFO->SelectSQL().SetText(QStringLiteral("select * from HELDRA_INFO where IDM=:pID and PKIND=:pMode"));
    MHELDRA_INFO->RefreshSQL().SetText(QStringLiteral("select * from HELDRA_INFO where ID=:ID"));
    MHELDRA_INFO->Params().ParamByName(QStringLiteral("pID")).SetAsString(CalcId);
    MHELDRA_INFO->Params().ParamByName(QStringLiteral("pMode")).SetAsInteger(TaskCode);
    MHELDRA_INFO->Open();
    if (MHELDRA_INFO->IsEmpty()) {
        MHELDRA_INFO->Insert();
        MHELDRA_INFO->Post();
    }

    // the pipelines: all of the enterprise, or the one of the record's place
    QString select = QStringLiteral("select * from B3009 where REG is not null and FDIRECT is not null");
    if (!CurKODP.isEmpty())
        select += QStringLiteral(" and KODP=:KODP");
    selectedSection_.clear();
    QString shown;
    const QString place = text(MHELDRA_FAILURE.get(), "ADD_ID");
    if (place.isEmpty()) {
        select += QStringLiteral(" and KR=0");
    } else {
        const QString parent = DM->GetSqlValue(QStringLiteral("select IDM from B3009 where ID=?"), {place});
        const QString level = DM->GetSqlValue(QStringLiteral("select KR from B3009 where ID=?"), {place});
        const int children = DM->GetSqlValue(QStringLiteral("select count(*) from B3009 where IDM=?"), {place}).toInt();
        // a section (level 1) shows its pipeline even when it is cut into segments
        const bool section = level == QLatin1String("1") || (level != QLatin1String("0") && children == 0 && parent.size() > 5);
        select += QStringLiteral(" and ID=:PID");
        shown = section ? parent : place;
        if (section)
            selectedSection_ = place;
    }
    B3009->CloseAndClearSql();
    B3009->SelectSQL().SetText(select + QStringLiteral(" order by NMB, FDIRECT"));
    if (!CurKODP.isEmpty())
        B3009->Params().ParamByName(QStringLiteral("KODP")).SetAsString(CurKODP);
    if (!place.isEmpty())
        B3009->Params().ParamByName(QStringLiteral("PID")).SetAsString(shown);
    B3009->Open();

    B3009P->CloseAndClearSql();
    B3009P->SelectSQL().SetText(QStringLiteral("select * from B3009 where IDM=:ID order by NMB"));
    HELDRA_FAILURE->CloseAndClearSql();
    HELDRA_FAILURE->SelectSQL().SetText(QStringLiteral("select * from HELDRA_FAILURE where IDM=:ID"));
    HELDRA_FAILURE->RefreshSQL().SetText(QStringLiteral("select * from HELDRA_FAILURE where ID=:ID"));
    HELDRA_INFO->CloseAndClearSql();
    HELDRA_INFO->SelectSQL().SetText(QStringLiteral("select * from HELDRA_INFO where IDM=:ID and PKIND=:pMode"));
    HELDRA_INFO->RefreshSQL().SetText(QStringLiteral("select * from HELDRA_INFO where ID=:ID"));
    HELDRA_INFO->Params().ParamByName(QStringLiteral("pMode")).SetAsInteger(TaskCode == OutflowCode ? 1005 : 1063);
    MultiCnt->CloseAndClearSql();
    MultiCnt->SelectSQL().SetText(
        QStringLiteral("select * from HELDRA_INFO where IDM=:ID and PKIND<>1063 and PKIND<>1005 and NMB is not null order by NMB"));
    MultiCnt->RefreshSQL().SetText(QStringLiteral("select * from HELDRA_INFO where ID=:ID"));
    B3002POINTS->CloseAndClearSql();
    B3002POINTS->SelectSQL().SetText(QStringLiteral("select * from B3002POINTS where MODE=999"));
    B3002POINTS->RefreshSQL().SetText(QStringLiteral("select * from B3002POINTS where ID=:ID"));
    b3002->CloseAndClearSql();
    b3002->SelectSQL().SetText(QStringLiteral("select * from b3002 where ID_FOISPIPE=:ID"));
    b3002->RefreshSQL().SetText(QStringLiteral("select * from b3002 where ID=:ID"));
    for (TkvIBDataSet* set : {B3009P.get(), HELDRA_FAILURE.get(), HELDRA_INFO.get(), MultiCnt.get(), B3002POINTS.get(), b3002.get()})
        set->Open();

    if (selectedSection_.isEmpty() || !B3009P->Locate(QStringLiteral("ID"), selectedSection_, {}))
        B3009P->First();
    sectionChanged();
}

QString TCalcByPipesWnd::sectionRecordId() const
{
    return text(HELDRA_FAILURE.get(), "ID");
}

QString TCalcByPipesWnd::sectionRowId() const
{
    return text(HELDRA_INFO.get(), "ID");
}

void TCalcByPipesWnd::pipelineChanged()
{
    if (B3009->IsEmpty())
        return;
    fitNameColumn(DBGrid);
    setChecked(text(B3009.get(), "ID"));
    if (B3009P->Active() && B3009P->IsEmpty())
        FreeDockPanel(DockPanel);
}

void TCalcByPipesWnd::sectionChanged()
{
    if (!B3009P->Active() || B3009P->IsEmpty())
        return;
    // When the sections have just been read for another pipeline, the section's record and rows are
    // still those of the section before (they follow once the sections' reading is over): they are
    // read for this section first.
    if (HELDRA_FAILURE->Active() && !HELDRA_FAILURE->IsEmpty() &&
        text(HELDRA_FAILURE.get(), "IDM") != text(B3009P.get(), "ID")) {
        HELDRA_FAILURE->Close();
        HELDRA_FAILURE->Open();
    }
    try {
        CheckTF_TI();
        setChecked(text(B3009P.get(), "ID"));
        ConnectCalcWnd();
        if (PageControl->currentIndex() == 2)
            drowImage();
    } catch (...) {
        // the change stops here: a card may not be made in this variant
    }
}

void TCalcByPipesWnd::CheckTF_TI()
{
    if (HELDRA_FAILURE->Active() && HELDRA_FAILURE->IsEmpty()) {
        HELDRA_FAILURE->Insert();
        HELDRA_FAILURE->Post();
    }
    if (HELDRA_INFO->Active() && HELDRA_INFO->IsEmpty()) {
        HELDRA_INFO->Insert();
        HELDRA_INFO->Post();
    }
    if (TaskCode == SummaryCode && b3002->Active() && b3002->IsEmpty()) {
        b3002->Insert();
        b3002->Post();
    }
}

bool TCalcByPipesWnd::Marked(const QString& id)
{
    return !id.isEmpty() && B3002POINTS->Active() && B3002POINTS->Locate(QStringLiteral("ID3002"), id, {});
}

void TCalcByPipesWnd::setChecked(const QString& id)
{
    const bool marked = Marked(id);
    CheckAct->setText(marked ? QStringLiteral("Снять отм.") : QStringLiteral("Отметить"));
    CheckAct->setData(marked ? 1 : 0);
}

void TCalcByPipesWnd::addMark(const QString& id)
{
    B3002POINTS->Insert();
    B3002POINTS->FieldByName(QStringLiteral("ID3002"))->SetAsString(id);
    B3002POINTS->Post();
}

void TCalcByPipesWnd::CheckActExecute()
{
    if (!B3009P->Active() || B3009P->IsEmpty())
        return;
    if (ActiveGrid == KVGrid) {
        const QString pipeline = text(B3009.get(), "ID");
        DM->ExecSql(QStringLiteral("delete from B3002POINTS where ID3002 in (select ID from B3009 where IDM=?)"), {pipeline});
        B3002POINTS->ReQuery();
        if (Marked(pipeline)) {
            B3002POINTS->Delete();
        } else {
            addMark(pipeline);
            TkvIBDataSet sections(&DM->MainDB, &DM->MainTR);
            sections.SelectSQL().SetText(QStringLiteral("select ID from B3009 where IDM=:ID"));
            sections.Params().ParamByName(QStringLiteral("ID")).SetAsString(pipeline);
            sections.Open();
            for (; !sections.Eof(); sections.Next())
                addMark(sections.FieldByName(QStringLiteral("ID"))->AsString());
        }
        B3002POINTS->ReQuery();
        setChecked(pipeline);
        KVGrid->viewport()->update();
    } else {
        const QString section = text(B3009P.get(), "ID");
        if (Marked(section))
            B3002POINTS->Delete();
        else
            addMark(section);
        setChecked(section);
    }
    DBGrid->viewport()->update();
}

void TCalcByPipesWnd::ConnectCalcWnd()
{
    if (!B3002POINTS->Active())
        return;
    if (!Marked(text(B3009P.get(), "ID"))) {
        FreeDockPanel(DockPanel);
        return;
    }
    TDockTarget target{sectionRecordId(), sectionRowId(), text(b3002.get(), "ID")};
    if (TaskCode == OutflowCode) {
        // the docked outflow window follows the current section: saved, then made on its rows
        CreateDockedWnd(DockedOutflow, DockPanel, target);
        return;
    }
    FreeDockPanel(DockPanel);
    const int codes[] = {DockedLandPayment, DockedSpecificDamage, DockedRecovery, DockedDamage};
    for (int i = 3; i < 7; ++i)
        if (BtnActs[i]->isChecked()) {
            // the land payment prints for the emergency summary's rows only: here it prints nothing
            if (auto* land = qobject_cast<TWindow28*>(CreateDockedWnd(codes[i - 3], DockPanel, target))) {
                land->FailureId.clear();
                land->InfoId.clear();
            }
        }
}

void TCalcByPipesWnd::BtnActExecute(int tag)
{
    for (QAction* act : BtnActs)
        act->setChecked(false);
    BtnActs[tag - 1]->setChecked(true);
    if (tag <= 3) {
        FreeDockPanel(DockPanel);
        PageControl->setCurrentIndex(tag);
    } else {
        PageControl->setCurrentIndex(0);
        ConnectCalcWnd();
    }
    updateActions();
}

void TCalcByPipesWnd::CalcActExecute()
{
    // The sums walk every pipeline and section; the user's pipeline and section are current again after.
    const QString pipeline = text(B3009.get(), "ID");
    const QString section = text(B3009P.get(), "ID");
    double volume = 0, mass = 0;
    for (B3009->First(); !B3009->Eof(); B3009->Next()) {
        if (!Marked(text(B3009.get(), "ID")))
            continue;
        for (B3009P->First(); !B3009P->Eof(); B3009P->Next())
            if (Marked(text(B3009P.get(), "ID"))) {
                volume += number(HELDRA_INFO.get(), "TVO");
                mass += number(HELDRA_INFO.get(), "TMO");
            }
    }
    if (MHELDRA_INFO->State() != dsEdit && MHELDRA_INFO->State() != dsInsert)
        MHELDRA_INFO->Edit();
    MHELDRA_INFO->FieldByName(QStringLiteral("TVO"))->SetAsFloat(volume);
    MHELDRA_INFO->FieldByName(QStringLiteral("TMO"))->SetAsFloat(mass);
    MHELDRA_INFO->Post();
    B3009->Locate(QStringLiteral("ID"), pipeline, {});
    B3009P->Locate(QStringLiteral("ID"), section, {});
}

void TCalcByPipesWnd::AddActExecute()
{
    FillSpillMethodsMenu(AddPopUp, [this](int methodId) { ShowingErrors(this, [this, methodId] { MethodItemClick(methodId); })(); });
    AddPopUp->popup(AddButton->mapToGlobal(QPoint(0, AddButton->height())));
}

void TCalcByPipesWnd::MethodItemClick(int methodId)
{
    InsertGuard = false;
    try {
        MultiCnt->Insert();
    } catch (const EAbort&) {
        InsertGuard = true;
        return;
    }
    InsertGuard = true;
    MultiCnt->FieldByName(QStringLiteral("PKIND"))->SetAsInteger(methodId - 1);
    MultiCnt->Post();
    const QString row = text(MultiCnt.get(), "ID");
    SaveAll();
    RunSpillMethod(methodId, sectionRecordId(), row);
    MultiCnt->ReQueryAndRelocate(QStringLiteral("ID"));
}

void TCalcByPipesWnd::ShowCalcActExecute()
{
    if (!MultiCnt->Active() || MultiCnt->IsEmpty())
        return;
    const int method = MultiCnt->FieldByName(QStringLiteral("PKIND"))->AsInteger() + 1;
    SaveAll();
    RunSpillMethod(method, sectionRecordId(), text(MultiCnt.get(), "ID"));
    MultiCnt->ReQueryAndRelocate(QStringLiteral("ID"));
}

void TCalcByPipesWnd::ToolButton15Click()
{
    const auto front = [this] {
        raise();
        activateWindow();
    };
    if (!Libraries.RiskShowKl)
        return;
    const QString root = DM->GetTopAncestorId(text(MHELDRA_FAILURE.get(), "ADD_ID"));
    const QString condition =
        CurKODP + QLatin1Char(';') + CurRegion + QLatin1Char(';') + QString::number(CurYear) + QStringLiteral(";;") + root;
    const QString chosen = PickWithShowKl(Libraries.RiskShowKl, QStringLiteral("RISKELEM"), 1, 1, condition, text(B3009P.get(), "ID"));
    if (!chosen.isEmpty()) {
        QString id = chosen;
        if (DM->GetSqlValue(QStringLiteral("select KR from B3009 where ID=?"), {id}) == QLatin1String("2"))
            id = DM->GetSqlValue(QStringLiteral("select IDM from B3009 where ID=?"), {id});
        if (DM->GetSqlValue(QStringLiteral("select KR from B3009 where ID=?"), {id}) == QLatin1String("1")) {
            B3009->Locate(QStringLiteral("ID"), DM->GetSqlValue(QStringLiteral("select IDM from B3009 where ID=?"), {id}), {});
            B3009P->Locate(QStringLiteral("ID"), id, {});
        } else {
            B3009->Locate(QStringLiteral("ID"), id, {});
            B3009P->First();
        }
    }
    front();
}

void TCalcByPipesWnd::SaveAll()
{
    for (TkvIBDataSet* set : {HELDRA_INFO.get(), MHELDRA_INFO.get()})
        if (pending(set))
            set->Post();
    const QString kind = text(MHELDRA_INFO.get(), "PKIND");
    const QString owner = text(MHELDRA_INFO.get(), "IDM");
    if (TaskCode != 0 && !kind.isEmpty() && !owner.isEmpty())
        DM->ExecSql(QStringLiteral("update HELDRA_FAILURE set KIND=? where ID=?"), {TaskCode, owner});
}

void TCalcByPipesWnd::CloseActExecute()
{
    SaveAll();
    close();
}

void TCalcByPipesWnd::drowImage()
{
    delete ProfileImage;
    if (const auto drawing = PipelineProfile(text(B3009.get(), "ID"), text(B3009P.get(), "ID"), ProfileBox->viewport()->size()))
        ProfileImage = ShowProfileImage(ProfileBox, *drawing, Qt::red);
}

void TCalcByPipesWnd::updateActions()
{
    const int page = PageControl->currentIndex();
    CheckAct->setEnabled(B3009P->Active() && !B3009P->IsEmpty());
    AddAct->setEnabled(TaskCode == SummaryCode && page == 3);
    ShowCalcAct->setEnabled(TaskCode == SummaryCode && page == 3 && MultiCnt->Active() && !MultiCnt->IsEmpty());
}

void TCalcByPipesWnd::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    for (TKVGrid* grid : {KVGrid, DBGrid})
        fitNameColumn(grid);
    FitSpillCalcColumns(CntGrid);
}

// The name takes what the mark column leaves of the grid.
void TCalcByPipesWnd::fitNameColumn(TKVGrid* grid)
{
    grid->Columns()[1]->SetWidth(std::max(40, grid->viewport()->width() - grid->Columns()[0]->Width() - 16));
}

void TCalcByPipesWnd::closeEvent(QCloseEvent* event)
{
    FreeDockPanel(DockPanel);
    delete ProfileImage;
    QDialog::closeEvent(event);
}

QString ShowCalcByPipesWindow(QPointer<QWidget>& waitForm, int taskCode, const QString& calcId)
{
    TCalcByPipesWnd window(taskCode, calcId.isEmpty() ? DM->NewId() : calcId, ApplicationWindow());
    window.PrepareWnd();
    window.UpdateData();
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
    FreeWaitForm(waitForm);
    window.raise();
    window.exec();
    return window.CalcId;
}

void RegisterCalcByPipesEntry()
{
    RegisterWindowEntry(QStringLiteral("ShowCalcByPipesWnd"), [](TWindowCall& call) {
        return ShowCalcByPipesWindow(call.WaitForm, call.MethodCode, call.RecordId);
    });
}

}   // namespace pipes
