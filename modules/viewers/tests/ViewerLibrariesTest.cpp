// basicinfo.so and slicer.so as the host loads them: the card reached through the bridge (the
// recording stand-in under the bridge's name), and pictures cut silently or refused.

#include "shared/forms/tests/ShellFixture.h"

#include <QImage>

namespace {

class ViewerLibraries : public ShellFixture
{
};

TEST_F(ViewerLibraries, BasicinfoForwardsToTheBridgesCard)
{
    load("basicinfo");
    installRecording(QStringLiteral(TEST_RECORDING), QStringLiteral("jbridge.so"));
    qputenv("VESTRA_TEST_PICK", "0000002");
    const auto showTask = bound<ShowFunc>("Show");
    EXPECT_EQ(showTask("", "", "", "0000001", "2026", "50", "925"), 0);
    EXPECT_EQ(recorded(), QString());
    EXPECT_EQ(showTask("", "", "", "0000001", "2026", "50", "924;0;0"), 1);
    EXPECT_EQ(recorded(), QStringLiteral("showNu|0000001|50|1|0\n"));

    LibraryFunction<void (*)()>(recording, "ClearRecordedCalls")();
    bound<SetParamFunc>("SetParam")("reg", "77");
    bound<SetFactoryFunc>("SetFactory")("0000777");
    unsigned char result[256] = {};
    using NatureUserInfoFunc = void (*)(unsigned char*, const char*, const char*, const char*, const char*, std::uint8_t,
                                        std::uint8_t, const char*);
    bound<NatureUserInfoFunc>("ShowKl")(result, "", "", "", "", 0, 1, "kod=''");
    EXPECT_EQ(recorded(), QStringLiteral("showNu|0000777|77|0|1\n"));
    EXPECT_EQ(FromShortString(result), QStringLiteral("0000002"));
    qunsetenv("VESTRA_TEST_PICK");
}

TEST_F(ViewerLibraries, SlicerCutsSilentlyOrRefuses)
{
    load("slicer");
    const auto cut = bound<ShowKlMFunc>("ShowKlM");
    std::vector<char> dest(ShowKlMBufferSize, 0);
    EXPECT_EQ(answering([&] { return cut("", "", "", "", dest.data(), 0, 0, "0", nullptr); }), -1);
    EXPECT_EQ(Boxes, QStringList{QStringLiteral("Предупреждение...|Имя файла не указано")});
    const QByteArray missing = ToWin1251(folder.filePath(QStringLiteral("нет.jpg")));
    EXPECT_EQ(answering([&] { return cut("", "", "", missing.constData(), dest.data(), 0, 0, "0", nullptr); }), 0);
    EXPECT_EQ(Boxes, QStringList{QStringLiteral("Предупреждение...|Указанный файл не найден")});

    // 2500 x 700 in landscape: three pieces of at most 1029 pixels beside the picture.
    QImage picture(2500, 700, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const QString path = folder.filePath(QStringLiteral("plan.jpg"));
    ASSERT_TRUE(picture.save(path));
    const QByteArray name = ToWin1251(path);
    EXPECT_EQ(answering([&] { return cut("", "", "", name.constData(), dest.data(), 0, 0, "2", nullptr); }), 3);
    EXPECT_TRUE(Boxes.isEmpty());
    const QStringList saved = FromWin1251(dest.data()).split(QStringLiteral("\r\n"));
    ASSERT_EQ(saved.size(), 3);
    EXPECT_TRUE(saved[0].endsWith(QStringLiteral("/2plan_001.jpg"))) << qPrintable(saved[0]);
    EXPECT_EQ(QImage(saved[2]).size(), QSize(2500 - 2 * 1029, 700));
}

}   // namespace
