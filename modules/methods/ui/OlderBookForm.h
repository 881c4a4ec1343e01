#pragma once
// The base of the older reference books of the methods: the upper tool bar ("Файл", "Помощь",
// "Выход"), the lower one ("Ввод", "Доп.информация", "Коды", "По наимен.", "Поиск",
// "Осн.обозначения", "Источники", "Печать", "Выбор"), the status bar with the focused control's
// hint and the main list's row count, the deletion after a question, the numbering of new rows,
// the commit after each post and the message of a repeated key.

#include "shared/data/kvIBDataSet.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QStatusBar;
class QToolBar;
class QToolButton;
class QVBoxLayout;
class TDataSource;
class TKVGrid;

namespace methodbook {

class TOlderBookForm : public QDialog
{
public:
    // istInfCode: the book's code of the information sources (0: no sources action).
    TOlderBookForm(QWidget* owner, const QString& caption, int istInfCode);
    ~TOlderBookForm() override;

    QToolBar *ToolBar1, *ToolBar2;
    QMenu* MainMenu;
    QAction *AddAct2, *DelAct, *CopyAct, *ReturnAct, *HelpAct, *Action1;
    QToolButton *DopInfButton, *CodeButton, *SortButton, *FindButton, *OsnObButton, *VubButton;
    QStatusBar* StatusBar;
    QLabel *HintPanel, *CountPanel;
    TDataSource* DataSource = nullptr;   // the main list, counted in the status bar
    // A book whose counted list follows the focus names it here; it then replaces DataSource.
    std::function<TDataSource*(QWidget* focused)> CountedList;
    const int IstInfCode;

    // What "Ввод" and "Печать" do; without one the action stays disabled. AppendToFocusedGrid is
    // the usual "Ввод": a new row in the data set of the focused grid.
    std::function<void()> OnAdd, OnPrint;
    // "Ввод" only while a grid with an open list has the focus; "Удалить" only while a grid with rows has it.
    bool AddNeedsFocusedGrid = false, DeleteNeedsFocusedRows = false;
    void AppendToFocusedGrid();
    // Asks "Удалить запись?" and deletes the current row of the focused grid's data set.
    void DelActExecute();
    void CountRecActUpdate();
    // A repeated primary key posts with the message "Значение не уникально".
    static void MapDuplicateKey(TDataSet* dataSet);

protected:
    QVBoxLayout* Content;

    // A data set of the book; with a table it writes that table and commits after each post.
    TkvIBDataSet* NewDataSet(const QString& select, const QString& table = {});
    TDataSource* NewSource(TDataSet* dataSet);
    TKVGrid* NewGrid(QWidget* parent, const char* name, TDataSource* source,
                     const std::vector<std::pair<QString, QString>>& columns);
    // (Re)opens the data set with the parameters it has.
    static void OpenWith(TkvIBDataSet* dataSet, const QVariantMap& params);
    // Before a row of the data set is posted: fill (the links to the master rows, the type code),
    // then an empty key takes the largest key of its group (the rows of the table with the row's
    // values in groupFields) plus 1.
    static void NumberRows(TDataSet* dataSet, const QString& table, const QString& key, const QStringList& groupFields,
                           std::function<void(TDataSet*)> fill = {});
    bool event(QEvent* event) override;

private:
    std::vector<std::unique_ptr<TkvIBDataSet>> dataSets_;
    std::vector<std::unique_ptr<TDataSource>> sources_;
};

}   // namespace methodbook
