#pragma once
// Loading the 2-TP (waste) reports of many enterprises from a folder of packages: the list of the
// packages with the enterprise and report each carries, corrections of codes, regions and OKATO
// codes by INN, region or OKATO before anything is written, a head organisation for subdivisions,
// and the loading of the ticked reports under the rules of the page "Загрузка".

#include "modules/waste/core/form2tp/Loader2tp.h"

#include "shared/forms/VestraForm.h"

#include <functional>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTabWidget;
class TDataSource;
class TKVGrid;
class TkvMemoryData;

namespace waste {

class TLoader2tpWnd final : public TVestraForm
{
    Q_OBJECT

public:
    explicit TLoader2tpWnd(int mode);   // 1 annual reports (O2TPR2), 2 small business reports (O2TPR4)
    ~TLoader2tpWnd() override;

    const int Mode;
    QString HeadKodp;   // chosen by "Выбрать"

    TkvMemoryData* List;
    TKVGrid* Grid;
    QProgressBar* Progress;
    QLabel* StateLabel;
    QTabWidget* Processing;
    QLineEdit* InnEdit;
    QLineEdit* RecodeStartEdit;
    QLabel* HeadLabel;
    QLineEdit* RegionEdit;
    QLineEdit* ReplaceRegionEdit;
    QLineEdit* OkatoEdit;
    QLabel* OkatoName;
    QLineEdit* ReplaceOkatoEdit;
    QCheckBox* YearRule;
    QLineEdit* YearRuleEdit;
    QCheckBox* RegionRule;
    QLineEdit* RegionRuleEdit;
    QCheckBox* OkatoRule;
    QLineEdit* OkatoRuleEdit;
    QCheckBox* KeepCardsRule;
    QStatusBar* StatusBar;
    QLabel* StatusPanels[4];
    QAction* LoadAct;
    QAction* CheckAct;
    QAction* CheckAllAct;
    QAction* SelAct;
    QAction* ShowInfoAct;
    QAction* ShowListAct;
    QAction* FindAct;
    QAction* GetAllAct;
    QAction* DelAct;
    QAction* HelpAct;
    QAction* CloseAct;

    // The folder of the packages; a dialog by default.
    std::function<QString()> ChooseFolder;

    // Reads every package of the folder into the list (asking first whether to empty it).
    void LoadAllFromFolder(const QString& folder);
    void ToggleChecked();
    void CheckAll();
    // Shows the page of the processing panel (0 INN, 1 region, 2 OKATO, 3 loading rules).
    void ShowProcessingPage(int page);
    // The page's buttons over every row whose key field equals the page's value.
    void MarkRows(int page, int checked);
    void DeleteRows(int page);
    void Recode();
    void SetHead();
    void ReplaceRegion();
    void ReplaceOkato();
    // Loads the ticked reports; the loaded rows leave the list, failed ones turn red.
    void GetAll();
    TLoadRules Rules() const;
    // A click on a column title.
    void SortByColumn(int column);

private:
    void buildWindow();
    QWidget* buildProcessing();
    void appendReport(const TPackageReport& report);
    void calcFields();
    void updateStatus();
    QString keyField(int page) const;
    QString keyValue(int page) const;
    void forEachKeyRow(int page, const std::function<void()>& step);
    QString sortField_;
    bool sortDescending_ = false;
    TDataSource* source_;
};

void ShowLoader2tpWnd(int mode);

void RegisterLoader2tpWindows();

}   // namespace waste
