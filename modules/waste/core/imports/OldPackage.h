#pragma once
// Version 3.6 project packages: reading the package (its index, the enterprise it belongs to, the
// packets, unpacked into a private temporary folder), the fourteen load steps that turn its packets
// into rows of the current project, and the import that runs them section by section with a log.

#include "shared/data/PackageSource.h"

#include <QString>

#include <array>
#include <functional>

namespace waste {

// Where the imported rows go: the project (LIM_TIT.ID), the enterprise and its region.
struct TOldImportScope
{
    QString Project;
    QString Kodp;
    QString Reg;
};

using TImportLog = std::function<void(const QString& line)>;

// True when CONST 50339 is missing or its VAL is empty or "0": packages must be the current
// enterprise's own.
bool OnlyLocal();
// Whether a nature users packet names the enterprise: a row whose KOD or INN is the enterprise code
// itself. Always true unless OnlyLocal.
bool AcceptedEnterprise(const QString& b0002Path, const QString& kodp);

class TReportUnit;

class TOldPackage
{
public:
    TTableList& Lines() { return source_.Lines; }
    const TTableList& Lines() const { return source_.Lines; }
    int Code = 0;
    // Set while the package is not accepted for the current enterprise.
    bool EnterpriseMark = true;

    // Reads the index of the package and unpacks an archive; any failure clears the index and raises
    // "Неверные данные для импорта". A folder package is not checked against the enterprise.
    void Read(const QString& fileName, const QString& kodp);
    // The packet's path (its name matched without regard to case); empty when a folder package
    // lacks it. An archive that lacks it raises "Неверные данные для импорта".
    QString PacketPath(const QString& name) const;

private:
    TPackageSource source_;
};

// The fourteen load steps over one packet file each, writing through the import's unit of work. A
// step that fails raises "Ошибка загрузки <packet>: <reason>"; one that ends logs its count line.
class TOldLoadSteps
{
public:
    TOldLoadSteps(TReportUnit& unit, const TOldImportScope& scope, TImportLog log)
        : unit_(unit), scope_(scope), log_(std::move(log))
    {
    }

    void LoadData(int step, const QString& path);

private:
    QString value(const QString& sql, const QVariantList& params) const;
    void exec(const QString& sql, const QVariantList& params) const;
    int runStep(int step, const QString& path);
    QString recodedWaste(const QString& id) const;
    QString singleWaste(const QString& ktv, const QVariant& klOp) const;
    void writeLimitRecord(const QString& id, const QString& waste, int kind) const;

    TReportUnit& unit_;
    TOldImportScope scope_;
    TImportLog log_;
};

// The six sections of the window; the first always runs.
using TOldSections = std::array<bool, 6>;

struct TOldImportResult
{
    bool Loaded = false;
    QString Error;   // why it failed
};

// Runs the import of the package into the project, section by section, as one transaction. On any
// error (a packet missing from an archive, a step that fails) everything is rolled back and the log
// ends with the error, "=== Ошибка импорта данных ===" and a line that nothing was kept.
TOldImportResult ImportOldPackage(const TOldPackage& package, const TOldSections& sections, const TOldImportScope& scope,
                                  const TImportLog& log);

}   // namespace waste
