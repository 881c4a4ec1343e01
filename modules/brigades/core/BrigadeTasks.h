#pragma once
// The tasks of the fire-depot module and the window each opens.

#include <QString>
#include <QStringList>

namespace brigadeplan {

inline const QString ModuleCaption = QStringLiteral("Блок \"Пожарная безопастность\"");

// The tasks the module serves for an enterprise.
QStringList TaskNumbers();

// The window of a task code by its opener's name with the opener's arguments; an empty name for a
// code the module does not serve.
struct TTaskWindow
{
    QString Opener;
    QStringList Args;
};
TTaskWindow WindowOfTask(int code, const QString& kodp, const QString& region, int year);

}   // namespace brigadeplan
