#pragma once
// What every reference window of the production reference has: the navigator component RF, the
// choice list a picker fills, the code to position on, the picker and navigator buttons, and the
// hooks the dispatcher drives (open for the module's enterprise, the navigator's enterprise, whether
// an enterprise has data).

#include "shared/forms/VestraForm.h"

#include <QStringList>
#include <functional>

class QAction;
class QLabel;
class QMenu;
class QToolBar;
class TDataSet;
class TDBMemo;
class TKVGrid;
class TRFormObj;
class TkvIBDataSet;

namespace prodref {

class TReferenceForm : public TVestraForm
{
    Q_OBJECT

public:
    explicit TReferenceForm(QWidget* owner = nullptr);
    ~TReferenceForm() override;

    TRFormObj* RF = nullptr;
    QStringList Choices;     // the chosen or marked keys, in marking order
    QString InitialCode;     // the key to position on after opening
    QString DispatchFilter;  // the filter the dispatcher was given
    bool ReturnMode = false;    // "Назад" closes the whole navigator
    bool InNavigator = false;   // the navigator has opened an enterprise in the window

    // Picker top bar: "Файл" (disabled), "Помощь", "Печать", "Назад"; and the enterprise's name.
    QToolBar* TopBar = nullptr;
    QAction* FileAct = nullptr;   // disabled unless the window gives it a menu
    QAction* HelpAct = nullptr;
    QAction* TopPrintAct = nullptr;
    QAction* TopBackAct = nullptr;
    QLabel* NamePanel = nullptr;
    // The list's bar: "Выбор", "Отметить", then the window's own buttons, "Печать", "Назад".
    QToolBar* ToolBar = nullptr;
    QAction* SelectAct = nullptr;
    QAction* MarkAct = nullptr;
    QAction* PrintAct = nullptr;
    QAction* BackAct = nullptr;

    // Opens the window's data for the module's enterprise and positions on InitialCode.
    virtual void OpenForFactory() = 0;
    // The navigator chose an enterprise (RF->Factory).
    virtual void RFOpenBase() = 0;
    // Whether the enterprise has rows of the window's table.
    virtual bool HasData(const QString& factory) = 0;
    // The help page of the window in prodref.chm.
    virtual QString HelpTopic() const = 0;
    // The help file of "Помощь" in the program folder's help.
    virtual QString HelpName() const { return QStringLiteral("prodref"); }

    // Choices := the key of every row (with Allowed given, of the rows it lets), keeping the position;
    // repaints.
    void MarkAllRows(TDataSet& dataSet, const std::function<QString()>& key,
                     const std::function<bool(const QString&)>& allowed = {});

    // The buttons of picker or navigator mode.
    void SetPickerButtons(bool picking, bool returnMode);
    // "Печать" of both tool bars opens the window's print menu at a click.
    void SetPrintMenu(QMenu* menu);
    // Adds the key to the choice list, or removes it when it is there; repaints.
    void ToggleMark(const QString& key);
    int IndexOfMarked(const QString& key) const { return static_cast<int>(Choices.indexOf(key)); }
    // Closes the navigator when the window is docked in one, else the window.
    void CloseWindowOrNavigator(bool navigator);
    // A double click in the list (when the setting lets it select): marks with MultiSelect, chooses in
    // a picker; otherwise it runs the classifier.
    void ListDoubleClick(const std::function<void()>& mark, const std::function<void()>& choose,
                         const std::function<void()>& classifier);

    // After the question, journals and deletes the data set's current row; Refit (when given) runs
    // when one row is left, and the enterprise's has-data mark goes with the last row.
    void DeleteRowMarkingData(TkvIBDataSet& dataSet, const std::function<void()>& refit);
    // The code chosen in the catlib classifier (the field's code current, no filter, closed after)
    // written into the field of the current row, which is posted, committed and read again.
    void WriteClassifierCode(TkvIBDataSet& dataSet, const QString& classifier, const QString& field);
    // The classifier of the grid's selected code column (okp, kod34 while shown, kodtnved, kei or
    // nkei) writes its code as WriteClassifierCode; false for another column.
    bool WriteCodeOfSelectedColumn(TkvIBDataSet& dataSet, TKVGrid& grid);

    // The condition (on the table aliased Alias) that a row belongs to the module's enterprise or to
    // an enterprise of its subtree, with the navigator's mark table only to those the user ticked;
    // its values go into Params.
    QString GroupEnterprises(QVariantMap& params, const QString& alias) const;
    // Refuses (after the message) the post of a yearly row of the table whose year another row of the
    // same id1 has; with YearRequired an empty year too.
    void RefuseRepeatedYear(TDataSet& row, const QString& table, bool yearRequired);

protected:
    // Lays out the top bar, the name panel and the list's bar in the content panel.
    void BuildBars(QVBoxLayout* content);
    // Adds the window's own button to the list's bar before "Печать".
    QAction* AddOwnAction(const char* name, const QString& caption);
    // In picker mode the top bar and the name panel with the enterprise's full name.
    void ShowPickerBars();
    // The code columns and the two name boxes by the module's year: up to 2013 no OKPD2 and no second
    // box; from 2016 no OKP, the boxes show the names by OKPD2 and by TN VED.
    void LayOutCodesByYear(TKVGrid& grid, int okpColumn, int kod34Column, QLabel& label1, TDBMemo& memo1,
                           QLabel& label2, TDBMemo& memo2);
    virtual void RepaintMarks() {}
};

// The module's CanSelect and MultiSelect as they were when it was made, given back when it goes.
class TPickerFlagsKept
{
public:
    TPickerFlagsKept();
    ~TPickerFlagsKept();
    TPickerFlagsKept(const TPickerFlagsKept&) = delete;
    TPickerFlagsKept& operator=(const TPickerFlagsKept&) = delete;

private:
    bool canSelect_, multiSelect_;
};

// The window Make gives, run as a modal picker for the module's enterprise (CanSelect unless
// read-only, marking with Many) positioned on Initial; answers its choices. The module's picker
// flags come back after.
QStringList PickInReferenceWindow(const std::function<TReferenceForm*()>& make, bool many, const QString& initial);

}   // namespace prodref
