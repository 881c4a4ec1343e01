/*
 * Builds the car-park report from the stored rows. The window supplies the calculation ID, the
 * scheme, the source captions and the current object, while input and results are read again from
 * the TABAVT tables. Every sheet after the title follows the same order: clear the numbered data
 * sets, attach freshly opened ones, then add the template that reads them. The scheme decides
 * which query stands under which number and whether the groups of one object or of every object
 * are printed.
 */
#include "modules/methods/ui/AVTReport.h"

#include "modules/methods/core/MDM.h"
#include "modules/methods/ui/AVTF.h"
#include "modules/methods/ui/MethodReport.h"
#include "modules/methods/ui/SummaryPrints.h"

#include "platform/ui/DBEdit.h"

namespace methodbook {

namespace {

// The group's input repeats on each of its pollutant rows; through the left join a group without
// results still yields one row, with empty pollutant columns. KF is given only where KONT exceeds
// 1.
const QString GroupPollutants = QStringLiteral(
    "select a.id, a.idss, a.nom, a.idk, a.nakat, a.idbc, a.nagod, a.nachar, a.nakont, a.mara, a.vrt, a.vrp, a.vrx, a.kol, "
    "a.kolt, a.kolp, a.kolx, a.lpt1, a.lpt2, a.lpvn, a.sredt, a.sredp, a.sredx, a.maxvn, a.kntr, a.nakntr, a.nadbc, "
    "b.KDZV, b.NAMEZV, b.UDPROGT, nullif(b.UDPROGP, 0) UDPROGP, b.UDPROGX, b.UDPROBT, nullif(b.UDPROBP, 0) UDPROBP, "
    "b.UDPROBX, b.UDXOL, iif(a.kont > 1, b.KF, null) KF, b.MOST, b.MOG1T, b.MOG1P, b.MOG1X, b.MOG2T, b.MOG2P, b.MOG2X, "
    "b.MOG1, b.MOG2, b.MOG3, b.MOGG, b.KFNT2, b.KFNT1 "
    "from TABAVT2 a left join TABAVT3 b ON a.idss=b.idss where a.idss=:IDSS order by a.nom, a.id, a.idk, a.mara, b.kdzv");
const QString GroupMonths = QStringLiteral("select * from TABAVT4 where  IDSS=:IDSS order by MES");
const QString GroupResults = QStringLiteral(
    "select a.id,a.idss,b.KDZV,b.NAMEZV,b.MOST,b.MOG1T,b.MOG1P,b.MOG1X,b.MOG2T,b.MOG2P,b.MOG2X,nullif(b.MOG1, 0) MOG1,"
    "nullif(b.MOG2, 0) MOG2,nullif(b.MOG3, 0) MOG3,nullif(b.MOGG, 0) MOGG,b.KPAND1,b.KPAND2 "
    "from TABAVT2 a left join TABAVT3 b ON a.idss=b.idss where a.idss=:IDSS order by a.id, a.idk, a.mara, b.kdzv");
const QString GroupDrive = QStringLiteral(
    "select a.id, a.idss, b.KDZV, b.NAMEZV, b.MOSVN, nullif(b.MOGTVN, 0) MOGTVN, nullif(b.MOGPVN, 0) MOGPVN, "
    "nullif(b.MOGXVN, 0) MOGXVN, nullif(b.MOGGVN, 0) MOGGVN "
    "from TABAVT2 a left join TABAVT3 b ON a.idss=b.idss where a.idss=:IDSS order by a.id, a.idk, a.mara, b.kdzv");
// The left join to KLZAV keeps an oxide in the table even when its code has no name there.
const QString NitrogenOxides = QStringLiteral(
    "select %1 kdzv, a.ss mos, a.sy mog, b.namek namezv from calc_pollutant a left join klzav b on a.code=b.kdzv "
    "where a.id=:ID and (a.code=301 or  a.code=304) order by a.code").arg(PollutantCodeSql(QStringLiteral("a.code")));

// One row per pollutant, summed over the calculation. Both markers are filled by a single arg
// call, so %1 takes the sums and %2 the code expression, whatever their order in the text.
QString totals(bool withDrive)
{
    return QStringLiteral("select %2 KDZV,NAMEZV,%1  from TABAVT3 where ID = :ID group by KDZV, NAMEZV order by KDZV")
        .arg(withDrive ? QStringLiteral("sum(gnv(MOST)+gnv(MOSVN)) MOS,sum(gnv(MOGG)+gnv(MOGGVN)) MOG")
                       : QStringLiteral("sum(MOST) MOS,sum(MOGG) MOG"),
             PollutantCodeSql(QStringLiteral("KDZV")));
}

// Looks the edit up by its object name; when the window has no such edit, the variable is printed
// empty.
QString sourceText(const QWidget& window, const char* name)
{
    auto* edit = window.findChild<TDBEdit*>(QLatin1String(name));
    return edit ? edit->text() : QString();
}

}   // namespace

void PrintCarParkReport(TAVTF& window)
{
    // The data sets stay open until the report is freed.
    std::vector<std::unique_ptr<TkvIBDataSet>> dataSets;
    // Each query here has exactly one parameter, so the value is set by position. The vector holds
    // pointers, so its growth does not move data sets already handed to the report.
    const auto open = [&dataSets](const QString& sql, const QVariant& param) {
        dataSets.push_back(std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR));
        TkvIBDataSet* dataSet = dataSets.back().get();
        dataSet->SelectSQL().SetText(sql);
        dataSet->Params()[0].SetValue(param);
        dataSet->Open();
        return dataSet;
    };
    const QVariant id = QVariant::fromValue<qlonglong>(window.CalculationId());
    const int scheme = window.Scheme();
    const QVariant ids = window.Row->FieldByName(QStringLiteral("IDS"))->AsVariant();
    PrintMethodReport([&](TMethodReport& report) {
        report.SourceVars(window);
        report.Var(QStringLiteral("NTEXPR"), sourceText(window, "NizEdit1"));
        report.Var(QStringLiteral("NVID"), sourceText(window, "IstEdit"));
        const auto calculation = [&] { return open(QStringLiteral("select * from TABAVT1 where ID = :ID"), id); };
        report.AddDataSet(calculation(), 1);
        // Number 4 depends on the scheme: the drive in scheme 4, the ordinary results otherwise.
        // Scheme 2 needs both, so its drive goes under number 5.
        const auto groupSheet = [&](const QVariant& group, const QString& name) {
            report.ClearDataSets();
            report.AddDataSet(calculation(), 1);
            report.AddDataSet(open(GroupPollutants, group), 2);
            report.AddDataSet(open(GroupMonths, group), 3);
            report.AddDataSet(open(scheme == 4 ? GroupDrive : GroupResults, group), 4);
            if (scheme == 2)
                report.AddDataSet(open(GroupDrive, group), 5);
            report.Template(name);
        };
        const auto groupsOf = [&](int object) {
            return window.Data.Select(QStringLiteral("select IDSS from TABAVT2 where  IDS=:IDS and NOM=:NOM order by NOM, IDK"),
                                      {ids, object});
        };
        // Schemes 1, 3 and 4 print the groups of the object that is current in the window; scheme
        // 2 ignores this and walks through the objects in TABAVT12.
        const int object = static_cast<int>(TAVTF::Of(*window.Objects, "NOM"));
        if (scheme == 2) {
            report.Template(QStringLiteral("AVTP2.dbr"));
            for (const auto& row : window.Data.Select(QStringLiteral("select NOM from TABAVT12 where IDS = :IDS order by NOM"), {ids}))
                for (const auto& group : groupsOf(row.value(QStringLiteral("NOM")).toInt()))
                    groupSheet(group.value(QStringLiteral("IDSS")), QStringLiteral("AVTP21.dbr"));
        } else if (scheme >= 1 && scheme <= 4) {
            report.Template(QStringLiteral("AVTP%1.dbr").arg(scheme));
            for (const auto& group : groupsOf(object))
                groupSheet(group.value(QStringLiteral("IDSS")), QStringLiteral("AVTP%11.dbr").arg(scheme));
        }
        report.ClearDataSets();
        // Schemes 1 and 3 have no internal drive, so only there are the drive columns left out of
        // the sums.
        report.AddDataSet(open(totals(scheme != 1 && scheme != 3), id), 1);
        report.Template(QStringLiteral("AVTP_IT.dbr"));
        // the nitrogen oxides under the totals, a table of their own: rows of two data sets in one
        // template would print side by side, one of each in turn
        report.ClearDataSets();
        report.AddDataSet(open(NitrogenOxides, id), 1);
        report.Template(QStringLiteral("AVTP_IT2.dbr"));
    });
}

}   // namespace methodbook
