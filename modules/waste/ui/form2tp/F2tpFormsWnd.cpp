/*
 * Lists the enterprises that have O2TPR1 rows for WS.Year, lets the user tick them by KODP, and
 * hands the ticked codes to SumSubdivisionReports. UpdateTable loads the rows; TickList,
 * InvalidList and CheckResults hold the state beside them under the same code, so it outlives a
 * reload of the query. A code in InvalidList cannot be ticked until the next check clears that
 * list. SelectReportYear is a separate modal dialog that shares none of this state.
 */
#include "modules/waste/ui/form2tp/F2tpFormsWnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/form2tp/F2tpFill.h"
#include "modules/waste/core/form2tp/FederalExport.h"
#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/form2tp/ListStatusBar.h"
#include "modules/waste/ui/inventory/InventoryWnd.h"
#include "modules/waste/ui/form2tp/F2tpPickers.h"
#include "modules/waste/ui/project/ProjectSectionWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/MessageForm.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/ui/DBGridColumns.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace waste {

namespace {

const QString MessageCaption = QStringLiteral("Сообщение...");

// An empty WS.Region and "0" both stand for no region. UpdateTable asks this once to add the :pREG
// condition and again to bind it, and the two answers must agree.
bool HasRegion()
{
    return !WS.Region.isEmpty() && WS.Region != QLatin1String("0");
}

}   // namespace

// The order matters: buildWindow gives ListSource to the grid, so the dataset and source come
// first. AfterScroll is set afterwards because its handler uses ErrorsMemo and SelectOneAct, which
// buildWindow creates.
TF2tpFormsWnd::TF2tpFormsWnd(QObject* owner, const QString& headCode, int mode)
    : TVestraForm(owner), HeadCode(headCode), Mode(mode)
{
    setObjectName(QStringLiteral("F2tpFormsWnd"));
    setWindowTitle(QStringLiteral("Список подразделений заполнивших форму 2-тп(отходы)"));
    spisok = CreateWasteDataSet(this);
    spisok->Name = QStringLiteral("spisok");
    ListSource = new TDataSource(spisok);
    buildWindow();
    // A code that has not been checked has no entry; value() then gives an empty string, which
    // blanks the memo.
    spisok->AfterScroll = [this](TDataSet*) {
        ErrorsMemo->setPlainText(CheckResults.value(CurrentCode()));
        updateCommands();
        updateStatus();
    };
    const QString region = HasRegion() ? DM->GetSqlValue(QStringLiteral("select NAME from FULLNAMEREG(?)"),
                                                         QVariantList{WS.Region}).trimmed()
                                       : QStringLiteral("Российская федерация");
    CaptionPanel->setText(QStringLiteral("Подразделения ") + DM->GetEnterpriseShortName(HeadCode) +
                          QStringLiteral(", ") + region + QStringLiteral(", имеющие отчеты 2-тп(отходы) за ") +
                          QString::number(WS.Year) + QStringLiteral(" г."));
}

TF2tpFormsWnd::~TF2tpFormsWnd()
{
    // The handler goes first, so a scroll raised during teardown cannot reach widgets that are
    // going away. The grid then lets go of ListSource before it is deleted.
    spisok->AfterScroll = nullptr;
    Grid->SetDataSource(nullptr);
    delete ListSource;
}

