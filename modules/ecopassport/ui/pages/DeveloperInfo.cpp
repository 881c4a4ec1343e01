/*
 * Lets the user edit and print one row of B0000. The constructor builds the window and binds its
 * edits by field name to a single data source; FormCreate then opens the query and adds the row if
 * there is none. From there the edits work on the data set, and a post is followed by a commit.
 * Printing, closing and destruction go through postPending first, so a change still being typed is
 * not left behind. The window can stand alone or be docked, and showEvent picks the bars to match.
 */
#include "modules/ecopassport/ui/pages/DeveloperInfo.h"

#include "modules/ecopassport/core/DM.h"
#include "modules/ecopassport/ui/SectionWindows.h"
#include "modules/ecopassport/ui/pages/RecordEdits.h"
#include "modules/ecopassport/ui/tables/TableServices.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/MessageForm.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/ui/MessageBoxes.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace naturecard {

// The query parameter and the key of a new row both come from here, so a row made without a region
// is stored under "0" and found under "0" at the next opening. Using CurRegion directly in one of
// the two places would make them disagree.
QString DeveloperRegion()
{
    return CurRegion.isEmpty() ? QStringLiteral("0") : CurRegion;
}

TPASP_ISF::TPASP_ISF(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("PASP_ISF"));
    setWindowTitle(QStringLiteral("Сведения о разработчике экопаспорта"));
    B0000 = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    B0000->Name = QStringLiteral("B0000");
    B0000Source = std::make_unique<TDataSource>(B0000.get());

    Action1 = AddFormAction(this, "Action1", QStringLiteral("по ГОСТ Р 17.0.0.06 - 2000"));
    Action3 = AddFormAction(this, "Action3", QStringLiteral("измененная форма"));
    Action2 = AddFormAction(this, "Action2", QStringLiteral("Выход"));
    HelpAct = AddFormAction(this, "HelpAct", QStringLiteral("Помощь"), QString(), Qt::Key_F1);
    HelpAct->setEnabled(false);
    // Both print actions share one handler, which tells them apart by the pointer captured here.
    for (QAction* print : {Action1, Action3})
        connect(print, &QAction::triggered, this, ShowingErrors(this, [this, print] { ActionExecute(print); }));
    connect(Action2, &QAction::triggered, this, &QWidget::close);

    TopToolBar = new QToolBar(this);
    TopToolBar->setObjectName(QStringLiteral("TopToolBar"));
    QMenu* file = AddMenuButton(this, TopToolBar, QStringLiteral("Файл"));
    QMenu* printMenu = file->addMenu(QStringLiteral("Печать"));
    printMenu->addAction(Action1);
    printMenu->addAction(Action3);
    file->addSeparator();
    file->addAction(Action2);
    TopToolBar->addAction(HelpAct);
    TopToolBar->addAction(Action2);
    auto* toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("ToolBar1"));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    QMenu* print = AddMenuButton(this, toolBar, QStringLiteral("Печать"));
    print->addAction(Action1);
    print->addAction(Action3);
    ToolButton2 = new QToolButton(toolBar);
    ToolButton2->setObjectName(QStringLiteral("ToolButton2"));
    ToolButton2->setDefaultAction(Action2);
    // A widget in a QToolBar is shown or hidden through the action that addWidget returns, not
    // through the widget itself, so showEvent needs this action.
    toolButton2Action_ = toolBar->addWidget(ToolButton2);

    auto* fields = new QWidget(this);
    auto* rows = new QFormLayout(fields);
    TDataSource* source = B0000Source.get();
    AddRecordEdit(rows, QStringLiteral("Полное наименование"), QStringLiteral("NISP"), source);
    AddRecordEdit(rows, QStringLiteral("Юридический адрес"), QStringLiteral("ADR"), source);
    AddRecordEdit(rows, QStringLiteral("Код ИНН"), QStringLiteral("INN"), source);
    AddRecordEdit(rows, QStringLiteral("Телефон"), QStringLiteral("TEL"), source);
    AddRecordEdit(rows, QStringLiteral("Факс"), QStringLiteral("FAK"), source);
    AddRecordEdit(rows, QStringLiteral("Email"), QStringLiteral("EMAIL"), source);
    AddRecordEdit(rows, QStringLiteral("Инициалы, фамилия руководителя"), QStringLiteral("FIOR"), source);
    auto* executor = new QGroupBox(QStringLiteral("Ответственный исполнитель:"), this);
    auto* executorRows = new QFormLayout(executor);
    AddRecordEdit(executorRows, QStringLiteral("Инициалы, фамилия."), QStringLiteral("FIOI"), source);
    AddRecordEdit(executorRows, QStringLiteral("Телефон"), QStringLiteral("TELI"), source);
    auto* licence = new QWidget(this);
    auto* licenceRows = new QFormLayout(licence);
    AddRecordEdit(licenceRows, QStringLiteral("Лицензия на разработку экопаспорта (при ее наличии)"), QStringLiteral("LICEN"),
                  source);
    licenceRows->addRow(new QLabel(QStringLiteral("(номер и серия лицензии, кем и когда выдана, срок действия)"), licence));

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(TopToolBar);
    frame->addWidget(toolBar);
    frame->addWidget(PageHeading(QStringLiteral("Сведения о разработчике экопаспорта"), this));
    frame->addWidget(fields);
    frame->addWidget(executor);
    frame->addWidget(licence);
    frame->addStretch(1);
    frame->addWidget(StatusBar);
    FormCreate();
}

