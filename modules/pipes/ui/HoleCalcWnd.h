#pragma once
// The calculation windows that keep a list of accident openings (table b3002hole, one row per
// opening of the parameter row): the grid, the picture of the current shape, its dimension fields
// under the shape's labels with the area formula, and adding an opening through the hole picture
// selector or deleting one. Rows come only through "Ввод": an insert started elsewhere is cancelled.

#include "modules/pipes/core/HoleKernels.h"
#include "modules/pipes/core/SpillMethods.h"
#include "modules/pipes/core/SpillPrintTexts.h"
#include "modules/pipes/ui/PipeCalcWnd.h"

class QGridLayout;
class TKVGrid;
class TMathLabel;

namespace pipes {

class THoleCalcWnd : public TPipeCalcWnd
{
    Q_OBJECT

public:
    ~THoleCalcWnd() override;

    void AddActExecute();
    virtual void DelActExecute();
    virtual void CalcActExecute() = 0;
    virtual void PrintActExecute() = 0;
    // The picture and the dimension fields of the current opening's shape.
    void AfterScrollHoles();

    // The current opening's dimensions and results (0 for NULL), and its results written back (the
    // row posts).
    TSpillHole CurrentHole() const;
    // What the current opening's printed texts show: Qн and Мн when the row holds them.
    THoleShown HoleShown(bool plainInputs) const;
    void StoreHole(const TSpillHole& hole, const QStringList& columns);

    std::unique_ptr<TkvIBDataSet> kvIBDataSet3002HOLE;
    std::unique_ptr<TDataSource> HoleSource;
    TKVGrid* HoleGrid = nullptr;
    QLabel* HoleImage = nullptr;
    QWidget* DimensionPanel = nullptr;
    QLabel *LabelA = nullptr, *LabelB = nullptr, *LabelC = nullptr;
    TKVDBEdit *EditA = nullptr, *EditB = nullptr, *EditC = nullptr, *EditS = nullptr;
    TMathLabel* HoleFormula = nullptr;

protected:
    THoleCalcWnd(const QString& name, const QString& caption, int methodCode, const QString& recordId,
                 const QString& paramRowId, EHoleFormula formula, QWidget* parent);

    // The dimension panel with its fields; the window places it.
    QWidget* BuildDimensionPanel(QWidget* parent);
    void OpenDetails() override;
    void SetDetailRights(bool allowed) override;
    // Where the selector opens.
    virtual QPoint SelectorPoint() const;
    // the openings' client area resized: the shape column takes what the others leave
    bool eventFilter(QObject* watched, QEvent* event) override;

    bool InsertGuard = true;

private:
    EHoleFormula formula_;
};

}   // namespace pipes
