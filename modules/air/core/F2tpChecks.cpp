/*
 * Tests a 2-TP (air) form for empty card fields and for contradictions within and between its
 * sections. Relations gathers both sides of each cross-check into one ordered list; ValidateF2tp
 * walks it to the first real failure, while F2tpControlLines turns all of it into report lines, so
 * both judge the same figures. The lookups scan the data sets and move their current rows, which
 * is why TDisabledControls encloses the work and rewinds the sections afterwards. Absent sections,
 * rows and columns count as 0 in the sums instead of raising an error.
 */
#include "modules/air/core/F2tpChecks.h"

#include "shared/data/CardFields.h"
#include "shared/data/ObFunc.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/text/Format.h"

#include <QScopeGuard>
#include <cmath>

namespace {

double Round3(double value)
{
    return RoundDigits(value, 3);
}

// Sums built one term at a time, rounded after each addition.
class TRoundedSum
{
public:
    TRoundedSum& operator+=(double term)
    {
        // Rounding at each step can differ from rounding once at the end: 0.0004 added three times
        // stays 0, while the plain sum 0.0012 would give 0.001. Replacing this by a single final
        // rounding would change which forms pass.
        sum_ = Round3(sum_ + term);
        return *this;
    }
    double Value() const { return sum_; }

private:
    double sum_ = 0;
};

double FieldValue(TDataSet* dataSet, const char* name)
{
    // FindField gives null for a column the data set lacks, so it reads as 0.
    const TField* field = dataSet->FindField(QString::fromLatin1(name));
    return field ? field->AsFloat() : 0;
}

// The value of Column in the row whose Key field holds Key; 0 without such a row.
double RowValue(TDataSet* dataSet, const char* key, int keyValue, const char* column)
{
    if (!dataSet || !dataSet->Active())
        return 0;
    // Each lookup starts from the first row, so the order of lookups does not matter, but the
    // current row is lost: never call this while looping over the same data set. With duplicate
    // keys the first row wins.
    for (dataSet->First(); !dataSet->Eof(); dataSet->Next())
        if (FieldValue(dataSet, key) == keyValue)
            return Round3(FieldValue(dataSet, column));
    return 0;
}

double FirstRowValue(TDataSet* dataSet, const char* column)
{
    if (!dataSet || !dataSet->Active() || dataSet->IsEmpty())
        return 0;
    dataSet->First();
    return Round3(FieldValue(dataSet, column));
}

double RowsSum(TDataSet* dataSet, std::initializer_list<int> rows, std::initializer_list<const char*> columns)
{
    TRoundedSum sum;
    // Each cell is a scan of its own through RowValue and arrives already rounded; a row missing
    // from the section adds 0.
    for (int row : rows)
        for (const char* column : columns)
            sum += RowValue(dataSet, "CA", row, column);
    return sum.Value();
}

double AllRowsSum(TDataSet* dataSet, std::initializer_list<const char*> columns)
{
    TRoundedSum sum;
    if (!dataSet || !dataSet->Active())
        return 0;
    // Unlike RowsSum, the cells are added as stored and only the running total is rounded.
    for (dataSet->First(); !dataSet->Eof(); dataSet->Next())
        for (const char* column : columns)
            sum += FieldValue(dataSet, column);
    return sum.Value();
}

// One control relation: its texts for the validation and the report, its sides and how it is
// compared.
struct TRelation
{
    QString FailText;
    QString Heading;
    double Left = 0;
    double Right = 0;
    bool AtLeast = false;    // ">=", else "="
    bool Tolerant = false;   // a difference within the tolerance only warns
};

bool Holds(const TRelation& relation)
{
    // Both sides pass the same rounding before the exact comparison, so 1.2301 and 1.2299 are
    // equal as 1.23.
    const double left = Round3(relation.Left);
    const double right = Round3(relation.Right);
    return relation.AtLeast ? left >= right : left == right;
}

// Disables the controls of the sections for its lifetime, without owning the data sets. It has to
// be a named local in the calling function, since a temporary would end at once and enable them
// again before the scans.
struct TDisabledControls
{
    explicit TDisabledControls(const TF2tpSections& sections)
    {
        for (TDataSet* dataSet : {sections.S1, sections.S2, sections.S3, sections.S5})
            if (dataSet) {
                dataSet->DisableControls();
                disabled.push_back(dataSet);
            }
    }
    ~TDisabledControls()
    {
        for (TDataSet* dataSet : disabled) {
            // The rewind comes before the controls are enabled, so they show the first row and not
            // the row the last scan stopped on. A closed or empty set is only enabled.
            if (dataSet->Active() && !dataSet->IsEmpty())
                dataSet->First();
            dataSet->EnableControls();
        }
    }
    std::vector<TDataSet*> disabled;
};

bool AllSourcesOrganised(const TF2tpSections& sections)
{
    // Without rows in section 3 the answer is false, and the relations for organised sources are
    // dropped rather than compared as 0 = 0.
    if (!sections.S3 || !sections.S3->Active() || sections.S3->IsEmpty())
        return false;
    sections.S3->First();
    // The two source counts are compared as whole numbers, so a fraction such as 12.3 against 12
    // makes no difference.
    return std::lround(FieldValue(sections.S3, "C1")) == std::lround(FieldValue(sections.S3, "C2"));
}

// The relations of checks 3 to 10 in their order (check 3 only when every source is organised).
std::vector<TRelation> Relations(const TF2tpSections& s, bool shellTexts)
{
    std::vector<TRelation> relations;
    if (AllSourcesOrganised(s)) {
        relations.push_back({QStringLiteral("Графа 2 строка 101 раздел 1 <> Графа 3 строка 101 раздел 1"),
                             QStringLiteral("Графа 2 строка 101 раздел 1 = Графа 3 строка 101 раздел 1"),
                             FirstRowValue(s.S1, "C2"), FirstRowValue(s.S1, "C3")});
        relations.push_back({QStringLiteral("Графа 1 строка 301 раздел 3 <> Графа 2 строка 301 раздел 3"),
                             QStringLiteral("Графа 1 строка 301 раздел 3 = Графа 2 строка 301 раздел 3"),
                             FirstRowValue(s.S3, "C1"), FirstRowValue(s.S3, "C2")});
    }
    const double row301Emitted = FirstRowValue(s.S3, "C4");
    const double row301Permitted = FirstRowValue(s.S3, "C3");
    relations.push_back({QStringLiteral("Графа 7 строка 101 раздел 1 <> Графа 4 строка 301 раздел 3"),
                         QStringLiteral("Графа 7 строка 101 раздел 1 = Графа 4 строка 301 раздел 3"),
                         FirstRowValue(s.S1, "C7"), row301Emitted});
    relations.push_back({QStringLiteral("Графа 7 сумма строк 102,107,108,109 раздел 1 <> Сумме всех строк графы 2 раздела 2"),
                         QStringLiteral("Графа 7 сумма строк 102,107,108,109 раздел 1 = Сумме всех строк графы 2 раздела 2"),
                         RowsSum(s.S1, {102, 107, 108, 109}, {"C7"}), AllRowsSum(s.S2, {"C2"}), false, true});
    // The part from section 2 and the part from section 1 are each rounded sums and are rounded
    // once more when joined. The shellTexts flag changes only the heading below; the fields read
    // and the failure text are the same in both cases.
    TRoundedSum norms;
    norms += AllRowsSum(s.S2, {"C4", "C5"});
    norms += RowsSum(s.S1, {104, 105, 106}, {"C9", "C10"});
    relations.push_back(
        {QStringLiteral("Сумма граф 8,9 строк 104,105,106 раздел 1 + Сумма граф 3,4 по всем строкам раздела 2 <> "
                        "Графа 3 строка 301 раздела 3"),
         shellTexts ? QStringLiteral("Сумма граф 9,10 строк 104,105,106 раздел 1 + Сумма граф 4,5 по всем строкам "
                                     "раздела 2 = Графа 3 строка 301 раздела 3")
                    : QStringLiteral("Сумма граф 8,9 строк 104,105,106 раздел 1 + Сумма граф 3,4 по всем строкам "
                                     "раздела 2 = Графа 3 строка 301 раздела 3"),
         norms.Value(), row301Permitted, false, true});
    const int section1Rows[] = {102, 104, 105, 106};
    const int section5Rows[] = {501, 502, 503, 504};
    // The two arrays pair up by index: 102 with 501, 104 with 502, 105 with 503, 106 with 504.
    // Only the first pair is tolerant; the other three must match to the third decimal.
    for (int i = 0; i < 4; ++i) {
        const QString left = QStringLiteral("Графа 7 строка %1 раздел 1").arg(section1Rows[i]);
        relations.push_back({QStringLiteral("%1 <> Суммы графы 3,4 строки %2 раздела 5").arg(left).arg(section5Rows[i]),
                             QStringLiteral("%1 = Суммы граф 3,4 строки %2 раздела 5").arg(left).arg(section5Rows[i]),
                             RowValue(s.S1, "CA", section1Rows[i], "C7"),
                             RowsSum(s.S5, {section5Rows[i]}, {"C3", "C4"}), false, i == 0});
    }
    const double hydrocarbons = RowsSum(s.S1, {107, 108}, {"C7"});
    relations.push_back({QStringLiteral("Графа 7 сумма строк 107,108 раздел 1 < Суммы графы 3,4 строки 505 раздела 5"),
                         QStringLiteral("Графа 7 сумма строк 107,108 раздел 1 >= Суммы графы 3,4 строки 505 раздела 5"),
                         hydrocarbons, RowsSum(s.S5, {505}, {"C3", "C4"}), true});
    relations.push_back({QStringLiteral("Графа 7 сумма строк 107,108 раздел 1 < Графа 2 строка 203 раздела 2"),
                         QStringLiteral("Графа 7 сумма строк 107,108 раздел 1 >= Графа 2 строка 203 раздела 2"),
                         hydrocarbons, RowValue(s.S2, "C1", 410, "C2"), true});
    return relations;
}

void CheckCard(TDataSet* card)
{
    // An absent or closed card passes without a check, as absent sections do in CheckSection1Rows.
    if (!card || !card->Active())
        return;
    static const TRequiredField required[] = {
        {"PNAZ", "Не заполнено наименование предприятия"},
        {"OKPO", "Не заполнен код ОKПО"},
        {"OKOH1", "Не заполнен код ОKВЭД"},
        {"INN", "Не заполнен ИНН"},
        {"ADRI", "Не заполнен почтовый адрес предприятия"},
    };
    const QStringList missing = EmptyCardFieldTexts(card, required);
    // Only the first text is raised, so the user learns of one empty field at a time.
    if (!missing.isEmpty())
        throw T2tpException(missing.first());
}

void CheckSection1Rows(TDataSet* s1)
{
    if (!s1 || !s1->Active())
        return;
    for (s1->First(); !s1->Eof(); s1->Next()) {
        // In each row C7 must equal C4 - C5 + C2: with C4 5, C5 3 and C2 10 it has to be 12. No
        // tolerance applies, and the first row that differs ends the validation with its CA in the
        // message.
        TRoundedSum right;
        right += FieldValue(s1, "C4");
        right += -FieldValue(s1, "C5");
        right += FieldValue(s1, "C2");
        if (Round3(FieldValue(s1, "C7")) != right.Value())
            throw T2tpException(
                QStringLiteral("Графа 7 раздел 1 <> Графа 4 раздел 1 - графа 5 раздел 1 + графа 2 раздел 1 по строке ") +
                s1->FieldByName(QStringLiteral("CA"))->AsString());
    }
}

}   // namespace

