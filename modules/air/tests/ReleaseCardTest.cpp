// The release-source windows under the offscreen platform: the question on closing the card and
// the transfer it runs, the entry window or the method library behind "Просмотр расчета", the
// method library's results arriving through the callback, and the summary of like release sources.
//
// The picture docs/air-release-source-card.png comes from this test:
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/airguard_tests --gtest_filter='*ReleaseCard*Picture*'

#include "AirFixture.h"
#include "MethodPacket.h"

#include "modules/air/core/DM.h"
#include "modules/air/core/MethodLibrary.h"
#include "modules/air/ui/AirModuleData.h"
#include "modules/air/ui/B301Form.h"
#include "modules/air/ui/EditVbrForm.h"
#include "modules/air/ui/NormForm.h"
#include "modules/air/ui/S301Form.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/text/Encoding.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QToolButton>
#include <QLabel>
#include <QPointer>

namespace {

using RecordedCallsFunc = const char* (*)();

// Suite-wide rows are inserted once and committed, then every test opens the module in its own
// temporary folder and puts source on one B0302 row. Cards are built over that data set through a
// raw pointer, so source has to outlive the card and a switch to another row comes before
// openCard. Modal windows are answered by a handler queued ahead of the action that opens them,
// and what the libraries return is steered through environment variables.
class ReleaseCardTest : public AirFixture
{
protected:
    static void SetUpTestSuite()
    {
        AirFixture::SetUpTestSuite();
        // Source 7 owns two release sources: -1 with pollutants 0303 and 0349, and -2 with 0303
        // alone, so a filter on 303 still finds both. Source 8 owns just -3, which has no
        // pollutants. The counts and sums expected in the tests follow from these rows.
        for (const char* statement : {
                 "insert into B0302 (KODP, YEAR_, NIZ, REG, NKIZ, NZ, NNZ, OB) values ('0000001', 2010, 7, '50', "
                 "'Труба котельной', 3, 'Цех аммиака', 4)",
                 "insert into B0101 (ID, KODP, YEAR_, NIZ, IN_, NKOB, MAR1, NOBJ, KP, KTP, VRS, VRG, REG) values (-1, "
                 "'0000001', 2010, 7, '101', 'Котел паровой', 'ДКВР-10', 'Котельная', 12, 4, 24, 300, '50')",
                 "insert into B0101 (ID, KODP, YEAR_, NIZ, IN_, NKOB, MAR1, NOBJ, KP, KTP, VRS, VRG, REG) values (-2, "
                 "'0000001', 2010, 7, '102', 'Котел водогрейный', 'КВГМ-20', 'Котельная', 12, 4, 16, 200, '50')",
                 "insert into B03011 (KODP, ID, KV, KDZV, MOS, MOG, KONC) values ('0000001', -1, -1, '0303', 0.4, 10.4, 100)",
                 "insert into B03011 (KODP, ID, KV, KDZV, MOS, MOG, KONC) values ('0000001', -1, -1, '0349', 0.2, 5.2, 50)",
                 "insert into B03011 (KODP, ID, KV, KDZV, MOS, MOG) values ('0000001', -2, -1, '0303', 0.1, 2.5)",
                 "insert into B0302 (KODP, YEAR_, NIZ, REG, NKIZ, OB) values ('0000001', 2010, 8, '50', 'Труба печи', 4)",
                 "insert into B0101 (ID, KODP, YEAR_, NIZ, IN_, NKOB, MAR1, VRS, VRG, REG) values (-3, '0000001', 2010, "
                 "8, '201', 'Котел паровой', 'ДКВР-10', 24, 300, '50')",
             })
            Database->Exec(QString::fromUtf8(statement));
        // The tests read through DM's own database and transaction, which see these rows only once
        // they are committed.
        Database->Transaction().Commit();
    }

