#include "deploy/patchkit/tests/PatchkitTestSupport.h"

#include "deploy/signing/SignedSet.h"

#include "platform/text/Encoding.h"
#include "platform/zip/ZLIBArchive.h"

#include <QDir>
#include <QFile>

namespace patchkit::testsupport {

UpdateFolderFixture::UpdateFolderFixture() : seed_(NewSigningSeed())
{
    QDir().mkpath(Updates());
}

QByteArray UpdateFolderFixture::Key() const
{
    return PublicKeyOfSeed(seed_);
}

void UpdateFolderFixture::Write(const QString& name, const QString& text) const
{
    QFile file(Updates() + name);
    if (file.open(QIODevice::WriteOnly))
        file.write(ToWin1251(text));
    file.close();
    SignUpdateSet(Updates(), seed_);
}

void UpdateFolderFixture::WritePackage(const QString& name, const QStringList& index,
                                       const QMap<QString, QByteArray>& packets) const
{
    const QString source = Base() + QStringLiteral("package/");
    QDir(source).removeRecursively();
    QDir().mkpath(source);
    QFile file(source + QStringLiteral("TableList.inf"));
    file.open(QIODevice::WriteOnly);
    file.write(ToWin1251(index.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    file.close();
    QStringList files{file.fileName()};
    for (auto it = packets.begin(); it != packets.end(); ++it) {
        QFile packet(source + it.key());
        packet.open(QIODevice::WriteOnly);
        packet.write(it.value());
        files << packet.fileName();
    }
    QFile::remove(Updates() + name);
    TZLBArchive archive;
    archive.CreateArchive(Updates() + name);
    archive.AddFiles(files);
    archive.CloseArchive();
    SignUpdateSet(Updates(), seed_);
}

QString UpdateFolderFixture::WriteIni()
{
    const QString path = Base() + QStringLiteral("vestra.ini");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(ToWin1251(QStringLiteral("[DBPARAMS]\r\nDBNAME=") + Db.Path() + QStringLiteral("\r\nUSER=")
                         + Db.Database().UserName + QStringLiteral("\r\nPASSWORD=") + Db.Database().Password
                         + QStringLiteral("\r\n")));
    return path;
}

QByteArray Packet(const QStringList& fields, const QByteArray& rows, const QStringList& blobs)
{
    QByteArray text = R"(<?xml version="1.0" encoding="windows-1251"?><DATAPACKET Version="2.0"><METADATA><FIELDS>)";
    for (const QString& field : fields)
        text += "<FIELD attrname=\"" + field.toLatin1() + "\" fieldtype=\"string\" WIDTH=\"40\"/>";
    for (const QString& field : blobs)
        text += "<FIELD attrname=\"" + field.toLatin1() + "\" fieldtype=\"bin.hex\" SUBTYPE=\"Text\"/>";
    return text + "</FIELDS><PARAMS/></METADATA><ROWDATA>" + ToWin1251(QString::fromUtf8(rows)) + "</ROWDATA></DATAPACKET>";
}

}
