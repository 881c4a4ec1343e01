#pragma once
// The template's data sources: numbered queries, each linked to another data set by number, plain
// or cross-table, typed by hand or built with the query builder. Edited on a copy; "Записать" writes
// them back.

#include <QDialog>
#include <memory>
#include <vector>

class QAction;
class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QToolBar;
class IDocFormOwner;
class TDataSetItem;
class TDocFormCollection;

class TQueryListForm : public QDialog
{
    Q_OBJECT

public:
    enum : int { colRowNumber = 0, colNumber = 1, colType = 2, colQuery = 3, colLink = 4 };

    TQueryListForm(TDocFormCollection& dataSets, IDocFormOwner* owner, QWidget* parent = nullptr);
    ~TQueryListForm() override;

    QTableWidget* DataSetList;
    QPlainTextEdit* QueryMemo;
    QComboBox* TypeBox;
    QToolBar* ToolBar;
    QAction* NewAct;
    QAction* DelAct;
    QAction* BuildAct;
    QAction* OKAct;
    QPushButton* CancelButton;

    void NewRow();
    void DeleteRow();
    // The query builder for the current row, modal.
    void BuildQuery();
    // Writes the list back to the template; false (the window stays) when a number does not convert.
    bool WriteBack();

private:
    void FillRow(int row, const TDataSetItem* dataSet);
    TDataSetItem* EnsureDataSet(int row);
    void StoreMemo(int row);
    void CurrentChanged(int row, int col, int previousRow, int previousCol);
    void TypeChosen(int index);
    void UpdateActions();
    QString CellText(int row, int col) const;
    void SetCellText(int row, int col, const QString& text);

    TDocFormCollection& dataSets_;
    IDocFormOwner* owner_;
    std::unique_ptr<TDocFormCollection> working_;
    bool filling_ = false;
};
