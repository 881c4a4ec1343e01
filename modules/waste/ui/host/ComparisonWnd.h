#pragma once
// Before a package of waste-fee data is imported: the amounts buried and stored in the quarter the
// package brings, their running totals since the start of the year and the amounts of the
// enterprise's 2-TP (waste) report in the database, so that the user confirms or refuses the import.
// Also the printing of the storage statements.

#include "shared/forms/VestraForm.h"

#include <QMap>

class QGroupBox;
class QLabel;
class QLineEdit;

namespace waste {

class TComparisonWnd final : public TVestraForm
{
    Q_OBJECT

public:
    explicit TComparisonWnd(const QString& fileName);
    ~TComparisonWnd() override;

    QString FileName;
    bool Answer = false;
    int Quarter = 0;
    QString PackageYear;
    QString Enterprise;
    QString PackageRegion;
    QLabel* QuarterLabel;
    QGroupBox* ReportGroup;
    QLabel* PackageCountLabel;
    QLabel* ReportCountLabel;
    QMap<QString, QLineEdit*> Edits;   // by name: KOD, INN, KPP, SNAZ, REGION, P1..P4, T1..T4, R1..R4

    // Fills the window from the package; throws on a damaged package or a database error.
    void Prepare();

private:
    void finish(bool answer, bool help);
};

// True at once for a missing file and when the package cannot be read; else the user's answer.
bool ConfirmFeePackageImport(const QString& fileName);
// Prints the storage statement of index 0 to 7.
void PrintStoredWasteReport(int index);

void RegisterComparisonWindows();

}   // namespace waste
