#pragma once
// "Сводные данные по ЧС по природопользователям": what the module knows about one accident on a
// pipeline, page by page under a tree of topics: the pipeline and the section of the accident, the
// accident card with its photographs, dates, spill distribution and losses, the spill volume
// calculations of the methods 60 to 62 with the one marked for the damage, and the damage windows
// docked on a page of their own.

#include <QDialog>
#include <QPointer>
#include <map>
#include <memory>
#include <vector>

class QAction;
class QComboBox;
class TDBChart;
class TKVDBEdit;
class QLabel;
class QMenu;
class QScrollArea;
class QStackedWidget;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace pipes {

class TWindow29 : public QDialog
{
    Q_OBJECT

public:
    // The pages (0-based) the tree's keys lead to.
    enum TPage {
        PipelinePage = 0,
        SectionPage = 1,
        GeneralPage = 2,
        DatesPage = 3,
        CalcPage = 4,
        DistributionPage = 5,
        LiquidationPage = 6,
        LossesPage = 7,
        DamagePage = 8,
        AdditionalPage = 9,
        DockPage = 10,
        ChartPage = 11
    };

    TWindow29(const QString& accidentId, int methodCode, QWidget* parent = nullptr);
    ~TWindow29() override;

    void OpenAccident();
    void OpenTopPipeline();
    // The page of a tree node's key.
    void TreeViewChange(int key);
    // The node of the key selected (the first one in tree order).
    void SelectKey(int key);
    void ExpandActExecute();
    // The damage window of the key docked, when the window is wider than 1000 pixels.
    void SetPanel(int key);
    void AddActExecute();
    void DelActExecute();
    // A method of the menu: a new calculation and its window.
    void MethodItemClick(int methodId);
    void RunMethod(int methodId, const QString& rowId);
    void ShowReporsActExecute();   // "Просмотр"
    void CheckActExecute();        // "Отметить"
    void FillActExecute();         // "Заполнить"
    void Sel01ActExecute();        // the place of the accident
    void Sel03ActExecute();        // the region of the card
    // "Загрузить фото" with the file chosen.
    void LoadPhoto(const QString& fileName);
    void ShowPictureActExecute();   // "Показать"
    // A "..." button of the card's coded characteristics, by its tag 2 to 6.
    void SelClick(int tag);
    void Sel02ActExecute();   // the shop
    void Sel04ActExecute();   // the method of liquidation
    // A localisation measure, or a restoration work, from its classifier.
    void AddLiquidationRow(bool repair);
    // The damage assessment of the card, read-only.
    void ViewDamage();
    // The distribution's nine fields in cubic metres (0) or tonnes (1).
    void SetUnits(int units);
    void RefreshChart();
    // The liquidation page's condition box and the replaced length shown for the method 3.
    void ShowCardRules();
    // The general page: both parts in a window 801 pixels high or more, else the one chosen.
    void ArrangeGeneralPage();
    void ShowGeneralPart(bool photos);
    void PostAll();
    void DrawProfile();
    int CurrentPage() const;

    QString AccidentId;
    int MethodCode = 0;
    bool InsertGuard = true;
    std::unique_ptr<TkvIBDataSet> HELDRA_FAILURE, HELDRA_INFO, b3002, B3009, TopPipeline, MultiCnt, b3001, b3002photo, B3016,
        B3017, B3002ADDPAY;
    std::unique_ptr<TDataSource> DataSourceTF, DataSourceTI, DS3002, DS3009, DataSourceT, DataSourceMC, DS3001, DataSourcePhoto,
        DS3016, DS3017, DataSourcePay;
    QTreeWidget* TreeView = nullptr;
    QStackedWidget* PageControl = nullptr;
    std::map<int, QWidget*> Pages;   // by page number
    QWidget *DockPanel = nullptr, *ImagePanel = nullptr;
    QScrollArea* ProfileBox = nullptr;
    QPointer<QWidget> ProfileImage;
    TKVGrid *CntGrid = nullptr, *PhotoGrid = nullptr, *PayGrid = nullptr, *MeasureGrid = nullptr, *RepairGrid = nullptr;
    QComboBox *IConditionBox = nullptr, *UnitsBox = nullptr, *ChartData = nullptr, *ChartKind = nullptr;
    std::vector<TKVDBEdit*> QuantityEdits;
    std::vector<QLabel*> UnitLabels;
    QWidget* ExpanEdit = nullptr;
    QLabel* ExpanLabel = nullptr;
    TDBChart* Chart = nullptr;
    QToolBar* InfoBar = nullptr;
    QAction *InfoAct = nullptr, *PhotosAct = nullptr;
    QWidget *InfoPanel = nullptr, *PhotoPanel = nullptr;
    QLabel *CNTNameLabel = nullptr, *Picture = nullptr;
    QToolButton* AddButton = nullptr;
    QMenu* CntPopupMenu = nullptr;
    QAction *AddAct = nullptr, *DelAct = nullptr, *ExpandAct = nullptr, *ShowPictureAct = nullptr, *ShowReporsAct = nullptr,
            *CheckAct = nullptr, *FillAct = nullptr, *LoadImageAct = nullptr, *Sel01Act = nullptr, *Sel02Act = nullptr,
            *Sel03Act = nullptr, *Sel04Act = nullptr,
            *CloseAct = nullptr, *HelpAct = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Enter posts the focused edit's row; Up and Down move between the controls.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildWindow();
    void buildTree();
    QWidget* buildCalcPage();
    QWidget* buildGeneralPage();
    QWidget* buildDatesPage();
    QWidget* buildDistributionPage();
    QWidget* buildLiquidationPage();
    QWidget* buildLossesPage();
    QWidget* buildDamagePage();
    QWidget* buildChartPage();
    QWidget* buildAdditionalPage();
    void showPage(int page);
    void showReports(bool shown);
    void updateActions();
    void showPhoto();
    bool closed_ = false;
};

// Nothing for an empty or "0" accident; the window is modal, read-only while ReadOnly.
void ShowWindow29(QPointer<QWidget>& waitForm, bool readOnly, int methodCode, const QString& accidentId);

void RegisterWindow29Entry();

}   // namespace pipes
