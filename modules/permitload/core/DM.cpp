/*
 * Opens the loader's database connection and keeps the one data module that the rest of the loader
 * reaches through DM. Without a database path the object is created unconnected. CreateDM has to
 * run before DM is used, and calling it again keeps the existing module.
 */
#include "modules/permitload/core/DM.h"

#include "shared/data/ModuleSettings.h"

namespace permitload {

TDM* DM = nullptr;
QString EnterpriseShortName;

TDM::TDM()
{
    FormatSettings().DateSeparator = QLatin1Char('.');
    FormatSettings().ShortDateFormat = QStringLiteral("dd.mm.yyyy");
    FormatSettings().LongDateFormat = QStringLiteral("dd.mm.yyyy");
    if (!DBName.isEmpty()) {
        Connect();
        MainTR.StartTransaction();
        LoadEnterpriseShortName();
        // LoadEnterpriseShortName ends the first transaction with its commit, so a second one is
        // started for the statements that follow.
        MainTR.StartTransaction();
    }
}

TDM::~TDM()
{
    try {
        if (MainTR.InTransaction())
            MainTR.Rollback();
        MainDB.Close();
    } catch (...) {
        // a connection that is gone already needs no closing
    }
}

QString TDM::NewIdText()
{
    return GetSqlValue(QStringLiteral("select ID from GENID"));
}

// The commit covers everything pending in MainTR, not only this read, so a caller with open work
// must expect it to be stored and start a new transaction afterwards.
void TDM::LoadEnterpriseShortName()
{
    EnterpriseShortName = GetSqlValue(QStringLiteral("select SNAZ from B0002 where KOD=?"), {CurKODP});
    MainTR.Commit();
}

QString TDM::GetRegionFullName(const QString& regionCode)
{
    return GetSqlValue(QStringLiteral("select NAME from FULLNAMEREG(:pKR)"), {regionCode});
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

}   // namespace permitload
