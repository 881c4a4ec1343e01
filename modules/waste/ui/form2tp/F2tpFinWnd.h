#pragma once
// The summary of the 2-TP (waste) reports of a region (or of one enterprise with its subdivisions)
// for a year, line by line of economic activities (mode 0) or of wastes by hazard class (mode 1): the
// summed indicators of the chosen line, its wastes, its enterprises, the enterprises whose economic
// activity code is missing or unknown (where it can be corrected), and the summary's prints.

#include "shared/forms/VestraForm.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QStatusBar;
class QTabWidget;
class TDataSource;
class TDataTree;
class TKVGrid;
class TkvIBDataSet;

namespace waste {

class TF2TPFinWnd final : public TVestraForm
{
    Q_OBJECT

public:
    explicit TF2TPFinWnd(int mode);
    ~TF2TPFinWnd() override;

    const int Mode;
    QStringList RegionKeys;

    TkvIBDataSet* Lines;
    TkvIBDataSet* WASTE_WORK;
    TkvIBDataSet* Wastes;
    TkvIBDataSet* Factories;
    TKVGrid* LinesGrid;
    TKVGrid* WastesGrid;
    TKVGrid* FactoriesGrid;
    TDataTree* SubjView;
    QWidget* LeftPanel;
    QLabel* HeaderLabel;
    QLineEdit* YearEdit;
    QComboBox* ClassBox;
    QTabWidget* Pages;
    QWidget* IndicatorsPage;
    QWidget* WastesPage;
    QWidget* FactoriesPage;
    QWidget* ErrorsPage;
    QStatusBar* StatusBar;
    QLabel* StatusPanels[4];
    QAction* Order828Act;
    QAction* Ok29Act;
    QAction* Open2tpAct;
    QAction* InfoAct;
    QAction* OkvedAct;
    QAction* FindAct;
    QAction* HelpAct;
    QAction* NormAct;
    QAction* CloseAct;
    QAction* PrintActs[6];   // Print1Act .. Print6Act

    void UpdateTable(bool reloadLines, const QString& orderClause = QString());
    bool ApplyYear();
    // The print of the action's number (0 .. 5).
    void Print(int action);
    // Sets the economic activity code of the current enterprise of "Ошибки заполнения".
    void SetOkved(const QString& code);
    int HazardClass() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildWindow();
    void openPage();
    void bindContext(TkvIBDataSet* set) const;
    void updateHeader();
    void updatePrintActs();
    void updateStatus();
    QString orderClause_;
    QString sortField_;
    bool sortDescending_ = false;
    std::vector<TDataSource*> sources_;
};

void ShowF2tpFinWnd(int mode);

void RegisterF2tpFinWindows();

}   // namespace waste
