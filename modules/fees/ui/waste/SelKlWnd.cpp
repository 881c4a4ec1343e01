/*
 * Shows a waste table, KLOTX or KLOR, in a grid with the parts of the current row's code below it,
 * for editing, for choosing, or both. The constructor builds the controls and reads the list
 * through SetUpTable, which also runs again for each new sort order. Posts and deletions commit
 * and then pass through listChanged, which refreshes the row count and the code parts. Choose sets
 * Result and closes the window; closeEvent posts a pending row and fills SelectedValues, which the
 * registered opener returns as text only if Result is not empty.
 */
#include "modules/fees/ui/waste/SelKlWnd.h"

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/ui/FeeMessages.h"
#include "modules/fees/ui/FeeWait.h"
#include "modules/fees/ui/SiblingLibraries.h"
#include "modules/fees/ui/payments/PaymentWindowParts.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/FormControls.h"
#include "shared/forms/OpenerTable.h"
#include "shared/grids/FitGridColumns.h"
#include "shared/grids/GridColumnSpecs.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/text/Encoding.h"
#include "platform/ui/MessageBoxes.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace feecalc {

namespace {

// The columns handed back for a single choice, in the table's column order.
const QStringList ChoiceColumns = {QStringLiteral("ktv"), QStringLiteral("ktv786"), QStringLiteral("name"),
                                   QStringLiteral("name786"), QStringLiteral("kl_op")};
// A filter with this prefix selects a whole group by the code after it; without the prefix the
// filter is a single KODP. SetUpTable tells the two apart.
const QString GroupFilter = QStringLiteral("group:");
// grid columns: the mark, the federal code and name, the class, the regional code, the source-data
// name, the two dates
enum { MarkColumn, FederalCodeColumn, FederalNameColumn, ClassColumn, RegionalCodeColumn, SourceNameColumn,
       FromColumn, ToColumn };

// For values that are only displayed: ShowCodeParts fills these edits, and nothing is read back
// from them into the row.
QLineEdit* ReadOnlyEdit(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setReadOnly(true);
    return edit;
}

// The hazard class a complete federal code ends with; empty for other endings.
QString HazardClassOf(const QString& code)
{
    // An empty code gives a null character, which lies below '1' and so yields no class. A code
    // ending in 4 gives "4", one ending in 0 gives an empty text.
    const QChar last = code.isEmpty() ? QChar() : code.back();
    return last >= QLatin1Char('1') && last <= QLatin1Char('5') ? QString(last) : QString();
}

}   // namespace

