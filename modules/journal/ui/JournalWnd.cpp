#include "modules/journal/ui/JournalWnd.h"

#include "modules/journal/core/DM.h"
#include "modules/journal/core/TattlerState.h"
#include "modules/journal/ui/FilterWnd.h"
#include "modules/journal/ui/SiblingLibraries.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/ColumnStatusBar.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/IntervalDlg.h"
#include "shared/forms/SetUpActionsWnd.h"
#include "shared/forms/ShowHelp.h"
#include "shared/forms/WaitWindow.h"
#include "shared/forms/about.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"
#include "shared/report/ReportBinding.h"
#include "shared/report/TemplatePrint.h"

#include "platform/data/DataSource.h"
#include "platform/data/FieldClasses.h"
#include "platform/db/FilterCondition.h"
#include "platform/text/DateTime.h"
#include "platform/text/PeriodCalendar.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/MessageBoxes.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QResizeEvent>
#include <QToolBar>
#include <QVBoxLayout>

namespace tattler {

namespace {

const QString TitleText = QStringLiteral("Журнал регистрации системных событий и действий пользователей за ");

// After "за" a month is written in lower case ("за июнь 2024 года").
QString PeriodText(const QDate& start, const QDate& end)
{
    QString text = DescribePeriodInWords(DateFromQt(start), DateFromQt(end));
    if (!text.isEmpty() && text[0].script() == QChar::Script_Cyrillic)
        text[0] = text[0].toLower();
    return text;
}

void FillReportParameter(TParam& param)
{
    TReportQueryValues values;
    values.Year = CurYear;
    values.Kodp = CurKODP;
    values.MainKodp = Tattler.MainKodp;
    values.Region = CurRegion;
    values.ReportType = Tattler.ReportType;
    values.Pid = Tattler.ReportPid;
    values.Pidm = Tattler.ReportPidm;
    values.PeriodStart = Tattler.ReportPeriodStart;
    values.PeriodEnd = Tattler.ReportPeriodEnd;
    FillReportQueryParameter(param, values);
}

void JournalReportDataSetCallback(const char* sqlText, std::int32_t linkId, std::int32_t crossTab)
{
    AddTemplateQuery(sqlText, linkId, crossTab, DM ? &DM->MainDB : nullptr, DM ? &DM->MainTR : nullptr,
                     FillReportParameter);
}

QString OrMinusOne(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("-1") : text;
}

}   // namespace

TMainWnd::TMainWnd() : TVestraForm(nullptr)
{
    setObjectName(QStringLiteral("MainWnd"));
    setWindowTitle(QStringLiteral("Журнал регистрации системных событий и действий пользователей"));
    resize(900, 600);
    RIZOZUR_UVURE = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    RIZOZUR_UVURE->ForcedRefresh = true;
    RIZOZUR_UVURE->CanEdit = RIZOZUR_UVURE->CanInsert = RIZOZUR_UVURE->CanDelete = false;
    RIZOZUR_UVURE->AddField<TStringField>(QStringLiteral("APPNAME"), fkCalculated)->Size = 10;
    RIZOZUR_UVURE->OnCalcFields = [](TDataSet* d) {
        const int appType = d->FieldByName(QStringLiteral("APPTYPE"))->AsInteger();
        d->FieldByName(QStringLiteral("APPNAME"))
            ->SetAsString(appType == 1 ? QStringLiteral("Вестра") : appType == 2 ? QStringLiteral("ТАРВИК") : QString());
    };
    DataSource = std::make_unique<TDataSource>(RIZOZUR_UVURE.get());
    buildWindow();
    readActionImages();
}

TMainWnd::~TMainWnd()
{
    KVGrid->SetDataSource(nullptr);
}

void TMainWnd::buildWindow()
{
    const auto on = [this](QAction* action, auto slot) {
        connect(action, &QAction::triggered, this, ShowingErrors(this, slot));
        return action;
    };
    CloseAct = on(AddFormAction(this, "CloseAct", QStringLiteral("Выход"), QString(), QKeySequence(Qt::ALT | Qt::Key_F4)),
                  [this] { close(); });
    HelpAct = on(AddFormAction(this, "HelpAct", QStringLiteral("Помощь"), QString(), Qt::Key_F1),
                 [] { ShowHelp(QStringLiteral("zarodad.chm"), QStringLiteral("t01.htm")); });
    FindAct = on(AddFormAction(this, "FindAct", QStringLiteral("Поиск"), QString(), QKeySequence(Qt::CTRL | Qt::Key_F)),
                 [this] { KVGrid->ShowFindDialog(QStringLiteral("Поиск...")); });
    PeriodAct = on(AddFormAction(this, "PeriodAct", QStringLiteral("Период")), [this] { PeriodActExecute(); });
    AboutAct = on(AddFormAction(this, "AboutAct", QStringLiteral("О программе...")), [this] { (new TfAbout(this))->show(); });
    PrintAct = on(AddFormAction(this, "PrintAct", QStringLiteral("Печать"), QString(), QKeySequence(Qt::CTRL | Qt::Key_P)),
                  [this] { PrintActExecute(); });
    EditListTNAct = on(AddFormAction(this, "EditListTNAct", QStringLiteral("Приложения"),
                                     QStringLiteral("Справочник наименований приложений")),
                       [this] { EditListTNActExecute(); });
    FilterAct = on(AddFormAction(this, "FilterAct", QStringLiteral("Отбор")), [this] { FilterActExecute(true); });
    ClearFilterAct =
        on(AddFormAction(this, "ClearFilterAct", QStringLiteral("Отключить отбор")), [this] { FilterActExecute(false); });
    SetUpActionsAct =
        on(AddFormAction(this, "SetUpActionsAct", QStringLiteral("Действия")), [this] { SetUpActionsActExecute(); });
    ClearJornalAct = on(AddFormAction(this, "ClearJornalAct", QStringLiteral("Очистить журнал")),
                        [this] { ClearJornalActExecute(); });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* menuBar = new QToolBar(this);
    menuBar->setObjectName(QStringLiteral("MenuBar"));
    menuBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QMenu* file = AddMenuButton(this, menuBar, QStringLiteral("Файл"));
    file->addActions({PeriodAct, FindAct});
    file->addSeparator();
    QMenu* setUp = file->addMenu(QStringLiteral("Настройка"));
    setUp->addActions({EditListTNAct, SetUpActionsAct});
    file->addSeparator();
    file->addAction(ClearJornalAct);
    file->addSeparator();
    file->addAction(CloseAct);
    QMenu* help = AddMenuButton(this, menuBar, QStringLiteral("Помощь"));
    help->addAction(HelpAct);
    help->addSeparator();
    help->addAction(AboutAct);
    menuBar->addAction(CloseAct);
    column->addWidget(menuBar);

    auto* toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("ToolBar"));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QMenu* filter = AddMenuButton(this, toolBar, QStringLiteral("Отбор"));
    filter->addActions({FilterAct, ClearFilterAct});
    toolBar->addActions({PeriodAct, FindAct, PrintAct});
    column->addWidget(toolBar);

