/*
 * Finds the program's DBF tables and replaces them through new files. Open creates an empty or
 * copied table beside the original, the caller fills it, and Commit puts the new files in place of
 * the old ones. Without a completed Commit the destructor deletes the new files that remain.
 */
#include "modules/dispersion/core/EcologTables.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace dispersion {

QString FindTableFile(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    // Comparing without case finds "ist.DBF" for "IST" on file systems that distinguish case as
    // well.
    for (const QString& file : dir.entryList(QDir::Files))
        if (file.compare(name + QStringLiteral(".dbf"), Qt::CaseInsensitive) == 0)
            return dir.filePath(file);
    return {};
}

QString RequireTableFile(const QString& folder, const QString& name)
{
    const QString file = FindTableFile(folder, name);
    if (file.isEmpty())
        throw EDbfError(QStringLiteral("Таблица ") + name + QStringLiteral(" не найдена в папке ") + QDir::toNativeSeparators(folder));
    return file;
}

TReplacedTables::TReplacedTables(QString folder, TDbfCodePage codePage) : folder_(std::move(folder)), codePage_(codePage) {}

TReplacedTables::~TReplacedTables()
{
    for (auto& [name, fresh] : tables_) {
        // The table is destroyed before its file is removed, since Windows does not delete a file
        // that is held open. After Commit the pointer is already empty and this does nothing.
        fresh.table.reset();
        if (!committed_)
            QFile::remove(fresh.newFile);
    }
}

// Open each name once: a second call would replace the stored entry and destroy the table that the
// first returned reference points to.
TDbfTable& TReplacedTables::Open(const QString& name, bool keepRows)
{
    TFresh fresh;
    fresh.oldFile = RequireTableFile(folder_, name);
    fresh.newFile = fresh.oldFile + QStringLiteral(".new");
    TDbfTable old;
    old.Open(fresh.oldFile, true);
    old.SetCodePage(codePage_);
    // The new file takes its fields and format from the old one, so the program finds the
    // structure it expects.
    TDbfTable::Create(fresh.newFile, old.Fields(), old.Format(), codePage_);
    fresh.table = std::make_unique<TDbfTable>();
    fresh.table->Open(fresh.newFile);
    fresh.table->SetCodePage(codePage_);
    if (keepRows)
        for (old.First(); !old.Eof(); old.Next()) {
            fresh.table->Append();
            for (const TDbfFieldDef& field : old.Fields()) {
                // Nulls are skipped so that an empty field is not written as 0 or as a date.
                if (old.IsNull(field.name))
                    continue;
                if (field.type == 'N' || field.type == 'F')
                    fresh.table->SetFloat(field.name, old.AsFloat(field.name));
                else if (field.type == 'L')
                    fresh.table->SetBoolean(field.name, old.AsBoolean(field.name));
                else if (field.type == 'D')
                    fresh.table->SetDate(field.name, old.AsDate(field.name));
                else
                    fresh.table->SetString(field.name, old.AsString(field.name));
            }
            fresh.table->Post();
        }
    // The reference is taken before the move empties fresh. The table lives on the heap, so the
    // reference stays valid while further tables are opened.
    TDbfTable& table = *fresh.table;
    tables_[name] = std::move(fresh);
    return table;
}

void TReplacedTables::Commit()
{
    for (auto& [name, fresh] : tables_) {
        fresh.table->Close();
        fresh.table.reset();
        // The old file has to go first because QFile::rename does not overwrite an existing one.
        if (!QFile::remove(fresh.oldFile) || !QFile::rename(fresh.newFile, fresh.oldFile))
            throw EDbfError(QStringLiteral("Не удалось заменить таблицу ") + QDir::toNativeSeparators(fresh.oldFile));
    }
    committed_ = true;
}

// Stops at the first row whose value equals the number exactly and leaves the table on it, which
// the export relies on to read that row. An empty table gives false.
bool LocateNumber(TDbfTable& table, const QString& field, double value)
{
    for (table.First(); !table.Eof(); table.Next())
        if (table.AsFloat(field) == value)
            return true;
    return false;
}

}   // namespace dispersion