// The three modes are independent flags: editing opens the grid and the row actions, selecting
// allows Choose, and marking several rows is granted for KLOTX only, whatever the caller asks for.
// The table name is kept in upper case, so later comparisons need no case handling.
TSelKlWnd::TSelKlWnd(QWidget* owner, const QString& tableName, bool editMode, bool selectMode, bool multiSelect,
                     const QString& filter)
    : TVestraForm(owner),
      table_(tableName.toUpper()),
      editMode_(editMode),
      selectMode_(selectMode),
      multiSelect_(multiSelect && tableName.compare(QLatin1String("klotx"), Qt::CaseInsensitive) == 0),
      filter_(filter)
{
    setObjectName(QStringLiteral("SelKlWnd"));
    const bool klotx = table_ == QLatin1String("KLOTX");
    const bool writable = !FS.ReadOnly;
    setWindowTitle(klotx ? QStringLiteral("Справочник отходов") : QStringLiteral("Региональный классификатор отходов"));
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(bar);
    // An action that does not apply is both hidden and disabled, so its shortcut does not work
    // either.
    const auto action = [&](const char* name, const QString& caption, const QKeySequence& key, bool shown) {
        QAction* created = AddFormAction(this, name, caption, QString(), key);
        created->setEnabled(shown);
        created->setVisible(shown);
        bar->addAction(created);
        return created;
    };
    AddAct = action("AddAct", QStringLiteral("Ввод"), QKeySequence(Qt::Key_Insert), editMode_ && writable);
    PickAct = action("PickAct", QStringLiteral("Выбор отхода"), QKeySequence(Qt::Key_F3), editMode_ && klotx && writable);
    DelAct = action("DelAct", QStringLiteral("Удалить"), QKeySequence(Qt::CTRL | Qt::Key_Delete), editMode_ && writable);
    ChooseAct = action("ChooseAct", QStringLiteral("Выбор"), QKeySequence(), selectMode_);
    MarkAllAct = action("MarkAllAct", QStringLiteral("Выбрать все"), QKeySequence(), multiSelect_);
    SourcesAct = action("SourcesAct", QStringLiteral("Источники"), QKeySequence(), true);
    SourcesAct->setToolTip(QStringLiteral("Использованные источники"));
    FindAct = action("FindAct", QStringLiteral("Поиск"), QKeySequence(Qt::CTRL | Qt::Key_F), true);
    CloseAct = action("CloseAct", selectMode_ ? QStringLiteral("Назад") : QStringLiteral("Выход"),
                      QKeySequence(Qt::ALT | Qt::Key_F4), true);
    if (!selectMode_) {
        // outside the choice the window is left from its top bar
        bar->removeAction(CloseAct);
        auto* top = new QToolBar(this);
        top->setObjectName(QStringLiteral("TopBar"));
        top->setToolButtonStyle(Qt::ToolButtonTextOnly);
        top->addAction(CloseAct);
        layout->insertWidget(0, top);
    }

    List = CreateDataSet();
    List->Name = table_;
    List->SetDatabase(&DM->MainDB);
    List->SetTransaction(&DM->MainTR);
    // These rights follow the read-only state alone; the mode is applied separately, through the
    // grid's ReadOnly and the actions.
    List->CanEdit = List->CanInsert = List->CanDelete = writable;
    // Completes a row just before it is stored: a missing ID gets a new key, and a KLOTX row
    // without KODP gets the module's own. Values already present are kept, so editing a row does
    // not move it to another KODP.
    List->BeforePost = [klotx](TDataSet* set) {
        if (set->FieldByName(QStringLiteral("ID"))->AsString().isEmpty())
            set->FieldByName(QStringLiteral("ID"))->SetAsString(DM->NewId());
        if (klotx && set->FieldByName(QStringLiteral("KODP"))->IsNull())
            set->FieldByName(QStringLiteral("KODP"))->SetAsString(FS.Kodp);
    };
    // Commits first, then refreshes the count and the code parts, since an edit may have changed
    // the code that they show.
    List->AfterPost = List->AfterDelete = [this](TDataSet*) {
        DM->MainTR.CommitRetaining();
        listChanged();
    };
    // Keeps the edits below the grid in step with the current row; ShowingErrors returns a
    // callable, which is run at once.
    List->AfterScroll = [this](TDataSet*) { ShowingErrors(this, [this] { ShowCodeParts(); })(); };
    ListSource = new TDataSource(List);

    Grid = new TKVGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->ReadOnly = !editMode_;
    // The order must match the column enum above, because the widths, the visibility and the
    // read-only flags are set by those indexes. The first column has no field; its content is
    // painted in OnDrawColumnCell.
    AddGridColumns(Grid, {
        {"", "", "Отметка для выбора", 20},
        {"KTV786", "Код отхода по ФККО", "Код отхода по ФККО", 110},
        {"NAME786", "Наименование отхода по ФККО", "Наименование отхода по ФККО", 250},
        {"KL_OP", "КО", "Класс опасности отхода", 30},
        {"KTV", "Код отхода по РККО", "Код отхода по РККО", 110},
        {"NAME", "Наименование отхода по исходным данным об отходе", "Наименование отхода по исходным данным об отходе",
         250},
        {"DATEN", "Обращение с", "Дата начала обращения с отходом на предприятии", 80},
        {"DATEK", "Обращение по", "Дата окончания обращения с отходом на предприятии", 80},
    });
    Grid->Column(MarkColumn)->SetVisible(multiSelect_);
    // the list's own edits are of the hazard class only
    for (int i = 0; i < Grid->Columns().Count(); ++i)
        Grid->Column(i)->SetReadOnly(i != ClassColumn);
    Grid->SetDataSource(ListSource);
    Grid->OnDrawColumnCell = [this](QObject*, QPainter& painter, const QRect& rect, int dataCol, TColumn*,
                                    TGridDrawState) {
        if (dataCol != 0 || !List->Active() || List->IsEmpty())
            return;
        // A box of 10 by 10 pixels whose corner lies 5 pixels left of and above the cell's centre,
        // so it stays centred at any row height.
        const QRect box(rect.center() - QPoint(5, 5), QSize(10, 10));
        painter.drawRect(box);
        if (IsMarked(List->FieldByName(QStringLiteral("ID"))->AsString()))
            painter.drawText(box, Qt::AlignCenter, QStringLiteral("✓"));
    };
    // In the mark column a double click changes the mark; elsewhere it chooses the row, provided
    // the window was opened for choosing.
    Grid->OnDblClick = [this](QObject*) {
        ShowingErrors(this, [this] {
            if (multiSelect_ && Grid->SelectedIndex() == 0)
                ToggleMark();
            else if (selectMode_)
                Choose();
        })();
    };
    // A second click on the title in use turns ascending into descending, and a third turns it
    // back. The list starts out ascending by KTV, so the first click on that title already gives
    // descending. The mark column has no field, and clicking its title reads the list without an
    // order.
    Grid->OnTitleClick = [this](TColumn* column) {
        ShowingErrors(this, [this, column] {
            const QString field = column->FieldName();
            SetUpTable(field, field == orderField_ && !field.isEmpty() && !descending_);
        })();
    };
    layout->addWidget(Grid, 1);
    RefitOnResize(Grid, [this] { ResizeColumns(); });

    auto* below = new QFormLayout;
    NameEdit = ReadOnlyEdit(this, "NameEdit");
    FactoryEdit = ReadOnlyEdit(this, "FactoryEdit");
    below->addRow(QStringLiteral("Наименование отхода :"), NameEdit);
    below->addRow(QStringLiteral("Местоположение:"), FactoryEdit);
    layout->addLayout(below);
    auto* codeGroup = new QGroupBox(QStringLiteral(" Формирование кода отхода по ФККО "), this);
    auto* codeLayout = new QFormLayout(codeGroup);
    auto* wasteGroup = new QGroupBox(QStringLiteral(" Отход "), codeGroup);
    auto* wasteLayout = new QFormLayout(wasteGroup);
    auto* codeRow = new QHBoxLayout;
    CodeEdit = ReadOnlyEdit(wasteGroup, "CodeEdit");
    auto* otherCode = new QToolButton(wasteGroup);
    otherCode->setObjectName(QStringLiteral("OtherCodeButton"));
    otherCode->setText(QStringLiteral("..."));
    otherCode->setEnabled(writable);
    auto* regionalCode = new QToolButton(wasteGroup);
    regionalCode->setObjectName(QStringLiteral("RegionalCodeButton"));
    regionalCode->setText(QStringLiteral("РККО"));
    regionalCode->setToolTip(QStringLiteral("Удалить код отхода по ФККО"));
    regionalCode->setEnabled(writable);
    codeRow->addWidget(CodeEdit);
    codeRow->addWidget(otherCode);
    codeRow->addWidget(regionalCode);
    wasteLayout->addRow(QStringLiteral("код"), codeRow);
    ClassEdit = ReadOnlyEdit(wasteGroup, "ClassEdit");
    wasteLayout->addRow(QStringLiteral("Класс опасности"), ClassEdit);
    KindBox = new QComboBox(wasteGroup);
    KindBox->setObjectName(QStringLiteral("KindBox"));
    KindBox->addItems({QStringLiteral("добывающая промышленность"), QStringLiteral("перерабатывающая промышленность"),
                       QStringLiteral("прочие")});
    kindLabel_ = new QLabel(QStringLiteral("принадлежность:"), wasteGroup);
    wasteLayout->addRow(kindLabel_, KindBox);
    Name786Edit = ReadOnlyEdit(wasteGroup, "Name786Edit");
    wasteLayout->addRow(QStringLiteral("наименование"), Name786Edit);
    codeLayout->addRow(wasteGroup);
    PropertiesEdit = ReadOnlyEdit(codeGroup, "PropertiesEdit");
    codeLayout->addRow(QStringLiteral("Опасные свойства отхода :"), PropertiesEdit);
    StateEdit = ReadOnlyEdit(codeGroup, "StateEdit");
    codeLayout->addRow(QStringLiteral("Агрегатное состояние и физическая форма отхода :"), StateEdit);
    layout->addWidget(codeGroup);
    // listChanged writes the row count to this label, so it must exist before the first
    // SetUpTable.
    CountLabel = AddListStatusBar(this, layout, Grid, false).CountLabel;

    const auto guarded = [this](auto body) { return ShowingErrors(this, body); };
    // For KLOTX an empty row is inserted first and AddFromKlor either fills it or cancels it. For
    // KLOR the new row is simply left open in the grid.
    connect(AddAct, &QAction::triggered, this, guarded([this, klotx] {
                if (klotx) {
                    List->Insert();
                    AddFromKlor();
                } else {
                    List->Insert();
                }
            }));
    connect(PickAct, &QAction::triggered, this, guarded([this] { AddFromKlor(); }));
    connect(DelAct, &QAction::triggered, this, guarded([this] { DeleteRow(); }));
    connect(ChooseAct, &QAction::triggered, this, guarded([this] { Choose(); }));
    connect(MarkAllAct, &QAction::triggered, this, guarded([this] { MarkAll(); }));
    // The function comes from a sibling library and may be absent, in which case the action does
    // nothing. The converted Windows-1251 texts are temporaries that live until the call returns,
    // so their pointers must not be kept.
    connect(SourcesAct, &QAction::triggered, this, guarded([this] {
                if (!Siblings.CatShowIST)
                    return;
                unsigned char result[256] = {};
                Siblings.CatShowIST(result, ToWin1251(DBUser).constData(), ToWin1251(DBPassword).constData(),
                                    ToWin1251(DBName).constData(), ToWin1251(table_).constData(), 1, 0, nullptr);
            }));
    connect(FindAct, &QAction::triggered, this, [this] { Grid->ShowFindDialog(QStringLiteral("Поиск...")); });
    connect(CloseAct, &QAction::triggered, this, &QWidget::close);
    connect(otherCode, &QToolButton::clicked, this, guarded([this] { ChooseFederalCode(); }));
    connect(regionalCode, &QToolButton::clicked, this, guarded([this] { TakeRegionalCode(); }));
    // The activated signal comes from the user's choice and not from setCurrentIndex.
    // ShowCodeParts sets the index on each scroll, and with a change signal that would edit and
    // post the row. The index itself, 0 to 2, is what WTYPE stores.
    connect(KindBox, &QComboBox::activated, this, guarded([this] {
                if (!hasColumn(QStringLiteral("WTYPE")) || List->IsEmpty())
                    return;
                List->Edit();
                List->FieldByName(QStringLiteral("WTYPE"))->SetAsInteger(KindBox->currentIndex());
                List->Post();
            }));
    // Comes last because reading the list already uses the grid's columns, the edits and the count
    // label.
    SetUpTable(QStringLiteral("KTV"));
}

