#pragma once
// What the designer program does with its command line: the designer window with a new template or
// with a template file, a finished report shown in the engine library's viewer, or the conversion
// of an older template file.

#include <QString>
#include <QStringList>

struct TStartCommand
{
    enum TAction { NewTemplate, OpenTemplate, ShowReport, Convert };
    TAction Action = NewTemplate;
    QString FileName;
};

// The arguments after the program's name.
TStartCommand ParseCommandLine(const QStringList& arguments);

// Saves a template of the older stream form again in the current form, under the same name; other
// files stay untouched. Failures are shown in a box captioned "Ошибка". True when it was converted.
bool ConvertTemplateFile(const QString& fileName);

// The finished report in the engine library's own viewer, modal; false when the library or its
// window is missing.
bool ShowFinishedReport(const QString& fileName);
