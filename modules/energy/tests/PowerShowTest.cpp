// The energy passport module's entries as its windows see them: the task's window, the prepared
// export, the classifier picks and the calls into other module libraries.

#include "modules/energy/ui/PowerShow.h"
#include "modules/energy/ui/SelectKODPForm.h"

#include "shared/data/KLObj.h"
#include "shared/data/MDM.h"
#include "shared/data/ModuleSettings.h"
#include "shared/forms/DTree.h"
#include "shared/forms/RegionTreeLoad.h"
#include "shared/forms/tests/ShellFixture.h"
#include "shared/objpar/ClassifierPick.h"

#include "platform/files/FileNames.h"
#include "platform/host/Library.h"
#include "platform/host/WindowHandle.h"
#include "platform/ui/testing/ModalWindows.h"
#include "platform/text/StringList.h"

#include <QTemporaryDir>
#include <QWidget>

using namespace powerdoc;

namespace {

// Runs the module's entries in process, with a plain widget as the application window. Real
// windows and neighbouring libraries are replaced either by openers registered in the test or by a
// recording library that writes down the calls it receives.
class PowerShow : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        SetApplicationWindow(&host);
        SetModuleFolder();
    }
    void TearDown() override
    {
        // The application window is a global pointer to a member of this fixture, so it is cleared
        // before the widget is destroyed.
        SetApplicationWindow(nullptr);
        ShellFixture::TearDown();
    }

    // The call carries the year before the region, while the registry's opener gets them the other
    // way round: "0000001|50|2024".
    TShellCall call(const QString& task) const
    {
        return {QStringLiteral("SYSDBA"), QString(), db->Path(), QStringLiteral("0000001"), QStringLiteral("2024"),
                QStringLiteral("50"), task};
    }

    QStringList seen;
    QWidget host;
};

TEST_F(PowerShow, TheTaskWindowAndTheExport)
{
    // Registering under the window's name puts this lambda in its place, so no window opens and
    // its arguments can be compared.
    Openers().Register(QStringLiteral("ShowPassportRegistry"), [this](const QStringList& args) {
        seen << args.join(QLatin1Char('|'));
        return true;
    });
    EXPECT_EQ(RunShow(call(QStringLiteral("18001"))), 0);
    EXPECT_EQ(seen, QStringList{QStringLiteral("0000001|50|2024")});

    // Captured by reference, so changing it later alters the answer of the same registered opener.
    // A refusal makes the export return 1, a confirmation 0.
    bool confirmed = false;
    Openers().Register(QStringLiteral("PrepareEnergyPassportExport"), [&](const QStringList& args) {
        seen << args.join(QLatin1Char('|'));
        return confirmed;
    });
    EXPECT_EQ(RunExportData(call(QStringLiteral("820"))), 1);
    confirmed = true;
    EXPECT_EQ(RunExportData(call(QStringLiteral("820;1"))), 0);
    // Task 821 returns 0 without asking the opener. The three entries in seen are the registry and
    // the two exports of 820.
    EXPECT_EQ(RunExportData(call(QStringLiteral("821"))), 0);
    EXPECT_EQ(seen.size(), 3);
}

TEST_F(PowerShow, TheRegionTreeOpensCollapsedOnItsFirstNode)
{
    db->Exec(QStringLiteral("insert into KLREG (KOD, NAME, TIP) values ('77', 'Москва', 1)"));
    db->Exec(QStringLiteral("insert into KLREG (KOD, NAME, TIP) values ('77001', 'Округ', 5)"));
    // The rows have to be committed before the module opens the database for itself, and DBName
    // and DBUser have to be set before OpenModuleData.
    db->Transaction().Commit();
    DBName = db->Path();
    DBUser = QStringLiteral("SYSDBA");
    mdm::OpenModuleData();
    TDataTree tree;
    LoadRegionTree(QStringLiteral("0"), tree, 0);
    // The data is closed before the checks, so the tree must already hold its nodes. The path is
    // the country, then 77, then 77001.
    mdm::CloseModuleData();
    ASSERT_EQ(tree.topLevelItemCount(), 1);
    EXPECT_EQ(tree.currentItem(), tree.topLevelItem(0));
    EXPECT_EQ(tree.currentItem()->text(0), "Российская Федерация");
    EXPECT_FALSE(tree.currentItem()->isExpanded());
    ASSERT_EQ(tree.currentItem()->childCount(), 1);
    EXPECT_EQ(TDataTree::NodeData(tree.currentItem()->child(0)->child(0)), "77001");
}

