/*
 * Shows one table of actions in a grid where rows are added, deleted, given pictures and, in
 * picker use, chosen. The constructor wires the data set's events, the actions and the grid, and
 * opens the query last. Posts and deletions are committed at once on the caller's transaction, so
 * closing the window undoes nothing. The choice travels through ChosenCode, which PickSetUpAction
 * reads after the modal loop ends.
 */
#include "shared/forms/SetUpActionsWnd.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/data/ModuleSettings.h"
#include "shared/forms/ColumnStatusBar.h"
#include "shared/forms/ErrorMessageBox.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/ShowHelp.h"
#include "shared/forms/WaitWindow.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/db/IBTransaction.h"
#include "platform/text/Exception.h"
#include "platform/ui/MessageBoxes.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QResizeEvent>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Closing the box or pressing Esc counts as Cancel, so the row stays unless Yes is pressed.
bool AskDelete(QWidget* parent, const QString& name)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос..."), QStringLiteral("Удалить ") + name + QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    return box.exec() == QMessageBox::Yes;
}

QString Field(TDataSet* d, const char* name)
{
    return d->FieldByName(QString::fromLatin1(name))->AsString();
}

// An index into the column list given to AddGridColumns, as NameColumn is; reordering that list
// means changing both.
constexpr int PictureColumn = 0;

}   // namespace

TSetUpActionsWnd::TSetUpActionsWnd(const TActionSetUp& setUp) : TVestraForm(nullptr)
{
    // The table names the caller's variant; no other table is opened.
    if (setUp.Table != QLatin1String("DOCS_ACTIONS") && setUp.Table != QLatin1String("ZARODAD_ACTIONS"))
        throw Exception(QStringLiteral("Неизвестная таблица действий ") + setUp.Table);
    setObjectName(QStringLiteral("SetUpActionsWnd"));
    setWindowTitle(setUp.Caption);
    Data = std::make_unique<TkvIBDataSet>(setUp.Database, setUp.Transaction);
    Data->SetTablename(setUp.Table);
    Data->AutoGen = true;
    Data->PostAfterEdit = true;
    Data->ForcedRefresh = true;
    // Without a NextCode function a new row starts with code 0.
    Data->OnNewRecord = [next = setUp.NextCode](TDataSet* d) {
        d->FieldByName(QStringLiteral("ID"))->SetAsInteger(next ? next() : 0);
    };
    // a code typed that another action has
    Data->OnPostError = DuplicateKeyPostHandler(this, QStringLiteral("Такой код уже есть в списке"));
    // The handlers keep the pointer itself, not setUp, so the transaction must outlive the window.
    TIBTransaction* transaction = setUp.Transaction;
    Data->AfterPost = [this, transaction](TDataSet*) {
        // CommitRetaining makes the change permanent but keeps the transaction's context, so the
        // open list need not be queried again.
        transaction->CommitRetaining();
        CountPanel->setText(QString::number(Data->RecordCount()));
        if (Data->RecordCount() > 1)
            ResizeColumns();
    };
    Data->AfterDelete = [this, transaction](TDataSet*) {
        transaction->CommitRetaining();
        CountPanel->setText(QString::number(Data->RecordCount()));
        if (Data->RecordCount() < 2)
            ResizeColumns();
    };
    DataSource = std::make_unique<TDataSource>(Data.get());

    // Wraps a slot in ShowingErrors before connecting it, so an exception such as the one
    // SetPicture throws is handled there and not left to Qt's event loop.
    const auto on = [this](QAction* action, auto slot) {
        connect(action, &QAction::triggered, this, ShowingErrors(this, slot));
        return action;
    };
    SelectAct = on(AddFormAction(this, "SelectAct", QStringLiteral("Выбор")), [this] {
        // An empty list leaves the choice empty, the same answer as closing without choosing.
        ChosenCode = Data->IsEmpty() ? QString() : Field(Data.get(), "ID");
        close();
    });
    AddAct = on(AddFormAction(this, "AddAct", QStringLiteral("Ввод")), [this] { Data->Append(); });
    AddAct->setShortcut(Qt::Key_Insert);
    DelAct = on(AddFormAction(this, "DelAct", QStringLiteral("Удалить")), [this] {
        // The focus test keeps Ctrl+Delete from deleting a row while another control of the window
        // is in use.
        if (!Data->IsEmpty() && KVGrid->hasFocus() && AskDelete(this, Field(Data.get(), "NAME")))
            Data->Delete();
    });
    DelAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    PictureAct = on(AddFormAction(this, "PictureAct", QStringLiteral("Изображение")), [this] {
        const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Выберите условное изображение"), QString(),
                                                          QStringLiteral("BitMap image (*.bmp)"));
        if (!file.isEmpty())
            SetPicture(file);
    });
    FindAct = on(AddFormAction(this, "FindAct", QStringLiteral("Поиск")),
                 [this] { KVGrid->ShowFindDialog(QStringLiteral("Поиск...")); });
    FindAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    CloseAct = on(AddFormAction(this, "CloseAct", QStringLiteral("Назад")), [this] {
        // A row still being edited is posted first, which also commits it through AfterPost. If
        // Post throws, close is not reached and the window stays open with the row.
        if (Data->State() == dsEdit || Data->State() == dsInsert)
            Data->Post();
        close();
    });
    CloseAct->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    HelpAct = AddFormAction(this, "HelpAct", QStringLiteral("Помощь"), QString(), Qt::Key_F1);
    if (!setUp.HelpFile.isEmpty())
        connect(HelpAct, &QAction::triggered, this, [file = ProgramPath + setUp.HelpFile, topic = setUp.HelpTopic] {
            OpenHelpFile(file, topic);
        });

    auto* column = new QVBoxLayout(this);
    auto* top = new QToolBar(this);
    top->setObjectName(QStringLiteral("TopBar"));
    QMenu* file = AddMenuButton(this, top, QStringLiteral("Файл"));
    file->addActions({AddAct, SelectAct});
    file->addSeparator();
    file->addAction(DelAct);
    file->addSeparator();
    file->addActions({PictureAct, FindAct});
    file->addSeparator();
    file->addAction(CloseAct);
    top->addAction(HelpAct);
    if (!setUp.Picker)   // the list without a choice closes from its top bar too
        top->addAction(CloseAct);
    column->addWidget(top);
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBar"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addActions({SelectAct, AddAct, PictureAct, FindAct, CloseAct});
    column->addWidget(bar);
    KVGrid = new TKVGrid(this);
    KVGrid->setObjectName(QStringLiteral("KVGrid"));
    AddGridColumns(KVGrid, {{"", "", "Условное изображение", 20},
                            {"ID", setUp.TitledCode ? "Код" : "ID", "Код операции", 80},
                            {"NAME", "Наименование", "Наименование операции", 300}});
    KVGrid->SetDataSource(DataSource.get());
    // a picture that cannot be read leaves its cell blank
    KVGrid->OnDrawColumnCell = [this](QObject*, QPainter& painter, const QRect& rect, int dataCol, TColumn*,
                                      TGridDrawState) {
        // A closed or empty data set has no row to take a picture from.
        if (dataCol != PictureColumn || !Data->Active() || Data->IsEmpty())
            return;
        const QImage picture = QImage::fromData(Data->FieldByName(QStringLiteral("IMAGE"))->AsBytes());
        // The picture is drawn in its own size, two pixels right and one down from the cell's
        // corner: a cell at (0, 20) gets it at (2, 21).
        if (!picture.isNull())
            painter.drawImage(rect.topLeft() + QPoint(2, 1), picture);
    };
    // A picture needs a row with a code to belong to, so the action follows the current row on
    // each scroll and on opening.
    const auto enablePicture = [this](TDataSet*) { PictureAct->setEnabled(!Data->IsEmpty() && !Field(Data.get(), "ID").isEmpty()); };
    const auto countRows = [this](TDataSet*) { CountPanel->setText(QString::number(Data->RecordCount())); };
    Data->AfterScroll = enablePicture;
    Data->AfterOpen = [enablePicture, countRows](TDataSet* d) {
        enablePicture(d);
        countRows(d);
    };
    connect(KVGrid, &QAbstractItemView::doubleClicked, this, [this] {
        if (SelectAct->isEnabled())
            SelectAct->trigger();
    });
    column->addWidget(KVGrid, 1);
    column->addWidget(NewColumnStatusBar(this, ColumnPanel, &CountPanel));
    // Disabling matters besides hiding: the double click tests isEnabled before it triggers the
    // choice.
    if (!setUp.Picker) {
        SelectAct->setVisible(false);
        SelectAct->setEnabled(false);
    }
    Data->SelectSQL().SetText(QStringLiteral("select * from %1 order by ID").arg(setUp.Table));
    // Opening comes last because AfterOpen writes to CountPanel and PictureAct, which must exist
    // by then.
    Data->Open();
}

