/*
 * Edits, prints and saves one row of PASP_TIT. The constructor lays out the edits over one data
 * source, creates the change listener and calls FormCreate, which opens the row, fills a new one
 * from the enterprise's record and starts listening. Saving and closing both ask changed() whether
 * there is anything to store, and a post is followed by a commit. The first matching notice
 * reloads the row and ends the listening, which otherwise lasts until the window closes.
 */
#include "modules/ecopassport/ui/pages/TitlePage.h"

#include "modules/ecopassport/core/DM.h"
#include "modules/ecopassport/ui/SectionWindows.h"
#include "modules/ecopassport/ui/pages/RecordEdits.h"
#include "modules/ecopassport/ui/tables/TableServices.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/ChangeListener.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/MessageForm.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/ui/MessageBoxes.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QMessageBox>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace naturecard {

namespace {

const QString TitleEvent = QStringLiteral("EP_TITLE");

}   // namespace

TPASP_TITF::TPASP_TITF(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("PASP_TITF"));
    setWindowTitle(QStringLiteral("Титульный лист"));
    setMinimumSize(480, 470);
    PASPTIT = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    PASPTIT->Name = QStringLiteral("PASPTIT");
    PASPTITSource = std::make_unique<TDataSource>(PASPTIT.get());

    SaveAct = AddFormAction(this, "SaveAct", QStringLiteral("Сохранить"), QStringLiteral("Сохранить изменения"));
    Action1 = AddFormAction(this, "Action1", QStringLiteral("Печать"));
    Action2 = AddFormAction(this, "Action2", QStringLiteral("Выход"));
    HelpAct = AddFormAction(this, "HelpAct", QStringLiteral("Помощь"), QString(), Qt::Key_F1);
    HelpAct->setEnabled(false);
    connect(SaveAct, &QAction::triggered, this, ShowingErrors(this, [this] { SaveActExecute(); }));
    connect(Action1, &QAction::triggered, this, ShowingErrors(this, [this] { Action1Execute(); }));
    connect(Action2, &QAction::triggered, this, &QWidget::close);

    auto* toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("ToolBar1"));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolBar->addAction(SaveAct);
    toolBar->addAction(Action1);
    ToolButton2 = new QToolButton(toolBar);
    ToolButton2->setObjectName(QStringLiteral("ToolButton2"));
    ToolButton2->setDefaultAction(Action2);
    toolButton2Action_ = toolBar->addWidget(ToolButton2);
    // With this policy Qt builds the context menu from the widget's own actions, so the three are
    // added to the window as well as to the bar.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    addAction(SaveAct);
    addAction(Action1);
    addAction(Action2);

    auto* approve = new QGroupBox(QStringLiteral("Утверждаю:"), this);
    auto* approveRows = new QFormLayout(approve);
    AddRecordEdit(approveRows, QStringLiteral("Руководитель\r\nприродопользователя:"), QStringLiteral("RUK"), PASPTITSource.get());
    AddRecordEdit(approveRows, QStringLiteral("Инициалы, фамилия:"), QStringLiteral("FIO1"), PASPTITSource.get());
    AddRecordEdit(approveRows, QStringLiteral("Ведомственная\r\nпринадлежность:"), QStringLiteral("RUK_OR"), PASPTITSource.get());
    AddRecordEdit(approveRows, QStringLiteral("Наименование\r\nприродопользователя:"), QStringLiteral("ZAK"), PASPTITSource.get(), 80);
    auto* agree = new QGroupBox(QStringLiteral("Согласовано:"), this);
    auto* agreeRows = new QFormLayout(agree);
    AddRecordEdit(agreeRows,
                  QStringLiteral("Руководитель органа\r\nгосударственной власти\r\nсубъекта РФ в сфере\r\nотношений, "
                                 "связанных с\r\nохраной окружающей среды:"),
                  QStringLiteral("SOG1"), PASPTITSource.get(), 110);
    AddRecordEdit(agreeRows, QStringLiteral("Инициалы, фамилия:"), QStringLiteral("FIO2"), PASPTITSource.get());
    auto* placeRow = new QFormLayout;
    auto* place = new QWidget(this);
    place->setLayout(placeRow);
    AddRecordEdit(placeRow, QStringLiteral("Место, год разработки :"), QStringLiteral("GOROD"), PASPTITSource.get());

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(toolBar);
    frame->addWidget(PageHeading(QStringLiteral("Титульный лист"), this));
    frame->addWidget(approve);
    frame->addWidget(agree);
    frame->addWidget(place);
    frame->addStretch(1);
    frame->addWidget(StatusBar);

    // The listener and its handler have to exist before FormCreate, which starts it.
    IBEvents = new TChangeListener(this);
    IBEvents->setObjectName(QStringLiteral("IBEvents"));
    IBEvents->OnNotice = [this](const TChangeNotice& notice) { IBEventsEventAlert(notice); };
    FormCreate();
}

TPASP_TITF::~TPASP_TITF()
{
    PASPTITSource.reset();   // the edits let go of the data set first
}

