// The fee module's data module, settings and region tree on the test database.

#include "FeeFixture.h"

#include "modules/fees/core/FeeTrees.h"
#include "modules/fees/core/ModuleIni.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

using namespace feecalc;

namespace {

class DataModuleTest : public FeeFixture
{
protected:
    void SetUp() override { OpenData(); }
};

TEST_F(DataModuleTest, OkatoWalkGoesUpTheLevelsAndEndsAtTwoDigits)
{
    const struct
    {
        const char* okato;
        const char* region;
    } cases[] = {
        {"46204501000", "4620301"},   // the settlement itself
        {"46204123456", "46203"},     // 11 -> 8 -> 5 significant digits: the district
        {"46204123000", "46203"},
        {"46000000000", "77"},        // two significant digits: the default, although region 46 has it
        {"47204123456", "77"},        // no level known
        {"4620412", "46203"},         // between levels: the level below it
        {"", "77"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DM->FindRegionByOkato(QLatin1String(c.okato), QStringLiteral("77")), QLatin1String(c.region))
            << c.okato;
}

TEST_F(DataModuleTest, EnterpriseAndRegionLookups)
{
    EXPECT_EQ(DM->GetFactoryShortName(QStringLiteral("0000003")), QStringLiteral("неизвестное предприятие"));
    EXPECT_EQ(DM->GetFactoryShortName(QStringLiteral("9999999")), QStringLiteral("неизвестное предприятие"));
    EXPECT_EQ(DM->GetFactoryShortName(QStringLiteral("0000002")), QStringLiteral("ООО \"Полигон\""));
    EXPECT_EQ(DM->GetRegistrationNumber(QStringLiteral("0000002")), QStringLiteral("46-01-002-1"));
    EXPECT_EQ(DM->GetRegistrationNumber(QStringLiteral("0000001")), QString());
    EXPECT_EQ(DM->CountChildFactories(QStringLiteral("0000001")), 1);
    EXPECT_EQ(DM->GetRegionOkatoPrefix(QStringLiteral("46203")), QStringLiteral("46"));
    EXPECT_EQ(DM->FindFactoryByInn(QStringLiteral("7701000002"), QString()), QStringLiteral("0000002"));
    EXPECT_EQ(DM->FindFactoryByInn(QString(), QString()), QString());
    EXPECT_EQ(DM->AppendTerritoryName(QString(), QStringLiteral("0"), QStringLiteral("Итого")),
              QStringLiteral("Итого Российская федерация"));

    const TSqlCondition filter = DM->GetGroupRegionsFilter(QStringLiteral("0000001"));
    EXPECT_EQ(filter.Text, QStringLiteral("KOD starting with ? or KOD = ? or KOD = ? or KOD starting with ?"));
    EXPECT_EQ(filter.Params, (QVariantList{QStringLiteral("46"), QStringLiteral("46"), QStringLiteral("4620"),
                                           QStringLiteral("46203")}));

    FS.Kodp = QStringLiteral("9999999");
    FS.Region = QStringLiteral("46");
    FS.Year = QStringLiteral("-1");
    EXPECT_EQ(DM->GetDataCaption(), QStringLiteral("   Московская область"));
    FS.Kodp = QStringLiteral("0000002");
    FS.Region = QStringLiteral("0");
    FS.Year = QStringLiteral("2024");
    EXPECT_EQ(DM->GetDataCaption(),
              QStringLiteral("0000002   ООО \"Полигон\"   Российская федерация   Данные за 2024 год"));

    EXPECT_FALSE(DM->IsProjectClassifier(QStringLiteral("klotx")));
    EXPECT_FALSE(DM->IsProjectClassifier(QStringLiteral("KLOR")));   // ISPROJECT 2 without the project mode
    FS.ProjectMode = 1;
    EXPECT_TRUE(DM->IsProjectClassifier(QStringLiteral("KLOR")));
}

TEST_F(DataModuleTest, JournalRowNamesTheEnterprise)
{
    FS.Kodp = QStringLiteral("0000003");
    FS.AppType = 2;
    DM->WriteJournalRecord(QStringLiteral("Изменение"), QStringLiteral("5009"), QStringLiteral("PLATA"),
                           QStringLiteral("7"), 0);
    EXPECT_EQ(DM->QueryFirstValue(QStringLiteral("select SNAZ || '|' || APPTYPE || '|' || TASK from RIZOZUR_UVURE "
                                                 "where WID = '7'")),
              QStringLiteral("неизвестное предприятие|2|5009"));
}

TEST_F(DataModuleTest, SettingsFromTheIniAndTheUserFile)
{
    QTemporaryDir folder;
    FS.IniFileName = folder.filePath(QStringLiteral("vestra.ini"));
    const auto writeIni = [&](const QByteArray& text) {
        QFile ini(FS.IniFileName);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(text);
    };
    writeIni("[DBPARAMS]\nREGIONS=77;78\nPORT=30100\n[PARAMS]\nVILLAGE=1\n[PAYMENT]\nisKPP=0\n");
    feecalc::ReadModuleSettings();
    EXPECT_EQ(FS.RegionList, QStringLiteral("77;78;"));
    EXPECT_EQ(FS.NotifyPort, 30100);
    EXPECT_EQ(FS.VillageLevel, 1);
    EXPECT_FALSE(FS.PaymentFillRules.CheckKpp);
    EXPECT_TRUE(FS.PaymentFillRules.CheckOkato);
    writeIni("[DBPARAMS]\nREGIONS=;\n");
    feecalc::ReadModuleSettings();
    EXPECT_EQ(FS.RegionList, QStringLiteral(";"));

    FS.PaymentFillRules.DefaultKbk = QStringLiteral("04811201010016000120");
    WriteModuleSettings();
    FS.PaymentFillRules.DefaultKbk.clear();
    feecalc::ReadModuleSettings();
    EXPECT_EQ(FS.PaymentFillRules.DefaultKbk, QStringLiteral("04811201010016000120"));

    // The per-user file of the second product variant; the ini has no OKATO list.
    const QByteArray home = qgetenv("HOME");
    const auto restore = qScopeGuard([&] { qputenv("HOME", home); });
    qputenv("HOME", folder.path().toUtf8());
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral(".korveco")));
    QFile conf(folder.filePath(QStringLiteral(".korveco/mossgate.conf")));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write("<app-settings><properties><property key=\"okato-regions\">45;46;</property>"
               "<property key=\"other\">x</property></properties></app-settings>");
    conf.close();
    FS.AppType = 2;
    ReadUserConfig();
    EXPECT_EQ(FS.OkatoRegionList, QStringLiteral("45;46;"));
    EXPECT_EQ(FS.RegionList, QStringLiteral(";"));
    FS.AppType = 1;   // vestra.conf is not there
    FS.OkatoRegionList.clear();
    ReadUserConfig();
    EXPECT_EQ(FS.OkatoRegionList, QString());
}

