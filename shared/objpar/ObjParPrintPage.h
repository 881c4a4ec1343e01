#pragma once
// The page of the printed documents of the main task and the selected object type: the documents,
// their rows with grouping, merging and separators, and the parameters printed in each row.

#include <QWidget>
#include <memory>

class TDataSource;
class TKVGrid;
class TObjParForm;
class TkvIBDataSet;

class TObjParPrintPage : public QWidget
{
    Q_OBJECT

public:
    explicit TObjParPrintPage(TObjParForm* form);
    ~TObjParPrintPage() override;

    void Load();
    // Adds to the documents (1), their rows (2) or the rows' parameters (3).
    void Add(int list);
    void Remove(int list);
    // Deletes the parameters of every row of the document with the current row's type and index.
    void DeleteRowParameters();
    // The parameter picker on the page; the chosen parameter goes into the current row parameter.
    void PickParameter();

    TkvIBDataSet* PrintDocTab() const { return docs_.get(); }
    TkvIBDataSet* PrintPar() const { return rows_.get(); }
    TkvIBDataSet* PrintPar_set() const { return params_.get(); }
    TKVGrid* KVGrid13;
    TKVGrid* KVGrid10;
    TKVGrid* KVGrid6;

private:
    void openRows();
    void openParams();
    TkvIBDataSet* list(int tag) const;

    TObjParForm* form_;
    std::unique_ptr<TkvIBDataSet> docs_, rows_, params_;
    std::unique_ptr<TDataSource> docsSource_, rowsSource_, paramsSource_;
    QString group_;   // the group of the row that was current last
};
