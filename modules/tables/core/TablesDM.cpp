#include "modules/tables/core/TablesDM.h"

#include "modules/tables/core/TablesState.h"

#include "shared/data/KLObj.h"
#include "shared/data/ModuleSettings.h"

#include "platform/data/Params.h"
#include "platform/host/PluginExports.h"
#include "platform/host/WindowHandle.h"

namespace tables {

TDM* DM = nullptr;
TModuleDataHooks ReportEngineHooks;

namespace {

int UseCount = 0;

}   // namespace

TDM::TDM()
{
    for (TkvIBDataSet* dataSet : {&DS1, &DS2, &DS3, &DS4, &DS5})
        dataSet->ForcedRefresh = true;
}

TDM::~TDM()
{
    if (librariesBound_) {
        catlib_.reset();
        if (watchpost_) {
            if (auto setHandle = LibraryFunction<SetHandleFunc>(watchpost_, "SetHandle"))
                setHandle(nullptr);
            FreeLibraryHandle(watchpost_);
        }
        if (ReportEngineHooks.Releasing)
            ReportEngineHooks.Releasing();
    }
}

QString TDM::GetSQL(const QString& sql, const QVariantList& params)
{
    QString text;
    GetQuerySQL(sql, text, params);
    return text;
}

void TDM::EndLastUse()
{
    if (MainTR.InTransaction())
        MainTR.Rollback();
    MainDB.Close();
}

void TDM::PostAndCommit(TDataSet* dataSet, bool commit)
{
    if (dataSet && dataSet->Active() && (dataSet->State() == dsEdit || dataSet->State() == dsInsert))
        dataSet->Post();
    if (commit && MainTR.InTransaction())
        MainTR.CommitRetaining();
}

void TDM::BindLibraries(bool withWatchpost)
{
    if (librariesBound_)
        return;
    librariesBound_ = true;
    catlib_ = std::make_unique<TKLObj>();
    if (!catlib_->Handle()) {
        catlib_.reset();
        return;
    }
    if (ReportEngineHooks.Opened)
        ReportEngineHooks.Opened();
    if (!withWatchpost)
        return;
    watchpost_ = LoadLibraryFrom(GetProgramFolder(), QStringLiteral("watchpost.dll"));
    if (watchpost_)
        if (auto setHandle = LibraryFunction<SetHandleFunc>(watchpost_, "SetHandle"))
            setHandle(ApplicationWindow());
}

void TDM::ReadTaskList()
{
    TaskList.clear();
    TaskFiles.clear();
    for (const QVariantList& row : QueryRows(QStringLiteral(
             "select KOD, TYPETASK, SHOWTREE, CANOPER, NAME, HLPFILE, NORMFILE from EKOTAB order by KOD"))) {
        const auto digit = [](const QVariant& value) { return value.toString().left(1).leftJustified(1, QLatin1Char(' ')); };
        TaskList << row.at(0).toString() + QLatin1Char('=') + digit(row.at(1)) + digit(row.at(2)) + digit(row.at(3)) +
                        row.at(4).toString();
        TaskFiles << row.at(5).toString() + QLatin1Char(';') + row.at(6).toString();
    }
}

void OpenTablesData(const QString& user, const QString& password, const QString& database, bool withWatchpost)
{
    if (DM && UseCount > 0) {
        ++UseCount;
        return;
    }
    DBName = database;
    DBUser = user;
    DBPassword = password;
    auto created = std::make_unique<TDM>();
    created->Connect();
    created->MainTR.StartTransaction();
    DM = created.release();
    UseCount = 1;
    try {
        DM->BindLibraries(withWatchpost);
        if (!withWatchpost && DM->Catlib())
            DM->ReadTaskList();
    } catch (...) {
        CloseTablesData();
        throw;
    }
}

void CloseTablesData()
{
    if (UseCount > 0)
        --UseCount;
    if (UseCount > 0 || !DM)
        return;
    std::unique_ptr<TDM> releasing(DM);
    DM = nullptr;
    releasing->EndLastUse();
}

bool TablesDataOpen()
{
    return DM != nullptr;
}

void PrepareWithKeys(TkvIBDataSet& dataSet, const QString& sql, const TKeyValues& keys)
{
    dataSet.Close();
    dataSet.SelectSQL().SetText(sql);
    const auto bind = [&](const char* name, const QVariant& value) {
        if (TParam* param = FindQueryParam(&dataSet, QLatin1String(name)))
            param->SetValue(value);
    };
    bind("KODP", keys.Kodp);
    bind("REG", keys.Region);
    bind("YEAR_", keys.Year);
    if (keys.Per)
        bind("PER", *keys.Per);
    if (keys.Nkv)
        bind("NKV", *keys.Nkv);
}

}   // namespace tables
