/*
 * Shows the enterprises and, beside them, the methods each has calculations for, and opens a
 * method's list of calculations. The enterprise dataset is the master of the method dataset
 * through PrSource, so moving in the left grid changes the right one. If the call parameters give
 * an enterprise and a source, the left grid is hidden and the methods are limited to that source.
 * CurKODP carries the chosen enterprise to the windows opened from here, so it is set before they
 * are created. The small editor window works on the current row of the same enterprise dataset.
 */
#include "modules/methods/ui/MainForm.h"

#include "modules/methods/core/CallParams.h"
#include "modules/methods/core/MDM.h"
#include "modules/methods/core/MethodCall.h"
#include "modules/methods/ui/LibraryWindows.h"
#include "modules/methods/ui/ListRast.h"
#include "modules/methods/ui/MethodHelp.h"

#include "shared/data/ModuleSettings.h"
#include "shared/forms/ErrorMessageBox.h"
#include "shared/forms/ModuleDM.h"
#include "shared/grids/FitGridColumns.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/DatabaseError.h"
#include "platform/files/IniFile.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace methodbook {

namespace {

// A null bar leaves the action on the form alone, as for ExpAct and ImportAct, which are reached
// through the service menu. Without a hint the caption serves as the tooltip.
QAction* newAction(QWidget* form, QToolBar* bar, const char* name, const QString& caption, const QString& hint = {})
{
    auto* action = new QAction(caption, form);
    action->setObjectName(QString::fromLatin1(name));
    action->setToolTip(hint.isEmpty() ? caption : hint);
    form->addAction(action);
    if (bar)
        bar->addAction(action);
    return action;
}

// Both questions need a Yes. No, Cancel or a closed box at the first one returns false without
// asking the second.
bool askTwice(QWidget* parent, const QString& first, const QString& second)
{
    for (const QString& question : {first, second})
        if (QMessageBox::question(parent, QStringLiteral("Внимание"), question,
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) != QMessageBox::Yes)
            return false;
    return true;
}

}   // namespace

