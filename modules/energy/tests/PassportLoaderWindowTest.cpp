// The loading wizard offscreen over a fresh database, with the host's cards played by the test: the
// enterprise found by INN and its colours, the parent company's menu, a new enterprise, building and
// passports, the loading, and a document that fails on entering a page.

#include "PowerdocDatabaseTest.h"

#include "modules/energy/ui/SelectKODPForm.h"

#include "modules/energy/ui/PowerShow.h"

#include "shared/data/MDM.h"
#include "shared/data/SprObjPar.h"
#include "shared/data/kvIBDataSet.h"

#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace powerdoc;

namespace {

class PassportLoaderWindow : public PowerdocDatabaseTest
{
protected:
    QStringList seed() const override
    {
        return {QStringLiteral("insert into B0002 (KOD, SNAZ, PNAZ, INN, REGR, KPP, OKOH1) values ('7000001', 'Демохимзавод', "
                               "'Акционерное общество АО \"Демохимзавод\"', '5012345678', '10250 01234567', '501201001', null)"),
                QStringLiteral("insert into KLDOLJ (KOD, DOLJ) values (4, 'Технический директор')"),
                QStringLiteral("insert into SPROBJPAR_XML (ID, TASK, TYP, PARID, XMLPARAM, VALIND) values (1, 1822, 1, 11, 'P01', 0)")};
    }
    void SetUp() override
    {
        PowerdocDatabaseTest::SetUp();
        saved = NatureUserCards();
        NatureUserCards().Edit = [this](const QString& text) {
            sent << text;
            const QString code = QStringLiteral("700000%1").arg(sent.size() + 1);
            mdm::DM->ExecSQL(QStringLiteral("insert into B0002 (KOD, SNAZ, INN) values (?, 'Новое', '5012345678')"), {code});
            return code;
        };
        NatureUserCards().Choose = [](const QString&) { return QString(); };
    }
    void TearDown() override
    {
        NatureUserCards() = saved;
        PowerdocDatabaseTest::TearDown();
    }
    static QString colour(QWidget* field) { return field->styleSheet().section(QLatin1Char(' '), -1); }
    static QString value(const QString& sql, const QVariantList& params = {}) { return mdm::DM->GetSQL(sql, params); }
    QString passportFile() const { return SourcePath(QStringLiteral("modules/energy/tests/data/passport.xml")); }

    TNatureUserCards saved;
    QStringList sent;
};

}   // namespace

