#pragma once
// "Разрешения на выброс": the emission permits of the enterprise and region, and per permit its
// pollutants with the permissible and the temporarily agreed emission spread over the years and
// quarters of its term.

#include "shared/forms/VestraForm.h"

#include <QList>
#include <map>

class QAction;
class QLabel;
class QStatusBar;
class QTabWidget;
class TDataSet;
class TField;
class TDataSource;
class TKVGrid;
class TLookupList;
class TkvIBDataSet;

namespace emissionfee {

class TListRazrForm : public TVestraForm
{
    Q_OBJECT

public:
    explicit TListRazrForm(QObject* caller);
    ~TListRazrForm() override;

    QLabel* HeaderLabel;
    TKVGrid* PermitGrid;
    QTabWidget* PageControl;
    TKVGrid* PdvGrid;
    TKVGrid* VsvGrid;
    QList<QLabel*> YearLabels;
    QList<QLabel*> QuarterLabels;
    QStatusBar* StatusBar;
    QLabel* StatusPanels[4];

    TkvIBDataSet* Permits;
    TkvIBDataSet* Pollutants;
    TDataSource* PermitsSource;
    TDataSource* PollutantsSource;

    QAction* AddAct;      // "Ввод"
    QAction* VubAct;      // "Выбор"
    QAction* DelAct;      // "Удалить"
    QAction* LoadAct;     // "Загрузить..."
    QAction* UnloadAct;   // "Выгрузить..."
    QAction* ReturnAct;   // "Назад"

    void UpdateActions();
    void UpdatePeriodHeaders();
    // Spreads every pollutant of the current permit over its term again.
    void RecalcAllPollutants();
    // Spreads a typed PDG or VSG (Pdv chooses which) over the term of the current permit.
    void SetAmountText(TField* field, const QString& text, bool pdv);
    TKVGrid* ActiveGrid() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TKVGrid* makePollutantGrid(QWidget* page, bool pdv);
    void openPollutants();
    void spreadRow(bool pdv, double amount);
    void deleteCurrent();
    void alignHeaders();
    TLookupList* pollutantList_;
    std::map<TKVGrid*, QWidget*> headers_;
    QPointer<TKVGrid> lastGrid_;
};

// The Roman numeral of a hazard class 1 to 4; empty for anything else.
QString HazardClassText(const QString& kop);

}   // namespace emissionfee
