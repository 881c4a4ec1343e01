// The application's attributes and rows on the demo database: flags, choices and the criteria
// walks of nu_attr, the object's application row, section, programme and product rows, and the
// locality names of an address.

#include "ImpactDemoTest.h"

#include "modules/impact/core/ApplicationAttributes.h"
#include "modules/impact/core/ApplicationRows.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/data/Field.h"

namespace {

// Runs the functions that store and read the application's attributes and rows straight against
// the database, without a window. The database tests call a function, read the result back through
// the fixture's helpers or a query, and end by clearing or deleting what they stored, so the order
// of steps inside a test matters. The codes here name the applicant and the object that own
// attributes, while the row tests work on a third code. The remaining two tests check pure string
// rules on codes.
const QString Applicant = QStringLiteral("0000001");
const QString Object = QStringLiteral("0000001002");

class ApplicationRows : public ImpactDemoTest
{
protected:
    // Lists the ids stored under a code in ascending order, so comparing the whole list shows a
    // leftover or doubled row as well as a missing one.
    QList<int> attributes(const QString& code)
    {
        QList<int> ids;
        for (const QVariantList& row :
             DM->QueryRows(QStringLiteral("select id from nu_attr where code=:code order by id"), {code}))
            ids << row.value(0).toInt();
        return ids;
    }
    // The column name is pasted into the text because a column cannot be a bound parameter; only
    // the code is bound.
    QString eren16(const char* field)
    {
        return DM->GetSQL(QStringLiteral("select %1 from eren16 where kodp=:kodp").arg(QString::fromLatin1(field)),
                          {QStringLiteral("0000003")});
    }
};

TEST_F(ApplicationRows, FlagsKeepTheLastClickUnderTheirOwnersCode)
{
    // Attribute 61 is kept under the applicant's code and 74 under the object's.
    for (const int id : {61, 74}) {
        const QString code = AttributeCode(id, Applicant, Object);
        EXPECT_EQ(code, id == 61 ? Applicant : Object);
        // The sequence sets and clears the flag twice in a row as well as switching it; only the
        // last value, true, may decide what is read back.
        for (const bool present : {true, true, false, true, false, false, true})
            SetAttributeFlag(*DM, code, present, id);
        EXPECT_TRUE(HasAttribute(*DM, code, id));
        SetAttributeFlag(*DM, code, false, id);
        EXPECT_FALSE(HasAttribute(*DM, code, id));
    }
}

TEST_F(ApplicationRows, CategoryCriterionStoresItsBranchAndRefusesACategory)
{
    SetAttributeChoice(*DM, Object, CategoryIds, 16);
    SetAttributeFlag(*DM, Object, true, 1021);   // a criterion of the old category
    // Storing 1003 moves the object from category 16 to 14 and writes the criterion with its
    // ancestors 1001 and 1002. The old choice 16 and its criterion 1021 must both be gone from the
    // list.
    const TCategoryCriterion criterion = StoreCategoryCriterion(*DM, Object, 1003);
    EXPECT_TRUE(criterion.Error.isEmpty());
    EXPECT_EQ(criterion.Category, 14);
    EXPECT_EQ(criterion.Criterion.Name, QStringLiteral("Производство аммиака, азотной кислоты и азотных удобрений"));
    EXPECT_EQ(attributes(Object), (QList<int>{14, 1001, 1002, 1003}));
    EXPECT_EQ(LowestLeafAttribute(*DM, Object, CategoryIds).Id, 1003);
    EXPECT_EQ(FirstAttribute(*DM, Object, CategoryIds), 14);

    // 15 is itself a category, so it is refused with an error and the rows stored before stay as
    // they were.
    EXPECT_EQ(StoreCategoryCriterion(*DM, Object, 15).Error, CategoryChosenAsCriterion);
    EXPECT_EQ(attributes(Object), (QList<int>{14, 1001, 1002, 1003}));
    SetAttributeChoice(*DM, Object, CategoryIds, 0);
    for (int id : {1001, 1002, 1003})
        SetAttributeFlag(*DM, Object, false, id);
}

TEST_F(ApplicationRows, RegionalSupervisionDropsTheFederalCriteria)
{
    SetAttributeChoice(*DM, Object, SupervisionIds, FederalSupervisionId);
    EXPECT_EQ(StoreSupervisionCriterion(*DM, Object, 3002).Id, 3002);
    EXPECT_EQ(attributes(Object), (QList<int>{10, 3001, 3002}));
    EXPECT_EQ(LowestLeafAttribute(*DM, Object, {FederalSupervisionId}).Name,
              QStringLiteral("Объекты I категории, подлежащие федеральному надзору"));
    // Dropping the criteria also changes the choice: 10, 3001 and 3002 go and 9 remains alone.
    DropFederalCriteria(*DM, Object);
    EXPECT_EQ(attributes(Object), QList<int>{9});
    SetAttributeChoice(*DM, Object, SupervisionIds, 0);
}

TEST(ApplicationCodes, SeaOrShelfSwitchesTheFirstPartOfTheCode)
{
    // Item 1 gives М and item 2 gives Ш, with a question mark as the second character. A code that
    // already has the right letter keeps its second character, so Ш4 stays. Item 0 turns a letter
    // code into 00 but leaves a numeric one such as 50 alone.
    EXPECT_EQ(SeaShelfKt(QStringLiteral("50"), 1), QStringLiteral("М?"));
    EXPECT_EQ(SeaShelfKt(QStringLiteral("М?"), 2), QStringLiteral("Ш?"));
    EXPECT_EQ(SeaShelfKt(QStringLiteral("Ш4"), 2), QStringLiteral("Ш4"));
    EXPECT_EQ(SeaShelfKt(QStringLiteral("Ш?"), 0), QStringLiteral("00"));
    EXPECT_EQ(SeaShelfKt(QStringLiteral("50"), 0), QStringLiteral("50"));
    EXPECT_EQ(SeaShelfItem(QStringLiteral("Ш4")), 2);
    EXPECT_EQ(SeaShelfItem(QString()), 0);
}

TEST_F(ApplicationRows, ApplicationRowIsMadeAndItsEmptyPartsReset)
{
    const QString code = QStringLiteral("0000003");
    // Before any applicant is stored, the object's own code is returned.
    EXPECT_EQ(ApplicantCodeOf(*DM, code), code);
    EnsureApplicationRow(*DM, code);
    EXPECT_EQ(eren16("kt"), QStringLiteral("00"));
    EXPECT_EQ(eren16("kp"), QStringLiteral("0000"));
    EXPECT_EQ(eren16("ktt"), QString());
    // With kp null, kt is reset too although it holds a value: М3 becomes 00 and kp becomes 0000,
    // which joined give the six zeros expected below.
    DM->ExecQuerySQL(QStringLiteral("update eren16 set kt='М3',kp=null where kodp=:kodp"), {code});
    EnsureApplicationRow(*DM, code);
    EXPECT_EQ(eren16("kt") + eren16("kp"), QStringLiteral("000000"));
    StoreApplicant(*DM, code, Applicant);
    EXPECT_EQ(ApplicantCodeOf(*DM, code), Applicant);
    DM->ExecQuerySQL(QStringLiteral("delete from eren16 where kodp=:kodp"), {code});
    DM->MainTR.CommitRetaining();
}

TEST_F(ApplicationRows, SectionsProgrammesAndProductVolumesNumberOnward)
{
    const QString code = QStringLiteral("0000003");
    // Both num and p1 go up with each added section, so the joined text reads 1/1 and then 2/2.
    for (int expected : {1, 2}) {
        const QString id = AddSectionRow(*DM, code, IR.Region, 51);
        EXPECT_EQ(DM->GetSQL(QStringLiteral("select num||'/'||p1 from pek where id=:id"), {id}),
                  QStringLiteral("%1/%1").arg(expected));
    }
    // The same year is asked for twice; the second programme takes the next year because the first
    // already holds this one.
    for (int expected : {IR.Year, IR.Year + 1}) {
        const QString id = AddProgrammeRow(*DM, code, IR.Region, IR.Year);
        EXPECT_EQ(DM->GetSQL(QStringLiteral("select year_ from pek where id=:id"), {id}).toInt(), expected);
    }
    const QString product = AddProductRow(*DM, code);
    // An empty id adds a volume row and returns its id. Passing that id back updates the same row,
    // so 12.5 becomes 14 and one row remains.
    const QString idb = StoreProductVolume(*DM, product, QString(), 12.5, IR.Year);
    EXPECT_EQ(StoreProductVolume(*DM, product, idb, 14, IR.Year), idb);
    const auto volumes = DM->QueryRows(QStringLiteral("select vip,year_ from sprppry where id1=:id"), {product});
    // This check must stop the test, since front() on an empty result is undefined.
    ASSERT_EQ(volumes.size(), 1u);
    EXPECT_EQ(volumes.front().value(0).toDouble(), 14);
    EXPECT_EQ(volumes.front().value(1).toInt(), IR.Year);
    DM->ExecQuerySQL(QStringLiteral("delete from sprppry where id1=:id"), {product});
    DM->ExecQuerySQL(QStringLiteral("delete from sprppr where kodp=:k"), {code});
    DM->ExecQuerySQL(QStringLiteral("delete from pek where kodp=:k"), {code});
    DM->MainTR.CommitRetaining();
}

TEST(ApplicationCodes, LocalityNamesFollowTheLengthOfTheCode)
{
    const auto nameOf = [](const QString& prefix) { return QLatin1Char('<') + prefix + QLatin1Char('>'); };
    // A dash means no name. The rayon is left out when digits three and four are 00, as in
    // 5000401. A ten-digit code gives the village by the full code, and the city by its first
    // seven digits only where there is no rayon: 5000401012 has one, 5020101012 does not.
    const struct
    {
        const char* code;
        const char* region;
        const char* rayon;
        const char* city;
        const char* village;
    } cases[] = {{"50", "<50>", "-", "-", "-"},
                 {"5020", "<50>", "<5020>", "-", "-"},
                 {"5000401", "<50>", "-", "<5000401>", "-"},
                 {"5020101", "<50>", "<5020>", "<5020101>", "-"},
                 {"5000401012", "<50>", "-", "<5000401>", "<5000401012>"},
                 {"5020101012", "<50>", "<5020>", "-", "<5020101012>"}};
    for (const auto& c : cases) {
        const TLocalityNames names = LocalityNames(QString::fromLatin1(c.code), nameOf);
        const auto text = [](const std::optional<QString>& name) { return name.value_or(QStringLiteral("-")); };
        EXPECT_EQ(text(names.Region), QString::fromLatin1(c.region)) << c.code;
        EXPECT_EQ(text(names.Rayon), QString::fromLatin1(c.rayon)) << c.code;
        EXPECT_EQ(text(names.City), QString::fromLatin1(c.city)) << c.code;
        EXPECT_EQ(text(names.Village), QString::fromLatin1(c.village)) << c.code;
    }
}

}   // namespace
