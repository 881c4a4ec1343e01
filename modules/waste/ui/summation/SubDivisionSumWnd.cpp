#include "modules/waste/ui/summation/SubDivisionSumWnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/project/ProjectSectionWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/MessageForm.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Params.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGridColumns.h"

#include <QFormLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace waste {

namespace {

TSubDivisionSumWnd* SumWnd = nullptr;

const QString TickedSql = QStringLiteral("select VAL2 from WASTE_SELECTOR where MODE = 9 and VAL1 = ? and VAL2 = ?");
const QString WasteKeys = QStringLiteral("KTV;KTV786;KL_OP");

// The wastes that more than one row of the ticked projects holds and the head enterprise's list lacks.
// Empty keys compare as equal, so a waste without a class leaves the set once it has been copied.
const QString DuplicateSql = QStringLiteral(
    "select count(a.ID) as CNT, a.ktv, a.ktv786, a.kl_op, a.NKTV from limit_phsv a "
    "where a.kodp in (select KODP from SPISOKALLPRNAME(:pKODP)) "
    "and not exists (select 1 from klotx k where k.KODP = :pKODP and k.KTV is not distinct from a.ktv "
    "and k.ktv786 is not distinct from a.ktv786 and k.kl_op is not distinct from a.kl_op "
    "and k.NAME is not distinct from a.NKTV) "
    "and a.ID_LIMIT in (select s.VAL2 from WASTE_SELECTOR s where s.VAL1 = :pID) "
    "group by a.ktv, a.ktv786, a.kl_op, a.NKTV having count(a.ID) > 1");

}   // namespace

