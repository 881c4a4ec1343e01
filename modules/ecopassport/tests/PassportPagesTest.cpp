// The passport's own pages offscreen: the title page, the developer's information, the two text
// sections and the general information about the nature user.

#include "PassportFixture.h"
#include "PrintedText.h"

#include "modules/ecopassport/core/TaskLists.h"
#include "modules/ecopassport/ui/EcoShow.h"
#include "modules/ecopassport/ui/GeneralInfoWnd.h"
#include "modules/ecopassport/ui/pages/DeveloperInfo.h"
#include "modules/ecopassport/ui/pages/TextSection.h"
#include "modules/ecopassport/ui/pages/TitlePage.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/ChangeListener.h"
#include "shared/report/ReportBinding.h"

#include "platform/data/Field.h"
#include "platform/host/Library.h"
#include "platform/text/Exception.h"
#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"
#include "platform/text/Encoding.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUdpSocket>

namespace {

class PassportPages : public PassportFixture
{
protected:
    void SetUp() override
    {
        StartModule();
        AttachDataModuleView();
        ProgramPath = folder.path() + QLatin1Char('/');
        QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), folder.filePath(QStringLiteral("repcore.so")));
        QFile::link(SourcePath(QStringLiteral("modules/ecopassport/templates")), folder.filePath(QStringLiteral("шаблоны")));
    }
    void TearDown() override { ProgramPath.clear(); }

    // The text of the PDF the print makes.
    QString printed(const std::function<void()>& print) { return PrintedText(folder.filePath(QStringLiteral("page.pdf")), print); }

    QTemporaryDir folder;
};

TEST_F(PassportPages, TitlePageMadeOnceAskedOnCloseAndReloadedByOneNotice)
{
    auto* page = new TPASP_TITF;
    EXPECT_EQ(page->PASPTIT->FieldByName(QStringLiteral("ZAK"))->AsString(), QStringLiteral("АО \"Демохимзавод\""));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from PASP_TIT where KODP = '0000001'")), QStringLiteral("1"));

    // Cancel keeps the window and the edit; Yes saves and closes.
    page->show();
    page->PASPTIT->Edit();
    page->PASPTIT->FieldByName(QStringLiteral("FIO1"))->SetAsString(QStringLiteral("И.И. Петров"));
    for (const auto answer : {QMessageBox::Cancel, QMessageBox::Yes}) {
        TMessageBoxSeen seen;
        WhenModal([answer, &seen](QWidget* box) {
            seen.Text = static_cast<QMessageBox*>(box)->text();
            static_cast<QMessageBox*>(box)->button(answer)->click();
        });
        if (answer == QMessageBox::Cancel) {
            EXPECT_FALSE(page->close());
            EXPECT_EQ(seen.Text, QStringLiteral("Данные были изменены, сохранить?"));
            EXPECT_EQ(page->PASPTIT->FieldByName(QStringLiteral("FIO1"))->AsString(), QStringLiteral("И.И. Петров"));
        } else {
            QPointer<QWidget> guard(page);
            EXPECT_TRUE(page->close());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_FALSE(guard);
        }
    }
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select FIO1 from PASP_TIT where KODP = '0000001'")), QStringLiteral("И.И. Петров"));

    // A second opening finds the row; one notice reloads it, a second changes nothing.
    TPASP_TITF again;
    QUdpSocket probe;
    ASSERT_TRUE(probe.bind(QHostAddress::AnyIPv4, 0));
    const quint16 port = probe.localPort();
    probe.close();
    again.IBEvents->Stop();
    again.IBEvents->Port = port;
    again.IBEvents->Start();
    const auto notify = [port](const char* zak) {
        DM->ExecSql(QStringLiteral("update PASP_TIT set ZAK = ? where KODP = '0000001'"), {QString::fromUtf8(zak)});
        QUdpSocket socket;
        socket.writeDatagram(QByteArray("Vestra;EP_TITLE"), QHostAddress(QStringLiteral("127.255.255.255")), port);
        const QDeadlineTimer deadline(500);
        while (!deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    };
    const auto zak = [&again] { return again.PASPTIT->FieldByName(QStringLiteral("ZAK"))->AsString(); };
    notify("Первое");
    EXPECT_EQ(zak(), QStringLiteral("Первое"));
    notify("Второе");
    EXPECT_EQ(zak(), QStringLiteral("Первое"));

    const QString text = printed([&again] { again.Action1Execute(); });
    EXPECT_TRUE(text.contains(QStringLiteral("И.И. Петров"))) << qPrintable(text);
}

TEST_F(PassportPages, DeveloperWithoutARegionIsRegionZero)
{
    CurRegion.clear();
    {
        TPASP_ISF page;
        EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from B0000 where KODP = '0000001' and REG = '0'")),
                  QStringLiteral("1"));
        page.B0000->Edit();
        page.B0000->FieldByName(QStringLiteral("FIOI"))->SetAsString(QStringLiteral("А.А. Сидорова"));
        const QString text = printed([&page] { page.ActionExecute(page.Action3); });
        EXPECT_TRUE(text.contains(QStringLiteral("А.А. Сидорова"))) << qPrintable(text);
    }
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select FIOI from B0000 where KODP = '0000001' and REG = '0'")),
              QStringLiteral("А.А. Сидорова"));
    TPASP_ISF again;   // found again, not made twice
    EXPECT_EQ(again.B0000->FieldByName(QStringLiteral("FIOI"))->AsString(), QStringLiteral("А.А. Сидорова"));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from B0000 where KODP = '0000001'")), QStringLiteral("1"));
}