    void SetUp() override
    {
        OpenModuleInFolder(folder.path(),
                           {QStringLiteral("methodbook.so"), QStringLiteral("catlib.so"), QStringLiteral("prodref.so")});
        // Comes after the module is opened, because useSource takes the addresses of DM's database
        // and transaction.
        useSource(7);
    }

    // Selects one B0302 row by its key. The previous data set is destroyed by the assignment, so
    // calling this while a card is open would leave the card with a dangling pointer.
    void useSource(int niz)
    {
        source = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
        source->SelectSQL().SetText(QStringLiteral("select * from B0302 where KODP = '0000001' and YEAR_ = 2010 and NIZ = %1")
                                        .arg(niz));
        source->Open();
    }
    void TearDown() override
    {
        // The data set holds pointers to DM's database and transaction, so it goes before
        // CloseModule. The environment variables are cleared because they belong to the process
        // and would otherwise steer the next test.
        source.reset();
        FreeMethodLibrary();
        CloseModule();
        qunsetenv("VESTRA_TEST_METHOD_PACKETS");
        qunsetenv("VESTRA_TEST_PICKS");
        qunsetenv("VESTRA_TEST_PICK");
    }

    // Answers the next message box with Button, keeping its text.
    static void answerNextBox(QMessageBox::StandardButton button, QString& text)
    {
        // The handler runs later, when the box appears, so the button is copied but text is a
        // reference and must still exist then. The box has to offer that button. For another kind
        // of window text stays unchanged, and the caller's comparison shows it.
        WhenModal([button, &text](QWidget* window) {
            if (auto* box = qobject_cast<QMessageBox*>(window)) {
                text = box->text();
                box->button(button)->click();
            }
        });
    }

    // Runs Action; the modal window it opens is handed to Inspect and closed.
    static void whileModal(const std::function<void()>& action, const std::function<void(QWidget*)>& inspect)
    {
        // Queued before the action runs, since control is not expected back from the action until
        // its modal window closes. Inspect is called ahead of close so that it sees the window
        // still open.
        WhenModal([inspect](QWidget* window) {
            inspect(window);
            window->close();
        });
        action();
    }

    // The default period -1 is the KV value of the inserted pollutants, and filter 0 means no
    // pollutant filter. The card gets no parent; callers keep it in a QPointer because closing may
    // delete it.
    TB301Form* openCard(int period = -1, int filter = 0)
    {
        auto* card = new TB301Form(nullptr, source.get(), period, filter);
        card->show();
        return card;
    }

    QString methodCalls()
    {
        // Reads the record kept inside the loaded method library, so it must be called before
        // TearDown frees that library. The text is in Windows-1251, and a library without the
        // function gives an empty string.
        const auto recorded = LibraryFunction<RecordedCallsFunc>(MethodLibraryHandle, "RecordedCalls");
        return recorded ? FromWin1251(recorded()) : QString();
    }

