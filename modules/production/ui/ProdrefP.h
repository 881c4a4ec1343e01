#pragma once
// "Справочник готовой продукции": the finished products of an enterprise (sprppr) with their OKP,
// OKPD2 and TN VED codes, unit, capacity and unit weight, and each product's planned and actual
// output by year (sprppry); for an enterprise with subordinates the distinct products of the group
// with their summed output, read-only. A picker returns product ids. It prints "Сведения о
// выпускаемой продукции".

#include "modules/production/ui/ReferenceForm.h"

class QCheckBox;
class QLabel;
class TDataSource;
class TDBMemo;
class TKVGrid;
class TkvIBDataSet;

namespace prodref {

class TFProdrefP : public TReferenceForm
{
    Q_OBJECT

public:
    explicit TFProdrefP(QWidget* owner = nullptr);
    ~TFProdrefP() override;

    TkvIBDataSet* prod;
    TkvIBDataSet* prody;
    TDataSource* DSProd;
    TDataSource* DSYear;
    TKVGrid* KVGrid6;   // products
    TKVGrid* KVGrid7;   // output by year
    TDBMemo* Memo1;     // the name by OKP (by OKPD2 from 2016)
    TDBMemo* Memo2;     // the name by OKPD2 (by TN VED from 2016)
    TDBMemo* Memo3;     // namegost
    QLabel* Memo1Label;
    QLabel* Memo2Label;
    QCheckBox* MainProduct;   // "Основная продукция"
    QAction* EnterAct;        // "Ввод" of products
    QAction* DeleteAct;       // "Удалить" of products
    QAction* ClassifierAct;   // "Классификатор"
    QToolBar* YearBar;
    QAction* YearEnterAct;    // "Ввод" of years
    QAction* YearDeleteAct;   // "Удалить" of years
    bool Leaf = true;
    // With UnusedOnly the list holds only the products no node of the enterprise's structure puts
    // out yet, besides OwnProduct (the row being changed).
    bool UnusedOnly = false;
    QString OwnProduct;

    void OpenForFactory() override;
    void RFOpenBase() override;
    bool HasData(const QString& factory) override;
    QString HelpTopic() const override { return QStringLiteral("product.htm"); }

    QString ProductKey();
    void MarkCurrent() { Choices << ProductKey(); }
    void ResolveMarkedKeys();

    void ToolButton24Click();   // "Выбор"
    void ToolButton25Click();   // "Отметить"
    void ToolButton26Click();   // "Ввод" of products
    void ToolButton27Click();   // "Удалить" of products
    void ToolButton20Click();   // "Ввод" of years
    void ToolButton21Click();   // "Удалить" of years
    void ToolButton28Click();   // "Классификатор"
    void ToolButton30Click();   // "Назад"
    void ToolButton9Click();    // "Печать"

protected:
    void RepaintMarks() override;

private:
    void openProducts();
    void prodAfterScroll();
    void bindProductFields();
};

// The product a structure row is given instead of Own, picked among the products no node of the
// enterprise's structure puts out yet and Own; a row without a product picks from them all.
// Empty when nothing was chosen.
QString PickProductOfStructureRow(const QString& own);

// Registers the window with the dispatcher under "SPRPPR".
void RegisterProductsWindow();

}   // namespace prodref