bool TSelKlWnd::hasColumn(const QString& name) const
{
    return List->Active() && List->FindField(name) != nullptr;
}

// Rebuilds the statement from the table, the filter and the order, then reads the whole list
// again. The order is kept in orderField_ and descending_, which the title click compares with to
// reverse it.
void TSelKlWnd::SetUpTable(const QString& orderField, bool descending)
{
    orderField_ = orderField;
    descending_ = descending;
    List->CloseAndClearSql();
    List->SetTablename(table_);
    List->AutoGen = editMode_;
    // Only KLOTX gets NAME_FACTORY, looked up by KODP; for KLOR the field is absent and
    // ShowCodeParts leaves that edit empty.
    QString sql = table_ == QLatin1String("KLOTX")
                      ? QStringLiteral("select T.*, (select first 1 S.NAIP from SPISOK S where S.KODP = T.KODP) "
                                       "NAME_FACTORY from KLOTX T")
                      : QStringLiteral("select T.* from KLOR T");
    // An empty filter adds no condition and so no parameter, which is why the value below is set
    // under the same test. With "group:123" the procedure receives 123 and gives the codes to
    // match; with "123" the code is compared directly.
    if (filter_.startsWith(GroupFilter))
        sql += QStringLiteral(" where T.KODP in (select KODP from SPISOKFROMMAINPR(:pKODP))");
    else if (!filter_.isEmpty())
        sql += QStringLiteral(" where T.KODP = :pKODP");
    // the order field is a grid column's field, one of the table's own columns
    if (!orderField.isEmpty() && Grid->FindColumnByField(orderField))
        sql += QStringLiteral(" order by T.") + orderField + (descending ? QStringLiteral(" desc") : QString());
    List->SelectSQL().SetText(sql);
    if (!filter_.isEmpty())
        List->Params().ParamByName(QStringLiteral("pKODP"))
            .SetValue(filter_.startsWith(GroupFilter) ? filter_.mid(GroupFilter.size()) : filter_);
    // Only shownMarks_ is emptied; Marked keeps the ids chosen so far through a new sort order.
    shownMarks_.clear();
    List->Open();
    // All rows are fetched before listChanged takes the record count.
    List->FetchAll();
    listChanged();
}