    // Each test gets a new fixture object and so a new folder, which is removed with its libraries
    // and packets after TearDown.
    QTemporaryDir folder;
    std::unique_ptr<TkvIBDataSet> source;

};

TEST_F(ReleaseCardTest, ShowsTheReleaseSourcesAndTheirPollutants)
{
    // The pollutant list follows the current release source: two rows for number 101, then one
    // after Next moves to 102. The two edits below it show the B0302 row handed to the card, which
    // does not change with that move.
    QPointer<TB301Form> card = openCard();
    ASSERT_EQ(card->kvDataSet->RecordCount(), 2);
    EXPECT_EQ(card->kvDataSet->FieldByName(QStringLiteral("IN_"))->AsString(), QStringLiteral("101"));
    EXPECT_EQ(card->ZVDataSet->RecordCount(), 2);
    // None of the inserts gives NZV, so this checks that a name is supplied for code 0303.
    EXPECT_EQ(card->ZVDataSet->FieldByName(QStringLiteral("NZV"))->AsString(), QStringLiteral("Аммиак"));
    card->kvDataSet->Next();
    EXPECT_EQ(card->ZVDataSet->RecordCount(), 1);
    EXPECT_EQ(card->findChild<TDBEdit*>(QStringLiteral("NKIZEdit"))->text(), QStringLiteral("Труба котельной"));
    EXPECT_EQ(card->findChild<TDBEdit*>(QStringLiteral("NAMEEdit"))->text(), QStringLiteral("Московская область"));
    EXPECT_TRUE(card->YearLabel->text().endsWith(QStringLiteral(" план")));
    if (const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !shots.isEmpty()) {
        // Back to the first release source, so that the picture shows two pollutants. The events
        // are processed between the resize and the grab to let the layout take the new size.
        card->kvDataSet->First();
        card->resize(1000, 620);
        QApplication::processEvents();
        card->grab().save(shots + QStringLiteral("/air-release-source-card.png"));
    }
    card->close();   // nothing changed: no question
    QApplication::processEvents();
    // A closed card may be deleted or merely hidden, and both count as closed.
    EXPECT_TRUE(card.isNull() || !card->isVisible());
}

TEST_F(ReleaseCardTest, ClosingAfterAChangeAsksAndTransfersOnYes)
{
    QPointer<TB301Form> card = openCard(-1, 303);
    ASSERT_EQ(card->kvDataSet->RecordCount(), 2);   // both have ammonia
    EXPECT_EQ(card->ZVDataSet->FieldByName(QStringLiteral("KDZV"))->AsString(), QStringLiteral("0303"));
    // Posting 400 days does two things: the value is cut to 365, and the card now counts as
    // changed, so closing it asks.
    card->kvDataSet->Edit();
    card->kvDataSet->FieldByName(QStringLiteral("VRG"))->SetAsInteger(400);
    card->kvDataSet->Post();
    EXPECT_EQ(card->kvDataSet->FieldByName(QStringLiteral("VRG"))->AsInteger(), 365);
    // Lists the emission source's pollutants as code=MOS. The coalesce turns the null that list
    // gives over no rows into an empty string.
    const QString emissions = QStringLiteral("select coalesce(list(KDZV || '=' || MOS), '') from B0304 where KODP = "
                                             "'0000001' and YEAR_ = 2010 and NIZ = 7 and KV = -1");

    QString question;
    // Cancel must stop the close itself, so the card is still visible and can be closed again
    // below. The question names the filter as the number 303, without the leading zero of the
    // stored code.
    answerNextBox(QMessageBox::Cancel, question);
    card->close();
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(question, QStringLiteral("Заменить выбросы по источнику выбросов на\r\nвыбросы по источникам выделения по "
                                       "веществу \"303\"?"));
    answerNextBox(QMessageBox::Yes, question);
    card->close();
    QApplication::processEvents();
    EXPECT_TRUE(card.isNull() || !card->isVisible());
    // The sum over both release sources is 0.4 + 0.1 = 0.5. The 0.2 of 0349 is missing because the
    // card was opened with the filter.
    EXPECT_EQ(DM->GetSQL(emissions), QStringLiteral("0303=0.5000000000000000"));   // only the filtered pollutant

    // This card has no filter and only a pollutant is edited, which is enough to bring the
    // question, now without a pollutant in its text. A transfer after this edit would have changed
    // the list, so the old 0.5 shows that none ran.
    QPointer<TB301Form> second = openCard();
    second->ZVDataSet->Edit();
    second->ZVDataSet->FieldByName(QStringLiteral("MOS"))->SetAsFloat(9);
    second->ZVDataSet->Post();
    answerNextBox(QMessageBox::No, question);
    second->close();
    QApplication::processEvents();
    EXPECT_TRUE(second.isNull() || !second->isVisible());
    EXPECT_EQ(question, QStringLiteral("Заменить выбросы по источнику выбросов на\r\nвыбросы по источникам выделения?"));
    EXPECT_EQ(DM->GetSQL(emissions), QStringLiteral("0303=0.5000000000000000"));   // No: no transfer
}

TEST_F(ReleaseCardTest, ViewingACalculationOpensTheEntryWindowOrTheMethodLibrary)
{
    useSource(8);
    QPointer<TB301Form> card = openCard();
    // KOD 1 and 2 both lead to the entry window, while KOD 3 further down sends the same action to
    // the method library.
    for (int kod : {1, 2}) {
        card->kvDataSet->Edit();
        card->kvDataSet->FieldByName(QStringLiteral("KOD"))->SetAsInteger(kod);
        card->kvDataSet->FieldByName(QStringLiteral("KODR"))->SetAsInteger(1);
        card->kvDataSet->Post();
        // Whether the action is enabled depends on the row just posted, so the state is brought up
        // to date before it is checked.
        card->UpdateCardActions();
        ASSERT_TRUE(card->RastetAct->isEnabled());
        QString opened;
        bool timeEnabled = false;
        whileModal([&] { card->RastetAct->trigger(); },
                   [&](QWidget* window) {
                       opened = window->objectName();
                       // For a window of another class timeEnabled keeps its initial false and the
                       // check after the loop fails.
                       if (auto* entry = qobject_cast<TEditVbrForm*>(window))
                           timeEnabled = entry->VRGEdit->isEnabled() && entry->KOBEdit != nullptr;
                   });
        EXPECT_EQ(opened, QStringLiteral("EditVbrForm")) << kod;
        EXPECT_TRUE(timeEnabled);
    }

    // A calculation of the method library: the results come back through the callback, twice in
    // one call; the second replaces the first.
    const QString first = folder.filePath(QStringLiteral("first.xml"));
    const QString second = folder.filePath(QStringLiteral("second.xml"));
    ASSERT_TRUE(WriteMethodPacket(first, R"(<ROW KDZV="0402" MOS="1" MOG="2" NUMMET="5" KODR="8"/>)"));
    ASSERT_TRUE(WriteMethodPacket(second, R"(<ROW KDZV="0410" MOS="2" MOG="3" NUMMET="6" KODR="8"/>)"));
    // The two paths are joined by a bar and handed over in one call, in the file system's
    // encoding. The variable has to be set before the action is triggered.
    qputenv("VESTRA_TEST_METHOD_PACKETS", QFile::encodeName(first + QLatin1Char('|') + second));
    card->kvDataSet->Edit();
    card->kvDataSet->FieldByName(QStringLiteral("KOD"))->SetAsInteger(3);
    card->kvDataSet->FieldByName(QStringLiteral("KODR"))->SetAsInteger(8);
    card->kvDataSet->FieldByName(QStringLiteral("NUMMET"))->SetAsInteger(4);
    card->kvDataSet->Post();
    card->RastetAct->trigger();
    // NUMMET 4 goes out as -R and KODR 8 as -M. The INN key is sent even when its value is empty.
    EXPECT_TRUE(methodCalls().contains(QStringLiteral("CallMetodic|<null>|folder|-R=4\r\n-M=8\r\n-K=0000001\r\n-INN=\r\n")));
    // The -T value is NKOB and MAR1 joined by a space. The text ends after -E=TRUE with no CRLF of
    // its own; the line feed here belongs to the record.
    EXPECT_TRUE(methodCalls().contains(QStringLiteral("-T=Котел паровой ДКВР-10\r\n-Y=2010\r\n-E=TRUE\n")));
    // One row means that 0402 from the first packet has gone. The concentration is worked out from
    // the second packet and the gas volume, 2 × 1000 / 4 = 500, and NUMMET 4 gives way to that
    // packet's 6.
    ASSERT_EQ(card->ZVDataSet->RecordCount(), 1);
    EXPECT_EQ(card->ZVDataSet->FieldByName(QStringLiteral("KDZV"))->AsString(), QStringLiteral("0410"));
    EXPECT_DOUBLE_EQ(card->ZVDataSet->FieldByName(QStringLiteral("KONC"))->AsFloat(), 500);   // OB 4
    EXPECT_EQ(card->kvDataSet->FieldByName(QStringLiteral("NUMMET"))->AsString(), QStringLiteral("6"));

    // A packet that cannot be written is reported and the card stays.
    QFile broken(first);
    // Opening for writing only empties the file, so the valid first packet is replaced by text
    // that does not parse.
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("<not a packet");
    broken.close();
    qputenv("VESTRA_TEST_METHOD_PACKETS", QFile::encodeName(first));
    QString error;
    answerNextBox(QMessageBox::Ok, error);
    card->MetAct->trigger();
    EXPECT_EQ(error, QStringLiteral("Ошибка при переносе данных"));
    // The earlier posts left the card changed, so closing asks once more and the box has to be
    // answered for the test to go on.
    answerNextBox(QMessageBox::No, error);
    card->close();
}

TEST_F(ReleaseCardTest, SummaryGroupsLikeReleaseSourcesAndSharesTheirTotals)
{
    QPointer<TB301Form> card = openCard();
    // The two boilers differ in name and mark, so each forms a group of one and a group's total
    // equals the share of its single release source.
    QPointer<TS301Form> summary = new TS301Form(card, card->kvDataSet, source.get(), card->RegSource, -1);
    summary->show();
    ASSERT_EQ(summary->kvDataSet->RecordCount(), 2);   // two kinds of boiler
    EXPECT_EQ(summary->ZVDataSet->RecordCount(), 2);
    summary->kvDataSet->Next();   // nothing changed: nothing saved
    EXPECT_FALSE(summary->PollutantsChanged());
    summary->ZVDataSet->Edit();
    // Raises the total of the second group from 0.1 to 0.7. Post leaves the change pending in the
    // summary, and closing the window writes it to release source -2.
    summary->ZVDataSet->FieldByName(QStringLiteral("MOS"))->SetAsFloat(0.7);
    summary->ZVDataSet->Post();
    EXPECT_TRUE(summary->PollutantsChanged());
    summary->close();
    QApplication::processEvents();
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select count(*) from B03011 where ID = -2 and KDZV = '0303' and KV = -1 and "
                                        "MOS = 0.7")),
              QStringLiteral("1"));
    card->close();
}

