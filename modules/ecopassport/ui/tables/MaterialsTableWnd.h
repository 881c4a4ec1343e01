#pragma once
// Table 4.5 of the passport: for each production of each shop of the passport year the materials
// it uses, their movement over the year with a unit, their hazard class and chemical composition,
// filled with the shops and productions of table 4.2 on request.

#include "modules/ecopassport/ui/tables/PassportListForm.h"

#include <memory>

class QToolButton;
class TDBEdit;
class TDBMemo;
class TKVGrid;

namespace naturecard {

class TwT45 : public TPassportListForm
{
    Q_OBJECT

public:
    explicit TwT45(QWidget* parent = nullptr);
    ~TwT45() override;

    TkvIBDataSet *TABLE45L1, *TABLE45L2;
    TDataSource *MaterialsSource, *CompositionSource;
    TKVGrid *DBGrid, *MaterialsGrid, *CompositionGrid;
    QWidget *ProductionsHeader, *MaterialsHeader;   // header panels over the grids without titles
    QWidget* MaterialPanel;
    TDBMemo* NameMemo;
    QToolButton* UnitButton;
    QList<TDBEdit*> MovementEdits;
    QAction *FillAct, *CopyAct, *PrintGostAct, *PrintModifiedAct;

    bool IsSummaryMode() const override { return summary_; }
    void SetSummaryMode(bool value) override;

    void FillActExecute();
    void AddActExecute();
    // Copies the current row of the focused grid: a production keeps NZ and KP, a material its
    // code, standard, name and hazard class.
    void CopyActExecute();
    void DelActExecuteOnFocus();
    void PickProduction();
    void PickMaterial();
    void PickUnit();
    void Print(bool modified);

protected:
    void PostPendingRows() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void openAll();
    void fitColumns();
    // The focused grid: 0 productions, 1 materials, 2 composition, -1 elsewhere.
    int focusedGrid() const;
    void pick(TkvIBDataSet* target, const QString& classifier, const QString& field);

    std::unique_ptr<TkvIBDataSet> materials_, composition_;
    bool summary_ = false;
};

}   // namespace naturecard