TSubDivisionSumWnd::TSubDivisionSumWnd(const QString& headProjectId) : TVestraForm(nullptr), HeadProjectId(headProjectId)
{
    SumWnd = this;
    setObjectName(QStringLiteral("SubDivisionSumWnd"));
    setWindowTitle(QStringLiteral("Список подразделений имеющих ПНООЛР. Для суммации данных"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);

    const auto action = [this](const QString& caption, const char* name, auto slot) {
        return AddWindowAction(this, caption, name, QKeySequence(), slot);
    };
    ChectOneAct = action(QStringLiteral("Вкл."), "ChectOneAct", [this] { CheckOne(); });
    CheckAllAct = action(QStringLiteral("Вкл. все"), "CheckAllAct", [this] {
        const int tag = CheckAllAct->property("Tag").toInt();
        CheckForAll(tag);
        CheckAllAct->setProperty("Tag", tag == 0 ? 1 : 0);
        CheckAllAct->setText(tag == 0 ? QStringLiteral("Искл. все") : QStringLiteral("Вкл. все"));
    });
    CheckAllAct->setProperty("Tag", 0);
    GetWasteAct = action(QStringLiteral("Перенос"), "GetWasteAct", [this] {
        const auto answer = QMessageBox::question(
            this, QStringLiteral("Вопрос..."),
            QStringLiteral("Скопировать на уровень головного предприятия выделенные отходы?\r\nСостав и "
                           "физико-химические характеристики полученных \"усредненных\" отходов\r\nнеобходимо "
                           "заполнить вручную. Внимание: обязательно заполните единицу измерения и плотность/вес "
                           "одной штуки!"),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        if (answer == QMessageBox::Yes)
            TransferWastes();
    });
    GetWasteAct->setToolTip(QStringLiteral("Скопировать выделенные отходы на уровень головной организации"));
    FindAct = action(QStringLiteral("Поиск"), "FindAct", [this] { KVGrid->ShowFindDialog(QStringLiteral("Поиск...")); });
    HelpAct = action(QStringLiteral("Помощь"), "HelpAct",
                     [] { ShowHelp(QStringLiteral("ud_waste_limit.chm"), QStringLiteral("um39.htm#g02")); });
    CloseAct = action(QStringLiteral("Назад"), "CloseAct", [this] { close(); });

    FileToolBar = new QToolBar(this);
    FileToolBar->setObjectName(QStringLiteral("FileToolBar"));
    QMenu* fileMenu = AddMenuButton(this, FileToolBar, QStringLiteral("Файл"));
    fileMenu->addAction(FindAct);
    fileMenu->addSeparator();
    fileMenu->addAction(CloseAct);
    FileToolBar->addAction(HelpAct);
    column->addWidget(FileToolBar);
    ToolBar = new QToolBar(this);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (QAction* tool : {ChectOneAct, CheckAllAct, GetWasteAct, FindAct, CloseAct})
        ToolBar->addAction(tool);
    column->addWidget(ToolBar);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    column->addWidget(splitter, 1);
    KVGrid = new TKVGrid(splitter);
    KVGrid->setObjectName(QStringLiteral("KVGrid"));
    KVGrid->ReadOnly = true;
    auto* bottom = new QWidget(splitter);
    bottom->setObjectName(QStringLiteral("BottomPanel"));
    auto* bottomColumn = new QVBoxLayout(bottom);
    bottomColumn->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(QStringLiteral("Перечень отходов в ПНООЛР"), bottom);
    title->setAlignment(Qt::AlignCenter);
    bottomColumn->addWidget(new QLabel(QStringLiteral("✔ - включать данные в суммарный ПНООЛР;   ☐ - не включать "
                                                      "данные в суммарный ПНООЛР"),
                                       bottom));
    auto* projectForm = new QFormLayout;
    for (auto [caption, field] : {std::pair{"Подразделение:", "PNAZ"}, std::pair{"Примечание по\r\nПНООЛР:", "NOTE"}}) {
        auto* edit = new TDBEdit(bottom);
        edit->setObjectName(QString::fromLatin1(field) + QStringLiteral("Edit"));
        edit->SetDataField(QString::fromLatin1(field));
        edit->setReadOnly(true);
        projectForm->addRow(QString::fromUtf8(caption), edit);
        ProjectEdits.append(edit);
    }
    bottomColumn->addLayout(projectForm);
    bottomColumn->addWidget(title);
    DBGrid = new TKVGrid(bottom);
    DBGrid->setObjectName(QStringLiteral("DBGrid"));
    DBGrid->ReadOnly = true;
    bottomColumn->addWidget(DBGrid, 1);
    auto* legend = new QLabel(QStringLiteral("<span style='color:red'>Выделены:</span> отходы, исходные сведения на "
                                             "которые должны быть заполнены на уровне головной<br>организации. "
                                             "Подробнее см. \"Помощь\""),
                              bottom);
    bottomColumn->addWidget(legend);
    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    column->addWidget(StatusBar);

    WorkTable = CreateWasteDataSet(this);
    WorkTable->Name = QStringLiteral("WorkTable");
    DataSource = new TDataSource(WorkTable);
    WASTE_SELECTOR = CreateWasteDataSet(this);
    WASTE_SELECTOR->Name = QStringLiteral("WASTE_SELECTOR");
    WASTE_SELECTOR->SetDataSource(DataSource);
    DataSourceL = new TDataSource(WASTE_SELECTOR);

    AddGridColumns(KVGrid, {{"ID", "", "", 20}, {"KODP", "Код", "Код подразделения", 90},
                        {"PNAZ", "Наименование", "Наименование подразделения", 120},
                        {"YEAR_", "Разработан", "Год разработки ПНООЛР", 70},
                        {"GOD_END", "Окончание", "Год окончания действия ПНООЛР", 70}});
    KVGrid->SetDataSource(DataSource);
    for (TDBEdit* edit : ProjectEdits)
        edit->SetDataSource(DataSource);
    KVGrid->OnDrawColumnCell = [this](QObject*, QPainter& painter, const QRect& rect, int dataCol, TColumn*,
                                      TGridDrawState) {
        if (dataCol != 0 || !WorkTable->Active() || WorkTable->IsEmpty())
            return;
        painter.fillRect(rect, palette().base());
        const bool ticked = IsTicked(WorkTable->FieldByName(QStringLiteral("ID"))->AsString());
        const QIcon icon = style()->standardIcon(ticked ? QStyle::SP_DialogApplyButton : QStyle::SP_DialogCancelButton);
        painter.drawPixmap(rect.topLeft() + QPoint(2, 1), icon.pixmap(14, 14));
    };
    KVGrid->OnDblClick = [this](QObject*) {
        if (ChectOneAct->isEnabled())
            ChectOneAct->trigger();
    };
    AddGridColumns(DBGrid, {{"KTV", "Код по РККО", "Код по РККО", 80}, {"NKTV", "Наименование по РККО", "Наименование по РККО", 130},
                        {"KL_OP", "КО", "Класс опасности", 20}, {"KTV786", "Код по ФККО", "Код по ФККО", 80},
                        {"NKTV786", "Наименование по ФККО", "Наименование по ФККО", 130}});
    DBGrid->SetDataSource(DataSourceL);
    WorkTable->AfterScroll = [this](TDataSet*) {
        UpdateActions();
        resizeColumns(1);
    };
    DBGrid->OnGetCellParams = [this](QObject*, TField*, QFont&, QColor& fontColor, QColor&, bool) {
        if (!WASTE_SELECTOR->Active() || WASTE_SELECTOR->IsEmpty())
            return;
        for (const char* key : {"KTV", "KTV786", "KL_OP"})
            if (WASTE_SELECTOR->FieldByName(QString::fromLatin1(key))->IsNull())
                return;
        fontColor = IsRed() ? QColor(Qt::red) : palette().color(QPalette::WindowText);
    };
}

TSubDivisionSumWnd::~TSubDivisionSumWnd()
{
    KVGrid->SetDataSource(nullptr);
    DBGrid->SetDataSource(nullptr);
    for (TDBEdit* edit : ProjectEdits)
        edit->SetDataSource(nullptr);
    WASTE_SELECTOR->SetDataSource(nullptr);
    delete DataSourceL;
    delete DataSource;
    if (DM && DM->ReportsTable)
        DM->ReportsTable->Close();
    if (SumWnd == this)
        SumWnd = nullptr;
}

void TSubDivisionSumWnd::OpenData()
{
    WorkTable->CloseAndClearSql();
    WorkTable->SelectSQL().SetText(
        QStringLiteral("select ID,KODP,PNAZ,YEAR_,GOD_END,NOTE from LIM_TIT where REG starting :pREG and KODP in "
                       "(select KODP from SPISOKALLPRNAME(:pKODP))"));
    WorkTable->Params().ParamByName(QStringLiteral("pREG")).SetAsString(WS.Region);
    WorkTable->Params().ParamByName(QStringLiteral("pKODP")).SetAsString(WS.Kodp);
    WorkTable->Open();
    WorkTable->FetchAll();
    WASTE_SELECTOR->CloseAndClearSql();
    WASTE_SELECTOR->SelectSQL().SetText(
        QStringLiteral("select KTV,NKTV,KTV786,NKTV786,KL_OP from limit_phsv where ID_LIMIT=:ID group by "
                       "KTV,NKTV,KTV786,NKTV786,KL_OP"));
    WASTE_SELECTOR->Open();
    TkvIBDataSet* duplicates = DM->ReportsTable;
    duplicates->CloseAndClearSql();
    duplicates->SelectSQL().SetText(DuplicateSql);
    duplicates->Params().ParamByName(QStringLiteral("pKODP")).SetAsString(WS.Kodp);
    duplicates->Params().ParamByName(QStringLiteral("pID")).SetAsString(HeadProjectId);
    duplicates->Open();
    duplicates->FetchAll();
    ChectOneAct->setEnabled(!WS.ReadOnly);
    CheckAllAct->setEnabled(!WS.ReadOnly);
    UpdateActions();
}

bool TSubDivisionSumWnd::IsTicked(const QString& projectId) const
{
    return !DM->GetSqlValue(TickedSql, {HeadProjectId, projectId}).isEmpty();
}

bool TSubDivisionSumWnd::IsRed() const
{
    TkvIBDataSet* duplicates = DM->ReportsTable;
    if (!duplicates->Active() || duplicates->IsEmpty())
        return false;
    const QVariantList values{WASTE_SELECTOR->FieldByName(QStringLiteral("KTV"))->AsVariant(),
                              WASTE_SELECTOR->FieldByName(QStringLiteral("KTV786"))->AsVariant(),
                              WASTE_SELECTOR->FieldByName(QStringLiteral("KL_OP"))->AsVariant()};
    return duplicates->Locate(WasteKeys, values, {});
}

void TSubDivisionSumWnd::tick(const QString& projectId)
{
    DM->ExecSql(QStringLiteral("insert into WASTE_SELECTOR (ID, MODE, VAL1, VAL2, PUSER) values (?, 9, ?, ?, ?)"),
                {DM->NewId(), HeadProjectId, projectId, WS.WinUser});
}

void TSubDivisionSumWnd::CheckForAll(int flag)
{
    DM->ExecSql(QStringLiteral("delete from WASTE_SELECTOR where MODE = 9 and VAL1 = ?"), QVariantList{HeadProjectId});
    if (flag == 0) {
        WorkTable->First();
        while (!WorkTable->Eof()) {
            tick(WorkTable->FieldByName(QStringLiteral("ID"))->AsString());
            WorkTable->Next();
        }
    }
    ticksChanged();
}

void TSubDivisionSumWnd::CheckOne()
{
    if (!WorkTable->Active() || WorkTable->IsEmpty())
        return;
    const QString id = WorkTable->FieldByName(QStringLiteral("ID"))->AsString();
    if (IsTicked(id))
        DM->ExecSql(QStringLiteral("delete from WASTE_SELECTOR where MODE = 9 and VAL1 = ? and VAL2 = ?"),
                    {HeadProjectId, id});
    else
        tick(id);
    ticksChanged();
}

void TSubDivisionSumWnd::ticksChanged()
{
    KVGrid->viewport()->update();
    if (DM->ReportsTable->Active())
        DM->ReportsTable->ReQuery();
    DBGrid->viewport()->update();
    UpdateActions();
}

void TSubDivisionSumWnd::TransferWastes()
{
    TkvIBDataSet* duplicates = DM->ReportsTable;
    if (!duplicates->Active())
        return;
    duplicates->First();
    while (!duplicates->Eof()) {
        DM->ExecSql(QStringLiteral("insert into klotx (ID, KODP, KTV, KTV786, KL_OP, NAME, PRIM) values (?, ?, ?, ?, ?, ?, ?)"),
                    {DM->NewId(), WS.Kodp, duplicates->FieldByName(QStringLiteral("KTV"))->AsVariant(),
                     duplicates->FieldByName(QStringLiteral("KTV786"))->AsVariant(),
                     duplicates->FieldByName(QStringLiteral("KL_OP"))->AsVariant(),
                     duplicates->FieldByName(QStringLiteral("NKTV"))->AsVariant(),
                     QStringLiteral("Перенесено из подразделения")});
        duplicates->Next();
    }
    duplicates->ReQuery();
    DBGrid->viewport()->update();
    UpdateActions();
}

void TSubDivisionSumWnd::UpdateActions()
{
    const bool ticked = WorkTable->Active() && !WorkTable->IsEmpty()
                        && IsTicked(WorkTable->FieldByName(QStringLiteral("ID"))->AsString());
    ChectOneAct->setText(ticked ? QStringLiteral("Искл.") : QStringLiteral("Вкл."));
    ChectOneAct->setProperty("Tag", ticked ? 1 : 0);
    TkvIBDataSet* duplicates = DM->ReportsTable;
    if (duplicates->Active())
        GetWasteAct->setEnabled(!duplicates->IsEmpty() && !WS.ReadOnly);
}

void TSubDivisionSumWnd::resizeColumns(int which)
{
    const auto width = [](TKVGrid* grid, int column) { return grid->Columns()[column]->Width(); };
    if (which == 0) {
        const int others = width(KVGrid, 0) + width(KVGrid, 1) + width(KVGrid, 3) + width(KVGrid, 4) + 16;
        KVGrid->Columns()[2]->SetWidth(std::max(60, KVGrid->viewport()->width() - others));
        return;
    }
    const int client = DBGrid->viewport()->width();
    const int name = qRound((client - width(DBGrid, 0) - width(DBGrid, 2) - width(DBGrid, 3) - 16) / 2.0);
    DBGrid->Columns()[1]->SetWidth(std::max(60, name));
    const int rest = client - width(DBGrid, 0) - width(DBGrid, 1) - width(DBGrid, 2) - width(DBGrid, 3) - 16;
    DBGrid->Columns()[4]->SetWidth(std::max(60, rest));
}

void TSubDivisionSumWnd::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    resizeColumns(0);
    resizeColumns(1);
}

int ShowSubDivisionSumWnd(const QString& headProjectId)
{
    ShowMessageWindow(QStringLiteral("Подождите, идет поиск данных..."));
    auto* window = SumWnd ? SumWnd : new TSubDivisionSumWnd(headProjectId);
    window->HeadProjectId = headProjectId;
    window->OpenData();
    FreeMessageWindow();
    window->ShowModal();
    delete window;
    return 0;
}

void RegisterSummationWindows()
{
    RegisterOpener(QStringLiteral("ShowSubDivisionSumWnd"), [](const QVariantList& args) {
        ShowSubDivisionSumWnd(args.value(0).toString());
        return QString();
    });
}

}   // namespace waste
