#pragma once
// The colour set-up over a table whose rows carry their own colours: the rows' codes and names in
// the colour window, each row's "font|background|" kept in its colour column.

#include <QString>

class TModuleData;

struct TColorTable
{
    QString Table;        // the caller's own table and column names, never text from data
    QString Caption;      // shown above the rows
    QString CodeField;
    QString ColorField;
    QString NameField;
};

// The window "Настройка способа визуального разделения данных" over the table's rows ordered by
// the code; «Ок» stores each row's colours and answers 1, «Отмена» stores nothing and answers 2
// (0 when it was closed otherwise).
int ShowColorSettingsWindow(TModuleData& dm, const TColorTable& table);
