#pragma once
// What the mass and evaporation calculators share beyond the calculator frame: the accident a
// caller's data source stands for, a data source over an accident's header for the register's calls,
// the classifier pickers of reference rows and the pressure and heat calculators they open.

#include <QString>
#include <memory>
#include <optional>

class TDataSource;
class TkvIBDataSet;
class QGridLayout;
class QWidget;

namespace heldra {

class TCalculatorWnd;

// The register hands over its accident row (a data set with ID_DECL): the accident is its ID and
// the result line is written. A method window hands over its calculation row: the accident is its
// IDM and nothing is written for it.
struct TSourceOwner
{
    QString OwnerId;
    bool StandAlone = false;
};
TSourceOwner OwnerOfSource(TDataSource* source);

// The accident header as the register's data source shows it to a calculator.
class TAccidentSource final
{
public:
    explicit TAccidentSource(const QString& accidentId);
    ~TAccidentSource();
    TDataSource* Source() const { return source_.get(); }

private:
    std::unique_ptr<TkvIBDataSet> data_;
    std::unique_ptr<TDataSource> source_;
};

// The classifier library's picker over Name starting at Current; the chosen code, empty when the
// user cancelled or the library is missing.
QString PickClassifierCode(const QString& name, const QString& current, unsigned char flagA = 1);

// The saturated vapour pressure under the row, behind a wait window; negative when cancelled.
double AskVapourPressure(const QString& rowId, const QString& substanceName);

// Binds an intensity calculator to its row by id: a missing accident is a new id, a missing row a
// new id; a row that is not there is inserted under the accident with the method code. Shows the
// substance of the row's accident; answers whether the accident id was made here.
bool OpenEvaporationRow(TCalculatorWnd& window, const QString& infoId, const QString& accidentId, int methodCode);

// A surface material picked from the classifier library into the window's row: its id into CL01,
// its name into FILENAME and its properties (heat capacity in J/(kg K)) into the columns given.
void FillSurfaceMaterial(TCalculatorWnd& window, const QString& conductivity, const QString& heatCapacity,
                         const QString& density);
// The air at a temperature picked from the classifier library into the columns given.
void FillAirParameters(TCalculatorWnd& window, const QString& conductivity, const QString& viscosity);

// The owner's row of the method, made when missing (with a preset column when given); the source's
// accident, or a new id without a source.
TSourceOwner OwnerOfSourceOrNew(TDataSource* source);
void EnsureMethodRow(const QString& ownerId, int methodCode, const QString& presetColumn = QString(), double preset = 0);

// Shows or hides every widget on the grid's line that holds Widget.
void SetLineVisible(QGridLayout* grid, QWidget* widget, bool visible);

}   // namespace heldra
