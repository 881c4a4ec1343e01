#pragma once
// What the declaration of environmental impact computes beside its data sets: the emission rows of
// the valid air permits, the discharge masses of a water permit standard, the placement totals and
// rows of a waste, the annex bits of the nt 76 row, and the variables of its print.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace impactreg {

// One source and pollutant of the valid permits: the largest permitted g/s and t/year and the
// largest temporarily agreed t/year (0 without one).
struct TPermittedEmission
{
    QString Kodp;
    int Niz = 0;
    QString SourceName;
    QString Kdzv;
    double Mos = 0;
    double Mog = 0;
    double Agreed = 0;
    int Klop = 0;
    QString Pollutant;
};

// A row of table 4: the running number, the source's name only on its first row, the masses as
// fixed-point texts with 11 decimals.
struct TEmissionRow
{
    int Number = 0;
    QString Nzv;
    int Klop = 0;
    QString Source;
    QString Mos, Mogv, Pdvn, Pdvs;
};

// The rows of the emissions in order; the running number goes on from FirstNumber. In group mode
// a source's name is followed by a blank and its enterprise's short name (EnterpriseName).
QList<TEmissionRow> EmissionRows(const QList<TPermittedEmission>& emissions, int firstNumber,
                                 const QString& enterpriseName = QString());

// The masses of a discharge: the total, within the permitted and above it.
struct TDischargeMasses
{
    double Total = 0, Within = 0, Above = 0;
};
TDischargeMasses DischargeMasses(double mpds, double mwss);
// The hazard class of a water pollutant: the smaller (as texts) of the two when both are given.
QString DischargeClass(const QString& rkloh, const QString& rklor);

// The placements of a waste by register number (or receiving party's code), in the order of first
// appearance: the planned figures sum each limit document (Current) and keep the largest sum
// (Total); the actual ones add up in Total.
struct TPlacement
{
    QString Number;
    double Total = 0;
    double Current = 0;
};
class TPlacements
{
public:
    void Add(const QString& number, double amount, bool current);
    // Every entry's Total takes the larger of itself and Current; Current starts again at 0.
    void CloseDocument();
    const QList<TPlacement>& Entries() const { return entries_; }

private:
    QList<TPlacement> entries_;
};

struct TWaste
{
    QString Code, Name, Tko;   // Tko "да" or "нет"
    int Klass = 0;
    double Generated = 0;
    TPlacements Transfers, Own;
};

// A row of tables 6.1 and 6.2: the first carries the waste and its first placement and transfer,
// each further one the next of either side.
struct TWasteRow
{
    bool First = false;
    QString P5, P3, P10;
    int P4 = 0;
    double P1 = 0;
    bool HasOwn = false, HasTransfer = false;
    double P6 = 0, P8 = 0;
    QString P7, P9;
};
QList<TWasteRow> WasteRows(const TWaste& waste);

// The annex bits of p14: bit set or cleared among the four (1, 2, 4, 8).
int ChangeAnnexBits(int p14, int bit, bool ticked);

// "5" марта 2018 года (with the quotes) for a date; empty for none.
QString QuotedDayDate(const QDate& date);
// The executor as the print shows it: position, name, " т. " telephone, " факс: " fax,
// " e-mail: " e-mail, each when given.
QString ExecutorText(const QString& position, const QString& name, const QString& phone, const QString& fax,
                     const QString& email);
// The print's variables: godi, isp when an executor is given, d1 and d2 for the dates, p1, p2, ...
// the captions of the ticked annexes; "~" between them.
QString DeclarationVariables(int year, const QString& executor, const QDate& approved, const QDate& lastReport,
                             const QStringList& tickedAnnexes);

}   // namespace impactreg
