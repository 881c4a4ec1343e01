#pragma once
// "Атрибуты природопользователя": the categories one payer has (NU_ATTR), each named after its
// category; a row comes into being only by picking a category.

#include "shared/forms/VestraForm.h"

class QAction;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace feecalc {

class TAttribWnd : public TVestraForm
{
    Q_OBJECT

public:
    TAttribWnd(QWidget* owner, const QString& code);

    TkvIBDataSet* Attributes;
    TDataSource* AttributesSource;
    TKVGrid* Grid;
    QAction* AddAct;
    QAction* ChooseAct;
    QAction* DelAct;
    QAction* FindAct;
    QAction* CloseAct;

    void OpenAttributes();
    // A category picked in the reference book becomes a new row (insert) or the current row's.
    void PickCategory(bool insert);
    void DeleteAttribute();

private:
    QString code_;
    bool guard_ = true;   // set except while the window itself adds or changes a row
};

// The payer's categories; nothing for an empty code.
void ShowPayerAttributes(const QString& code);

}   // namespace feecalc
