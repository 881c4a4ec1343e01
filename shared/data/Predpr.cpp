#include "shared/data/Predpr.h"

#include "shared/data/TabUtil.h"
#include "shared/data/kvIBDataSet.h"

namespace {

QString Text(TDataSet& dataSet, const QString& fieldName)
{
    return dataSet.FieldByName(fieldName)->AsString();
}

QString CategoryTextOf(int category)
{
    static const char* const texts[] = {"", "  I", " II", " III", " IV"};
    return QString::fromLatin1(texts[category]);
}

}

void TAddress::Load(const QString& code, int kind)
{
    NuCode = code;
    Kind = kind;
    std::unique_ptr<TkvIBDataSet> dataSet;
    OpenTab(QStringLiteral("select ADDRESS, CITY, APARTMENT, CODE, CORPUS, HOUSE, OKATO, OKTMO, POSTCODE, "
                           "RAYON, REGION, STREET, VILLAGE from ADDRESSES where NUCODE = :NUCODE and ID = :ID"),
            QString(), dataSet, {code, kind});
    if (dataSet && !dataSet->Eof()) {
        ADDRESS = Text(*dataSet, QStringLiteral("ADDRESS"));
        CITY = Text(*dataSet, QStringLiteral("CITY"));
        APARTMENT = Text(*dataSet, QStringLiteral("APARTMENT"));
        CODE = Text(*dataSet, QStringLiteral("CODE"));
        CORPUS = Text(*dataSet, QStringLiteral("CORPUS"));
        HOUSE = Text(*dataSet, QStringLiteral("HOUSE"));
        OKATO = Text(*dataSet, QStringLiteral("OKATO"));
        OKTMO = Text(*dataSet, QStringLiteral("OKTMO"));
        POSTCODE = Text(*dataSet, QStringLiteral("POSTCODE"));
        RAYON = Text(*dataSet, QStringLiteral("RAYON"));
        REGION = Text(*dataSet, QStringLiteral("REGION"));
        STREET = Text(*dataSet, QStringLiteral("STREET"));
        VILLAGE = Text(*dataSet, QStringLiteral("VILLAGE"));
    }
    CloseTab(dataSet);
}

TPredpr::TPredpr(const QString& code) : TPredpr(code, QStringList())
{
}

TPredpr::TPredpr(const QString& code, const QStringList& lineage) : KOD(code)
{
    Load(lineage);
}

void TPredpr::Load(const QStringList& lineage)
{
    std::unique_ptr<TkvIBDataSet> dataSet;
    OpenTab(QStringLiteral("select PNAZ, SNAZ, OKOH1, OK29, TERRITORY, OKPO, INN, REGR, OWNERID "
                           "from B0002 where KOD = :KOD"),
            QString(), dataSet, {KOD});
    QString ownerCode;
    if (dataSet && !dataSet->Eof()) {
        PNAZ = Text(*dataSet, QStringLiteral("PNAZ"));
        SNAZ = Text(*dataSet, QStringLiteral("SNAZ"));
        OKOH1 = Text(*dataSet, QStringLiteral("OKOH1"));
        OK29 = Text(*dataSet, QStringLiteral("OK29"));
        TERRITORY = Text(*dataSet, QStringLiteral("TERRITORY"));
        OKPO = Text(*dataSet, QStringLiteral("OKPO"));
        INN = Text(*dataSet, QStringLiteral("INN"));
        REGR = Text(*dataSet, QStringLiteral("REGR"));
        ownerCode = Text(*dataSet, QStringLiteral("OWNERID"));
    }
    const QStringList chain = lineage + QStringList{KOD};
    if (!ownerCode.isEmpty() && !chain.contains(ownerCode))
        Owner.reset(new TPredpr(ownerCode, chain));

    OpenTab(QStringLiteral("select KOD from B0002 where OWNERID = :KOD"), QString(), dataSet, {KOD});
    for (; dataSet && !dataSet->Eof(); dataSet->Next()) {
        if (!Children)
            Children.emplace();
        Children->append(Text(*dataSet, QStringLiteral("KOD")));
    }
    CloseTab(dataSet);

    if (!KOD.isEmpty()) {
        const int id = GetIntSQL(QStringLiteral("select min(ID) from NU_ATTR where CODE = :CODE and ID between 14 and 17"),
                                 0, {KOD});
        Category = id > 0 ? id - 13 : 0;
        CategoryText = CategoryTextOf(Category);
    }

    Address2.Load(KOD, 2);
    Address0.Load(KOD, 0);
    Address1.Load(KOD, 1);
}
