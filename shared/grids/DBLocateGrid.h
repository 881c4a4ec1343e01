#pragma once
// The grid under every list of the modules: the platform's data grid with incremental search
// (typing moves the cursor to the first record whose field begins with the typed text, which shows
// in a small edit under the column), a search window (Ctrl+F) with searching again (F3 forwards,
// Shift+F3 backwards), a hook that draws over each row's indicator, and the sort arrow in the title
// of the sorted column. A "," or "." typed into a numeric column is the decimal separator.

#include "platform/ui/DBGrid.h"
#include "shared/grids/FindForm.h"

#include <QList>
#include <QPixmap>
#include <QPointer>
#include <vector>

class QLineEdit;
class TDBLocateGrid;

// A "," or "." typed for a numeric field becomes the locale's decimal separator.
void TypeDecimalSeparator(const TField* field, QChar& key);

// Draws over the indicator cell of a data row (row in cell coordinates) while that row's record
// is the link's active record.
using TDrawIndicatorEvent = std::function<void(TDBLocateGrid* sender, QPainter& painter, int row, const QRect& rect,
                                               TGridDrawState state)>;
// Replaces the grid's own row search: moves the data set to the found record and sets find. The
// arguments are those of TkvIBDataSet::LocateByText (IsNext is its SkipCurrent).
using TIncrementLocateEvent = std::function<void(TField* field, const QString& keyValue, TLocateOptions options,
                                                 bool& find, bool isForward, bool isNext)>;

class TDBLocateGrid : public TDBGrid
{
    Q_OBJECT

public:
    explicit TDBLocateGrid(QWidget* owner = nullptr);
    ~TDBLocateGrid() override;

    QList<QPixmap> DragImageList;   // shown while something is dragged over the grid
    // The name of an edit of the owner window that shows the search text; without one the grid
    // places an edit of its own on the owner.
    QString LocLabelName;
    // Fields, separated by ";", that incremental search may use; empty: the selected column's.
    QString LocNameFields() const { return locNameFields_; }
    void SetLocNameFields(const QString& names);
    bool LocOnIndex = false;   // kept for the windows; the search does not read it
    bool LocCaseSensitive = false;
    bool LocEnabled = false;
    int IndicatorWidth() const { return indicatorWidth_; }
    void SetIndicatorWidth(int width);
    TDrawIndicatorEvent OnDrawIndicator;
    // Every incremental search starts from the first record. Turns on for good when a search
    // starts without an OnIncrementLocate handler.
    bool BeginFind = false;
    TIncrementLocateEvent OnIncrementLocate;

    // The sorted column counted from 1 (the first data column), negative for descending order,
    // 0 for none. Windows set it; the grid only draws it.
    qint16 SortColumn = 0;
    // Column sizes were changed with the mouse.
    bool ColumnsChanged() const { return columnsChanged_; }

    // Searches for a whole text as if it were typed.
    void LocateText(const QString& text);
    // Opens the search window (created once, owned by the owner window) over FieldName, or over
    // the selected column's field with the choice of all fields; FindProc replaces the grid's own
    // search.
    void ShowFindDialog(const QString& caption = QString(), const QString& fieldName = QString(),
                        TFindProc findProc = nullptr);
    QRect GetCellRect(int col, int row) const { return CellRect(col, row); }
    const QList<QPixmap>& GetDragImages() const { return DragImageList; }

    // The grid's exit handler: the search edit closes when the focus leaves the grid.
    virtual void GridExit(QObject* sender);

protected:
    void KeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void KeyPress(QChar& key) override;
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) override;
    void ColExit() override;
    // A field that cannot be modified is editable when it has a text handler; binary and memo
    // fields only with one.
    bool CanEditModify() override;
    void DrawCell(QPainter& painter, int col, int row, const QRect& rect, TGridDrawState state) override;
    void SetColumnAttributes() override;
    void LinkLayoutChanged() override;

private:
    QWidget* owner() const { return window(); }
    TDataSet* dataSet() const;
    bool startSearch();
    QLineEdit* searchEdit();
    void placeSearchEdit();
    void incrementalStep(const QString& text, QChar key);
    void searchAgain(bool forward);
    void closeSearchEdit();
    bool findOwn(const QString& text, bool caseSensitive, bool allFields, bool allRecords, bool fromCurrent,
                 bool forward);
    bool findAllRecords(TDataSet* dataSet, const std::vector<TField*>& fields, const QString& text,
                        TLocateOptions options);
    void drawSortArrow(QPainter& painter, const QRect& rect, bool descending) const;

    QString locNameFields_;
    std::vector<TField*> locFields_;   // built from LocNameFields when a search starts
    QPointer<QLineEdit> searchEdit_;
    bool ownSearchEdit_ = false;
    bool searchShown_ = false;
    bool armed_ = false;   // a key went down that its character may continue the search with
    QPointer<TFindForm> findForm_;
    TField* findField_ = nullptr;
    int indicatorWidth_ = 11;
    bool columnsChanged_ = false;
};
