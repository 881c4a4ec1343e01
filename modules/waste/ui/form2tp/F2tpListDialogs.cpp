/*
 * Three small modal windows. The selector writes its conditions straight into WASTE_SELECTOR under
 * WS.WinUser, with MODE 1 rows for OKVED codes and a MODE 2 row for the two volume bounds; what it
 * hands back is just 0 or 1. AskName returns one typed line. The report list gathers its rows into
 * an in-memory dataset in UpdateData and opens the entry form through RunOpener, passing the
 * enterprise in WS.Kodp for the length of the call.
 */
#include "modules/waste/ui/form2tp/F2tpListDialogs.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/form2tp/F2tpLists.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/form2tp/ListStatusBar.h"
#include "modules/waste/ui/inventory/InventoryWnd.h"
#include "modules/waste/ui/project/ProjectSectionWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"
#include "shared/forms/MessageForm.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/FieldClasses.h"
#include "platform/db/IBSQL.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace waste {

namespace {

// The selector's codes run opposite to Qt's: 1 equals QDialog::Accepted but means Cancel here, and
// 0 equals QDialog::Rejected but means Ok. Do not compare its result with Qt's constants.
constexpr int CancelResult = 1;

}   // namespace

// ---- the selection conditions ----

TSelectorWnd::TSelectorWnd(int kind) : TVestraForm(nullptr)
{
    setObjectName(QStringLiteral("SelectorWnd"));
    setWindowTitle(QStringLiteral("Условия отбора"));
    auto* column = new QVBoxLayout(this);
    auto* bounds = new QHBoxLayout;
    bounds->addWidget(new QLabel(kind == 2 ? QStringLiteral("Объем поступления отходов, от:")
                                           : QStringLiteral("Объем образования отходов, от:"),
                                 this));
    Vol1Edit = new QLineEdit(this);
    Vol1Edit->setObjectName(QStringLiteral("Vol1Edit"));
    bounds->addWidget(Vol1Edit);
    bounds->addWidget(new QLabel(QStringLiteral("до"), this));
    Vol2Edit = new QLineEdit(this);
    Vol2Edit->setObjectName(QStringLiteral("Vol2Edit"));
    bounds->addWidget(Vol2Edit);
    bounds->addWidget(new QLabel(QStringLiteral("т/год"), this));
    column->addLayout(bounds);

    column->addWidget(new QLabel(QStringLiteral("Виды экономической деятельности, по ОКВЭД:"), this));
    WASTE_SELECTOR_OKVED = CreateWasteDataSet(this);
    WASTE_SELECTOR_OKVED->Name = QStringLiteral("WASTE_SELECTOR_OKVED");
    source_ = new TDataSource(WASTE_SELECTOR_OKVED);
    CodesGrid = new TKVGrid(this);
    CodesGrid->setObjectName(QStringLiteral("CodesGrid"));
    CodesGrid->ReadOnly = true;
    AddGridColumns(CodesGrid, {{"VAL1", "Код", "Код по ОКВЭД", 80}, {"NAME", "Наименование", "Наименование", 300}});
    CodesGrid->SetDataSource(source_);
    column->addWidget(CodesGrid, 1);

    auto* buttons = new QHBoxLayout;
    AddButton = new QPushButton(QStringLiteral("Добавить"), this);
    AddButton->setObjectName(QStringLiteral("AddButton"));
    AddButton->setToolTip(QStringLiteral("Добавить код в список отбора"));
    DeleteButton = new QPushButton(QStringLiteral("Удалить"), this);
    DeleteButton->setObjectName(QStringLiteral("DeleteButton"));
    DeleteButton->setToolTip(QStringLiteral("Удалить код из списка отбора"));
    OkButton = new QPushButton(QStringLiteral("Ok"), this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    CancelButton = new QPushButton(QStringLiteral("Отмена"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    auto* help = new QPushButton(QStringLiteral("Помощь"), this);
    help->setShortcut(Qt::Key_F1);
    for (QPushButton* button : {AddButton, DeleteButton, OkButton, CancelButton, help})
        buttons->addWidget(button);
    column->addLayout(buttons);
    connect(AddButton, &QPushButton::clicked, this, ShowingErrors(this, [this] {
        const QString code = PickClassifierCode(QStringLiteral("KLOKVED"), 0, 1, QString(), QString());
        if (!code.isEmpty())
            AddCode(code);
    }));
    connect(DeleteButton, &QPushButton::clicked, this, ShowingErrors(this, [this] { DeleteCode(); }));
    // CheckVal has stored both bounds by the time done(0) closes the dialog, so nothing is left to
    // save here.
    connect(OkButton, &QPushButton::clicked, this, [this] {
        if (CheckVal())
            done(0);
    });
    connect(CancelButton, &QPushButton::clicked, this, [this] {
        if (CheckVal())
            done(CancelResult);
    });
    connect(help, &QPushButton::clicked, this, [] { ShowHelp(QStringLiteral("topwaste.chm"), QStringLiteral("rm020.htm#b02")); });

    // the bounds are posted as they are entered; entering the upper box again clears its warning colour
    connect(Vol1Edit, &QLineEdit::editingFinished, this, ShowingErrors(this, [this] { storeBound("VOL1", Vol1Edit->text()); }));
    connect(Vol2Edit, &QLineEdit::editingFinished, this, ShowingErrors(this, [this] { storeBound("VOL2", Vol2Edit->text()); }));
    // QLineEdit offers no signal for gaining focus, so the application-wide one is watched.
    // Passing this as the context ends the connection with the dialog.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now == Vol2Edit)
            Vol2Edit->setStyleSheet(QString());
    });

    openCodes();
    // A column name cannot be bound as a parameter, so it is put in with arg() from two fixed
    // literals, while the account goes through the placeholder.
    const QString bound = QStringLiteral("select first 1 %1 from WASTE_SELECTOR where MODE = 2 and PUSER = ?");
    // setText does not raise editingFinished, so loading the boxes writes nothing back to the
    // table.
    Vol1Edit->setText(DM->GetSqlValue(bound.arg(QStringLiteral("VOL1")), QVariantList{WS.WinUser}));
    Vol2Edit->setText(DM->GetSqlValue(bound.arg(QStringLiteral("VOL2")), QVariantList{WS.WinUser}));
}

TSelectorWnd::~TSelectorWnd()
{
    CodesGrid->SetDataSource(nullptr);
    delete source_;
}

// Codes are added and removed by separate SQL statements, which the open dataset does not follow,
// so AddCode and DeleteCode call this again afterwards. The former row is not looked up again
// here.
void TSelectorWnd::openCodes()
{
    WASTE_SELECTOR_OKVED->CloseAndClearSql();
    WASTE_SELECTOR_OKVED->SelectSQL().SetText(
        QStringLiteral("select ID, VAL1, NAME from WASTE_SELECTOR where MODE = 1 and PUSER = :pUSER order by VAL1"));
    WASTE_SELECTOR_OKVED->Params().ParamByName(QStringLiteral("pUSER")).SetAsString(WS.WinUser);
    WASTE_SELECTOR_OKVED->Open();
}

// Saves one bound of the account. The MODE 2 row is inserted when there is none yet, then the
// update writes just the named column, so storing VOL1 leaves VOL2 as it was.
void TSelectorWnd::storeBound(const char* column, const QString& text)
{
    const QString value = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).trimmed();
    const QVariant bound = value.isEmpty() ? QVariant() : QVariant(value.toDouble());
    if (DM->GetSqlValue(QStringLiteral("select count(*) from WASTE_SELECTOR where MODE = 2 and PUSER = ?"), QVariantList{WS.WinUser})
            .toInt() == 0)
        DM->ExecSql(QStringLiteral("insert into WASTE_SELECTOR (ID, MODE, PUSER) values (?, 2, ?)"), {DM->NewId(), WS.WinUser});
    DM->ExecSql(QStringLiteral("update WASTE_SELECTOR set %1 = ? where MODE = 2 and PUSER = ?").arg(QLatin1String(column)),
                {bound, WS.WinUser});
}

