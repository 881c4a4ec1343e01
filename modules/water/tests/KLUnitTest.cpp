// The classifier bindings the water-use windows pick codes with, over a missing library and over
// the recording stand-in.

#include "shared/data/ModuleSettings.h"
#include "shared/forms/KLUnit.h"
#include "shared/forms/tests/ShellFixture.h"

using namespace klunit;

namespace {

class KLUnit : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        ProgramPath = folder.path() + QLatin1Char('/');
    }
};

TEST_F(KLUnit, AMissingLibrarySaysSoAndAnswersZero)
{
    const QString code = answering([] {
        return SelectClassifierCode(QStringLiteral("klww"), QString(), QString(), QString(), nullptr, true, true);
    });
    EXPECT_EQ(code, QStringLiteral("0"));
    EXPECT_EQ(Boxes, QStringList{QStringLiteral(
                         "Ошибка...|Библиотека работы с классификаторами catlib.dll отсутствует или повреждена")});
    EXPECT_FALSE(ClassifierLibraryLoaded());

    // the production reference: its message once per process, and no code
    QStringList codes{QStringLiteral("old")};
    answering([&] {
        EXPECT_EQ(SelectProdrefCode(QStringLiteral("0101"), QStringLiteral("sprinvp"), QString(), QString(),
                                    QString(), true),
                  QString());
        // The second call stays silent because the one above has used up the message; an earlier
        // call in the same process would break the box check below.
        EXPECT_EQ(SelectProdrefCodes(QStringLiteral("0101"), QStringLiteral("SPRINVP"), QString(), QString(), codes), 0);
        return 0;
    });
    EXPECT_EQ(Boxes, QStringList{QStringLiteral("Ошибка|Отсутствует библиотека работы с классификаторами catlib.dll")});
    // The list went in holding "old", so a failed selection empties it as well as returning 0.
    EXPECT_TRUE(codes.isEmpty());
}

TEST_F(KLUnit, NestedBindingsLoadOnceAndPassTheParameters)
{
    installRecording(QStringLiteral(TEST_RECORDING), QStringLiteral("catlib.so"));
    qputenv("VESTRA_TEST_PICK", "45");
    BindClassifierLibrary();
    ASSERT_TRUE(ClassifierLibraryLoaded());
    EXPECT_EQ(SelectClassifierCode(QStringLiteral("KLREG"), QStringLiteral("TIP<=7"), QStringLiteral("50"),
                                   QStringLiteral("kodp=0101\r\nreg=45"), nullptr, true, true),
              QStringLiteral("45"));
    // The selection's own binding has ended, yet the outer one keeps the library loaded until the
    // release below.
    EXPECT_TRUE(ClassifierLibraryLoaded());
    ReleaseClassifierLibrary();
    EXPECT_FALSE(ClassifierLibraryLoaded());
    qunsetenv("VESTRA_TEST_PICK");
    // Each CRLF-separated parameter is passed on before ShowKl: kodp=0101 arrives as
    // SetFactory|0101, reg=45 as SetParam|reg|45. One opening and one closing SetHandle(null) show
    // that nesting did not repeat the setup.
    EXPECT_EQ(recorded(), "SetHandle(null)\nSetFactory|0101\nSetParam|reg|45\nShowKl|KLREG|TIP<=7|50\n"
                          "CloseKl\nSetHandle(null)\n")
        << qPrintable(recorded());
}

TEST_F(KLUnit, ExtractItem)
{
    const QString text = QStringLiteral("a;b;c");
    EXPECT_EQ(ExtractItem(text, QLatin1Char(';'), 2), QStringLiteral("b"));
    EXPECT_EQ(ExtractItem(text, QLatin1Char(';'), 3), QStringLiteral("c"));
    // Items count from 1, so 4 is past the end of "a;b;c" and gives an empty string.
    EXPECT_EQ(ExtractItem(text, QLatin1Char(';'), 4), QString());
    // Index 0 precedes the first item and returns the caller's default.
    EXPECT_EQ(ExtractItem(text, QLatin1Char(';'), 0, QStringLiteral("kept")), QStringLiteral("kept"));
}

}   // namespace