void TF2tpFormsWnd::buildWindow()
{
    const auto action = [this](const QString& caption, const char* name, const QKeySequence& keys, auto slot) {
        return AddWindowAction(this, caption, name, keys, slot);
    };
    CloseAct = action(QStringLiteral("Назад"), "CloseAct", QKeySequence(Qt::ALT | Qt::Key_F4), [this] { close(); });
    CloseAct->setToolTip(QStringLiteral("Закрыть"));
    CheckAct = action(QStringLiteral("Контроль"), "CheckAct", QKeySequence(), [this] { CheckActExecute(); });
    SelectOneAct = action(QStringLiteral("Отметить"), "SelectOneAct", QKeySequence(), [this] { SelectOneActExecute(); });
    SelectAllAct = action(QStringLiteral("Отметить все"), "SelectAllAct", QKeySequence(), [this] { SelectAllActExecute(); });
    ShowCommonInfoAct = action(QStringLiteral("Общ. свед."), "ShowCommonInfoAct", QKeySequence(), [this] {
        // The code is kept because UpdateTable ends on the first row; Locate brings the user back
        // to the enterprise just viewed.
        const QString code = CurrentCode();
        ShowNatureUserInfo(code);
        UpdateTable(false);
        spisok->Locate(QStringLiteral("KODP"), code, {});
    });
    ShowCommonInfoAct->setToolTip(QStringLiteral("Общие сведения о  природопользователе"));
    FindAct = action(QStringLiteral("Поиск"), "FindAct", QKeySequence(Qt::CTRL | Qt::Key_F), [this] {
        if (Grid->hasFocus())
            Grid->ShowFindDialog(QStringLiteral("Поиск..."));
    });
    SummAllAct = action(QStringLiteral("Суммировать"), "SummAllAct", QKeySequence(), [this] { SummAllActExecute(); });
    SummAllAct->setToolTip(QStringLiteral("Суммировать выбранные"));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* fileBar = new QToolBar(this);
    fileBar->setObjectName(QStringLiteral("FileToolBar"));
    QMenu* file = AddMenuButton(this, fileBar, QStringLiteral("Файл"));
    file->addAction(CheckAct);
    file->addAction(SummAllAct);
    file->addSeparator();
    file->addAction(FindAct);
    file->addAction(CloseAct);
    column->addWidget(fileBar);
    auto* toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("ToolBar"));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (QAction* tool : {CheckAct, SelectOneAct, SelectAllAct, ShowCommonInfoAct, FindAct, SummAllAct, CloseAct})
        toolBar->addAction(tool);
    column->addWidget(toolBar);
    CaptionPanel = new QLabel(this);
    CaptionPanel->setObjectName(QStringLiteral("CaptionPanel"));
    column->addWidget(CaptionPanel);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    Grid = AddTickedEnterpriseGrid(splitter, ListSource, {TickList, InvalidList, [this] { return CurrentCode(); }});
    Grid->ReadOnly = true;
    Grid->OnDblClick = [this](QObject*) { SelectOneActExecute(); };
    ErrorsMemo = AddErrorsPane(splitter, Grid);
    column->addWidget(splitter, 1);

    StatusBar = AddListStatusBar(this, column, StatusPanels, QStringLiteral("  Всего записей:"), [this] { updateStatus(); });
}

QString TF2tpFormsWnd::CurrentCode() const
{
    return CurrentText(spisok, "KODP");
}

// The caption names what the next press will do to the current row: with TickList {A, B} it reads
// "Исключить" on B and "Отметить" on C. Call this after a change of row or of TickList.
void TF2tpFormsWnd::updateCommands()
{
    const bool ticked = TickList.contains(CurrentCode());
    SelectOneAct->setText(ticked ? QStringLiteral("Исключить") : QStringLiteral("Отметить"));
}

void TF2tpFormsWnd::updateStatus()
{
    ShowListStatus(this, StatusPanels);
}