void TSelKlWnd::listChanged()
{
    CountLabel->setText(List->Active() ? QString::number(List->RecordCount()) : QString());
    ShowCodeParts();
    // A list of at most two rows is fitted right away; a longer one waits for the next resize of
    // the grid.
    if (List->Active() && List->RecordCount() <= 2)
        ResizeColumns();
}

// Shares the free width between the two name columns. With a client width of 1000, the mark column
// shown and the initial widths, the federal name gets (1000 - 20 - 110 - 30 - 110 - 160 - 11) / 2,
// rounded to 280. The first five columns then take 550, and the source name gets 1000 - 550 - 160
// - 22 = 268.
void TSelKlWnd::ResizeColumns()
{
    Grid->Column(SourceNameColumn)
        ->SetTitle(width() <= 700 ? QStringLiteral("Наименование отхода по исх. данн.")
                                  : Grid->Column(SourceNameColumn)->FullName);
    Grid->Column(MarkColumn)->SetVisible(multiSelect_);
    // A hidden column counts as zero, so without marks the 20 pixels of that column go to the
    // names.
    const auto shownWidth = [this](int column) {
        return Grid->Column(column)->Visible() ? Grid->Column(column)->Width() : 0;
    };
    const int client = Grid->viewport()->width();
    const int dates = shownWidth(FromColumn) + shownWidth(ToColumn);
    const int federalName = qRound((client - shownWidth(MarkColumn) - shownWidth(FederalCodeColumn)
                                    - shownWidth(ClassColumn) - shownWidth(RegionalCodeColumn) - dates - 11) / 2.0);
    // The lower limit of 40 keeps the column usable when the window is too narrow and the computed
    // width is small or negative.
    Grid->Column(FederalNameColumn)->SetWidth(std::max(40, federalName));
    int firstFive = 0;
    // Must follow the setting of the federal name's width, since that column is one of the five
    // added up here.
    for (int column = MarkColumn; column <= RegionalCodeColumn; ++column)
        firstFive += shownWidth(column);
    Grid->Column(SourceNameColumn)->SetWidth(std::max(40, client - firstFive - dates - 22));
}