TEST_F(ReleaseCardTest, EquipmentOfTheInventoryBecomesReleaseSources)
{
    // The equipment is spread over two tables tied by KODP and IN_: SPRINVP gives the codes and
    // the working time, SPRINV gives KOB and the mark. The ID 55 is what the pick returns below.
    DM->ExecQuerySQL(QString::fromUtf8("insert into SPRINVP (ID, KODP, IN_, KPP, KTP, KOBJ, VRG, VRS) values (55, "
                                       "'0000001', '301', 7, 8, 9, 250, 12)"));
    DM->ExecQuerySQL(QString::fromUtf8("insert into SPRINV (KODP, IN_, KOB, MAR) values ('0000001', '301', 6, "
                                       "'Печь обжиговая туннельная с газовым обогревом')"));
    useSource(8);
    QPointer<TB301Form> card = openCard();
    const int before = card->kvDataSet->RecordCount();
    qputenv("VESTRA_TEST_PICKS", "55");
    card->OborudAct->trigger();
    ASSERT_EQ(card->kvDataSet->RecordCount(), before + 1);
    // The values are read from the current row, so the new release source is found by its
    // inventory number first.
    ASSERT_TRUE(card->kvDataSet->Locate(QStringLiteral("IN_"), QStringLiteral("301"), {}));
    QStringList values;
    for (const char* name : {"KP", "KTP", "KOBJ", "KOB", "VRG", "VRS", "MAR1"})
        values << card->kvDataSet->FieldByName(QLatin1String(name))->AsString();
    // KP comes from KPP, here 7. The mark is cut to its first 30 characters, which ends it in the
    // middle of a word.
    EXPECT_EQ(values, (QStringList{"7", "8", "9", "6", "250", "12", "Печь обжиговая туннельная с га"}));
    qputenv("VESTRA_TEST_PICKS", "");   // nothing chosen: nothing added
    card->OborudAct->trigger();
    EXPECT_EQ(card->kvDataSet->RecordCount(), before + 1);
    QString question;
    answerNextBox(QMessageBox::No, question);
    card->close();
}

