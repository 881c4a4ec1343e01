#pragma once
// "Общие сведения о природопользователе как загрязнителе атмосферного воздуха": twenty-two summary
// figures of the enterprise (sources, norms, emissions, vehicles, fees) for two chosen years side
// by side, and their print.

#include "shared/forms/Templ.h"

class QComboBox;
class QTableWidget;

class TSvedYearNForm final : public TKvForm
{
    Q_OBJECT

public:
    explicit TSvedYearNForm(QObject* caller = nullptr);

    QComboBox* Year1Box;   // the left column's year
    QComboBox* Year2Box;
    TkvIBDataSet* Year1DS;
    TkvIBDataSet* Year2DS;
    QTableWidget* Table;
    QAction* PrintAct;

    // The year a list's data set reads.
    int DataYear(int list) const;
    void ChooseYear(int list);
    void OpenEnterprise(const QString& code);
    void PrintActExecute();

protected:
    void DockedModeChanged(bool docked) override;

private:
    void openYear(int list);
    void showFigures();
    static void selectYear(QComboBox* box, const QString& year);
};

// The summary docked in the enterprise navigator (tasks 344 and 3440).
void ShowPolluterInformationWindow();
