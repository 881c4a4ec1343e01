#include "modules/energy/core/PassportExport.h"

#include "shared/data/MDM.h"

#include "platform/text/TextRoutines.h"

namespace powerdoc {

namespace {

constexpr int ExportBlockNumber = 820;
constexpr int ReportNameSetting = 820010;

QString PassportFilter(const TPassportExportChoice& choice)
{
    QString filter;
    if (!choice.Object.isEmpty())
        filter += QStringLiteral(" and BuildID=") + SqlTextLiteral(choice.Object);
    if (!choice.Passport.isEmpty())
        filter += QStringLiteral(" and ID=") + SqlTextLiteral(choice.Passport);
    return filter;
}

}   // namespace

QString ExportReportName(const TPassportExportChoice& choice)
{
    const QString what = !choice.Object.isEmpty() ? QStringLiteral("Энергопаспорт объекта ") + choice.ObjectName
                                                  : QStringLiteral("Энергопаспорт объектов ") + choice.ShortName;
    return what + QLatin1Char(' ') + choice.PeriodWords;
}

QList<TExportRow> ExportRows(const TPassportExportChoice& choice, const QString& structId)
{
    const QString kodp = SqlTextLiteral(choice.Kodp);
    QString layers;
    if (!structId.isEmpty())
        layers = QStringLiteral("Get_Obj_Layers(1820,") + structId + QStringLiteral(",31,0)");
    else if (!choice.Object.isEmpty())
        layers = QStringLiteral("Get_Obj_Layers(1820,") + choice.Object + QStringLiteral(",11,0)");
    QString objects, joined;
    if (!layers.isEmpty()) {
        objects = joined = QStringLiteral("a, ") + layers + QStringLiteral(" b where a.ID=b.ID");
    } else {
        objects = QStringLiteral("a where a.KODP=") + kodp + QStringLiteral(" and (Typ in (select ID from SPROBJTYP where TASK=1820))");
        joined = QStringLiteral("a, ObjStr b where a.ID=b.ID and b.KODP=") + kodp +
                 QStringLiteral(" and (b.Typ in (select ID from SPROBJTYP where TASK=1820))");
    }
    return {
        {3, QStringLiteral("EN_PASP_BUILD"), QStringLiteral("Select * from EN_PASP_BUILD where KODP=") + kodp + PassportFilter(choice),
         QStringLiteral("1,ID")},
        {4, QStringLiteral("OBJSTR"), QStringLiteral("Select a.* from OBJSTR ") + objects, QStringLiteral("1,ID")},
        {5, QStringLiteral("OBJSTR_STORE"), QStringLiteral("Select a.* from OBJSTR_STORE ") + objects, QStringLiteral("1,ID")},
        {6, QStringLiteral("OBJKOOR"), QStringLiteral("Select a.* from OBJKOOR ") + joined, QStringLiteral("1,ID,NUM")},
        {7, QStringLiteral("OBJ_PAR"), QStringLiteral("Select a.* from OBJ_PAR ") + joined,
         QStringLiteral("1,ID,PARID,TYP,VARIANT,BLKNUM")},
    };
}

void WritePassportExport(const TPassportExportChoice& choice)
{
    const QString name = ExportReportName(choice);
    if (mdm::DM->GetSQL(QStringLiteral("select count(*) from CONST where ID = ?"), {ReportNameSetting}) != QLatin1String("0"))
        mdm::DM->ExecSQL(QStringLiteral("update CONST set VAL = ? where ID = ?"), {name, ReportNameSetting});
    else
        mdm::DM->ExecSQL(QStringLiteral("insert into CONST (ID, TEXT, VAL) values (?, ?, ?)"),
                         {ReportNameSetting, QStringLiteral("Наименование отчета"), name});
    QString structure = QStringLiteral("select STRUCTID from EN_PASP_BUILD where KODP = ?");
    QVariantList params{choice.Kodp};
    if (!choice.Object.isEmpty()) {
        structure += QStringLiteral(" and BUILDID = ?");
        params << choice.Object;
    }
    if (!choice.Passport.isEmpty()) {
        structure += QStringLiteral(" and ID = ?");
        params << choice.Passport;
    }
    for (const TExportRow& row : ExportRows(choice, mdm::DM->GetSQL(structure, params))) {
        if (mdm::DM->GetSQL(QStringLiteral("select count(*) from EXPORTDATA where BLOCK = ? and NUM = ?"), {ExportBlockNumber, row.Num}) !=
            QLatin1String("0"))
            mdm::DM->ExecSQL(QStringLiteral("update EXPORTDATA set QUERY = ? where BLOCK = ? and TASK = 1 and NUM = ?"),
                             {row.Query, ExportBlockNumber, row.Num});
        else
            mdm::DM->ExecSQL(QStringLiteral("insert into EXPORTDATA (BLOCK, NUM, TBL, QUERY, UPD, TASK) values (?, ?, ?, ?, ?, 1)"),
                             {ExportBlockNumber, row.Num, row.Table, row.Query, row.Update});
    }
}

}   // namespace powerdoc