TEST_F(DataModuleTest, RegionTreeUnderTheCountryRoot)
{
    FS.RegionList = QStringLiteral("45;46*;");
    const TTreeText tree = RegionTreeText();
    EXPECT_EQ(FS.VillageLevel, 1);   // "*" reaches the settlements
    EXPECT_EQ(tree.Lines, (QStringList{QStringLiteral("Российская Федерация||"), QStringLiteral("\tМосква"),
                                       QStringLiteral("\tМосковская область"), QStringLiteral("\t\tБалашихинский район"),
                                       QStringLiteral("\t\t\tПоселок")}));
    EXPECT_EQ(tree.Codes, (QStringList{QStringLiteral("45"), QStringLiteral("46"), QStringLiteral("46203"),
                                       QStringLiteral("4620301")}));   // the root has no code

    FS.Region = QStringLiteral("46");
    FS.VillageLevel = 0;
    const TTreeText region = RegionTreeText();
    EXPECT_EQ(region.Lines, (QStringList{QStringLiteral("Московская область"), QStringLiteral("\tБалашихинский район")}));
}

TEST_F(DataModuleTest, EnterpriseAndTerritoryTrees)
{
    FS.Kodp = QStringLiteral("0000001");
    const TTreeText factories = FactoryTreeText();
    EXPECT_EQ(factories.Lines, (QStringList{QStringLiteral("АО \"Демохимзавод\""), QStringLiteral("\tЦех аммиака")}));
    EXPECT_EQ(factories.Codes, (QStringList{QStringLiteral("0000001"), QStringLiteral("0000001001")}));

    FS.Region = QStringLiteral("46");
    QStringList codes;
    const TTreeText okato = OkatoTreeText(codes);
    EXPECT_EQ(okato.Lines, (QStringList{QStringLiteral("Московская область (46000000)"),
                                        QStringLiteral("\tБалашихинский район (46704000)"),
                                        QStringLiteral("\t\tПоселок (46704501)")}));   // no group heading
    EXPECT_EQ(okato.Codes, (QStringList{QStringLiteral("46000000"), QStringLiteral("46704000"),
                                        QStringLiteral("46704501")}));
    codes = QStringList{QStringLiteral("46204")};
    EXPECT_EQ(OkatoTreeText(codes).Lines,
              (QStringList{QStringLiteral("Балашихинский район (46704000)"), QStringLiteral("\tПоселок (46704501)")}));
    EXPECT_TRUE(codes.isEmpty());

    FS.Region = QStringLiteral("0");
    FS.OkatoRegionList = QStringLiteral("46;");
    const TTreeText oktmo = OktmoTreeText(codes);
    EXPECT_EQ(oktmo.Lines, (QStringList{QStringLiteral("Российская Федерация||"),
                                        QStringLiteral("\tМосковская область (46000000)"),
                                        QStringLiteral("\t\tГородской округ Балашиха (46704000)")}));
    EXPECT_EQ(oktmo.Codes, (QStringList{QStringLiteral("46000000"), QStringLiteral("46704000")}));
}

}   // namespace
