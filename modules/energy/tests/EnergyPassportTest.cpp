// The energy passport document's binding: the description against the binding's class lists and a
// fixture holding every section, and the reading rules a loader depends on (types by parent, names
// apart, absent values, dates, city codes, list growth, refused roots and malformed content).

#include "modules/energy/core/passport/EnergyPassport.h"

#include "platform/testing/TestPaths.h"
#include "platform/text/Convert.h"

#include <QDomNamedNodeMap>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace powerdoc;

namespace {

// Loads the document on each call, so the edits a test makes to its nodes do not reach a later
// call.
TXMLNode Fixture()
{
    return LoadEnergyPassport(SourcePath(QStringLiteral("modules/energy/tests/data/passport.xml")));
}

TXMLNode FromText(const char* xml)
{
    return LoadEnergyPassportBytes(QByteArray(xml), QStringLiteral("test.xml"));
}

// Reads every attribute and child of the node through its type, noting the types met on the way.
void Walk(const TXMLNode& node, QSet<QString>& met)
{
    const TXmlTypeSpec& type = node.Type();
    // Noted before anything is read, so the type counts as met even if a check below leaves the
    // function early.
    met << QLatin1String(type.Name);
    const QDomNamedNodeMap attributes = node.Element().attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QString name = attributes.item(i).nodeName();
        // The search includes the base types, so an attribute inherited from a common part is
        // found through the derived type.
        const TXmlPartSpec* part = FindPassportPart(type, name);
        // A fatal assertion returns from this call of Walk only; the calls above it go on with
        // their next child, and the test is still marked as failed.
        ASSERT_TRUE(part && part->Kind == TXmlPartKind::Attribute) << type.Name << " @" << qPrintable(name);
        // The values are dropped because only the conversion matters: a malformed number or date
        // throws and fails the test. City codes take the Text branch.
        if (part->Value == TXmlValueKind::Integer)
            (void)node.Integer(name);
        else if (part->Value == TXmlValueKind::Date)
            (void)node.Date(name);
        else
            (void)node.Text(name);
    }
    if (type.Content)
        (void)node.Content();
    // Tags already walked as a group. The first Item walks all its siblings, so later ones are
    // skipped; without this, three items would be walked nine times.
    QSet<QString> listed;
    for (QDomElement child = node.Element().firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        const TXmlPartSpec* part = FindPassportPart(type, tag);
        // A tag that is no part of the type is acceptable only as a collection's item, which the
        // count has to confirm.
        if (!part) {
            // A collection's item, possibly named by the collection it is built on.
            ASSERT_GT(node.Count(), 0) << type.Name << " <" << qPrintable(tag) << ">";
            if (!listed.contains(tag))
                for (int i = 0; i < node.Count(); ++i)
                    Walk(node.Item(i), met);
            listed << tag;
            continue;
        }
        // A name described as an attribute must not turn up as a child element.
        ASSERT_NE(part->Kind, TXmlPartKind::Attribute) << type.Name << " <" << qPrintable(tag) << ">";
        if (part->Kind == TXmlPartKind::Repeated) {
            if (!listed.contains(tag)) {
                // Reads the group through the list class rather than by the single element, so
                // List and Item are exercised as well.
                const TXMLNodeList list = node.List(tag);
                for (int i = 0; i < list.Count(); ++i)
                    Walk(list.Item(i), met);
            }
            listed << tag;
        } else if (part->Value == TXmlValueKind::Node) {
            // Recursion goes through Child, so the type used next is the one the parent's
            // description names, not one guessed from the tag.
            Walk(node.Child(tag), met);
        } else if (part->Value == TXmlValueKind::Integer) {
            (void)node.Integer(tag);
        } else if (part->Value == TXmlValueKind::Int64) {
            (void)node.Int64(tag);
        } else if (part->Value == TXmlValueKind::Date) {
            (void)node.Date(tag);
        } else {
            (void)node.Text(tag);
        }
    }
}

}   // namespace

