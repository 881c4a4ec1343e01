#pragma once
// What the payment administration's list windows build alike: their data set on the module's
// connection, their grid, the statements they open it with, and the period they ask.

#include "modules/fees/core/payments/PersonalAccount.h"

#include "shared/grids/GridColumnSpecs.h"

#include <QDate>
#include <functional>
#include <initializer_list>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class QWidget;
class TDataSource;
class TKVGrid;
class TVestraForm;
class TkvIBDataSet;

namespace feecalc {

// A data set of the form on the module's transaction, generating its statements for the table (none:
// read only); its rights follow the read-only mode.
TkvIBDataSet* CreateModuleDataSet(TVestraForm* form, const char* name, const QString& table);
// The grid "Grid" over the source with the columns, read-only in the read-only mode.
TKVGrid* CreateModuleGrid(QWidget* parent, TDataSource* source, std::initializer_list<TGridColumnSpec> columns);
// Closes the data set, clears its statements and opens it on the select with its parameters (and
// the update statement given in place of the generated one).
void OpenWithStatements(TkvIBDataSet* rows, const TAccountStatements& statements, const QString& update = {});
// The period dialog preset with the dates; after "ОК" the dates and the module's year (of the end)
// are taken and true is returned.
bool AskListPeriod(QDate& start, QDate& end);

// The status bar of a payment list: "Наименование графы:" with the grid's column name (or the
// hint of another focused control), "  Всего записей:" and, unless told otherwise, "На сумму:".
struct TListStatusBar
{
    QLineEdit* ColumnName;
    QLabel* CountLabel;
    QLabel* SumLabel;
};
TListStatusBar AddListStatusBar(QWidget* form, QVBoxLayout* layout, TKVGrid* grid, bool withSum = true);
// The status bar of a window without a list: "Наименование графы:" with the hint of the focused
// control.
QLabel* AddHintStatusBar(QWidget* form, QVBoxLayout* layout);
// The rows "Сумма:" and "Платеж за:", "квартал:" with the year and "г." of a payment's detail
// page, in rows 0 and 1 of the grid.
struct TPaymentKindRows
{
    QComboBox* KindBox;
    QLabel* QuarterLabel;
    QComboBox* QuarterBox;
};
TPaymentKindRows AddPaymentKindRows(QWidget* form, QGridLayout* grid, TDataSource* source);
// The group "Плательщик" of a payment's requisites: account, BIK, correspondent account, payer
// status (read-only) and payment order number.
QGroupBox* PayerRequisitesGroup(QWidget* form, TDataSource* source);
// The column takes the width the grid's other columns leave.
void FitColumnToFreeWidth(TKVGrid* grid, int column);
// The first and last day of the current month in the module's year.
void CurrentMonthOfModuleYear(QDate& start, QDate& end);
// The payer's personal account positioned on the row (over the territory), the payer found by INN
// made the module's enterprise meanwhile; a payer who is not a nature user is told under "Внимание...".
void OpenPayerAccount(QWidget* parent, const QString& inn, const QString& name, const QString& rowId,
                      const QString& territory = {});
// "<name> нет в списке природопользователей." and the missing account, under "Внимание...".
void TellPayerNotRegistered(QWidget* parent, const QString& name);
// The general information of the nature user found by INN; the same message for one who is not.
void ShowPayerInformation(QWidget* parent, const QString& inn, const QString& name);
// The OKATO of the region's klreg row, cut to its first two digits for a region code of two
// characters; empty without one.
QString RegionOkatoOfCode(const QString& region);
// The codes picked in the classifier library over klokato, one or several, as OKTMO codes when
// asked; none when nothing was chosen.
QStringList PickTerritoryCodes(bool multiple, bool oktmo);
// One territory of the classifier "klokato": its code, or its OKTMO; empty when none was chosen.
QString PickTerritoryCode(bool oktmo);
// The menu "Код по ОКАТО" (0) / "Код по ОКТМО" (1) at the cursor; Select gets the chosen kind.
void PopUpTerritoryKinds(QWidget* parent, const std::function<void(int kind)>& select);
// True when the template of the module's templates folder is there; else "Отсутствует шаблон " and
// its path are told under "Ошибка...".
bool TemplateFilePresent(QWidget* parent, const QString& name);
// Enter in an edit of the form moves the focus to the previous control; true when the key was taken.
bool EnterMovesFocusBack(QWidget* form, QEvent* event);

}   // namespace feecalc