TEST_F(PassportPages, ContentsOfRegionZeroMadeFromTheSections)
{
    CurRegion = QStringLiteral("0");
    LoadPassportContents(CurKODP);
    DM->ExecSql(QStringLiteral("update PASP_SODYEAR set EN = 0 where KODP = ?"), {CurKODP});
    TEditTextWnd contents(0);
    EXPECT_EQ(contents.windowTitle(), QStringLiteral("Содержание"));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from TEXT where KODP = '0000001' and ID = 6 and YEAR_ = 0 "
                                             "and REG = ''")),
              QStringLiteral("1"));
    contents.CreateSodActExecute();
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select TEXT from TEXT where KODP = '0000001' and ID = 6 and REG = ''")), QString());

    DM->ExecSql(QStringLiteral("update PASP_SODYEAR set EN = 1 where KODP = ? and CMD in (10, 201)"), {CurKODP});
    contents.CreateSodActExecute();
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select TEXT from TEXT where KODP = '0000001' and ID = 6 and REG = ''")),
              QStringLiteral("Титульный лист\n    Капитальные затраты на ООС по источникам финансирования"));

    // Saving proposes the heading in the program folder and writes plain text.
    EXPECT_EQ(contents.ProposedFileName(), ProgramPath + QStringLiteral("Содержание"));
    const QString file = folder.filePath(QStringLiteral("Содержание.txt"));
    contents.SaveTextFile(file);
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(FromWin1251(saved.readAll()),
              QStringLiteral("Титульный лист\n    Капитальные затраты на ООС по источникам финансирования"));

    const QString text = printed([&contents] { contents.PrintText(); });
    EXPECT_TRUE(text.contains(QStringLiteral("Титульный лист"))) << qPrintable(text);
    EXPECT_EQ(CurRegion, QStringLiteral("0"));

    // "Текст DOS" twice gives back a text whose characters both code pages hold.
    const QString plain = QStringLiteral("начало 2024 и далее");
    contents.RichEdit->setPlainText(plain);
    contents.DOSTextActExecute();
    EXPECT_TRUE(contents.DOSAct->isChecked());
    EXPECT_EQ(contents.RichEdit->toPlainText(), QStringLiteral("эрўрыю 2024 ш фрыхх"));
    contents.DOSTextActExecute();
    EXPECT_EQ(contents.RichEdit->toPlainText(), plain);
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select TEXT from TEXT where KODP = '0000001' and ID = 6 and REG = ''")), plain);
}

