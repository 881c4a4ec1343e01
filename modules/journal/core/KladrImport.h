#pragma once
// The federal address classifier KLADR, a DBF table, compared with the suite's region table KLREG:
// its codes converted to region codes, the records a window shows (a region's codes, down to a
// level, only those KLREG lacks), the ticks kept in the table's STATUS field and the loading of the
// ticked records KLREG lacks, each at its level in the region tree.

#include "platform/dbf/DbfTable.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace tattler {

class TDM;

// KLADR CODE to KLREG KOD: the third character (the first digit of the district) dropped, then cut
// to its significant prefix; empty for an all-zero code.
QString KladrToRegionCode(const QString& kladrCode);
// The level in the region tree of a region code of 2, 4, 7 or 12 digits (0 region, 1 district, 2
// town, 3 locality), by which of its owners Holds finds; none for another length.
std::optional<int> RegionCodeLevel(const QString& code, const std::function<bool(const QString&)>& holds);
// KLREG holds the code (a value neither empty nor "0").
bool KlregHolds(TDM& dm, const QString& code);

// "Ограничить:": the longest converted code shown ("нет" none, "Облась" 2, "Район" 4, "Город" 7).
enum class TRegionLimit { None = 0, Region = 1, District = 2, Town = 3 };

class TKladrSource
{
public:
    inline static const QString StatusField = QStringLiteral("STATUS");
    static constexpr int Ticked = 9;

    explicit TKladrSource(TDM& dm) : dm_(dm) {}

    // Opens the file in the code page (Windows-1251 or CP866); EDbfError names the reason.
    void Open(const QString& fileName, TDbfCodePage codePage);
    void Close();
    bool Active() const { return table_.Active(); }
    bool HasCode() const { return table_.Active() && table_.FieldIndex(QStringLiteral("CODE")) >= 0; }
    TDbfTable& Table() { return table_; }

    // ---- what is shown ----
    QString CodePrefix;                 // codes starting with it; empty: all
    TRegionLimit Limit = TRegionLimit::None;
    bool OnlyDifferences = false;
    // The numbers of the records shown, in file order; read again by Refilter.
    const QList<int>& Visible() const { return visible_; }
    void Refilter();
    // The shown records whose converted code KLREG lacks.
    int CountDifferences();

    // The record's converted code and whether KLREG holds it; false without a CODE field.
    QString RegionCode(int recNo);
    bool Missing(int recNo);

    // STATUS of one shown record, or of all of them, set to Ticked or 0 and posted.
    void SetTick(int recNo, bool ticked);
    void SetAllTicks(bool ticked);

    // Inserts the ticked shown records KLREG lacks (KOD, NAME, TIP, LEV, OKATO); the number inserted.
    int LoadTicked();

private:
    bool Passes(int recNo);

    TDM& dm_;
    TDbfTable table_;
    QList<int> visible_;
};

}   // namespace tattler
