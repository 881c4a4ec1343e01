#pragma once
// The page of the parameter reference of the selected object type: the entries of SPROBJPAR with
// their kinds, units and settings, a name filter, sorting by code or name, and below the list the
// entry's description, data-source settings with its methods, and default and linked data, with the
// formula labels of the designation and the calculation description.

#include <QWidget>
#include <memory>

class QCheckBox;
class QLineEdit;
class QTabWidget;
class QTimer;
class TDBEdit;
class TDBMemo;
class TDataSource;
class TKVGrid;
class TMLabel;
class TObjParForm;
class TObjParUnitPicker;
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
    // A click on the title of the code or name column: ascending first, then each click reverses.
    void SortBy(const QString& field);
    void AddMethod();
    void DeleteMethod();
    // The units picker under the entry's unit cell.
    void PickUnit();
    // The kind's description as the window's hint; entering: the data-source settings got the focus.
    void ShowKindHint(bool entering);

    TkvIBDataSet* SprObjPar() const { return entries_.get(); }
    TkvIBDataSet* SprObjMet() const { return methods_.get(); }
    TKVGrid* KVGrid4;
    QLineEdit* FilterEdit;
    QTabWidget* PageControl2;   // "Описание", "Настройки", "Данные"
    QCheckBox* DefProcBox;
    TDBMemo* ListStrMemo;
    TKVGrid* KVGrid8;           // methods
    TMLabel* MLabel1;           // the designation
    TMLabel* MLabel2;           // the calculation description
    TObjParUnitPicker* UnitPicker;

    // The number a new entry takes among ids with the entry current (none: 0): the largest a+1
    // below it that is free, else the smallest free a+1 above it, else current+1.
    static int NewEntryId(const QList<int>& ids, const int* current);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* descriptionPage();
    QWidget* settingsPage();
    QWidget* dataPage();
    TDBEdit* fieldEdit(const char* field);
    TDBMemo* fieldMemo(const char* field);
    void entryChanged();
    void applyFilter();
    void editEntry();
    int currentKind() const;

    TObjParForm* form_;
    std::unique_ptr<TkvIBDataSet> entries_, methods_;
    std::unique_ptr<TDataSource> source_, methodsSource_;
    QTimer* filterTimer_;
    QString filter_;
    QString sortField_;
    bool sortDescending_ = false;
};
