#pragma once
// The fee module's test database: an enterprise group with one subdivision, a single enterprise, an
// enterprise without a short name, regions with their OKATO codes, territories and a water fee
// row by norms.

#include "modules/fees/core/DM.h"
#include "modules/fees/core/FeeState.h"
#include "modules/fees/tests/FeeDemoDatabase.h"

#include "shared/data/ModuleSettings.h"

#include "platform/db/DatabaseSetup.h"
#include "platform/db/testing/TempDatabase.h"
#include "platform/testing/TestPaths.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

class FeeFixture : public ::testing::Test
{
public:
    static void SetUpTestSuite()
    {
        Database = new TempDatabase;
        for (const char* statement : {
                 "insert into B0002 (KOD, SNAZ, INN) values ('0000001', 'АО \"Демохимзавод\"', '7701000001')",
                 "insert into B0002 (KOD, SNAZ, INN, OWNERID) values ('0000001001', 'Цех аммиака', '7701000001', "
                 "'0000001')",
                 "insert into B0002 (KOD, SNAZ, INN) values ('0000002', 'ООО \"Полигон\"', '7701000002')",
                 "insert into B0002 (KOD, INN) values ('0000003', '7701000003')",
                 "insert into SPISOKKR (KODP, NGDU) values ('0000001', '46')",
                 "insert into SPISOKKR (KODP, NGDU) values ('0000001001', '46203')",
                 "insert into KLREG (KOD, NAME, TIP, OKATO) values ('45', 'Москва', 1, '45000000000')",
                 "insert into KLREG (KOD, NAME, TIP, OKATO) values ('46', 'Московская область', 1, '46000000000')",
                 "insert into KLREG (KOD, NAME, TIP, OKATO) values ('46203', 'Балашихинский район', 3, '46204000000')",
                 "insert into KLREG (KOD, NAME, TIP, OKATO) values ('4620301', 'Поселок', 9, '46204501000')",
                 "insert into KLOKATO (KOD, NAME, RAZDEL, OKTMO) values ('46000000000', 'Московская область', 1, "
                 "'46000000')",
                 "insert into KLOKATO (KOD, NAME, RAZDEL, OKTMO) values ('46200000000', 'Районы области/', 1, '')",
                 "insert into KLOKATO (KOD, NAME, RAZDEL, OKTMO) values ('46204000000', 'Балашихинский район', 1, "
                 "'46704000')",
                 "insert into KLOKATO (KOD, NAME, RAZDEL, OKTMO) values ('46204501000', 'Поселок', 1, '46704501')",
                 "insert into KLOKTMO (KOD, NAME, RAZDEL) values ('46000000', 'Московская область', 1)",
                 "insert into KLOKTMO (KOD, NAME, RAZDEL) values ('46704000', 'Городской округ Балашиха', 1)",
                 "insert into EREN16 (KODP, KT, KP, PN, PO) values ('0000002', '46', '01', '002', '1')",
                 "insert into PLATA_WATER_DATA (ID, KODP, YEAR_, QUART, ICALCNORM) values (1, '0000001', 2020, 2, 1)",
                 "insert into CATLIB (KOD, NAME, ISPROJECT) values (5021, 'Региональный классификатор', 2)",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }
    static void TearDownTestSuite()
    {
        while (feecalc::DM)
            feecalc::CloseFeeData();
        delete Database;
        Database = nullptr;
    }

    // A fresh module state on the test database, with one use of the data module open.
    static void OpenData()
    {
        while (feecalc::DM)
            feecalc::CloseFeeData();
        feecalc::FS = feecalc::TFeeState{};
        DBName = Database->Path();
        DBUser = QStringLiteral("SYSDBA");
        DBPassword = QStringLiteral("masterkey");
        feecalc::OpenFeeData();
    }

    // Runs Body with the data module on a fresh demo database, then goes back to the test database.
    static void OnDemoDatabase(const std::function<void()>& body)
    {
        FeeDemoDatabase demo;
        ASSERT_EQ(demo.Error, QString());
        body();
    }

    // The year of the demo enterprise's latest payment up to today: the demo pays each quarter's fee
    // in the month after it, so early in a year only last year's payments have arrived.
    static int DemoPaymentYear()
    {
        return feecalc::DM
            ->QueryFirstValue(QStringLiteral("select extract(year from max(PDATE)) from PAYMENT_ARRIVAL where INN = "
                                             "'5000000001' and DTURNS = 1 and PDATE <= current_date"))
            .toInt();
    }

    static TempDatabase* Database;
};

inline TempDatabase* FeeFixture::Database = nullptr;
