#pragma once
// The controls that fill a coded field from a drop-down list: a grid, a single-line edit and a memo.
// On Enter (the edit, the memo) or on a window's pick action (the grid) each asks its owner for the
// list through OnSelectedList and opens it for the field being edited.

#include "shared/grids/LookupList.h"

#include "platform/ui/DBEdit.h"
#include "platform/ui/DBMemo.h"

#include <QColor>

// The owner's handler: prepares the drop-down list for the sender's current field and returns it,
// or leaves list empty when there is none.
using TSelectedListEvent = std::function<void(QObject* sender, TLookupList*& list)>;

class TLookupGrid : public TDBLocateGrid
{
    Q_OBJECT

public:
    explicit TLookupGrid(QWidget* owner = nullptr);

    TSelectedListEvent OnSelectedList;
    // Set by windows whose grids pick by key: Enter outside the cell editor (and Ctrl+Space with
    // ListOnCtrlSpace) opens the list offered for the selected column; where none is offered the key
    // keeps its usual meaning.
    bool ListOnEnter = false;
    bool ListOnCtrlSpace = false;
    // Opens the list for the selected column's field in the grid's cell editor; false when the owner
    // offers none.
    bool ShowLookupList(const QString& startText = QString());

protected:
    void KeyDown(int& key, Qt::KeyboardModifiers shift) override;

private:
    QPointer<TLookupList> lastList_;
};

class TLookupEdit : public TDBEdit
{
    Q_OBJECT

public:
    explicit TLookupEdit(QWidget* parent = nullptr);

    TSelectedListEvent OnSelectedList;
    QColor ROColor;     // kept for the windows
    QColor NormColor;   // kept for the windows
    void ShowLookupList(const QString& startText = QString());

    // The window has set the edit up: it remembers its colour, and a read-only edit of the window
    // colour takes the button face. Runs on the first show unless the window calls it first.
    void Loaded();

protected:
    void KeyDown(int& key, Qt::KeyboardModifiers shift) override;
    // An untouched date mask is valid.
    void ValidateEdit() override;
    // and leaves the date empty.
    void UpdateData() override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool untouchedDateMask() const;
    void applyEnabledColor();
    void setBaseColor(const QColor& color);

    QPointer<TLookupList> lastList_;
    QColor formColor_;   // invalid until Loaded
    bool loaded_ = false;
};

class TLookupDBMemo : public TDBMemo
{
    Q_OBJECT

public:
    explicit TLookupDBMemo(QWidget* parent = nullptr);

    TSelectedListEvent OnSelectedList;
    void ShowLookupList(const QString& startText = QString());

protected:
    void KeyDown(int& key, Qt::KeyboardModifiers shift) override;

private:
    QPointer<TLookupList> lastList_;
};
