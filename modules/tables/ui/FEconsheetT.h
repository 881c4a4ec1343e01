#pragma once
// The economic tables of the ecological passport (2.1 to 6.3.1): one value per row and year, own
// rows added to list sections (typed or chosen from a classifier), a value filled by the row's
// statement, the navigator's has-data marks and criteria filter, and the print over five years.

#include "modules/tables/ui/IndicatorWindow.h"

namespace tables {

class TFEconsheetFilt;

struct TPassportTable
{
    QString Code, Caption, Zag2, Zag3, TemplateName;
};
// The table of a task (2 to 7 shown, 22 to 27 printed); none for another task.
const TPassportTable* PassportTable(int task);

class TFEconsheetT : public TIndicatorWindow
{
    Q_OBJECT

public:
    TFEconsheetT(int task, QWidget* owner);
    ~TFEconsheetT() override;

    const TPassportTable& Table;
    TFEconsheetFilt* FilterDialog = nullptr;   // made by the first criteria filter

    void AddRows();
    void FillValue();
    void Print();
    // Whether the enterprise has rows of the table for the region and year.
    bool HasData(const QString& region, const QString& kodp, const QString& year) const;
    // The navigator's criteria filter button.
    void SetFilter(const QString& factory, bool tooMany);

protected:
    void Scrolled() override;
    // The navigator's mark goes when the enterprise has no row of the table left.
    void AfterRowDeleted() override;
};

}   // namespace tables
