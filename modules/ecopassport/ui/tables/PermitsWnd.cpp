#include "modules/ecopassport/ui/tables/PermitsWnd.h"

#include "modules/ecopassport/core/tables/CardTables.h"
#include "modules/ecopassport/ui/EcoShow.h"
#include "modules/ecopassport/ui/SectionWindows.h"
#include "modules/ecopassport/ui/tables/TableServices.h"
#include "modules/ecopassport/ui/tables/TableStatusBar.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/ModuleDM.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/db/IBError.h"
#include "platform/db/IBTransaction.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBNavigator.h"
#include "platform/ui/MessageBoxes.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QResizeEvent>
#include <QToolBar>
#include <QVBoxLayout>

namespace naturecard {

namespace {

void PostOrCancel(TDataSet* dataSet)
{
    if (!dataSet->Active() || (dataSet->State() != dsEdit && dataSet->State() != dsInsert))
        return;
    try {
        dataSet->Post();
    } catch (...) {
        dataSet->Cancel();
    }
}

}   // namespace

// ---- the block window ----

TPASP_T81Fd::TPASP_T81Fd(int blockCode, QObject* caller) : TCardTableForm(caller), BlockCode(blockCode)
{
    setObjectName(QStringLiteral("PASP_T81Fd"));
    setWindowTitle(QStringLiteral("Сведения о разрешениях (лицензиях) на  природопользование "));
    kvDataSet->SetTablename(QStringLiteral("B0008"));
    kvDataSet->AutoGen = true;
    kvDataSet->BeforeOpen = [this](TDataSet* d) {
        BeforeOpen(d);
        if (TParam* code = FindQueryParam(kvDataSet, QStringLiteral("CODEV")))
            code->SetAsInteger(BlockCode);
    };
    kvDataSet->BeforePost = [this](TDataSet* d) {
        BeforePost(d);
        TField* code = d->FieldByName(QStringLiteral("CODE"));
        code->SetAsInteger(PermitPostCode(code->AsVariant(), BlockCode));
    };
    SetGridColumns(DBGrid, {{"NAMERAZR", "Наименование документа", "Наименование документа", 200}});
    DBGrid->ReadOnly = true;

    int row = 0;
    const auto line = [this, &row](const QString& label, const char* field, const QString& hint = QString()) {
        AddCardLabel(label, row, 0);
        AddCardEdit(QString::fromLatin1(field), hint.isEmpty() ? label.trimmed() : hint, row++, 1);
    };
    line(QStringLiteral("Наименование документа\n(разрешения,лицензии и т.п)"), "NAMERAZR", QStringLiteral("Наименование документа"));
    line(QStringLiteral("Регистрационный номер"), "REGNUM");
    line(QStringLiteral("Серия "), "SER", QStringLiteral("Серия, номер"));
    line(QStringLiteral("Наименование органа, выдавшего разрешение (лицензию)"), "NAMEORG");
    line(QStringLiteral("Дата регистрации"), "DATEPOL");
    line(QStringLiteral("Дата окончания срока действия разрешения "), "SROKD");
    line(QStringLiteral("Срок продления разрешения"), "SROKP");
    line(QStringLiteral("Условие осуществления вида деятельности"), "USL");
    line(QStringLiteral("Примечание"), "PRIM");

    PrintAct->setVisible(false);   // Ctrl+P prints all the same
    ToolBar1->addAction(ReturnAct);
    connect(PrintAct, &QAction::triggered, this, ShowingErrors(this, [this] { PrintActExecute(); }));
    FormCreate();
}

// The block window keeps its designed size and opens without the base's start-up.
void TPASP_T81Fd::FormCreate()
{
    setMinimumSize(0, 0);
    resize(760, 520);
    kvDataSet->SelectSQL().SetText(PermitBlockSelect(BlockCode));
    YearLabel->setText(GetModuleCaption());
    if (ReadOnlyMode) {
        DBGrid->ReadOnly = true;
        ApplyReadOnlyMode(kvDataSet);
    }
    try {
        kvDataSet->Open();
    } catch (const EIBError&) {
        HandleDatabaseError(std::current_exception());
    }
    UpdateActions();
}

void TPASP_T81Fd::PrintActExecute()
{
    PrintRecords(QStringLiteral("PASP_T81.dbr"));
}

// ---- the list ----

TPASP_T81F::TPASP_T81F(QWidget* parent) : TChildForm(parent)
{
    setObjectName(QStringLiteral("PASP_T81F"));
    setWindowTitle(QStringLiteral("Сведения о разрешениях (лицензиях) на  природопользование "));
    setMinimumSize(640, 480);
    AddAct->setVisible(false);   // records are entered in the block windows
    DelAct->setVisible(false);
    kvDataSet->SetTablename(QStringLiteral("B0008"));
    kvDataSet->CanInsert = false;
    kvDataSet->CanDelete = false;
    kvDataSet->SelectSQL().SetText(QStringLiteral("select * from B0008 WHERE KODP=:KODP ORDER BY CODE"));

    CloseAct = AddFormAction(this, "CloseAct", QStringLiteral("Выход"), QStringLiteral("Выход"), QKeySequence(Qt::ALT | Qt::Key_F4));
    PrintAct = AddFormAction(this, "PrintAct", QStringLiteral("Печать"), QString(), QKeySequence(Qt::CTRL | Qt::Key_P));
    HelpAct = AddFormAction(this, "HelpAct", QStringLiteral("Помощь"), QString(), Qt::Key_F1);
    HelpAct->setEnabled(false);   // the table has no help of its own
    connect(CloseAct, &QAction::triggered, this, &QWidget::close);
    connect(PrintAct, &QAction::triggered, this, ShowingErrors(this, [this] { PrintActExecute(); }));
    QMenu* file = AddMenuButton(this, TopToolBar, QStringLiteral("Файл"));
    file->addAction(PrintAct);
    TopToolBar->addAction(HelpAct);
    TopToolBar->addAction(CloseAct);

    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    DBNavigator = new TDBNavigator(ToolBar1);
    DBNavigator->setObjectName(QStringLiteral("DBNavigator"));
    DBNavigator->SetVisibleButtons({nbFirst, nbPrior, nbNext, nbLast});
    DBNavigator->SetDataSource(DataSource);
    ToolBar1->addWidget(DBNavigator);
    QAction** blockActions[] = {&AirAct, &WaterAct, &WasteAct, &OtherAct};
    const char* names[] = {"AirAct", "WaterAct", "WasteAct", "OtherAct"};
    const QList<TPermitBlock> blocks = PermitBlocks();
    for (int i = 0; i < 4; ++i) {
        QAction* action = AddFormAction(this, names[i], blocks[i].Action);
        connect(action, &QAction::triggered, this, ShowingErrors(this, [this, code = blocks[i].Code] { OpenBlock(code); }));
        ToolBar1->addAction(action);
        *blockActions[i] = action;
    }
    ToolBar1->addAction(PrintAct);

    DBGrid = new TKVGrid(this);
    DBGrid->setObjectName(QStringLiteral("DBGrid"));
    DBGrid->SetOptions(TGridOptions(dgTitles) | dgIndicator | dgTabs);
    DBGrid->ReadOnly = true;
    DBGrid->SetDataSource(DataSource);
    SetGridColumns(DBGrid, {{"NAMERAZR", "Наименование разрешения, лицензии", "Наименование разрешения, лицензии", 250},
                            {"DATEPOL", "Дата регистрации", "Дата регистрации разрешения, лицензии", 90},
                            {"SROKD", "Дата окончания", "Дата окончания срока действия разрешения, лицензии", 90}});
    StatusBar = new TTableStatusBar(this);
    StatusBar->Follow([this] { return kvDataSet; });

    auto* frame = static_cast<QVBoxLayout*>(layout());
    frame->addWidget(ToolBar1);
    frame->addWidget(DBGrid, 1);
    frame->addWidget(StatusBar);

    kvDataSet->BeforeOpen = BindPassportContext;
    kvDataSet->BeforePost = [](TDataSet* d) {
        if (TField* id = d->FieldByName(QStringLiteral("ID")); id->IsNull())
            id->SetAsString(ModuleDM()->NewId());
        if (TField* kodp = d->FieldByName(QStringLiteral("KODP")); kodp->IsNull())
            kodp->SetAsString(CurKODP);
    };
    kvDataSet->AfterPost = [this](TDataSet*) { afterChange(3); };
    kvDataSet->AfterDelete = [this](TDataSet*) { afterChange(2); };
    kvDataSet->OnPostError = [this](TDataSet*, EDatabaseError&, TDataAction& action) {
        HandleDatabaseError(std::current_exception());
        action = daAbort;
    };
    FormCreate();
}

TPASP_T81F::~TPASP_T81F()
{
    DBNavigator->SetDataSource(nullptr);
    DBGrid->SetDataSource(nullptr);
}

void TPASP_T81F::FormCreate()
{
    try {
        kvDataSet->Open();
        kvDataSet->FetchAll();
    } catch (const EIBError&) {
        HandleDatabaseError(std::current_exception());
    }
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TPASP_T81F::OpenBlock(int blockCode)
{
    kvDataSet->Close();
    auto* block = new TPASP_T81Fd(blockCode);
    block->setWindowTitle(PermitBlock(blockCode).Caption);
    block->setAttribute(Qt::WA_DeleteOnClose);
    block->exec();
    reopen();
}

void TPASP_T81F::PrintActExecute()
{
    PostOrCancel(kvDataSet);
    PrintReportTemplate(QStringLiteral("PASP_T81.dbr"));
}

void TPASP_T81F::reopen()
{
    kvDataSet->Close();
    kvDataSet->Open();
    kvDataSet->FetchAll();
    kvDataSet->First();
}

void TPASP_T81F::afterChange(int fitBelow)
{
    CommitRetaining(kvDataSet);
    if (kvDataSet->RecordCount() < fitBelow)
        resizeEvent(nullptr);
}

bool TPASP_T81F::HandleDatabaseError(std::exception_ptr error)
{
    ShowDatabaseError(error);
    try {
        std::rethrow_exception(error);
    } catch (const EIBError& e) {
        if (!e.IsConnectionLost())
            return false;
    } catch (...) {
        return false;
    }
    return WMReconnect() == 1;
}

int TPASP_T81F::WMReconnect()
{
    const QVariant id = kvDataSet->Active() && !kvDataSet->IsEmpty() ? kvDataSet->FieldByName(QStringLiteral("ID"))->AsVariant() : QVariant();
    TModuleDM* dm = ModuleDM();
    if (!dm || !dm->CheckConnection())
        return 0;
    try {
        reopen();
        if (id.isValid())
            kvDataSet->Locate(QStringLiteral("ID"), id, {});
    } catch (...) {
        // the connection is back; the list shows what it can
    }
    return 1;
}

void TPASP_T81F::showEvent(QShowEvent* event)
{
    ShowUndockedBars(this, {TopToolBar});
    TChildForm::showEvent(event);
}

void TPASP_T81F::resizeEvent(QResizeEvent* event)
{
    if (event)
        TChildForm::resizeEvent(event);
    if (DBGrid->Columns().Count() == 3)
        DBGrid->Column(0)->SetWidth(qMax(40, DBGrid->viewport()->width() - DBGrid->ColumnWidth(1) - DBGrid->ColumnWidth(2) - 17));
}

void TPASP_T81F::closeEvent(QCloseEvent* event)
{
    PostOrCancel(kvDataSet);
    TChildForm::closeEvent(event);
}

}   // namespace naturecard