    StaticText = new QLabel(this);
    StaticText->setObjectName(QStringLiteral("StaticText"));
    StaticText->setAlignment(Qt::AlignCenter);
    column->addWidget(StaticText);

    KVGrid = new TKVGrid(this);
    KVGrid->setObjectName(QStringLiteral("KVGrid"));
    KVGrid->ReadOnly = true;
    AddGridColumns(KVGrid, {{"", "", "", 20},
                            {"PDATE", "Дата", "Дата", 70},
                            {"PTIME", "Время", "Время", 70},
                            {"PUSER", "Пользователь", "Пользователь", 120},
                            {"PCOMPUTER", "Рабочее место", "Рабочее место", 80},
                            {"KODP", "Код", "Код предприятия", 80},
                            {"SNAZ", "Природопользователь", "Природопользователь", 120}});
    for (int i = 0; i < KVGrid->Columns().Count(); ++i)
        KVGrid->Column(i)->SetTitleAlignment(taCenter);
    KVGrid->SetDataSource(DataSource.get());
    KVGrid->OnTitleClick = [this](TColumn* clicked) {
        for (int i = 0; i < KVGrid->Columns().Count(); ++i)
            if (KVGrid->Column(i) == clicked)
                ShowingErrors(this, [this, i] { KVGridTitleClick(i); })();
    };
    KVGrid->OnDrawColumnCell = [this](QObject*, QPainter& painter, const QRect& rect, int dataCol, TColumn*,
                                      TGridDrawState) {
        if (dataCol != 0 || !RIZOZUR_UVURE->Active() || RIZOZUR_UVURE->IsEmpty())
            return;
        const QString action = RIZOZUR_UVURE->FieldByName(QStringLiteral("ACTION_TYPE"))->AsString();
        for (const auto& [code, picture] : ActionImages)
            if (code == action)
                painter.drawPixmap(rect.topLeft() + QPoint(2, 1), picture);
    };
    column->addWidget(KVGrid, 1);

    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("BottomPanel"));
    auto* form = new QFormLayout(bottom);
    const auto edit = [&](const char* field) {
        auto* e = new TDBEdit(bottom);
        e->setObjectName(QString::fromLatin1(field) + QStringLiteral("Edit"));
        e->SetDataSource(DataSource.get());
        e->SetDataField(QString::fromLatin1(field));
        e->setReadOnly(true);
        return e;
    };
    const auto pair = [&](const char* first, const char* second) {
        auto* row = new QHBoxLayout;
        row->addWidget(edit(first));
        row->addWidget(edit(second), 1);
        return row;
    };
    auto* note = new TDBMemo(bottom);
    note->setObjectName(QStringLiteral("NOTEMemo"));
    note->SetDataSource(DataSource.get());
    note->SetDataField(QStringLiteral("NOTE"));
    note->setReadOnly(true);
    note->setMaximumHeight(60);
    form->addRow(QStringLiteral("Событие:"), note);
    form->addRow(QStringLiteral("Приложение:"), pair("TASK", "TASK_NAME"));
    form->addRow(QStringLiteral("Таблица:"), edit("TABLE_NAME"));
    form->addRow(QStringLiteral("ID:"), edit("WID"));
    form->addRow(QStringLiteral("Программа:"), edit("APPNAME"));
    form->addRow(QStringLiteral("Действие:"), edit("ACTION_NAME"));
    form->addRow(QStringLiteral("Природо-\r\nпользователь:"), pair("KODP", "SNAZ"));
    column->addWidget(bottom);
    column->addWidget(NewColumnStatusBar(this, StatusPanel, &CountPanel));
    DataSource->OnStateChange = [this](TDataSource*) {
        CountPanel->setText(RIZOZUR_UVURE->Active() ? QString::number(RIZOZUR_UVURE->RecordCount()) : QString());
    };
}

