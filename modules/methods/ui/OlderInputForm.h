#pragma once
// The older method windows whose inputs are rows keyed by the calculation's LISTMETODICS.ID, each
// with its own IDS, and whose results are rows keyed by that IDS (machining, woodworking and the
// methods that follow them): the input data set with its keys filled on posting, the deletion of
// the results, the posting of a pending row before a calculation and on closing, and the report
// of a calculation with the source variables and the totals template.

#include "modules/methods/ui/OlderMethodForm.h"

#include <functional>
#include <memory>

class QComboBox;
class QFormLayout;
class TDataSource;
class TDBEdit;

namespace methodbook {

class TMethodReport;

class TOlderInputForm : public TOlderMethodForm
{
public:
    // inputTable and resultTable: the method's fixed table names (TABMEX1 and TABMEX3, ...).
    TOlderInputForm(QWidget* owner, int methodCode, int sourceNumber, int calculationNumber, const QString& helpName,
                    const QString& inputTable, const QString& resultTable, const QString& order);
    ~TOlderInputForm() override;

    std::unique_ptr<TkvIBDataSet> kvDataSet;   // the input rows of the calculation
    TDataSource* InputSource;

    QString Ids() const;
    TField* Input(const char* name) const;
    // Sets a column of the input row, putting the row into edit first.
    void SetInput(const char* name, const QVariant& value);
    // Opens the input rows; a calculation without one gets a new row, not yet posted.
    void OpenInput();
    // Deletes the result rows of the input row (nothing while the row has no IDS).
    void DeleteResults();
    // Posts a pending input row whose key column is filled; a failing post is cancelled.
    bool PostInput();
    // Enables "Результаты расчета" by the completeness of the inputs; true when it is enabled. The
    // window runs it whenever it updates.
    virtual bool OpActUpdate() { return PrintAct->isEnabled(); }

protected:
    // The method's defaults before an input row is posted (its keys are filled already).
    virtual void FillInputRow(TDataSet* row) { (void)row; }
    // The report of the calculation: the variables NIZ, NTEXPR and NVID, the method's parts, then
    // the totals with their template; an error shows in the error box.
    void PrintCalculation(const std::function<void(TMethodReport& report)>& parts, const QString& totalsTemplate);
    // After a calculation: commits, re-reads the input row (the values the calculation stored) and
    // the totals.
    void StoreCalculated();
    // "Результаты расчета" before its report: false when the inputs are incomplete or the
    // calculation failed (its error shown).
    bool CalculateForReport();
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QString resultTable_;
};

// A list editor of an input column: chosen calls back with the item's key.
QComboBox* NewOlderCombo(QWidget* parent, const char* name, std::function<void(int key)> chosen);
// Refills the list with the (key, shown) columns of the select and shows the current key.
void FillOlderCombo(QComboBox* combo, const QString& select, const QVariantMap& params, int current);
// An edit of an input column in the form, captioned.
TDBEdit* AddOlderEdit(QFormLayout* form, const QString& caption, TDataSource* source, const char* field);

}   // namespace methodbook
