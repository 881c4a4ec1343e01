#pragma once
// The designer's list of the templates opened last, newest first, kept in the per-user configuration
// under the keys 0 to 4.

#include <QStringList>

class TRecentFiles
{
public:
    static constexpr int MaxCount = 5;

    QStringList Files;

    // A file not yet in the list goes to the top and the oldest beyond five leaves; a file already in
    // the list keeps its place. True when the list changed.
    bool Add(const QString& fileName);

    void Load();
    // Errors while writing are ignored: losing the list must not stop the program from closing.
    void Save() const;
};

// The per-user configuration section of the designer's settings.
QString DesignerConfSection(const QString& name);
