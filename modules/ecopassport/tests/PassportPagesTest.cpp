// The passport's own pages offscreen: the title page, the developer's information and the two text
// sections.

#include "PassportFixture.h"

#include "modules/ecopassport/core/TaskLists.h"
#include "modules/ecopassport/ui/EcoShow.h"
#include "modules/ecopassport/ui/pages/DeveloperInfo.h"
#include "modules/ecopassport/ui/pages/TextSection.h"
#include "modules/ecopassport/ui/pages/TitlePage.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/forms/ChangeListener.h"
#include "shared/report/ReportBinding.h"

#include "platform/data/Field.h"
#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"
#include "platform/text/Encoding.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QDeadlineTimer>
#include <QFile>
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
    QString printed(const std::function<void()>& print)
    {
        const QString pdf = folder.filePath(QStringLiteral("page.pdf"));
        QFile::remove(pdf);
        PrintShownReportInto(pdf);
        print();
        StopPrintingShownReports();
        UnloadReportLibrary();
        return PdfTextLines(pdf).join(QLatin1Char(' '));
    }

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

}   // namespace
