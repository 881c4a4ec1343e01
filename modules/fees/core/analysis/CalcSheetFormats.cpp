#include "modules/fees/core/analysis/CalcSheetFormats.h"

#include "modules/fees/core/DM.h"

namespace feecalc {

std::vector<std::pair<int, QString>> CalcFormatNames()
{
    std::vector<std::pair<int, QString>> names;
    for (const QVariantList& format :
         DM->QueryRows(QStringLiteral("select ID, NAME from PAYMENT_XLS_FORMATS where ID > 0 and ID < 100 order by ID")))
        names.emplace_back(format.value(0).toInt(), format.value(1).toString());
    return names;
}

int NextCalcFormatId()
{
    const int next =
        DM->QueryFirstValue(QStringLiteral("select coalesce(max(ID), 0) + 1 from PAYMENT_XLS_FORMATS where ID > 0 and "
                                           "ID < 100"))
            .toInt();
    return next > LastCalcFormat ? 0 : next;
}

bool CalcFormatRulesEditable(int format)
{
    return format != 1 && format != 2;
}

bool CalcFormatHasRules(int format)
{
    return DM->QueryFirstValue(QStringLiteral("select count(*) from PAYMENT_XLS_RULES where IDM = :pIDM"), {format}).toInt() >
           0;
}

void FillCalcFormatFromDefault(int format)
{
    DM->ExecSqlText(QStringLiteral("delete from PAYMENT_XLS_RULES where IDM = :pIDM"), {format});
    DM->ExecSqlText(QStringLiteral("insert into PAYMENT_XLS_RULES (ID, IDM, \"MODE\", WORKSHEET, \"ROW\", COL, NAME, "
                                   "SIGN_NAME, FIELD, STEP, CNT) select ID, :pIDM, \"MODE\", WORKSHEET, \"ROW\", COL, "
                                   "NAME, SIGN_NAME, FIELD, STEP, CNT from PAYMENT_XLS_RULES where IDM = :pDEFAULT"),
                    {format, DefaultCalcFormat});
}

QString CalcRuleModeName(int mode)
{
    switch (mode) {
    case 1: return QStringLiteral("Признак");
    case 2: return QStringLiteral("Период");
    case 3: return QStringLiteral("Тит. лист");
    case 4: return QStringLiteral("Расчет");
    default: return QString();
    }
}

}   // namespace feecalc
