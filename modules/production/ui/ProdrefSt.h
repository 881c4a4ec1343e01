#pragma once
// "Структура объекта": the tree of an enterprise's sites, productions, objects, workshops, sections,
// processes, equipment and operations; the record each node stands for on a detail page; the raw
// materials and products of an equipment unit, entered here with the working year's quantities,
// and their sums at every other node; adding, deleting, moving and re-pointing nodes; the picker
// of nodes for other modules.

#include "modules/production/core/ObjectStructure.h"
#include "modules/production/ui/ReferenceForm.h"

class QFormLayout;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QStackedWidget;
class QTreeWidgetItem;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;
class TkvTreeView;
class QToolBar;

namespace prodref {

class TFProdrefStD;

class TFProdrefSt : public TReferenceForm
{
    Q_OBJECT

public:
    // TableName as the dispatcher got it; a name longer than "SPRSTRUC" hides "Мат.баланс".
    explicit TFProdrefSt(const QString& tableName = QStringLiteral("SPRSTRUC"), QWidget* owner = nullptr);
    ~TFProdrefSt() override;

    QSplitter* Splitter;          // the tree and the right side
    TkvTreeView* TR;
    QPlainTextEdit* Memo1;        // the path from the enterprise down to the node
    QStackedWidget* PageControl;  // a page per kind, 8 the empty page of the root
    TkvIBDataSet* Details[8];     // prom, pro, obj, cex, uch, texp, inv, texo
    TkvIBDataSet* sr;             // raw materials
    TkvIBDataSet* pr;             // products
    TKVGrid* SrGrid;
    TKVGrid* PrGrid;
    QLabel* SrCaption;
    QLabel* PrCaption;

    QAction* EnterAct;            // "Ввод" with the kinds' menu
    QAction* EnterItems[8];       // by kind; 6 is the equipment submenu
    QAction* N7;                  // "Добавить единицу оборудования"
    QAction* N19;                 // "Добавить группу однотипного оборудования"
    QAction* DeleteAct;           // "Удалить"
    QAction* UpAct;               // "Вверх"
    QAction* DownAct;             // "Вниз"
    QAction* ClassifierAct;       // "Классификатор"
    QAction* PeriodAct;           // "Период"
    QMenu* PeriodMenu;
    QAction* FilterAct;           // "Фильтр": the hazardous filter
    QAction* FindAct;             // "Поиск"
    QAction* TableAct;            // "Таблица"
    QAction* BalanceAct;          // "Мат.баланс"
    bool BalanceOffered;          // a table name of eight characters at most offers "Мат.баланс"
    // The references of the enterprise: sites, workshops, sections, processes (catlib's lists),
    // productions, equipment, raw materials and products (the module's windows).
    QAction* SitesAct;
    QAction* WorkshopsAct;
    QAction* SectionsAct;
    QAction* ProcessesAct;
    QAction* ProductionsAct;
    QAction* EquipmentAct;
    QAction* MaterialsAct;
    QAction* ProductsAct;
    QPushButton* SourceButton;    // the equipment page's kind of equipment and source
    QPushButton* DetailButton;    // "Подробно": the unit's flows on the second page
    QAction* InfoAct;             // "Доп.инф.": the unit's flows in a window of their own
    QStackedWidget* RightSide;    // the node's page and strips; the docked group window
    QWidget* TreePanel;
    QToolBar* ShortBar;           // "Печать" while the tree and the toolbar are hidden
    QPushButton* HideTreeButton;
    QPushButton* ShowTreeButton;
    QPushButton* HideDetailsButton;
    QPushButton* ShowDetailsButton;
    TFProdrefStD* OwnGroupWindow = nullptr;
    QMenu* ServiceMenu;           // "Сервис" of the navigator
    QMenu* CopyMenu;              // "Копировать данные о количестве"
    QAction* CopyAct;
    QMenu* PrintMenu;             // "Печать": the chart and the tables of the enterprise
    // The strips' bars.
    QAction* SrMarkAct;
    QAction* SrMarkAllAct;
    QAction* SrEnterAct;
    QAction* SrDeleteAct;
    QAction* SrJumpAct;           // "Переход"
    QAction* SrFindAct;           // "Поиск": the raw-material grid's search
    QAction* SrFilterAct;         // "Фильтр": the hazardous materials only
    QAction* SrClassifierAct;
    QMenu* PurposeMenu;           // what the row's material is used for ("Продукт,п/ф")
    QAction* PrMarkAct;
    QAction* PrMarkAllAct;
    QAction* PrEnterAct;
    QAction* PrDeleteAct;
    QAction* PrJumpAct;
    QAction* PrClassifierAct;

    TStructureTree Tree;          // parallel to TR's items by absolute index
    TRowMarks RawMarks, ProductMarks;
    QString SearchText;
    bool HazardFilter = false;
    int SavedYear = 0;

