/*
 * Adds searching to a database grid: typing in a cell looks up records by prefix, and a search
 * window finds text in one or several columns. KeyDown decides whether the coming character may
 * belong to a search and sets armed_, KeyPress then takes the character, startSearch picks the
 * column and shows the edit, and incrementalStep moves to the match. The edit holds the text
 * accepted so far. Leaving the column or grid, a mouse release and navigation keys end the search
 * through closeSearchEdit. Painting also adds record marks and a sort arrow.
 */
#include "shared/grids/DBLocateGrid.h"

#include "shared/data/ObFunc.h"
#include "shared/grids/ManyFindForm.h"

#include "platform/data/DataSet.h"
#include "platform/data/FieldValue.h"
#include "platform/text/FormatSettings.h"

#include <QLineEdit>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

TDBLocateGrid::TDBLocateGrid(QWidget* owner) : TDBGrid(owner)
{
    // The exit handler closes the search, so the edit does not stay on the owner when the grid is
    // left.
    OnExit = [this](QObject* sender) { GridExit(sender); };
}

TDBLocateGrid::~TDBLocateGrid()
{
    delete findForm_;
    // An edit found on the owner belongs to the owner; one made by searchEdit is deleted here.
    if (ownSearchEdit_)
        delete searchEdit_;
}

void TDBLocateGrid::SetLocNameFields(const QString& names)
{
    if (names != locNameFields_) {
        locNameFields_ = names;
        // The resolved fields belong to the old names; emptying the list makes the next
        // startSearch resolve the new ones.
        locFields_.clear();
    }
}

void TDBLocateGrid::SetIndicatorWidth(int width)
{
    indicatorWidth_ = width;
    // Runs the column setup again, which is where the stored width is applied.
    SetColumnAttributes();
}

TDataSet* TDBLocateGrid::dataSet() const
{
    // Null while the link is inactive, so callers test the result or make sure of a data set
    // first.
    return DataLink().Active() ? DataLink().DataSet() : nullptr;
}

void TDBLocateGrid::GridExit(QObject*)
{
    closeSearchEdit();
}

// ---- incremental search ----

void TDBLocateGrid::LocateText(const QString& text)
{
    // Blank text, a disabled search or a data set being edited leaves the current record alone.
    // Text that passes has at least one character, which the calls below rely on.
    if (text.trimmed().isEmpty() || !LocEnabled || DataSetEditing())
        return;
    if (!startSearch())
        return;
    // All but the last character goes straight into the edit, and the last one is then searched as
    // if typed. For "abc" the edit holds "ab" and the step looks for "abc"; if nothing matches,
    // "ab" remains.
    searchEdit_->setText(text.left(text.size() - 1));
    incrementalStep(searchEdit_->text(), text.back());
}

// The search field is the selected column's, or with LocNameFields the named field of the
// selected column or else the first named field; its column becomes the selected one.
bool TDBLocateGrid::startSearch()
{
    TDataSet* data = dataSet();
    if (!LocEnabled || !data)
        return false;
    TField* field = nullptr;
    if (!locNameFields_.isEmpty()) {
        // The names are resolved on first use and kept until the names or the fields change.
        if (locFields_.empty()) {
            try {
                locFields_ = data->GetFieldList(locNameFields_);
            } catch (...) {
                locFields_.clear();   // a name that is no field: no list
            }
        }
        if (locFields_.empty())
            return false;
        TField* selected = SelectedField();
        field = std::find(locFields_.begin(), locFields_.end(), selected) != locFields_.end() ? selected
                                                                                            : locFields_.front();
    } else {
        field = SelectedField();
        if (!field)
            return false;
    }
    // With a handler set, BeginFind keeps the value it had, and incrementalStep consults it before
    // calling the handler.
    if (!OnIncrementLocate)
        BeginFind = true;
    // Creates or finds the edit on demand, so code that runs during a shown search can use
    // searchEdit_ directly.
    searchEdit()->clear();
    for (int i = 0; i < Columns().Count(); ++i) {
        if (Columns()[i]->FieldName().compare(field->FieldName, Qt::CaseInsensitive) == 0) {
            SetSelectedIndex(i);
            break;
        }
    }
    // Marked as shown after the column has been selected, since a ColExit during that change would
    // otherwise close the search just being opened.
    searchShown_ = true;
    placeSearchEdit();
    return true;
}