TEST(EnergyPassportBinding, TheDescriptionHoldsEveryClassOfTheBinding)
{
    // Plain element types, spelled exactly as the description spells them, odd spellings included;
    // a lookup by a corrected name would return null.
    const char* nodes[] = {
        "TXMLEnergyPassportType", "TXMLEnergyPassportTitleType", "TXMLObjectCommonInfoType", "TXMLCompanyInformationType",
        "TXMLBankDetails", "TXMLAddressType", "TXMLCity", "TXMLStreet", "TXMLPersonType", "TXMLContactType",
        "TXMLProductOutputType", "TXMLMeasuringYearType", "TXMLDepartmentDataType", "TXMLEnergyInstrumentationType",
        "TXMLInstrumentationBaseType", "TXMLInstrumentationType", "TXMLDetailInstrumantationType", "TXMLUseEnergyResourceType",
        "TXMLConsumptionType", "TXMLChangeConsumptionReasonType", "TXMLBalanceDataType", "TXMLItem",
        "TXMLElectroBalanceDataType", "TXMLFuelBalanceType", "TXMLValueWithUnitType", "TXMLSecondaryEnergyType",
        "TXMLLightUsingsType", "TXMLBaseLightDataType", "TXMLLightUsing", "TXMLLightDataType",
        "TXMLManufactureConsumptionType", "TXMLParametersType", "TXMLBuildingType", "TXMLBuildingParameterType",
        "TXMLEfficiencyMetricType", "TXMLIndexParameterType", "TXMLActivityType", "TXMLTransmissionResourceLineType",
        "TXMLLineType", "TXMLDynamicRatesType", "TXMLDynamicRateYearBaseType", "TXMLLossType", "TXMLResourceEconomyType",
        "TXMLEconomyValueType", "TXMLGuidelinesReduceLossType", "TXMLPotentialEconomyType", "TXMLEconomyPotentialType",
        "TXMLFutureActionType", "TXMLResponsiblePersoneType", "TXMLPersoneQualificationType", "TXMLObjectType",
        "TXMLObjectParameterType", "TXMLCustomAttachType"};
    // Types that hold items under one tag. The split between the two arrays is itself checked
    // through IsCollection.
    const char* collections[] = {
        "TXMLContactsType", "TXMLProductionType", "TXMLInstrumentationsType", "TXMLConsumptionsBaseType",
        "TXMLConsumptionsType", "TXMLChangeConsumptionReasonsType", "TXMLElectroBalancesType", "TXMLElectroBalancesDataType",
        "TXMLHeatBalancesType", "TXMLBoilerFurnaceBalancesType", "TXMLFuelBalancesType", "TXMLSecondaryEnergiesType",
        "TXMLSecondaryEnergiesDataType", "TXMLLightDatasType", "TXMLManufactureConsumptionsType",
        "TXMLBuildingParametersType", "TXMLEfficiencyIndexesType", "TXMLIndexType", "TXMLActivitiesType",
        "TXMLActivitiesItemType", "TXMLTransmissionResourceLinesType", "TXMLExtentLinesType", "TXMLLinesType",
        "TXMLDynamicRateYearType", "TXMLDeviceReactivePowerType", "TXMLReactivePowerType", "TXMLReactiveType",
        "TXMLLossResourcesType", "TXMLLossResourceType", "TXMLGuidelinesType", "TXMLEconomyPotentialsType",
        "TXMLFutureSaveActionsType", "TXMLFutureActionsType", "TXMLResponsiblePersonsType", "TXMLPersoneQualificationsType",
        "TXMLObjectsType", "TXMLParameters", "TXMLCustomAttachesType"};
    for (const char* name : nodes) {
        const TXmlTypeSpec* type = FindPassportType(QLatin1String(name));
        // Fatal, because the next line dereferences the pointer.
        ASSERT_NE(type, nullptr) << name;
        EXPECT_FALSE(type->IsCollection()) << name;
    }
    for (const char* name : collections) {
        const TXmlTypeSpec* type = FindPassportType(QLatin1String(name));
        ASSERT_NE(type, nullptr) << name;
        EXPECT_TRUE(type->IsCollection()) << name;
    }
    // Each listed name was found above, so an equal total shows that no described type is absent
    // from both arrays. A new type has to be added to one of them.
    EXPECT_EQ(PassportTypes().size(), std::size(nodes) + std::size(collections));
    // Every type a part or an item names is described, and every list's item type is repeated somewhere.
    for (const TXmlTypeSpec& type : PassportTypes()) {
        // Types that are not collections have no item type, and parts with simple values have no
        // element type; those nulls are skipped.
        if (type.ItemType)
            EXPECT_NE(FindPassportType(QLatin1String(type.ItemType)), nullptr) << type.Name;
        for (const TXmlPartSpec& part : type.Parts)
            if (part.Type)
                EXPECT_NE(FindPassportType(QLatin1String(part.Type)), nullptr) << type.Name << "." << part.Name;
    }
    // Adding or dropping a list class has to change this count too.
    EXPECT_EQ(PassportLists().size(), 10u);
}

