#pragma once
// Table 8.1 of the passport: the enterprise's permits and licences for the use of nature (B0008).
// The list shows them all; each block action opens the window of one area (air, water, waste,
// others), where the records of that block are entered.

#include "modules/ecopassport/ui/tables/CardTableForm.h"

#include "shared/forms/ChildForm.h"

#include <exception>

class TDBNavigator;
class TKVGrid;

namespace naturecard {

class TTableStatusBar;

// The records of one block beside the current record's card.
class TPASP_T81Fd : public TCardTableForm
{
    Q_OBJECT

public:
    TPASP_T81Fd(int blockCode, QObject* caller = nullptr);

    const int BlockCode;

    void FormCreate();
    void PrintActExecute();
};

class TPASP_T81F : public TChildForm
{
    Q_OBJECT

public:
    explicit TPASP_T81F(QWidget* parent = nullptr);
    ~TPASP_T81F() override;

    QToolBar* ToolBar1;
    TDBNavigator* DBNavigator;
    TKVGrid* DBGrid;
    TTableStatusBar* StatusBar;
    QAction *AirAct, *WaterAct, *WasteAct, *OtherAct, *PrintAct, *HelpAct, *CloseAct;

    void FormCreate();
    // Opens the block's window modally and lists the permits again afterwards.
    void OpenBlock(int blockCode);
    void PrintActExecute();
    // The module's message; a lost connection is restored and the list found again at its record
    // (true); any other error abandons the operation.
    bool HandleDatabaseError(std::exception_ptr error);
    // 1 when the connection is back and the list is open again at the record it showed, else 0.
    int WMReconnect();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void reopen();
    void afterChange(int fitBelow);
};

}   // namespace naturecard
