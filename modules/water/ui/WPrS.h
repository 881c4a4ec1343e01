#pragma once
// The window of the enterprise's water supply and discharge systems: the register of systems of
// the nine kinds with the kind selector, and the page of the current system's kind with its number
// and links (where its water comes from, the treatment plant serving it, where it goes). It is also
// the modal picker of a system for other windows.

#include "shared/forms/VestraForm.h"

#include <QStringList>
#include <functional>

class QComboBox;
class QGridLayout;
class QLabel;
class QMenu;
class QStackedWidget;
class QToolBar;
class QToolButton;
class TDataSet;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace hydrouse {

class TCirculatingPage;
class TOutletSection;
class TRepeatedUsePage;
class TTreatmentPlantPage;
class TUtilizationSection;
class TEquipmentPanel;

class TFWPrS : public TVestraForm
{
    Q_OBJECT

public:
    explicit TFWPrS(QObject* caller = nullptr);
    ~TFWPrS() override;

    // ---- the picker's fields ----
    bool PickerMode = false;
    bool PickSourceRow = false;
    QString ChosenSystemId;
    QString ChosenSourceId;
    QString ExcludedSystemId;
    QString KindFilter;
    QString KindList;

    // ---- components ----
    QToolButton* FileButton;
    QToolButton* HelpButton;
    QToolButton* ExitButton;
    QToolButton* ChooseButton;   // "Выбор"
    QToolButton* InsertButton;   // "Ввод"
    QToolButton* DeleteButton;   // "Удалить"
    QToolButton* BackButton;     // "Назад"
    QMenu* InsertKindMenu;
    QComboBox* CB1;
    TKVGrid* SysGrid;
    QStackedWidget* PageControl1;
    TkvIBDataSet* sys;
    TDataSource* Dsys;
    TkvIBDataSet* sources;   // the WP_SYS11 rows of the current system with their volume of the year
    // the sources page: its list, buttons and the totals of the year (red when more was used than
    // the system's actual yearly capacity)
    TKVGrid* SourcesGrid = nullptr;
    QToolButton* SourceInsertButton = nullptr;
    QToolButton* SourceDeleteButton = nullptr;
    QLabel* SourceTotals = nullptr;
    // The water object of the source current when the system became current.
    QLabel* WaterObjectKind = nullptr;
    QLabel* WaterObjectCode = nullptr;
    QLabel* WaterObjectQuality = nullptr;
    bool UsedTotalExceeds = false;
    TEquipmentPanel* EquipPanel;
    TCirculatingPage* CirculatingBody = nullptr;
    // "Состав водооборотной системы" on its technological equipment: the system's wp_sys11 rows
    // with the equipment's name and characteristic typed in.
    TKVGrid* CompositionGrid = nullptr;
    QComboBox* CirculatingKind = nullptr;   // "Тип": the kind of circulating system (TIP1)
    void InsertCompositionRow();
    void DeleteCompositionRow();
    TTreatmentPlantPage* PlantBody = nullptr;
    TRepeatedUsePage* RepeatedBody = nullptr;
    TOutletSection* OutletBody = nullptr;
    TUtilizationSection* UtilizationBody = nullptr;

    void OpenSystemDetails();
    void OpenSystemList();
    void CB1Change();
    void sysAfterScroll();
    void PageControl1Change();
    void CloseBase();

    // The kind selector over the long names of the list's kinds ("Все" first when more than one).
    void ShowSystemKinds(const QString& kindList);
    // The hosted view's supply ("0,1,2") or discharge ("1,2,3,4") systems: the list, the insert
    // menu, the pressed button and the caption; an empty list shows the page of its first kind.
    void SwitchSupplyDischarge(const QString& kindList, bool discharge);
    // Hosted inside the water-use window: its bar of actions below, "Выход", no "Выбор" and "Назад".
    // The host's actions run, then the view closes; "Выход" also closes the host's navigator.
    struct THostActions
    {
        std::function<void()> Consumers, SurfaceRunoff, Summary, CloseNavigator;
    };
    void SetHostedMode(const THostActions& actions);
    QToolBar* HostBar = nullptr;
    QToolButton* SupplyButton = nullptr;      // "Водопотребление"
    QToolButton* DischargeButton = nullptr;   // "Водоотведение"
    // The drop-down of "Ввод": one item a kind of the list.
    void FillInsertKindMenu(const QString& kindList);
    // Inserts a system of the kind (the page of that index), numbered next or, for an outlet, by the
    // water object chosen in the register.
    void InsertSystem(int kind);
    // A source from the register of intakes ("water_obj_ist").
    void InsertSource();
    // "Сведения о водозаборе" and the buttons of the source's number and name: the current source's
    // record of the intake register for viewing (by its well and device when it has them).
    void ShowIntakeInformation();
    void ChooseClick();
    void BackClick();
    void DeleteClick();
    // Link buttons of the pages: supply (PID), treatment plant (LID), discharge (OID).
    void ChooseSupplyLink();
    void ChooseTreatmentLink();
    void ClearTreatmentLink();
    // The owner of a treatment plant: cleared here, chosen only while the owner's kind allows.
    void ClearOwner();
    void EnableOwnerChoice(bool enabled);
    // "Категория качества воды" of a supply system from the classifier of quality categories.
    void ChooseWaterQuality();
    void ChooseDischargeLink();
    // Enabling of the list's buttons and pages by the data.
    void UpdateActions();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildCirculatingComposition(QWidget* host);
    QWidget* buildPage(int index, const QString& caption);
    void buildSourcesPanel(QWidget* page, QGridLayout* grid, int row);
    void showLinkNames();
    void showSourceTotals();
    void showSourceWaterObject();
    // A nested picker over the names; the chosen system's ID, empty after "Назад".
    QString pickLinkedSystem(const QList<int>& kinds);
    void reQueryKeepPosition();
    // The equipment of the current system, or of its current source for a supply system.
    void openEquipment();
    // The page body of the current system's kind shows the system.
    void showKindBody();

    QList<QLabel*> linkLabels_;
    QList<QWidget*> equipHosts_;
    QList<QToolButton*> ownerButtons_;
    THostActions hostActions_;
    QAction* exitAction_ = nullptr;   // choose and clear the plant's owner   // per page: where the equipment panel goes   // per page: supply, plant, discharge names
    TDataSource* sourcesSource_;
};

// ChooseSystem: a modal picker for a record of another window; the chosen system's ID goes into
// IdField (the record put into edit and posted). True when one was chosen.
bool ChooseSystem(TDataSet* dataSet, const QString& idField, const QString& nameField, const QString& ownId,
                  const QString& kindList);

}   // namespace hydrouse