TEST(EnergyPassportBinding, EverySectionOfTheFixtureReadsThroughItsType)
{
    QSet<QString> met;
    Walk(Fixture(), met);
    // The common parts occur only within the types built on them.
    for (const TXmlTypeSpec& type : PassportTypes()) {
        const QString name = QLatin1String(type.Name);
        // These five are described only as bases for other types. Walk notes a node's own type and
        // not its base, so they must stay unmet.
        const bool commonPart = name == QLatin1String("TXMLObjectCommonInfoType") || name == QLatin1String("TXMLInstrumentationBaseType")
                                || name == QLatin1String("TXMLBalanceDataType") || name == QLatin1String("TXMLBaseLightDataType")
                                || name == QLatin1String("TXMLDynamicRateYearType");
        // Works in both directions: a type missing from the fixture fails, and so does a common
        // part that appears as an element's own type. A type newly added to the description
        // therefore needs a section in the fixture.
        EXPECT_EQ(met.contains(name), !commonPart) << type.Name;
    }
}

TEST(EnergyPassportBinding, TypesFollowTheParentAndNearNamesStayApart)
{
    const TXMLNode root = Fixture();
    const TXMLNodeList departments = root.List(QStringLiteral("DepartmentData"));
    // The list class is named after the item type with List added, not after the tag
    // DepartmentData.
    EXPECT_EQ(departments.ClassName(), QStringLiteral("TXMLDepartmentDataTypeList"));
    // Fatal, since the second department is read next.
    ASSERT_EQ(departments.Count(), 2);
    EXPECT_EQ(departments.Item(1).Child(QStringLiteral("CompanyInformation")).Text(QStringLiteral("FullName")),
              QStringLiteral("Второе подразделение"));
    const TXMLNode department = departments.Item(0);
    EXPECT_EQ(department.Child(QStringLiteral("CompanyInformation")).Int64(QStringLiteral("AverageAmount")), 1250);

    const TXMLNode metering = department.Child(QStringLiteral("Instrumentations")).Item(0);
    // The tag Item occurs at two levels below this entry and means another type at each: first an
    // instrument, then its detail. The type comes from the parent, so looking it up by tag alone
    // would mix them up.
    EXPECT_STREQ(metering.Type().Name, "TXMLEnergyInstrumentationType");
    const TXMLNode instrument = metering.List(QStringLiteral("Item")).Item(0);
    EXPECT_STREQ(instrument.Type().Name, "TXMLInstrumentationType");
    const TXMLNode detail = instrument.List(QStringLiteral("Item")).Item(0);
    EXPECT_STREQ(detail.Type().Name, "TXMLDetailInstrumantationType");
    EXPECT_EQ(detail.Int64(QStringLiteral("Amount")), 8);
    EXPECT_EQ(detail.Text(QStringLiteral("AccuracyClass")), QStringLiteral("0,5S"));

    const TXMLNode consumption =
        department.Child(QStringLiteral("UseEnergyResources")).List(QStringLiteral("Consumptions")).Item(0).Item(0);
    // Consumption and product spell the unit's name differently. Each accepts only its own
    // spelling, and the other one throws instead of reading as empty, so a mistyped name cannot
    // pass for an absent value.
    EXPECT_EQ(consumption.Text(QStringLiteral("MesureUnit")), QStringLiteral("тыс. кВт*ч"));
    EXPECT_THROW(consumption.Text(QStringLiteral("MeasureUnit")), Exception);
    const TXMLNode product = department.Child(QStringLiteral("Production")).Item(0);
    EXPECT_EQ(product.Text(QStringLiteral("MeasureUnit")), QStringLiteral("т"));
    EXPECT_THROW(product.Text(QStringLiteral("MesureUnit")), Exception);
    // Nested lines: a line's Items hold further lines to any depth.
    const TXMLNode line = department.Child(QStringLiteral("ExtentLines")).Item(0);
    EXPECT_EQ(line.List(QStringLiteral("Items")).Count(), 2);
    // Each step down takes one of the repeated Items elements and then a line within it, so the
    // text read belongs to a line two levels below the first.
    EXPECT_EQ(line.List(QStringLiteral("Items")).Item(0).Item(0).List(QStringLiteral("Items")).Item(0).Item(0).Text(QStringLiteral("Type")),
              QStringLiteral("Кабельные"));
    // Contacts: a collection under a person, text under a responsible person.
    EXPECT_EQ(department.Child(QStringLiteral("CompanyInformation")).Child(QStringLiteral("Chief")).Child(QStringLiteral("Contacts")).Count(), 2);
    EXPECT_EQ(department.Child(QStringLiteral("ResponsiblePersons")).Item(0).Text(QStringLiteral("Contacts")),
              QStringLiteral("+7 495 000-00-02"));
}