// Rebuilds the SQL from the optional filters and leaves the ticks and check results as they are. A
// condition that brings a parameter has it bound below under the same test; change the two
// together.
void TF2tpFormsWnd::UpdateTable(bool showWait)
{
    if (showWait)
        ShowMessageWindow(QStringLiteral("Подождите, идет поиск данных..."));
    // An enterprise can have many O2TPR1 rows in a year, hence distinct. The left join keeps an
    // enterprise whose code is absent from B0002; its name and numbers are then null.
    QString sql = QStringLiteral(
        "select distinct O2TPR1.KODP, B0002.OKPO, B0002.SNAZ, B0002.INN, B0002.okoh, B0002.okoh1 from O2TPR1 "
        "left join B0002 on B0002.KOD = O2TPR1.KODP where GNV(O2TPR1.PQ) = 0 and O2TPR1.YEAR_ = :pYEAR");
    // A prefix match: region "45" also takes rows whose REG is "45000".
    if (HasRegion())
        sql += QStringLiteral(" and O2TPR1.REG starting with :pREG");
    if (!HeadCode.isEmpty())
        sql += QStringLiteral(" and O2TPR1.KODP in (select KODP from SPISOKPR(:pHEAD))");
    if (Mode == 1)
        sql += QStringLiteral(" and O2TPR1.KODP in (select KODP from WASTE_FACTORYLIST where FLAG = 1)");
    spisok->Close();
    spisok->SelectSQL().SetText(sql + QStringLiteral(" order by B0002.SNAZ"));
    spisok->Params().ParamByName(QStringLiteral("pYEAR")).SetAsInteger(WS.Year);
    if (HasRegion())
        spisok->Params().ParamByName(QStringLiteral("pREG")).SetAsString(WS.Region);
    if (!HeadCode.isEmpty())
        spisok->Params().ParamByName(QStringLiteral("pHEAD")).SetAsString(HeadCode);
    spisok->Open();
    spisok->FetchAll();
    spisok->First();
    if (showWait)
        FreeMessageWindow();
    updateCommands();
    updateStatus();
}

void TF2tpFormsWnd::SelectOneActExecute()
{
    const QString code = CurrentCode();
    // An empty code means there is no current row. A code that failed the check is refused, which
    // keeps it out of the sum.
    if (code.isEmpty() || InvalidList.contains(code))
        return;
    // removeAll returns how many entries it removed, so zero means the code was not ticked. From
    // {A, B}, code B gives 1 and leaves {A}; code C gives 0 and leads to {A, B, C}.
    if (!TickList.removeAll(code))
        TickList.append(code);
    updateCommands();
    // Ticks live in TickList and not in the dataset, so no data change redraws the grid and it
    // must be told to repaint.
    Grid->viewport()->update();
}

// A switch driven by selectAllTag_, not by the ticks present: at 0 it ticks the rows outside
// InvalidList and goes to 1, at 1 it leaves TickList empty and goes back to 0. Ticking a single
// row does not move the tag.
void TF2tpFormsWnd::SelectAllActExecute()
{
    if (!spisok->Active())
        return;
    const QString remembered = CurrentCode();
    TickList.clear();
    if (selectAllTag_ == 0)
        for (spisok->First(); !spisok->Eof(); spisok->Next())
            if (!InvalidList.contains(CurrentCode()))
                TickList.append(CurrentCode());
    spisok->Locate(QStringLiteral("KODP"), remembered, {});
    selectAllTag_ = selectAllTag_ == 0 ? 1 : 0;
    SelectAllAct->setText(selectAllTag_ == 1 ? QStringLiteral("Исключить все") : QStringLiteral("Отметить все"));
    updateCommands();
    Grid->viewport()->update();
}

void TF2tpFormsWnd::CheckActExecute()
{
    if (!spisok->Active())
        return;
    // Earlier results are dropped, so a report corrected since the last check can be ticked again.
    InvalidList.clear();
    CheckResults.clear();
    const QString remembered = CurrentCode();
    for (spisok->First(); !spisok->Eof(); spisok->Next()) {
        const QString kodp = CurrentCode();
        const QString errors = F2tpFederalCheckOf(kodp, WS.Year, WS.Region);
        CheckResults.insert(kodp, errors);
        if (!errors.trimmed().isEmpty()) {
            // distinct covers the whole row, so a code joined to several B0002 rows can come up
            // more than once.
            if (!InvalidList.contains(kodp))
                InvalidList.append(kodp);
            TickList.removeAll(kodp);
        }
    }
    spisok->Locate(QStringLiteral("KODP"), remembered, {});
    SelectAllActExecute();
    // During the loop AfterScroll showed a row before its new text was stored, so the memo is set
    // again for the row now current.
    ErrorsMemo->setPlainText(CheckResults.value(CurrentCode()));
}

