#pragma once
// The enterprise's water use in one year: its shops above the pages of their consumers (equipment,
// baths, other consumers, water in products, other organisations, population needs), each with its
// permitted and actual consumption and discharge, the recalculation of the consumers' volumes and
// the carry-over from the latest earlier year.

#include "modules/water/core/WaterUseRecalc.h"

#include "shared/forms/VestraForm.h"

#include <QList>

class QMenu;
class QTabWidget;
class QToolButton;
class TDataSet;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace hydrouse {

class TFWPrM : public TVestraForm
{
    Q_OBJECT

public:
    explicit TFWPrM(QObject* caller = nullptr);
    ~TFWPrM() override;

    // Opens the window on the enterprise and region: the enterprise-level shop when the year has
    // none, input only for a full region code, every data set on the shops.
    void RFOpenBase(const QString& kodp, const QString& region);
    void CloseBase();
    // Posts every pending edit and commits, keeping the transaction.
    void checkall();
    // "Ввод" of the shops: a subdivision of B0100 not yet a shop of the year.
    void actInputExecute();
    // A mouse-up on a norm or fact grid: the menu is prepared for the current page and, for the
    // right button, shown.
    void T3NormGridMouseUp(TKVGrid* grid, Qt::MouseButton button, const QPoint& at);
    // The recalculation of the remembered grid's row by tag; the row stays in edit.
    void CalcClick(int tag);
    // "Заполнить фактические из разрешенных": copied and posted.
    void P3Click();
    // The equipment's recalculation dialog on its current row (a double click on its actual grid).
    void ShowRecalculationDialog();
    // "Перенос данных с предыдущего года".
    void N1Click();

    TkvIBDataSet *cx, *gr, *pt, *ob, *vn, *pr, *DrOrg, *NNasg, *NNRasp;
    TKVGrid* KVGrid1;
    QTabWidget* PageControl1;
    QToolButton* ShopInput;
    QMenu* CalcMenu;
    // Per consumer page: the data set whose figures its norm and fact grids show, and the grids.
    struct TConsumerPage
    {
        TkvIBDataSet* Figures;
        TKVGrid* NormGrid;
        TKVGrid* FactGrid;
    };
    QList<TConsumerPage> Pages;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TkvIBDataSet* detail(const QString& select, TDataSource* master);
    void addConsumerPage(const QString& caption, QList<TkvIBDataSet*> primary, TkvIBDataSet* figures);
    void buildCalcMenu(TWaterUsePage page);
    // The remembered grid's row, posted when pending and put into edit; none without a row.
    TDataSet* editedRow();
    TDataSource* cxSource_;
    TKVGrid* lastGrid_ = nullptr;
    QList<TkvIBDataSet*> details_;
};

}   // namespace hydrouse
