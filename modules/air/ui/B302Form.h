#pragma once
// The emission source card: the sources of an enterprise, year and region with the pollutants of
// the current one, in the plan or in a period layer of the year; the transfers that fill a layer
// from another; and the hub from which the linked windows of a source open (release sources, gas
// cleaning, zone, coordinates, vehicles, norms, monitoring, fee, charts, five-year emissions) and
// the inventory prints.

#include "modules/air/core/SourceCardRules.h"

#include "shared/forms/Templ.h"

#include <functional>

class QComboBox;
class QLabel;
class QMenu;
class QToolButton;
class TDBEdit;
class TKVGrid;
class TLookupList;

// The region-level card (TB302SForm) and the project card (TB302PrForm) descend from it.
class TB302Form : public TKvForm
{
    Q_OBJECT

public:
    explicit TB302Form(QObject* caller = nullptr);
    ~TB302Form() override;

    TkvIBDataSet* ZVDataSet;
    TDataSource* ZVSource;
    TkvIBDataSet* RnDS;
    TkvIBDataSet* MonitDS;
    TKVGrid* ZVGrid;
    QComboBox* RnBox;
    QComboBox* PeriodBox;
    QComboBox* StacBox;
    QLabel* PeriodLabel;
    QToolButton* TizButton;
    QToolButton* NzButton;
    QToolButton* TipvButton;
    QToolButton* LocationButton;   // "Расположение источников"
    QToolButton* MonitButton;      // "Мониторинг"
    QToolButton* Pod1Button;       // "ПОД-1"
    QToolButton* PrintButton;
    QMenu* PrintItem;    // inventory prints
    QMenu* PrintItem2;   // period prints
    std::map<QString, TDBEdit*> ParameterEdits;   // OB, SK, KN1, KN2, KK1, KK2, PL, KF, TE
    TLookupList* PollutantList;

    QAction *VubAct, *FindAct, *FormDataAct, *FormDataZvAction, *RasttgAct, *B310Act, *CopyNizAct;
    QAction *IstAct, *IstZvAct, *GOUAct, *SZZAct, *CoordAct, *PerAct, *NormAct, *PaymentAct, *Pod1Act, *MonitAct;
    QAction *Vbr5Act, *Diagram11Act, *Diagram12Act;
    QAction *EcologAct, *ImpXMLAct;   // "Расчет рассеивания", "Загрузка данных..."


    int Period() const { return period_; }
    void SetPeriod(int period);
    // Enables the actions and renews the transfer captions, as the window does when idle.
    virtual void UpdateCardActions();

    // ---- actions ----
    void VubActExecute();
    // "Повтор": a new source after the current one with its parameters; the number is left empty.
    void CopySource();
    void TransferExecute(bool withEmissions);
    void RasttgActExecute();
    void B310ActExecute();
    void CopyNizActExecute();
    void MonitActExecute();
    void Pod1ActExecute();
    void PaymentActExecute();
    void Vbr5ActExecute();
    void DiagramExecute(bool bySources);
    // Inventory print of Template with the enterprise of the current row as the module's own.
    void PrintInventory(const QString& templateName);
    void PrintPeriod(const QString& templateName, bool withPeriod);

    // The task strings the monitoring and fee buttons send.
    QString MonitoringTask() const;
    QString PaymentTask() const;
    // Takes the monitoring results into the pollutants: maximal or average values, of one source
    // and pollutant or all (0).
    void TakeMonitoringResults(bool maximum, int source, int pollutant);
    // A datagram of the change notice: re-reads the sources.
    void ChangeNoticed();

    // The dispatcher's operations: hide the pollutant grid's value columns, hide the monitoring
    // buttons.
    void HidePollutantValues();
    void HideMonitoringButtons();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    // The statements of the lists for the period; a descendant reads other lists.
    virtual void setStatements();
    void applyFieldRules();
    void requeryAt(const QVariant& niz);
    QMenu* diagramMenu_ = nullptr;
    QToolButton* istButton_ = nullptr;
    QToolButton* diagramButton_ = nullptr;
    QWidget* parameterPanel_ = nullptr;
    QWidget* lowerPanel_ = nullptr;
    QWidget* regionPanel_ = nullptr;
    QLabel* regionLabel_ = nullptr;
    int nameColumn_ = 1;   // the source grid's column that takes the spare width

private:
    QWidget* createParameterPanel();
    QWidget* createLowerPanel();
    QWidget* createRegionPanel();
    void createActions();
    void createPrintMenus();
    void sourcesOpened();
    void pollutantsOpened();
    void chooseRegion(int index);
    void pickType();
    void pickClassifierList(TLookupList* list, TDataSet* target);
    void afterTypeChosen();
    void setNumberText(TField* field, const QString& text);
    bool callWatchpost(const QString& task);
    int monitoringYear() const;

    int period_ = PlanPeriod;
    bool watchpostPresent_ = false;
    QString sourcesSort_;
    QString pollutantsSort_;
    TSourceParameterRules rules_{true};
    TLookupList* nameList_;
    TLookupList* typeList_;
    TLookupList* kindList_;
    TLookupList* shopList_;
    TLookupList* releaseTypeList_;
};

// "Копирование данных": the new number of a copied source.
class TCopyNizForm final : public QDialog
{
    Q_OBJECT

public:
    TCopyNizForm(QWidget* owner, int currentNumber);

    class QLineEdit* NizEdit;
    class QPushButton* CopyButton;
    int NewNumber() const;
    // Copies the source (year, enterprise) under the typed number and commits; errors reach the
    // caller and leave the dialog open.
    void CopyButtonClick(int year, const QString& kodp);

private:
    int current_;
};

// "Новые источники выборосов <year> год": the perspective's new sources of the year.
class TCopyPerspForm final : public TVestraForm
{
    Q_OBJECT

public:
    TCopyPerspForm(QWidget* owner, const QString& kodp, const QString& region, int year);
    ~TCopyPerspForm() override;

    TkvIBDataSet* ListDS;
    TKVGrid* ListGrid;
    QLabel* EmptyLabel;
    class QPushButton* CopyButton;   // "Перенести"
    class QPushButton* InfoButton;   // "Доп. инф."

private:
    TDataSource* source_;
};

// Windows of other parts of the module the card opens; a part that builds one installs it.
struct TSourceCardLinks
{
    std::function<void(QWidget* owner)> Vehicles;           // "Характеристика транспортных средств"
};
TSourceCardLinks& SourceCardLinks();

// Opens the card for the module's enterprise (tasks 302, 3020, 3021, 312) on the source the task
// names; without an enterprise, or for one with subdivisions, the region-level card.
void OpenSourcesWindow(bool hidePollutantColumns, bool hideLinkButtons);