TMainForm::TMainForm(QWidget* owner, const QString& params) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("ride"));
    // Parsed before anything below asks for the source number.
    if (!params.isEmpty())
        ParseCallParams(params);

    PrDS = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    PrDS->SelectSQL().SetText(QStringLiteral("select kod, pnaz, snaz, okpo, inn from b0002 \norder by pnaz"));
    PrDS->SetTablename(QStringLiteral("B0002"));
    PrDS->AutoGen = true;
    // A code made up of blanks counts as missing. The exception stops the post and leaves the row
    // in editing, so the user can complete it.
    PrDS->BeforePost = [](TDataSet* dataSet) {
        if (dataSet->FieldByName(QStringLiteral("KOD"))->AsString().trimmed().isEmpty())
            throw EDatabaseError(QStringLiteral("Не задан код предприятия"));
    };
    // Saved and deleted rows are committed at once, while the retained transaction lets the open
    // datasets go on working. The method dataset takes the same handler for its deletions.
    PrDS->AfterPost = [](TDataSet* dataSet) { static_cast<TkvIBDataSet*>(dataSet)->Transaction()->CommitRetaining(); };
    PrDS->AfterDelete = PrDS->AfterPost;
    ApplyReadOnlyMode(PrDS.get());
    PrSource = new TDataSource(PrDS.get());

    const int source = SourceNumberParam();
    // Both values are needed; an enterprise without a source gives the full window with that
    // enterprise located.
    const bool oneSource = !CurKODP.isEmpty() && source > 0;
    kvDataSet = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    if (oneSource) {
        // This text selects no NAMEK, so the grid below shows NAME in this mode.
        kvDataSet->SelectSQL().SetText(QStringLiteral(
            "select distinct a.num, a.name, a.kod from listmetodics l left join normdok a\n"
            "on l.kod=a.kod and a.id=3\nwhere l.kodp=:KOD and l.niz=:NIZ\norder by a.num"));
    } else {
        // distinct folds the rows of several sources into one line per method. KODP is selected
        // because the delete statement needs its old value, and that statement removes the
        // method's rows for the whole enterprise, not for one source.
        kvDataSet->SelectSQL().SetText(QStringLiteral(
            "select distinct a.num, a.name, a.namek, a.kod, l.kodp from listmetodics l left join normdok a\n"
            "on l.kod=a.kod and a.id=3\nwhere l.kodp=:KOD\norder by a.num"));
        kvDataSet->DeleteSQL().SetText(QStringLiteral("delete from listmetodics\nwhere kodp=:OLD_KODP and kod=:OLD_KOD"));
        // The KOD parameter is filled from the current enterprise row, so the list follows the
        // left grid.
        kvDataSet->SetDataSource(PrSource);
    }
    kvDataSet->AfterDelete = PrDS->AfterPost;
    DataSource = new TDataSource(kvDataSet.get());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBar1"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    VuborAct = newAction(this, bar, "VuborAct", QStringLiteral("Выбор"), QStringLiteral("Выбор методики"));
    AddAct = newAction(this, bar, "AddAct", QStringLiteral("Ввод"), QStringLiteral("Добавить предприятие"));
    PredprAct = newAction(this, bar, "PredprAct", QStringLiteral("Редактирование"));
    DelAct = newAction(this, bar, "DelAct", QStringLiteral("Удалить"));
    ZadezAct = newAction(this, bar, "ZadezAct", QStringLiteral("Программы"), QStringLiteral("Выбор методики"));
    ExpAct = newAction(this, nullptr, "ExpAct", QStringLiteral("Выгрузка данных..."));
    ImportAct = newAction(this, nullptr, "ImportAct", QStringLiteral("Загрузка данных..."));
    ServiceButton = new QToolButton(bar);
    ServiceButton->setObjectName(QStringLiteral("ServiceButton"));
    ServiceButton->setText(QStringLiteral("Сервис"));
    ServiceButton->setPopupMode(QToolButton::InstantPopup);
    ServiseItem = new QMenu(QStringLiteral("Сервис"), ServiceButton);
    ServiseItem->setObjectName(QStringLiteral("ServiseItem"));
    ExpItem = ServiseItem->addAction(QStringLiteral("Выгрузка данных"));
    ExpItem->setObjectName(QStringLiteral("ExpItem"));
    ImpItem = ServiseItem->addAction(QStringLiteral("Загрузка данных"));
    ImpItem->setObjectName(QStringLiteral("ImpItem"));
    ServiceButton->setMenu(ServiseItem);
    bar->addWidget(ServiceButton);
    HelpAct = newAction(this, bar, "HelpAct", QStringLiteral("Помощь"));
    CloseAct = newAction(this, bar, "CloseAct", QStringLiteral("Выход"));
    layout->addWidget(bar);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    PrGrid = new TKVGrid(splitter);
    PrGrid->setObjectName(QStringLiteral("PrGrid"));
    PrGrid->SetIndicatorWidth(11);
    PrGrid->SetDataSource(PrSource);
    PrGrid->Columns().Add(QStringLiteral("KOD"))->SetTitle(QStringLiteral("Код"));
    PrGrid->Column(0)->FullName = QStringLiteral("Код предприятия (ИНН)");
    PrGrid->Column(0)->SetWidth(90);
    PrGrid->Columns().Add(QStringLiteral("PNAZ"))->SetTitle(QStringLiteral("Наименование предприятия"));
    auto* right = new QWidget(splitter);
    auto* rightLayout = new QVBoxLayout(right);
    PnazLabel = new QLabel(right);
    PnazLabel->setObjectName(QStringLiteral("PnazLabel"));
    PnazLabel->setWordWrap(true);
    rightLayout->addWidget(new QLabel(QStringLiteral("Предприятие"), right));
    rightLayout->addWidget(PnazLabel);
    KVGrid = new TKVGrid(right);
    KVGrid->setObjectName(QStringLiteral("KVGrid"));
    KVGrid->SetIndicatorWidth(11);
    KVGrid->SetDataSource(DataSource);
    // Without dgEditing a double-click opens the method instead of a cell editor.
    KVGrid->SetOptions(KVGrid->Options() & ~TGridOptions(dgEditing));
    KVGrid->Columns().Add(QStringLiteral("NUM"))->SetTitle(QStringLiteral("№"));
    KVGrid->Columns().Add(oneSource ? QStringLiteral("NAME") : QStringLiteral("NAMEK"))
        ->SetTitle(QStringLiteral("Наименование программы"));
    KVGrid->Column(0)->SetWidth(40);
    rightLayout->addWidget(KVGrid, 1);
    rightLayout->addWidget(new QLabel(QStringLiteral("Методический документ, положенный в основу программы"), right));
    MethodNameLabel = new QLabel(right);
    MethodNameLabel->setObjectName(QStringLiteral("MethodNameLabel"));
    MethodNameLabel->setWordWrap(true);
    rightLayout->addWidget(MethodNameLabel);
    layout->addWidget(splitter, 1);
    splitter->setSizes({400, 500});
    // The grid is hidden but PrDS stays open, as the enterprise name label still reads from it.
    PrGrid->setVisible(!oneSource);

    connect(VuborAct, &QAction::triggered, this, ShowingErrors(this, [this] { VuborActExecute(); }));
    connect(AddAct, &QAction::triggered, this, ShowingErrors(this, [this] { EditEnterprise(true); }));
    connect(PredprAct, &QAction::triggered, this, ShowingErrors(this, [this] { EditEnterprise(false); }));
    connect(DelAct, &QAction::triggered, this, ShowingErrors(this, [this] { DelActExecute(); }));
    connect(ZadezAct, &QAction::triggered, this, ShowingErrors(this, [this] { ZadezActExecute(); }));
    connect(ExpAct, &QAction::triggered, this, ShowingErrors(this, [this] {
                ShowExportWindow(this, QStringLiteral("Данные по методикам"), QStringLiteral("0"));
            }));
    // The import may bring in enterprises, so the dataset is read again.
    connect(ImportAct, &QAction::triggered, this, ShowingErrors(this, [this] {
                ShowImportWindow(this);
                PrDS->Close();
                PrDS->Open();
            }));
    // A direct link, valid until FillExportMenu turns ExpItem into a submenu and cuts it.
    connect(ExpItem, &QAction::triggered, ExpAct, &QAction::trigger);
    connect(ImpItem, &QAction::triggered, ImportAct, &QAction::trigger);
    // The export list is read when the menu is first opened, not when the window is.
    connect(ServiseItem, &QMenu::aboutToShow, this, ShowingErrors(this, [this] { FillExportMenu(); }));
    connect(HelpAct, &QAction::triggered, this, ShowingErrors(this, [] { ShowHelp(QStringLiteral("Main")); }));
    connect(CloseAct, &QAction::triggered, this, &QWidget::close);
    connect(KVGrid, &TKVGrid::doubleClicked, this, ShowingErrors(this, [this] { VuborActExecute(); }));
    // Also called while the dataset is closed or empty, as during the reopening after an import;
    // the label is blank then.
    PrSource->OnDataChange = [this](TDataSource*, TField*) {
        PnazLabel->setText(PrDS->Active() && !PrDS->IsEmpty() ? PrDS->FieldByName(QStringLiteral("PNAZ"))->AsString() : QString());
    };
    DataSource->OnDataChange = [this](TDataSource*, TField*) {
        MethodNameLabel->setText(kvDataSet->Active() && !kvDataSet->IsEmpty()
                                     ? kvDataSet->FieldByName(QStringLiteral("NAME"))->AsString()
                                     : QString());
    };

    DM->MainTR.EnsureStarted();
    PrDS->Open();
    // Located before the methods are opened, so their first query already runs for this
    // enterprise.
    if (!CurKODP.isEmpty())
        PrDS->Locate(QStringLiteral("KOD"), CurKODP, {});
    if (!CurKODP.isEmpty())
        DM->LoadEnterpriseName();
    if (oneSource) {
        // Without a master source nothing fills the parameters, so they are set by hand before
        // opening.
        kvDataSet->Params().ParamByName(QStringLiteral("KOD")).SetAsString(CurKODP);
        kvDataSet->Params().ParamByName(QStringLiteral("NIZ")).SetAsInteger(source);
    }
    kvDataSet->Open();
    kvDataSet->FetchAll();
    // Called by hand so that both labels have their text before the first move in a grid.
    PrSource->OnDataChange(PrSource, nullptr);
    DataSource->OnDataChange(DataSource, nullptr);

    // The enabled state depends on focus and on the datasets, so it is checked again every 200 ms.
    // The timer is a child of the window and goes with it.
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [this] { UpdateActions(); });
    timer->start(200);
    UpdateActions();
    resize(900, 600);
}

