#pragma once
// Every disposal limit that places waste on one disposal object, whoever holds it; a limit opens
// read-only in the limit card.

#include "shared/forms/VestraForm.h"

class QLabel;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace waste {

class TLimitsAndPlasesWnd final : public TVestraForm
{
    Q_OBJECT

public:
    TLimitsAndPlasesWnd();
    ~TLimitsAndPlasesWnd() override;

    QString ObjectId;
    QString Order;
    TkvIBDataSet* Limits;   // WASTE_PMAIN
    TDataSource* LimitSource;
    QLabel* TitleLabel;
    TKVGrid* LimitGrid;
    QAction* LimitAct;

    void UpdateData(bool showWait, const QString& order);
    void ResizeColumns();
    // The limit at the cursor in the limit card, as the holder's, for all years, read-only; the
    // module's enterprise, year and read-only flag come back afterwards, also when the card fails.
    void ShowLimit();

protected:
    void resizeEvent(QResizeEvent* event) override;
};

// Nothing for an empty object.
void ShowLimitsAndPlasesWnd(const QString& objectId);

}   // namespace waste