TEST(EnergyPassportBinding, AbsentValuesDatesAndCityCodes)
{
    const TXMLNode bare = FromText("<EnergyPassport/>");
    // An absent text reads as empty, while an absent number below throws, because empty text does
    // not convert.
    EXPECT_EQ(bare.Text(QStringLiteral("Status")), QString());
    EXPECT_THROW(bare.Integer(QStringLiteral("ReportYear")), EConvertError);
    // An absent child still gives a node that can be read, so callers need no null check before
    // going deeper.
    const TXMLNode title = bare.Child(QStringLiteral("EnergyPassportTitle"));
    EXPECT_EQ(title.Text(QStringLiteral("ObjectName")), QString());
    // Caught by hand rather than with EXPECT_THROW because the message is checked too.
    // CreatePassport relies on this exception to stop before it writes.
    try {
        (void)title.Date(QStringLiteral("DocumentDate"));
        ADD_FAILURE() << "an empty date was read";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message, QStringLiteral("'' is not a valid date"));
    }
    // An absent repeated element gives an empty list, not an error.
    EXPECT_EQ(bare.List(QStringLiteral("DepartmentData")).Count(), 0);

    EXPECT_EQ(Fixture().Child(QStringLiteral("EnergyPassportTitle")).Date(QStringLiteral("DocumentDate")), QStringLiteral("31.05.2012"));
    // A month without its leading zero reads the same as one with it.
    for (const char* text : {"2012-05-31", "2012-5-31"})
        EXPECT_EQ(XmlDateToLocalDate(QLatin1String(text)), QStringLiteral("31.05.2012")) << text;
    // Writing drops the century and the leading zeros: 05.03.2024 becomes 24-3-5.
    EXPECT_EQ(LocalDateToXmlDate(QStringLiteral("31.05.2012")), QStringLiteral("12-5-31"));
    EXPECT_EQ(LocalDateToXmlDate(QStringLiteral("05.03.2024")), QStringLiteral("24-3-5"));
    // Only the document's order of year, month and day is read; a date already in local form is
    // refused.
    EXPECT_THROW(XmlDateToLocalDate(QStringLiteral("31.05.2012")), EConvertError);

    TXMLNode city = Fixture()
                        .List(QStringLiteral("DepartmentData"))
                        .Item(0)
                        .Child(QStringLiteral("CompanyInformation"))
                        .Child(QStringLiteral("RealAddress"))
                        .Child(QStringLiteral("City"));
    EXPECT_EQ(city.Text(QStringLiteral("Code")), QStringLiteral("5012"));
    EXPECT_EQ(city.Content(), QStringLiteral("Химки"));
    // Writing puts a zero after the first two digits of a four-digit code, so 5012 is stored as
    // 50012, while the two-digit 50 further down is stored unchanged. The attribute is read
    // straight from the element to see the stored form, past the conversion in Text.
    city.SetText(QStringLiteral("Code"), QStringLiteral("5012"));
    EXPECT_EQ(city.Element().attribute(QStringLiteral("Code")), QStringLiteral("50012"));
    city.SetText(QStringLiteral("Code"), QStringLiteral("50"));
    EXPECT_EQ(city.Element().attribute(QStringLiteral("Code")), QStringLiteral("50"));
}