TEST_F(ReleaseCardTest, ClassifierButtonsWriteTheChosenCodes)
{
    // Kept loaded, so that the stand-in's record outlives each pick.
    LibraryHandle recording = LoadLibraryFile(folder.filePath(QStringLiteral("catlib.so")));
    ASSERT_NE(recording, nullptr);
    // Drops anything recorded earlier, so the text examined at the end holds this test's calls.
    LibraryFunction<void (*)()>(recording, "ClearRecordedCalls")();
    QPointer<TB301Form> card = openCard();
    qputenv("VESTRA_TEST_PICK", "15");
    card->KPButton->click();
    card->ObjButton->click();
    qputenv("VESTRA_TEST_PICK", "");   // a cancelled pick changes nothing
    card->KTPButton->click();
    QStringList codes;
    for (const char* name : {"KP", "KOBJ", "KTP"})
        codes << card->kvDataSet->FieldByName(QLatin1String(name))->AsString();
    // KP changes from 12 to 15 and KOBJ from empty to 15, while KTP keeps the 4 of the inserted
    // row.
    EXPECT_EQ(codes, (QStringList{"15", "15", "4"}));
    const QString calls = FromWin1251(LibraryFunction<RecordedCallsFunc>(recording, "RecordedCalls")());
    // The classifier is opened with the code the row had before the pick, 12. The object
    // classifier is also limited to the current enterprise.
    EXPECT_TRUE(calls.contains(QStringLiteral("ShowKl|KLPROIZ||12\n"))) << qPrintable(calls);
    EXPECT_TRUE(calls.contains(QStringLiteral("ShowKl|KLOBJ|KODP='0000001'|"))) << qPrintable(calls);
    QString question;
    answerNextBox(QMessageBox::No, question);
    card->close();
    // Released last, after the recorded text has been converted into a QString of its own.
    FreeLibraryHandle(recording);
}

