// The database-structure program: brings the database of the suite's settings to the structure
// file's structure, or (with "/EXT") writes the structure file of that database.

#include "deploy/schemasync/ui/SchemaSyncForm.h"

#include "platform/ui/QtTranslations.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("SchemaSync"));
    InstallQtTranslations();
    schemasync::TForm3 form(QApplication::arguments().mid(1), QDir::currentPath());
    form.show();
    app.exec();
    return form.ExitCode();
}
