#pragma once
// The document store of the document-flow module beside the demo database, and paperflow.ini in the
// module folder naming it, so that the module shows the demo's documents on a first start.

#include <QString>

// The store's file name.
inline const QString DemoDocumentStoreName = QStringLiteral("vestra-docs.fdb");

// Creates the store beside DemoDatabase from dbFolder/docstore when it is missing, and writes
// its path into the module folder's paperflow.ini when the file names no store. An empty text on
// success, else the reason.
QString EnsureDemoDocumentStore(const QString& demoDatabase, const QString& user, const QString& password,
                                const QString& dbFolder, const QString& moduleFolder);
