#pragma once
// The energy passport's export block 820: the report's name and, per table, the select of the rows
// the host's exchange exports with their update rule, for all of an enterprise's objects or one
// building, and all its passports, its operational row or one passport.

#include <QList>
#include <QString>

namespace powerdoc {

struct TPassportExportChoice
{
    QString Kodp;
    QString ShortName;     // the enterprise's
    QString Object;        // empty: every object
    QString ObjectName;
    QString Passport;      // empty: every passport
    QString PeriodWords;
};

struct TExportRow
{
    int Num;
    QString Table;
    QString Query;
    QString Update;
};

QString ExportReportName(const TPassportExportChoice& choice);
// StructId: the passport structure the choice selects ("" when none).
QList<TExportRow> ExportRows(const TPassportExportChoice& choice, const QString& structId);
// Stores the report name in CONST 820010 and the rows in EXPORTDATA, updating those there.
void WritePassportExport(const TPassportExportChoice& choice);

}   // namespace powerdoc
