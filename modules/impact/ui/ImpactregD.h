#pragma once
// The declaration of environmental impact ("Декларация о воздействии на окружающую среду") of an
// object for the year Y, docked in the enterprise navigator: the title data with the applicant,
// its address, head and the executor; the products, measures, accidents and incidents; the
// emissions of the valid air permits, the discharges of the valid water permits and the wastes
// generated, placed and transferred (actual and planned), rebuilt at each load; the production
// environmental control programme with the annexes; and its print through a Java report.

#include "modules/impact/core/PermitScope.h"
#include "modules/impact/ui/ImpactOpeners.h"

#include "shared/forms/VestraForm.h"

#include <QDate>
#include <memory>

class QCheckBox;
class QDateEdit;
class QMenu;
class QTabWidget;
class QToolBar;
class QToolButton;
class TDataSet;
class TDataSource;
class TKVGrid;
class TRFormObj;
class TkvIBDataSet;
class TkvMemoryData;

namespace impactreg {

class TFImpactregD : public TVestraForm
{
    Q_OBJECT

public:
    explicit TFImpactregD(QWidget* parent = nullptr);
    ~TFImpactregD() override;

    void ExecuteDocked(const TImpactTask& task);
    // The load: saves, then reads everything for the navigator's enterprise.
    void RFOpenBase();
    void CloseAll();
    // "Печать": the declaration through the template DeclVozOS.
    void ToolButton7Click();
    // The variables the print passes (without printing).
    QString PrintVariables();

    TPermitScope Scope() const;

    QString ApplicantCode;
    bool IsLeaf = true;
    const QDate NoDate{1917, 10, 25};

    TRFormObj* RF = nullptr;
    QMenu* PopupMenu1;
    QToolBar* ToolBar1;
    QTabWidget* PageControl1;
    QWidget *TitlePage, *ProductsPage, *MeasuresPage, *AccidentsPage, *EmissionsPage, *DischargesPage, *WastePage,
        *ControlPage;
    QToolButton *SpeedButton1, *SpeedButton2, *SpeedButton4, *SpeedButton6, *SpeedButton7, *SpeedButton23;
    QToolButton *ProductAdd, *ProductDelete, *ProductPick, *MeasureAdd, *MeasureDelete, *AccidentAdd, *AccidentDelete,
        *IncidentAdd, *IncidentDelete, *LimitsButton, *JournalButton, *ToolButton7;
    TKVGrid *KVGrid1, *KVGrid10, *KVGrid11, *KVGrid12, *KVGrid6, *KVGrid7, *KVGrid8, *KVGrid9;
    QDateEdit *DateEdit1, *DateEdit2;
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4;

    TkvIBDataSet *DS, *DS1, *DS2, *DS3, *DS4, *DS5, *prod, *DS10, *DS11, *DS12;
    std::unique_ptr<TkvMemoryData> Ds6, DS7, DS8, DS9;

private:
    TDataSource* source(TDataSet* data);
    void buildTitlePage();
    void buildListPages();
    void buildImpactPages();
    void buildControlPage();
    void connectActions();
    void openTitle();
    void openLists();
    void buildEmissions();
    void buildDischarges();
    void buildWastes();
    void AppendNumberedRow(TkvIBDataSet* data, int nt);
    void storeDate(const char* field, const QDate& date);
    void tickAnnex(int bit, bool ticked);
    void postAll();

    QList<TDataSource*> sources_;
    bool loading_ = false;
};

void RegisterDeclarationWindow();

}   // namespace impactreg
