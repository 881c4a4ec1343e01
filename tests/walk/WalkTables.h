#pragma once
// The walk's two tables: the tasks that rightly open no window, and the faults it finds that are
// known and waiting for their fix (each to be taken out of the table with it).

#include <QString>

// Why the task of the module library (its base name, "feecalc") opens no window; empty when it
// must open one. task is the task's number as the module lists it. A task that only asks the user
// to choose something first ("Выберите ...") needs no entry.
QString WindowlessReason(const QString& library, const QString& task);

// The reason a problem the walk reports for the task is known and left for now; empty when it is a
// fault of its own. A crash or hang of the task is the problem "CRASHED" or "HUNG".
QString KnownFaultReason(const QString& library, const QString& task, const QString& problem);
