/*
 * Builds the frame shared by section windows and the steps that load and save their project row. A
 * subclass fills Body and the tool bars, hooks its data set with TrackProjectRow and loads it with
 * OpenProjectRow. Pending edits leave through FinishEditing on both ways of closing, and a post
 * then passes through FillNewProjectRow, the commit and the journal record. The connection comes
 * from the shared DM, which must exist before CreateWasteDataSet runs, and the enterprise, region
 * and year come from WS.
 */
#include "modules/waste/ui/project/ProjectSectionWnd.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/ShowHelp.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Params.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGridColumns.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace waste {

TProjectSectionWnd::TProjectSectionWnd(QObject* owner, const QString& projectId, const QString& caption)
    : TVestraForm(owner), ProjectId(projectId)
{
    setWindowTitle(caption);
    QVBoxLayout* content = CreateDocPanel();
    FileToolBar = new QToolBar(DocPanel);
    FileToolBar->setObjectName(QStringLiteral("FileToolBar"));
    content->addWidget(FileToolBar);
    StaticText = new QLabel(caption, DocPanel);
    StaticText->setObjectName(QStringLiteral("StaticText"));
    StaticText->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StaticText->setAlignment(Qt::AlignCenter);
    StaticText->hide();
    content->addWidget(StaticText);
    ToolBar = new QToolBar(DocPanel);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    content->addWidget(ToolBar);
    Body = new QVBoxLayout;
    Body->setContentsMargins(4, 4, 4, 4);
    content->addLayout(Body, 1);
    StatusBar = new QStatusBar(DocPanel);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    content->addWidget(StatusBar);

    CloseAct = new QAction(QStringLiteral("Назад"), this);
    CloseAct->setObjectName(QStringLiteral("CloseAct"));
    CloseAct->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    // A docked window is deleted without a close event, so the pending edit has to be posted here;
    // the other branch leaves that to closeEvent. deleteLater rather than delete, because this
    // slot runs inside a signal of an action that the window itself owns.
    connect(CloseAct, &QAction::triggered, this, [this] {
        if (Docked()) {
            FinishEditing();
            deleteLater();
        } else {
            close();
        }
    });
    HelpAct = new QAction(QStringLiteral("Помощь"), this);
    HelpAct->setObjectName(QStringLiteral("HelpAct"));
    HelpAct->setShortcut(Qt::Key_F1);
    // HelpTopic is read when the action fires, so a subclass can set it in its own constructor,
    // after this one has finished.
    connect(HelpAct, &QAction::triggered, this,
            [this] { ShowHelp(QStringLiteral("ud_waste_limit.chm"), HelpTopic); });
    addAction(HelpAct);
}

TProjectSectionWnd::~TProjectSectionWnd() = default;

// Call it after the subclass has added its tools, since the separator and button go to the end of
// the bar. The QAction returned by addWidget is kept because Qt shows and hides a tool bar's
// widget through that action, not through the widget.
void TProjectSectionWnd::AddCloseButton()
{
    ToolBar->addSeparator();
    auto* button = new QToolButton(ToolBar);
    button->setObjectName(QStringLiteral("CloseButton"));
    button->setDefaultAction(CloseAct);
    closeButton_ = ToolBar->addWidget(button);
    closeButton_->setVisible(Docked());
}

// The column list is pasted into the SQL text, so it must come from code and not from input; the
// values are bound as parameters. With columns "ID, YEAR_" and a project id the query reads
// "select ID, YEAR_ from LIM_TIT where ID = :pID". A set hooked by TrackProjectRow needs ID and
// YEAR_ among the columns, because the journal step looks both up by name.
void TProjectSectionWnd::OpenProjectRow(TkvIBDataSet* set, const QString& columns)
{
    set->Close();
    set->SetTablename(QStringLiteral("LIM_TIT"));
    set->AutoGen = true;
    set->CanEdit = set->CanInsert = set->CanDelete = !WS.ReadOnly;
    if (!ProjectId.isEmpty()) {
        set->SelectSQL().SetText(QStringLiteral("select %1 from LIM_TIT where ID = :pID").arg(columns));
        set->Params().ParamByName(QStringLiteral("pID")).SetAsString(ProjectId);
    } else {
        // This branch can return several rows, as REG is matched as a prefix: a region of "77"
        // also finds rows with "7701".
        set->SelectSQL().SetText(
            QStringLiteral("select %1 from LIM_TIT where KODP = :pKODP and YEAR_ = :pYEAR and REG starting with :pREG")
                .arg(columns));
        set->Params().ParamByName(QStringLiteral("pKODP")).SetAsString(WS.Kodp);
        set->Params().ParamByName(QStringLiteral("pYEAR")).SetAsInteger(WS.Year);
        set->Params().ParamByName(QStringLiteral("pREG")).SetAsString(WS.Region);
    }
    set->Open();
    set->FetchAll();
}

