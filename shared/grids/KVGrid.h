#pragma once
// The grid nearly every module window shows, its column with a long caption, and the edit and memo
// that page through their data set with Page Up and Page Down while editing. The grid lets its
// window choose each data cell's font and background, counts rows chosen by multi-selection as
// highlighted, and names the current column in its hint.

#include "shared/grids/LookupGrid.h"

#include <QFont>
#include <QPointer>

class QLineEdit;

class TkvColumn : public TColumn
{
public:
    explicit TkvColumn(TDBGridColumns* owner);

    QString FullName;   // the column's long name, shown as the grid's hint
};

// The window's say over a data cell before it is drawn: its font and text colour and its
// background; highlight tells whether the cell shows as selected.
using TGetCellParamsEvent = std::function<void(QObject* sender, TField* field, QFont& font, QColor& fontColor,
                                               QColor& background, bool highlight)>;

class TKVGrid : public TLookupGrid
{
    Q_OBJECT

public:
    explicit TKVGrid(QWidget* owner = nullptr);

    // An edit of the window tied to the grid; setting it refreshes the column hint.
    QLineEdit* ColumnLabel() const { return columnLabel_; }
    void SetColumnLabel(QLineEdit* label);
    bool MultiSelect() const { return Options() & dgMultiSelect; }
    void SetMultiSelect(bool value);
    bool ShowGlyphs() const { return showGlyphs_; }
    void SetShowGlyphs(bool value);
    TGetCellParamsEvent OnGetCellParams;

    TkvColumn* Column(int index) const { return static_cast<TkvColumn*>(Columns()[index]); }
    // The first column whose field name equals the trimmed name (case matters); none without one.
    TkvColumn* FindColumnByField(const QString& fieldName) const;

protected:
    void ColEnter() override;
    void DrawColumnCell(QPainter& painter, const QRect& rect, int dataCol, TColumn* column,
                        TGridDrawState state) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void updateColumnHint();

    QPointer<QLineEdit> columnLabel_;
    bool showGlyphs_ = true;
};

class TKVDBEdit : public TLookupEdit
{
    Q_OBJECT

public:
    explicit TKVDBEdit(QWidget* parent = nullptr);

    QLineEdit* ColumnLabel = nullptr;   // kept for the windows; it has no effect

protected:
    void KeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void KeyPress(QChar& key) override;
};

class TKVDBMemo : public TLookupDBMemo
{
    Q_OBJECT

public:
    explicit TKVDBMemo(QWidget* parent = nullptr);

protected:
    void KeyDown(int& key, Qt::KeyboardModifiers shift) override;
};
