// The parameter values of the fire-depot window: typed texts by value type, the room values taken
// from the scheme figure and the properties of a chosen material.

#include "DepotCalcFixture.h"

#include "modules/brigades/core/ObjectParameters.h"

using namespace brigadeplan;

TEST(ObjectParameterText, TypedTextsAreStoredByValueType)
{
    const struct { int Type; const char* Typed; std::optional<QString> Stored; } cases[] = {
        {ParReal, "1 234,5", QStringLiteral("1234.5")},
        {ParReal, "12.", QStringLiteral("12.0")},
        {ParReal, ",", QString()},
        {ParReal, "", QString()},
        {ParReal, "-0,25", QStringLiteral("-0.25")},
        {ParReal, "1,2,3", std::nullopt},
        {ParReal, "abc", std::nullopt},
        {ParInteger, "1 000", QStringLiteral("1000")},
        {ParInteger, "1.000", QStringLiteral("1000")},
        {ParInteger, "1,000", QStringLiteral("1000")},
        {ParInteger, "12a", std::nullopt},
        {ParText, " 1,5 м ", QStringLiteral(" 1,5 м ")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StoredParValue(c.Type, QString::fromUtf8(c.Typed)), c.Stored) << c.Type << " " << c.Typed;
}

TEST(ObjectParameterText, ListValuesShowTheirLine)
{
    const QString lines = QStringLiteral("Планируемое\r\nСуществующее");
    EXPECT_EQ(ListParText(lines, QStringLiteral("1")), QStringLiteral("Существующее"));
    EXPECT_EQ(ListParText(lines, QString()), QString());
    for (const char* wrong : {"2", "-1", "x"})
        EXPECT_EQ(ListParText(lines, QLatin1String(wrong)), QStringLiteral("Неправильное значение, необходимо перевыбрать"));
}

class ObjectParameters : public DepotCalcFixture
{
protected:
    static QString val(const char* object, int parId, int kind)
    {
        return value(QStringLiteral("select VAL from OBJ_PAR where ID = ? and PARID = ? and TYP = ? and VARIANT = 1"),
                     {QLatin1String(object), parId, kind});
    }
};

TEST_F(ObjectParameters, RoomVolumeAndAreaComeFromTheFigure)
{
    object(QStringLiteral("931"), Plan, 23, QStringLiteral("Помещение 1"));
    par(QStringLiteral("931"), 3, 23, 3);
    FillRoomParameters(*mdm::DM, QStringLiteral("931"), 1, 20.5);
    EXPECT_EQ(val("931", 7, 23), QStringLiteral("61.5"));
    EXPECT_EQ(val("931", 19, 23), QStringLiteral("20.5"));
    EXPECT_EQ(val("931", 3, 23), QStringLiteral("3"));

    // A half goes to the even digit; a stored area is kept and gives the volume.
    object(QStringLiteral("932"), Plan, 23, QStringLiteral("Помещение 2"));
    FillRoomParameters(*mdm::DM, QStringLiteral("932"), 1, 20.25);
    EXPECT_EQ(val("932", 19, 23), QStringLiteral("20.2"));
    object(QStringLiteral("933"), Plan, 23, QStringLiteral("Помещение 3"));
    par(QStringLiteral("933"), 3, 23, 2);
    par(QStringLiteral("933"), 19, 23, 10);
    FillRoomParameters(*mdm::DM, QStringLiteral("933"), 1, 99);
    EXPECT_EQ(val("933", 19, 23), QStringLiteral("10"));
    EXPECT_EQ(val("933", 7, 23), QStringLiteral("20.0"));
    EXPECT_TRUE(sqlErrors.isEmpty()) << qPrintable(sqlErrors.join(QLatin1Char('\n')));
}

TEST_F(ObjectParameters, MaterialFillsItsEightParametersCreatingMissingRows)
{
    mdm::DM->ExecSQL(QStringLiteral("update SPRGORMAT set VLG = 0.015, DM = 57, ETA = 0.95, FIUD = 0.0145, DENSITY = null where KOD = '1'"));
    object(QStringLiteral("941"), Plan, 26, QStringLiteral("Источник возгарания 1"));
    par(QStringLiteral("941"), 5, 26, 7);   // an existing row is overwritten
    CopyMaterialParameters(*mdm::DM, QStringLiteral("941"), 26, 1, QStringLiteral("1"));
    const struct { int ParId; const char* Val; const char* Unit; } expected[] = {
        {5, "0.9", "42"}, {6, "0.9", "42"}, {7, "0.9", "42"}, {19, "57", "260"},
        {13, "0.95", "0"}, {18, "13.8", "102"}, {16, "0.0145", "300"}, {17, "0", "160"},
    };
    for (const auto& e : expected) {
        EXPECT_EQ(val("941", e.ParId, 26), QLatin1String(e.Val)) << e.ParId;
        EXPECT_EQ(value(QStringLiteral("select EI from OBJ_PAR where ID = 941 and PARID = ?"), {e.ParId}), QLatin1String(e.Unit));
    }
    EXPECT_EQ(count(QStringLiteral("select count(*) from OBJ_PAR where ID = 941")), 8);
}
