// naturecard.so as the host loads it, driven through its exports.

#include "shared/forms/tests/ShellFixture.h"

#include <QDate>

namespace {

using NatureTaskYearFunc = std::int32_t (*)(const char*, const char*, std::int32_t, std::int32_t, char*);

class NaturecardLibrary : public ShellFixture
{
protected:
    static void SetUpTestSuite()
    {
        ShellFixture::SetUpTestSuite();
        for (const char* statement : {
                 "insert into B0002 (KOD, SNAZ, GRAZR) values ('0000001', 'АО \"Демохимзавод\"', 2007)",
                 "insert into B0002 (KOD, SNAZ, GRAZR) values ('0000001001', 'Цех аммиака', 2005)",
                 "insert into B0002 (KOD, SNAZ) values ('0000003', 'ООО \"Стеклозавод\"')",
                 "insert into SPISOK (KODP, NAIP) values ('0000001', 'АО \"Демохимзавод\"')",
             })
            db->Exec(QString::fromUtf8(statement));
        db->Transaction().Commit();
    }
    void SetUp() override
    {
        ShellFixture::SetUp();
        load("naturecard");
    }

    QString numbers(const char* kodp)
    {
        const QByteArray path = db->Path().toLocal8Bit();
        return text(bound<GetTaskNumbersFunc>("GetTaskNumbers")("SYSDBA", "", path.constData(), kodp, "", "50", ""));
    }
    QString tree(const char* kodp, int task)
    {
        const QByteArray path = db->Path().toLocal8Bit();
        return text(bound<GetTaskTreeFunc>("GetTaskTree")("SYSDBA", "", path.constData(), kodp, "", "50", "", task));
    }
    QString years(const char* kodp)
    {
        char buffer[8192] = "x";
        EXPECT_EQ(bound<NatureTaskYearFunc>("GetTaskYear")(kodp, "", 3000, 0, buffer), 1);
        return FromWin1251(buffer);
    }
    // Show while the window named Name (when it opens) is closed at once; whether it opened.
    std::intptr_t showClosing(const QString& task, const QString& name, bool& opened)
    {
        QTimer closer;
        closer.setInterval(20);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->objectName() == name && window->isVisible()) {
                    opened = true;
                    window->close();
                }
        });
        closer.start();
        return show(task);
    }
};

TEST_F(NaturecardLibrary, TaskNumbersNamesAndTrees)
{
    EXPECT_EQ(numbers(""), QString());
    EXPECT_EQ(numbers("0000001"),
              "401\r\n402\r\n403\r\n404\r\n405\r\n406\r\n407\r\n408\r\n201\r\n202\r\n203\r\n204\r\n205\r\n301\r\n5001\r\n"
              "5002\r\n5003\r\n5004\r\n5005\r\n5006\r\n6011\r\n6021\r\n6031\r\n6032\r\n6041\r\n6042\r\n6051");
    char name[256] = {};
    using ReturningTaskName = char* (*)(unsigned, char*);
    EXPECT_EQ(bound<ReturningTaskName>("GetTaskName")(0, name), name);   // the buffer comes back
    EXPECT_EQ(FromWin1251(name),
              QStringLiteral("1000Краткая характеристика производств\r\n1002Экологический паспорт природопользователя"));
    EXPECT_EQ(tree("0000001", 900),
              "Блок \"Общие сведения о природопользователе\"0000\r\n\tФормирование экологического паспорта0910\r\n"
              "\t\tОтчетные формы0510");
    EXPECT_EQ(tree("", 900), QString());

    // The contents come from the passport's sections on first use; headings end in "0000".
    const QStringList contents = tree("0000003", 7001).split(QStringLiteral("\r\n"));
    EXPECT_EQ(contents.first(), QStringLiteral("Экологический паспорт природопользователя0000"));
    EXPECT_TRUE(contents.contains(QStringLiteral("\tЭколого-экономические показатели0000")));
    EXPECT_EQ(contents.last(), QStringLiteral("\tОтчетные формы7500"));
    EXPECT_EQ(db->FirstValue(QStringLiteral("select count(*) from PASP_SODYEAR where KODP = '0000003'")),
              db->FirstValue(QStringLiteral("select count(*) from PASP_SOD")));

    QFile ini(folder.filePath(QStringLiteral("vestra.ini")));
    ASSERT_TRUE(ini.open(QIODevice::Append));
    ini.write("[NATURECARD]\r\nALL_TREE=1\r\n");
    ini.close();
    EXPECT_TRUE(tree("0000003", 7001).startsWith(QStringLiteral("Настройка содержания7999\r\n")));
}

TEST_F(NaturecardLibrary, YearsOfTheDevelopmentYears)
{
    numbers("0000001");   // the database path for the calls without one
    EXPECT_EQ(years("0000001"), QStringLiteral("2005\r\n2006\r\n2007\r\n2008\r\n2009\r\n2010\r\n2011\r\n"));
    EXPECT_EQ(years("0000003"), QString::number(QDate::currentDate().year()) + QStringLiteral("\r\n"));
}

TEST_F(NaturecardLibrary, ShowOpensTheTaskWindow)
{
    bool opened = false;
    EXPECT_EQ(showClosing(QStringLiteral("910;0;0"), QStringLiteral("MainForm"), opened), 1);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(Boxes.isEmpty()) << qPrintable(Boxes.join(QLatin1Char('\n')));

    EXPECT_EQ(show(QStringLiteral("910")), 1);
    ASSERT_EQ(Boxes.size(), 1);
    EXPECT_TRUE(Boxes.first().startsWith(QStringLiteral("Экологический паспорт природопользователя|Ошибка: ")))
        << qPrintable(Boxes.first());

    EXPECT_EQ(show(QStringLiteral("9999;0;0")), 0);
    EXPECT_TRUE(Boxes.isEmpty());

    EXPECT_EQ(show(QStringLiteral("910;0;0"), ""), 1);
    EXPECT_EQ(Boxes, QStringList{QStringLiteral("Предупреждение...|Необходимо выбрать природопользователя")});

    opened = false;
    EXPECT_EQ(showClosing(QStringLiteral("7999;0;0"), QStringLiteral("TreeSetUpWnd"), opened), 1);
    EXPECT_TRUE(opened);
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible()) << qPrintable(window->objectName());
}

}   // namespace