void TMainWnd::readActionImages()
{
    try {
        TkvIBDataSet actions(&DM->MainDB, &DM->MainTR);
        actions.SelectSQL().SetText(QStringLiteral("select * from ZARODAD_ACTIONS order by ID"));
        for (actions.Open(); !actions.Eof(); actions.Next()) {
            QPixmap picture;
            if (picture.loadFromData(actions.FieldByName(QStringLiteral("IMAGE"))->AsBytes()))
                ActionImages.append({actions.FieldByName(QStringLiteral("ID"))->AsString(), picture});
        }
    } catch (...) {
        ActionImages.clear();
    }
}

void TMainWnd::UpdateData(bool showWait, const QString& sortField)
{
    WithWaitWindow(showWait ? SearchingDataText : QString(), [&] {
        QString refused;
        std::optional<TFilterCondition> condition;
        if (!ExtraCondition.isEmpty()) {
            try {
                condition = ReadCallerCondition(DM->MainDB, ExtraCondition);
            } catch (const EFilterConditionError& error) {
                refused = error.Message;
                condition = TFilterCondition{QStringLiteral("1 = 0"), {}};
            }
        }
        const TJournalQuery query =
            JournalSelect(PeriodStart, PeriodEnd, Filter, condition, sortField, KVGrid->SortColumn < 0);
        RIZOZUR_UVURE->CloseAndClearSql();
        RIZOZUR_UVURE->SelectSQL().SetText(query.Sql);
        for (const auto& [name, value] : query.Values)
            RIZOZUR_UVURE->Params().ParamByName(name).SetValue(value);
        DM->MainTR.EnsureStarted();
        RIZOZUR_UVURE->Open();
        RIZOZUR_UVURE->FetchAll();   // the status bar counts every row of the period, not those read so far
        CountPanel->setText(QString::number(RIZOZUR_UVURE->RecordCount()));
        StaticText->setText(refused.isEmpty()
                                ? TitleText + PeriodText(PeriodStart, PeriodEnd)
                                : QStringLiteral("Условие отбора вызвавшего блока не принято (%1): записи не показаны")
                                      .arg(refused));
        ResizeColumns();
    });
}

void TMainWnd::ClearFilter()
{
    Filter = TJournalFilter{};
    Filter.AppType = Tattler.AppType;
}

void TMainWnd::ResizeColumns()
{
    const int last = KVGrid->Columns().Count() - 1;
    int others = 0;
    for (int i = 0; i < last; ++i)
        others += KVGrid->Column(i)->Width();
    KVGrid->Column(last)->SetWidth(qMax(40, KVGrid->viewport()->width() - others - 20));
}

