#include "modules/ecopassport/core/tables/ProductionTables.h"

namespace naturecard {

namespace {

const QString OneEnterprise = QStringLiteral("KODP=:KODP");
const QString EveryEnterprise = QStringLiteral("KODP starting :KODP");

}   // namespace

QString SummarySelect(const QString& select, bool summary)
{
    QString text = select;
    return summary ? text.replace(OneEnterprise, EveryEnterprise) : text.replace(EveryEnterprise, OneEnterprise);
}

// TABLE41 has no KP: the rows go in the order of their production code KPP.
QString Table41Select(bool summary)
{
    return SummarySelect(QStringLiteral("select * from TABLE41 WHERE KODP=:KODP AND REG starting :REG and "
                                        "GetNumValue(GOD)<=:YEAR_ order by KPP"),
                         summary);
}

QString Table42Select(bool summary)
{
    return SummarySelect(QStringLiteral("select * from TABLE42 where KODP=:KODP AND REG starting :REG and Year_=:YEAR_ order by nz"),
                         summary);
}

bool EquipmentUnderOperations(const QVariant& inclTo)
{
    return inclTo.isValid() && !inclTo.isNull() && inclTo.toInt() == 1;
}

int SwitchedInclTo(const QVariant& inclTo)
{
    return EquipmentUnderOperations(inclTo) ? 0 : 1;
}

QString Table43Select(bool summary)
{
    return SummarySelect(QStringLiteral("select * from TABLE43 WHERE KODP=:KODP AND REG starting :REG and YEAR_=:YEAR_ order by NZ,IN_"),
                         summary);
}

QList<TEquipmentQuantity> EquipmentQuantities()
{
    return {{QStringLiteral("Объем"), QStringLiteral("VOL"), QStringLiteral("KEIV"), QStringLiteral("NKEIV"),
             QStringLiteral("Единица измерения (объем)")},
            {QStringLiteral("Мощность"), QStringLiteral("POW"), QStringLiteral("KEIP"), QStringLiteral("NKEIP"),
             QStringLiteral("Единица измерения (мощность)")},
            {QStringLiteral("Производительность"), QStringLiteral("CAP"), QStringLiteral("KEIC"), QStringLiteral("NKEIC"),
             QStringLiteral("Единица измерения (производительность)")}};
}

QString RefillQuestion()
{
    return QStringLiteral("Заполнить таблицу заново?\r\nВнимание! Все ранее занесенные данные будут удалены!");
}

QString Table44Select(bool summary)
{
    return SummarySelect(QStringLiteral("select * from TABLE44 WHERE KODP=:KODP AND REG starting :REG and YEAR_=:YEAR_ order by NZ,IN_"),
                         summary);
}

QList<TBathList> BathLists()
{
    return {{QStringLiteral("PRIM"), 20, {QStringLiteral("технологическая"), QStringLiteral("промывочная")}},
            {QStringLiteral("PERSBR"), 0, {QStringLiteral("год"), QStringLiteral("сутки"), QStringLiteral("час")}},
            {QStringLiteral("MET"), 10, {QStringLiteral("электрохимический"), QStringLiteral("химический")}},
            {QStringLiteral("SCHEMA_"), 30, {QStringLiteral("каскадная"), QStringLiteral("прямоточная"), QStringLiteral("противоточная")}},
            {QStringLiteral("SPOSOB"), 40,
             {QStringLiteral("окунание"), QStringLiteral("орошение"), QStringLiteral("полив"), QStringLiteral("разбрызгивание")}},
            {QStringLiteral("ZADEZ"), 50, {QStringLiteral("проточный"), QStringLiteral("непроточный")}}};
}

int BathListIndex(const TBathList& list, const QVariant& code)
{
    if (!code.isValid() || code.isNull())
        return -1;
    const int index = code.toInt() - list.Offset - 1;
    return index >= 0 && index < list.Items.size() ? index : -1;
}

bool IsTechnologicalBath(const QVariant& application)
{
    return application.isValid() && !application.isNull() && application.toInt() == 21;
}

QStringList BathColumnsCleared(const QVariant& application)
{
    if (IsTechnologicalBath(application))
        return {QStringLiteral("SCHEMA_"), QStringLiteral("SPOSOB"), QStringLiteral("ZADEZ")};
    if (application.isValid() && !application.isNull() && application.toInt() == 22)
        return {QStringLiteral("MET")};
    return {};
}

QString Table45Select(bool summary)
{
    return SummarySelect(QStringLiteral("select * from TABLE45 WHERE KODP=:KODP AND REG starting :REG and YEAR_=:YEAR_ order by NZ,KP"),
                         summary);
}

QString CopyMaterialStatement()
{
    return QStringLiteral("insert into TABLE45L1 (ID, ID45, KOB, GOST, NAMEGOST, KL_OP) "
                          "select ?, ID45, KOB, GOST, NAMEGOST, KL_OP from TABLE45L1 where ID = ?");
}

QString Table46Select()
{
    return QStringLiteral("select * from TABLE46 WHERE KODP=:KODP AND REG starting :REG and YEAR_=:YEAR_ order by NOB,NMBOB");
}

QString CropPickerFilter()
{
    return QStringLiteral("kod>=970000 and kod<980000");
}

QString CopyObjectStatement()
{
    return QStringLiteral("insert into TABLE46 (ID, REG, KODP, YEAR_, NOB, NMBOB, FAREA) "
                          "select ?, REG, KODP, YEAR_, NOB, NMBOB, FAREA from TABLE46 where ID = ?");
}

// The soil type travels as its code KTP: its name TP comes from the soil classifier.
QString CopyCropStatement()
{
    return QStringLiteral("insert into TABLE46L1 (ID, ID46, KOD, MS, KTP, GUM, PH, NOPG1, NOPG2, NOPG3, OPG, NAMEP, DOZAP, IOR, NP, "
                          "AREA1, AREA2, AREA3, PRODP, PRODF) "
                          "select ?, ID46, KOD, MS, KTP, GUM, PH, NOPG1, NOPG2, NOPG3, OPG, NAMEP, DOZAP, IOR, NP, "
                          "AREA1, AREA2, AREA3, PRODP, PRODF from TABLE46L1 where ID = ?");
}

QString Table47Select()
{
    return QStringLiteral("select * from TABLE47 WHERE KODP=:KODP AND REG starting :REG and YEAR_=:YEAR_ order by NAME");
}

QString CopySoilPollutionStatement()
{
    return QStringLiteral("insert into TABLE47 (ID, REG, KODP, YEAR_, KZP) select ?, REG, KODP, YEAR_, KZP from TABLE47 where ID = ?");
}

}   // namespace naturecard