// Does nothing when the file is missing or cannot be opened, or the list is empty. The bytes are
// decoded as a test before Edit, so a refused file leaves the row untouched. The field receives
// the file's bytes as they are, and Post commits them through AfterPost.
void TSetUpActionsWnd::SetPicture(const QString& fileName)
{
    QFile file(fileName);
    if (!QFileInfo::exists(fileName) || Data->IsEmpty() || !file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    if (QImage::fromData(bytes).isNull())
        throw Exception(QStringLiteral("Файл %1 не является изображением").arg(fileName));
    Data->Edit();
    Data->FieldByName(QStringLiteral("IMAGE"))->SetAsBytes(bytes);
    Data->Post();
    // The cell is painted by OnDrawColumnCell, so a repaint is requested to show the new picture.
    KVGrid->viewport()->update();
}

void TSetUpActionsWnd::ResizeColumns()
{
    // The grid pointer is null until the constructor creates the grid.
    if (KVGrid)
        StretchColumn(KVGrid, NameColumn, 14);
}

void TSetUpActionsWnd::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    ResizeColumns();
}

TSetUpActionsWnd::~TSetUpActionsWnd()
{
    // The members Data and DataSource are destroyed before the base class deletes its child
    // widgets, the grid among them. Detaching here keeps the grid from holding a freed data source
    // in between.
    KVGrid->SetDataSource(nullptr);
}

int ShowSetUpActions(const TActionSetUp& setUp)
{
    QPointer<QWidget> wait = BuildWaitWindow(SearchingDataText);
    TSetUpActionsWnd window(setUp);
    // The choice is switched off here even when setUp.Picker is true, as this function has no code
    // to return.
    window.SelectAct->setVisible(false);
    window.SelectAct->setEnabled(false);
    FreeWaitForm(wait);
    window.ShowModal();
    return 0;
}

QString PickSetUpAction(const TActionSetUp& setUp, const QString& currentCode)
{
    QPointer<QWidget> wait = BuildWaitWindow(SearchingDataText);
    TSetUpActionsWnd window(setUp);
    // Done after construction because the constructor opens the list. The result is ignored, so a
    // code missing from the table is no error.
    if (!currentCode.isEmpty())
        window.Data->Locate(QStringLiteral("ID"), currentCode, {});
    FreeWaitForm(wait);
    window.ShowModal();
    return window.ChosenCode;
}
