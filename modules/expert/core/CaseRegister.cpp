/*
 * Builds the SQL that lists expertise cases and does the small calculations and updates around a
 * case. CaseListStatement turns a request into text plus parallel lists of parameter names and
 * values, taking its rules from the request and not from CurrentFilter. The functions given a TDM
 * work on the detail tables at once, and the remaining ones are pure calculations.
 */
#include "modules/expert/core/CaseRegister.h"

#include "modules/expert/core/DM.h"

#include <cmath>

namespace expert {

TFilterRecord CurrentFilter;

void ClearFilter()
{
    CurrentFilter = TFilterRecord{};
}

namespace {

// The latest date that still counts as no date. MaterialsConditions holds the same day as SQL
// text, so the two must change together.
const QDate NoDate(1950, 1, 1);

const char* const ConclusionConditions[] = {" and CONCLUSION=1", " and CONCLUSION=2"};
const char* const CompletenessConditions[] = {" and COMPL_FLAG=1", " and (GetNumValue(COMPL_FLAG)=0)"};
const char* const MaterialsConditions[] = {" and NOTICEY_DATE>'01.01.1950'", " and NOTICEN_DATE>'01.01.1950'"};
// These lines have no leading space; the line break that CaseListStatement puts between pieces
// separates them from the text before.
const char* const PaymentConditions[] = {
    "and GetNumValue(TSUMM)<=GetNumValue(PSUMM)",
    "and GetNumValue(TSUMM)>GetNumValue(PSUMM) and GetNumValue(PSUMM)>0",
    "and GetNumValue(PSUMM)=0",
};

// A rule indexes its array directly, so the order of the conditions is the meaning of the numbers.
// Anything outside the array, such as -1, adds no line.
template <std::size_t N>
void AddRule(QStringList& lines, const char* const (&conditions)[N], int rule)
{
    if (rule >= 0 && rule < int(N))
        lines << QString::fromLatin1(conditions[rule]);
}

}   // namespace

// Each placeholder is added together with its name and value, which keeps the three in the same
// order. With Conclusion 1 and an OKATO set, the where line is followed by " and CONCLUSION=2" and
// " and OKATO=:POKATO", and Names holds PFIRST, PLAST, POKATO.
TStatement CaseListStatement(const TCaseListRequest& request)
{
    TStatement statement;
    QStringList lines{QStringLiteral("select * from EXPERT_OBJECT")};
    lines << (request.PeriodMode == 1 ? QStringLiteral("where EDATE between :PFIRST and :PLAST")
                                      : QStringLiteral("where BDATE between :PFIRST and :PLAST"));
    statement.Names << QStringLiteral("PFIRST") << QStringLiteral("PLAST");
    statement.Params << request.First << request.Last;
    AddRule(lines, ConclusionConditions, request.Filter.Conclusion);
    AddRule(lines, CompletenessConditions, request.Filter.Completeness);
    AddRule(lines, MaterialsConditions, request.Filter.Materials);
    AddRule(lines, PaymentConditions, request.Filter.Payment);
    if (!request.Filter.Okato.isEmpty()) {
        lines << QStringLiteral(" and OKATO=:POKATO");
        statement.Names << QStringLiteral("POKATO");
        statement.Params << request.Filter.Okato;
    }
    if (!request.Kodp.isEmpty()) {
        lines << QStringLiteral(" and KODP=:PKODP");
        statement.Names << QStringLiteral("PKODP");
        statement.Params << request.Kodp;
    }
    // A column name cannot be bound as a parameter, so it goes into the text itself.
    if (!request.OrderField.isEmpty())
        lines << QStringLiteral(" order by ") + request.OrderField + (request.Descending ? QStringLiteral(" DESC") : QString());
    statement.Sql = lines.join(QLatin1Char('\n'));
    return statement;
}

QString CaseColorCategory(int criterion, const QVariant& complFlag, const QVariant& noticenDate)
{
    if (criterion != 1)
        return QString();
    const QDate returned = noticenDate.toDate();
    // Tested before completeness, so a complete case with returned materials gets "0". A date of
    // exactly 01.01.1950 does not count as returned.
    if (!noticenDate.isNull() && returned.isValid() && returned > NoDate)
        return QStringLiteral("0");
    return !complFlag.isNull() && complFlag.toInt() == 1 ? QStringLiteral("1") : QStringLiteral("2");
}

int NextMaterialNumber(TDM& dm, const QString& caseId, int mode)
{
    const QString next = dm.GetSqlValue(
        QStringLiteral("select max(GNV(ID))+1 from EXPERT_MATERIALS where IDM=?\n and MODE=?"), {caseId, mode});
    bool number = false;
    const double value = next.toDouble(&number);
    // For the first material max() is null, the text is no number and the answer is 1; a highest
    // ID of 7 gives 8.
    return number && value >= 1 ? int(value) : 1;
}

// The sample is the set of rows with IDM 0, so caseId must not be 0: the delete would empty the
// sample before it is copied.
void FillPlanFromSample(TDM& dm, const QString& caseId)
{
    dm.ExecSql(QStringLiteral("delete from EXPERT_OPERATIONS where IDM=?"), {caseId});
    dm.ExecSql(QStringLiteral("insert into EXPERT_OPERATIONS (IDM, NMB, NAME) "
                              "select ?, NMB, NAME from EXPERT_OPERATIONS where IDM=0 order by NMB"),
               {caseId});
}

// A case without events leaves the sample empty, as the old one is deleted first.
void SavePlanAsSample(TDM& dm, const QString& caseId)
{
    dm.ExecSql(QStringLiteral("delete from EXPERT_OPERATIONS where IDM=0"));
    dm.ExecSql(QStringLiteral("insert into EXPERT_OPERATIONS (IDM, NMB, NAME) "
                              "select 0, NMB, NAME from EXPERT_OPERATIONS where IDM=? order by NMB"),
               {caseId});
}

// The tolerance absorbs rounding: 100.0004 against 100 is equal, 100.01 is not.
bool CostDiffers(double computed, double stored)
{
    return std::abs(computed - stored) > 0.001;
}

double CostEstimateTotal(TDM& dm, const QString& caseId, int mode)
{
    const QString total =
        dm.GetSqlValue(QStringLiteral("select TOTALL_COST from EXPERT_TOTALTAX where ID=? and MODE=?"), {caseId, mode});
    bool number = false;
    const double value = total.trimmed().toDouble(&number);
    // Text that is not a number counts as 0, just like a missing row.
    return number ? value : 0;
}

}   // namespace expert