// The owner's edit named LocLabelName, else an edit of the grid's own on the owner.
QLineEdit* TDBLocateGrid::searchEdit()
{
    if (!searchEdit_) {
        ownSearchEdit_ = false;
        if (!LocLabelName.isEmpty())
            searchEdit_ = owner()->findChild<QLineEdit*>(LocLabelName);
        if (!searchEdit_) {
            searchEdit_ = new QLineEdit(owner());
            searchEdit_->setObjectName(QStringLiteral("LocateEdit"));
            ownSearchEdit_ = true;
        }
        // The edit only displays the text. Characters arrive through the grid's KeyPress, so the
        // edit takes no typing and gets no focus by tabbing.
        searchEdit_->setReadOnly(true);
        searchEdit_->setFocusPolicy(Qt::ClickFocus);
    }
    return searchEdit_;
}

// Under the selected column's title, its top 4 pixels above the grid's bottom edge (but not so low
// that more than 4 pixels of it leave the owner), as wide as the column.
void TDBLocateGrid::placeSearchEdit()
{
    QLineEdit* edit = searchEdit_;
    QWidget* window = owner();
    const QRect title = CellRect(Col(), 0);
    const QPoint at = mapTo(window, QPoint(title.left(), height() - 4));
    // The grid's own edit takes its preferred height, while one supplied by the owner keeps the
    // height it was given.
    const int editHeight = ownSearchEdit_ ? edit->sizeHint().height() : edit->height();
    // In an owner 400 pixels high, a 22-pixel edit may start no lower than 382, even if the grid's
    // bottom edge lies further down.
    const int top = std::min(at.y(), window->height() - editHeight + 4);
    edit->setGeometry(at.x(), top, title.width(), editHeight);
    edit->raise();
    edit->show();
}

// Appends Key to Text (Backspace drops the last character) and looks for it; the edit takes the
// new text only when a record was found or on Backspace, so a character that matches nothing is
// not taken.
void TDBLocateGrid::incrementalStep(const QString& text, QChar key)
{
    // The cell editor is closed first, so it is not open over the cell while the record changes.
    SetEditorMode(false);
    const bool backspace = key == QLatin1Char('\b');
    // "ab" and the key c give "abc", Backspace on "ab" gives "a", and Backspace on an empty text
    // leaves it empty.
    const QString newText = backspace ? text.left(text.size() - 1) : text + key;
    TLocateOptions options = loPartialKey;
    if (!LocCaseSensitive)
        options |= loCaseInsensitive;
    bool found = false;
    if (OnIncrementLocate) {
        if (BeginFind)
            dataSet()->First();
        // A handler replaces the built-in search and reports its success through found; the last
        // two arguments ask for a forward search that does not continue from an earlier hit.
        OnIncrementLocate(SelectedField(), newText, options, found, true, false);
    } else {
        found = LocateByFieldText(dataSet(), SelectedField(), newText, BeginFind, false, true, options);
    }
    if (found || backspace)
        searchEdit_->setText(newText);
}

// F3 and Shift+F3: the next record with the text, by prefix and in any case.
void TDBLocateGrid::searchAgain(bool forward)
{
    // The text comes from the edit, so a repeat looks for what was last accepted; a miss leaves
    // the edit as it is.
    const QString text = searchEdit_->text();
    const TLocateOptions options = TLocateOptions(loCaseInsensitive) | loPartialKey;
    if (OnIncrementLocate) {
        bool found = false;
        OnIncrementLocate(SelectedField(), text, options, found, forward, true);
    } else {
        LocateByFieldText(dataSet(), SelectedField(), text, false, true, forward, options);
    }
}

void TDBLocateGrid::closeSearchEdit()
{
    // May be called at any time: without a shown search it just disarms, so a key pressed earlier
    // is no longer taken as search text.
    if (searchShown_) {
        if (searchEdit_) {
            searchEdit_->clear();
            searchEdit_->hide();
        }
        searchShown_ = false;
    }
    armed_ = false;
}

// ---- keys and mouse ----

void TDBLocateGrid::KeyDown(int& key, Qt::KeyboardModifiers shift)
{
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Up:
    case Qt::Key_Down: closeSearchEdit(); break;
    case Qt::Key_F:
        // Ctrl+F opens the search window only while no incremental search is shown; otherwise F
        // counts as an ordinary letter.
        if (!searchShown_ && (shift & Qt::ControlModifier))
            ShowFindDialog();
        else if (searchShown_ || !EditorMode())
            armed_ = true;
        break;
    case Qt::Key_F3:
        // F3 does not arm the search, so it repeats the lookup without adding a character.
        if (searchShown_)
            searchAgain(!(shift & Qt::ShiftModifier));
        break;
    default:
        // While a cell editor is open and no search is shown, keys are left to the editor.
        if (searchShown_ || !EditorMode())
            armed_ = true;
        break;
    }
    TDBGrid::KeyDown(key, shift);
}

void TypeDecimalSeparator(const TField* field, QChar& key)
{
    const QChar separator = FormatSettings().DecimalSeparator;
    // In a numeric field both signs become the configured one: with a comma as separator, a typed
    // "." turns into ",". Other fields, or no field, keep the character as typed.
    if ((key == QLatin1Char(',') || key == QLatin1Char('.')) && key != separator && field &&
        IsNumericFieldType(field->DataType()))
        key = separator;
}

