#pragma once
// Table 6.4.11 of the passport: the measures to reduce the air emissions planned for the reporting
// year by industrial production, with their funds, their expected and actual effect and whether
// they were done.

#include "modules/ecopassport/ui/tables/PassportListForm.h"

class QComboBox;
class TKVGrid;

namespace naturecard {

class TwT6411 : public TPassportListForm
{
    Q_OBJECT

public:
    explicit TwT6411(QWidget* parent = nullptr);
    ~TwT6411() override;

    TKVGrid* DBGrid;
    QComboBox* AssessmentList;
    QAction* PrintAct;

    void AddActExecute();
    void DelActExecuteAsking();
    // The assessment chosen in the list: its position into PR.
    void AssessmentChosen();
    void PrintActExecute();

private:
    void showAssessment();
};

}   // namespace naturecard