void TMainWnd::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    ResizeColumns();
}

void TMainWnd::KVGridTitleClick(int column)
{
    KVGrid->SortColumn = KVGrid->SortColumn == column + 1 ? -(column + 1) : column + 1;
    UpdateData(false, column == 0 ? QString() : JournalSortFields.value(column - 1));
}

void TMainWnd::PeriodActExecute()
{
    TDateTime start = DateFromQt(PeriodStart);
    TDateTime end = DateFromQt(PeriodEnd);
    if (SelectPeriodWithPresets(start, end) != 0)
        return;
    PeriodStart = DateToQt(start);
    PeriodEnd = DateToQt(end);
    CurYear = PeriodEnd.year();
    UpdateData(true, QStringLiteral("PDATE"));
}

void TMainWnd::FilterActExecute(bool ask)
{
    Tattler.ReportPeriodStart = PeriodStart;
    Tattler.ReportPeriodEnd = PeriodEnd;
    ExtraCondition.clear();
    if (!ask) {
        ClearFilter();
        UpdateData(true, QStringLiteral("PDATE"));
    } else if (ShowFilterDialog(Filter)) {
        UpdateData(true, QStringLiteral("PDATE"));
    } else {
        ClearFilter();
    }
}

void TMainWnd::ClearJornalActExecute()
{
    const QString period = PeriodText(PeriodStart, PeriodEnd);
    QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос..."),
                    QStringLiteral("Очистить журнал регистрации за ") + period + QLatin1Char('?'),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    if (box.exec() != QMessageBox::Yes)
        return;
    ClearJournalPeriod(*DM, PeriodStart, PeriodEnd);
    RIZOZUR_UVURE->ReQueryAndRelocate(QStringLiteral("ID"));
}

void TMainWnd::PrintActExecute()
{
    Tattler.ReportPeriodStart = PeriodStart;
    Tattler.ReportPeriodEnd = PeriodEnd;
    Tattler.ReportType = Filter.AppType > 0 ? Filter.AppType : -1;
    Tattler.MainKodp = OrMinusOne(Filter.Task);
    Tattler.ReportPid = OrMinusOne(Filter.User);
    Tattler.ReportPidm = OrMinusOne(Filter.Computer);
    PrintReportTemplate(
        QStringLiteral("Журнал.dbr"), JournalReportDataSetCallback,
        [] {
            AddReportVariables(StandardReportVariables(
                CurRegion, [] { return DM ? DM->GetRegionFullName(CurRegion) : QString(); },
                Tattler.ReportPeriodStart, Tattler.ReportPeriodEnd, PredprName, CurYear, Tattler.ReportType));
        },
        QStringLiteral("Ошибка печати"));
}

void TMainWnd::EditListTNActExecute()
{
    const QString task =
        RIZOZUR_UVURE->Active() && !RIZOZUR_UVURE->IsEmpty() ? RIZOZUR_UVURE->FieldByName(QStringLiteral("TASK"))->AsString() : QString();
    PickClassifier(QStringLiteral("ZARODAD_TASKS"), 1, 0, task);
    RIZOZUR_UVURE->ReQueryAndRelocate(QStringLiteral("ID"));
}

void TMainWnd::SetUpActionsActExecute()
{
    TActionSetUp setUp;
    setUp.Table = QStringLiteral("ZARODAD_ACTIONS");
    setUp.Caption = QStringLiteral("Действия производимые над базой данных");
    setUp.Picker = false;
    setUp.TitledCode = false;
    setUp.Database = &DM->MainDB;
    setUp.Transaction = &DM->MainTR;
    setUp.NextCode = [] { return NextJournalActionCode(*DM); };
    ShowSetUpActions(setUp);
    ActionImages.clear();
    readActionImages();
    RIZOZUR_UVURE->ReQueryAndRelocate(QStringLiteral("ID"));
}

void ShowJournalWindow(QPointer<QWidget>& wait, const QString& condition)
{
    TMainWnd window;
    // Without a year the journal opens on the current one rather than failing.
    const int year = CurYear > 0 ? CurYear : QDate::currentDate().year();
    window.PeriodStart = QDate(year, QDate::currentDate().month(), 1);
    window.PeriodEnd = window.PeriodStart.addMonths(1).addDays(-1);
    window.ExtraCondition = condition;
    window.ClearFilter();
    window.UpdateData(false, QStringLiteral("PDATE"));
    window.setWindowState(Qt::WindowMaximized);
    FreeWaitForm(wait);
    window.ShowModal();
}

}   // namespace tattler