void TSelKlWnd::ToggleMark()
{
    if (!multiSelect_ || !List->Active() || List->IsEmpty())
        return;
    const QString id = List->FieldByName(QStringLiteral("ID"))->AsString();
    // Both lists are checked because SetUpTable empties shownMarks_ but not Marked. If row 15 was
    // marked before a new sort, its id is left in Marked alone; looking only at shownMarks_ would
    // add it a second time instead of removing it.
    if (shownMarks_.contains(id) || Marked.contains(id)) {
        shownMarks_.removeAll(id);
        Marked.removeAll(id);
    } else {
        shownMarks_ << id;
        Marked << id;
    }
    // The marks are painted, not stored in a field, so the grid has to be told to redraw.
    Grid->viewport()->update();
}

// Marks the whole list or, on the next call, clears it, with allMarked_ remembering which comes
// next. The walk moves the dataset's cursor, so controls are disabled meanwhile and the first row
// is current afterwards.
void TSelKlWnd::MarkAll()
{
    const bool marking = !allMarked_;
    List->DisableControls();
    List->First();
    while (!List->Eof()) {
        const QString id = List->FieldByName(QStringLiteral("ID"))->AsString();
        if (marking) {
            // Rows marked singly before are skipped, so that no id is listed twice.
            if (!shownMarks_.contains(id))
                shownMarks_ << id;
            if (!Marked.contains(id))
                Marked << id;
        } else {
            shownMarks_.removeAll(id);
            Marked.removeAll(id);
        }
        List->Next();
    }
    List->First();
    List->EnableControls();
    allMarked_ = marking;
    MarkAllAct->setText(marking ? QStringLiteral("Очистить") : QStringLiteral("Выбрать все"));
    Grid->viewport()->update();
}

