#pragma once
// "Движение нефтешламов": the oil-sludge pits of the navigator's enterprise and its group with their
// content, water and free space in a month, the kinds of sludge in the current pit, and the seven
// movement lists of the pit with their entries, codes, contracts and transport; the pits report.

#include "modules/tables/core/SludgeEntries.h"
#include "modules/tables/core/SludgePits.h"

#include "shared/forms/VestraForm.h"

#include <QList>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSplitter;
class QStackedWidget;
class QTabWidget;
class QTextEdit;
class QToolBar;
class QToolButton;
class TDataSet;
class TDataSource;
class TKVGrid;
class TRFormObj;
class TkvIBDataSet;

namespace tables {

// One movement list of the lower half: its data set, grid, commands and status line.
struct TSludgeMovementList
{
    TSludgeList Kind;
    std::unique_ptr<TkvIBDataSet> DS;
    std::unique_ptr<TDataSource> Source;
    TKVGrid* Grid = nullptr;
    QLineEdit* Status = nullptr;
    QAction* InputAct = nullptr;       // "Ввод"
    QAction* DeleteAct = nullptr;      // "Удалить"
    QAction* TransportAct = nullptr;   // "Трансп.орг."
    QAction* KlAct = nullptr;          // "Классификатор"
    QAction* PartyAct = nullptr;       // "Поставщик" / "Потребитель"
};

class TFsludgehlam : public TVestraForm
{
    Q_OBJECT

public:
    explicit TFsludgehlam(QWidget* owner);
    ~TFsludgehlam() override;

    TRFormObj* RF = nullptr;
    QString Kodp;                      // the navigator's enterprise
    int Per = 12;                      // the month
    TSludgePeriod Period() const;

    QLabel* CaptionPanel = nullptr;
    QSplitter* Halves = nullptr;
    QToolBar* PitsBar = nullptr;
    QAction* InputAct = nullptr;       // "Ввод"
    QAction* DeleteAct = nullptr;      // "Удалить"
    QToolButton* InfoButton = nullptr; // "Доп.инф."
    QAction* ShortInfoAct = nullptr;
    QAction* DetailedInfoAct = nullptr;
    QAction* UnlinkAct = nullptr;
    QToolButton* PeriodButton = nullptr;
    QMenu* PeriodMenu = nullptr;
    QAction* PrintAct = nullptr;       // "Печать"
    TKVGrid* PitsGrid = nullptr;
    QTextEdit* PitsMemo = nullptr;
    std::unique_ptr<TkvIBDataSet> ambi;
    TKVGrid* KindsGrid = nullptr;
    QTextEdit* KindsMemo = nullptr;
    QAction* KindInfoAct = nullptr;    // "Доп.инф." of the kinds
    QAction* InventoryAct = nullptr;   // "Инвентаризация"
    std::unique_ptr<TkvIBDataSet> vtomch;
    QPushButton* ReceiptButton = nullptr;    // "Поступление"
    QPushButton* DisposalButton = nullptr;   // "Использование"
    QStackedWidget* OuterPages = nullptr;
    QTabWidget* ReceiptPages = nullptr;
    QTabWidget* DisposalPages = nullptr;
    QList<TSludgeMovementList*> Lists;
    TSludgeMovementList* List(TSludgeList kind) const;

    // Docks into the navigator and runs it; returns when it closes.
    void Execute();
    void RFOpenBase();
    bool RFGetHasData(const QString& factory) const;
    void ChooseMonth(int month);

    void AddPit();
    void DeletePit();
    void ShortInfo();
    void DetailedInfo();
    void Unlink();
    void KindInfo();
    void Inventory();
    // The text typed into the water cell of the current pit.
    void EnterWater(const QString& text);
    void Print();
    void ShowReceipts(bool receipts);

    void PostMovementLists();
    void CloseMovementLists();
    void OpenMovementLists();
    void Enter(TSludgeMovementList* list);
    void DeleteRecord(TSludgeMovementList* list);
    void ChooseTransport(TSludgeMovementList* list);
    // The column command of a list: codes, supplier or consumer, transport.
    void ColumnCommand(TSludgeMovementList* list);
    // The full text of the clicked cell's field in the list's status line.
    void ShowCellInStatus(TSludgeMovementList* list);
    // The pit row again (its content), the list's record kept.
    void RefreshPit();
    QString PitText(const char* field) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildPits(QWidget* upper);
    void buildLists(QWidget* lower);
    TSludgeMovementList* addList(QTabWidget* pages, const QString& caption, TSludgeList kind);
    void setUpListColumns(TSludgeMovementList* list);
    void calcListRow(TSludgeMovementList* list, TDataSet* row);
    void openPits();
    void openKinds();
    void requeryPitsAt(const QString& pit);
    void fitColumns();
    // The upper half takes half the height when that is at least 220 pixels, else all but 220.
    void applyHalves();
    bool busy_ = false;
    QWidget* upper_ = nullptr;
    QWidget* lower_ = nullptr;
    std::unique_ptr<TDataSource> pitsSource_, kindsSource_;
};

}   // namespace tables
