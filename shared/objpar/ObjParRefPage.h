#pragma once
// The page of the parameter reference of the selected object type: the entries of SPROBJPAR with
// their kinds, units and settings, a name filter, and the formula labels of the designation and
// the calculation description.

#include <QWidget>
#include <memory>

class QLineEdit;
class QTimer;
class TDataSource;
class TKVGrid;
class TMLabel;
class TObjParForm;
class TkvIBDataSet;

class TObjParRefPage : public QWidget
{
    Q_OBJECT

public:
    explicit TObjParRefPage(TObjParForm* form);
    ~TObjParRefPage() override;

    // Opens the reference of the form's current object type.
    void Load();
    // Appends an entry under the number that fills the gap nearest below the current entry.
    void AddEntry();
    void DeleteEntry();

    TkvIBDataSet* SprObjPar() const { return entries_.get(); }
    TKVGrid* KVGrid4;
    QLineEdit* FilterEdit;
    TMLabel* MLabel1;   // the designation
    TMLabel* MLabel2;   // the calculation description

    // The number a new entry takes among ids with the entry current (none: 0): the largest a+1
    // below it that is free, else the smallest free a+1 above it, else current+1.
    static int NewEntryId(const QList<int>& ids, const int* current);

private:
    void entryChanged();
    void applyFilter();

    TObjParForm* form_;
    std::unique_ptr<TkvIBDataSet> entries_;
    std::unique_ptr<TDataSource> source_;
    QTimer* filterTimer_;
    QString filter_;
};
