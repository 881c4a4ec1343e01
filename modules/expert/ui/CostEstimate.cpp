#include "modules/expert/ui/CostEstimate.h"

#include "modules/expert/core/CaseRegister.h"
#include "modules/expert/core/DM.h"
#include "modules/expert/core/ExpertState.h"
#include "modules/expert/ui/ExpertWidgets.h"
#include "modules/expert/ui/ExpertPictures.h"
#include "modules/expert/ui/ExpertPrint.h"

#include "shared/data/ModuleSettings.h"
#include "shared/forms/FormControls.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/ShowHelp.h"
#include "shared/forms/WaitWindow.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/HandColumns.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/MessageBoxes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QVBoxLayout>

namespace expert {

namespace {

const QString Journal = QStringLiteral("Экспертиза, Смета расходов на проведение ГЭЭ. ");

// The charges row's edits: caption, the rate or entered column, the amount column (none: only one).
struct TChargeLine
{
    const char* Caption;
    const char* Rate;     // "": no percent
    const char* Amount;   // "": no amount
    bool Bold;
};
const TChargeLine ChargeLines[] = {
    {"ЕСН, всего:", "ESN_PROC", "ESN_SUMM", false},
    {"в т.ч. - отчисления в ПФР:", "PFR_PROC", "PFR_SUMM", false},
    {"- отчисления в ФОМС:", "FOMS_PROC", "FOMS_SUMM", false},
    {"ФСС:", "FSS_PROC", "FSS_SUMM", false},
    {"Всего начислений:", "TOTALL_PROC", "TOTALL_SUMM", true},
    {"Итого основные расходы внештатных экспертов:", "", "TOTALL_EXPERT", true},
    {"Накладные расходы:", "ADD_PROC", "ADD_SUMM", false},
    {"Итого с накладными расходами:", "", "TOTALL_ADD", true},
    {"Командировочные расходы:", "", "TRAV_SUMM", false},
    {"Итого с командировочными расходами:", "", "TOTALL_TRAV", true},
    {"Прочие расходы:", "NOTE", "OTHER_SUMM", false},
    {"НДС:", "NDS_PROC", "NDS_SUMM", false},
    {"ВСЕГО:", "", "TOTALL_COST", true},
};
const QStringList EnteredColumns = {QStringLiteral("PFR_PROC"), QStringLiteral("FOMS_PROC"), QStringLiteral("FSS_PROC"),
                                    QStringLiteral("ADD_PROC"), QStringLiteral("TRAV_SUMM"), QStringLiteral("NOTE"),
                                    QStringLiteral("OTHER_SUMM"), QStringLiteral("NDS_PROC")};
const QStringList TwoDecimals = {QStringLiteral("ESN_PROC"),  QStringLiteral("TOTALL_PROC"), QStringLiteral("TOTALL_SUMM"),
                                 QStringLiteral("TOTALL_EXPERT"), QStringLiteral("ADD_SUMM"), QStringLiteral("TOTALL_ADD"),
                                 QStringLiteral("TOTALL_TRAV"), QStringLiteral("NDS_SUMM"), QStringLiteral("TOTALL_COST")};

}   // namespace

TCostEstimateWnd::TCostEstimateWnd(const QString& caseId, int mode) : TVestraForm(nullptr), CaseId(caseId), Mode(mode)
{
    setObjectName(QStringLiteral("CostEstimateWnd"));
    setWindowTitle(QStringLiteral("Смета расходов на проведение ГЭЭ"));

    Articles = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    Articles->SetTablename(QStringLiteral("EXPERT_COSTS"));
    Articles->AutoGen = true;
    Articles->ForcedRefresh = true;
    Articles->PostAfterEdit = true;
    Articles->Tag = 0;
    Articles->SelectSQL().SetText(QStringLiteral("select * from EXPERT_COSTS where IDM=:pIDM and MODE=:pMODE order by ID"));
    Articles->OnNewRecord = [this](TDataSet* d) {
        d->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        d->FieldByName(QStringLiteral("IDM"))->SetAsString(CaseId);
        d->FieldByName(QStringLiteral("MODE"))->SetAsInteger(Mode);
        d->FieldByName(QStringLiteral("USEESN"))->SetAsInteger(1);
    };
    Articles->AfterPost = [this](TDataSet* d) {
        DM->MainTR.CommitRetaining();
        if (d->RecordCount() == 2)
            ResizeColumns();
        DM->WriteJournalRecord(Journal + QStringLiteral("Добавлена или изменена статья затрат: ") +
                                   d->FieldByName(QStringLiteral("ARTICLE"))->AsString(),
                               JournalTask, QStringLiteral("EXPERT_COSTS"), d->FieldByName(QStringLiteral("ID"))->AsString(), 0);
        rereadCharges();
    };
    Articles->BeforeDelete = [](TDataSet* d) {
        DM->WriteJournalRecord(Journal + QStringLiteral("Удалена статья затрат ") + d->FieldByName(QStringLiteral("ARTICLE"))->AsString(),
                               JournalTask, QStringLiteral("EXPERT_COSTS"), d->FieldByName(QStringLiteral("ID"))->AsString(), 1);
    };
    Articles->AfterDelete = [this](TDataSet* d) {
        DM->MainTR.CommitRetaining();
        if (d->RecordCount() == 1)
            ResizeColumns();
        rereadCharges();
    };
    ArticlesSource = std::make_unique<TDataSource>(Articles.get());

    Charges = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    Charges->SetTablename(QStringLiteral("EXPERT_TOTALTAX"));
    Charges->AutoGen = true;
    Charges->ForcedRefresh = true;
    Charges->PostAfterEdit = true;
    Charges->Tag = 1;
    Charges->SelectSQL().SetText(QStringLiteral("select * from EXPERT_TOTALTAX where ID=:pID and MODE=:pMODE"));
    Charges->OnNewRecord = [this](TDataSet* d) {
        d->FieldByName(QStringLiteral("ID"))->SetAsString(CaseId);
        d->FieldByName(QStringLiteral("MODE"))->SetAsInteger(Mode);
    };
    Charges->AfterPost = [](TDataSet* d) {
        DM->MainTR.CommitRetaining();
        DM->WriteJournalRecord(Journal + QStringLiteral("Изменены начисления на ФОТ"), JournalTask,
                               QStringLiteral("EXPERT_TOTALTAX"), d->FieldByName(QStringLiteral("ID"))->AsString(), 0);
    };
    ChargesSource = std::make_unique<TDataSource>(Charges.get());

    const auto on = [this](QAction* action, auto slot) {
        connect(action, &QAction::triggered, this, ShowingErrors(this, slot));
        return action;
    };
    AddAct = on(AddFormAction(this, "AddAct", QStringLiteral("Ввод")), [this] { Articles->Append(); });
    AddAct->setShortcut(Qt::Key_Insert);
    FotMenu = new QMenu(this);
    FotMenu->setObjectName(QStringLiteral("FotMenu"));
    connect(FotMenu->addAction(QStringLiteral("Начисляются налоги с ФОТ")), &QAction::triggered, this,
            ShowingErrors(this, [this] { FotClick(1); }));
    connect(FotMenu->addAction(QStringLiteral("Не начисляются налоги с ФОТ")), &QAction::triggered, this,
            ShowingErrors(this, [this] { FotClick(0); }));
    SelectAct = on(AddFormAction(this, "SelectAct", QStringLiteral("Выбор")), [this] {
        if (articleHasId())
            PopupUnderAction(FotMenu, ToolBar, SelectAct);
    });
    FindAct = on(AddFormAction(this, "FindAct", QStringLiteral("Поиск")), [this] { KVGrid->ShowFindDialog(QStringLiteral("Поиск...")); });
    FindAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    PrintAct = on(AddFormAction(this, "PrintAct", QStringLiteral("Печать")), [this] {
        SaveAll();
        Expert.ReportCaseId = CaseId;
        Expert.ReportType = Mode;
        ShowEngineReport(QStringLiteral("Экспертиза_Смета.dbr"));
    });
    PrintAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    CloseAct = on(AddFormAction(this, "CloseAct", QStringLiteral("Назад")), [this] {
        SaveAll();
        close();
    });
    DelAct = on(AddFormAction(this, "DelAct", QStringLiteral("Удалить")), [this] {
        if (!Articles->IsEmpty() &&
            AskYes(this, QStringLiteral("Удалить ") + Articles->FieldByName(QStringLiteral("ARTICLE"))->AsString() + QStringLiteral("?")))
            Articles->Delete();
    });
    DelAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    HelpAct = on(AddFormAction(this, "HelpAct", QStringLiteral("Помощь")),
                 [] { OpenHelpFile(ProgramPath + QStringLiteral("help/gosexp.chm"), QStringLiteral("main.html")); });
    HelpAct->setShortcut(Qt::Key_F1);

    auto* column = new QVBoxLayout(this);
    ToolBar = new QToolBar(this);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ToolBar->addActions({AddAct, SelectAct, DelAct, FindAct, PrintAct, HelpAct, CloseAct});
    column->addWidget(ToolBar);
    HeadingLabel = new QLabel(this);
    HeadingLabel->setObjectName(QStringLiteral("HeadingLabel"));
    column->addWidget(HeadingLabel);
    KVGrid = new TKVGrid(this);
    KVGrid->setObjectName(QStringLiteral("KVGrid"));
    AddGridColumns(KVGrid, {{"ARTICLE", "Статья затрат", "Статья затрат", 250},
                            {"NKEI", "Ед. изм.", "Единица измерения", 70},
                            {"NMB", "Кол-во", "Количество", 70},
                            {"COST", "Цена за ед. руб.", "Цена за единицу, руб", 100},
                            {"TOTALL", "Сумма, руб.", "Сумма, руб.", 100},
                            {"USEESN", "Начисл. на ФОТ", "Начисления на ФОТ", 90}});
    KVGrid->Columns()[4]->SetReadOnly(true);
    KVGrid->Columns()[5]->SetReadOnly(true);
    KVGrid->SetDataSource(ArticlesSource.get());
    ShowHandOverColumns(KVGrid, {5});   // the payroll-charge menu's column
    KVGrid->OnDrawColumnCell = [this](QObject*, QPainter& painter, const QRect& rect, int dataCol, TColumn*, TGridDrawState) {
        const int useEsn = dataCol == 5 && !Articles->IsEmpty() ? Articles->FieldByName(QStringLiteral("USEESN"))->AsInteger() : -1;
        if (useEsn == 0 || useEsn == 1)
            painter.drawPixmap(rect.left() + 20, rect.top() + 1, PayrollPicture(useEsn));
    };
    column->addWidget(KVGrid, 1);

    auto* legend = new QHBoxLayout;
    legend->addWidget(new QLabel(QStringLiteral("Легенда: Затраты по данной статье:"), this));
    for (const int useEsn : {1, 0}) {
        auto* icon = new QLabel(this);
        icon->setPixmap(PayrollPicture(useEsn));
        legend->addWidget(icon);
        legend->addWidget(new QLabel(useEsn == 1 ? QStringLiteral("- облагаются налогами с ФОТ")
                                                 : QStringLiteral(" - не облагаются налогами с ФОТ"),
                                     this));
    }
    legend->addStretch(1);
    column->addLayout(legend);

    auto* charges = new QGroupBox(QStringLiteral("Начисления на ФОТ"), this);
    auto* grid = new QGridLayout(charges);
    int row = 0;
    for (const TChargeLine& line : ChargeLines) {
        auto* caption = new QLabel(QString::fromUtf8(line.Caption), charges);
        QFont font = caption->font();
        font.setBold(line.Bold);
        caption->setFont(font);
        grid->addWidget(caption, row, 0);
        int col = 1;
        for (const char* field : {line.Rate, line.Amount}) {
            if (*field) {
                const QString name = QString::fromLatin1(field);
                TDBEdit* edit = BoundEdit(charges, ChargesSource.get(), name, !EnteredColumns.contains(name));
                if (edit->isReadOnly()) {
                    edit->setBackgroundRole(QPalette::Button);
                    edit->setFont(font);
                }
                grid->addWidget(edit, row, col);
            }
            ++col;
        }
        ++row;
    }
    column->addWidget(charges);
    QLabel* columnName = nullptr;
    QHBoxLayout* status = ColumnNameBar(this, columnName);
    status->addWidget(new QLabel(QStringLiteral("  Всего записей:"), this));
    CountLabel = new QLabel(this);
    CountLabel->setObjectName(QStringLiteral("CountLabel"));
    status->addWidget(CountLabel);
    column->addLayout(status);
    ShowColumnNames(KVGrid, columnName);
    ArticlesSource->OnDataChange = [this](TDataSource*, TField*) {
        CountLabel->setText(QString::number(Articles->RecordCount()));
        SelectAct->setEnabled(articleHasId());
    };
    resize(900, 700);

    HeadingLabel->setText(QStringLiteral("Смета расходов на проведение ГЭЭ по ") +
                          DM->GetSqlValue(QStringLiteral("select NAME from EXPERT_OBJECT where ID=?"), {CaseId}));
    Articles->Params().ParamByName(QStringLiteral("pIDM")).SetAsString(CaseId);
    Articles->Params().ParamByName(QStringLiteral("pMODE")).SetAsInteger(Mode);
    Articles->Open();
    // the column shows its picture only
    Articles->FieldByName(QStringLiteral("USEESN"))->OnGetText = [](TField*, QString& text, bool displayText) {
        if (displayText)
            text.clear();
    };
    Charges->Params().ParamByName(QStringLiteral("pID")).SetAsString(CaseId);
    Charges->Params().ParamByName(QStringLiteral("pMODE")).SetAsInteger(Mode);
    Charges->Open();
    for (const QString& name : TwoDecimals)
        Charges->FieldByName(name)->DisplayFormat = QStringLiteral("#0.00");
}

TCostEstimateWnd::~TCostEstimateWnd()
{
    KVGrid->SetDataSource(nullptr);
}

void TCostEstimateWnd::rereadCharges()
{
    if (Charges->Active())
        Charges->ReQueryAndRelocate(QStringLiteral("ID"));
}

void TCostEstimateWnd::FotClick(int useEsn)
{
    if (!articleHasId())
        return;
    if (Articles->State() != dsEdit && Articles->State() != dsInsert)
        Articles->Edit();
    Articles->FieldByName(QStringLiteral("USEESN"))->SetAsInteger(useEsn);
    Articles->Post();
}

bool TCostEstimateWnd::articleHasId() const
{
    return Articles->Active() && !Articles->IsEmpty() && !Articles->FieldByName(QStringLiteral("ID"))->AsString().isEmpty();
}

void TCostEstimateWnd::SaveAll()
{
    for (TkvIBDataSet* data : {Articles.get(), Charges.get()})
        if (data->State() == dsEdit || data->State() == dsInsert)
            data->Post();
}

void TCostEstimateWnd::ResizeColumns()
{
    int others = 0;
    for (int i = 1; i < KVGrid->Columns().Count(); ++i)
        others += KVGrid->Columns()[i]->Width();
    KVGrid->Columns()[0]->SetWidth(std::max(100, KVGrid->viewport()->width() - others - 18));
}

void TCostEstimateWnd::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        ShowingErrors(this, [this] { SaveAll(); })();
        return;
    }
    TVestraForm::keyPressEvent(event);
}

double ShowCostEstimate(const QString& caseId, int mode)
{
    QPointer<QWidget> wait = BuildWaitWindow(SearchingDataText);
    double total = 0;
    {
        TCostEstimateWnd window(caseId, mode);
        FreeWaitForm(wait);
        window.setWindowState(Qt::WindowMaximized);
        window.ShowModal();
    }
    total = CostEstimateTotal(*DM, caseId, mode);
    return total;
}

}   // namespace expert
