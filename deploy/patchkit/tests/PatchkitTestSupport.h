#pragma once
// An update folder beside a fresh database: script files and ".vestra" packages written into it,
// the folder signed anew with the fixture's key after each.

#include "platform/db/testing/TempDatabase.h"

#include <QMap>
#include <QStringList>
#include <QTemporaryDir>

namespace patchkit::testsupport {

class UpdateFolderFixture
{
public:
    UpdateFolderFixture();

    QString Base() const { return base_.path() + QLatin1Char('/'); }
    QString Updates() const { return Base() + QStringLiteral("updates/"); }
    // A file of the folder "updates", in Windows-1251.
    void Write(const QString& name, const QString& text) const;
    // A package of the folder: its index lines and its packets by file name.
    void WritePackage(const QString& name, const QStringList& index, const QMap<QString, QByteArray>& packets) const;
    // An ini file with [DBPARAMS] of the database.
    QString WriteIni();
    // The public key the folder is signed with.
    QByteArray Key() const;

    TempDatabase Db;

private:
    QTemporaryDir base_;
    QByteArray seed_;
};

// An XML data packet of text fields (and blob fields, named in Blobs) with the rows given.
QByteArray Packet(const QStringList& fields, const QByteArray& rows, const QStringList& blobs = {});

}
