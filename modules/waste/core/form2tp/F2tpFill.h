#pragma once
// The operations that create, fill, sum, move, copy and clear the lines of a 2-TP (waste) report
// (kind 0) or of a small business report (kind 7), free of windows. Values reach SQL as bound
// parameters. An operation that deletes a report and then writes its new lines runs as one unit:
// a failing statement rolls all of it back and the old report stays whole.

#include "platform/db/IBSQL.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace waste {

// The report a operation works on; an empty region or "0" stands for every region.
struct TF2tpKey
{
    QString Kodp;
    QString Region;
    int Year = 0;

    bool HasRegion() const { return !Region.isEmpty() && Region != QLatin1String("0"); }
};

// Statements in the data module's transaction that are committed together or not at all.
class TReportUnit final
{
public:
    TReportUnit();
    ~TReportUnit();   // rolls back what was not committed
    TReportUnit(const TReportUnit&) = delete;
    TReportUnit& operator=(const TReportUnit&) = delete;

    int Exec(const QString& sql, const QVariantList& params = {});
    QString Value(const QString& sql, const QVariantList& params = {});
    QString NewId();
    void Commit();

private:
    void run(const QString& sql, const QVariantList& params);
    TIBSQL query_;
    bool committed_ = false;
};

// The amount columns of a waste line that a summation adds up.
const QStringList& F2tpAmountColumns();

// Whether the report has waste lines of the kind (kind 0 counts null too).
bool F2tpHasLines(const TF2tpKey& key, int kind);

// "Заполнить из обращения с отходами": the database's own rebuild of the report.
void MakeReportFromWasteData(const TF2tpKey& key);

// "Заполнить из расчета платы": the report replaced (when ReplaceOld) by one line per waste of the
// fee calculations that cover part of the year. Answers the number of lines written.
int FillFromFeeCalculation(const TF2tpKey& key, bool replaceOld);

// New lines of FKKO codes (kind 0 or 7; from 2019 in Section); answers the last line's ID.
QString InsertFkkoLines(const TF2tpKey& key, const QStringList& codes, int kind, int section);
// New lines of the enterprise's waste list entries (KLOTX.ID), one statement.
void InsertSourceWasteLines(const TF2tpKey& key, const QStringList& wasteIds, int kind, int section);

// "Отметить": FLAGSUMM or FLAGEXPORT of the card's annual lines set to 1 when Current is 0, else 0.
void ToggleReportFlag(const QString& column, const TF2tpKey& key, int current);
// The flag of the card's annual lines as an integer (0 without lines).
int ReportFlag(const QString& column, const TF2tpKey& key);

// "Очистить форму": the lines of the kind of the year and exactly the region, of the enterprise or
// (AllEnterprises) of every enterprise.
void ClearReport(const TF2tpKey& key, int kind, bool allEnterprises);

// Copies the report of the source year into Key's year after deleting what is there. Kind 0 copies
// the annual lines only; kind 7 (the small business form) deletes and copies lines of every kind.
void CopyReportYear(const TF2tpKey& key, int sourceYear, int kind);

// Moves the report to the region NewRegion; the 2-TP form moves its lines and report rows, the
// small business form its lines and transfers. The enterprise is listed in the new region.
void MoveReportRegion(const TF2tpKey& key, const QString& newRegion, bool smallBusiness);
// Hands the report (its head organisation, rows and lines) to the enterprise NewKodp.
void MoveReportEnterprise(const TF2tpKey& key, const QString& newKodp);

// The head organisation's annual report replaced by the sums of the reports of the codes: one line
// per waste (code, name, class, hazardous properties, section), every amount column summed, and one
// report row with the summed disposal objects. The head's old lines and row go by the same region
// rule as the sums are taken, and only once the sums stand.
void SumSubdivisionReports(const TF2tpKey& head, const QStringList& codes);

// The years with annual lines of the enterprise, ascending, without ExceptYear (unless 0).
QList<int> F2tpReportYears(const QString& kodp, int exceptYear);

}   // namespace waste