void TPASP_TITF::FormCreate()
{
    PASPTIT->CloseAndClearSql();
    // STARTING is a prefix test, so with an empty CurRegion it accepts any REG that is not null.
    PASPTIT->SelectSQL().SetText(QStringLiteral("select * from PASP_TIT WHERE KODP=:pKODP and REG starting :pREG"));
    PASPTIT->SetTablename(QStringLiteral("PASP_TIT"));
    PASPTIT->AutoGen = true;
    PASPTIT->PostAfterEdit = true;
    PASPTIT->BeforeOpen = [this](TDataSet*) {
        PASPTIT->Params().ParamByName(QStringLiteral("pKODP")).SetAsString(CurKODP);
        PASPTIT->Params().ParamByName(QStringLiteral("pREG")).SetAsString(CurRegion);
    };
    // Fills the key of a new row only; on later posts KODP is already there and the row keeps its
    // KODP and REG.
    PASPTIT->BeforePost = [](TDataSet* dataSet) {
        if (!dataSet->FieldByName(QStringLiteral("KODP"))->AsString().isEmpty())
            return;
        dataSet->FieldByName(QStringLiteral("KODP"))->SetAsString(CurKODP);
        dataSet->FieldByName(QStringLiteral("REG"))->SetAsString(CurRegion);
    };
    PASPTIT->AfterPost = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    PASPTIT->Open();
    // A missing row is made only if B0002 knows the enterprise; otherwise the data set stays
    // empty. ZAK is set before the post, so the first stored version already carries the name from
    // SNAZ.
    if (PASPTIT->IsEmpty()) {
        const QList<QVariantList> enterprise = DM->GetRows(QStringLiteral("select SNAZ from B0002 where KOD = ?"), {CurKODP});
        if (!enterprise.isEmpty()) {
            PASPTIT->Append();
            PASPTIT->FieldByName(QStringLiteral("ZAK"))->SetAsString(enterprise.first().value(0).toString());
            PASPTIT->Post();
        }
    }
    // Started after the data set is open, because a notice makes it run its query again.
    IBEvents->Start();
    setWindowState(windowState() | Qt::WindowMaximized);
}

// Edit or insert state counts as changed even before a value is modified, so closing may ask about
// a row that was only put into edit. A closed data set has no changes.
bool TPASP_TITF::changed() const
{
    return PASPTIT->Active() && (PASPTIT->Modified() || PASPTIT->State() == dsEdit || PASPTIT->State() == dsInsert);
}

// With nothing changed there is neither a post nor a commit. A failing post throws: from the
// action it reaches the ShowingErrors wrapper, from closeEvent it keeps the window open.
void TPASP_TITF::SaveActExecute()
{
    if (changed()) {
        PASPTIT->Post();
        DM->MainTR.CommitRetaining();
    }
}

void TPASP_TITF::Action1Execute()
{
    // An edit in progress is posted, and committed through AfterPost, before the report starts; a
    // failing post throws and prevents the printing.
    if (PASPTIT->State() == dsEdit || PASPTIT->State() == dsInsert)
        PASPTIT->Post();
    PrintReportTemplate(QStringLiteral("PASP_TITL.DBR"));
}

void TPASP_TITF::IBEventsEventAlert(const TChangeNotice& notice)
{
    // The event name is expected as the second item and compared without regard to case. A notice
    // with fewer items yields an empty string there and is ignored.
    if (alertsCancelled_ || notice.Items.value(1).compare(TitleEvent, Qt::CaseInsensitive) != 0)
        return;
    // One arrival reloads the row once. The listener stops after the datagram's handling: its socket
    // is still delivering this one.
    alertsCancelled_ = true;
    // The queued Stop runs only once control is back in the event loop. Notices delivered before
    // that are turned away by alertsCancelled_, which is why the flag is set first.
    QMetaObject::invokeMethod(IBEvents, &TChangeListener::Stop, Qt::QueuedConnection);
    PASPTIT->ReQuery();
}

void TPASP_TITF::showEvent(QShowEvent* event)
{
    // isWindow() is false once the page sits inside another widget. It then needs its own exit
    // button, while the status bar is for the free-standing window.
    const bool docked = !isWindow();
    StatusBar->setVisible(!docked);
    toolButton2Action_->setVisible(docked);
    QWidget::showEvent(event);
}

void TPASP_TITF::closeEvent(QCloseEvent* event)
{
    // The answer decides both the data and the window. Yes saves and closes, No drops the edit and
    // closes, and Cancel or Escape leaves the edit pending and the window open.
    if (changed()) {
        switch (QMessageBox::question(this, QStringLiteral("Вопрос"), QStringLiteral("Данные были изменены, сохранить?"),
                                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
        case QMessageBox::Yes:
            try {
                SaveActExecute();
            } catch (...) {
                ShowCurrentException(this);
                // After a failed save the event is ignored, so the window stays with the typed
                // values and the user can correct them or choose No.
                event->ignore();
                return;
            }
            break;
        case QMessageBox::No:
            PASPTIT->Cancel();
            break;
        default:
            event->ignore();
            return;
        }
    }
    // Reached only when the window really closes; the refusals above return earlier and leave the
    // listener running.
    IBEvents->Stop();
    setAttribute(Qt::WA_DeleteOnClose);
    QWidget::closeEvent(event);
}

void ShowTitlePage()
{
    // The constructor already opens the row, so FreeMessageWindow runs after the loading. Deletion
    // is left to WA_DeleteOnClose, set in closeEvent, so the pointer must not be used after the
    // window has closed.
    auto* window = new TPASP_TITF;
    FreeMessageWindow();
    ShowWindowModally(window);
}

}   // namespace naturecard
