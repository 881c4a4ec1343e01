#pragma once
// "Материальный баланс производства": the structural units of one level of an enterprise's object
// structure, and for the unit chosen what goes in and what comes out in the balance year: at an
// equipment unit its own rows, entered and changed here, elsewhere the sums over the equipment
// below. The three panels (inputs, units, outputs) keep the order the user gives them.

#include "modules/production/core/MaterialFlows.h"
#include "modules/production/ui/ReferenceForm.h"

#include <QImage>
#include <functional>

class QLabel;
class QMenu;
class QScrollArea;
class QSplitter;
class QStatusBar;
class QTabWidget;
class QToolButton;
class QVBoxLayout;
class TDataSource;

namespace prodref {

class TFlowBlock;

class TFProdrefB : public TReferenceForm
{
    Q_OBJECT

public:
    // TableName as the dispatcher got it: "SPRBALS" (from the structure window) hides "Изменить".
    explicit TFProdrefB(const QString& tableName = QStringLiteral("SPRBAL"), QWidget* owner = nullptr);
    ~TFProdrefB() override;

    // An element of the path down to the level shown; element 0 is the enterprise.
    struct TPathElement
    {
        QString Id, Key, Code, KindName, Name;
    };

    QLabel* Panel4;               // the path of the level
    QLabel* Label4;               // the balance year
    QSplitter* Panels;
    QWidget* InputsPanel;
    QWidget* CenterPanel;
    QWidget* OutputsPanel;
    QToolButton* Arrows[3][2];    // by panel (inputs, centre, outputs): towards the left, the right
    QLabel* UnitsCaption;         // "Структурные единицы": the chosen row's kind
    QAction* EditAct;             // "Изменить"
    QAction* UnitInfoAct;         // "Доп.инф." of the units
    QAction* OpenAct;             // "Открыть"
    QAction* UpAct;               // "Назад"
    TkvIBDataSet* pr;             // the structural units of the level
    TDataSource* DSUnits;
    TKVGrid* KVGrid1;
    TFlowBlock* Blocks[flCount];
    QTabWidget* InputTabs;
    QTabWidget* OutputTabs;
    QAction* TransferAct;         // "Перенос" of the output emissions
    QStatusBar* StatusBar;
    // The balance scheme under the units.
    QWidget* UnitsHalf;
    QWidget* SchemePanel;
    QLabel* Panel29;              // "Схема материального баланса"
    QLabel* Label3;               // "Баланс"
    QLabel* Image;
    QScrollArea* SchemeScroll;
    QLabel* Label1;               // the input total
    QLabel* Label2;               // the output total
    QToolButton* SpeedButton7;    // enlarge the scheme
    QToolButton* SpeedButton8;    // restore it
    QToolButton* SpeedButton9;    // hide the units
    QToolButton* SpeedButton10;   // show them
    QAction* SaveSchemeAct;       // "Сохранить схему"
    QAction* SchemePrintAct;      // "Печать"
    QMenu* PopupMenu2;
    QAction* N5;                  // "Структура объекта", while a structure window exists
    QImage Picture;               // the scheme as drawn last

    QString StructureNodeId;      // the node the structure window had selected

    QString EnterpriseName;
    QString StartNodeId;
    QList<TPathElement> Path;
    int CurrentKind = -1;
    QString PanelOrder;

    void OpenForFactory() override;
    void RFOpenBase() override;
    bool HasData(const QString& factory) override;
    QString HelpTopic() const override { return QStringLiteral("balance.htm"); }   // "Помощь"; the navigator shows struct.htm

    void ToolButton1Click();      // "Открыть"
    void ToolButton30Click();     // "Назад"
    void ToolButton26Click();     // "Изменить"
    void ToolButton28Click();     // "Доп.инф." of the units
    // "Перенос": the unit's emissions from the inventory of the year.
    void TransferEmissions(int year);
    // Moves the panel (0 inputs, 1 centre, 2 outputs) one place to the left (-1) or right (1).
    void MovePanel(int panel, int step);
    // The structure filter of the chosen row and the path.
    QList<TFilterTerm> StructureFilter() const;
    // Posts the lists (the last with a commit) and closes them and the units.
    void CloseBalanceSets();
    // The scheme of the chosen unit, plain (emissions above) or with the structure elements.
    void DrawBalanceScheme(bool plain);
    void PrintBalanceScheme(bool plain);
    // The text "zag=" of the print: the enterprise and, for the plain scheme, a line per element.
    QString SchemeHeader(bool plain) const;
    // Where the picture is saved; the dialog asks unless a test answers.
    std::function<QString()> AskSchemeFile;
    void ToolButton2Click();      // "Сохранить схему"
    void ToolButton41Click() { PrintBalanceScheme(true); }
    void N7Click() { PrintBalanceScheme(false); }
    void N5Click();               // "Структура объекта"
    void SpeedButton7Click();
    void SpeedButton8Click();
    void SpeedButton9Click();
    void SpeedButton10Click();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool scrolling_ = false;

    void openEnterprise();
    void openLevel(const QString& parentId);
    void prAfterScroll();
    void writePathBar();
    void applyPanelOrder();
    void buildSchemePanel(QWidget* center, QVBoxLayout* layout);
    TPathElement pathElementOfRow() const;
};

// Registers the window with the dispatcher under "SPRBAL".
void RegisterBalanceWindow();

}   // namespace prodref
