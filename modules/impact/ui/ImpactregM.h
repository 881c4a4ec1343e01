#pragma once
// The main window of the registration of objects of negative impact ("Регистрация объектов
// негативного воздействия на окружающую среду"): docked in the enterprise navigator, it lists the
// objects of the navigator's enterprise with their numbers under the orders 867, 545 and 863, the
// permits of the current object and its counts of sources; from it the user registers and cancels,
// opens the sources and permits, the INN list of the payer's objects, and prints.

#include "modules/impact/ui/ImpactOpeners.h"

#include "shared/forms/VestraForm.h"

#include <QDate>
#include <QHash>
#include <QPointer>

class QAction;
class QLabel;
class QMenu;
class QSplitter;
class QToolBar;
class QToolButton;
class TDataSource;
class TKVGrid;
class TKVDBMemo;
class TkvIBDataSet;
class TRFormObj;

namespace impactreg {

class TFImpactregFilt;

class TFImpactregM : public TVestraForm
{
    Q_OBJECT

public:
    enum TOrder { Order867, Order545, Order863 };

    explicit TFImpactregM(QWidget* parent = nullptr);
    ~TFImpactregM() override;

    // Runs the window docked in the navigator with the task's settings; returns when it closes.
    void ExecuteDocked(const TImpactTask& task);
    // The INN list of the payer's objects over this window, modal.
    void ShowInnList();

    // Re-reads the lists for the module's enterprise and region (the navigator's when docked).
    void RFOpenBase();
    // Switches to the list of the payer's objects of the INN (empty: the enterprise's list).
    void SetInnMode(const QString& inn);
    bool InnMode() const { return !inn_.isEmpty(); }
    QString Inn() const { return inn_; }
    TOrder Order() const { return order_; }
    void SetOrder(TOrder order);
    // Re-reads the object list keeping the current object.
    void RefreshObjects();

    // The toolbar's actions.
    void RegisterObject();     // "Регистрация" by the order
    void CancelRegistration(); // "Отмена регистрации" by the order
    void ShowCommonData();     // "Общие сведения"
    void ShowObjectSources();  // "Сведения об объекте"
    void ShowOtherPermits();   // "Прочие"
    // The navigator asks for the filter of its list (RFSetFilter).
    void SetFilter(const QString& region, const QString& factory, bool overLimit);

    QWidget* MainPanel;
    QToolBar* ToolBar1;
    QAction* RegisterAct;      // "Регистрация"
    QAction* CommonAct;        // "Общие сведения"
    QAction* ObjectAct;        // "Сведения об объекте"
    QAction* InnListAct;       // "Список объектов ИНН"
    QAction* CancelAct;        // "Отмена регистрации"
    QAction* FindAct;          // "Поиск"
    QToolButton* PrintButton;  // "Печать"
    QAction* BackAct;          // "Назад"
    QToolBar* ToolBar3;        // the order buttons
    QAction* Order867Act;
    QAction* Order545Act;
    QAction* Order863Act;
    QToolBar* FileToolBar;     // "Помощь", shown in the INN list
    QAction* HelpAct;
    TkvIBDataSet* DS;
    TDataSource* DSSource;
    TKVGrid* Grid;
    TKVDBMemo* PnazMemo;
    QWidget* LegendPanel;
    QWidget* CardPanel;
    QWidget* PermitsPanel;
    QToolBar* ToolBar2;        // the permits' buttons
    QAction* AirAct;           // "Воздух"
    QAction* WaterAct;         // "Вода"
    QAction* WasteAct;         // "Отходы"
    QAction* OtherAct;         // "Прочие"
    TkvIBDataSet* raz;
    TDataSource* razSource;
    TKVGrid* RazGrid;
    QList<QLabel*> StatusPanels;   // the nine panels of the status bar
    QMenu* PrintMenu;          // the navigator's print menu
    QMenu* ButtonPrintMenu;    // the drop-down menu of "Печать"
    QMenu* RegistrationMenu;
    QMenu* CancellationMenu;
    TRFormObj* RF = nullptr;   // the navigator component while docked

    QDate ReportBegin;   // the register lists' period, at first the current week
    QDate ReportEnd;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createObjectData();
    void calcFields();
    void afterScroll();
    void openPermits();
    void fitNameColumn();
    void registerByOrder(TOrder order);
    void cancelByOrder(TOrder order);
    void setIskiText(const QString& text);
    QString currentText(const char* field) const;
    bool registeredInSeveralRegions(const QString& kodp);

    TOrder order_ = Order867;
    QString inn_;
    QSplitter* splitter_;
    QPointer<TFImpactregFilt> filter_;
    bool storingIski_ = false;
    QHash<QString, int> regionCounts_;
};

// Registers the main window's opener with the module's windows.
void RegisterMainWindow();

}   // namespace impactreg
