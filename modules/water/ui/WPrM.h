#pragma once
// The enterprise's water use in one year: its shops above the pages of their consumers (equipment,
// baths, other consumers, water in products, other organisations, population needs), each with its
// permitted and actual consumption and discharge, the recalculation of the consumers' volumes and
// the carry-over from the latest earlier year.

#include "modules/water/core/WaterUseRecalc.h"

#include "shared/forms/VestraForm.h"

#include <QHash>
#include <QList>
#include <QMap>

class QComboBox;
class QDateEdit;
class QLabel;
class QMenu;
class QStackedWidget;
class QTabWidget;
class QToolButton;
class TDataSet;
class TDataSource;
class TKVGrid;
class TRFormObj;
class TkvIBDataSet;

namespace hydrouse {

class TFWPrS;

class TFWPrM : public TVestraForm
{
    Q_OBJECT

public:
    explicit TFWPrM(QObject* caller = nullptr);
    ~TFWPrM() override;

    // Opens the window on the enterprise and region: the enterprise-level shop when the year has
    // none, input only for a full region code, every data set on the shops.
    void RFOpenBase(const QString& kodp, const QString& region);
    void OpenEnterprise(const QString& kodp, const QString& region) { RFOpenBase(kodp, region); }
    void CloseBase();
    // Posts every pending edit and commits, keeping the transaction.
    void checkall();
    // "Ввод" of the shops: a subdivision of B0100 not yet a shop of the year.
    void actInputExecute();
    // A mouse-up on a norm or fact grid: the menu is prepared for the current page and, for the
    // right button, shown.
    void T3NormGridMouseUp(TKVGrid* grid, Qt::MouseButton button, const QPoint& at);
    // The recalculation of the remembered grid's row by tag; the row stays in edit.
    void CalcClick(int tag);
    // "Заполнить фактические из разрешенных": copied and posted.
    void P3Click();
    // The equipment's recalculation dialog on its current row (a double click on its actual grid).
    void ShowRecalculationDialog();
    // "Перенос данных с предыдущего года".
    void N1Click();

    // The shops and the consumer pages (WaterUsePages.cpp).
    // The children a shop counts: its own rows, and for the enterprise-level shop without any the
    // other shops; a shop that counts any is locked.
    int ShopCaned();
    void cxAfterScroll();
    // "Удалить" of the shops: never the enterprise-level shop nor a locked one.
    void ToolButton7Click();
    // "Ввод" and "Удалить" of a page by its tag (the kind of its rows).
    void actGrInputExecute(int tag);
    void actGrDeleteExecute(int tag);
    // Equipment (kind 3) or baths (kind 4) of the shop from the inventory, each number once.
    void AddEquipmentFromInventory(TkvIBDataSet* dataSet, int kind);
    // Products of the production reference, each with the enterprise's product system.
    void AddProducts();
    // The shop's classifier by column: renumbered from B0100 (0, 1), kind of use (3), systems (4, 7).
    void ToolButton8Click();
    void ToolButton13Click();   // the shop's supply system
    void ToolButton2Click();    // the shop's discharge system
    // The classifier of a page's primary grid by tag and column: codes, systems, uses of water,
    // the structure's equipment, products.
    void KlassBtnClick(int tag);
    // The input and delete buttons of the pages by the rows there are.
    void ActionList1Update();
    // The date of an other organisation's contract: a click on its cell puts a date editor over
    // it, whose every change is stored; another column, or leaving the grid, puts it away.
    void T10GridCellClick();
    void JvDBDateEdit1Change();
    void JvDBDateEdit1Exit();
    QDateEdit* JvDBDateEdit1 = nullptr;
    // The row's equipment picked in the enterprise's structure: its inventory number, codes and time.
    void PickEquipmentFromStructure(TkvIBDataSet* dataSet);

    // The sections (WaterUseSections.cpp), in the order of the section buttons.
    enum TSection { ConsumersSection, SupplySection, DischargeSection, RunoffSection, SummarySection };
    void ShowSection(TSection section);
    // The systems window of the kinds shown in the systems panel: mode 0 supply, 1 discharge, 2 the
    // treatment plant numbered number, 3 the supply system numbered number.
    void ShowSystemsPanel(const QString& kinds, int mode, const QString& number);
    // The region's full name (or "Российская федерация"), the enterprise's short name and the year.
    QString SystemsTitle();
    QStackedWidget* Sections;
    QWidget* SystemsPanel;
    QLabel* SystemsTitleLabel;
    TFWPrS* Systems = nullptr;
    // The navigator the window is docked in; the embedded systems' "Выход" closes it.
    TRFormObj* RF = nullptr;
    // The kinds, mode and number the systems panel was last shown with.
    struct TSystemsShown
    {
        QString Kinds;
        int Mode = 0;
        QString Number;
    } SystemsShown;
    QList<QToolButton*> SectionButtons;

    // The summary section (WaterUseSummaryPage.cpp): the balance of the current page.
    void LoadSummary();
    // The WP_SVOD mode of the current page.
    int SummaryMode();
    TkvIBDataSet *svt, *svt1, *svt2;
    QTabWidget* PageControl2;
    QTabWidget* SummaryTabs[2];
    QLabel* SourcesTotal;

