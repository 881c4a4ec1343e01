#include "modules/climate/core/DM.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"

namespace climate {

TDM* DM = nullptr;
TModuleDataHooks ModuleDataHooks;

TDM::TDM() : PipesData(std::make_unique<TkvIBDataSet>(&MainDB, &MainTR))
{
    UseDottedDates();
    if (!DBName.isEmpty()) {
        Connect();
        MainTR.StartTransaction();
        ReadEnterpriseName();
        MainTR.StartTransaction();
    }
}

void TDM::ReadEnterpriseName()
{
    ExecQuery.Close();
    Run(ExecQuery, QStringLiteral("select NAIP from SPISOK where KODP=?"), {CurKODP});
    PredprName = ExecQuery.Eof() ? QString() : ExecQuery.Fields(0).AsString();
    ExecQuery.Close();
    MainTR.Commit();
}

void CreateDM()
{
    CreateCallDataModule(DM, ModuleDataHooks);
}

void FreeDM()
{
    FreeCallDataModule(DM, ModuleDataHooks);
}

}   // namespace climate
