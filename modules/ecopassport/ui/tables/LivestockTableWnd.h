#pragma once
// Table 4.8 of the passport: the livestock objects of the passport year with their output
// livestock and, page by page, the manure they produce, its store and the materials covering it,
// the pollutants they emit, the disinfection of the manure and its quarantine cases.

#include "modules/ecopassport/ui/tables/PassportListForm.h"

#include <memory>

class QSplitter;
class QTabWidget;
class TKVGrid;

namespace naturecard {

class TwT48 : public TPassportListForm
{
    Q_OBJECT

public:
    explicit TwT48(QWidget* parent = nullptr);
    ~TwT48() override;

    // The object's pollutants, disinfection, quarantine cases and store covers (TABLE48L1 to L4).
    TkvIBDataSet* Details[4];
    TDataSource* DetailSources[4];
    TKVGrid* DBGrid;           // the objects
    TKVGrid* DetailGrids[4];   // in the order of Details
    QWidget *ObjectsHeader, *PollutantsHeader;
    QSplitter* Halves;
    QTabWidget* PageControl;
    QAction *ChooseAct, *PrintAct, *PrintModifiedAct, *PrintEmissionsAct, *PrintDisinfectionAct, *PrintQuarantineAct;

    // An object with the objects grid focused; a row of the focused detail grid under a saved object.
    void AddActExecute();
    void DelActExecuteOnFocus();
    // The livestock picker for the current object (a new one when there is none).
    void ChooseActExecute();
    // The pollutant picker for the current pollutant row of a saved object.
    void PickPollutant();
    void Print(const QString& templateName);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitPollutantColumns();

    std::unique_ptr<TkvIBDataSet> details_[4];
};

}   // namespace naturecard