TEST_F(ReleaseCardTest, DocumentChooserNumbersNewDocumentsAfterTheLast)
{
    QPointer<TB301Form> card = openCard();
    {
        QPointer<TNormForm> chooser = new TNormForm(card, card->kvDataSet, source.get());
        // Starts from -1 so that the 0 below can only have been written by the action.
        chooser->ChosenKod = -1;
        chooser->OKAct->trigger();   // an empty list gives 0
        EXPECT_EQ(chooser->ChosenKod, 0);
        // The second chooser is created after the insert, so its list already holds document 17.
        delete chooser.data();
    }
    DM->ExecQuerySQL(QString::fromUtf8("insert into NORMDOK (ID, KOD, NUM, NAME) values (2, 17, 17, 'Методическое пособие')"));
    QPointer<TNormForm> chooser = new TNormForm(card, card->kvDataSet, source.get());
    // The new row is numbered after the last document: 17 + 1 = 18 for both NUM and KOD. OK then
    // takes the KOD of the current row, which is still the new one.
    chooser->AddDocument();
    chooser->kvDataSet->FieldByName(QStringLiteral("NAME"))->SetAsString(QStringLiteral("Новый документ"));
    chooser->kvDataSet->Post();
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select NUM || '/' || KOD from NORMDOK where NAME = 'Новый документ'")),
              QStringLiteral("18/18"));
    chooser->OKAct->trigger();
    EXPECT_EQ(chooser->ChosenKod, 18);
    delete chooser.data();
    card->close();
}

}   // namespace
