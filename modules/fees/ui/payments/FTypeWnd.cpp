/*
 * Loads the PAYMENT_KIND table into an editable grid and answers with one category code, or with a
 * marker that several codes are marked. SelectPayerCategory is the way in: it builds the window,
 * fills it through OpenKinds, runs it modally and reads ChosenCode. Edits go through the one
 * dataset Kinds, whose post and delete handlers commit at once, so there is no separate save step.
 * Marks are not stored in the table: they live in the global MarkedCategories list, which the cell
 * painter, ToggleMark and Choose share.
 */
#include "modules/fees/ui/payments/FTypeWnd.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/ui/FeeMessages.h"
#include "modules/fees/ui/FeeWait.h"
#include "modules/fees/ui/payments/PaymentHelp.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"
#include "shared/maps/ObjParam.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QColorDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QToolBar>
#include <QVBoxLayout>

namespace feecalc {

// While this is null there is nothing to mark in: IsMarked answers false, ToggleMark returns early
// and Choose falls back to the current row.
QStringList* MarkedCategories = nullptr;

namespace {

// Positions in the column list given to AddGridColumns in the constructor. The painter, the double
// click and the width calculation compare against these numbers, so a column added or moved there
// has to be added or moved here too.
enum Column { MarkColumn, CodeColumn, NameColumn, IncludeColumn, GroupColumn };
constexpr int MarkWidth = 16;
constexpr int NameMargin = 18;
const QString IncludedLegend = QStringLiteral("- включать суммы по данной категории в итоговые суммы");
const QString ExcludedLegend = QStringLiteral("- не включать суммы по данной категории в итоговые суммы");

int ComponentOf(const QString& text)
{
    return text.trimmed().toInt();   // 0 for what does not parse
}

}   // namespace

// A comma selects the component form: "255,128,0" gives red 255, green 128, blue 0, and a missing
// or unreadable component counts as 0. A component above 255 makes the QColor invalid, which the
// grid treats like an empty text and keeps its own colour. Without a comma the text is read as one
// number, and unreadable text goes on as 0.
QColor CategoryColor(const QString& text)
{
    if (text.contains(QLatin1Char(','))) {
        const QStringList parts = text.split(QLatin1Char(','));
        return QColor(ComponentOf(parts.value(0)), ComponentOf(parts.value(1)), ComponentOf(parts.value(2)));
    }
    if (text.trimmed().isEmpty())
        return {};
    return ColorFromStored(text.trimmed().toInt());
}

TFTypeWnd::TFTypeWnd(QWidget* owner, bool markMode) : TVestraForm(owner), MarkMode(markMode)
{
    setObjectName(QStringLiteral("FTypeWnd"));
    setWindowTitle(QStringLiteral("Категории природопользователей"));
    const bool writable = !FS.ReadOnly;
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(bar);
    const auto action = [&](const char* name, const QString& caption, const QKeySequence& key = {}) {
        QAction* created = AddFormAction(this, name, caption, QString(), key);
        bar->addAction(created);
        return created;
    };
    ChooseAct = action("ChooseAct", QStringLiteral("Выбор"));
    AddAct = action("AddAct", QStringLiteral("Ввод"), QKeySequence(Qt::Key_Insert));
    IncludeAct = action("IncludeAct", QStringLiteral("Включать"));
    MarkAct = action("MarkAct", QStringLiteral("Отметить"));
    BackColorAct = action("BackColorAct", QStringLiteral("Фон"));
    FontColorAct = action("FontColorAct", QStringLiteral("Шрифт"));
    CloseAct = action("CloseAct", QStringLiteral("Назад"), QKeySequence(Qt::ALT | Qt::Key_F4));
    DelAct = AddFormAction(this, "DelAct", QStringLiteral("Удалить"), QString(), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    QAction* help = AddFormAction(this, "HelpAct", QStringLiteral("Помощь"), QString(), QKeySequence(Qt::Key_F1));
    for (QAction* edit : {AddAct, DelAct, IncludeAct, BackColorAct, FontColorAct})
        edit->setEnabled(writable);
    auto* menu = new QMenuBar(this);
    QMenu* file = menu->addMenu(QStringLiteral("Файл"));
    file->addActions({AddAct, DelAct, CloseAct});
    menu->addAction(help);
    layout->setMenuBar(menu);
    MarkAct->setVisible(MarkMode);
    MarkAct->setEnabled(MarkMode);

    Kinds = CreateDataSet();
    Kinds->SetDatabase(&DM->MainDB);
    Kinds->SetTransaction(&DM->MainTR);
    Kinds->Name = QStringLiteral("PAYMENT_KIND");
    Kinds->SetTablename(QStringLiteral("PAYMENT_KIND"));
    Kinds->AutoGen = true;
    Kinds->CanEdit = Kinds->CanInsert = Kinds->CanDelete = writable;
    // Each posted row is committed straight away. The retaining commit keeps the transaction and
    // the open list usable, but it also makes permanent whatever else is pending in the shared
    // main transaction.
    Kinds->AfterPost = [this](TDataSet* set) {
        DM->MainTR.CommitRetaining();
        if (set->RecordCount() == 2)
            fitNameColumn();
    };
    Kinds->AfterDelete = [this](TDataSet* set) {
        DM->MainTR.CommitRetaining();
        if (set->RecordCount() == 1)
            fitNameColumn();
    };
    // The button's caption depends on the current row's NOT_COUNT, so it is recomputed on each
    // move.
    Kinds->AfterScroll = [this](TDataSet*) { UpdateIncludeAction(true); };
    KindsSource = new TDataSource(Kinds);

    Grid = new TKVGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->ReadOnly = !writable;
    AddGridColumns(Grid, {
        {"", "", "Отметка", MarkWidth},
        {"ID", "Код", "Код", 70},
        {"NAME", "Наименование категории", "Наименование категории", 250},
        {"", "", "Включать в итоговые суммы", 20},
        {"GRP", "Группа", "Номер группы, от 1 до 4-х", 50},
    });
    // The column is hidden rather than left out, so the Column numbers hold in both modes.
    Grid->Column(MarkColumn)->SetVisible(MarkMode);
    // The group cannot be typed; it is set through the ellipsis button or a double click, both of
    // which open the menu of four groups and so keep GRP within 1 to 4.
    Grid->Column(GroupColumn)->SetReadOnly(true);
    Grid->Column(GroupColumn)->ButtonStyle = cbsEllipsis;
    Grid->SetDataSource(KindsSource);
    // Paints the two columns that have no field behind them. The include column shows the reverse
    // of NOT_COUNT: only "1" excludes, so a null or any other value is drawn as a tick.
    Grid->OnDrawColumnCell = [this](QObject*, QPainter& painter, const QRect& rect, int dataCol, TColumn*,
                                    TGridDrawState) {
        if ((dataCol != MarkColumn && dataCol != IncludeColumn) || !Kinds->Active() || Kinds->IsEmpty())
            return;
        const bool on = dataCol == MarkColumn ? IsMarked(Kinds->FieldByName(QStringLiteral("ID"))->AsString())
                                              : Kinds->FieldByName(QStringLiteral("NOT_COUNT"))->AsString() != QLatin1String("1");
        painter.drawText(rect, Qt::AlignCenter, on ? QStringLiteral("✓") : QStringLiteral("–"));
    };
    // The selected cell keeps the grid's highlight colours; otherwise they would be lost under the
    // category's own. Each colour is replaced only when the stored text gives a valid one.
    Grid->OnGetCellParams = [this](QObject*, TField*, QFont&, QColor& fontColor, QColor& background, bool highlight) {
        if (highlight || !Kinds->Active() || Kinds->IsEmpty())
            return;
        const QColor font = CategoryColor(Kinds->FieldByName(QStringLiteral("FONTCOLOR"))->AsString());
        const QColor back = CategoryColor(Kinds->FieldByName(QStringLiteral("COLOR"))->AsString());
        if (font.isValid())
            fontColor = font;
        if (back.isValid())
            background = back;
    };
    layout->addWidget(Grid, 1);
    auto* legend = new QLabel(QStringLiteral("Легенда:\n✓ ") + IncludedLegend + QStringLiteral("\n– ") + ExcludedLegend, this);
    legend->setObjectName(QStringLiteral("LegendLabel"));
    layout->addWidget(legend);

    GroupMenu = new QMenu(this);
    GroupMenu->setObjectName(QStringLiteral("GroupMenu"));
    const QStringList groups = {QStringLiteral("Первая группа"), QStringLiteral("Вторая группа"),
                                QStringLiteral("Третья группа"), QStringLiteral("Четвертая группа")};
    // The index is captured by value because the slot runs long after the loop; 0 to 3 become
    // groups 1 to 4.
    for (int i = 0; i < groups.size(); ++i)
        connect(GroupMenu->addAction(groups[i]), &QAction::triggered, this,
                ShowingErrors(this, [this, i] { SetGroup(i + 1); }));
    // The read-only check sits here, since SetGroup itself does not test it.
    const auto showGroupMenu = [this] {
        if (!FS.ReadOnly)
            GroupMenu->popup(Grid->mapToGlobal(Grid->rect().center()));
    };
    Grid->OnEditButtonClick = [showGroupMenu](QObject*) { showGroupMenu(); };
    Grid->OnDblClick = [this, showGroupMenu](QObject*) {
        // The wrapper is called on the spot, because this is a plain grid callback and not a
        // signal connection that would call it later.
        ShowingErrors(this, [this, showGroupMenu] {
            if (Grid->SelectedIndex() == GroupColumn)
                showGroupMenu();
            else if (MarkMode)
                ToggleMark();
        })();
    };

    const auto guarded = [this](auto body) { return ShowingErrors(this, body); };
    connect(ChooseAct, &QAction::triggered, this, guarded([this] { Choose(); }));
    connect(AddAct, &QAction::triggered, this, guarded([this] { AddKind(); }));
    connect(DelAct, &QAction::triggered, this, guarded([this] { DeleteKind(); }));
    connect(IncludeAct, &QAction::triggered, this, guarded([this] { ToggleNotCount(); }));
    connect(MarkAct, &QAction::triggered, this, guarded([this] { ToggleMark(); }));
    connect(BackColorAct, &QAction::triggered, this, guarded([this] { askColor(true); }));
    connect(FontColorAct, &QAction::triggered, this, guarded([this] { askColor(false); }));
    connect(CloseAct, &QAction::triggered, this, &QDialog::reject);
    connect(help, &QAction::triggered, this, [] { ShowPaymentHelp(QStringLiteral("p11.htm")); });
    resize(560, 420);
}

// Reads the whole table anew in code order. The transaction has to be running before the dataset
// opens. The button and the name column are then set directly, so they are right even if placing
// the cursor raised no scroll event.
void TFTypeWnd::OpenKinds(int categoryId)
{
    Kinds->Close();
    Kinds->SelectSQL().SetText(QStringLiteral("select * from PAYMENT_KIND order by ID"));
    DM->MainTR.EnsureStarted();
    Kinds->Open();
    Kinds->Locate(QStringLiteral("ID"), categoryId, TLocateOptions());
    UpdateIncludeAction(true);
    fitNameColumn();
}

bool TFTypeWnd::IsMarked(const QString& id) const
{
    return MarkedCategories && MarkedCategories->contains(id);
}

// In mark mode a non-empty list wins over the current row: the answer is then only the marker, and
// the caller takes the codes from MarkedCategories. With nothing marked the current row's code is
// taken as in the plain mode. An empty table leaves -1, although the dialog is still accepted.
void TFTypeWnd::Choose()
{
    if (MarkMode && MarkedCategories && !MarkedCategories->isEmpty())
        ChosenCode = MarkedCategoriesChoice;
    else if (Kinds->Active() && !Kinds->IsEmpty())
        ChosenCode = Kinds->FieldByName(QStringLiteral("ID"))->AsInteger();
    accept();
}

// Settles a pending edit, fetches all rows so that the count covers the whole table, and opens a
// new row with a proposed code and group 3. The row is not posted here, so nothing is committed
// until the user completes it.
void TFTypeWnd::AddKind()
{
    Kinds->CheckBrowseMode();
    Kinds->FetchAll();
    const int count = Kinds->RecordCount();
    Kinds->Insert();
    Kinds->FieldByName(QStringLiteral("ID"))->SetAsInteger(count + 1);
    Kinds->FieldByName(QStringLiteral("GRP"))->SetAsInteger(3);
}

void TFTypeWnd::DeleteKind()
{
    if (Kinds->IsEmpty())
        return;
    if (AskYes(this, QStringLiteral("Удалить ") + Kinds->FieldByName(QStringLiteral("NAME"))->AsString() + QLatin1Char('?'),
               QStringLiteral("Внимание")))
        Kinds->Delete();
}

// Excluding writes 1 and including clears the field to null, so 0 is never written here. The post
// triggers the commit in AfterPost.
void TFTypeWnd::ToggleNotCount()
{
    if (Kinds->IsEmpty() || Kinds->FieldByName(QStringLiteral("ID"))->IsNull())
        return;
    TField* notCount = Kinds->FieldByName(QStringLiteral("NOT_COUNT"));
    const bool excluded = notCount->AsString() == QLatin1String("1");
    Kinds->Edit();
    if (excluded)
        notCount->Clear();
    else
        notCount->SetAsInteger(1);
    Kinds->Post();
    // Passing false picks the other verb form for the caption, used right after a click instead of
    // after a move between rows.
    UpdateIncludeAction(false);
}

// Removing first and appending only when nothing was removed keeps a code from entering the list
// twice. No data changes, so no dataset event repaints the grid and the viewport is updated by
// hand.
void TFTypeWnd::ToggleMark()
{
    if (!MarkMode || !MarkedCategories || Kinds->IsEmpty())
        return;
    const QString id = Kinds->FieldByName(QStringLiteral("ID"))->AsString();
    if (!MarkedCategories->removeOne(id))
        MarkedCategories->append(id);
    Grid->viewport()->update();
}

void TFTypeWnd::SetGroup(int group)
{
    if (Kinds->IsEmpty() || Kinds->FieldByName(QStringLiteral("ID"))->IsNull())
        return;
    Kinds->Edit();
    Kinds->FieldByName(QStringLiteral("GRP"))->SetAsInteger(group);
    Kinds->Post();
}

// Always writes the single-number form, so a row that held "red,green,blue" is converted once its
// colour is changed.
void TFTypeWnd::SetRowColor(bool background, const QColor& colour)
{
    if (Kinds->IsEmpty())
        return;
    Kinds->Edit();
    Kinds->FieldByName(background ? QStringLiteral("COLOR") : QStringLiteral("FONTCOLOR"))
        ->SetAsString(QString::number(ColorToStored(colour)));
    Kinds->Post();
}

// Starts the colour dialog from the stored colour, or from white when the row has none. A
// cancelled dialog returns an invalid colour and the row stays untouched.
void TFTypeWnd::askColor(bool background)
{
    if (Kinds->IsEmpty())
        return;
    const QColor current =
        CategoryColor(Kinds->FieldByName(background ? QStringLiteral("COLOR") : QStringLiteral("FONTCOLOR"))->AsString());
    const QColor chosen = QColorDialog::getColor(current.isValid() ? current : Qt::white, this);
    if (chosen.isValid())
        SetRowColor(background, chosen);
}

// Caption and hint tell what a click would do, not the present state: an excluded row offers to
// include it. A row without an ID, such as one just inserted, disables the button, matching the
// check in ToggleNotCount.
void TFTypeWnd::UpdateIncludeAction(bool afterScroll)
{
    const bool rowHasId = Kinds->Active() && !Kinds->IsEmpty() && !Kinds->FieldByName(QStringLiteral("ID"))->IsNull();
    const bool excluded = rowHasId && Kinds->FieldByName(QStringLiteral("NOT_COUNT"))->AsString() == QLatin1String("1");
    if (excluded)
        IncludeAct->setText(afterScroll ? QStringLiteral("Включать") : QStringLiteral("Включить"));
    else
        IncludeAct->setText(afterScroll ? QStringLiteral("Исключать") : QStringLiteral("Исключить"));
    IncludeAct->setToolTip(excluded ? IncludedLegend : ExcludedLegend);
    IncludeAct->setEnabled(rowHasId && !FS.ReadOnly);
}

void TFTypeWnd::resizeEvent(QResizeEvent* event)
{
    TVestraForm::resizeEvent(event);
    fitNameColumn();
}

// Gives the name column whatever the visible columns leave over, less a margin, but at least 100.
// With a viewport of 540 and the mark column hidden, 540 - (70 + 20 + 50) - 18 gives 382; with the
// mark column of 16 shown it gives 366. A viewport of 240 would give 82 and so gets 100.
void TFTypeWnd::fitNameColumn()
{
    int others = 0;
    for (int column : {MarkColumn, CodeColumn, IncludeColumn, GroupColumn})
        if (Grid->Column(column)->Visible())
            others += Grid->Column(column)->Width();
    Grid->Column(NameColumn)->SetWidth(qMax(100, Grid->viewport()->width() - others - NameMargin));
}

int SelectPayerCategory(int categoryId, bool markMode)
{
    ShowWaitWindow();
    TFTypeWnd window(nullptr, markMode);
    // Category -1 opens the book for browsing only: without "Выбор" nothing sets ChosenCode, and
    // the answer stays -1.
    window.ChooseAct->setVisible(categoryId != -1);
    window.ChooseAct->setEnabled(categoryId != -1);
    // The wait window has to go on both paths: before the modal loop starts, and before an error
    // from opening the table travels on to the caller.
    try {
        window.OpenKinds(categoryId);
    } catch (...) {
        HideWaitWindow();
        throw;
    }
    HideWaitWindow();
    window.exec();
    return window.ChosenCode;
}

}   // namespace feecalc