void TDBLocateGrid::KeyPress(QChar& key)
{
    TypeDecimalSeparator(SelectedField(), key);
    if (LocEnabled && armed_) {
        // One KeyDown arms one character; clearing the flag here means the next needs a KeyDown of
        // its own.
        armed_ = false;
        if (!DataSetEditing()) {
            // Accepts characters from the space upwards and Backspace. Any other control character
            // closes a shown search and still reaches the base grid.
            if (key.unicode() > 31 || key == QLatin1Char('\b')) {
                QString text;
                if (searchShown_) {
                    text = searchEdit_->text();
                } else if (!startSearch()) {
                    // With no searchable field the character is passed on unchanged, as if the
                    // search did not exist.
                    TDBGrid::KeyPress(key);
                    return;
                }
                incrementalStep(text, key);
                // The character has been used up, so the base grid receives a null one and does
                // not enter it into the cell.
                key = QChar();
            } else if (searchShown_) {
                closeSearchEdit();
            }
        }
    }
    TDBGrid::KeyPress(key);
}

void TDBLocateGrid::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    // The state is read before the base handler runs, so that handler cannot change it first.
    if (GridState() == gsColSizing)
        columnsChanged_ = true;
    closeSearchEdit();
    TDBGrid::MouseUp(button, shift, x, y);
}

void TDBLocateGrid::ColExit()
{
    // The search belongs to the selected column, so it ends before that column is left.
    closeSearchEdit();
    TDBGrid::ColExit();
}

bool TDBLocateGrid::CanEditModify()
{
    TField* field = EditableSelectedField();
    if (!field)
        return false;
    // A field with its own OnSetText may be edited even if it is otherwise read-only or not
    // textual; without one it has to be both modifiable and textual.
    const bool setsText = static_cast<bool>(field->OnSetText);
    if ((!field->CanModify() && !setsText) || (IsNonTextField(field) && !setsText))
        return false;
    return EditCurrentRecord();
}

// ---- the search window ----

void TDBLocateGrid::ShowFindDialog(const QString& caption, const QString& fieldName, TFindProc findProc)
{
    // The window is made at first use and kept, so a caption set once stays until another
    // non-empty one replaces it.
    if (!findForm_)
        findForm_ = new TFindForm(owner());
    if (findProc)
        findForm_->SetFindProc(std::move(findProc));
    else
        findForm_->SetFindProc([this](const QString& text, bool caseSensitive, bool allFields, bool allRecords,
                                      bool fromCurrent, bool forward) {
            return findOwn(text, caseSensitive, allFields, allRecords, fromCurrent, forward);
        });
    if (!caption.isEmpty())
        findForm_->setWindowTitle(caption);
    TDataSet* data = dataSet();
    if (!fieldName.isEmpty()) {
        // A named field fixes the search to that field and hides the choice of all fields; an
        // unknown name leaves no field.
        findField_ = data ? data->FindField(fieldName) : nullptr;
        findForm_->SetAllFieldsShown(false);
    } else {
        // Without a name the selected field is used, or else the first column that has a field.
        findField_ = SelectedField();
        for (int i = 0; !findField_ && i < Columns().Count(); ++i)
            findField_ = Columns()[i]->Field();
        findForm_->SetAllFieldsShown(true);
    }
    findForm_->exec();
    setFocus();
}

bool TDBLocateGrid::findOwn(const QString& text, bool caseSensitive, bool allFields, bool allRecords,
                            bool fromCurrent, bool forward)
{
    TDataSet* data = dataSet();
    if (!data)
        return false;
    TLocateOptions options = loPartialKey;
    if (!caseSensitive)
        options |= loCaseInsensitive;
    // Only visible columns bound to a field take part in a search of all fields; otherwise the
    // list holds the one chosen field or stays empty.
    std::vector<TField*> fields;
    if (allFields) {
        for (int i = 0; i < Columns().Count(); ++i)
            if (Columns()[i]->Visible() && Columns()[i]->Field())
                fields.push_back(Columns()[i]->Field());
    } else if (findField_) {
        fields.push_back(findField_);
    }
    // The direction and the starting point matter only here, because a search of all records scans
    // from the first one.
    if (!allRecords)
        return LocateByFieldsText(data, fields, text, fromCurrent, forward, options);
    return findAllRecords(data, fields, text, options);
}

