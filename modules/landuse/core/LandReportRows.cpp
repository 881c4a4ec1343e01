#include "modules/landuse/core/LandReportRows.h"

#include "modules/landuse/core/ContaminationGrade.h"
#include "modules/landuse/core/ContaminationPlots.h"
#include "modules/landuse/core/LandLists.h"
#include "modules/landuse/core/LanduseDM.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/text/DateTime.h"
#include "platform/text/Format.h"
#include "platform/text/NumberText.h"
#include "platform/text/TextRoutines.h"

namespace landuse {

namespace {

QString EntryOf(const QList<QPair<int, QString>>& list, int code)
{
    for (const auto& entry : list)
        if (entry.first == code)
            return entry.second;
    return {};
}

QString EntryAt(const QStringList& list, int index)
{
    return index >= 0 && index < list.size() ? list[index] : QString();
}

QString MonitoringSitesText(TDM& dm, const QString& kodp, const QString& reg, qlonglong plot)
{
    QStringList sites;
    for (const QVariantList& site :
         dm.QueryRows(QStringLiteral("select a.NT, a.MESTO from MONT a, ZEMMONT b where a.KODP = ? and a.REG = ? and "
                                     "a.SREDA = ? and a.IDPOL = ? and a.NT = b.NT and b.ID1 = ? order by a.NT"),
                      {kodp, reg, SoilMedium, NoPolygon, plot})) {
        QString text;
        if (!site.value(0).toString().isEmpty())
            text += QStringLiteral("Пл.№ ") + site.value(0).toString();
        if (!site.value(1).toString().isEmpty())
            text += QStringLiteral(" - ") + site.value(1).toString();
        sites << text;
    }
    return sites.join(QLatin1Char(';') + LineBreak);
}

tstepgryaz PlotContamination(TDM& dm, const QString& kodp, const QString& reg, int year, qlonglong plot)
{
    const QList<TIndicatorRow> rows = ReadIndicatorRows(dm, IndicatorSelect(kodp, reg, year, plot, std::nullopt));
    return ComputeContaminationGrade(rows, [&dm](const QString& code) { return ContaminantClassOf(dm, code); });
}

QString ContaminationText(TDM& dm, const QString& kodp, const QString& reg, int year, qlonglong plot)
{
    return PlotContamination(dm, kodp, reg, year, plot).Text;
}

}   // namespace

int ContaminationGradeOfPlot(TDM& dm, const QString& kodp, const QString& reg, int year, qlonglong plot)
{
    return qMax(0, PlotContamination(dm, kodp, reg, year, plot).Grade);
}

int DegradationGradeOfPlot(TDM& dm, qlonglong plot)
{
    return ComputeDegradationGrade(ReadDegradationRows(dm, plot)).Grade;
}

QStringList& TLandReport::NewRow()
{
    Rows.append(QStringList(Sizes.size(), QString()));
    return Rows.last();
}

QStringList TLandReport::Column(int field) const
{
    QStringList texts;
    for (const QStringList& row : Rows)
        texts << row.value(field - 1);
    return texts;
}

QList<int> FieldSizes(int count, int size, const QList<QPair<QList<int>, int>>& others)
{
    QList<int> sizes(count, size);
    for (const auto& [fields, own] : others)
        for (int field : fields)
            sizes[field - 1] = own;
    return sizes;
}

QString RegionPrefix(const QString& reg)
{
    return reg == QLatin1String("0") ? QString() : reg;
}

QVariantMap ScopeParams(const TLandReportScope& scope)
{
    return {{QStringLiteral("KODP"), scope.Kodp}, {QStringLiteral("REG"), RegionPrefix(scope.Reg)}};
}

QVariantMap ScopeYearParams(const TLandReportScope& scope)
{
    QVariantMap params = ScopeParams(scope);
    params.insert(QStringLiteral("YEAR_"), scope.Year);
    return params;
}

QString ScopeCondition(const QString& alias)
{
    return alias + QStringLiteral(".KODP in (select KODP from SPISOKALLPRNAME(:KODP)) and ") + alias +
           QStringLiteral(".REG starting with :REG and ") + alias + QStringLiteral(".ID1 is null");
}

QString EnterpriseNameColumn()
{
    return QStringLiteral("c.NAME||' '||b.SNAZ NAMEF");
}

QString EnterpriseNameJoin(const QString& alias)
{
    return alias + QStringLiteral(".KODP = b.KOD and ") + alias + QStringLiteral(".REG = c.KOD");
}

QString ScopeRowsSelect(const QString& table, const QString& condition, const QString& order)
{
    return QStringLiteral("select a.*, ") + EnterpriseNameColumn() + QStringLiteral(" from ") + table +
           QStringLiteral(" a, B0002 b, KLREG c where ") + ScopeCondition(QStringLiteral("a")) + QStringLiteral(" and ") + condition +
           QStringLiteral(" and ") + EnterpriseNameJoin(QStringLiteral("a")) + QStringLiteral(" order by a.REG, a.KODP, ") + order;
}

TLandReport YearReport(const QList<int>& sizes, int year)
{
    TLandReport report;
    report.Sizes = sizes;
    report.Variables << QStringLiteral("Год=%1").arg(year);
    return report;
}

bool SeveralEnterprises(TDM& dm, const QString& kodp)
{
    const std::vector<QVariantList> rows = dm.QueryRows(QStringLiteral("select count(*) from SPISOKALLPRNAME(?)"), {kodp});
    return !rows.empty() && rows.front().value(0).toInt() > 1;
}

std::unique_ptr<TkvIBDataSet> OpenReportRows(TDM& dm, const QString& sql, const QVariantMap& params)
{
    auto rows = std::make_unique<TkvIBDataSet>(&dm.MainDB, &dm.MainTR);
    rows->SelectSQL().SetText(sql);
    for (auto param = params.cbegin(); param != params.cend(); ++param)
        if (TParam* found = rows->Params().FindParam(param.key()))
            found->SetValue(param.value());
    rows->Open();
    return rows;
}

QString Text(const TkvIBDataSet& rows, const char* field)
{
    return rows.FieldByName(QLatin1String(field))->AsString();
}

double Number(const TkvIBDataSet& rows, const char* field)
{
    const TField* column = rows.FieldByName(QLatin1String(field));
    return column->IsNull() ? 0 : column->AsFloat();
}

int Code(const TkvIBDataSet& rows, const char* field)
{
    const TField* column = rows.FieldByName(QLatin1String(field));
    return column->IsNull() ? 0 : column->AsInteger();
}

qlonglong Id(const TkvIBDataSet& rows, const char* field)
{
    return rows.FieldByName(QLatin1String(field))->AsVariant().toLongLong();
}

bool IsSet(const TkvIBDataSet& rows, const char* field)
{
    const TField* column = rows.FieldByName(QLatin1String(field));
    return !column->IsNull() && !column->AsString().isEmpty();
}

QString YearOf(const TkvIBDataSet& rows, const char* field)
{
    const TField* column = rows.FieldByName(QLatin1String(field));
    return column->IsNull() ? QString() : QString::number(DateToQt(column->AsDateTime()).year());
}

QString F1(double value)
{
    return FormatFloatTrimmed(TFloatFormat::ffFixed, 15, 1, value);
}

QString F3(double value)
{
    return FloatToStrF(value, TFloatFormat::ffFixed, 15, 3);
}

QString Fixed1(double value)
{
    return FloatToStrF(value, TFloatFormat::ffFixed, 15, 1);
}

QString RightKindName(int code)
{
    return EntryOf(LandRightKinds(), code);
}

QString CategoryName(int code)
{
    return EntryOf(LandCategories(), code);
}

const QStringList& LitteringNames()
{
    static const QStringList names = {QStringLiteral("нет захламления"), QStringLiteral("слабая"),
                                      QStringLiteral("средняя"), QStringLiteral("сильная"),
                                      QStringLiteral("очень сильная")};
    return names;
}

QString LitteringName(int code)
{
    return EntryAt(LitteringNames(), code);
}

QString ReclamationPurposeName(int code)
{
    static const QStringList names = {QStringLiteral("под пашню"), QStringLiteral("под др.сельхозугодья"),
                                      QStringLiteral("лесные насаждения"), QStringLiteral("водоемы и др.цели")};
    return EntryAt(names, code);
}

bool AcquiredByContract(int rightKind)
{
    return rightKind == 2 || rightKind == 4 || rightKind == 5;
}

QString EncumbranceText(TDM& dm, qlonglong plot)
{
    QStringList items;
    const auto rows = OpenReportRows(dm, QStringLiteral("select * from ZEMOGR where ID1 = :ID order by UCHN"),
                                     {{QStringLiteral("ID"), plot}});
    for (rows->First(); !rows->Eof(); rows->Next()) {
        QString item;
        if (IsSet(*rows, "UCHN"))
            item += Text(*rows, "UCHN") + QStringLiteral(") ");
        if (IsSet(*rows, "PLOSH"))
            item += QStringLiteral("площ. ") + Text(*rows, "PLOSH") + QStringLiteral(" м2. ");
        if (IsSet(*rows, "DAFROM") || IsSet(*rows, "DATO"))
            item += QStringLiteral("Срок действия: ");
        if (IsSet(*rows, "DAFROM"))
            item += QStringLiteral("с ") + Text(*rows, "DAFROM") + QLatin1Char(' ');
        if (IsSet(*rows, "DATO"))
            item += QStringLiteral("по ") + Text(*rows, "DATO") + QLatin1Char(' ');
        items << item + Text(*rows, "OBREM");
    }
    return items.join(QLatin1Char(';') + LineBreak);
}

void AppendPredecessors(TDM& dm, TLandReport& report, qlonglong plot, const QString& name)
{
    const auto predecessors = OpenReportRows(dm, QStringLiteral("select * from ZEMUCHPRED where ID1 = :ID order by ID"),
                                             {{QStringLiteral("ID"), plot}});
    bool first = true;
    for (predecessors->First(); !predecessors->Eof(); predecessors->Next(), first = false) {
        QStringList& row = first ? report.Rows.last() : report.NewRow();
        row[2] = Text(*predecessors, "PREDKAD");
        row[14] = Text(*predecessors, "PREDPLOSH");
        row[3] = Text(*predecessors, "PREDINN");
        row[4] = Text(*predecessors, "PREDNAME");
        row[5] = CategoryName(Code(*predecessors, "KATPRED"));
        row[6] = Text(*predecessors, "SVIDPRED");
        row[13] = name;
    }
}

std::unique_ptr<TkvIBDataSet> OpenReclamationYears(TDM& dm, const TkvIBDataSet& plot, int year)
{
    return OpenReportRows(dm,
                          QStringLiteral("select * from ZEMUCHRECT where ID1 = :ID and YEAR_ >= :YEARNAR and YEAR_ <= :YEAR_ "
                                         "order by YEAR_"),
                          {{QStringLiteral("ID"), Id(plot)},
                           {QStringLiteral("YEARNAR"), Code(plot, "YEARNAR")},
                           {QStringLiteral("YEAR_"), year}});
}

double TopsoilMovedBefore(TDM& dm, qlonglong plot, int stockYear, int year)
{
    const auto moved = OpenReportRows(dm,
                                      QStringLiteral("select sum(GNV(SNATV) - GNV(RECV) - GNV(PLODV) - GNV(DRV)) MOVED from "
                                                     "ZEMUCHRECT where ID1 = :ID and YEAR_ >= :YEARSKLAD and YEAR_ < :YEAR_"),
                                      {{QStringLiteral("ID"), plot},
                                       {QStringLiteral("YEARSKLAD"), stockYear},
                                       {QStringLiteral("YEAR_"), year}});
    return Number(*moved, "MOVED");
}

QString GrantDocumentText(const TkvIBDataSet& plot)
{
    QString text = Text(plot, "KAKRAZ");
    if (IsSet(plot, "NUMRAZ"))
        text += QStringLiteral(" № ") + Text(plot, "NUMRAZ");
    if (IsSet(plot, "DATRAZ"))
        text += QStringLiteral(" от ") + Text(plot, "DATRAZ");
    if (IsSet(plot, "KEMRAZ"))
        text += QStringLiteral(" выдано ") + Text(plot, "KEMRAZ");
    return text.trimmed();
}

QString DegradationText(TDM& dm, qlonglong plot)
{
    return ComputeDegradationGrade(ReadDegradationRows(dm, plot)).Text;
}

TContaminationTexts ContaminationPlotTexts(TDM& dm, const TkvIBDataSet& plot, int year)
{
    const QString kodp = Text(plot, "KODP"), reg = Text(plot, "REG");
    const qlonglong id = Id(plot);
    TContaminationTexts texts;
    texts.Texts[0] = MonitoringSitesText(dm, kodp, reg, id);
    if (!texts.Texts[0].isEmpty())
        texts.Texts[1] = ContaminationText(dm, kodp, reg, year, id);
    texts.Texts[2] = DegradationText(dm, id);
    texts.Texts[3] = LitteringName(Code(plot, "STEPXLAM"));
    texts.Texts[4] = LitteringName(Code(plot, "STEPXLAM1"));
    texts.Texts[5] = LitteringName(Code(plot, "STEPXLAM2"));
    return texts;
}

}   // namespace landuse