TEST_F(PassportLoaderWindow, EnterpriseBuildingPassportsAndLoading)
{
    TSelectKODPForm w(nullptr);
    w.show();
    EXPECT_FALSE(w.NextButton->isEnabled());
    w.FileEdit->setText(passportFile());
    w.UpdateButtons();
    ASSERT_TRUE(w.NextButton->isEnabled());
    w.GoForward();
    ASSERT_EQ(w.Pages->currentIndex(), 1);
    EXPECT_EQ(qobject_cast<QPlainTextEdit*>(w.Fields[0][0])->toPlainText(),
              QStringLiteral("Акционерное общество\nАО \"Демохимзавод\""));
    // The enterprise of that INN: the name agrees with its full name, the ОГРН differs in blanks,
    // the КПП agrees, the database has no ОКВЭД.
    ASSERT_EQ(w.PrList->RecordCount(), 1);
    EXPECT_EQ(colour(w.Fields[0][0]), QStringLiteral("#00ff00"));
    EXPECT_EQ(colour(w.Fields[0][3]), QStringLiteral("#ff0000"));
    EXPECT_EQ(colour(w.Fields[0][4]), QStringLiteral("#ffff00"));
    EXPECT_EQ(colour(w.Fields[0][5]), QStringLiteral("#00ff00"));
    EXPECT_FALSE(w.NextButton->isEnabled());

    // With a parent company "Создать новое" opens the menu; the enterprise waits for a head.
    w.CreateNew();
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_FALSE(w.CreateEnterpriseItem->isEnabled());
    for (QMenu* menu : w.findChildren<QMenu*>())
        menu->close();
    w.CreateHeadEnterprise();
    EXPECT_EQ(sent.value(0), QStringLiteral("name=ПАО \"Химхолдинг\"\r\nregionCode=5012"));
    EXPECT_TRUE(w.CreateEnterpriseItem->isEnabled());
    w.CreateEnterprise();
    const QStringList card = sent.value(1).split(QStringLiteral("\r\n"));
    EXPECT_EQ(card.mid(0, 3), (QStringList{QStringLiteral("name=АО \"Демохимзавод\""),
                                           QStringLiteral("fullName= Акционерное общество АО \"Демохимзавод\""),
                                           QStringLiteral("ownerId=7000002")}));
    EXPECT_EQ(w.ChosenEnterprise, QStringLiteral("7000003"));
    EXPECT_EQ(value(QStringLiteral("select OWNERID from B0002 where KOD='7000003'")), QStringLiteral("7000002"));
    EXPECT_EQ(value(QStringLiteral("select KODD from SPRDOLJ where KODP='7000003' and FIO starting 'Анна'")), QStringLiteral("4"));
    EXPECT_EQ(w.PrList->FieldByName(QStringLiteral("KOD"))->AsString(), QStringLiteral("7000003"));
    w.UpdateButtons();
    ASSERT_TRUE(w.NextButton->isEnabled());

    // A building of a name that differs only in case and punctuation shows green; a new one is made.
    w.GoForward();
    ASSERT_EQ(w.Pages->currentIndex(), 2);
    EXPECT_EQ(w.ObjList->RecordCount(), 0);
    EXPECT_FALSE(w.ChooseButtons[1]->isEnabled());
    w.CreateNew();
    ASSERT_FALSE(w.ChosenObject.isEmpty());
    mdm::DM->ExecSQL(QStringLiteral("update OBJSTR set NAME='АДМИНИСТРАТИВНЫЙ-КОРПУС.' where ID=?"), {w.ChosenObject});
    w.SchemaSync();
    EXPECT_EQ(colour(w.Fields[1][0]), QStringLiteral("#00ff00"));
    // The new building's address went to parameter 10, not to the list's parameter 2: nothing to compare.
    EXPECT_EQ(colour(w.Fields[1][2]), QStringLiteral("#ffff00"));
    if (const QString pictures = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !pictures.isEmpty()) {
        w.resize(760, 560);
        QApplication::processEvents();
        w.grab().save(pictures + QStringLiteral("/energy-passport-loader.png"));
    }
    w.GoForward();

    // Two passports: the second takes the next variant.
    ASSERT_EQ(w.Pages->currentIndex(), 3);
    EXPECT_EQ(qobject_cast<QLineEdit*>(w.Fields[2][0])->text(), QStringLiteral("31.05.2012"));
    w.CreateNew();
    EXPECT_EQ(w.ChosenVariant, 1);
    w.CreateNew();
    EXPECT_EQ(w.ChosenVariant, 2);
    EXPECT_EQ(w.EPasp->RecordCount(), 2);
    EXPECT_EQ(colour(w.Fields[2][1]), QStringLiteral("#00ff00"));
    w.GoForward();
    ASSERT_EQ(w.Pages->currentIndex(), 4);
    EXPECT_EQ(w.NextButton->text(), QStringLiteral("Загрузка"));

    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    w.GoForward();
    EXPECT_EQ(seen.Text, QStringLiteral("Загрузка завершена"));
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(GetObjParValue(w.ChosenObject, 1, 11, 0, 2, 1), QStringLiteral("1975"));
    EXPECT_EQ(GetObjParValue(w.ChosenObject, 1, 10, 5, 2, 1), QStringLiteral("Химки"));
}

TEST_F(PassportLoaderWindow, ADocumentWithoutADepartmentFailsOnThePage)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("empty.xml"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("<EnergyPassport/>");
    out.close();
    TSelectKODPForm w(nullptr);
    w.FileEdit->setText(file);
    w.UpdateButtons();
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    w.NextButton->click();
    EXPECT_EQ(w.Pages->currentIndex(), 1);
    EXPECT_EQ(seen.Text, QStringLiteral("List index out of bounds (0)"));
}
