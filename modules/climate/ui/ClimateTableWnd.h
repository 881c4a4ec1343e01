#pragma once
// The common window of the climatic characteristic tables: one data set over the table's rows of
// the module's enterprise, region and year (or a range of years), a grid or a form of edits, the
// tool bar of the actions the table offers, a caption line and a status bar. Each characteristic
// window (ClimateTables.h) describes its table and adds what it does beyond this design.

#include "shared/forms/VestraForm.h"

#include <QDate>
#include <QList>
#include <QString>
#include <initializer_list>
#include <memory>

class QAction;
class QLabel;
class QToolBar;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace climate {

struct TTableKey;

// A grid column: field, title, long name, width; the header panel above it groups columns.
struct TClimateColumn
{
    const char* Field;
    const char* Title;
    const char* FullName;
    int Width = 70;
    bool ReadOnly = false;
};
// A header panel spanning Count columns from First (a caption over the columns' own titles).
struct TClimateHeaderGroup
{
    const char* Caption;
    int First;
    int Count;
};

class TClimateTableWnd : public TVestraForm
{
    Q_OBJECT

public:
    ~TClimateTableWnd() override;

    // ---- the description a window gives before Build ----
    QString Table;               // the table's name, a fixed text
    int Mode = 0;                // MODE of the table's variant; 0 when the table has none
    QString Variant;             // "1", "2" or empty
    QString ExtraCondition;      // of the select, e.g. "MONTHNMB < 13"
    QString Order;               // the select's order
    QString CalculatedColumns;   // expressions of the select beside the table's columns
    bool YearRange = false;      // YEAR_ from the period's start year to its end year
    bool YearZero = false;       // the one row of year 0
    bool Guarded = true;         // inserts and deletes only through the window's actions
    int FillKind = 0;            // CLIMATE_FILLIT kind of "Заполнить"; 0: the window's own fill
    QString FillPhrase;          // the fill question's phrase
    QString Template;            // the print's template
    QString CaptionText;         // the caption line's words before the period or year

    // ---- state ----
    QDate PeriodStart, PeriodEnd;
    bool Guard = true;

    std::unique_ptr<TkvIBDataSet> Data;
    std::unique_ptr<TDataSource> Source;
    TKVGrid* KVGrid = nullptr;   // none in the single-record forms
    QWidget* HeaderPanel = nullptr;
    QWidget* FormPanel = nullptr;   // the form of the single-record windows
    QToolBar* FileToolBar = nullptr;
    QToolBar* ToolBar = nullptr;
    QLabel* TitleLabel = nullptr;
    QWidget* StatusBar = nullptr;
    QLabel* StatusColumn = nullptr;
    QLabel* StatusCount = nullptr;
    QAction* InsertAct = nullptr;
    QAction* SelectAct = nullptr;
    QAction* DeleteAct = nullptr;
    QAction* FillAct = nullptr;
    QAction* PeriodAct = nullptr;
    QAction* FindAct = nullptr;
    QAction* PrintAct = nullptr;
    QAction* CloseAct = nullptr;
    QAction* HelpAct = nullptr;

    // The year of the period's end: the year the window works on.
    int TableYear() const { return PeriodEnd.year(); }
    TTableKey Key() const;
    // The rows fetched, which after FetchAll are the rows of the select.
    int RowCount() const;
    void FetchAll();
    bool HasRows() const;

    // Reads the rows again (the select, the fixed rows, the caption line).
    void ReadRows();
    // "Период": the period dialog; the module's year follows the new end.
    void ChoosePeriod();
    // "Заполнить" through CLIMATE_FILLIT, after the question.
    void FillTable();
    // "Печать": the window's template over its period.
    void Print();
    // "Ввод" of the yearly tables: a row one year after the largest of the enterprise's rows of the
    // region (of every variant), else of the period's end year.
    void AddNextYear();
    // A question box "Вопрос..." with Yes, No and Cancel; true for Yes.
    bool Ask(const QString& text);
    void SaveAll();

protected:
    TClimateTableWnd(QWidget* owner, const QString& title, const QString& variant = QString());

    // Makes the data set, the tool bar of the actions in the order given (the button of the
    // docked-only one among them shows only while docked), the caption line, the grid with its columns and header groups (or the form
    // the window fills into FormPanel when Columns is empty) and the status bar, then reads.
    void Build(std::initializer_list<QAction*> tools, QAction* dockedOnly,
               std::initializer_list<TClimateColumn> columns = {},
               std::initializer_list<TClimateHeaderGroup> groups = {}, int fitColumn = 0);
    // What a window does beyond the common reading: its fixed rows, its drawing.
    virtual void AfterRead() {}
    // "Удалить"; the common one deletes the row after the window's question.
    virtual void DeleteRow();
    virtual QString DeleteQuestion() const { return QString(); }
    // The caption line after reading; the common one is CaptionText and the period in words.
    virtual QString CaptionLine() const;
    // The values a new row takes in the before-post step beside ID, KODP, REG, YEAR_ and MODE.
    virtual void PrepareNewRow() {}
    // Runs an action of the window that inserts or deletes, with the guard cleared.
    void Unguarded(const std::function<void()>& action);
    // One update by the row's ID setting the columns to null, then a re-query: the row stays.
    void ClearRowValues(const QString& columns);
    // The observation point picker for "Ввод" (Adding) and "Выбор" of the point windows.
    void PickPoint(bool adding);
    void DockedModeChanged(bool docked) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildActions();
    void buildGrid(std::initializer_list<TClimateColumn> columns, std::initializer_list<TClimateHeaderGroup> groups);
    void fitColumns();
    void updateStatus();
    // the tool bar's buttons that show only while docked; their actions stay in the "Файл" menu
    QAction* dockedOnlyButton_ = nullptr;
    QAction* closeButton_ = nullptr;
    int fitColumn_ = 0;
    bool closed_ = false;
};

}   // namespace climate
