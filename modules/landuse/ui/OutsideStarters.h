#pragma once
// What the land-use windows hand to the desktop: a web address to the browser and a program to
// start. Both are replaceable, so that tests read what would be opened.

#include <QString>
#include <QStringList>
#include <functional>

namespace landuse {

using TUrlOpener = std::function<void(const QString& url)>;
using TProgramStarter = std::function<void(const QString& program, const QStringList& arguments)>;
// Replace the default (an empty one restores it).
void SetUrlOpener(TUrlOpener opener);
void SetProgramStarter(TProgramStarter starter);

// The address in the desktop's browser.
void OpenUrl(const QString& url);
// The program with its arguments, detached and never through a shell; a failure to start is not
// reported.
void StartProgram(const QString& program, const QStringList& arguments);

}   // namespace landuse
