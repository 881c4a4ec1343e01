/*
 * Shows and edits the categories recorded in NU_ATTR for one payer code. ShowPayerAttributes
 * builds the window, has OpenAttributes run the query and only then enters the modal loop.
 * Insertions and changes go through PickCategory, which lowers guard_ for as long as it writes;
 * the dataset's handlers refuse other new rows, fill in the payer code and commit. Closing the
 * window therefore undoes nothing.
 */
#include "modules/fees/ui/payments/AttribWnd.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/ui/FeeMessages.h"
#include "modules/fees/ui/FeeWait.h"
#include "modules/fees/ui/payments/FTypeWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/data/FieldClasses.h"
#include "platform/text/Exception.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace feecalc {

namespace {

// Size of the calculated NAME field and also the length the looked-up name is cut to, so the two
// must stay equal.
constexpr int NameSize = 50;

}   // namespace

// Builds the controls and the dataset but runs no query; OpenAttributes must follow before there
// are rows to show.
TAttribWnd::TAttribWnd(QWidget* owner, const QString& code) : TVestraForm(owner), code_(code)
{
    setObjectName(QStringLiteral("AttribWnd"));
    setWindowTitle(QStringLiteral("Атрибуты природопользователя"));
    // Read once here, so a later change of FS.ReadOnly does not affect a window that is already
    // built.
    const bool writable = !FS.ReadOnly;
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(bar);
    const auto action = [&](const char* name, const QString& caption, const QKeySequence& key, bool onBar) {
        QAction* created = AddFormAction(this, name, caption, QString(), key);
        if (onBar)
            bar->addAction(created);
        return created;
    };
    AddAct = action("AddAct", QStringLiteral("Ввод"), QKeySequence(Qt::Key_Insert), true);
    ChooseAct = action("ChooseAct", QStringLiteral("Выбор"), QKeySequence(), true);
    FindAct = action("FindAct", QStringLiteral("Поиск"), QKeySequence(Qt::CTRL | Qt::Key_F), true);
    CloseAct = action("CloseAct", QStringLiteral("Назад"), QKeySequence(Qt::ALT | Qt::Key_F4), true);
    // Not on the toolbar: deletion is reached only from the menu or by Ctrl+Delete.
    DelAct = action("DelAct", QStringLiteral("Удалить"), QKeySequence(Qt::CTRL | Qt::Key_Delete), false);
    auto* menu = new QMenuBar(this);
    menu->addMenu(QStringLiteral("Файл"))->addActions({AddAct, ChooseAct, DelAct, FindAct, CloseAct});
    layout->setMenuBar(menu);
    // Search and close stay enabled in read-only mode, since they change no data.
    for (QAction* edit : {AddAct, ChooseAct, DelAct})
        edit->setEnabled(writable);

    Attributes = CreateDataSet();
    Attributes->SetDatabase(&DM->MainDB);
    Attributes->SetTransaction(&DM->MainTR);
    Attributes->Name = QStringLiteral("NU_ATTR");
    Attributes->SetTablename(QStringLiteral("NU_ATTR"));
    Attributes->AutoGen = true;
    // The same restriction is put on the dataset itself, so it does not rest on the disabled
    // actions alone.
    Attributes->CanEdit = Attributes->CanInsert = Attributes->CanDelete = writable;
    // NAME is calculated because the row stores only the category ID; the text comes from
    // PAYMENT_KIND.
    Attributes->AddField<TStringField>(QStringLiteral("NAME"), fkCalculated)->Size = NameSize;
    Attributes->OnCalcFields = [](TDataSet* row) {
        // One query runs for each calculation of a row. A row with ID 7 shows the PAYMENT_KIND
        // name whose ID is 7, cut to its first 50 characters.
        row->FieldByName(QStringLiteral("NAME"))
            ->SetAsString(DM->QueryFirstValue(QStringLiteral("select NAME from PAYMENT_KIND where ID = :ID"),
                                              {row->FieldByName(QStringLiteral("ID"))->AsVariant()})
                              .left(NameSize));
    };
    // rows begun in the grid are cancelled: only a picked category makes one
    Attributes->OnNewRecord = [this](TDataSet*) {
        // PickCategory clears guard_ before its Insert, so that insert passes here while one
        // started elsewhere is aborted.
        if (guard_)
            throw EAbort();
    };
    Attributes->BeforePost = [this](TDataSet* row) {
        // Only a missing code is filled in, so an edited row keeps its own. A new row without it
        // would not match the CODE condition in OpenAttributes.
        if (row->FieldByName(QStringLiteral("CODE"))->IsNull())
            row->FieldByName(QStringLiteral("CODE"))->SetAsString(code_);
    };
    // Each post or deletion is committed at once; the retaining commit keeps the transaction
    // context, so the open rows can still be used.
    Attributes->AfterPost = Attributes->AfterDelete = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    AttributesSource = new TDataSource(Attributes);

    Grid = new TKVGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->ReadOnly = true;
    AddGridColumns(Grid, {
        {"ID", "Код", "Код категории", 60},
        {"NAME", "Категория", "Категория плательщика", 300},
    });
    Grid->SetDataSource(AttributesSource);
    layout->addWidget(Grid, 1);

    // PickCategory rethrows its errors, and Qt does not support exceptions leaving a slot, so the
    // bodies are run through ShowingErrors.
    const auto guarded = [this](auto body) { return ShowingErrors(this, body); };
    connect(AddAct, &QAction::triggered, this, guarded([this] { PickCategory(true); }));
    connect(ChooseAct, &QAction::triggered, this, guarded([this] { PickCategory(false); }));
    connect(DelAct, &QAction::triggered, this, guarded([this] { DeleteAttribute(); }));
    connect(FindAct, &QAction::triggered, this, guarded([this] { Grid->ShowFindDialog(QStringLiteral("Поиск..."), QString()); }));
    connect(CloseAct, &QAction::triggered, this, &QDialog::reject);
    resize(420, 320);
}

