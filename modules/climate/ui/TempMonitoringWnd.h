#pragma once
// The journal of meteorological observations "Мониторинг температуры, влажности воздуха и
// атмосферных осадков": one row per observation of the enterprise at a point, date and time. Docked
// in the main window (section 110), on its own for task 2002 (optionally one day) or as the picker
// other modules open through ShowKl, which answers the chosen observation's ID.

#include "shared/forms/VestraForm.h"

#include <QDate>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QToolBar;
class QToolButton;
class TDataSource;
class TKVDBEdit;
class TKVGrid;
class TkvIBDataSet;

namespace climate {

class TTempMonitoringWnd : public TVestraForm
{
    Q_OBJECT

public:
    // Docked: placed into the main window's dock panel (which shows or hides parts of it).
    explicit TTempMonitoringWnd(QWidget* owner, bool docked = false);
    ~TTempMonitoringWnd() override;

    static constexpr int JournalTag = 459;

    std::unique_ptr<TkvIBDataSet> Data;
    std::unique_ptr<TDataSource> Source;
    TKVGrid* KVGrid = nullptr;
    static constexpr int PointColumn = 2;
    QLabel* TitleLabel = nullptr;
    QPlainTextEdit* PointMemo = nullptr;
    QComboBox* PrecBox = nullptr;
    QComboBox* WindBox = nullptr;
    QComboBox* CloudBox = nullptr;
    TKVDBEdit* WindDegreeEdit = nullptr;
    QLabel* SkyImage = nullptr;
    QLabel* WindImage = nullptr;
    QList<QCheckBox*> Phenomena;   // SNOWSTORM, DRIZZLE, THUNDERSTORM, ICE
    QToolBar* ToolBar = nullptr;
    QToolBar* FileToolBar = nullptr;
    QWidget* StatusBar = nullptr;
    QLabel* StatusColumn = nullptr;
    QLabel* StatusCount = nullptr;

    QAction* GetResultAct = nullptr;   // "Выбор результата наблюдения"
    QAction* InsertAct = nullptr;
    QAction* SelectAct = nullptr;
    QAction* DeleteAct = nullptr;
    QAction* FilterPointAct = nullptr;
    QAction* FilterOffAct = nullptr;
    QAction* ProcessAct = nullptr;
    QAction* PeriodAct = nullptr;
    QAction* IntervalAct = nullptr;
    QAction* FindAct = nullptr;
    QAction* PrintJournalAct = nullptr;
    QAction* PrintMeteoAct = nullptr;
    QAction* CloseAct = nullptr;
    QAction* HelpAct = nullptr;
    QMenu* ProcessMenu = nullptr;

    QDate PeriodStart, PeriodEnd;
    QString TimeFrom, TimeTo;
    QString PointFilter;
    int SortMarker = -1;
    bool TempResults = false;
    QString ChosenId;
    bool IsDocked = false;

    // Reloads the rows: ordered by OrderField (the date order when empty), mode 1 the temporary
    // results only.
    void UpdateData(const QString& orderField, bool showWait, int mode);
    void ClearTemData();
    void SaveAll();
    void ProcessData();
    void PrintMeteoData();
    void SetSkye();
    void DrowWind();
    void SetDegreeToR();
    void ResizeColumns();
    // Picks the row's observation point over the classifier library.
    void SelectPoint();
    void FilterByPoint();
    void ChoosePeriod();
    void ChooseInterval();
    void DeleteRow();
    void InsertRow();
    void Print(bool meteo);
    // The picker's choice: the current row's ID, then closes.
    void ChooseResult();
    void CloseJournal();
    // Posts what is pending and deletes the period's temporary results, once.
    void CloseForm() override;
    // «Удалить» on a row, «Выбор» on a row's point column; neither in the read-only picker.
    void UpdateActions();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void buildActions();
    void afterScroll();
    void comboChanged(QComboBox* box);
    void updateStatus();
    bool guard_ = false;   // FTIME assigned by the window itself
    bool scrolling_ = false;
    bool closed_ = false;
};

// The registration of the journal's openers (task 2002 and the picker) and of section 110.
void RegisterMonitoringJournal();

}   // namespace climate
