#pragma once
// "Краткая характеристика производств": the productions of an enterprise (prodref) with their codes
// from the classifier of productions, year of commissioning, kind, conformity to the best available
// technology and a description of their products; for an enterprise with subordinates the
// productions of the ticked units and of itself, read-only. A picker returns production codes. It
// prints tables 4.1 and 6.1.

#include "modules/production/ui/ReferenceForm.h"

class QMenu;
class TDataSource;
class TDBMemo;
class TKVGrid;
class TkvIBDataSet;

namespace prodref {

class TFProdrefPr : public TReferenceForm
{
    Q_OBJECT

public:
    explicit TFProdrefPr(QWidget* owner = nullptr);
    ~TFProdrefPr() override;

    TkvIBDataSet* pr;
    TDataSource* DS;
    TKVGrid* KVGrid1;
    TDBMemo* KVDBMemo1;   // prod
    TDBMemo* KVDBMemo2;   // snaz
    QAction* EnterAct;        // "Ввод"
    QAction* DeleteAct;       // "Удалить"
    QAction* ClassifierAct;   // "Классификатор"
    QMenu* PrintMenu;
    QAction* Table41Act;
    QAction* Table61Act;

    void OpenForFactory() override;
    void RFOpenBase() override;
    bool HasData(const QString& factory) override;
    QString HelpTopic() const override { return QStringLiteral("proiz.htm"); }

    void ToolButton24Click();   // "Выбор"
    void ToolButton25Click();   // "Отметить"
    void ToolButton26Click();   // "Ввод"
    void ToolButton27Click();   // "Удалить"
    void ToolButton28Click();   // "Классификатор"
    void ToolButton4Click();    // "Назад"
    void ToolButton1Click();    // table 4.1
    void N611Click();           // table 6.1
    void KVGrid1DblClick();

    // A new production of the code; false (after the message) when the database refuses it.
    bool InsertProduction(const QString& code);
    // The current production takes the code; false (after the message) when refused.
    bool ChangeCode(const QString& code);
    QString CurrentCode() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void RepaintMarks() override;

private:
    // Posts and commits; false after "Данное производство уже описано или неверный код!" when that
    // fails (the row is cancelled when Cancel is set).
    bool postProduction(bool cancel);
    void openList(bool leaf);
    void fitNameColumn();
    void bindFieldTexts();
};

// Registers the window with the dispatcher under "PRODREF".
void RegisterProductionsWindow();

}   // namespace prodref