    // The surface runoff page (RunoffPage.cpp).
    TkvIBDataSet *liv, *liv_ZW;
    TKVGrid *KVGrid8, *KVGrid26;
    QToolButton *RunoffInput, *RunoffFill, *RunoffCalc;
    // "Ввод": a site of an outlet's water object chosen in the register, numbered next.
    void ToolButton47Click();
    void ToolButton48Click();
    // "Заполнить из проекта" of the sites.
    void ToolButton56Click();
    // The site's supply system (column 6) or outlet (column 9).
    void ToolButton49Click();
    // "Расчет": the runoff calculation of the current site.
    void actCalcExecute();
    // Pollutants: "Ввод" from the classifier, "Удалить", filled from observations (0) or the project (1).
    void ToolButton59Click();
    void ToolButton60Click();
    void FillPollutants(int mode);

    // The printed tables (WaterUsePrints.cpp).
    // 6506 .. 6517; nothing in variant 2.
    void PrintEcoPassportTable(int code);
    // "9.3.1" .. "9.4.3"; nothing in variant 2 but the products' norms.
    void PrintSafetyRecordTable(const QString& number);
    // A section of the water-management passport by its item's tag.
    void N6Click(int tag);

    TkvIBDataSet *cx, *gr, *pt, *ob, *vn, *pr, *DrOrg, *NNasg, *NNRasp;
    // The baths page's composition of the current bath (BathComposition.cpp).
    TkvIBDataSet* svn;
    TKVGrid* KVGrid7;
    struct TBathCombo
    {
        QLabel* Label;
        QComboBox* Combo;
        bool Rinsing;
        QString Field;
    };
    QList<TBathCombo> BathCombos;
    // The details shown for the bath's type, each with its stored value.
    void vnAfterScroll();
    void ToolButton36Click();   // "Ввод" of the composition
    void ToolButton37Click();   // "Удалить"
    // "Классификатор": the indicator (columns 0, 1; each once a bath) or its unit (2).
    void ToolButton35Click();
    TKVGrid* KVGrid1;
    QTabWidget* PageControl1;
    QToolButton *ShopInput, *ShopClassifier, *ShopSupply, *ShopDischarge;
    QMenu* CalcMenu;
    QMenu* PrintMenu = nullptr;
    // The primary grids of the pages by tag; the input and delete button of each.
    QMap<int, TKVGrid*> PrimaryGrids;
    QMap<int, QToolButton*> InputButtons, DeleteButtons, KlassButtons, FindButtons;
    // The pollutants' buttons of the runoff page: input and the two fills, delete.
    QList<QToolButton*> PollutantInputs;
    QToolButton *PollutantDelete, *RunoffClassifier;
    QLabel* RunoffStatus;
    // Per consumer page: the data set whose figures its norm and fact grids show, and the grids; a
    // page of groups and their consumers has the groups' norm and fact grids as well.
    struct TConsumerPage
    {
        TkvIBDataSet* Figures;
        TKVGrid* NormGrid;
        TKVGrid* FactGrid;
        TKVGrid* GroupNormGrid = nullptr;
        TKVGrid* GroupFactGrid = nullptr;
        QList<TKVGrid*> FigureGrids() const
        {
            QList<TKVGrid*> grids{NormGrid, FactGrid};
            if (GroupNormGrid)
                grids << GroupNormGrid << GroupFactGrid;
            return grids;
        }
    };
    QList<TConsumerPage> Pages;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TkvIBDataSet* detail(const QString& select, TDataSource* master);
    void addConsumerPage(const QString& caption, const QList<QPair<int, TkvIBDataSet*>>& primary,
                         TkvIBDataSet* figures);
    void buildPrintMenu();
    QWidget* buildRunoffPage();
    QWidget* buildSummaryPage();
    struct TSummaryLoad
    {
        int Part, Page, Mode;
        QString Breakdown;
    };
    QList<TSummaryLoad> summaryPages_;
    void openRunoff();
    // Docks the systems window's content back into it and frees it.
    void releaseSystems();
    void installPageRules();
    void refreshShopCounts();
    // The bath's type shown and chosen as its name.
    void showBathTypes();
    void buildBathComposition();
    // Re-reads the shops, keeping the shop and the row of dataSet current.
    void keepPositionAfterPost(TDataSet* dataSet);
    TkvIBDataSet* dataSetOfTag(int tag);
    void appendChild(TkvIBDataSet* dataSet, int tip, TDataSet* parent);
    void buildCalcMenu(TWaterUsePage page);
    // The remembered grid's row, posted when pending and put into edit; none without a row.
    TDataSet* editedRow();
    TDataSource* cxSource_;
    TKVGrid* lastGrid_ = nullptr;
    QList<TkvIBDataSet*> details_;
    QHash<QString, int> childCounts_;
    QHash<QLabel*, bool> sideLabels_;   // the labels beside the permitted (true) and actual grids   // WP_POTR rows under each parent of the year
};

// Task 1: the window docked in the navigator, freed when it closes.
void ShowWaterUse();
// The printing tasks: the window opened on the module's enterprise without being shown, one print,
// then freed; a water-management passport section (template and variable) or an ecological
// passport table by its code.
void PrintWaterUseTask(const QString& templateName, const QString& variable);
void PrintEcoPassportTask(int code);

}   // namespace hydrouse