// Sums the ticked reports under the key of HeadCode, WS.Region and WS.Year. With nothing ticked,
// or with an answer other than Yes, it returns before the summation and the window stays open.
void TF2tpFormsWnd::SummAllActExecute()
{
    if (TickList.isEmpty()) {
        QMessageBox::information(this, MessageCaption, QStringLiteral("Необходимо отметить отчеты для суммации"));
        return;
    }
    const TF2tpKey head{HeadCode, WS.Region, WS.Year};
    if (F2tpHasLines(head, 0)) {
        const auto answer = QMessageBox::question(
            this, QStringLiteral("Вопрос..."),
            QStringLiteral("Заменить отчет по форме 2-тп(отходы) по ") + DM->GetEnterpriseShortName(HeadCode) +
                QStringLiteral(" суммарным отчетом по выделенным предприятиям?\r\nСтарые данные будут утеряны."),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        if (answer != QMessageBox::Yes)
            return;
    }
    ShowMessageWindow(QStringLiteral("Подождите, идет суммация данных..."));
    try {
        SumSubdivisionReports(head, TickList);
        FreeMessageWindow();
        QMessageBox::information(this, MessageCaption, QStringLiteral("Суммация завершена успешно"));
    } catch (const std::exception&) {
        FreeMessageWindow();
        QMessageBox::critical(this, MessageCaption, QStringLiteral("Ошибка суммации"));
    }
    close();
}

// SelectAllActExecute returns at once on a closed dataset, so UpdateTable must come first. The tag
// of a new window is 0, so this call ticks the rows and leaves the action ready to clear them.
void ShowF2tpFormsWnd(const QString& headCode, int mode)
{
    TF2tpFormsWnd window(nullptr, headCode, mode);
    window.UpdateTable(false);
    window.SelectAllActExecute();
    window.setWindowState(Qt::WindowMaximized);
    FreeMessageWindow();
    window.SetToTop();
    window.ShowModal();
}

int SelectReportYear(const QString& code, int exceptYear)
{
    if (code.isEmpty())
        return 0;
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("List2tpYearsWnd"));
    dialog.setWindowTitle(QStringLiteral("Отчеты 2-тп(отходы) по годам"));
    auto* column = new QVBoxLayout(&dialog);
    column->addWidget(new QLabel(QStringLiteral("Отчеты по форме 2-тп(отходы) представлены:"), &dialog));
    auto* list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("YearList"));
    for (int year : F2tpReportYears(code, exceptYear))
        list->addItem(QString::number(year));
    column->addWidget(list);
    column->addWidget(new QLabel(
        QStringLiteral("Выберите год, отчет за который необходимо скопировать, и нажмите \"Ok\""), &dialog));
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* ok = buttons->addButton(QStringLiteral("Ok"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("OkButton"));
    ok->setDefault(true);
    buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("CancelButton"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    column->addWidget(buttons);
    // Accepting with no year highlighted, as with an empty list, counts as no choice.
    if (dialog.exec() != QDialog::Accepted || !list->currentItem())
        return 0;
    return list->currentItem()->text().toInt();
}

void RegisterF2tpFormsWindows()
{
    // Arguments go by position: the head code, then the mode. A missing one reads as an empty
    // string or 0, which gives a list without the head filter or the Mode 1 filter.
    RegisterOpener(QStringLiteral("ShowF2tpFormsWnd"), [](const QVariantList& args) {
        ShowF2tpFormsWnd(args.value(0).toString(), args.value(1).toInt());
        return QString();
    });
}

}   // namespace waste
