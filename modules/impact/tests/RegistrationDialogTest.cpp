// The 867 registration dialog as a user works it: the presets, the automatic number, a refused
// number and the registration.

#include "ImpactFixture.h"

#include "modules/impact/ui/ImpactregReg.h"
#include "modules/impact/ui/ImpactregRegi.h"

#include "shared/data/kvMemoryData.h"

#include "platform/data/Field.h"

#include "platform/ui/testing/ModalWindows.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTest>

using namespace impactreg;

namespace {

// Works the registration dialogs with clicks and compares their presets and the rows they write to
// eren and ereinn. Each test first puts the object and the region's prefix into the shared IR,
// then opens its dialog. A refusal shows a message, while a successful registration ends the
// dialog as accepted. The first test's object is cleared in TearDown; the other two tests alter
// the rows E1 and I1 and put them back themselves.
class RegistrationDialogTest : public ImpactFixture
{
protected:
    void TearDown() override
    {
        ForgetRegistrations(QStringLiteral("0000001002"));
        ImpactFixture::TearDown();
    }
};

TEST_F(RegistrationDialogTest, RegistersWithTheAutomaticNumber)
{
    IR.Factory = QStringLiteral("0000001002");
    IR.RegionPrefix = QStringLiteral("46");
    IR.AppType = 2;
    TFImpactregReg dialog(nullptr, true);
    dialog.show();
    EXPECT_TRUE(dialog.StationaryBox->isChecked());   // the object has no source at all
    EXPECT_EQ(dialog.KindLabel->text(), QStringLiteral("1"));
    EXPECT_TRUE(dialog.ImpactGroup->isVisible());
    EXPECT_FALSE(dialog.MobileNumberLabel->isVisible());
    // The stationary box stays on, so the object now has both kinds of source: type 1 becomes the
    // 3 found in the saved row.
    dialog.MobileBox->click();
    EXPECT_TRUE(dialog.AirBox->isChecked());
    EXPECT_TRUE(dialog.MobileNumberLabel->isVisible());

    TMessageBoxSeen seen;
    // The message box is modal and holds up the click below, so its handler has to be queued
    // beforehand.
    WhenMessageBox(seen);
    QTest::mouseClick(dialog.RegisterButton, Qt::LeftButton);
    EXPECT_EQ(seen.Text, QStringLiteral("Не задан регистрационный номер объекта!"));
    EXPECT_TRUE(dialog.isVisible());

    QTest::mouseClick(dialog.AutoButton, Qt::LeftButton);
    EXPECT_EQ(dialog.NumberEdit->value(), 13);
    // The number is padded to six digits in the label, 13 giving 000013, after the prefix 4600.
    EXPECT_TRUE(dialog.MobileNumberLabel->text().endsWith(QStringLiteral("4600     0     000013")));
    QTest::mouseClick(dialog.RegisterButton, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // 3 stands for both kinds of source; 11 is the air flag set for the stationary and for the
    // mobile part.
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select regn||'|'||typ||'|'||vozds||vozdp from eren where kodp='0000001002'")),
              QStringLiteral("13|3|11"));
}

TEST_F(RegistrationDialogTest, PayersNumbersOfBothPartsShareThePayersNumber)
{
    IR.Factory = QStringLiteral("0000001001");
    IR.RegionPrefix = QStringLiteral("46");
    IR.AppType = 2;
    // Makes the object stationary and mobile at once, so that the registration has to fill both
    // pipecs and pipecp.
    DM->ExecQuerySQL(QStringLiteral("update eren set typ=3 where id='E1'"));
    TFImpactregIReg dialog(nullptr, {{QStringLiteral("INN"), QStringLiteral("7701000001")}, {QStringLiteral("REGN"), 5}},
                           true);
    dialog.show();
    EXPECT_FALSE(dialog.StationaryEdit->isVisible());
    // The prefix comes from the object's own registration, not from the region prefix 46 set
    // above.
    EXPECT_EQ(dialog.PrefixEdit->text(), QStringLiteral("7110"));
    QTest::mouseClick(dialog.RegisterButton, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const QList<QVariantList> rows = DM->SelectRows(QStringLiteral("select pipecs, pipecp from ereinn where id='I1'"));
    ASSERT_EQ(rows.size(), 1);
    // Both values begin with the payer's number, prefix 7110 and 5 padded to 000005. After the
    // slash comes the object's number 12 with the same prefix; 11 before 000012 marks the
    // stationary part and 10 the mobile one.
    EXPECT_EQ(rows[0][0].toString(), QStringLiteral("7110000005/711011000012"));
    EXPECT_EQ(rows[0][1].toString(), QStringLiteral("7110000005/711010000012"));
    // Ten characters for the payer, the slash and twelve for the object make 23.
    EXPECT_EQ(rows[0][1].toString().size(), 23);
    // TearDown clears another object only, so the type and the payer's numbers are put back here
    // and committed for the tests that follow.
    DM->ExecQuerySQL(QStringLiteral("update eren set typ=1 where id='E1'"));
    DM->ExecQuerySQL(QStringLiteral("update ereinn set pipecs='0001', pipecp=null where id='I1'"));
    DM->MainTR.Commit();
}

TEST_F(RegistrationDialogTest, IskiDialogNeedsBothOkatoCodesAndRegistersItsParts)
{
    IR.Factory = QStringLiteral("0000001001");
    IR.RegionPrefix = QStringLiteral("46");
    // Set up before the first change, so the rows are restored on any exit from the test, a failed
    // assertion included.
    const auto restore = qScopeGuard([] {
        DM->ExecQuerySQL(QStringLiteral("delete from addresses where nucode='0000001001'"));
        DM->ExecQuerySQL(QStringLiteral("update eren set iski=null,iskiinn=null,iskigg=null where id='E1'"));
        DM->ExecQuerySQL(QStringLiteral("update ereinn set fullpipec=null where id='I1'"));
        DM->ExecQuerySQL(QStringLiteral("delete from rizozur_uvure where kodp='0000001001'"));
        DM->MainTR.Commit();
    });
    // A data set in memory plays the register's current row for the dialog. ISKI is left unset, as
    // for an object not yet registered.
    TkvMemoryData object;
    for (const char* name : {"KODP", "INN", "SNAZ", "ISKI"})
        object.FieldDefs().Add(QString::fromLatin1(name), ftString, 60);
    object.Open();
    object.Append();
    object.FieldByName(QStringLiteral("KODP"))->SetAsString(QStringLiteral("0000001001"));
    object.FieldByName(QStringLiteral("INN"))->SetAsString(QStringLiteral("7701000001"));
    object.FieldByName(QStringLiteral("SNAZ"))->SetAsString(QStringLiteral("Цех аммиака"));
    object.Post();

    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    // Only the address with id 0, the entity's, is there at first. Without the site's address, id
    // 2, the function shows the message and returns false.
    DM->ExecQuerySQL(QStringLiteral("insert into addresses (nucode, id, okato) values ('0000001001', 0, '46000000000')"));
    EXPECT_FALSE(ShowRegistration863Dialog(nullptr, object));
    EXPECT_EQ(seen.Text, QStringLiteral("Не задан ОКАТО промплощадки!"));

    DM->ExecQuerySQL(QStringLiteral("insert into addresses (nucode, id, okato) values ('0000001001', 2, '46204000000')"));
    WhenModal([](QWidget* window) {
        auto* dialog = qobject_cast<TFImpactregRegi*>(window);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->EntityOkatoEdit->text(), QStringLiteral("46000000000"));
        // Of the site's code only the first three digits are kept and the rest become zeros:
        // 46204000000 gives 46200000000. Both codes begin with 46, hence the tick for the same
        // subject.
        EXPECT_EQ(dialog->SiteOkatoEdit->text(), QStringLiteral("46200000000"));
        EXPECT_TRUE(dialog->SameSubjectBox->isChecked());
        EXPECT_EQ(dialog->LetterLabel->text(), QStringLiteral("В"));
        QTest::mouseClick(dialog->AutoButton, Qt::LeftButton);
        QTest::mouseClick(dialog->RegisterButton, Qt::LeftButton);
    });
    EXPECT_TRUE(ShowRegistration863Dialog(nullptr, object));
    // The letter shown in the dialog, В, stands fifth in the saved number, right after 4600.
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select iski from eren where id='E1'")), QStringLiteral("4600В000101000000"));
}

}   // namespace
