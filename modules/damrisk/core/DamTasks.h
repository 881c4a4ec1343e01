#pragma once
// The tasks of the hydrodynamic accident module, the window each opens, and what the host hands it
// outside Show.

#include <QString>
#include <QStringList>

namespace damrisk {

inline const QString ModuleCaption = QStringLiteral("ПП Вестра");
// The caption of ShowKl's error box.
inline const QString DamageCaption = QStringLiteral("Расчет ущерба");
// The only picker class of the module: the pit-fire calculation.
inline const QString PitFireClass = QStringLiteral("USH_FOREST_CALC");

// The tasks the module serves, whatever the enterprise.
QStringList TaskNumbers();

// The window of a task code (its opener's name and arguments) on the accident of the register the
// task names; an empty name for a code the module does not serve.
struct TTaskWindow
{
    QString Opener;
    QStringList Args;
};
TTaskWindow WindowOfTask(int code, const QString& accidentId);

// The enterprise code as SetFactory received it (maybe in apostrophes).
extern QString FactoryCode;
// The code without one pair of surrounding apostrophes (a doubled one inside becomes one).
QString UnquotedFactoryCode(const QString& code);

}   // namespace damrisk
