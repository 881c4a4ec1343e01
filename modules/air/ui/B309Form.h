#pragma once
// "План мероприятий по снижению выбросов загрязняющих веществ в атмосферу": one measure for a source
// of the project data with its group, dates and costs by year, the planned emissions of its
// pollutants beside the project ones, and the planned state of the source beside its project state.

#include "shared/forms/Templ.h"

class QComboBox;
class QLabel;
class QTabWidget;
class QToolButton;
class TDBEdit;
class TKVGrid;
class TLookupList;
class TPlannedState;

class TB309Form final : public TKvForm
{
    Q_OBJECT

public:
    explicit TB309Form(QObject* caller = nullptr);
    ~TB309Form() override;

    TkvIBDataSet* RnDS;
    TkvIBDataSet* B309g;   // costs by year
    TkvIBDataSet* B3091;   // planned pollutants beside the project ones
    TPlannedState* Planned;
    QComboBox* RnBox;
    QTabWidget* Pages;
    TKVGrid* CostGrid;
    TKVGrid* PollutantGrid;
    QLabel* TotalLabel;   // "Всего, руб."
    TDBEdit* KodEdit;
    QToolButton* KodButton;   // "Выбор группы мероприятий"
    TLookupList* SourceList;  // sources of the project data without a measure
    TLookupList* GroupList;   // groups of measures
    QAction* VubAct;
    QAction* PrintAct;
    QAction* Print2Act;

    // Opens the lists again for another enterprise or region.
    void OpenEnterprise(const QString& code);
    void UpdateMeasureActions();
    void VubActExecute();
    void PickGroup();
    void PrintPlan(bool project);
    // The sum of the costs, as the label shows it.
    QString CostTotal() const;

private:
    void measureScrolled();
    void recountCosts();
    void pollutantsOpened();
    void openPage(int page);

    TDataSource* costSource_;
    TDataSource* pollutantSource_;
    QString pollutantUpdate_;
    QString pollutantInsert_;
};

// The window in the navigator frame (task 3110).
void ShowPlanOfMeasures();