TMainForm::~TMainForm()
{
    // Detail before master: kvDataSet takes its parameter through PrSource, which must still exist
    // when the dataset is destroyed. Within each pair the dataset goes before the data source that
    // points to it.
    kvDataSet.reset();
    delete DataSource;
    PrDS.reset();
    delete PrSource;
}

void TMainForm::UpdateActions()
{
    const bool methods = kvDataSet->Active() && !kvDataSet->IsEmpty();
    const bool enterprises = PrDS->Active() && !PrDS->IsEmpty();
    VuborAct->setEnabled(methods);
    // Focus decides what the action refers to: in the method grid it needs a method, elsewhere an
    // enterprise. An enterprise without methods can thus still get its first one through ZadezAct.
    ZadezAct->setEnabled(KVGrid->hasFocus() ? methods : enterprises);
    PredprAct->setEnabled(enterprises);
    DelAct->setEnabled(KVGrid->hasFocus() ? methods : enterprises);
}

void TMainForm::VuborActExecute()
{
    // A double-click reaches this method without going through the action, and the timer's last
    // check may be 200 ms old, so the state is refreshed and tested here.
    UpdateActions();
    if (!VuborAct->isEnabled())
        return;
    // Comes before the list window, which is not given the enterprise and has to find it in
    // CurKODP.
    takeEnterprise();
    TListMetForm list(this, kvDataSet->FieldByName(QStringLiteral("KOD"))->AsInteger(), SourceNumberParam());
    list.exec();
}

