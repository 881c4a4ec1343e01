#pragma once
// The data packages (".vestra") of an update folder, each merged into the database by the rules of
// its index: versioned classifier packages (their codes in CONST row 20) only when newer than the
// one recorded in row 21, every other package always.

#include "shared/data/PackageMerge.h"

#include <QString>
#include <functional>

class TIBDatabase;
class TIBTransaction;

namespace patchkit {

// What the import shows and asks; without them it goes its way silently and stops at an error.
struct TImportPrompts
{
    std::function<void(const QString& caption)> OnCaption;
    std::function<void(const QString& table)> OnTable;
    std::function<void(int done, int count)> OnProgress;
    // "Да", "Да для всех" or "Нет" to an error of a row.
    std::function<TMergeAnswer(const QString& message)> AskContinue;
    std::function<void(const QString& caption, const QString& message)> ShowError;
};

enum class TPackageResult { Imported = 0, NotNeeded = 1, NoData = 2 };

// The package's version from its file name: the last run of digits is the minor number, the run
// before the character ahead of it the major ("KLASS_3_08" is 3 and 8; a missing run counts 0).
struct TPackageVersion
{
    int Major = 0;
    int Minor = 0;
    static TPackageVersion OfFile(const QString& fileName);
    bool operator>(const TPackageVersion& other) const;
};

class TImportData
{
public:
    TImportData(TIBDatabase* database, TIBTransaction* transaction, const QString& baseFolder);

    // Lines of the caller's log (the update folder's, with its script number).
    std::function<void(const QString& text)> Log;
    TImportPrompts Prompts;

    // Every "*.vestra" of the folder in name order; false when a package failed (the user was told
    // through ShowError and the later packages were left).
    bool ImportFolder(bool deleteAfter, const QString& folder);
    TPackageResult ImportPackage(const QString& fileName);

    // Appends a line to "update.log" in the base folder: date, time and the text.
    void WriteUpdateLog(const QString& text);

private:
    bool needed(int code, const QString& fileName);
    TMergeAnswer askContinue(const QString& message);
    QString constValue(int id);

    TIBDatabase* database_;
    TIBTransaction* transaction_;
    QString baseFolder_;
    QString table_;
};

}
