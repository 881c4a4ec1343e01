#pragma once
// The base of the read-only views the 2-TP (waste) list window docks: data sets on the module's
// connection with the context's values in their parameters, grids with long column names, memos of
// the current row, the totals row of the login account, and what the list window reads of the
// current rows (enterprise, region, waste, year).

#include "shared/forms/VestraForm.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/GridColumnSpecs.h"

#include <initializer_list>

class QBoxLayout;
class QLabel;
class QPlainTextEdit;
class TDataSet;
class TDataSource;
class TKVGrid;

namespace waste {

class TOutputForm : public TVestraForm
{
    Q_OBJECT

public:
    explicit TOutputForm(const QString& caption);
    ~TOutputForm() override;

    // Reopens the data sets with the current context ("Подождите, идет поиск данных..." when asked).
    virtual void Refresh(bool showWait) = 0;
    // The current rows as the list window reads them; empty without one.
    virtual QString FactoryCode() const { return QString(); }
    virtual QString FactoryRegion() const { return QString(); }
    virtual QString WasteCode() const { return QString(); }
    virtual QString ReportYear() const { return QString(); }
    // The grid "Поиск" searches: the upper one while it has the focus, else the lower one.
    virtual TKVGrid* SearchGrid() const = 0;

    // The field's text of the data set's current row; empty when it is closed or empty.
    static QString FieldText(const TDataSet* set, const QString& field);

protected:
    QBoxLayout* Body;

    TkvIBDataSet* AddDataSet(const char* name);
    TKVGrid* AddGrid(QWidget* parent, TkvIBDataSet* set, const QString& caption,
                     std::initializer_list<TGridColumnSpec> columns);
    // A read-only memo of the field, labelled, below the grids.
    QPlainTextEdit* AddMemo(QBoxLayout* layout, const QString& label, TkvIBDataSet* set, const QString& field);
    // The context's values into the parameters the statement has: pYEAR, pUSER, pWINUSER, pKODP.
    static void BindContext(TkvIBDataSet* set);
    static void OpenWith(TkvIBDataSet* set, const QString& sql);
    // "Итого:" VOL1 "предприятий, " VOL2 "т/год" of the login account's totals row of the mode.
    static QString TotalsText(int mode);
    // Every numeric field from the fourth on shows six decimals.
    static void FormatVolumes(TkvIBDataSet* set);
    // Runs the work behind the wait window when asked.
    static void Waiting(bool showWait, const std::function<void()>& work);
    void RefreshMemos();

private:
    struct TMemo
    {
        QPlainTextEdit* Edit;
        TkvIBDataSet* Set;
        QString Field;
    };
    std::vector<TMemo> memos_;
    std::vector<TDataSource*> sources_;
};

}   // namespace waste