TEST_F(PassportPages, GeneralProvisionsPrintTheirText)
{
    {
        TEditTextWnd provisions(1);
        EXPECT_EQ(provisions.windowTitle(), QStringLiteral("Общие положения"));
        EXPECT_FALSE(provisions.CreateSodAct->isVisible());
        provisions.RichEdit->setPlainText(QStringLiteral("Паспорт разработан впервые."));
        const QString text = printed([&provisions] { provisions.PrintText(); });
        EXPECT_TRUE(text.contains(QStringLiteral("Паспорт разработан впервые."))) << qPrintable(text);
    }
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select TPOLOG from PASP_POL where KODP = '0000001'")),
              QStringLiteral("Паспорт разработан впервые."));
}

// ---- the general information ----

class GeneralInformation : public PassportPages
{
protected:
    static void SetUpTestSuite()
    {
        PassportPages::SetUpTestSuite();
        for (const char* statement : {
                 "insert into KLREG (KOD, NAME, TIP) values ('5001', 'Ленинский район', 4)",
                 "insert into KLREG (KOD, NAME, TIP) values ('5001001', 'г. Видное', 7)",
                 "insert into KLREG (KOD, NAME, TIP) values ('5002', 'Раменский район', 4)",
                 "update B0002 set INN = '5003001111' where KOD = '0000002'",
                 "insert into EREN (ID, KODP, REG, REGN, DATER, TYP) values ('1', '0000002', '50', 12, '2011-03-04', 1)",
                 "insert into EREN (ID, KODP, REG, REGN, DATER, TYP) values ('2', '0000001', '50', 13, '2011-03-04', 1)",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }
    void TearDown() override
    {
        ReadOnlyMode = false;
        ES.ProductVariant = 0;
        PassportPages::TearDown();
    }
    // Closes the window answering the question about unsaved changes.
    static bool closeAnswering(QWidget& window, QMessageBox::StandardButton answer)
    {
        WhenModal([answer](QWidget* box) { static_cast<QMessageBox*>(box)->button(answer)->click(); });
        return window.close();
    }
};

TEST_F(GeneralInformation, AddressNamesAndTheComposedAddress)
{
    TSvedPredprForm card(QStringLiteral("ObSvedPrEc.dbr"));
    EXPECT_EQ(card.PrintItem->actions().size(), 1);   // not product variant 2: "Общие сведения" only
    card.SetAddressCode(QStringLiteral("5001001"));
    EXPECT_EQ(card.NREG->text(), QStringLiteral("Московская область"));
    EXPECT_EQ(card.NRN->text(), QStringLiteral("Ленинский район"));
    EXPECT_EQ(card.NCITY->text(), QStringLiteral("г. Видное"));
    EXPECT_EQ(card.NNASP->text(), QString());
    EXPECT_TRUE(card.NaspAct->isEnabled());
    EXPECT_EQ(card.AddressChoices(4).size(), 2);   // the districts of region 50

    card.kvDataSet->Edit();
    card.kvDataSet->FieldByName(QStringLiteral("STREET"))->SetText(QStringLiteral("ул. Заводская"));
    card.kvDataSet->FieldByName(QStringLiteral("POSTCODE"))->SetText(QStringLiteral("142700"));
    EXPECT_EQ(card.kvDataSet->FieldByName(QStringLiteral("ADR"))->AsString(),
              QStringLiteral("142700, Московская область, Ленинский район, г. Видное, ул. Заводская"));
    EXPECT_EQ(DM->PeekSqlValue(QStringLiteral("select CITY from ADDRESSES where NUCODE = '0000001' and ID = 0")),
              QStringLiteral("г. Видное"));   // written, not committed

    try {
        card.CheckOkato(QStringLiteral("00123"));
        ADD_FAILURE() << "an OKATO of 00 passed";
    } catch (...) {
        EXPECT_EQ(ExceptionMessage(std::current_exception()), QStringLiteral("Неверное значение ОКАТО"));
    }
    EXPECT_NO_THROW(card.CheckOkato(QStringLiteral("46401000000")));

    // Cancel keeps the window; No keeps nothing of it.
    EXPECT_FALSE(closeAnswering(card, QMessageBox::Cancel));
    EXPECT_TRUE(closeAnswering(card, QMessageBox::No));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select KREG from B0002 where KOD = '0000001'")), QString());
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from ADDRESSES where NUCODE = '0000001'")), QStringLiteral("0"));
}

TEST_F(GeneralInformation, RegistrationOfAnEnterpriseWithoutSubdivisions)
{
    {
        TSvedPredprForm card;   // 0000001 has a subdivision
        EXPECT_EQ(card.Reg867Edit->text(), QString());
        EXPECT_FALSE(card.Back867Act->isEnabled());
    }
    StartModule(QStringLiteral("0000002"));
    const QString recording = BuildPath(QStringLiteral(TEST_RECORDING));
    ASSERT_TRUE(QFile::link(recording, folder.filePath(PlatformLibraryName(QStringLiteral("impactreg.dll")))));
    ES.ProductVariant = 2;
    ReadOnlyMode = true;
    TSvedPredprForm card;
    EXPECT_EQ(card.Reg867Edit->text(), QStringLiteral("????1000012"));
    EXPECT_EQ(card.Date867Edit->text(), QStringLiteral("04.03.2011"));
    EXPECT_FALSE(card.SaveAct->isEnabled());
    EXPECT_GT(card.PrintItem->actions().size(), 1);

    LibraryHandle library = LoadLibraryFile(folder.filePath(PlatformLibraryName(QStringLiteral("impactreg.dll"))));
    ASSERT_NE(library, nullptr);
    LibraryFunction<void (*)()>(library, "ClearRecordedCalls")();
    card.Reg867Act->trigger();
    const QString calls = QString::fromUtf8(LibraryFunction<const char* (*)()>(library, "RecordedCalls")());
    FreeLibraryHandle(library);
    EXPECT_TRUE(calls.contains(QStringLiteral("|0000002|2024|50|3;2;1\n"))) << qPrintable(calls);

    ReadOnlyMode = false;
    WhenModal([](QWidget* box) { static_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click(); });
    card.Back867Act->trigger();
    EXPECT_EQ(card.Reg867Edit->text(), QString());
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from EREN where KODP = '0000002'")), QStringLiteral("0"));
}

TEST_F(GeneralInformation, OfficialsAreSavedAndTheCardPrinted)
{
    TSvedPredprForm card(QStringLiteral("ObSvedPrEc.dbr"));
    card.DoljDS->Append();
    card.DoljDS->FieldByName(QStringLiteral("DOLJ"))->SetAsString(QStringLiteral("Эколог"));
    card.DoljDS->FieldByName(QStringLiteral("FIO"))->SetAsString(QStringLiteral("Н.Н. Орлова"));
    card.DoljDS->Post();
    EXPECT_TRUE(card.Changed);
    card.kvDataSet->Edit();
    card.kvDataSet->FieldByName(QStringLiteral("PNAZ"))->SetAsString(QStringLiteral("Акционерное общество \"Демохимзавод\""));
    card.SaveAll();
    EXPECT_FALSE(card.Changed);
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select NDOLJ from SPRDOLJ where KODP = '0000001'")), QStringLiteral("Эколог"));
    const QString text = printed([&card] { card.PrintActExecute(); });
    EXPECT_TRUE(text.contains(QStringLiteral("Н.Н. Орлова"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("Демохимзавод"))) << qPrintable(text);
}

}   // namespace