TPASP_ISF::~TPASP_ISF()
{
    // An exception leaving a destructor would end the program. After a normal close the data set
    // is no longer active and there is nothing to post; this covers a window destroyed without a
    // close event.
    try {
        postPending();
    } catch (...) {
        // the window goes either way
    }
    B0000Source.reset();
}

void TPASP_ISF::FormCreate()
{
    B0000->SelectSQL().SetText(QStringLiteral("select * from B0000 where KODP = :KODP and REG = :REG"));
    B0000->SetTablename(QStringLiteral("B0000"));
    B0000->AutoGen = true;
    B0000->PostAfterEdit = true;
    // The parameters are filled at each opening, so reopening the data set follows the enterprise
    // and region current at that time.
    B0000->BeforeOpen = [this](TDataSet*) {
        B0000->Params().ParamByName(QStringLiteral("KODP")).SetAsString(CurKODP);
        B0000->Params().ParamByName(QStringLiteral("REG")).SetAsString(DeveloperRegion());
    };
    // Only a row without KODP gets its key here; an existing row keeps the key it was stored with.
    // For CurKODP "15" and no region, the new row gets KODP "15" and REG "0", which is what the
    // query looks for.
    B0000->BeforePost = [](TDataSet* dataSet) {
        if (!dataSet->FieldByName(QStringLiteral("KODP"))->AsString().isEmpty())
            return;
        dataSet->FieldByName(QStringLiteral("KODP"))->SetAsString(CurKODP);
        dataSet->FieldByName(QStringLiteral("REG"))->SetAsString(DeveloperRegion());
    };
    B0000->AfterPost = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    B0000->Open();
    // The empty row is posted at once, so the edits have a stored record to work on. Its key comes
    // from BeforePost, which therefore has to be set before this point.
    if (B0000->IsEmpty()) {
        B0000->Append();
        B0000->Post();
    }
    setWindowState(windowState() | Qt::WindowMaximized);
}

// Does nothing unless the data set is open and in edit or insert state, so it can be called at any
// time. A failing post throws to the caller, and each caller deals with it differently.
void TPASP_ISF::postPending()
{
    if (B0000->Active() && (B0000->State() == dsEdit || B0000->State() == dsInsert))
        B0000->Post();
}

// The post comes first and commits through AfterPost, so the change is in the database before the
// report starts. If it throws, nothing is printed.
void TPASP_ISF::ActionExecute(const QAction* sender)
{
    postPending();
    PrintReportTemplate(sender == Action1 ? QStringLiteral("PASP_IS.dbr") : QStringLiteral("PASP_ISM.dbr"));
}

void TPASP_ISF::showEvent(QShowEvent* event)
{
    // Checked at each show, because the same window may be put into another widget after
    // construction. Docked, it hides its menu bar and status bar and offers the exit button
    // instead.
    const bool docked = !isWindow();
    StatusBar->setVisible(!docked);
    TopToolBar->setVisible(!docked);
    toolButton2Action_->setVisible(docked);
    QWidget::showEvent(event);
}

void TPASP_ISF::closeEvent(QCloseEvent* event)
{
    try {
        postPending();
    } catch (...) {
        B0000->Cancel();   // a failing post gives the change up
    }
    // Closing the data set here makes the destructor's postPending a no-op, so a change given up
    // above is not posted again.
    B0000->Close();
    setAttribute(Qt::WA_DeleteOnClose);
    QWidget::closeEvent(event);
}

void ShowDeveloperInfo()
{
    // The window has no parent to delete it; closeEvent sets WA_DeleteOnClose, so it must not be
    // used after it has been closed.
    auto* window = new TPASP_ISF;
    FreeMessageWindow();
    ShowWindowModally(window);
}

}   // namespace naturecard
