#pragma once
// The windows Show and ShowKl hand tasks to, by name. Each window registers its entry when it is
// built; an entry that is not registered acts as a missing library: nothing opens and the result
// stays empty.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

namespace heldra {

// What an entry gets; each entry reads the fields its window takes.
struct TWindowCall
{
    QPointer<QWidget> WaitForm;   // the entry frees it when its window shows
    int MethodCode = 0;
    int Mode = 0;
    QString AccidentId;           // the calculation to open or stand on
    QString ObjectText;
    QString ObjectFilter;
    QString KindFilter;           // a kind filter argument of the picker
    QString ExtraFilter;
    int Number = -1;
    int ObjectType = -1;
    bool OpenAtOnce = false;
    std::uint8_t FlagA = 0, FlagB = 0;
};

// Answers the window's result text (a picker's choice, a calculation's "id;code;mode").
using TWindowEntry = std::function<QString(TWindowCall& call)>;

// The entries' names.
inline const QString AirCalcWindowEntry = QStringLiteral("ShowAirCalcWindow");
inline const QString AccidentRegisterEntry = QStringLiteral("ShowAccidentRegister");
inline const QString AccidentRegisterPickerEntry = QStringLiteral("SelectFromAccidentRegister");
inline const QString RiskFieldsEntry = QStringLiteral("ShowRiskFields");
inline const QString MultiRiskEntry = QStringLiteral("ShowMultiRisk");
inline const QString BuildingCategoriesEntry = QStringLiteral("ShowBuildingHazardCategories");
inline const QString PremisesCategoriesEntry = QStringLiteral("ShowPremisesHazardCategories");
inline const QString ExcessPressureEntry = QStringLiteral("ShowExcessPressureCalc");
inline const QString OperatedObjectAccidentsEntry = QStringLiteral("ShowOperatedObjectAccidents");
inline const QString MapCalculationPickerEntry = QStringLiteral("SelectMapCalculation");
inline const QString SaturatedVapourPressureEntry = QStringLiteral("ShowSaturatedVapourPressureCalc");
inline const QString MapSchemeExchangeEntry = QStringLiteral("ShowMapSchemeExchange");

void RegisterWindowEntry(const QString& name, TWindowEntry entry);
void UnregisterWindowEntry(const QString& name);
// Runs the entry; a missing one answers an empty text. The wait window is freed afterwards when the
// entry left it.
QString OpenWindowEntry(const QString& name, TWindowCall& call);

}   // namespace heldra
