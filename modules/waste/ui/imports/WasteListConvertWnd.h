#pragma once
// The conversion of an extracted package's waste list: the incoming wastes beside the enterprise's
// existing ones, pairs made by hand or by equal identifiers, and the rewriting of the package's
// table files with the existing identifiers (or their deletion on "Отмена").

#include "modules/waste/core/imports/WasteListConvert.h"

#include "shared/forms/VestraForm.h"

class QAction;
class QLabel;
class QLineEdit;
class QProgressBar;
class QRadioButton;
class QStatusBar;
class TDataSource;
class TKVGrid;
class TkvMemoryData;

namespace waste {

class TWasteListConvertWnd final : public TVestraForm
{
    Q_OBJECT

public:
    explicit TWasteListConvertWnd(const QString& folder);
    ~TWasteListConvertWnd() override;

    const QString Folder;
    TWastePairs Pairs;
    bool Converted = false;

    TkvMemoryData* Loaded;        // the incoming wastes
    TkvMemoryData* Existing;      // the enterprise's wastes
    TkvMemoryData* LoadedParts;   // the composition of the current incoming waste
    TkvMemoryData* ExistingParts;
    TKVGrid* LoadedGrid = nullptr;
    TKVGrid* ExistingGrid = nullptr;
    QLabel* FactoryLabel;
    QLineEdit* PairEdit;
    QRadioButton* Rules[2];
    QLabel* TableLabel;
    QProgressBar* Progress;
    QWidget* Halves[2];        // the incoming and the existing list
    QStatusBar* StatusBar;
    QLabel* StatusPanels[4];   // "Наименование графы:" and the column's long title (no count)
    QAction* CheckAct;
    QAction* UnCheckAct;
    QAction* UncheckAllAct;
    QAction* ConvertAct;
    QAction* CancelAct;
    QAction* HelpAct;

    // Loads both lists by the rule; pairs already made stay.
    void LoadLists(int rule);
    void CheckPair();
    void UnCheckPair();
    void UncheckAll();
    // After a change of the rule: reloads when the user agrees, else restores the rule.
    void RuleChanged(int rule);
    void Convert();
    void Cancel();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void updateStatus();
    TKVGrid* wasteGrid(QWidget* parent, TkvMemoryData* list);
    void loadIncomingParts();
    void loadExistingParts();
    QList<std::pair<QString, QPair<QString, QString>>> incomingParts_;   // ID1, (NAME, PROC)
    QLabel* loadedNames_[2];     // the names by RKKO and FKKO of the current wastes
    QLabel* existingNames_[2];
    int rule_ = 0;
    TDataSource* sources_[4];
};

// True when the user converted the package's tables.
bool ShowWasteListConvertWnd(const QString& folder);

void RegisterWasteListConvertWindows();

}   // namespace waste
