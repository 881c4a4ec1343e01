#include "modules/waste/ui/project/AbstractWnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/project/ProjectTexts.h"
#include "modules/waste/ui/WastePrint.h"
#include "modules/waste/ui/host/DockWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/MessageForm.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/MessageBoxes.h"

#include <QActionGroup>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPalette>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>
#include <QToolButton>

namespace waste {

namespace {

const char* const Operations[] = {"Образование",           "Поступление",              "Утилизация", "Обезвреживание",
                                  "Накопление до 11 мес.", "Накопление свыше 11 мес.", "Захоронение"};

}   // namespace

TAbstractWnd* TAbstractWnd::CreateForProject(QObject* owner, const QString& projectId)
{
    return new TAbstractWnd(owner, projectId);
}

void ShowAbstractWnd(const QString& projectId)
{
    TAbstractWnd window(nullptr, projectId);
    window.setWindowState(Qt::WindowMaximized);
    FreeMessageWindow();
    window.SetToTop();
    window.ShowModal();
}

TAbstractWnd::TAbstractWnd(QObject* owner, const QString& projectId)
    : TProjectSectionWnd(owner, projectId, QStringLiteral("Аннотация")),
      LIM_ANN(CreateWasteDataSet(this)),
      WasteTable(CreateWasteDataSet(this)),
      AnnSource(new TDataSource(LIM_ANN)),
      WasteSource(new TDataSource(WasteTable))
{
    setObjectName(QStringLiteral("AbstractWnd"));
    setMinimumSize(600, 400);
    HelpTopic = QStringLiteral("um03.htm");
    CloseAct->setText(QStringLiteral("Выход"));
    LIM_ANN->Name = QStringLiteral("LIM_ANN");
    LIM_ANN->SetTablename(QStringLiteral("LIM_ANN"));
    LIM_ANN->AutoGen = true;
    LIM_ANN->BeforePost = [this](TDataSet* set) {
        TField* id = set->FieldByName(QStringLiteral("ID"));
        if (!id->IsNull())
            return;
        id->SetAsString(ProjectId.isEmpty() ? DM->NewId() : ProjectId);
        set->FieldByName(QStringLiteral("KODP"))->SetAsString(WS.Kodp);
        set->FieldByName(QStringLiteral("REG"))->SetAsString(WS.Region);
        set->FieldByName(QStringLiteral("YEAR_"))->SetAsInteger(WS.Year);
    };
    const auto journal = [this](TDataSet* set) {
        DM->MainTR.CommitRetaining();
        DM->WriteJournalRecord(QStringLiteral("Изменена аннотация к ПНООЛР ID_LIMIT") + ProjectId, QStringLiteral("5033"),
                               QStringLiteral("LIM_ANN"), set->FieldByName(QStringLiteral("ID"))->AsString(), 0);
    };
    LIM_ANN->AfterPost = journal;
    LIM_ANN->AfterDelete = journal;
    WasteTable->Name = QStringLiteral("WasteTable");
    WasteTable->CanEdit = WasteTable->CanInsert = WasteTable->CanDelete = false;

    const auto action = [this](const QString& caption, const char* name, auto slot) {
        return AddWindowAction(this, caption, name, {}, slot);
    };
    FindAct = action(QStringLiteral("Поиск"), "FindAct", [this] {
        if (KVGrid->hasFocus())
            KVGrid->ShowFindDialog(QStringLiteral("Поиск..."));
    });
    FindAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    DefaultTextAct = action(QStringLiteral("По умолчанию"), "DefaultTextAct", [this] { ApplyDefaultTexts(); });
    DefaultTextAct->setToolTip(QStringLiteral("Заполнить текстовую часть аннотации"));
    Print1Act = action(QStringLiteral("Аннотация с учетом поступления"), "Print1Act", [this] {
        Print(DataMode == 1 ? QStringLiteral("Лимиты_АннотацияГр.dbr") : QStringLiteral("Лимиты_Аннотация.dbr"));
    });
    Print1Act->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    Print2Act = action(QStringLiteral("Аннотация без учета поступления"), "Print2Act", [this] {
        Print(DataMode == 1 ? QStringLiteral("Лимиты_АннотацияГрS.dbr") : QStringLiteral("Лимиты_АннотацияS.dbr"));
    });
    Print4Act = action(QStringLiteral("Движение отходов по классам опасности"), "Print4Act",
                       [this] { Print(QStringLiteral("Лимиты_Аннотация703.dbr")); });

    QMenu* file = AddMenuButton(this, FileToolBar, QStringLiteral("Файл"));
    file->addActions({DefaultTextAct, Print1Act, Print2Act, Print4Act});
    file->addSeparator();
    file->addAction(CloseAct);
    FileToolBar->addAction(HelpAct);

    DataButton = new QToolButton(ToolBar);
    DataButton->setObjectName(QStringLiteral("DataButton"));
    DataButton->setText(QStringLiteral("Данные"));
    DataButton->setToolTip(QStringLiteral(" Тип получения данных по природопользователю "));
    auto* modes = new QMenu(DataButton);
    Mode1Item = modes->addAction(QStringLiteral("Данные собираются с уровня подразделений"));
    Mode0Item = modes->addAction(QStringLiteral("Данные заносятся на каждом уровне отдельно"));
    auto* modeGroup = new QActionGroup(this);
    for (QAction* item : {Mode1Item, Mode0Item}) {
        item->setCheckable(true);
        modeGroup->addAction(item);
    }
    connect(Mode1Item, &QAction::triggered, this, ShowingErrors(this, [this] { ChooseDataMode(1); }));
    connect(Mode0Item, &QAction::triggered, this, ShowingErrors(this, [this] { ChooseDataMode(0); }));
    DataButton->setMenu(modes);
    DataButton->setPopupMode(QToolButton::InstantPopup);
    ToolBar->addWidget(DataButton)->setObjectName(QStringLiteral("DataItem"));
    ToolBar->addAction(FindAct);
    ToolBar->addAction(DefaultTextAct);
    QMenu* print = AddMenuButton(this, ToolBar, QStringLiteral("Печать"));
    print->addActions({Print2Act, Print1Act, Print4Act});
    AddCloseButton();

    SelToolBar = new QToolBar(DocPanel);
    SelToolBar->setObjectName(QStringLiteral("SelToolBar"));
    Body->addWidget(SelToolBar);
    auto* operationGroup = new QActionGroup(this);
    for (int mode = 0; mode < 7; ++mode) {
        QAction* operation = SelToolBar->addAction(QString::fromUtf8(Operations[mode]));
        operation->setObjectName(QStringLiteral("Sel%1Act").arg(mode + 1));
        operation->setCheckable(true);
        operationGroup->addAction(operation);
        connect(operation, &QAction::triggered, this, ShowingErrors(this, [this, mode] { SelectOperation(mode); }));
        SelActs.append(operation);
    }

    auto* splitter = new QSplitter(Qt::Vertical, DocPanel);
    Body->addWidget(splitter, 1);
    Ann1Memo = new TDBMemo(splitter);
    Ann1Memo->setObjectName(QStringLiteral("Ann1Memo"));
    KVGrid = new TKVGrid(splitter);
    KVGrid->setObjectName(QStringLiteral("KVGrid"));
    KVGrid->ReadOnly = true;
    Ann2Memo = new TDBMemo(splitter);
    Ann2Memo->setObjectName(QStringLiteral("Ann2Memo"));
    Ann1Memo->SetDataSource(AnnSource);
    Ann1Memo->SetDataField(QStringLiteral("ANN1"));
    Ann2Memo->SetDataSource(AnnSource);
    Ann2Memo->SetDataField(QStringLiteral("ANN2"));
    const struct { const char* Field; const char* Title; int Width; } columns[] = {
        {"NKTVS", "Наименование отхода", 300}, {"KTV", "Код отхода", 100},        {"KOLT", "Количество, т.", 100},
        {"KOLM", "Количество, м3", 100},       {"KOLSH", "Количество, шт.", 100},
    };
    for (const auto& column : columns) {
        auto* added = static_cast<TkvColumn*>(KVGrid->Columns().Add(QString::fromLatin1(column.Field)));
        added->SetTitle(QString::fromUtf8(column.Title));
        added->FullName = added->Title();
        added->SetWidth(column.Width);
    }
    KVGrid->SetDataSource(WasteSource);
    KVGrid->OnGetCellParams = [this](QObject*, TField*, QFont& font, QColor&, QColor& background, bool highlight) {
        if (highlight || !WasteTable->Active() || WasteTable->IsEmpty())
            return;
        const bool total = WasteTable->FieldByName(QStringLiteral("KTV"))->AsString().isEmpty();
        font.setBold(total);
        background = QApplication::palette().color(total ? QPalette::Button : QPalette::Base);
    };

    const int year = WS.Year > 0 ? WS.Year : QDate::currentDate().year();
    PeriodStart = QDate(year, 1, 1);
    PeriodEnd = QDate(year, 12, 31);
    DefaultTextAct->setEnabled(!WS.ReadOnly);
    const bool hasSubdivisions = DM->CountChildFactories(WS.Kodp) > 0;
    DataMode = hasSubdivisions
                   ? DM->GetSqlValue(QStringLiteral("select coalesce(OTX, 0) from SPISOK where KODP = ?"), QVariantList{WS.Kodp}).toInt()
                   : -1;
    DataButton->setVisible(hasSubdivisions);
    (DataMode == 1 ? Mode1Item : Mode0Item)->setChecked(true);
    setWindowTitle(hasSubdivisions ? QStringLiteral("Аннотация, суммарные данные по подразделениям")
                                   : QStringLiteral("Аннотация"));
    StaticText->setText(windowTitle());
    Print1Act->setEnabled(WS.AppType == 1);
    Print2Act->setEnabled(WS.AppType == 1);
    SelActs[0]->trigger();
}

TAbstractWnd::~TAbstractWnd()
{
    KVGrid->SetDataSource(nullptr);
    Ann1Memo->SetDataSource(nullptr);
    Ann2Memo->SetDataSource(nullptr);
}

int TAbstractWnd::Operation() const
{
    for (int mode = 0; mode < SelActs.size(); ++mode)
        if (SelActs[mode]->isChecked())
            return mode;
    return 0;
}

void TAbstractWnd::SelectOperation(int mode)
{
    SelActs[mode]->setChecked(true);
    LoadData();
    const int others = 100 * 4 + 18;
    KVGrid->Columns()[0]->SetWidth(std::max(100, KVGrid->viewport()->width() - others));
}

void TAbstractWnd::LoadData()
{
    if (DockWndOpen)
        return;
    LIM_ANN->Close();
    LIM_ANN->CanEdit = LIM_ANN->CanInsert = LIM_ANN->CanDelete = !WS.ReadOnly;
    if (!ProjectId.isEmpty()) {
        LIM_ANN->SelectSQL().SetText(QStringLiteral("select * from LIM_ANN where ID = :pID"));
        LIM_ANN->Params().ParamByName(QStringLiteral("pID")).SetAsString(ProjectId);
    } else {
        LIM_ANN->SelectSQL().SetText(
            QStringLiteral("select * from LIM_ANN where KODP = :pKODP and REG = :pREG and YEAR_ = :pYEAR"));
        LIM_ANN->Params().ParamByName(QStringLiteral("pKODP")).SetAsString(WS.Kodp);
        LIM_ANN->Params().ParamByName(QStringLiteral("pREG")).SetAsString(WS.Region);
        LIM_ANN->Params().ParamByName(QStringLiteral("pYEAR")).SetAsInteger(WS.Year);
    }
    LIM_ANN->Open();
    LIM_ANN->FetchAll();
    if (LIM_ANN->IsEmpty() && !WS.ReadOnly) {
        LIM_ANN->Insert();
        ApplyDefaultTexts();
    }

    const int operation = Operation();
    const QString procedure = DataMode == 1      ? QStringLiteral("WASTE_ABSTRACT_GRP")
                              : operation <= 1 ? QStringLiteral("WASTE_ABSTRACT")
                                               : QStringLiteral("WASTE_ABSTRACT_703");
    WasteTable->Close();
    WasteTable->SelectSQL().SetText(
        QStringLiteral("select * from %1(:pKODP, :pREG, :pMODE, :pID, :pBD, :pED)").arg(procedure));
    TParams& params = WasteTable->Params();
    params.ParamByName(QStringLiteral("pKODP")).SetAsString(WS.Kodp);
    params.ParamByName(QStringLiteral("pREG")).SetAsString(WS.Region);
    params.ParamByName(QStringLiteral("pMODE")).SetAsInteger(operation);
    if (ProjectId.isEmpty())
        params.ParamByName(QStringLiteral("pID")).Clear();
    else
        params.ParamByName(QStringLiteral("pID")).SetAsString(ProjectId);
    params.ParamByName(QStringLiteral("pBD")).SetValue(QDateTime(PeriodStart, QTime(0, 0)));
    params.ParamByName(QStringLiteral("pED")).SetValue(QDateTime(PeriodEnd, QTime(23, 59, 59, 999)));
    WasteTable->Open();
    WasteTable->FetchAll();
    for (const char* amount : {"KOLT", "KOLM", "KOLSH"})
        if (TField* field = WasteTable->FindField(QString::fromLatin1(amount)))
            field->DisplayFormat = QStringLiteral("#0.000000");
}

void TAbstractWnd::ApplyDefaultTexts()
{
    if (LIM_ANN->State() != dsInsert && LIM_ANN->State() != dsEdit)
        LIM_ANN->Edit();
    LIM_ANN->FieldByName(QStringLiteral("ANN1"))->SetAsString(AnnotationPurposeText(WS.FactoryName, WS.Guideline2014));
    LIM_ANN->FieldByName(QStringLiteral("ANN2"))->SetAsString(AnnotationStorageText());
    LIM_ANN->Post();
}

void TAbstractWnd::ChooseDataMode(int mode)
{
    DM->ExecSql(QStringLiteral("update SPISOK set OTX = ? where KODP = ?"), {mode, WS.Kodp});
    DataMode = mode;
    (mode == 1 ? Mode1Item : Mode0Item)->setChecked(true);
    if (mode == 1 &&
        DM->GetSqlValue(QStringLiteral("select count(*) from WASTE_SELECTOR where MODE = 9 and VAL1 = ?"), QVariantList{ProjectId})
                .toInt() == 0) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Внимание..."),
                        QStringLiteral("Нет данных для суммации т.к. не выбрано ни одного ПНООЛР в подразделениях.\r\n"
                                       "Воспользуйтесь пунктом меню \"Файл\"-\"Подразделения имеющие ПНООЛР\""),
                        QMessageBox::Ok, this);
        box.exec();
        return;
    }
    LoadData();
}

void TAbstractWnd::Print(const QString& templateName)
{
    FinishEditing();
    WS.ReportType = DataMode;
    WS.ReportId = ProjectId;
    WS.PeriodStart = PeriodStart;
    WS.PeriodEnd = PeriodEnd;
    ShowEngineReport(templateName);
}

void TAbstractWnd::DockedModeChanged(bool docked)
{
    TProjectSectionWnd::DockedModeChanged(docked);
    CloseAct->setText(docked ? QStringLiteral("Назад") : QStringLiteral("Выход"));
}

void TAbstractWnd::FinishEditing()
{
    PostPendingEdit(LIM_ANN);
}

}   // namespace waste
