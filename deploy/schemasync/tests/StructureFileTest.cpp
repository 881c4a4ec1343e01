#include "deploy/schemasync/StructureFile.h"
#include "deploy/schemasync/TypeText.h"

#include <gtest/gtest.h>

using namespace schemasync;

namespace {

// The bytes of a literal that holds zero bytes, without the closing one.
template <std::size_t N>
QByteArray raw(const char (&text)[N])
{
    return QByteArray(text, N - 1);
}

}

TEST(StructureFileTest, WritesZeroTerminatedWin1251TextsTrimmed)
{
    TStructureFile file;
    file.Version = QStringLiteral(" 5.1 ");
    file.Date = QStringLiteral("18.12.2026");
    file.Sections.push_back({QStringLiteral("UPD_EXCEPTIONS"), {QStringLiteral("RDB$EXCEPTION_NAME"), QStringLiteral("RDB$MESSAGE")},
                             {{QStringLiteral("E1"), QStringLiteral("Нет 'данных'")}, {QStringLiteral("E2"), QString()}}});
    const QByteArray expected = raw("DBMF1\0" "5.1\0" "18.12.2026\0" "1\0" "UPD_EXCEPTIONS\0" "2\0" "RDB$EXCEPTION_NAME\0"
                                "RDB$MESSAGE\0" "2\0" "E1\0" "\xcd\xe5\xf2 '\xe4\xe0\xed\xed\xfb\xf5'\0" "E2\0" "\0");
    EXPECT_EQ(WriteStructureFile(file), expected);

    const TStructureFile read = ReadStructureFile(expected);
    EXPECT_EQ(read.Version, QStringLiteral("5.1"));
    ASSERT_EQ(read.Sections.size(), 1u);
    EXPECT_EQ(read.Sections[0].Rows[0][1], QStringLiteral("Нет 'данных'"));
    EXPECT_EQ(read.Sections[0].Rows[1][1], QString());
}

TEST(StructureFileTest, ReadsTheOlderTagsAndRefusesOthers)
{
    const TStructureFile old = ReadStructureFile(raw("DBMF\0" "0\0"));
    EXPECT_EQ(old.Tag, QStringLiteral("DBMF"));
    EXPECT_TRUE(old.Version.isEmpty());
    const TStructureFile versioned = ReadStructureFile(raw("DBMFN\0" "4.0\0" "0\0"));
    EXPECT_EQ(versioned.Version, QStringLiteral("4.0"));
    EXPECT_TRUE(ReadStructureFile(raw("XYZ\0")).Tag.isEmpty());
    EXPECT_THROW(ReadStructureFile(raw("DBMF1\0" "1.0\0" "01.01.2026\0" "1\0" "UPD_X\0" "2\0" "A")), EStructureFileError);
}

TEST(StructureFileTest, RefusesCountsTheRestOfTheFileCannotHold)
{
    const QByteArray cases[] = {
        raw("DBMF\0" "555555550\0"),                          // sections
        raw("DBMF\0" "1\0" "UPD_X\0" "4\0" "A\0" "B\0" "C\0"),  // columns: 4 texts, 3 bytes left
        raw("DBMF\0" "1\0" "UPD_X\0" "0\0" "555555550\0"),     // rows of no columns
        raw("DBMF\0" "1\0" "UPD_X\0" "2\0" "A\0" "B\0" "2\0" "1\0" "2\0" "3\0"),   // 4 values, 3 left
    };
    for (const QByteArray& bytes : cases)
        EXPECT_THROW(ReadStructureFile(bytes), EStructureFileError) << bytes.toStdString();
    EXPECT_EQ(ReadStructureFile(raw("DBMF\0" "1\0" "UPD_X\0" "1\0" "A\0" "2\0" "1\0" "\0")).Sections[0].Rows.size(), 2u);
}

TEST(TypeTextTest, DeclaresEachTypeAsTheEngineTakesIt)
{
    struct Case { TDomainAttributes domain; bool collation; const char* text; };
    const Case cases[] = {
        {{35}, false, "TIMESTAMP"},
        {{16, 8, 0, 15, -2, 1}, false, "NUMERIC(15,2)"},
        {{8, 4, 0, 9, -3, 2}, false, "NUMERIC(9,3)"},
        {{261, 8, 0, 0, 0, 1, 80}, false, "BLOB SUB_TYPE 1 SEGMENT SIZE 80"},
        {{261, 8, 0, 0, 0, 5, 80}, false, "BLOB SUB_TYPE 1 SEGMENT SIZE 80"},
        {{37, 120, 40, 0, 0, 0, 0, true, QStringLiteral("WIN1251")}, true, "VARCHAR(40) CHARACTER SET WIN1251 COLLATE WIN1251 NOT NULL"},
        {{14, 3, 0, 0, 0, 0, 0, false, QStringLiteral("WIN1251")}, false, "CHAR(3) CHARACTER SET WIN1251"},
        {{7}, false, "SMALLINT"},
        {{27, 8, 0, 0, 0, 1}, false, "DOUBLE PRECISION"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TypeText(c.domain, c.collation), QString::fromUtf8(c.text)) << c.text;
}