void TMainForm::takeEnterprise()
{
    // With the left grid on screen its current row decides. In one-source mode the grid is hidden
    // and CurKODP is already filled, so the enterprise from the call stays.
    if (PrGrid->isVisible() || CurKODP.isEmpty())
        CurKODP = PrDS->FieldByName(QStringLiteral("KOD"))->AsString();
    DM->LoadEnterpriseName();
}

void TMainForm::ZadezActExecute()
{
    UpdateActions();
    if (!ZadezAct->isEnabled())
        return;
    const int method = ChooseFromRegistry(this);
    // Zero means that no method was chosen.
    if (method == 0)
        return;
    takeEnterprise();
    // These methods run outside this window: number and enterprise are put into the call
    // parameters, which are passed on as lines joined by CR LF. The method list is not read again
    // on this path.
    if (IsJavaMethod(method)) {
        SetParamValue(CallParams, QStringLiteral("-M"), QString::number(method));
        SetParamValue(CallParams, QStringLiteral("-K"), CurKODP);
        ForwardToJavaBridge(ProgramPath, CallParams.join(QStringLiteral("\r\n")), nullptr);
        return;
    }
    {
        // The inner block destroys the list window before the methods are read again.
        TListMetForm list(this, method, SourceNumberParam());
        list.exec();
    }
    reopenMethods();
}

// Calculations made in the list window can add a method to the enterprise or take one away, and
// the open dataset would not show it.
void TMainForm::reopenMethods()
{
    kvDataSet->Close();
    kvDataSet->Open();
    kvDataSet->FetchAll();
}

void TMainForm::FillExportMenu()
{
    if (exportMenuFilled_)
        return;
    // Set before the query, so the menu is built at most once; a failed or empty read is not
    // repeated, and ExpItem then keeps its direct link to ExpAct.
    exportMenuFilled_ = true;
    TkvIBDataSet items(&DM->MainDB, &DM->MainTR);
    items.SelectSQL().SetText(QStringLiteral("select * from expmenu\norder by id"));
    DM->MainTR.EnsureStarted();
    items.Open();
    if (items.IsEmpty())
        return;
    ExportMenu = new QMenu(ServiseItem);
    ExportMenu->setObjectName(QStringLiteral("ExportMenu"));
    for (; !items.Eof(); items.Next()) {
        const QString caption = items.FieldByName(QStringLiteral("NAME"))->AsString();
        const QString blocks = items.FieldByName(QStringLiteral("BLOCK"))->AsString();
        QAction* item = ExportMenu->addAction(caption);
        // Caption and blocks are captured by value, because the dataset they come from is gone
        // when the item is clicked.
        connect(item, &QAction::triggered, this,
                ShowingErrors(this, [this, caption, blocks] { ShowExportWindow(this, caption, blocks); }));
    }
    // ExpItem now opens a submenu, so its own trigger must no longer start the full export.
    disconnect(ExpItem, &QAction::triggered, ExpAct, &QAction::trigger);
    ExpItem->setMenu(ExportMenu);
}