// The name is copied into the row beside the code, so openCodes needs no join to KLOKVED. The
// reopened list is then placed on the new code.
void TSelectorWnd::AddCode(const QString& code)
{
    const QString name = DM->GetSqlValue(QStringLiteral("select NAME from KLOKVED where KOD = ?"), {code});
    DM->ExecSql(QStringLiteral("insert into WASTE_SELECTOR (ID, MODE, PUSER, VAL1, NAME) values (?, 1, ?, ?, ?)"),
                {DM->NewId(), WS.WinUser, code, name});
    openCodes();
    WASTE_SELECTOR_OKVED->Locate(QStringLiteral("VAL1"), code, {});
}

void TSelectorWnd::DeleteCode()
{
    if (!WASTE_SELECTOR_OKVED->Active() || WASTE_SELECTOR_OKVED->IsEmpty())
        return;
    const QString code = WASTE_SELECTOR_OKVED->FieldByName(QStringLiteral("VAL1"))->AsString();
    const QString name = WASTE_SELECTOR_OKVED->FieldByName(QStringLiteral("NAME"))->AsString();
    QMessageBox ask(QMessageBox::Question, QStringLiteral("Вопрос..."),
                    QStringLiteral("Удалить ") + code + QLatin1Char(' ') + name + QLatin1Char('?'),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    if (ask.exec() != QMessageBox::Yes)
        return;
    // Deletes by ID and not by VAL1, so another row holding the same code is untouched.
    DM->ExecSql(QStringLiteral("delete from WASTE_SELECTOR where ID = ?"),
                {WASTE_SELECTOR_OKVED->FieldByName(QStringLiteral("ID"))->AsString()});
    openCodes();
}

// Stores both boxes before comparing them, which covers text whose editingFinished has not fired
// yet. The comparison takes the raw texts, and a false result keeps the dialog open because the
// button handlers call done() just on true.
bool TSelectorWnd::CheckVal()
{
    storeBound("VOL1", Vol1Edit->text());
    storeBound("VOL2", Vol2Edit->text());
    if (VolumeBoundsInOrder(Vol1Edit->text(), Vol2Edit->text()))
        return true;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Внимание!"),
                    QStringLiteral("Максимальное значение объема образования отходов должно быть больше или равно "
                                   "минимального"),
                    QMessageBox::Ok, this);
    box.exec();
    Vol2Edit->setStyleSheet(QStringLiteral("color: red"));
    return false;
}

