#pragma once
// The card of one technology of use or neutralisation of wastes from the enterprise's technology
// reference: its characteristics, the state ecological expertise of its object, the kinds of
// environmental monitoring there, and the secondary wastes it produces. It runs free or docked beside
// a list of technologies, whose current row it then follows. One card exists at a time.

#include "modules/waste/ui/project/ProjectSectionWnd.h"

#include <QPointer>

class QComboBox;
class QTabWidget;

namespace waste {

class TTechInfoWnd final : public TProjectSectionWnd
{
    Q_OBJECT

public:
    // ProjectId: "999" for none; the card keeps it and uses it for nothing else.
    TTechInfoWnd(QObject* owner, const QString& projectId);
    ~TTechInfoWnd() override;

    QString TechnologyId;
    int TechnologyType = 0;
    TkvIBDataSet* WASTE_TECHNLIST;
    TkvIBDataSet* waste_secondw;
    TkvIBDataSet* WASTE_TECHNMONITOR;
    TDataSource* TechSource;
    TDataSource* SecondSource;
    TDataSource* MonitorSource;
    TKVGrid* SecondGrid;
    TKVGrid* MonitorGrid;
    QTabWidget* PageControl;
    QComboBox* PrgBox;
    QComboBox* ResolutionBox;
    QComboBox* PlaceBox;
    QMenu* QualityMenu;
    QAction* AddAct;
    QAction* SelectAct;
    QAction* DelAct;
    QAction* FindAct;
    QAction* DeleteTool;   // the tool bar's "Удалить": docked only
    QList<QAction*> SelActs;   // Sel1Act .. Sel5Act

    // The caption by the type: use 1, neutralisation 2, otherwise "Технологии".
    void SetTechnologyType(int type);
    // Selects the technology: following the master's current row, or the stored id without one.
    void OpenBase(TDataSource* master);
    // A field of the technology from a classifier.
    void ChangeAddPar(const QString& field, const QString& classifier);
    // The waste directory's multiple choice: the wastes not yet listed are inserted by one statement.
    void AddWaste();
    bool CheckID_Waste(const QString& wasteId);
    // A kind of monitoring: a new row, or the current row's kind.
    void AddMon(bool newRow);
    // "Выбор" on the compliance column: the three statements under the button.
    void GetQual();
    void QIClick(int result);
    void DeleteCurrent();
    void ResizeColumns();
    TKVGrid* ActiveGrid() const { return activeGrid_; }
    void SetActiveGrid(TKVGrid* grid);
    void FinishEditing() override;

protected:
    void DockedModeChanged(bool docked) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildWindow();
    void showChoices();
    void storeChoice(const char* field, int index);
    void updateActions();
    QWidget* characteristicPage();
    QWidget* expertisePage();
    QWidget* monitoringPage();
    TKVGrid* activeGrid_ = nullptr;
    bool pickDone_ = false;   // set: a row the secondary-waste grid starts by itself is cancelled
    bool showingChoices_ = false;
};

// The one card of the module; none while no window holds it.
QPointer<TTechInfoWnd>& TechInfoWnd();

// Shows the technology's card modally (nothing for an empty id). A card that another window holds
// is left to it: this call shows and frees a card of its own.
void ShowTechnologyWnd(const QString& technologyId, const QString& projectId, int technologyType);

}   // namespace waste
