/*
 * Lets the user choose a document from a list of NORMDOK rows, under a header telling which
 * emission source, and where available which release source and workshop, it is meant for. A row
 * is added by hand through AddDocument and completed in BeforePost, or the current row's code and
 * name are replaced from the classifier by VubActExecute. OKActExecute copies the chosen row's
 * keys into public members before it accepts the dialog, so the caller needs no access to the data
 * set.
 */
#include "modules/air/ui/NormForm.h"

#include "modules/air/core/ClassifierPickers.h"
#include "modules/air/core/DM.h"
#include "modules/air/core/ReleaseSourceRules.h"
#include "modules/air/ui/AirColumns.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/MessageBoxes.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QScopeGuard>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

void addHeaderRow(QGridLayout* grid, int row, const QString& caption, TDataSource* source,
                  std::initializer_list<const char*> fields)
{
    auto* parent = grid->parentWidget();
    grid->addWidget(new QLabel(caption, parent), row, 0);
    int column = 1;
    for (const char* name : fields)
        grid->addWidget(BoundEdit(parent, source, QLatin1String(name)), row, column++);
}

}   // namespace

TNormForm::TNormForm(QObject* caller, TDataSet* releaseSources, TDataSet* emissionSource) : TKvForm(caller)
{
    setObjectName(QStringLiteral("NormForm"));
    setWindowTitle(QStringLiteral("Источники информации"));
    releaseSource_ = new TDataSource(releaseSources);
    emissionSource_ = new TDataSource(emissionSource);
    kvDataSet->SetTablename(QStringLiteral("NORMDOK"));
    kvDataSet->AutoGen = true;
    // Existing rows are closed to editing; VubActExecute lifts this only for its own change.
    kvDataSet->CanEdit = false;
    kvDataSet->SelectSQL().SetText(QStringLiteral("select * from normdok where id=2 order by kod"));
    // lastNum_ is read when the row is posted, not when this handler is set, so it holds the value
    // AddDocument stored just before appending.
    kvDataSet->BeforePost = [this](TDataSet* d) {
        FillNormativeDocumentBeforePost(d, lastNum_);
        BeforePost(d);
    };

    auto* header = new QWidget(DocPanel);
    header->setObjectName(QStringLiteral("HeaderPanel"));
    auto* grid = new QGridLayout(header);
    grid->setContentsMargins(4, 2, 4, 2);
    addHeaderRow(grid, 0, QStringLiteral("Источник выброса"), emissionSource_, {"NIZ", "NKIZ"});
    // The callers' data sets differ: one without NKOB, or without both NZ and NNZ, simply gets no
    // such header row, rather than an edit bound to a field that does not exist.
    if (releaseSources->FindField(QStringLiteral("NKOB")))
        addHeaderRow(grid, 1, QStringLiteral("Источник выделения"), releaseSource_, {"NKOB"});
    if (emissionSource->FindField(QStringLiteral("NZ")) && emissionSource->FindField(QStringLiteral("NNZ")))
        addHeaderRow(grid, 2, QStringLiteral("Цех"), emissionSource_, {"NZ", "NNZ"});
    auto* layout = static_cast<QVBoxLayout*>(DocPanel->layout());
    layout->insertWidget(layout->indexOf(DBGrid), header);

    AddGridColumn(DBGrid, QStringLiteral("NUM"), QStringLiteral("Код"))->SetWidth(60);
    AddGridColumn(DBGrid, QStringLiteral("NAME"), QStringLiteral("Наименование"))->SetWidth(400);
    NameMemo = new TDBMemo(DocPanel);
    NameMemo->setObjectName(QStringLiteral("NameMemo"));
    NameMemo->SetDataSource(DataSource);
    NameMemo->SetDataField(QStringLiteral("NAME"));
    NameMemo->setFixedHeight(64);
    layout->insertWidget(layout->indexOf(DBGrid) + 1, new QLabel(QStringLiteral("Полное наименование"), DocPanel));
    // The offset is 2 because the label inserted just before already took the place directly under
    // the list.
    layout->insertWidget(layout->indexOf(DBGrid) + 2, NameMemo);

    VubAct = new QAction(QStringLiteral("Выбор НМД"), this);
    VubAct->setObjectName(QStringLiteral("VubAct"));
    VubAct->setToolTip(QStringLiteral("Выбор нормативно-методической документации"));
    VubAct->setShortcut(QKeySequence(Qt::Key_F5));
    OKAct = new QAction(QStringLiteral("Выбор"), this);
    OKAct->setObjectName(QStringLiteral("OKAct"));
    RefrechAct = new QAction(QStringLiteral("Обновить"), this);
    RefrechAct->setVisible(false);
    for (QAction* action : {VubAct, OKAct}) {
        // Adding the action to the form itself, not only to the tool bar, keeps its shortcut
        // working when the tool bar is hidden.
        addAction(action);
        ToolBar2->addAction(action);
        action->setEnabled(!ReadOnlyMode);
    }
    ToolBar2->addAction(AddAct);
    // The handler already connected to this form has to go first, otherwise one click would run
    // both it and AddDocument.
    disconnect(AddAct, &QAction::triggered, this, nullptr);
    connect(AddAct, &QAction::triggered, this, ShowingErrors(this, [this] { AddDocument(); }));
    connect(VubAct, &QAction::triggered, this, ShowingErrors(this, [this] { VubActExecute(); }));
    connect(OKAct, &QAction::triggered, this, ShowingErrors(this, [this] { OKActExecute(); }));
    DBGrid->OnDblClick = [this](QObject*) {
        if (OKAct->isEnabled())
            OKAct->trigger();
    };
    FormCreate();
    setWindowState(windowState() & ~Qt::WindowMaximized);
    resize(700, 480);
}

