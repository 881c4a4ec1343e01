/*
 * Reads and writes the project's coefficients and norms in the module's main transaction, and
 * turns their values into the texts and figures that windows and prints show. Changes go through
 * Execute, reads through DM->GetSQL, which delivers text that is converted here. StoreProjectYear,
 * RegenerateEnterpriseCoefficients and FormEnterpriseNorms commit their work, while
 * StoreSourceCoefficient leaves that to its caller. The sorting, naming and measure functions work
 * on their arguments alone.
 */
#include "modules/air/core/PermissibleNorms.h"

#include "modules/air/core/DM.h"

#include "shared/data/TabUtil.h"

#include "platform/db/IBSQL.h"
#include "platform/text/Convert.h"
#include "platform/text/Format.h"
#include "platform/text/FormatSettings.h"

namespace {

const QString DefaultTextOwner = QStringLiteral("99999999");

// Runs a statement of the module's transaction; errors pass on. The rows it changed.
int Execute(const QString& sql, const QVariantList& params)
{
    TIBSQL statement(&DM->MainDB, &DM->MainTR);
    statement.SetSQL(sql);
    statement.Prepare();
    BindStatementParams(statement, params);
    statement.ExecQuery();
    return statement.RowsAffected();
}

}   // namespace

QList<int> CoefficientYears(int baseYear)
{
    QList<int> years;
    for (int offset = 1; offset <= 5; ++offset)
        years << baseYear + offset;
    return years;
}

int ProjectYearOf(const QString& enterprise)
{
    bool ok = false;
    const int year = DM->GetSQL(QStringLiteral("select godraspdv from b0002 where kod=:KODP"), {enterprise}).trimmed().toInt(&ok);
    return ok ? year : 0;
}

QString StoreProjectYear(const QString& enterprise, const QString& text)
{
    bool ok = false;
    const int year = text.trimmed().toInt(&ok);
    // The number is written back from its parsed value, so " 02025 " is stored as "2025"; text
    // that is no whole number stores null.
    const QString stored = ok ? QString::number(year) : QString();
    Execute(QStringLiteral("update b0002 set godraspdv=:GODRASPDV where kod=:KOD"),
            {ok ? QVariant(stored) : QVariant(), enterprise});
    DM->MainTR.CommitRetaining();
    return stored;
}

void RegenerateEnterpriseCoefficients(const QString& enterprise, int baseYear)
{
    // Rows of all years go, not just the five being rebuilt. The commit comes after the last
    // insert, so deletion and new rows become permanent together: base year 2024 leaves 2025 to
    // 2029.
    Execute(QStringLiteral("delete from bkfv where kodp=:KODP"), {enterprise});
    for (int year : CoefficientYears(baseYear))
        Execute(QStringLiteral("insert into bkfv (kodp, year_, f) values (:KODP, :YEAR_, 1)"), {enterprise, year});
    DM->MainTR.CommitRetaining();
}

void StoreSourceCoefficient(const QString& enterprise, int year, int source, const QString& text)
{
    // A point is taken for the decimal separator as well.
    const QString typed = QString(text.trimmed()).replace(QLatin1Char('.'), FormatSettings().DecimalSeparator);
    const double value = StrToFloatDef(typed, 0);
    // The number of rows changed decides the next step: 0 means the source has no row for the year
    // yet, so one is inserted.
    if (Execute(QStringLiteral("update bkfvniz set f=:F where kodp=:KODP and year_=:YEAR_ and niz=:NIZ"),
                {value, enterprise, year, source}) == 0)
        Execute(QStringLiteral("insert into bkfvniz (f, kodp, year_, niz) values (:F, :KODP, :YEAR_, :NIZ)"),
                {value, enterprise, year, source});
}

QVariant SourceCoefficient(const QString& enterprise, int year, int source)
{
    const QString text = DM->GetSQL(QStringLiteral("select f from bkfvniz where kodp=:KODP and year_=:YEAR_ and niz=:NIZ"),
                                    {enterprise, year, source});
    // Empty text is kept apart from 0, because 0 is a coefficient that can be stored.
    return text.isEmpty() ? QVariant() : QVariant(StrToFloatDef(text, 0));
}

QString CoefficientText(const QVariant& value)
{
    return value.isNull() || !value.isValid() ? QString() : FloatToStrF(value.toDouble(), TFloatFormat::ffNumber, 5, 2);
}

void FormEnterpriseNorms(const QString& enterprise, const QString& region)
{
    Execute(QStringLiteral("execute procedure update_normsp_and_pdv(:KODP,:REG)"), {enterprise, region});
    DM->MainTR.CommitRetaining();
}

