#pragma once
// The report sheet for reading a report on the screen: search-as-you-type in the current column with a
// search box under the column, F3 and Shift+F3 for the next and previous match, and selection by
// pressing the header cells. The template and result grids derive from it.

#include "report/grid/RepGridLocate.h"
#include "report/grid/ui/CustomRepGrid.h"

#include <QPointer>

class TLocateGrid : public TCustomRepGrid, private ISearchBox
{
    Q_OBJECT

public:
    explicit TLocateGrid(QWidget* owner = nullptr);

    QString LocLabelName() const { return locate_.LocLabelName; }
    void SetLocLabelName(const QString& name) { locate_.LocLabelName = name; }
    bool Find() const { return locate_.Find; }
    void SetFind(bool find) { locate_.Find = find; }

    bool Search(int col, const QString& text, int step, bool forward)
    {
        return locate_.Search(col, text, step, forward);
    }
    bool ShowSearchBox() { return locate_.ShowSearchBox(); }
    void HideSearchBox() { locate_.HideSearchBox(); }
    void UpdateSearchBox(QChar ch) { locate_.UpdateSearchBox(ch); }
    // The search box: the owner form's control named LocLabelName, else an edit box of our own.
    void CreateSearchBox();
    QWidget* SearchBox() const { return searchBox_; }

    void GridKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void GridChar(QChar& ch) override;
    void MouseDown(QPoint point, Qt::KeyboardModifiers shift, bool doubleClick) override;
    void MouseMove(QPoint point) override;
    void MouseUp(QPoint point) override;
    void GridExit() override;

    QString GetSectionName() const override;
    void WriteGridXml(QStringList& lines) const override;
    bool StartElement(ISAXDocument& document, const QString& name, const IAttributeList& attributes) override;
    bool EndElement(ISAXDocument& document, const QString& name, const QString& text) override;
    void Assign(const TRepGridEditing& source) override;

protected:
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    bool Exists() const override { return searchBox_ != nullptr; }
    void Create() override { CreateSearchBox(); }
    QString Text() const override;
    void SetText(const QString& text) override;
    void ShowUnder(int col) override;
    void Hide() override;

    TRepGridLocate locate_{*this, *this};
    // Owned by the form; it may go before the grid.
    QPointer<QWidget> searchBox_;
};
