#pragma once
// The tasks Show dispatches: which window or print of the module a task number opens, with the
// navigator's caption, first page and help links, and the navigator settings a task's window is
// given from the module's context.

#include <QString>
#include <QStringList>
#include <optional>

namespace landuse {

enum class TTaskKind {
    NavigatorWindow,   // a window docked in the navigator, shown until the user closes it
    NavigatorPrint,    // a window's print, its navigator filled but not shown
    PassportPrint,     // a table of the main window's ecological passport, without navigator
};

struct TLanduseTask
{
    int Number = 0;
    TTaskKind Kind = TTaskKind::NavigatorWindow;
    QString Opener;          // the window's opener in the module's table
    QString Caption;         // empty: the window's own
    int Page = -1;           // the main window's first page; -1 for other windows
    QString HelpForm;        // help links: file within the module folder, then "`" and the topic
    QString HelpInstruction;
    bool SetsYear = true;
};

// The task of the number; none for a number the module has no work for.
std::optional<TLanduseTask> TaskOfNumber(int number);

// What a task's window gives its navigator (TRFormObj) from the module's context.
struct TNavigatorSettings
{
    QString Region, User, glUser, Factory, RegionFilterStr;
    int VILLAGE = 0;
    int MaxFetch = 5000;
    std::optional<QString> Year;   // none while the year is 0 or the task sets none
    QString Help_Form, Help_Instruction;
    // the mark table's settings present in the settings list
    std::optional<QString> TableBird, BirdFac, BirdField, BirdUField;
};
// Factory is the caller's enterprise code as given (untrimmed); the region filter is read anew.
TNavigatorSettings NavigatorSettingsOfTask(const TLanduseTask& task, const QString& callerKodp);

}   // namespace landuse