QString NormYearText(int offset, const QVariant& projectYear)
{
    if (offset == 6)
        return QStringLiteral("ПДВ");
    // Development year 2024 and offset 2 give "2026"; with no development year the bare offset is
    // shown.
    return QString::number(projectYear.toInt() + offset);
}

QString AggregateLetter(const QVariant& agr)
{
    return agr.toInt() == 1 ? QStringLiteral("Г") : QStringLiteral("Т");
}

QString SourceKindName(const QVariant& vid)
{
    return vid.toInt() == 0 ? QStringLiteral("Организованный") : QStringLiteral("Неорганизованный");
}

QString AggregateGroupName(const QVariant& agr)
{
    return agr.toInt() == 1 ? QStringLiteral("Газообразные вещества") : QStringLiteral("Твердые вещества");
}

void TNormSort::Click(int columnIndex)
{
    // Counting columns from 1 leaves room for a sign on the first one. Clicking index 2 gives 3,
    // clicking it again gives -3, and clicking index 0 then gives 1.
    column = std::abs(column) == columnIndex + 1 ? -column : columnIndex + 1;
}

QString TNormSort::OrderClause(const QString& fieldName) const
{
    // Column -2 with field KDZV gives "order by kdzv desc,vid,niz". The direction applies to the
    // clicked field only; the fields after it order equal values ascending.
    const QString field = fieldName.toLower();
    return QStringLiteral("order by ") + field + (column < 0 ? QStringLiteral(" desc") : QString()) +
           (field == QLatin1String("kdzv") ? QStringLiteral(",vid,niz") : QStringLiteral(",vid,kdzv"));
}

QString ReplaceLastLine(const QString& select, const QString& line)
{
    QStringList lines = select.split(QLatin1Char('\n'));
    // Blank lines at the end are dropped first, so that the last line with text is the one
    // replaced. One line is always kept, which makes last() valid even for an empty select. The
    // clause to be replaced must stand on a line of its own.
    while (lines.size() > 1 && lines.last().trimmed().isEmpty())
        lines.removeLast();
    lines.last() = line;
    return lines.join(QLatin1Char('\n'));
}

std::optional<double> MixtureConcentration(double emission, double volume)
{
    if (emission <= 0 || volume <= 0)
        return std::nullopt;
    // The factor turns grams into milligrams: 0.5 g/s in 2 m3/s gives 250 mg/m3.
    return emission * 1000 / volume;
}

double MixtureVolume(const QString& enterprise, int source, int year)
{
    // Only the latest planned state up to the year is looked at. If its volume is missing,
    // unreadable or not above 0, the source's row of year_ 0 decides.
    const QString planned = DM->GetSQL(
        QStringLiteral("select first 1 ob from b0302p where kodp=:KODP and niz=:NIZ and izm<3 and god<=:GOD order by god desc"),
        {enterprise, source, year});
    const double volume = StrToFloatDef(planned, 0);
    if (volume > 0)
        return volume;
    return StrToFloatDef(DM->GetSQL(QStringLiteral("select ob from b0302 where year_=0 and kodp=:KODP and niz=:NIZ"),
                                    {enterprise, source}),
                         0);
}

QString NormTotalText(double value)
{
    return FloatToStrF(value, TFloatFormat::ffFixed, 15, 8);
}

int DefaultCutPercent(int regime)
{
    switch (regime) {
    case 2: return 20;
    case 3: return 40;
    default: return 15;
    }
}

bool MeasureInRegime(int code, int regime)
{
    // Regime 2 takes codes 201 to 299; 200 and 300 belong to no regime.
    return code > 100 * regime && code < 100 * regime + 100;
}

TMeasureEffect MeasureEffect(double emission, double percent)
{
    // An emission of 8 cut by 25 percent gives a cut of 2 and leaves 6. The percentage is not
    // limited here, so above 100 the remainder turns negative.
    return {emission * percent / 100, emission - percent * emission / 100};
}

bool TakesDefaultText(TDefaultText rule, const QVariant& text)
{
    switch (rule) {
    case TDefaultText::Never: return false;
    // An empty but non-null text counts as present under this rule, unlike under the next one.
    case TDefaultText::WhenNull: return text.isNull() || !text.isValid();
    case TDefaultText::WhenNullOrEmpty: return text.isNull() || !text.isValid() || text.toString().isEmpty();
    }
    return false;
}

QString DefaultVolumeText(int id)
{
    return DM->GetSQL(QStringLiteral("select text from text where year_=0 and kodp=:KODP and id=:ID"), {DefaultTextOwner, id});
}

QString ContentsTemplate(int id)
{
    return QStringLiteral("SoderV%1.dbr").arg(id);
}
