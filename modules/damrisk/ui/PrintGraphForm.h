#pragma once
// "Выбор графиков для печати": prints or saves any of the dam-breach window's charts. A print keeps
// its pictures in PRINTIMAGE under a print number for the chart report, until the next print of the
// dialog or its closing removes them.

#include "shared/forms/VestraForm.h"

class QListWidget;
class QPushButton;

namespace damrisk {

class TRD0360703;

class TPrintGraphForm : public TVestraForm
{
    Q_OBJECT

public:
    explicit TPrintGraphForm(TRD0360703* window);

    void BitBtn1Click();   // "Печать"
    void BitBtn3Click();   // "Сохранить"
    // Saves the checked charts into the folder as BMP files named after them.
    void SaveCharts(const QString& folder);

    QListWidget* CheckListBox1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;   // "Выход"
    QPushButton* BitBtn3 = nullptr;
    int PrintNumber = -1;   // of the last print; -1 before the first

protected:
    void done(int result) override;

private:
    QList<int> checkedCharts() const;
    void deleteLastPrint();

    TRD0360703* window_;
};

void ShowChartSelection(TRD0360703* window);

}   // namespace damrisk
