#pragma once
// The parameter table of one object: task and section tabs over a grid of the object's parameter
// rows with up to three value columns, and the comment of the current row below. A host docks it,
// sets the object's context and reopens it whenever its selection changes.

#include "shared/data/ObjParRows.h"
#include "shared/forms/VestraForm.h"

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QPainter;
class QToolButton;
class QPlainTextEdit;
class QTabBar;
class TDataSource;
class TField;
class TObjParGrid;
class TkvIBDataSet;

class TObjParTab : public TVestraForm
{
    Q_OBJECT

public:
    explicit TObjParTab(QObject* caller = nullptr);
    ~TObjParTab() override;

    void SetObjectID(const QString& id) { context_.ObjId = id; }
    void SetObjType(int type);
    void SetVariant(const QString& variant) { variant_ = variant; }
    void SetKODP(const QString& kodp) { kodp_ = kodp; }
    void SetRegion(const QString& region) { region_ = region; }
    void SetYearText(const QString& year) { year_ = year; }
    void SetMainTask(const QString& task);
    void SetCaptionText(const QString& text);
    // Called with the UID of the value row after each stored value.
    void SetOnParamChanged(std::function<void(const QString&)> handler) { onParamChanged_ = std::move(handler); }

    QString GetCurrentTask() const;
    void OpenParamTab();
    void ResizeColumns();
    void SetAutoDocing(bool value) override;
    // Switches the docked table between its height and two thirds of the host panel's.
    void ChangeView();
    int ViewState() const { return viewState_; }
    static QString GetFieldName(int index);

    QLabel* Panel5;
    QToolButton* SpeedButton4;   // the view toggle, shown while the table docks by hand
    QAction* actChangeView;
    QAction* actSprav;           // help on the current row
    QLabel* Image1;              // the calculation description of the current row
    QTabBar* TaskTab;
    QTabBar* TabControl1;
    TObjParGrid* ParGrid;
    QPlainTextEdit* Memo1;
    TkvIBDataSet* Obj_par() const { return rows_.get(); }
    // The value index each value column stores calculations under (0 none).
    int ColumnValueIndex(int column) const { return valueIndexes_[column]; }

    // What a value cell's icons do, in their order from the right edge of the cell.
    enum class CellIcon { Documents, Calculation, Methods, LibraryFunction, Text, Classifier, List, DeleteBlock };
    QList<CellIcon> ValueCellIcons() const;
    // The grid's editing option and the data set's edit state together.
    void SetEditing(bool on);
    // Runs the icon of the current row's value column (0 to 2) in the slot (0 the rightmost).
    void ClickValueCell(int column, int slot);
    // Lets the user choose a classifier code for the value column as the row's settings say, and
    // stores it with the values that come with it.
    void ChooseClassifierCode(int column);
    // Recalculates the value of the column's value index when the row has a calculation.
    void CalculateValue(int column);

    // The icons of the value columns' titles, from the right: documents of the table's rows and
    // the recalculation of a whole column, when some row of the table calculates.
    enum class TitleIcon { Documents, Calculation };
    QList<TitleIcon> TitleIcons() const { return titleIcons_; }
    // Runs the title icon of the value column (0 to 2) in the slot (0 the rightmost).
    void ClickTitle(int column, int slot);
    // Calculates the column anew on every row with a calculation and comes back to the current row.
    void RecalculateColumn(int column);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void loadTaskTabs();
    void loadGroupTabs();
    void defineValueColumns(int section);
    void calcFields();
    void acceptRow(bool& accept);
    void rowChanged();
    void storeValue(int column, const QString& text);
    void refreshLater();
    void cellLook(const TField* field, QFont& font, QColor& background, bool highlighted) const;
    void gridKeyDown(int& key, Qt::KeyboardModifiers shift);
    void startEditing();
    bool editingLocked() const;
    void gridMouseUp(Qt::MouseButton button, int x, int y);
    void drawIcons(QPainter& painter, const QRect& rect, int dataCol);
    void drawTitleIcons(QPainter& painter, const QRect& rect, int dataCol);
    void updateTitleIcons(int section);
    void showListMenu(int column);
    void showMethodMenu();
    // Runs a method (name, library, task, task type, read flag) through its library's Show.
    void runMethod(const QStringList& entry);
    void callLibraryFunction(int column);
    void deleteBlockInstance();
    QString classifierName(const QString& code) const;
    QString substituted(const QString& setting, int valueIndex) const;
    QString text(const char* field) const;
    int number(const char* field, int absent = -1) const;

    void showCalcDescription();

    TObjParContext context_;
    int viewState_ = 0;
    int otherHeight_ = -1;   // the height the view toggle switches to; -1 before its first use
    QList<TitleIcon> titleIcons_;
    QString mainTask_, variant_, kodp_, region_, year_;
    QStringList taskNumbers_;
    std::unique_ptr<TkvIBDataSet> rows_;
    std::unique_ptr<TDataSource> source_;
    std::unique_ptr<TObjParRowFilter> filter_;
    std::function<void(const QString&)> onParamChanged_;
    int valueIndexes_[3] = {0, 0, 0};
    int isCalcToWrite_ = 0;
    bool storing_ = false;
    bool opening_ = false;
    bool refreshing_ = false;
};
