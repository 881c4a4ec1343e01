#pragma once
// The impact register's windows by class name ("TFImpactregM", "TFImpactregGnd", ...): Show and
// ShowKl reach every window through this table. Each window's unit registers its opener; a window
// whose opener is not registered tells the user that it is not available yet.

#include <QString>
#include <QVariantMap>
#include <functional>

namespace impactreg {

// What Show hands the navigator component of a window (RF).
struct TNavigatorSettings
{
    QString Factory;
    QString Region;
    QString RegionFilterStr;
    int MaxFetch = 0;           // the windows other than the register
    int VILLAGE = 0;            // the register
    QString User;               // the host's user name (the application windows)
    QString glUser;
    QString Help_Form;
    QString Help_Instruction;
};

// One window's task: its number, caption, navigator settings and what the task adds (named values).
struct TImpactTask
{
    int Task = 0;
    QString Caption;
    TNavigatorSettings Navigator;
    QVariantMap Values;
};

// Shows the window modally and returns when it closes; a reference answers its chosen value.
using TOpener = std::function<QString(const TImpactTask& task)>;

void RegisterOpener(const QString& window, TOpener opener);
void UnregisterOpener(const QString& window);
bool HasOpener(const QString& window);
// Runs the window's opener; without one closes the wait window and says the window named by the
// task's caption is not available.
QString RunOpener(const QString& window, const TImpactTask& task);

// The caption of the module's messages.
inline const QString ModuleCaption = QStringLiteral("Объекты негативного воздействия");

}   // namespace impactreg
