#pragma once
// The question asked before the summary limit of a group is printed, with "больше не показывать
// это сообщение", and what its answer means for the print and for asking again.

#include "shared/forms/VestraForm.h"

#include <QDate>

class QCheckBox;
class TDataSet;
class QPushButton;

namespace waste {

class TRulesWnd final : public TVestraForm
{
    Q_OBJECT

public:
    TRulesWnd();

    int Result = 0;   // 0 "&Ok" ticked or the frame, 1 "Отмена" ticked, 2 "&Ok", 3 "Отмена"
    QCheckBox* DontShowBox;
    QPushButton* OkButton;
    QPushButton* CancelButton;
};

int ShowRulesWnd();
// Asks when the module's setting says so and applies the answer to the setting; true to print.
bool ConfirmSummaryPrint();
// The summary of the limits listed in `limits` (a group: its master and members) through the
// template, behind the question above: fills the scratch rows, prints for the group's master and
// enterprise and keeps the module's own enterprise for the other prints. Answers the master's id,
// empty when nothing was printed.
QString PrintGroupSummary(TDataSet* limits, const QDate& periodStart, const QString& templateName);

}   // namespace waste
