#pragma once
// The dispersion program's tables in its data folder, as DBF files. An export writes fresh tables
// beside the old ones and puts them in place only when it has written everything, so a failure
// leaves the program's tables as they were.

#include "platform/dbf/DbfTable.h"

#include <QString>
#include <QStringList>
#include <map>
#include <memory>

namespace dispersion {

// The file of the table (name without extension, any letter case) in the folder; empty when none.
QString FindTableFile(const QString& folder, const QString& name);
// The table's file or raises "Таблица ... не найдена".
QString RequireTableFile(const QString& folder, const QString& name);

class TReplacedTables
{
public:
    explicit TReplacedTables(QString folder, TDbfCodePage codePage);
    ~TReplacedTables();   // drops what was not put in place
    TReplacedTables(const TReplacedTables&) = delete;
    TReplacedTables& operator=(const TReplacedTables&) = delete;

    // A fresh table of the old one's structure, empty, or with the old rows when KeepRows.
    TDbfTable& Open(const QString& name, bool keepRows = false);
    // Puts every fresh table in place of its old one.
    void Commit();

private:
    struct TFresh
    {
        QString oldFile;
        QString newFile;
        std::unique_ptr<TDbfTable> table;
    };
    QString folder_;
    TDbfCodePage codePage_;
    std::map<QString, TFresh> tables_;
    bool committed_ = false;
};

// Whether the current row of the table has the value in the field (compared as numbers).
bool LocateNumber(TDbfTable& table, const QString& field, double value);

}   // namespace dispersion
