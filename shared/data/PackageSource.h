#pragma once
// Where the index and the packets of a package are, by the kind of file the user chose: a
// TableList.inf beside its packets, a zlib archive (.zlb, .vestra) or a zip archive holding them.
// Archives are read through private temporary folders and never write outside them.

#include "shared/archive/TableList.h"

#include <QString>

#include <memory>

class QTemporaryDir;

class TPackageSource
{
public:
    TPackageSource();
    ~TPackageSource();
    TPackageSource(const TPackageSource&) = delete;
    TPackageSource& operator=(const TPackageSource&) = delete;

    // The upper-cased extension of the chosen file, with its point.
    QString Extension;
    TTableList Lines;
    // The folder of the packets with a trailing separator: the index's own folder, or after Unpack
    // the private folder the archive was extracted into.
    QString PacketFolder;

    // Whether the file's kind is one a package comes in.
    static bool IsPackageKind(const QString& extension);
    // Reads the index of the file; a kind of file that is no package leaves the lines empty. An
    // unreadable index or archive raises, leaving the lines empty.
    void Read(const QString& fileName);
    // The packets of an archive go into a private folder that lives until the next Unpack or the
    // end of this object; an entry whose name holds ".." or is absolute is refused before anything
    // is written. An index file keeps its own folder.
    void Unpack(const QString& fileName);

private:
    std::unique_ptr<QTemporaryDir> unpacked_;
};
