#include "modules/pipes/core/DM.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/TabUtil.h"

namespace pipes {

TDM* DM = nullptr;

TDM::TDM()
{
    FormatSettings().DateSeparator = QLatin1Char('.');
    FormatSettings().ShortDateFormat = QStringLiteral("dd.mm.yyyy");
    FormatSettings().LongDateFormat = QStringLiteral("dd.mm.yyyy");
    if (!DBName.isEmpty()) {
        Connect();
        MainTR.StartTransaction();
        LoadEnterpriseName();
        MainTR.StartTransaction();
    }
}

void TDM::LoadEnterpriseName()
{
    ExecQuery.Close();
    Run(ExecQuery, QStringLiteral("select NAIP from SPISOK where KODP=?"), {CurKODP});
    PredprName = ExecQuery.Eof() ? QString() : ExecQuery.Fields(0).AsString();
    ExecQuery.Close();
    MainTR.Commit();
}

QString TDM::GetEnterpriseShortName(const QString& code)
{
    const auto rows = GetRows(QStringLiteral("select SNAZ from B0002 where KOD=?"), {code});
    if (rows.empty() || rows.front().value(0).isNull())
        return QStringLiteral("неизвестное предприятие");
    return rows.front().value(0).toString();
}

QString TDM::GetTopAncestorId(const QString& id)
{
    QString top;
    QString current = id;
    for (int steps = 0; !current.isEmpty() && current != QLatin1String("0") && steps < TreeWalkLimit; ++steps) {
        top = current;
        current = GetSqlValue(QStringLiteral("select IDM from B3009 where ID=?"), {current});
    }
    return top;
}

void CreateDM()
{
    if (!DM)
        DM = new TDM;
}

void FreeDM()
{
    delete DM;
    DM = nullptr;
}

void TDM::CreateRecordFromObject(const QString& id)
{
    if (GetSqlValue(QStringLiteral("select ID from HELDRA_FAILURE where ID=?"), {id}) == id)
        return;
    // the object's number becomes the calculation's number only when it reads as one
    ExecSql(QStringLiteral("insert into HELDRA_FAILURE (ID, FDATE, KODP, REG, COUNT_NMB, NOTE) "
                           "select ID, DRASCH, KODP, REG, iif(char_length(NRASCH) between 1 and 9 and NRASCH similar to '[0-9]+', "
                           "cast(NRASCH as integer), null), NAIM from USH_OBJ where ID=?"),
            {id});
}

}   // namespace pipes
