#pragma once
// The calculation record of an accident across the sections of the enterprise's pipelines: the
// pipelines and their sections, marks on them, and for the current section its own accident record
// and parameter row with a calculation window docked inside. Code 1117 "Определение количества
// нефти вылившейся из НП при аварии по участкам" docks the oil outflow of each marked section and
// sums the marked sections' volumes and masses; code 1118 "Сводные данные по ЧС по участкам
// трубопровода" shows the section's data, its spill volume calculations and four damage windows.

#include <QDialog>
#include <QPointer>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QScrollArea;
class QStackedWidget;
class QToolBar;
class QToolButton;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace pipes {

class TCalcByPipesWnd : public QDialog
{
    Q_OBJECT

public:
    TCalcByPipesWnd(int taskCode, const QString& calcId, QWidget* parent = nullptr);
    ~TCalcByPipesWnd() override;

    void PrepareWnd();
    void UpdateData();
    // The current section's record, parameter row and (code 1118) card, made when missing.
    void CheckTF_TI();
    // "Отметить" / "Снять отм." over the pipeline or the section list, whichever is active.
    void CheckActExecute();
    // "Расчет": the marked sections' TVO and TMO into the totals row.
    void CalcActExecute();
    // A page action 1 to 7.
    void BtnActExecute(int tag);
    void ConnectCalcWnd();
    // "Ввод": the methods menu under its button.
    void AddActExecute();
    // A method of the menu: a new calculation of the section and its window.
    void MethodItemClick(int methodId);
    void ShowCalcActExecute();   // "Просмотр"
    void ToolButton15Click();    // "Характеристики"
    void SaveAll();
    void CloseActExecute();
    bool Marked(const QString& id);

    int TaskCode = 0;
    QString CalcId;
    bool InsertGuard = true;
    std::unique_ptr<TkvIBDataSet> MHELDRA_FAILURE, MHELDRA_INFO, B3009, B3009P, HELDRA_FAILURE, HELDRA_INFO, MultiCnt,
        B3002POINTS, b3002;
    std::unique_ptr<TDataSource> DataSource3009, DataSourceP, DataSourceF, DataSource, DataSourceM, DataSourceMC, DS3002;
    TKVGrid *KVGrid = nullptr, *DBGrid = nullptr, *CntGrid = nullptr;
    QWidget* ActiveGrid = nullptr;   // the list "Отметить" works on
    QStackedWidget* PageControl = nullptr;
    QWidget *DockPanel = nullptr, *Panel3 = nullptr, *ImagePanel = nullptr;
    QScrollArea* ProfileBox = nullptr;
    QPointer<QWidget> ProfileImage;
    QToolBar* ToolBar3 = nullptr;
    QToolButton* AddButton = nullptr;
    QAction *AddAct = nullptr, *CharAct = nullptr, *ShowCalcAct = nullptr, *CheckAct = nullptr, *CalcAct = nullptr,
            *CloseAct = nullptr, *HelpAct = nullptr;
    QAction* BtnActs[7] = {};
    QMenu* AddPopUp = nullptr;
    QLabel* CNTNameLabel = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWindow();
    void pipelineChanged();
    void sectionChanged();
    void setChecked(const QString& id);
    void drowImage();
    void fitNameColumn(TKVGrid* grid);
    void updateActions();
    void addMark(const QString& id);
    QString sectionRecordId() const;
    QString sectionRowId() const;
    QString selectedSection_;
};

// Code 1117 or 1118 over the calculation record CalcId (a new identifier when empty); answers the
// calculation's ID when the window closes.
QString ShowCalcByPipesWindow(QPointer<QWidget>& waitForm, int taskCode, const QString& calcId);

void RegisterCalcByPipesEntry();

}   // namespace pipes
