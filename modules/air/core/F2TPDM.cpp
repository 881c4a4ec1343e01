/*
 * Keeps the six queries of the form and lends them by pointer to the report builder and the
 * checks. The constructor only sets the SQL texts, so Open has to run before either consumer can
 * read rows. The structures handed out point at members and are valid only while this object
 * lives.
 */
#include "modules/air/core/F2TPDM.h"

#include "modules/air/core/DM.h"
#include "modules/air/core/DM2.h"

#include "platform/data/Params.h"

TF2TPDM::TF2TPDM(int kind)
    : Kind(kind), B0002(&DM->MainDB, &DM->MainTR), R1Table(&DM->MainDB, &DM->MainTR),
      R2Table(&DM->MainDB, &DM->MainTR), R3Table(&DM->MainDB, &DM->MainTR), R4Table(&DM->MainDB, &DM->MainTR),
      R5Table(&DM->MainDB, &DM->MainTR)
{
    B0002.SelectSQL().SetText(QStringLiteral("select * from b0002 where kod=:KODP"));
    R1Table.SelectSQL().SetText(QStringLiteral("select * from f2tpr1s(:YEAR_,:KODP,:REG) order by ca"));
    R2Table.SelectSQL().SetText(QStringLiteral("select *  from f2tpr2s(:YEAR_,:KODP,:REG,:STAT) order by c1"));
    R3Table.SelectSQL().SetText(QStringLiteral("select * from f2tpr3s(:YEAR_,:KODP,:REG) order by ca"));
    R4Table.SelectSQL().SetText(QStringLiteral("select * from f2tpr4s(:YEAR_,:KODP,:REG) order by c1"));
    R5Table.SelectSQL().SetText(QStringLiteral("select * from f2tpr5s(:YEAR_,:KODP,:REG) order by ca"));
}

void TF2TPDM::Open()
{
    for (TkvIBDataSet* dataSet : {&B0002, &R1Table, &R2Table, &R3Table, &R4Table, &R5Table}) {
        dataSet->Close();
        BindF2tpContext(dataSet);
        TParams& params = dataSet->Params();
        // Only the query of section 2 names STAT; for the others the lookup gives null and nothing
        // is set.
        if (TParam* stat = params.FindParam(QStringLiteral("STAT")))
            stat->SetAsInteger(Kind == 1 ? 1 : 0);
        dataSet->Open();
    }
}

TF2tpPrintSections TF2TPDM::PrintSections()
{
    return {&B0002, &R1Table, &R2Table, &R3Table, &R4Table, &R5Table};
}

TF2tpSections TF2TPDM::CheckSections()
{
    // Section 4 is left out because no control relation reads it.
    return {&B0002, &R1Table, &R2Table, &R3Table, &R5Table};
}
