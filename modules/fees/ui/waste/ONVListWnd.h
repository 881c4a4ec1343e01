#pragma once
// "Справочник ОНВ": the objects of negative environmental impact of NVOS_objects_list, edited in the
// grid and sorted by a title click; "Выбор" answers the current object's identifier.

#include "shared/forms/VestraForm.h"

class QAction;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;
class TOpenerTable;

namespace feecalc {

class TONVListWnd : public TVestraForm
{
    Q_OBJECT

public:
    explicit TONVListWnd(QWidget* owner);
    ~TONVListWnd() override;

    TkvIBDataSet* List;
    TDataSource* ListSource;
    TKVGrid* Grid;
    QAction* ChooseAct;
    QAction* CloseAct;
    QString ChosenId;
    int SortState = 0;   // 0 none, the column's index + 1 ascending, its negative descending

    void UpdateData(const QString& orderField);
    void TitleClick(int columnIndex);
    void ResizeColumns(int kind);
    void SaveAll();

protected:
    void resizeEvent(QResizeEvent* event) override;
};

// The chosen object's ID, or the empty text.
QString ShowONVListWindow(int mode, const QString& text);

void RegisterONVListWindow(TOpenerTable& openers);

}   // namespace feecalc