void TMainForm::DelActExecute()
{
    // Focus picks the target by the same rule as in UpdateActions. It is tested before the
    // questions appear, since a message box takes the focus away.
    if (KVGrid->hasFocus()) {
        if (askTwice(this, QStringLiteral("Удалить методику?"),
                     QStringLiteral("Внимание! Будут удалены все расчеты по этой методике. Удалить методику?")))
            kvDataSet->Delete();
        return;
    }
    if (askTwice(this, QStringLiteral("Удалить предприятие?"),
                 QStringLiteral("Внимание! Будут удалены все расчеты по этому предприятию. Удалить предприятие?")))
        PrDS->Delete();
}

void TMainForm::EditEnterprise(bool append)
{
    // Append puts the shared dataset into insert state and the editor fills that new row. Closing
    // the editor without saving cancels it, so no empty enterprise remains.
    if (append)
        PrDS->Append();
    TEditPredprForm editor(this, PrSource);
    editor.exec();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // Errors in writing the settings are swallowed, so that they cannot keep the window from
    // closing. A year of 0 is not written and leaves the stored one in place.
    try {
        TIniFile ini(SettingsFileName);
        if (CurYear > 0)
            ini.WriteInteger(QStringLiteral("DEFPARAMS"), QStringLiteral("YEAR"), CurYear);
        ini.WriteString(QStringLiteral("DEFPARAMS"), QStringLiteral("KODP"), CurKODP);
    } catch (...) {
    }
    QDialog::closeEvent(event);
}

void TMainForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Fitted again here because the grids get their real widths when the window is shown.
    fitColumns();
}

void TMainForm::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    fitColumns();
}

void TMainForm::fitColumns()
{
    FitGridColumns(PrGrid, {0, 1});
    FitGridColumns(KVGrid, {0, 1});
}

// ---- TEditPredprForm ----

TEditPredprForm::TEditPredprForm(QWidget* owner, TDataSource* enterprise) : QDialog(owner), enterprise_(enterprise)
{
    setWindowTitle(QStringLiteral("Организация"));
    auto* layout = new QFormLayout(this);
    const std::vector<std::pair<QString, QString>> edits = {
        {QStringLiteral("Код"), QStringLiteral("KOD")}, {QStringLiteral("Наименование "), QStringLiteral("PNAZ")},
        {QStringLiteral("ИНН"), QStringLiteral("INN")}};
    for (const auto& [caption, field] : edits) {
        auto* edit = new TDBEdit(this);
        edit->setObjectName(field + QStringLiteral("Edit"));
        // The editors are bound to the same row as the grid of the main window; the data source
        // belongs to that window and is not deleted here.
        edit->SetDataSource(enterprise);
        edit->SetDataField(field);
        layout->addRow(caption, edit);
    }
    SaveAct = new QAction(QStringLiteral("Сохранить"), this);
    SaveAct->setObjectName(QStringLiteral("SaveAct"));
    CancelAct = new QAction(QStringLiteral("Отмена"), this);
    CancelAct->setObjectName(QStringLiteral("CancelAct"));
    auto* buttons = new QHBoxLayout;
    for (QAction* action : {SaveAct, CancelAct}) {
        auto* button = new QPushButton(action->text(), this);
        // Buttons go through the actions, so a click and a trigger from code take the same path.
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        buttons->addWidget(button);
    }
    layout->addRow(buttons);
    // A failed post, such as one without an enterprise code, is shown as a message. close() is not
    // reached then, so the entered values stay on screen.
    connect(SaveAct, &QAction::triggered, this, [this] {
        try {
            SaveActExecute();
        } catch (...) {
            ShowDatabaseError(std::current_exception(), this);
        }
    });
    connect(CancelAct, &QAction::triggered, this, &QWidget::close);
}

void TEditPredprForm::SaveActExecute()
{
    TDataSet* dataSet = enterprise_->DataSet();
    // The post must come before close(), because closeEvent cancels whatever is still being
    // edited. After a successful post the dataset has left the editing state and there is nothing
    // to cancel.
    if (dataSet->State() == dsEdit || dataSet->State() == dsInsert)
        dataSet->Post();
    close();
}

void TEditPredprForm::closeEvent(QCloseEvent* event)
{
    // Reached by the cancel action and the window's own close button alike, so unsaved changes are
    // dropped in both cases. An error in cancelling does not stop the window from closing.
    try {
        TDataSet* dataSet = enterprise_->DataSet();
        if (dataSet->State() == dsEdit || dataSet->State() == dsInsert)
            dataSet->Cancel();
    } catch (...) {
    }
    QDialog::closeEvent(event);
}

}   // namespace methodbook
