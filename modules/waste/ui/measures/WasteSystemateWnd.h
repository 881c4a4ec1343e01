#pragma once
// Systematised data on an enterprise's waste generation and placement for two years side by side:
// the facts of its 2-TP (waste) reports, the limits in force and its payments for placement. It only
// reads; docked in the module's host it follows the host's enterprise.

#include "modules/waste/ui/project/ProjectSectionWnd.h"

class QLineEdit;

namespace waste {

class TWasteSystemateWnd final : public TProjectSectionWnd
{
    Q_OBJECT

public:
    explicit TWasteSystemateWnd(QObject* owner);
    ~TWasteSystemateWnd() override;

    QLineEdit* YearEdits[2];
    QLabel* FactoryName;
    QLabel* RegionName;
    // By year column: facts, limits and payments.
    TkvIBDataSet* Facts[2];
    TkvIBDataSet* Limits[2];
    TkvIBDataSet* Payments[2];

    // Rebuilds and reopens the six data sets for the two years; a year that is not a whole number
    // stops the reload with an error message.
    void UpdateDate();
    void GetCaptions();
    // The docked host moved to another enterprise.
    Q_INVOKABLE void HostRowChanged();

private:
    QString enterprise() const;
    QList<TDataSource*> sources_;
};

}   // namespace waste