TEST_F(PowerShow, NestedPicksShareOneLoadAndPassTheirParameters)
{
    // The recording library takes the place of catlib.so, and the environment variable below
    // supplies the code its pick returns.
    installRecording(QStringLiteral(TEST_RECORDING), QStringLiteral("catlib.so"));
    qputenv("VESTRA_TEST_PICK", "77");
    // This outer use keeps the library loaded. The pick takes and gives back a use of its own, so
    // the handle must be the same afterwards, and only the release below drops the library.
    BindClassifierLibrary();
    const LibraryHandle outer = ClassifierLibrary()->Handle();
    TStringList fields;
    fields.SetText(QStringLiteral("NAME=прежнее"));
    EXPECT_EQ(SelectClassifierCode(QStringLiteral("KLREG"), QStringLiteral("TIP<=7"), QStringLiteral("50"),
                                   QStringLiteral("kodp=0000001\r\nYEAR=2024"), &fields, false, true),
              "77");
    ASSERT_NE(ClassifierLibrary(), nullptr);
    EXPECT_EQ(ClassifierLibrary()->Handle(), outer);
    ReleaseClassifierLibrary();
    EXPECT_EQ(ClassifierLibrary(), nullptr);
    qunsetenv("VESTRA_TEST_PICK");
    // A single SetHandle(window) and a single CloseKl show that there was only one load. The kodp
    // line goes to SetFactory and not to SetParam, and it is passed after YEAR although it stands
    // first in the text.
    EXPECT_EQ(recorded(), "SetHandle(window)\nSetParam|YEAR|2024\nSetFactory|0000001\nShowKl|KLREG|TIP<=7 |50\n"
                          "CloseKl\nSetHandle(null)\n")
        << qPrintable(recorded());
}

TEST_F(PowerShow, AnotherModulesTaskGetsItsSeparatorFromShowModuleTask)
{
    installRecording(QStringLiteral(TEST_RECORDING), QStringLiteral("other.so"));
    // CallModuleShow hands the task on as it is, "5;1", while ShowModuleTask first passes the
    // window and then adds a separator, giving "5;1;". Task "0;1" records nothing, so three lines
    // remain from three calls.
    CallModuleShow(QStringLiteral("other.dll"), QStringLiteral("5;1"), QStringLiteral("1"), QStringLiteral("50"), 2024);
    ShowModuleTask(QStringLiteral("other.dll"), QStringLiteral("5;1"), QStringLiteral("1"), QStringLiteral("50"), 2024);
    ShowModuleTask(QStringLiteral("other.dll"), QStringLiteral("0;1"), QStringLiteral("1"), QStringLiteral("50"), 2024);
    const QStringList lines = recorded().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << qPrintable(recorded());
    EXPECT_TRUE(lines.at(0).endsWith(QStringLiteral("|1|2024|50|5;1")));
    EXPECT_EQ(lines.at(1), "SetHandle(window)");
    EXPECT_TRUE(lines.at(2).endsWith(QStringLiteral("|1|2024|50|5;1;")));
}

TEST_F(PowerShow, TheEnterpriseCardsTellWhenTheBridgeLacksThem)
{
    QTemporaryDir withoutBridge;
    const QString folder = ProgramPath;
    // With the loaded bridge released and ProgramPath pointing at an empty folder, the cards find
    // no bridge to call.
    FreeLibraryHandle(JbridgeHandle);
    JbridgeHandle = nullptr;
    ProgramPath = IncludeTrailingPathDelimiter(withoutBridge.path());
    // The std::function type lets two different lambdas share one table with their expected
    // messages.
    const std::pair<std::function<QString()>, QString> cards[] = {
        {[] { return NatureUserCards().Edit(QStringLiteral("INN=5012345678")); }, "Функция создания предприятия не найдена"},
        {[] { return NatureUserCards().Choose(QStringLiteral("50")); }, "Функция выбора предприятия не найдена"},
    };
    for (const auto& [card, text] : cards) {
        TMessageBoxSeen box;
        // Armed before the card is called, because the message box blocks until it is answered.
        // The card then returns an empty code.
        WhenMessageBox(box);
        EXPECT_EQ(card(), QString());
        EXPECT_EQ(box.Text, text);
        EXPECT_EQ(box.Caption, QString());
    }
    ProgramPath = folder;
}

}   // namespace