// The bound edits are detached before the two sources are deleted, as they would otherwise point
// to freed objects. Only the TDataSource wrappers belong to this form; the data sets behind them
// remain the caller's.
TNormForm::~TNormForm()
{
    DetachDataControls(this);
    delete releaseSource_;
    delete emissionSource_;
}

// The list is ordered by kod, so the last row is the one with the highest KOD. If its NUM is 7,
// lastNum_ becomes 7; an empty list gives 0. BeforePost hands this value on when the new row is
// stored.
void TNormForm::AddDocument()
{
    kvDataSet->Last();
    lastNum_ = kvDataSet->IsEmpty() ? 0 : kvDataSet->FieldByName(QStringLiteral("NUM"))->AsInteger();
    kvDataSet->Append();
}

void TNormForm::VubActExecute()
{
    QString code;
    SelectWithShowIST(QStringLiteral("NORMDOK"), 0, code);
    // An empty code means nothing was picked, and an empty list has no row to overwrite; in both
    // cases the list stays unchanged.
    if (code.isEmpty() || kvDataSet->IsEmpty())
        return;
    QString name;
    DM->GetQuerySQL(QStringLiteral("select NAME from klnmdn where KOD = :KOD"), name, {code.toInt()});
    kvDataSet->CanEdit = true;
    // The guard closes the list to editing again even if Edit or Post throws.
    const auto restore = qScopeGuard([this] { kvDataSet->CanEdit = false; });
    kvDataSet->Edit();
    kvDataSet->FieldByName(QStringLiteral("KODKL"))->SetAsInteger(code.toInt());
    kvDataSet->FieldByName(QStringLiteral("NAME"))->SetAsString(name);
    kvDataSet->Post();
}

// The dialog is accepted even when there is no row to choose: ChosenKod is then 0 and ChosenKodKl
// an invalid QVariant.
void TNormForm::OKActExecute()
{
    const bool open = kvDataSet->Active() && !kvDataSet->IsEmpty();
    ChosenKod = open ? kvDataSet->FieldByName(QStringLiteral("KOD"))->AsInteger() : 0;
    ChosenKodKl = open ? kvDataSet->FieldByName(QStringLiteral("KODKL"))->AsVariant() : QVariant();
    accept();
}

bool ChooseNormativeDocument(QObject* caller, TDataSet* releaseSources, TDataSet* emissionSource, int& document)
{
    QPointer<TNormForm> chooser = new TNormForm(caller, releaseSources, emissionSource);
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    const bool chosen = chooser->exec() == QDialog::Accepted && chooser;
    if (chosen)
        document = chooser->ChosenKod;
    return chosen;
}