void TSelKlWnd::ShowCodeParts()
{
    // Everything is cleared first, because the returns below leave some edits unfilled and they
    // would go on showing the previous row's values.
    for (QLineEdit* edit : {CodeEdit, ClassEdit, Name786Edit, PropertiesEdit, StateEdit, NameEdit, FactoryEdit})
        edit->clear();
    if (!List->Active() || List->IsEmpty())
        return;
    // The two tables do not have all the same columns; a missing one reads as an empty text
    // instead of failing.
    const auto text = [this](const char* field) {
        TField* found = List->FindField(QLatin1String(field));
        return found ? found->AsString() : QString();
    };
    NameEdit->setText(text("NAME"));
    FactoryEdit->setText(text("NAME_FACTORY"));
    Name786Edit->setText(text("NAME786"));
    const bool kinds = hasColumn(QStringLiteral("WTYPE"));
    KindBox->setVisible(!kinds);
    kindLabel_->setVisible(!kinds);
    if (kinds)
        KindBox->setCurrentIndex(List->FieldByName(QStringLiteral("WTYPE"))->AsInteger());
    const QString code = text("KTV786").trimmed();
    CodeEdit->setText(code);
    // The parts are cut out by position, so they are shown only for a code of exactly 13
    // characters. A shorter code appears as it is, without class, state and properties.
    if (code.size() != 13)
        return;
    ClassEdit->setText(HazardClassOf(code));
    // Looks up a two-character part as a number, so "02" is searched as 2, and joins the key and
    // name found with a space. An unknown key gives an empty text.
    const auto part = [](const QString& sql, const QString& value) {
        const auto rows = DM->QueryRows(sql, {value.toInt()});
        return rows.empty() ? QString() : rows.front()[0].toString() + QLatin1Char(' ') + rows.front()[1].toString();
    };
    // Characters 9 and 10 give the state, 11 and 12 the properties, and the last one the class.
    // For 1234567890123 these are 90, 12 and 3.
    StateEdit->setText(part(QStringLiteral("select KAS, NAME from KLASO3 where KAS = :pKAS"), code.mid(8, 2)));
    PropertiesEdit->setText(part(QStringLiteral("select KSO, NAME from KLOSO2 where KSO = :pKSO"), code.mid(10, 2)));
}