void ValidateF2tp(const TF2tpSections& sections, const std::function<void(const QString&)>& warn)
{
    CheckCard(sections.Card);
    // Created after the card check, which does not touch the sections. Its destructor also runs
    // when a check throws, so a refused form still gets its controls back.
    const TDisabledControls disabled(sections);
    CheckSection1Rows(sections.S1);
    for (const TRelation& relation : Relations(sections, false)) {
        if (Holds(relation))
            continue;
        // The limit lies slightly above 0.001, so that sides one thousandth apart pass even when
        // their binary difference comes out a little larger. 12.346 against 12.345 only warns;
        // 12.347 against 12.345 raises. An empty warn lets the small difference pass silently.
        if (relation.Tolerant && std::fabs(relation.Left - relation.Right) <= F2tpSumTolerance) {
            if (warn)
                warn(relation.FailText);
            continue;
        }
        throw T2tpException(relation.FailText);
    }
}

std::vector<TF2tpControlLine> F2tpControlLines(const TF2tpSections& sections, bool shellTexts)
{
    const TDisabledControls disabled(sections);
    std::vector<TF2tpControlLine> lines;
    const std::vector<TRelation> relations = Relations(sections, shellTexts);
    // The relations for organised sources, when present, stand first in the list, so their heading
    // is added before any relation. The condition must stay the same as in Relations, or the
    // heading would appear without its lines.
    if (AllSourcesOrganised(sections)) {
        TF2tpControlLine heading;
        heading.Heading = QStringLiteral("Если на предприятии все источники организованные");
        heading.HasValues = false;
        lines.push_back(heading);
    }
    for (const TRelation& relation : relations) {
        TF2tpControlLine line;
        line.Heading = relation.Heading;
        line.Left = Round3(relation.Left);
        line.Right = Round3(relation.Right);
        line.Relation = relation.AtLeast ? QStringLiteral(">=") : QStringLiteral("=");
        // The tolerance is not applied here: a sum off by 0.001, for which ValidateF2tp merely
        // warns, is marked as failed in the report.
        line.Failed = !Holds(relation);
        lines.push_back(line);
    }
    return lines;
}

QStringList F2tpMissingCardTexts(TDataSet* card, bool shellTexts)
{
    static const TRequiredField windowOrder[] = {
        {"OKPO", "Не заполнен код ОКПО"},
        {"OKOH1", "Не заполнен код ОKВЭД"},
        {"INN", "Не заполнен ИНН"},
        {"ADRI", "Не заполнен почтовый адрес предприятия"},
        {"PNAZ", "Не заполнено наименование предприятия"},
    };
    static const TRequiredField shellOrder[] = {
        {"OKPO", "Не заполнен код ОКПО"},
        {"INN", "Не заполнен ИНН"},
        {"OKOH1", "Не заполнен код ОKВЕД"},
        {"ADR", "Не заполнен адрес предприятия"},
        {"PNAZ", "Не заполнено наименование предприятия"},
    };
    // The two lists differ in more than order and wording: the shell list tests ADR and the window
    // list ADRI, so one card can give different results.
    if (shellTexts)
        return EmptyCardFieldTexts(card, shellOrder);
    return EmptyCardFieldTexts(card, windowOrder);
}

QString F2tpControlValueText(double value)
{
    return FloatToStr(Round3(value));
}