// Every matching record: none stays put, one is gone to, several are offered in the results
// window, whose cancelling stays put and ends the search silently.
bool TDBLocateGrid::findAllRecords(TDataSet* data, const std::vector<TField*>& fields, const QString& text,
                                   TLocateOptions options)
{
    // The scan visits the whole data set, so controls and the scroll event are switched off to
    // avoid reacting to each record. A moved-from handler need not be empty, hence the explicit
    // null.
    data->DisableControls();
    TDataSetNotifyEvent afterScroll = std::move(data->AfterScroll);
    data->AfterScroll = nullptr;
    // Run on both the normal and the exception path, so the data set cannot be left without its
    // handler or with its controls disabled.
    const auto restore = [&] {
        data->AfterScroll = std::move(afterScroll);
        data->EnableControls();
    };
    bool chosen = false;
    try {
        // Taken before the scan moves the cursor; both an empty result and a cancelled choice
        // return here.
        const TBookmark position = data->GetBookmark();
        std::vector<TBookmark> matches;
        for (data->First(); !data->Eof(); data->Next())
            if (FieldsTextMatch(fields, text, options))
                matches.push_back(data->GetBookmark());
        if (matches.empty()) {
            data->GotoBookmark(position);
        } else if (matches.size() == 1) {
            data->GotoBookmark(matches.front());
            chosen = true;
        } else {
            TManyFindForm results(owner(), matches, this);
            if (results.exec() != QDialog::Accepted) {
                data->GotoBookmark(position);
                // The exception passes through the handler below, which restores the data set and
                // throws it on, so the caller can tell a cancelled choice from a search without
                // matches.
                throw EAbort();
            }
            data->GotoBookmark(results.ChosenBookmark());
            chosen = true;
        }
    } catch (...) {
        restore();
        throw;
    }
    restore();
    // The moves ran with the event off, so it is raised once by hand, after everything is restored
    // and only if a record was chosen.
    if (chosen && data->AfterScroll)
        data->AfterScroll(data);
    return chosen;
}

// ---- drawing ----

void TDBLocateGrid::DrawCell(QPainter& painter, int col, int row, const QRect& rect, TGridDrawState state)
{
    TDBGrid::DrawCell(painter, col, row, rect, state);
    if (!(state & gdFixed))
        return;
    if (col == 0 && row > 0) {
        if (!OnDrawIndicator || !DataLink().Active())
            return;
        // The handler reads field values of the link's active record, so the link is pointed at
        // the painted row for the call and then put back. With a title offset of 1, row 3 is
        // record 2.
        const int active = DataLink().ActiveRecord();
        DataLink().SetActiveRecord(row - TitleOffset());
        try {
            OnDrawIndicator(this, painter, row, rect, state);
        } catch (...) {
            // Nothing can be shown while painting; the row goes without its mark.
        }
        DataLink().SetActiveRecord(active);
    } else if (row == 0 && col > 0 && col == std::abs(SortColumn)) {
        // The sign of SortColumn carries the direction: 3 puts an upward arrow on column 3, -3 a
        // downward one, and 0 matches no column.
        drawSortArrow(painter, rect, SortColumn < 0);
    }
}

// A 10 by 5 triangle 14 pixels left of the title's right edge and 6 below its top, drawn in the
// lit and shaded edges of a raised control.
void TDBLocateGrid::drawSortArrow(QPainter& painter, const QRect& rect, bool descending) const
{
    // QRect::right() is the last pixel inside, so 1 is added to get the edge: a title 100 pixels
    // wide starting at 0 has its arrow from 86 to 96.
    const int x = rect.right() + 1 - 14;
    const int y = rect.top() + 6;
    const QColor shade(128, 128, 128);
    const QColor light(255, 255, 255);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (descending) {   // point down
        painter.setPen(light);
        painter.drawLine(x + 10, y, x + 5, y + 5);
        painter.setPen(shade);
        painter.drawLine(x, y, x + 10, y);
        painter.drawLine(x, y, x + 5, y + 5);
    } else {   // point up
        painter.setPen(light);
        painter.drawLine(x + 5, y, x + 10, y + 5);
        painter.drawLine(x, y + 5, x + 10, y + 5);
        painter.setPen(shade);
        painter.drawLine(x, y + 5, x + 5, y);
    }
    painter.restore();
}

void TDBLocateGrid::SetColumnAttributes()
{
    // The base setup runs first, so the indicator width set afterwards is the one that stays.
    // Without dgIndicator, column 0 is a data column and keeps its width.
    TDBGrid::SetColumnAttributes();
    if (Options() & dgIndicator)
        SetColWidths(0, indicatorWidth_);
}

// Fields made anew: pointers to the old ones must go.
void TDBLocateGrid::LinkLayoutChanged()
{
    // The named fields are resolved again by the next search, while findField_ stays null until
    // the search window is opened again.
    locFields_.clear();
    findField_ = nullptr;
    TDBGrid::LinkLayoutChanged();
}
