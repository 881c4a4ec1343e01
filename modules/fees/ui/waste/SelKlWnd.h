#pragma once
// The waste lists of the fee module for viewing, editing and choosing: the nature users' wastes
// (klotx) or the regional classifier (klor). Wastes come from the regional classifier, federal codes
// from the federal catalogue; the parts of a complete federal code are shown below the list. In the
// select mode it returns the chosen waste, or the identifiers of several marked ones.

#include "shared/forms/VestraForm.h"

#include <QStringList>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;
class TOpenerTable;

namespace feecalc {

class TSelKlWnd : public TVestraForm
{
    Q_OBJECT

public:
    // Filter: a nature user's code, "group:" and a head enterprise's code, or empty for all rows.
    TSelKlWnd(QWidget* owner, const QString& tableName, bool editMode, bool selectMode, bool multiSelect,
              const QString& filter);

    TkvIBDataSet* List;
    TDataSource* ListSource;
    TKVGrid* Grid;
    QAction* AddAct;
    QAction* PickAct;
    QAction* DelAct;
    QAction* ChooseAct;
    QAction* MarkAllAct;
    QAction* SourcesAct;
    QAction* FindAct;
    QAction* CloseAct;
    QLineEdit* NameEdit;
    QLineEdit* FactoryEdit;
    QLineEdit* CodeEdit;
    QLineEdit* ClassEdit;
    QComboBox* KindBox;
    QLineEdit* Name786Edit;
    QLineEdit* PropertiesEdit;
    QLineEdit* StateEdit;
    QLabel* CountLabel;   // the number of rows in the status bar

    // The federal code chosen with "Выбор"; empty when the window was left otherwise.
    QString Result;
    // The marked rows' identifiers in the order they were marked.
    QStringList Marked;
    // What the window hands back on closing: the current row's values, or the marked identifiers
    // ("ID_0=...") when two or more are marked.
    QStringList SelectedValues;

    // Reads the list ordered by the field (none for no order), descending when asked.
    void SetUpTable(const QString& orderField, bool descending = false);
    // Marks or unmarks the current row (klotx only).
    void ToggleMark();
    void MarkAll();
    bool IsMarked(const QString& id) const { return shownMarks_.contains(id); }
    // Shows the parts of the current row's federal code.
    void ShowCodeParts();
    // Adds wastes from the regional classifier: several at once when the classifier library offers it.
    void AddFromKlor();
    void ChooseFederalCode();
    void TakeRegionalCode();
    void DeleteRow();
    void Choose();
    // The names take the width the other columns leave; the source-data name is shortened in a
    // narrow window.
    void ResizeColumns();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool hasColumn(const QString& name) const;
    void fillSelectedValues();
    // After a post or a delete and after reading: the count, the code parts, the columns of a short list.
    void listChanged();
    QLabel* kindLabel_;
    QString table_;
    bool editMode_, selectMode_, multiSelect_;
    QString filter_;
    QStringList shownMarks_;   // marks the grid shows until the list is read again
    QString orderField_;
    bool descending_ = false;
    bool allMarked_ = false;   // "Выбрать все" has marked every row; the next use clears them
};

// "ShowWasteClassifierWindow"(table, edit mode, select mode, locate id, filter, several allowed):
// the lines the window hands back, joined by line breaks; empty without a choice.
void RegisterWasteClassifierWindow(TOpenerTable& openers);

}   // namespace feecalc
