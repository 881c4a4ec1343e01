#pragma once
// "Сведения об объекте негативного воздействия": the waste placement objects of the nature user's
// group and year with their register particulars, filled from the permits, and the reporting
// requisites of the fee window's permit. In select mode 1 it returns the OKTMO of the chosen object.

#include "modules/fees/core/waste/PlacementObjects.h"

#include "shared/forms/VestraForm.h"

class QAction;
class QCheckBox;
class QLabel;
class TDataSource;
class TKVGrid;
class TkvIBDataSet;
class TOpenerTable;

namespace feecalc {

class TObjectInfoWnd : public TVestraForm
{
    Q_OBJECT

public:
    // PermitId: the fee window's permit whose series and number the window edits (none: hidden).
    TObjectInfoWnd(QWidget* owner, int selectMode, const QString& permitId);

    TPlacementObjects Objects;
    TkvIBDataSet* List;
    TDataSource* ListSource;
    TkvIBDataSet* Permit;
    TDataSource* PermitSource;
    TKVGrid* Grid;
    QList<QCheckBox*> Flags;   // FL1 to FL5
    QAction* AddAct;
    QAction* RegisterAct;
    QAction* OktmoAct;
    QAction* FillAct;
    QAction* DelAct;
    QAction* ChooseAct;
    QAction* FindAct;
    QAction* BackAct;
    QLabel* CountLabel = nullptr;
    QString Result;

    // Opens the list, filling an empty one from the permits.
    void update_table();
    // Goes to the row of the registration number (the key holds "-") or of the OKATO code.
    void LocateKey(const QString& key);
    // "Ввод" (adding) or "Реестр" (replacing): an entry of the register of placement objects.
    void TakeFromRegister(bool adding);
    void ChooseOktmo();
    void Fill();
    void DeleteRow();
    void Choose();
    // The name takes the width the number, OKTMO and INN columns leave.
    void ResizeColumns();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showCount();
    void showFlags();
    void setRegisterEntry(const QString& registerId);
};

// "ShowObjectInfoWindow"(select mode, permit id, locate key): the chosen OKTMO, "-1" for an empty
// list in select mode 1, else empty.
void RegisterObjectInfoWindow(TOpenerTable& openers);

}   // namespace feecalc