// Takes wastes from KLOR in one of two ways. If the sibling library offers its own list, several
// codes can be picked and each is copied as a new row; otherwise one code is picked and written
// into the current row. In both ways an empty pick cancels the row that AddAct inserted, so no
// blank row remains.
void TSelKlWnd::AddFromKlor()
{
    if (!editMode_)
        return;
    if (Siblings.CatShowKlM && Siblings.CatShowKlM != WasteDirectoryStandBy) {
        const QStringList codes = PickManyFromClassifier(QStringLiteral("klor"));
        if (codes.isEmpty()) {
            if (List->State() == dsInsert)
                List->Cancel();
        } else {
            // the empty row "Ввод" inserted is dropped: the chosen wastes are the new rows
            if (List->State() == dsInsert)
                List->Cancel();
            // These inserts go past the dataset and its BeforePost, so the statement itself
            // supplies the ID and KODP. A code not found in KLOR adds nothing.
            for (const QString& code : codes)
                DM->ExecSqlText(QStringLiteral("insert into KLOTX (ID, KODP, KTV, NAME, KTV786, KL_OP, NAME786) select "
                                               "next value for GEN_GENID, :pKODP, KTV, NAME, KTV786, KL_OP, NAME786 "
                                               "from KLOR where KTV = :pKTV"),
                                {FS.Kodp, code});
            // The dataset does not know of rows added by direct statements, so the list is queried
            // again, returning to the current row by ID.
            List->ReQueryAndRelocate(QStringLiteral("ID"));
            List->FetchAll();
            shownMarks_.clear();
        }
        CloseClassifier();
        return;
    }
    const QString code = PickFromClassifier(QStringLiteral("klor"));
    CloseClassifier();
    if (code.isEmpty()) {
        if (List->State() == dsInsert)
            List->Cancel();
        return;
    }
    const auto rows =
        DM->QueryRows(QStringLiteral("select first 1 NAME, KTV786, KL_OP, NAME786 from KLOR where KTV = :pKTV"), {code});
    // After AddAct the row is already in insert state and is filled in. From PickAct the current
    // row is switched to editing, so its waste is replaced.
    if (List->State() != dsInsert && List->State() != dsEdit)
        List->Edit();
    List->FieldByName(QStringLiteral("KTV"))->SetAsString(code);
    // A code without a row in KLOR is still stored, just without the values copied from there.
    if (!rows.empty()) {
        List->FieldByName(QStringLiteral("NAME"))->SetAsVariant(rows.front()[0]);
        List->FieldByName(QStringLiteral("KTV786"))->SetAsVariant(rows.front()[1]);
        List->FieldByName(QStringLiteral("KL_OP"))->SetAsVariant(rows.front()[2]);
    }
    List->Post();
}

void TSelKlWnd::ChooseFederalCode()
{
    if (!List->Active() || List->IsEmpty() || !AskYes(this, QStringLiteral("Выбрать другой код ФККО?")) || !editMode_)
        return;
    const QString code = PickFromClassifier(QStringLiteral("KLO786"));
    CloseClassifier();
    if (code.isEmpty())
        return;
    List->Edit();
    List->FieldByName(QStringLiteral("KTV786"))->SetAsString(code);
    const QString hazardClass = HazardClassOf(code);
    // The class follows the new code only if its last character is 1 to 5: an ending of 4 sets
    // KL_OP to 4, while an ending of 0 leaves the old class.
    if (!hazardClass.isEmpty())
        List->FieldByName(QStringLiteral("KL_OP"))->SetAsInteger(hazardClass.toInt());
    List->Post();
}

void TSelKlWnd::TakeRegionalCode()
{
    if (!List->Active() || List->IsEmpty())
        return;
    // The regional code is the key for the lookup in KLOR, so a row without one is left alone and
    // no question is asked.
    const QString regional = List->FieldByName(QStringLiteral("KTV"))->AsString();
    if (regional.isEmpty()
        || !AskYes(this, QStringLiteral("Присвоить код ФККО из регионального классификатора отходов?")))
        return;
    List->Edit();
    // Only the federal code is replaced; unlike ChooseFederalCode this leaves KL_OP as it was.
    List->FieldByName(QStringLiteral("KTV786"))
        ->SetAsString(DM->QueryFirstValue(QStringLiteral("select first 1 KTV786 from KLOR where KTV = :pKTV"), {regional}));
    List->Post();
}