void TSelectorWnd::closeEvent(QCloseEvent* event)
{
    // closing by the window's own means counts as Ok
    setResult(0);
    TVestraForm::closeEvent(event);
}

int ShowSelectorDialog(int kind)
{
    TSelectorWnd dialog(kind);
    // Testing for CancelResult alone puts every other code on the Ok side, in line with
    // closeEvent.
    return dialog.exec() == CancelResult ? 1 : 0;
}

// Unlike the selector, this dialog uses Qt's own result codes. Ok returns the text as typed,
// untrimmed; another way out returns an empty string. Ok on an empty box gives the same, so a
// caller cannot tell the two apart.
QString AskName(const QString& label)
{
    TVestraForm dialog(nullptr);
    dialog.setObjectName(QStringLiteral("GetStringWnd"));
    dialog.setWindowTitle(QStringLiteral("Наименование"));
    auto* column = new QVBoxLayout(&dialog);
    column->addWidget(new QLabel(label, &dialog));
    auto* edit = new QLineEdit(&dialog);
    edit->setObjectName(QStringLiteral("NameEdit"));
    column->addWidget(edit);
    auto* buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(QStringLiteral("Ok"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, [&] {
        edit->clear();
        dialog.reject();
    });
    column->addWidget(buttons);
    dialog.exec();
    return dialog.result() == QDialog::Accepted ? edit->text() : QString();
}

// ---- the reports of one enterprise ----

TListoOf2tpoWnd::TListoOf2tpoWnd() : TVestraForm(nullptr)
{
    setObjectName(QStringLiteral("ListoOf2tpoWnd"));
    setWindowTitle(QStringLiteral("Сведения об отчетах 2-тп(отходы)"));
    // Reports is filled by hand and not from a query, so its fields are declared here, before the
    // source and grid use it. The names must match those in UpdateData and in the grid columns.
    Reports = new TkvMemoryData;
    Reports->AddField<TIntegerField>(QStringLiteral("YEAR_"));
    Reports->AddField<TStringField>(QStringLiteral("REG"))->Size = 18;
    Reports->AddField<TStringField>(QStringLiteral("NREG"))->Size = 250;
    Reports->AddField<TFloatField>(QStringLiteral("FACTOB"));
    Reports->AddField<TIntegerField>(QStringLiteral("CNT"));
    source_ = new TDataSource(Reports);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* toolBar = new QToolBar(this);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Grid does not exist yet; the handler reads the member when the action fires, by which time
    // it is set.
    QAction* find = AddWindowAction(this, QStringLiteral("Поиск"), "FindAct", QKeySequence(Qt::CTRL | Qt::Key_F),
                                    [this] { Grid->ShowFindDialog(QStringLiteral("Поиск...")); });
    QAction* view = AddWindowAction(this, QStringLiteral("Просмотр"), "ViewAct", QKeySequence(), [this] { ShowReport(); });
    view->setToolTip(QStringLiteral("Просмотр отчета"));
    QAction* help = AddWindowAction(this, QStringLiteral("Помощь"), "HelpAct", QKeySequence(Qt::Key_F1),
                                    [] { ShowHelp(QStringLiteral("topwaste.chm"), QStringLiteral("rm023.htm#p01")); });
    QAction* back = AddWindowAction(this, QStringLiteral("Назад"), "CloseAct", QKeySequence(Qt::ALT | Qt::Key_F4),
                                    [this] { close(); });
    QMenu* file = AddMenuButton(this, toolBar, QStringLiteral("Файл"));
    file->addActions({find, view, back});
    toolBar->addActions({view, find, help, back});
    column->addWidget(toolBar);
    HeaderPanel = new QLabel(this);
    HeaderPanel->setObjectName(QStringLiteral("HeaderPanel"));
    column->addWidget(HeaderPanel);
    Grid = new TKVGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->ReadOnly = true;
    AddGridColumns(Grid, {{"YEAR_", "Год", "Отчетный год", 60},
                          {"NREG", "Субъект РФ", "Субъект РФ", 150},
                          {"FACTOB", "Образовалось, т.", "Образование отходов, т.", 100},
                          {"CNT", "Ко-во отходов", "Количество отходов в отчете", 100}});
    Grid->SetDataSource(source_);
    Grid->OnDblClick = [this](QObject*) { ShowReport(); };
    column->addWidget(Grid, 1);
    StatusBar = CreateListStatusBar(this, StatusPanels, QStringLiteral("  Всего отчетов:"));
    column->addWidget(StatusBar);
    connect(qApp, &QApplication::focusChanged, this, [this] { ShowListStatus(this, StatusPanels); });
}

// Taken down from the user to the used: grid, source, dataset. Reports is created without an
// owner, so this window deletes it.
TListoOf2tpoWnd::~TListoOf2tpoWnd()
{
    Grid->SetDataSource(nullptr);
    delete source_;
    delete Reports;
}

// Builds one row for each region and year in which the enterprise has a report. The pairs are
// collected and the query closed first; the sum and the count are then fetched pair by pair.
void TListoOf2tpoWnd::UpdateData(const QString& kodp, bool showWait)
{
    if (showWait)
        ShowMessageWindow(QStringLiteral("Подождите, идет обработка данных..."));
    // The guard frees the wait window when a query throws as well.
    auto done = qScopeGuard([showWait] {
        if (showWait)
            FreeMessageWindow();
    });
    Kodp = kodp;
    Reports->Close();
    Reports->Open();
    TIBSQL query(&DM->MainDB, &DM->MainTR);
    // distinct folds the waste lines of a report into one pair: three lines for the same region
    // and year give a single row.
    query.SetSQL(QStringLiteral("select distinct REG, YEAR_ from O2TPR1 where KODP = ? and GNV(PQ) = 0"));
    query.Prepare();
    query.Params(0).SetAsString(kodp);
    std::vector<std::pair<QString, int>> reports;
    for (query.ExecQuery(); !query.Eof(); query.Next())
        reports.emplace_back(query.Fields(0).AsString().trimmed(), query.Fields(1).AsInteger());
    query.Close();
    for (const auto& [region, year] : reports) {
        Reports->Append();
        Reports->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(year);
        Reports->FieldByName(QStringLiteral("REG"))->SetAsString(region);
        // An empty region is listed as the report for the whole country, with fixed zeros and
        // without the two queries.
        if (region.isEmpty()) {
            Reports->FieldByName(QStringLiteral("NREG"))->SetAsString(QStringLiteral("РФ в целом..."));
            Reports->FieldByName(QStringLiteral("FACTOB"))->SetAsFloat(0);
            Reports->FieldByName(QStringLiteral("CNT"))->SetAsInteger(0);
        } else {
            // The order follows the placeholders KODP, REG, YEAR_ shared by both statements.
            const QVariantList key{kodp, region, year};
            Reports->FieldByName(QStringLiteral("NREG"))->SetAsString(DM->GetRegionFullName(region));
            Reports->FieldByName(QStringLiteral("FACTOB"))->SetAsFloat(
                DM->GetSqlValue(QStringLiteral("select coalesce(sum(FACTOB), 0) from O2TPR1 where KODP = ? and REG = ? "
                                               "and YEAR_ = ? and GNV(PQ) = 0"),
                                key)
                    .replace(QLatin1Char(','), QLatin1Char('.'))
                    .toDouble());
            // Counts lines with or without a figure: FACTOB values 1.5 and null give a sum of 1.5
            // and a CNT of 2.
            Reports->FieldByName(QStringLiteral("CNT"))->SetAsInteger(
                DM->GetSqlValue(QStringLiteral("select count(ID) from O2TPR1 where KODP = ? and REG = ? and YEAR_ = ? "
                                               "and GNV(PQ) = 0"),
                                key)
                    .toInt());
        }
        Reports->Post();
    }
    Reports->First();
    ShowListStatus(this, StatusPanels);
}

// The opener receives no enterprise argument, so the code is passed through WS.Kodp. The guard
// puts the former code back when the call returns or throws, which keeps the caller's selection
// intact.
void TListoOf2tpoWnd::ShowReport()
{
    const QString previous = WS.Kodp;
    ShowMessageWindow(QStringLiteral("Подождите, идет поиск данных..."));
    WS.Kodp = Kodp;
    auto restore = qScopeGuard([previous] { WS.Kodp = previous; });
    RunOpener(QStringLiteral("ShowF2tpForm"), {0});
}

// Does nothing for an empty code. The rows are loaded before exec, so the window opens already
// filled.
void ShowF2tpReportsOfFactory(const QString& kodp)
{
    if (kodp.isEmpty())
        return;
    TListoOf2tpoWnd window;
    window.HeaderPanel->setText(DM->GetEnterpriseShortName(kodp));
    window.UpdateData(kodp, true);
    window.exec();
}

}   // namespace waste
