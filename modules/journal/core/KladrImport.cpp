/*
 * Filters, ticks and loads the records of a KLADR table against KLREG. Open fills the list of
 * visible record numbers through Refilter; counting, ticking all and loading walk that list, so a
 * changed filter field takes effect at the next Refilter. Reading a record moves the table's one
 * cursor, so a caller cannot count on its position.
 */
#include "modules/journal/core/KladrImport.h"

#include "modules/journal/core/DM.h"
#include "modules/journal/core/LoaderText.h"

namespace tattler {

// "5000100000000" loses its third character and becomes "500100000000", whose significant prefix
// is "5001".
QString KladrToRegionCode(const QString& kladrCode)
{
    QString code = kladrCode.trimmed();
    if (code.size() >= 3)
        code.remove(2, 1);
    return SignificantCodePrefix(code);
}

// The nearest owner is tested first: "500100200003" is at level 3 if "5001002" is held, else at 2
// if "5001" is, else at 1.
std::optional<int> RegionCodeLevel(const QString& code, const std::function<bool(const QString&)>& holds)
{
    switch (code.size()) {
    case 2: return 0;
    case 4: return 1;
    case 7: return holds(code.left(4)) ? 2 : 1;
    case 12:
        if (holds(code.left(7)))
            return 3;
        return holds(code.left(4)) ? 2 : 1;
    default: return std::nullopt;
    }
}

bool KlregHolds(TDM& dm, const QString& code)
{
    return !code.isEmpty() && dm.Holds(QStringLiteral("select KOD from KLREG where KOD = ?"), {code});
}

void TKladrSource::Open(const QString& fileName, TDbfCodePage codePage)
{
    Close();
    table_.Open(fileName);
    table_.SetCodePage(codePage);
    Refilter();
}

void TKladrSource::Close()
{
    table_.Close();
    visible_.clear();
}

void TKladrSource::Refilter()
{
    visible_.clear();
    if (!table_.Active())
        return;
    // Passes moves the cursor with Go, but to the record the loop already stands on, so Next
    // carries on from the right place.
    for (table_.First(); !table_.Eof(); table_.Next())
        if (Passes(table_.RecNo()))
            visible_.append(table_.RecNo());
}

bool TKladrSource::Passes(int recNo)
{
    if (!HasCode())
        return true;
    table_.Go(recNo);
    // The prefix is compared with the raw CODE, third digit included, while the limit below
    // applies to the converted code.
    if (!CodePrefix.isEmpty() && !table_.AsString(QStringLiteral("CODE")).startsWith(CodePrefix))
        return false;
    const QString code = RegionCode(recNo);
    static const int longest[] = {0, 2, 4, 7};
    if (Limit != TRegionLimit::None && code.size() > longest[int(Limit)])
        return false;
    return !OnlyDifferences || !KlregHolds(dm_, code);
}

int TKladrSource::CountDifferences()
{
    int count = 0;
    if (HasCode())
        for (int recNo : visible_)
            count += Missing(recNo) ? 1 : 0;
    return count;
}

QString TKladrSource::RegionCode(int recNo)
{
    if (!HasCode())
        return QString();
    table_.Go(recNo);
    return KladrToRegionCode(table_.AsString(QStringLiteral("CODE")));
}

bool TKladrSource::Missing(int recNo)
{
    return HasCode() && !KlregHolds(dm_, RegionCode(recNo));
}

void TKladrSource::SetTick(int recNo, bool ticked)
{
    if (table_.FieldIndex(StatusField) < 0)
        return;
    table_.Go(recNo);
    table_.Edit();
    table_.SetString(StatusField, ticked ? QString::number(Ticked) : QStringLiteral("0"));
    table_.Post();
}

void TKladrSource::SetAllTicks(bool ticked)
{
    for (int recNo : visible_)
        SetTick(recNo, ticked);
}

// Goes through the visible records in file order and asks KLREG afresh for each. A district
// inserted earlier in the run therefore counts as the owner of its town, and a second record with
// the same converted code is skipped. The visible list is not refreshed afterwards.
int TKladrSource::LoadTicked()
{
    if (!HasCode() || table_.FieldIndex(StatusField) < 0)
        return 0;
    int inserted = 0;
    const auto holds = [this](const QString& code) { return KlregHolds(dm_, code); };
    for (int recNo : visible_) {
        table_.Go(recNo);
        if (table_.AsString(StatusField).trimmed() != QString::number(Ticked))
            continue;
        const QString code = RegionCode(recNo);
        if (code.isEmpty() || holds(code))
            continue;
        const std::optional<int> level = RegionCodeLevel(code, holds);
        if (!level)
            continue;
        const bool okato = table_.FieldIndex(QStringLiteral("OCATD")) >= 0;
        dm_.ExecSql(QStringLiteral("insert into KLREG (KOD, NAME, TIP, LEV, OKATO) values (?, ?, ?, ?, ?)"),
                    {code, table_.AsString(QStringLiteral("NAME")), int(code.size()), *level,
                     okato ? QVariant(table_.AsString(QStringLiteral("OCATD"))) : QVariant()});
        ++inserted;
    }
    return inserted;
}

}   // namespace tattler
