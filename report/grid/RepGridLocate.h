#pragma once
// Search-as-you-type in the current column of a report sheet, shown in a search box under the column,
// with F3 and Shift+F3 for the next and the previous match; and selection by pressing header cells.
// Without the window: the sheet's window hands in its keys and mouse and carries out the search box.

#include "report/grid/RepGridInteraction.h"

#include <QStringList>

// The search box as the search drives it; the window makes, places and shows the control.
class ISearchBox
{
public:
    virtual bool Exists() const = 0;
    virtual void Create() = 0;
    virtual QString Text() const = 0;
    virtual void SetText(const QString& text) = 0;
    // Under the column's header cell, as wide as that cell, and visible.
    virtual void ShowUnder(int col) = 0;
    virtual void Hide() = 0;

protected:
    ~ISearchBox() = default;
};

enum THeaderClick { hcNone, hcDataCell, hcCorner, hcColHeader, hcRowHeader };

class TRepGridLocate
{
public:
    TRepGridLocate(TRepGridInteraction& grid, ISearchBox& box);

    QString LocLabelName;   // a control of the owner form to use as the search box
    bool Find = true;       // search-as-you-type is on

    // Moves to the first row (wrapping round) whose cell text in the column begins with the text, in
    // any case; the search starts `step` rows after (before) the current row.
    bool Search(int col, const QString& text, int step, bool forward);

    // Only while a key that may start a search is down.
    bool ShowSearchBox();
    void HideSearchBox();
    // Appends the character to the box's text; backspace removes the last one.
    void UpdateSearchBox(QChar ch);
    bool SearchBoxShown() const { return shown_; }

    // Before the sheet's own handling; a character the search takes is cleared.
    void KeyDown(int key, Qt::KeyboardModifiers shift);
    void KeyPress(QChar& ch);
    void KeyUp();
    // After the sheet's own handling.
    void MouseDown(QPoint point, bool doubleClick);
    void MouseMove(QPoint point);
    void MouseUp(QPoint point);
    THeaderClick HeaderClick() const { return headerClick_; }

    // The settings after the sheet's own content of the section, and reading them back.
    void WriteXml(QStringList& lines) const;
    static bool IsOwnElement(const QString& name);
    bool EndElement(const QString& name, const QString& text);

private:
    bool Matches(int col, int row, const QString& wanted);

    TRepGridInteraction& grid_;
    ISearchBox& box_;
    bool shown_ = false;
    bool armed_ = false;   // a key went down that may start or continue a search
    THeaderClick headerClick_ = hcNone;
    TGridCoord anchor_;
};
