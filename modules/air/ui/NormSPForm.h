#pragma once
// "Выбросы загрязняющих веществ на существующее положение и срок достижения ПДВ": every source and
// pollutant of the project with its emissions by plan years, formed anew by the database from the
// project emissions and the coefficients of change, and the print of table 3.6.

#include "shared/forms/Templ.h"

#include "modules/air/core/PermissibleNorms.h"


// Table 3.6 of the module's enterprise, region and year: "NormSP.dbr" and then "NormSP2.dbr", or
// "NormSP2_Pl.dbr" by sites. OfferJava: the general layout goes to the bridge's report viewer first.
void PrintNormTables(bool bySites, bool offerJava);

class TBNormSPForm final : public TKvForm
{
    Q_OBJECT

public:
    explicit TBNormSPForm(QObject* caller = nullptr);
    ~TBNormSPForm() override;

    TkvIBDataSet* VubrDS;   // the yearly rows of the current source and pollutant
    TKVGrid* ZVGrid;
    QAction* FormAct;       // "Сформировать"
    QAction* KfAct;         // "Коэффициенты"
    QAction* PrintAct;      // "Общая"
    QAction* PrintAct2;     // "По площадкам"
    QAction* FormButtonAction;   // the tool button of "Сформировать", shown while docked

    TNormSort Sort;

    void FormActExecute();
    void KfActExecute();
    void PrintNorms(bool bySites);
    void DBGridTitleClick(int columnIndex);

protected:
    void DockedModeChanged(bool docked) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FitColumns();

    TDataSource* vubrSource_;
};
