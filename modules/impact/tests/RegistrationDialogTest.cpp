// The 867 registration dialog as a user works it: the presets, the automatic number, a refused
// number and the registration.

#include "ImpactFixture.h"

#include "modules/impact/ui/ImpactregReg.h"

#include "platform/ui/testing/ModalWindows.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

using namespace impactreg;

namespace {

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
    dialog.MobileBox->click();
    EXPECT_TRUE(dialog.AirBox->isChecked());
    EXPECT_TRUE(dialog.MobileNumberLabel->isVisible());

    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    QTest::mouseClick(dialog.RegisterButton, Qt::LeftButton);
    EXPECT_EQ(seen.Text, QStringLiteral("Не задан регистрационный номер объекта!"));
    EXPECT_TRUE(dialog.isVisible());

    QTest::mouseClick(dialog.AutoButton, Qt::LeftButton);
    EXPECT_EQ(dialog.NumberEdit->value(), 13);
    EXPECT_TRUE(dialog.MobileNumberLabel->text().endsWith(QStringLiteral("4600     0     000013")));
    QTest::mouseClick(dialog.RegisterButton, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select regn||'|'||typ||'|'||vozds||vozdp from eren where kodp='0000001002'")),
              QStringLiteral("13|3|11"));
}

}   // namespace
