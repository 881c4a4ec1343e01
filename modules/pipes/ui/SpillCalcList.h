#pragma once
// The spill volume calculations of an accident, as the sections window and the emergency summary
// window list them: HELDRA_INFO rows of the methods 60 to 62 (1060 to 1062 for a calculation
// record), each shown with its volume and mass and the title of its method; new ones come from the
// menu of the register's methods 61 to 63 and open the method's window on their row.

#include <QString>
#include <QVariant>
#include <functional>

class QMenu;
class QPixmap;
class QWidget;
class TKVGrid;
class TkvIBDataSet;

namespace pipes {

// The register's method of a calculation row's method code: PKIND + 1, less 1000 for a
// calculation record; -1 for none.
int SpillMethodOfKind(const QVariant& pkind);

// The calculated fields TotallVol, TotallMass and CNTName of the list.
void AddSpillCalcFields(TkvIBDataSet* list);
// The mark column, NMB, ZV_NAME, TotallVol and TotallMass.
void SetSpillCalcColumns(TKVGrid* grid);
// The ZV_NAME column takes what the other four leave of the grid's width.
void FitSpillCalcColumns(TKVGrid* grid);

// The picture that marks the calculation whose results serve the damage calculation.
QPixmap SpillMarkPicture();
// "Легенда:", the mark's picture and "- использовать данные результаты расчета для расчета ущерба".
QWidget* NewSpillLegend(QWidget* parent);

// The menu of the methods 61 to 63 ("NAME. NMD"); a chosen item gives its method's ID.
void FillSpillMethodsMenu(QMenu* menu, const std::function<void(int methodId)>& chosen);
// The window of the register's method MethodId on the accident and the row, modal, behind the wait
// window "Подождите, идет подготовка расчета..."; a method of another library or task opens nothing.
void RunSpillMethod(int methodId, const QString& recordId, const QString& rowId);

}   // namespace pipes
