/*
 * Builds a captioned panel with a grid and a three-button toolbar over one dataset, and keeps the
 * rows tied to a single calculation. The constructor only wires things up; Open sets the
 * calculation id and reads the rows. Buttons, Enter key and a timer work from the same state:
 * whether rows exist or one is being inserted.
 */
#include "modules/methods/ui/DetailRows.h"

#include "modules/methods/core/BookData.h"
#include "modules/methods/ui/OlderGrid.h"
#include "modules/methods/ui/SprKl.h"

#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"

#include <QAction>
#include <QMessageBox>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace methodbook {

TDetailRows::TDetailRows(QWidget* owner, const QString& caption, const QString& select, const QString& table,
                         const std::vector<std::pair<QString, QString>>& columns)
    : Data(NewBookDataSet(select, table)), owner_(owner)
{
    Source = new TDataSource(Data.get());
    auto* body = new QWidget(owner);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    Grid = NewOlderGrid(body, "DetailGrid", Source, columns);
    layout->addWidget(Grid, 1);
    auto* bar = new QToolBar(body);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    AddAct = bar->addAction(QStringLiteral("Добавить"));
    ChooseAct = bar->addAction(QStringLiteral("Выбор"));
    DelAct = bar->addAction(QStringLiteral("Удалить"));
    layout->addWidget(bar);
    Panel = CaptionedPanel(owner, caption, body);
    QObject::connect(AddAct, &QAction::triggered, owner, [this] {
        Grid->setFocus();
        Data->Append();
        Grid->ShowLookupList();
    });
    // A first row that has been appended but not posted still gets the picker, which is why
    // dsInsert is tested beside HasRows.
    QObject::connect(ChooseAct, &QAction::triggered, owner, [this] {
        if (!HasRows() && Data->State() != dsInsert)
            return;
        Grid->setFocus();
        Grid->ShowLookupList();
    });
    QObject::connect(DelAct, &QAction::triggered, owner, [this] { DeleteCurrent(); });
    // While a cell editor is open, Enter does not bring up the picker.
    RunOnKeys(
        Grid, {Qt::Key_Return, Qt::Key_Enter, QKeyCombination(Qt::KeypadModifier, Qt::Key_Enter)},
        [this] { return !Grid->EditorMode() && HasRows(); }, [this] { Grid->ShowLookupList(); });
    // Button states are polled every 300 ms rather than driven by dataset events, so they may lag
    // a change by that long.
    auto* idle = new QTimer(Panel);
    QObject::connect(idle, &QTimer::timeout, Panel, [this] {
        const bool rows = HasRows() || Data->State() == dsInsert;
        ChooseAct->setEnabled(rows && !Grid->ReadOnly);
        DelAct->setEnabled(rows);
    });
    idle->start(300);
}

TDetailRows::~TDetailRows()
{
    // Data is a member and outlives this body, so the source attached to it is deleted first.
    Data->Close();
    delete Source;
}

void TDetailRows::Open(std::int64_t calculationId)
{
    // Installed before the rows are opened, and replaced by every Open, so new rows take the
    // latest id. An ID already set is kept.
    Data->BeforePost = [calculationId](TDataSet* row) {
        if (TField* id = row->FindField(QStringLiteral("ID")); id && id->IsNull())
            id->SetAsVariant(QVariant::fromValue<qlonglong>(calculationId));
    };
    OpenWithParams(Data.get(), {{QStringLiteral("ID"), QVariant::fromValue<qlonglong>(calculationId)}});
}

void TDetailRows::ReadAgainAfterPost(const QString& key)
{
    Data->AfterPost = [this, key](TDataSet* row) {
        CommitRetaining(row);
        ReadAgain(key);
    };
}

void TDetailRows::ReadAgain(const QString& key)
{
    // The key is read before ReQuery, since the cursor's place is lost when the rows are read
    // again.
    const QVariant value = Data->FieldByName(key)->AsVariant();
    Data->ReQuery();
    Data->Locate(key, value, {});
}

void TDetailRows::PostPending()
{
    try {
        if (IsEditing(Data.get()))
            Data->Post();
    } catch (...) {
    }
}

void TDetailRows::DeleteCurrent()
{
    if (!HasRows() && Data->State() != dsInsert)
        return;
    const QMessageBox::StandardButtons buttons =
        DeleteCanCancel ? QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel : QMessageBox::Yes | QMessageBox::No;
    if (QMessageBox::question(owner_, DeleteCaption, DeleteQuestion, buttons) != QMessageBox::Yes)
        return;
    // An unposted row exists only in the dataset, so cancelling the insert is enough to drop it.
    if (Data->State() == dsInsert)
        Data->Cancel();
    else
        Data->Delete();
}

}   // namespace methodbook