    void OpenForFactory() override { BuildTree(); }
    void RFOpenBase() override;
    bool HasData(const QString& factory) override;
    QString HelpTopic() const override { return QStringLiteral("struct.htm"); }

    // Rebuilds the tree from sprstruc and selects InitialCode's node, else the root.
    void BuildTree();
    int SelectedIndex() const;
    void SelectIndex(int index);
    // Posts and closes what the selected node showed.
    void LeaveNode();

    void N1Click() { AddNodeOfKind(nkSite); }
    void N2Click() { AddNodeOfKind(nkProduction); }
    void N4Click() { AddNodeOfKind(nkObject); }
    void N3Click() { AddNodeOfKind(nkWorkshop); }
    void N5Click() { AddNodeOfKind(nkSection); }
    void N6Click() { AddNodeOfKind(nkProcess); }
    void N8Click() { AddNodeOfKind(nkOperation); }
    void N7Click();               // equipment units
    void N19Click();              // a group of like equipment
    void DetailClick();           // "Подробно"
    void InfoClick();             // "Доп.инф."
    // The right side's first page again; the setting remembers it.
    void ShowFirstPage();
    // Hides (shows) the tree with the main toolbar, the short toolbar shown meanwhile.
    void SetTreeHidden(bool hidden);
    void SetDetailsHidden(bool hidden);
    // Adds the unit's node as the parent's last child, the branch's codes written into its record.
    int AddEquipmentNode(int parent, const QString& unit, const TBranchCodes& codes);
    // The units chosen in the equipment window over the offer, preset to the branch's codes.
    QStringList PickUnits(const TBoundSql& offer, bool many, const QString& current, const TBranchCodes& codes);
    void ToolButton16Click();     // "Удалить"
    void ToolButton2Click() { MoveNode(-1); }   // "Вверх"
    void ToolButton21Click() { MoveNode(1); }   // "Вниз"
    void ToolButton17Click();     // "Классификатор"
    void ToolButton10Click();     // "Выбор"
    void ToolButton4Click();      // "Назад"
    void MarkClick();             // "Отметить"
    void FilterClick();
    void FindClick();
    // "Проектный год" (0), a year item, or "Новый" asking for the year.
    void SetWorkingYear(int year);
    void NewYearClick();
    void CopyQuantitiesClick(int fromYear);
    // Strips.
    void RawEnterClick();
    void ProductEnterClick();
    void ToggleRowMark(bool products);
    void MarkAllRows(bool products);
    // "Классификатор" of a strip: at a unit the material (product) of the row chosen again, else the
    // classifier's entry behind the cell shown.
    void StripClassifierClick(bool products);
    // The current raw-material row is used for the product (typp 0) or part (1) Idp; -1 clears both.
    void SetRawPurpose(int typp, const QString& idp);
    // The equipment page's button: the unit's kind chosen in the kinds picker.
    void SourceClick();
    // "Печать".
    void N23Click();              // "Структура объекта": the chart of the selected node
    void N4217000620001Click();   // table 4.2, GOST form
    void N421Click();             // table 4.2, modified form
    void N4117000620001Click();   // table 4.1 of the productions
    void N611Click();             // table 6.1 of the productions
    void N17Click();              // the products
    void N10Click();              // the applicability of raw materials
    void N11Click();              // the hazardous materials handled
    void N13Click();              // the distribution of hazardous substances
    void N12Click();              // the hazardous substances used in production
    void N14Click();              // the equipment's short characteristics
    void N15Click();              // the equipment holding a hazardous substance
    void N16Click();              // the distribution of hazardous substances over the equipment
    // The units that use the strip's current material or product; choosing one selects its node.
    QStringList JumpTargets(bool products) const;
    void JumpTo(bool products, const QString& unit);

protected:
    void RepaintMarks() override;

private:
    bool building_ = false;

    void buildPeriodMenu();
    void BuildPrintMenu();
    // The production page's conformity to the best technology, kind and description of products.
    void addProductionChoices(TkvIBDataSet& production, TDataSource& source, QFormLayout& form, bool editable);
    void nodeChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void selectNode(int index);
    // Selects the item and shows its node once, whether the selection moved or not.
    void showNode(int index);
    void openDetail(int index);
    void loadStrips(int index);
    void AddNodeOfKind(int kind);
    void addItem(int parentIndex, int treeIndex);
    void MoveNode(int step);
    QString pickCode(int kind, const QString& current);
    // Docks the group window on the second page for the selected unit.
    void dockGroupWindow();
    void fitStrips();
    // The code of the nearest node of the kind on the selected node's path; empty when none.
    QString nearestCode(int kind) const;
    // Runs the module's window of the table (no picker) on the enterprise, positioned on Initial.
    void openModuleWindow(const QString& table, const QString& initial);
    void applyStripFilter();
    // Rows for the materials (products) chosen in their picker, under the selected equipment node.
    void appendFlowRows(bool products);
};

// Registers the window with the dispatcher under "SPRSTRUC".
void RegisterStructureWindow();

}   // namespace prodref
