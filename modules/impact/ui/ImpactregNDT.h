#pragma once
// The reference of best available techniques ("НДТ"): the ITS documents with their editions, the
// production processes a document describes for emissions to air or discharges to water, their
// technological indicators by pollutant group and the equipment that meets them; and, as a second
// variant of the window, the government list of the principal technological equipment with the
// indicators of its items. Always shown modally by an opener that prepares it and reads
// SelectedValues afterwards (the chosen process id, or the equipment item's npp).

#include "shared/forms/VestraForm.h"

#include <QStringList>

class QLabel;
class QSplitter;
class QTabWidget;
class QToolButton;
class TDataSource;
class TKVDBMemo;
class TKVGrid;
class TkvIBDataSet;

namespace impactreg {

class TFImpactregNDT : public TVestraForm
{
    Q_OBJECT

public:
    explicit TFImpactregNDT(QWidget* parent = nullptr);
    ~TFImpactregNDT() override;

    int EnvironmentMode = 0;   // 1 emissions to air, 2 discharges to water, 0 to be chosen in the ITS list
    QString Condition;         // the opener's condition over sprndtv (KOD=<ITS code> ...)
    QString InitialKey;        // the process id (in the equipment list the npp) to start on
    QString AppliedItsCode;    // an ITS the "applied" filter always shows
    int OpeningMode = 0;
    int ItsCode = 0;
    int ListPanelHeight = 100;
    QStringList SelectedValues;

    // The ITS list at the top (with processes below), or filling the window (Full). Before Prepare.
    void ShowItsList(bool full);
    void PrepareReference();
    // The equipment list variant (without PrepareReference), on the item InitialKey.
    void SetUpEquipmentList();
    // "Применяемые" / "Все": the ITS list's filter of the latest editions on or off.
    void SetAppliedFilter(bool on);
    // "Список ИТС": between the full-window list and the normal layout.
    void ToggleItsList();
    bool FullList() const { return fullList_; }

    QLabel* Label7;
    QWidget *Panel5, *Panel1, *Panel2;
    QSplitter* Splitter;
    QTabWidget* PageControl1;
    TKVGrid *KVGrid3, *KVGrid1, *KVGrid2, *KVGrid4, *KVGrid5;
    TKVDBMemo *MemoNkp, *MemoNktp, *MemoProduct, *MemoXar, *MemoPrim, *MemoNote, *MemoCell;
    // the ITS list
    QToolButton *ToolButton20, *ToolButton21, *ToolButton23, *ToolButton9, *ToolButton36, *ToolButton38, *ToolButton10;
    // processes
    QToolButton *ToolButton4, *ToolButton11, *ToolButton1, *ToolButton3, *ToolButton18, *ToolButton5;
    QToolButton *SpeedButton20, *SpeedButton1, *SpeedButton2;
    // indicators
    QToolButton *ToolButton15, *ToolButton16, *ToolButton17, *ToolButton8;
    // equipment and its indicators
    QToolButton *ToolButton32, *ToolButton35, *ToolButton28, *ToolButton29, *ToolButton30, *ToolButton31, *ToolButton39;
    QToolButton *ToolButton33, *ToolButton34, *ToolButton37;
    TkvIBDataSet *DS2, *DS, *DS1, *DS3, *DS4;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TDataSource* source(TkvIBDataSet* data);
    void buildItsList();
    void buildProcesses();
    void buildPages();
    void connectCommands();
    void openItsList();
    void DS2AfterScroll();
    void DSAfterScroll();
    void DS3AfterScroll();
    void loadProcesses();
    void choose(TkvIBDataSet* data, const char* field);
    void leave();
    void addProcess();
    void addIts();
    void pickProcessColumn();
    void addIndicatorGroups();
    void addPollutantsToGroup();
    void addEquipment();
    void pickEquipmentCode();
    void addEquipmentIndicator();
    void pickEquipmentUnit();
    void showEquipmentForViewing();
    void showWholeItsList();
    void itsColumnEntered();
    QString selectedItsColumn() const;

    QList<TDataSource*> sources_;
    QLabel* noteLabel_ = nullptr;
    bool fullList_ = false;
    bool equipmentList_ = false;
    bool applied_ = false;
};

void RegisterBatReferenceWindow();

}   // namespace impactreg