TDBEdit* TProjectSectionWnd::AddFieldEdit(QFormLayout* form, TDataSource* source, const QString& label,
                                          const QString& field)
{
    auto* edit = new TDBEdit(DocPanel);
    edit->setObjectName(field + QStringLiteral("Edit"));
    edit->SetDataSource(source);
    edit->SetDataField(field);
    form->addRow(label, edit);
    return edit;
}

void TProjectSectionWnd::TrackProjectRow(TkvIBDataSet* set, const QString& notePrefix)
{
    set->Name = QStringLiteral("LIM_TIT");
    set->BeforePost = FillNewProjectRow;
    // The prefix is captured by value because the handler outlives this call. The commit comes
    // first, so the journal record is written only once the row's change has been committed;
    // CommitRetaining keeps the transaction context, so open data sets stay usable.
    const auto journal = [notePrefix](TDataSet* changed) {
        DM->MainTR.CommitRetaining();
        DM->WriteJournalRecord(notePrefix + changed->FieldByName(QStringLiteral("YEAR_"))->AsString(),
                               QStringLiteral("5033"), QStringLiteral("LIM_TIT"),
                               changed->FieldByName(QStringLiteral("ID"))->AsString(), 0);
    };
    set->AfterPost = journal;
    set->AfterDelete = journal;
}

void TProjectSectionWnd::DockedModeChanged(bool docked)
{
    FileToolBar->setVisible(!docked);
    StatusBar->setVisible(!docked);
    StaticText->setVisible(docked);
    // Null until AddCloseButton has run, and it stays null in a window that never calls it.
    if (closeButton_)
        closeButton_->setVisible(docked);
}

// The edit is posted while the window is still whole. It can't wait for the destructor of this
// class, where the virtual call would no longer reach the subclass's FinishEditing.
void TProjectSectionWnd::closeEvent(QCloseEvent* event)
{
    FinishEditing();
    TVestraForm::closeEvent(event);
}

TkvIBDataSet* CreateWasteDataSet(TVestraForm* window)
{
    TkvIBDataSet* set = window->CreateDataSet();
    set->SetDatabase(&DM->MainDB);
    set->SetTransaction(&DM->MainTR);
    return set;
}

// An inactive set or one that is only being browsed is left alone, so this can be called
// repeatedly: after a successful post the state is no longer dsEdit or dsInsert.
void PostPendingEdit(TDataSet* set)
{
    if (set->Active() && (set->State() == dsEdit || set->State() == dsInsert))
        set->Post();
}

// Runs before every post, not just the first. A filled ID marks an existing row, which keeps its
// ID, enterprise, region and year; a set without an ID column is left untouched. The other three
// columns are optional and skipped when the query did not select them. The values are those
// OpenProjectRow filters by when it has no project id, so the new row is found again that way.
void FillNewProjectRow(TDataSet* set)
{
    TField* id = set->FindField(QStringLiteral("ID"));
    if (!id || !id->IsNull())
        return;
    id->SetAsString(DM->NewId());
    if (TField* kodp = set->FindField(QStringLiteral("KODP")))
        kodp->SetAsString(WS.Kodp);
    if (TField* region = set->FindField(QStringLiteral("REG")))
        region->SetAsString(WS.Region);
    if (TField* year = set->FindField(QStringLiteral("YEAR_")))
        year->SetAsInteger(WS.Year);
}

}   // namespace waste
