#pragma once
// "Значения для отбора": the nature users of the module's group (or the top ones without a current
// nature user) with their names, for choosing one payer code.

#include "shared/forms/VestraForm.h"

class QAction;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;

namespace feecalc {

class TValuesSelectorWnd : public TVestraForm
{
    Q_OBJECT

public:
    explicit TValuesSelectorWnd(QWidget* owner);
    ~TValuesSelectorWnd() override;

    TkvIBDataSet* List;
    TKVGrid* Grid;
    QAction* SelectAct;
    QAction* FindAct;
    QAction* CloseAct;
    QString Code;   // the chosen code; empty after "Назад"

    // Reads the list, positioned on StartCode when it is listed.
    void OpenList(const QString& startCode);
    void Choose();

private:
    TDataSource* source_;
    QString order_;   // the title clicked last
    bool descending_ = false;
};

// Mode 0: the nature users of the module's group; the chosen code, empty after "Назад".
QString SelectGroupFactoryCode(int mode, const QString& startCode);

}   // namespace feecalc