TEST(EnergyPassportBinding, ListsGrowAndBadContentFails)
{
    // The comment gives Signature two child nodes, a text and a comment, which is what the last
    // part of this test needs.
    TXMLNode root = FromText("<EnergyPassport><Signature>a<!-- b --></Signature></EnergyPassport>");
    // Taken while no department exists. The same list object then sees each element added through
    // it, as the counts below show.
    TXMLNodeList departments = root.List(QStringLiteral("DepartmentData"));
    // Inserting at 0 works on an empty list and there acts like Add. SetText also works under a
    // CompanyInformation that the new department does not have yet.
    departments.Insert(0).Child(QStringLiteral("CompanyInformation")).SetText(QStringLiteral("Inn"), QStringLiteral("1"));
    ASSERT_EQ(departments.Count(), 1);
    departments.Add().Child(QStringLiteral("CompanyInformation")).SetText(QStringLiteral("Inn"), QStringLiteral("2"));
    ASSERT_EQ(departments.Count(), 2);
    departments.Insert(0).Child(QStringLiteral("CompanyInformation")).SetText(QStringLiteral("Inn"), QStringLiteral("0"));
    QStringList inns;
    for (int i = 0; i < departments.Count(); ++i)
        inns << departments.Item(i).Child(QStringLiteral("CompanyInformation")).Text(QStringLiteral("Inn"));
    // "1" came first, "2" was added behind it and "0" inserted in front, so document order is 0,
    // 1, 2 and not the order of creation.
    EXPECT_EQ(inns, (QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")}));
    // With three departments the valid indexes are 0 to 2.
    EXPECT_THROW(departments.Item(3), ERangeError);

    // A collection grows through its own Add, without a separate list object.
    TXMLNode objects = departments.Item(0).Child(QStringLiteral("DepartmentObjects"));
    objects.Add().SetText(QStringLiteral("ObjectName"), QStringLiteral("Корпус"));
    EXPECT_EQ(objects.Count(), 1);

    try {
        (void)root.Text(QStringLiteral("Signature"));
        ADD_FAILURE() << "text beside a comment was read";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message, QStringLiteral("Element does not contain a single text node"));
    }
    // The title is an element with parts of its own, read through Child; asking for it as text
    // throws.
    EXPECT_THROW(root.Text(QStringLiteral("EnergyPassportTitle")), Exception);
}

TEST(EnergyPassportBinding, ForeignRootsAndDamagedFilesAreRefused)
{
    // The text is well-formed XML, so it is the root's name alone that gets it refused.
    try {
        (void)FromText("<Passport/>");
        ADD_FAILURE() << "a foreign root was bound";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message, QStringLiteral("Interface not supported"));
    }
    QTemporaryDir folder;
    // A Cyrillic file name shows that the name reaches the error message undamaged.
    const QString damaged = folder.filePath(QStringLiteral("паспорт.xml"));
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // DepartmentData is never closed, so the parser itself has to fail.
    file.write("<EnergyPassport><DepartmentData></EnergyPassport>");
    // Closing flushes the buffer; otherwise the loader could find an empty file and fail for
    // another reason.
    file.close();
    // The message must name the file, so that a user can tell which document was damaged.
    try {
        (void)LoadEnergyPassport(damaged);
        ADD_FAILURE() << "a damaged file was read";
    } catch (const EXmlError& error) {
        EXPECT_TRUE(error.Message.contains(QStringLiteral("паспорт.xml"))) << qPrintable(error.Message);
    }
}