void TSelKlWnd::DeleteRow()
{
    if (!List->Active() || List->IsEmpty())
        return;
    // Both names are shown, the federal one first and the source-data one in brackets, so the user
    // can tell apart rows that share a federal name.
    const QString question = QStringLiteral("Удалить ") + List->FieldByName(QStringLiteral("NAME786"))->AsString()
                             + QStringLiteral(" (") + List->FieldByName(QStringLiteral("NAME"))->AsString()
                             + QStringLiteral(")?");
    if (AskYes(this, question))
        List->Delete();
}

// Setting Result is what makes the opener return anything. Closing in another way leaves it empty,
// and then the marks are not handed back either; the same holds for a row without KTV786.
void TSelKlWnd::Choose()
{
    if (!selectMode_ || !List->Active() || List->IsEmpty())
        return;
    Result = List->FieldByName(QStringLiteral("KTV786"))->AsString();
    close();
}

void TSelKlWnd::fillSelectedValues()
{
    SelectedValues.clear();
    // Two or more marks are handed back as ids alone, numbered from 0: marks 15 and 27 give
    // ID_0=15 and ID_1=27. With fewer marks the current row is described by its own values
    // instead.
    if (Marked.size() >= 2) {
        for (int i = 0; i < Marked.size(); ++i)
            SelectedValues << QStringLiteral("ID_%1=%2").arg(i).arg(Marked[i]);
        return;
    }
    if (!List->Active() || List->IsEmpty())
        return;
    for (int i = 0; i < List->FieldCount(); ++i) {
        const TField* field = List->Fields()[i];
        // Field names are lowered before the comparison because ChoiceColumns is in lower case,
        // and the lower-case form is also what the caller receives.
        const QString name = field->FieldName.toLower();
        if (ChoiceColumns.contains(name))
            SelectedValues << name + QLatin1Char('=') + field->AsString();
    }
    SelectedValues << QStringLiteral("id=") + List->FieldByName(QStringLiteral("ID"))->AsString();
    if (hasColumn(QStringLiteral("WTYPE")))
        SelectedValues << QStringLiteral("wtype=") + List->FieldByName(QStringLiteral("WTYPE"))->AsString();
}

void TSelKlWnd::closeEvent(QCloseEvent* event)
{
    try {
        // A pending row is stored first, so that the values handed back are the stored ones,
        // including an ID that BeforePost has just filled in.
        if (List->State() == dsEdit || List->State() == dsInsert)
            List->Post();
        fillSelectedValues();
    } catch (...) {
        ShowCurrentException(this);
        // When the post fails, the error is shown and the window stays open with the row still
        // there to be corrected.
        event->ignore();
        return;
    }
    TVestraForm::closeEvent(event);
}

void RegisterWasteClassifierWindow(TOpenerTable& openers)
{
    openers.Register(QStringLiteral("ShowWasteClassifierWindow"), [](const QVariantList& args) {
        ShowWaitWindow();
        // The arguments are table, edit mode, select mode, id to locate, filter and multiple
        // choice, in that order in the list, though the constructor takes the last two reversed.
        // Missing ones read as an empty text or false.
        TSelKlWnd window(nullptr, args.value(0).toString(), args.value(1).toBool(), args.value(2).toBool(),
                         args.value(5).toBool(), args.value(4).toString());
        const QString locate = args.value(3).toString();
        // Possible here because the constructor has already opened and fetched the list.
        if (!locate.isEmpty())
            window.List->Locate(QStringLiteral("ID"), locate, TLocateOptions());
        HideWaitWindow();
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
        window.exec();
        // By now closeEvent has filled SelectedValues even if nothing was chosen, so Result is
        // what decides. A choice is returned as name=value pairs, one to a line.
        if (window.Result.isEmpty())
            return QVariant(QString());
        return QVariant(window.SelectedValues.join(QLatin1Char('\n')));
    });
}

}   // namespace feecalc
