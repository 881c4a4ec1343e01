// The title sheet's "Контроль": the protocol reaches the Java bridge as the print's "Результат=".

#include "FeeFixture.h"

#include "modules/fees/core/declaration/TitleSheet.h"
#include "modules/fees/ui/declaration/TitleCheck.h"

#include "modules/waste/tests/MessageBoxWatch.h"

#include "shared/data/ModuleSettings.h"

#include "platform/db/IBSQL.h"
#include "platform/host/Library.h"
#include "platform/testing/TestPaths.h"
#include "platform/text/Encoding.h"

#include <QFileInfo>

using namespace feecalc;

namespace {

class TitleCheckTest : public FeeFixture
{
protected:
    void SetUp() override
    {
        OpenData();
        FS.ModuleFolder = QFileInfo(BuildPath(QStringLiteral("bin/jbridge.so"))).absolutePath() + QLatin1Char('/');
        ProgramPath = FS.ModuleFolder;
    }
    void TearDown() override
    {
        if (JbridgeHandle)
            FreeLibraryHandle(JbridgeHandle);
        JbridgeHandle = nullptr;
        ProgramPath.clear();
        while (DM)
            CloseFeeData();
    }

    static QString LastBridgeCall()
    {
        if (!JbridgeHandle)
            return {};
        const auto lastCall = LibraryFunction<const char* (*)()>(JbridgeHandle, "LastCall");
        return lastCall ? FromWin1251(lastCall()) : QString();
    }
};

TEST_F(TitleCheckTest, ProtocolIsPrintedWithItsVariables)
{
    TIBSQL query(&Database->Database(), &Database->Transaction());
    TDeclarationContext context;
    context.Kodp = QStringLiteral("0000002");
    context.YearText = QStringLiteral("2019");
    context.Oktmo = QStringLiteral("46704000");
    TTitleSheet sheet(query, context);
    sheet.Lines[QStringLiteral("150")] = QStringLiteral("100,00");
    sheet.Lines[QStringLiteral("170")] = QStringLiteral("40,00");
    sheet.Lines[QStringLiteral("180")] = QStringLiteral("60,00");
    {
        MessageBoxWatch watch(QMessageBox::Ok, true);   // the bridge's report window too
        CheckActExecute(nullptr, sheet, QStringLiteral("ООО Полигон"));
    }
    const QString call = LastBridgeCall();
    EXPECT_TRUE(call.startsWith(QStringLiteral("print|") + FS.ModuleFolder + QStringLiteral("шаблоны/title_check.jdbr|")))
        << qPrintable(call);
    EXPECT_TRUE(call.contains(QStringLiteral("~Наименование=ООО Полигон~ОКТМО=46704000~год=2019~Результат=Проверка соотношения: "))) << qPrintable(call);
    EXPECT_TRUE(call.contains(QStringLiteral("\r\n60,00 = 100,00 - 40,00. Условие выполнено.\r\n"))) << qPrintable(call);
}

// A mass typed below 0 that reached the fee (taken there as 0) is named at the end of the protocol.
TEST_F(TitleCheckTest, NegativeMassIsNamedInTheProtocol)
{
    Database->Exec(QStringLiteral("insert into WASTE_PAYMENT (ID, KODP, REG, YEAR_, NKTV) values (971, '0000002', '46', "
                                  "2019, 'Шлам очистных')"));
    Database->Exec(QStringLiteral("insert into WASTE_FACT (ID, IDM, PQ, RAZM) values (971, 971, 5, -2)"));
    Database->Transaction().Commit();
    TIBSQL query(&Database->Database(), &Database->Transaction());
    TDeclarationContext context;
    context.Kodp = QStringLiteral("0000002");
    context.YearText = QStringLiteral("2019");
    TTitleSheet sheet(query, context);
    {
        MessageBoxWatch watch(QMessageBox::Ok, true);
        CheckActExecute(nullptr, sheet, QStringLiteral("ООО Полигон"));
    }
    EXPECT_TRUE(LastBridgeCall().contains(
        QStringLiteral("\r\nМасса отхода \"Шлам очистных\" меньше 0, в расчете платы принята равной 0")))
        << qPrintable(LastBridgeCall());
    Database->Exec(QStringLiteral("delete from WASTE_FACT where ID = 971"));
    Database->Exec(QStringLiteral("delete from WASTE_PAYMENT where ID = 971"));
    Database->Transaction().Commit();
}

TEST_F(TitleCheckTest, YearBefore2019PrintsNothing)
{
    TIBSQL query(&Database->Database(), &Database->Transaction());
    TDeclarationContext context;
    context.YearText = QStringLiteral("2018");
    TTitleSheet sheet(query, context);
    CheckActExecute(nullptr, sheet, QString());
    EXPECT_EQ(LastBridgeCall(), QString());
}

}   // namespace
