#pragma once
// "Определение количества нефти вылившейся из НП при аварии": the outflow of one hole code on one
// segment of an accident scenario, computed from the scenario tables when the window opens and on
// "Расчет". Every run adds its diamond hole to the segment's list; closing removes them.

#include "modules/pipes/core/ScenarioSpill.h"

#include <QDialog>
#include <QMap>
#include <QPointer>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class TDataSource;
class TKVDBEdit;
class TKVGrid;
class TkvIBDataSet;

namespace pipes {

class TNonCalcableWnd : public QDialog
{
    Q_OBJECT

public:
    // CurrentText: "scenario;segment;hole code".
    TNonCalcableWnd(const QString& currentText, bool calcEnabled, QWidget* parent = nullptr);
    ~TNonCalcableWnd() override;

    void OpenTable();
    void AutoCreate();
    void CountActExecute() { AutoCreate(); }
    void AddInfoActExecute();
    void CloseActExecute() { close(); }
    // The result shown for a field of the result row (K1 … CP).
    QString Result(const QString& field) const;

    QString ScenarioId, SegmentId;
    THoleCode Code;
    TSegmentOutflow Outflow;
    std::unique_ptr<TkvIBDataSet> b3009, kvIBDataSet3002HOLE;
    std::unique_ptr<TDataSource> DataSource3009, HoleSource;
    TKVGrid* HoleGrid = nullptr;
    QAction *CountAct = nullptr, *AddInfoAct = nullptr, *HelpAct = nullptr, *CloseAct = nullptr;
    QLabel *SizeLabel1 = nullptr, *SizeLabel2 = nullptr, *SizeLabel3 = nullptr;
    QStringList InsertedHoles;

    QLabel* StatusHint = nullptr;   // the focused control's hint

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showResults();
    QMap<QString, QLineEdit*> results_;
};

void RegisterNonCalcableEntry();

}   // namespace pipes
