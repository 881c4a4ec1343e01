#pragma once
// The water-management passport of an enterprise: its title and technical data in one row per
// enterprise and region, and its sections as a tree, each printed from its report template.

#include "shared/forms/VestraForm.h"

#include <functional>

class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TDataSource;
class TkvIBDataSet;

namespace hydrouse {

class TFWPrP : public TVestraForm
{
    Q_OBJECT

public:
    explicit TFWPrP(QObject* caller = nullptr);
    ~TFWPrP() override;

    // The navigator chose an enterprise: its passport row for the region, made when missing, kept
    // in edit for the editors.
    void RFOpenBase(const QString& kodp, const QString& region);
    void OpenEnterprise(const QString& kodp, const QString& region) { RFOpenBase(kodp, region); }
    // "Печать": the title data saved, then the selected section printed; a group prints nothing.
    void actPrintExecute();

    TkvIBDataSet* Title;
    QTabWidget* PageControl1;
    QTreeWidget* Sections;

private:
    TDataSource* titleSource_;
};

// A passport section's template with its variable text, through the module's print; a test may
// replace it (empty restores).
using TPassportSectionPrint = std::function<void(const QString& templateName, const QString& variable)>;
TPassportSectionPrint& PassportSectionPrint();
void PrintPassportSection(const QString& templateName, const QString& variable = QString());
// "Pvx_46.dbr" for the conditionally clean waters, "Pvx_45.dbr" for the industrially polluted ones.
void PrintPassportWastewaterBreakdown(bool conditionallyClean);
// The other sections, each from the template its node in the tree names.
void PrintPassportContents();
void PrintPassportSources();
void PrintPassportWaterUse();
void PrintPassportCirculationSystem();
void PrintPassportCirculationEquipment();
void PrintPassportRepeatedSupply();
void PrintPassportWaterInProducts();
void PrintPassportSewerage();
void PrintPassportOutletDischarge();
void PrintPassportWastewaterAnalyses();
void PrintPassportProcessBaths();
void PrintPassportRinsingBaths();
void PrintPassportTreatmentPlants();
void PrintPassportTreatmentComposition();
void PrintPassportTreatmentEfficiency();
void PrintPassportLiterature();
// The print of the tree's node by its absolute index; none for a group.
using TSectionPrintRoutine = void (*)();
TSectionPrintRoutine PassportSectionRoutine(int index);

// Task 4201: the window docked in the enterprise navigator, one at a time.
void ShowWaterPassport(int year);

}   // namespace hydrouse
