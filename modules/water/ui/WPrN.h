#pragma once
// The products an enterprise makes with their planned and actual output of the year and their norms
// of water consumption and discharge per unit, the water balance of the products, and the prints of
// the water-use limit calculation and the norm tables.

#include "shared/forms/VestraForm.h"

class QAction;
class QComboBox;
class QPlainTextEdit;
class QStackedWidget;
class QTabWidget;
class TDataSet;
class TDataSource;
class TField;
class QToolButton;
class TKVGrid;
class TkvIBDataSet;
class TkvMemoryData;

namespace hydrouse {

class TFWPrN : public TVestraForm
{
    Q_OBJECT

public:
    explicit TFWPrN(QObject* caller = nullptr);
    ~TFWPrN() override;

    // The navigator chose an enterprise: the yearly rows made, the products and their norms read.
    void OpenEnterprise(const QString& kodp, const QString& region);
    // A value typed into a norm row: its value row made on the first value, the total kept.
    void TypeNorm(TkvIBDataSet* norms, TField* field, const QString& text);
    // "Перечень продукции": 0 every product, 1 made this year, 2 using water.
    void SetListFilter(int filter);
    void ShowBalance();
    void HideBalance();
    void ClearYear();
    // "Удалить вид продукции и данные за все годы", after the question.
    void DeleteProduct();
    void Transfer();
    // The limit calculation (Lim_vp.dbr); nothing in variant 2 of the task string.
    void N4Click();
    void N65131Click();
    // Table 6.5.13 (0) or 9.3.3 (1), templates reading the database themselves.
    void PrintNormsTable(int index);

    TkvIBDataSet* prod;
    TkvIBDataSet* potr;
    TkvIBDataSet* otv;
    TkvMemoryData* prod1;
    TKVGrid* KVGrid6;
    TKVGrid* KVGrid3;
    TKVGrid* KVGrid1;
    TKVGrid* KVGrid2;
    // "Очистить": enabled only while the discharge grid holds the input focus.
    QToolButton* ClearButton;
    QAction* ProductionAction;
    QAction* LimitsAction;   // "Лимиты водопользования": no limit print in task variant 2
    QComboBox* ListFilter;
    QStackedWidget* Pages;
    QPlainTextEdit* OkpName;
    QPlainTextEdit* GostName;

private:
    void closeData();
    void openNorms();
    void normsAfterScroll(TkvIBDataSet* norms, TKVGrid* grid);
    QString currentProduct() const;
    void editCode(const char* field, const QString& classifier, const char* codeField);
    bool balanceShown() const;
    bool typing_ = false;
    int filter_ = 0;
    QString region_;
    TDataSource* prodSource_;
    TDataSource* balanceSource_;
    TDataSource* potrSource_;
    TDataSource* otvSource_;
};

// Task 2: the window docked in the enterprise navigator; task 258 prints table 6.5.13.
void ShowProductNorms(int task);

}   // namespace hydrouse
