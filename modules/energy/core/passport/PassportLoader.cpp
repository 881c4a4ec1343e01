/*
 * Moves a parsed passport into the database in stages, each needing keys from the one before:
 * EnterpriseCardLines gives the text for creating an enterprise, WriteEnterpriseDetails completes
 * it by its code, CreateBuilding returns the building's ID, and CreatePassport adds the variant
 * number that LoadPassportParameters writes under. Nothing is kept here between stages; the caller
 * carries the keys, and the common state is the mdm::DM connection. The agreement functions only
 * compare strings and touch no table.
 */
#include "modules/energy/core/passport/PassportLoader.h"

#include "modules/energy/core/ObjectTree.h"

#include "shared/data/MDM.h"
#include "shared/data/SprObjPar.h"

#include "platform/text/Convert.h"

namespace powerdoc {

namespace {

// Used both when storing a value and in the TYP filter of the mapping query, so a parameter is
// looked up and written under the same object type.
constexpr int BuildingType = 1;
// Its values are told apart by block numbers from 1, while the other parameters written here use
// block 0.
constexpr int AddressParameter = 10;
// The value columns Val, Val1 and Val2 by their index from 0 in the mapping; the object parameter
// routines count them from 1.
constexpr int ValColumn = 1;

// A place carries its name as the element's own text and its code as a part named Code, which
// PlaceCode reads.
QString Name(const TXMLNode& address, const char* place)
{
    return address.Child(QLatin1String(place)).Content();
}

// A missing part still leaves its blank: "A", "" and "C" give "A", two blanks, "C".
QString PersonName(const TXMLNode& person)
{
    return QStringList{person.Text(QStringLiteral("FirstName")), person.Text(QStringLiteral("MiddleName")),
                       person.Text(QStringLiteral("SecondName"))}
        .join(QLatin1Char(' '));
}

// Updates the enterprise's person of that position, or adds one.
void WritePerson(const QString& code, int position, const TXMLNode& person)
{
    const QString id = mdm::DM->GetSQL(QStringLiteral("select ID from SPRDOLJ where KODP=? and KODD=?"), {code, position});
    if (!id.isEmpty()) {
        // The row is addressed by the ID just found, so its enterprise and position code stay and
        // only the name and the position's title change.
        mdm::DM->ExecSQL(QStringLiteral("update SPRDOLJ set FIO=?, NDOLJ=? where ID=?"),
                         {PersonName(person), person.Text(QStringLiteral("Position")), id});
        return;
    }
    mdm::DM->ExecSQL(QStringLiteral("insert into SPRDOLJ (ID, KODP, KODD, FIO, NDOLJ) values (?, ?, ?, ?, ?)"),
                     {mdm::DM->NewId(), code, position, PersonName(person), person.Text(QStringLiteral("Position"))});
}

void WriteAddressParameter(const QString& building, int variant, const TXMLNode& address)
{
    const QStringList blocks = AddressParameterBlocks(address);
    // Blocks count from 1 and the list from 0, so block 4 takes blocks[3], the city code. An
    // absent field is passed on as empty text, which keeps the later blocks in place.
    for (int block = 1; block <= blocks.size(); ++block)
        SetObjParValue(building, BuildingType, AddressParameter, block, variant, ValColumn, blocks[block - 1]);
}

}   // namespace

// Lower-casing has to come first, since Latin capitals lie below code 97 and would be dropped.
// "Ул. Мира, 5" becomes "улмира5". The test is by code alone, so a character such as « also stays.
QString NormalisedText(const QString& text)
{
    QString kept;
    for (const QChar c : text.toLower())
        if (c.isDigit() || c.unicode() > 96)
            kept += c;
    return kept;
}

TAgreement Agreement(const QString& documentValue, const QString& databaseValue, bool agree)
{
    // Two empty values compare equal but do not count as agreement; they fall through to Missing.
    // An empty document value against a filled database value gives Differs.
    if (agree && !documentValue.isEmpty())
        return TAgreement::Agrees;
    return databaseValue.isEmpty() ? TAgreement::Missing : TAgreement::Differs;
}

// Blanks and punctuation still count here: "12-34" and "12 34" differ, while NormalisedAgreement
// takes them as equal.
TAgreement UpperAgreement(const QString& documentValue, const QString& databaseValue)
{
    return Agreement(documentValue, databaseValue, documentValue.toUpper() == databaseValue.toUpper());
}

TAgreement NormalisedAgreement(const QString& documentValue, const QString& databaseValue)
{
    return Agreement(documentValue, databaseValue, NormalisedText(documentValue) == NormalisedText(databaseValue));
}

TXMLNode FirstDepartment(const TXMLNode& passport)
{
    return passport.List(QStringLiteral("DepartmentData")).Item(0);
}

// DepartmentData repeats directly under the passport and is read by List; the objects sit inside
// one collection element, hence Child and then Item.
TXMLNode FirstObject(const TXMLNode& passport)
{
    return FirstDepartment(passport).Child(QStringLiteral("DepartmentObjects")).Item(0);
}

// The binding converts a city's code: what is 5012 on this side stands as 50012 in the document.
QString PlaceCode(const TXMLNode& address, const char* place)
{
    return address.Child(QLatin1String(place)).Text(QStringLiteral("Code"));
}

QStringList EnterpriseCardLines(const TXMLNode& company, const QString& headCode)
{
    // Splitting an empty text still gives one empty line, so trimmed.last() below has an element
    // to return.
    const QStringList fullName = company.Text(QStringLiteral("FullName")).split(QLatin1Char('\n'));
    QStringList trimmed;
    for (const QString& line : fullName)
        trimmed << line.trimmed();
    QString blankLed;
    for (const QString& line : trimmed)
        blankLed += QLatin1Char(' ') + line;
    // The last line is the short name and all lines together the full one: "Trust" over "Plant"
    // gives name=Plant and fullName= Trust Plant, with the leading blank kept.
    QStringList lines{QStringLiteral("name=") + trimmed.last(), QStringLiteral("fullName=") + blankLed};
    if (!company.Text(QStringLiteral("ParentCompany")).isEmpty() && !headCode.isEmpty())
        lines << QStringLiteral("ownerId=") + headCode;
    // Only the regions line comes from the real address; the address: lines take the legal one.
    // WriteEnterpriseDetails stores the real address.
    const TXMLNode real = company.Child(QStringLiteral("RealAddress"));
    const TXMLNode legal = company.Child(QStringLiteral("LegalAddress"));
    lines << QStringLiteral("kpp=") + company.Text(QStringLiteral("Kpp")) << QStringLiteral("inn=") + company.Text(QStringLiteral("Inn"))
          << QStringLiteral("okved=") + company.Text(QStringLiteral("OKVED"))
          << QStringLiteral("bik=") + company.Child(QStringLiteral("BankDetails")).Text(QStringLiteral("Bic"))
          << QStringLiteral("ogrn=") + company.Text(QStringLiteral("Ogrn")) << QStringLiteral("regions=") + PlaceCode(real, "City")
          << QStringLiteral("address:code=") + PlaceCode(legal, "City")
          << QStringLiteral("address:house=") + legal.Text(QStringLiteral("Building"))
          << QStringLiteral("address:postCode=") + legal.Text(QStringLiteral("PostCode"))
          << QStringLiteral("address:city=") + Name(legal, "City") << QStringLiteral("address:region=") + legal.Text(QStringLiteral("Region"))
          << QStringLiteral("address:street=") + Name(legal, "Street")
          << QStringLiteral("address:apartment=") + legal.Text(QStringLiteral("Office"));
    return lines;
}

// The position in this list becomes the block number, so reordering or dropping an entry moves
// values to other blocks.
QStringList AddressParameterBlocks(const TXMLNode& address)
{
    // Serves twice: city code 5012 gives "50" in block 1 and the whole code in block 4.
    const QString city = PlaceCode(address, "City");
    return {city.left(2),
            address.Text(QStringLiteral("Region")),
            address.Text(QStringLiteral("PostCode")),
            city,
            Name(address, "City"),
            PlaceCode(address, "Street"),
            Name(address, "Street"),
            address.Text(QStringLiteral("Building"))};
}

void WriteEnterpriseDetails(const TXMLNode& company, const QString& code, const QString& headCode)
{
    // With no head chosen the owner already stored is left alone.
    if (!headCode.isEmpty())
        mdm::DM->ExecSQL(QStringLiteral("update B0002 set OWNERID=? where KOD=?"), {headCode, code});
    const TXMLNode real = company.Child(QStringLiteral("RealAddress"));
    // ID is fixed at 0 and matched with NUCODE, so a repeated run overwrites the enterprise's row
    // instead of adding a second.
    mdm::DM->ExecSQL(QStringLiteral("update or insert into ADDRESSES (ID, NUCODE, CODE, HOUSE, POSTCODE, CITY, REGION, STREET, "
                                    "APARTMENT) values (0, ?, ?, ?, ?, ?, ?, ?, ?) matching (ID, NUCODE)"),
                     {code, PlaceCode(real, "City"), real.Text(QStringLiteral("Building")), real.Text(QStringLiteral("PostCode")),
                      Name(real, "City"), real.Text(QStringLiteral("Region")), Name(real, "Street"),
                      real.Text(QStringLiteral("Office"))});
    WritePerson(code, 1, company.Child(QStringLiteral("Chief")));
    const TXMLNode technical = company.Child(QStringLiteral("TechChief"));
    // The classifier compares upper-cased in its own collation; a position it lacks is code 3.
    const QString position = mdm::DM->GetSQL(QStringLiteral("select KOD from KLDOLJ where upper(DOLJ)=?"),
                                              {technical.Text(QStringLiteral("Position")).toUpper()});
    WritePerson(code, position.isEmpty() ? 3 : position.toInt(), technical);
}

// Adds a building on each call without looking for one of the same name.
QString CreateBuilding(const QString& enterprise, const TXMLNode& object)
{
    const QString building = InsertBuilding(enterprise, object.Text(QStringLiteral("ObjectName")));
    // Variant 0 marks the operational row, which CreatePassport leaves out when it numbers
    // passports.
    mdm::DM->ExecSQL(QStringLiteral("insert into EN_PASP_BUILD (ID, KODP, BUILDID, KOD, VARIANT, TASK) values (?, ?, ?, ?, 0, ?)"),
                     {mdm::DM->NewId(), enterprise, building, QStringLiteral("Эксплуатационный"), EnergyPassportTask});
    WriteAddressParameter(building, 0, object.Child(QStringLiteral("Address")));
    return building;
}

QString CreatePassport(const QString& enterprise, const QString& building, const TXMLNode& title, int& variant)
{
    // The date first: a title without one creates nothing.
    const QString date = title.Date(QStringLiteral("DocumentDate"));
    const QString passport = mdm::DM->NewId();
    // Variants 0, 1 and 2 give 3. With only the row of variant 0 the maximum is null, the text
    // comes back empty and numbering starts at 1.
    const QString next = mdm::DM->GetSQL(QStringLiteral("select max(VARIANT)+1 from EN_PASP_BUILD where BUILDID=? and VARIANT<>0"),
                                         {building});
    variant = next.isEmpty() ? 1 : next.toInt();
    const QString number = title.Text(QStringLiteral("RegistrationNumber"));
    // DATEO takes a real date converted from the local text, while parameter 992 below keeps the
    // text itself.
    mdm::DM->ExecSQL(QStringLiteral("insert into EN_PASP_BUILD (ID, KODP, BUILDID, KOD, VARIANT, TASK, DATEO) values (?, ?, ?, ?, ?, ?, ?)"),
                     {passport, enterprise, building, number, variant, EnergyPassportTask, DateToQt(StrToDate(date))});
    SetObjParValue(building, BuildingType, 992, 0, variant, ValColumn, date);
    SetObjParValue(building, BuildingType, 995, 0, variant, ValColumn, number);
    SetObjParValue(building, BuildingType, 996, 0, variant, ValColumn, title.Text(QStringLiteral("EnergyAuditorCompany")));
    return passport;
}

void LoadPassportParameters(const QString& building, int variant, const TXMLNode& object,
                            const std::function<void(int done, int total)>& progress)
{
    const TXMLNode parameters = object.Child(QStringLiteral("Parameters"));
    const int total = parameters.Count();
    for (int i = 0; i < total; ++i) {
        const TXMLNode parameter = parameters.Item(i);
        // Only the first mapping row is used, even if the code is mapped more than once.
        const std::vector<QVariantList> mapping =
            mdm::DM->QueryRows(QStringLiteral("select PARID, VALIND from SPROBJPAR_XML where XMLPARAM=? and TASK=? and TYP=?"),
                             {parameter.Text(QStringLiteral("Code")), PassportMappingTask, BuildingType});
        // A mapping without a parameter, or whose value column is not 0 to 2, names nowhere to write.
        if (!mapping.empty() && !mapping[0][0].isNull()) {
            // A null column becomes -1 and fails the range check; a plain toInt would turn it into
            // 0 and write to Val.
            const int column = mapping[0][1].isNull() ? -1 : mapping[0][1].toInt();
            if (column >= 0 && column <= 2)
                SetObjParValue(building, BuildingType, mapping[0][0].toInt(), 0, variant, ValColumn + column, parameter.Content());
        }
        // Calling an empty std::function throws, and the default argument is an empty one.
        if (progress)
            progress(i + 1, total);
    }
    WriteAddressParameter(building, variant, object.Child(QStringLiteral("Address")));
}

}   // namespace powerdoc