void TAttribWnd::OpenAttributes()
{
    // Closing first lets the method be called again to reread the rows. The parameter is set after
    // the SQL text, because that text is what names it.
    Attributes->Close();
    Attributes->SelectSQL().SetText(QStringLiteral("select * from NU_ATTR where CODE = :CODE order by ID"));
    DM->MainTR.EnsureStarted();
    Attributes->Params().ParamByName(QStringLiteral("CODE")).SetValue(code_);
    Attributes->Open();
}

void TAttribWnd::PickCategory(bool insert)
{
    const int chosen = SelectPayerCategory(0, false);
    // -1 means nothing was picked; returning here leaves guard_ up and the rows untouched.
    if (chosen == -1)
        return;
    guard_ = false;
    try {
        if (insert)
            Attributes->Insert();
        else
            Attributes->Edit();
        // Insert has already passed OnNewRecord by now; Post then fires BeforePost, which supplies
        // CODE, and AfterPost, which commits.
        Attributes->FieldByName(QStringLiteral("ID"))->SetAsInteger(chosen);
        Attributes->Post();
    } catch (...) {
        // The guard must go up again on failure too, or the grid could start blank rows
        // afterwards.
        guard_ = true;
        throw;
    }
    guard_ = true;
}

void TAttribWnd::DeleteAttribute()
{
    // With no rows there is no current category to name in the question or to delete.
    if (Attributes->IsEmpty())
        return;
    // The question is the last chance to back out, as AfterDelete commits immediately.
    if (AskYes(this, QStringLiteral("Удалить  ") + Attributes->FieldByName(QStringLiteral("NAME"))->AsString() +
                         QLatin1Char('?'),
               QStringLiteral("Внимание")))
        Attributes->Delete();
}

void ShowPayerAttributes(const QString& code)
{
    if (code.isEmpty())
        return;
    ShowWaitWindow();
    TAttribWnd window(nullptr, code);
    try {
        window.OpenAttributes();
    } catch (...) {
        // Without this a failed query would leave the wait window on screen.
        HideWaitWindow();
        throw;
    }
    // Hidden before exec, which does not return until the dialog is closed.
    HideWaitWindow();
    window.raise();
    window.exec();
}

}   // namespace feecalc
