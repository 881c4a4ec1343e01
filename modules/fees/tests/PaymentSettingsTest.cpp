// The selection record of treasury payments with its default, and the OKATO selection settings.

#include "FeeFixture.h"

#include "modules/fees/core/payments/AccountSettings.h"
#include "modules/fees/core/payments/PaymentSelection.h"

using namespace feecalc;

namespace {

class PaymentSettingsTest : public FeeFixture
{
protected:
    void SetUp() override
    {
        OpenData();
        DM->ExecSqlText(QStringLiteral("delete from CONST where ID in (7561, 5002, 500201, 500202, 500203, 500204, "
                                       "500301, 500401)"));
        ClearPaymentSelection();
    }
    // Which of the personal account's rows (5002 and 500201 to 500204) are there.
    QString AccountRows()
    {
        QStringList ids;
        for (int id : {5002, 500201, 500202, 500203, 500204})
            if (DM->QueryFirstValue(QStringLiteral("select count(*) from CONST where ID = :ID"), {id}).toInt() > 0)
                ids << QString::number(id);
        return ids.join(QLatin1Char(','));
    }
};

TEST_F(PaymentSettingsTest, DefaultSelectionReadsBackWhatWasSaved)
{
    EXPECT_FALSE(LoadPaymentSelection());   // no default row

    TSelectorRec values;
    values.INN = QStringLiteral(" 7701 ");
    values.KBK = QStringLiteral("-1");   // "пустое": saved as no KBK condition
    values.Category = 3;
    values.Quarter = 5;
    SavePaymentSelectionDefault(PaymentSelectionDefaultText(values));
    SavePaymentSelectionDefault(PaymentSelectionDefaultText(values));   // replaced, not doubled
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select count(*) from CONST where ID = 7561")), QStringLiteral("1"));
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select TEXT from CONST where ID = 7561")),
              QStringLiteral("Адм. платы - отбор"));

    EXPECT_TRUE(LoadPaymentSelection());
    EXPECT_EQ(SelectorRec.INN, QStringLiteral("7701"));
    EXPECT_EQ(SelectorRec.KBK, QString());
    EXPECT_EQ(SelectorRec.Category, 3);
    EXPECT_EQ(SelectorRec.Quarter, 5);
    EXPECT_EQ(SelectorRec.Notices, -1);

    // a category and a quarter alone are no criterion the windows announce
    TSelectorRec read;
    EXPECT_FALSE(ReadPaymentSelectionDefault(QStringLiteral("||||||4|5"), read));
    EXPECT_EQ(read.Category, 4);
    EXPECT_EQ(read.Quarter, 5);
    // items that are no numbers
    EXPECT_TRUE(ReadPaymentSelectionDefault(QStringLiteral("|||f.bd||два|x|"), read));
    EXPECT_EQ(read.Notices, -1);
    EXPECT_EQ(read.Category, 0);
    EXPECT_EQ(read.Quarter, 0);
    EXPECT_TRUE(ReadPaymentSelectionDefault(QStringLiteral("|||||2|0|0"), read));

    ClearPaymentSelection();
    EXPECT_EQ(SelectorRec.Category, 0);
    EXPECT_TRUE(SelectorRec.INN.isEmpty());
}

TEST_F(PaymentSettingsTest, SavingReplacesTheWholeFamilyOfRows)
{
    EXPECT_EQ(ReadAccountSettings(0).OkatoMode, OkatoWhole);
    EXPECT_FALSE(ReadAccountSettings(0).KppAnalysisOff);

    DM->ExecSqlText(QStringLiteral("insert into CONST (ID, VAL) values (5002, '0=1|2|')"));
    SaveAccountSettings(0, {3, true, false, true});
    EXPECT_EQ(AccountRows(), QStringLiteral("500201,500202,500204"));
    const TAccountSettings read = ReadAccountSettings(0);
    EXPECT_EQ(read.OkatoMode, 3);
    EXPECT_TRUE(read.KppAnalysisOff);
    EXPECT_FALSE(read.ShowAddInfo);
    EXPECT_TRUE(read.HideLegend);

    SaveAccountSettings(0, {});
    EXPECT_EQ(AccountRows(), QStringLiteral("500201"));

    SaveAccountSettings(2, {OkatoOff});
    EXPECT_EQ(ReadAccountSettings(2).OkatoMode, OkatoOff);
    EXPECT_EQ(ReadAccountSettings(1).OkatoMode, OkatoWhole);
    EXPECT_EQ(AccountRows(), QStringLiteral("500201"));

    DM->ExecSqlText(QStringLiteral("update CONST set VAL = 'x' where ID = 500401"));
    EXPECT_EQ(ReadConstNumber(500401), 0);
}

TEST_F(PaymentSettingsTest, RegionCodeBecomesElevenCharactersAndModesCutIt)
{
    FS.Region = QStringLiteral("46");
    const QString okato = RegionOkatoForSelection();
    EXPECT_EQ(okato, QStringLiteral("46000000000"));
    EXPECT_EQ(OkatoSelectionText(okato, OkatoFirstFour), QStringLiteral("4600"));
    EXPECT_EQ(OkatoSelectionText(okato, OkatoWithoutZeros), QStringLiteral("46"));
    EXPECT_EQ(OkatoSelectionText(okato, OkatoOff), QString());

    FS.Region = QStringLiteral("46203");
    EXPECT_EQ(RegionOkatoForSelection(), QStringLiteral("46204000000"));
    FS.Region = QStringLiteral("462045");   // given as an OKATO code, its zeros cut
    FS.RegionFromOkato = true;
    EXPECT_EQ(RegionOkatoForSelection(), QStringLiteral("46204500000"));
    EXPECT_EQ(OkatoSelectionText(RegionOkatoForSelection(), OkatoFirstFive), QStringLiteral("46204"));
}

}   // namespace
