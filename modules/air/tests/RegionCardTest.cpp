// The region-level source card and the project data card under the offscreen platform: the
// enterprise list with its levels, the coordinates in the city system, the prints by year, and the
// project's organised sources with the norms of the year.
//
// The picture docs/air-region-source-card.png comes from this test:
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/airguard_tests --gtest_filter='*RegionCard*Picture*'

#include "AirFixture.h"

#include "modules/air/ui/B302PrForm.h"
#include "modules/air/ui/B302SForm.h"
#include "modules/air/ui/TaskDispatch.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>
#include <QToolButton>
#include <QTreeWidget>

namespace {

class RegionCardTest : public AirWindowFixture
{
protected:
    static void SetUpTestSuite()
    {
        AirFixture::SetUpTestSuite();
        for (const char* statement : {
                 "insert into B0002 (KOD, PNAZ, SNAZ, OWNERID) values ('0000001001001', 'Участок синтеза', "
                 "'Участок синтеза', '0000001001')",
                 "insert into B0002 (KOD, PNAZ, SNAZ, INN) values ('0000002', 'ООО \"Без источников\"', "
                 "'ООО \"Без источников\"', '7700000002')",
                 "insert into B0002 (KOD, PNAZ, SNAZ) values ('0000003', 'ООО \"Прошлые годы\"', 'ООО \"Прошлые годы\"')",
                 "insert into SPISOKKR (KODP, NGDU) values ('0000001001', '50')",
                 "insert into SPISOKKR (KODP, NGDU) values ('0000001001001', '50')",
                 "insert into SPISOKKR (KODP, NGDU) values ('0000002', '50')",
                 "insert into SPISOKKR (KODP, NGDU) values ('0000003', '50')",
                 "insert into B0302 (KODP, YEAR_, NIZ, REG, NKIZ) values ('0000003', 2008, 1, '50', 'Печь')",
                 "insert into B0302 (KODP, YEAR_, NIZ, REG, NKIZ, KN1, KN2) values ('0000001001001', 2010, 7, '50', "
                 "'Колонна синтеза', 100, 0)",
                 "insert into COORD (KODP, UGOL, OX, OY, RASP) values ('0000001001001', 90, 0, 0, 1)",
                 "insert into B0302 (KODP, YEAR_, NIZ, REG, NKIZ, NP, NZ, NTIZ, VID, VR, VS, DI, OB, SK, TE, KN1, KN2) values "
                 "('0000001', 2010, 21, '50', 'Дымовая труба котельной', 1, 3, 'точечный', 0, 8760, 45, 1.2, 10, 8.84, "
                 "140, 120, 340)",
                 "insert into B0304 (KODP, YEAR_, NIZ, KV, KDZV, NZV, MOS, MOG, KONC2) values ('0000001', 2010, 21, -1, "
                 "'0303', 'Аммиак', 0.5, 15.768, 50)",
                 "insert into COORD (KODP, UGOL, OX, OY, RASP) values ('0000001', 30, 100, 50, 0)",
                 // the project data: an organised source, an unorganised one and one of kind 3
                 "update B0002 set GODRASPDV = '2008' where KOD = '0000001'",
                 "insert into B0302 (KODP, YEAR_, NIZ, REG, NKIZ, VID, OB) values ('0000001', 0, 11, '50', 'Труба', 0, 2)",
                 "insert into B0302 (KODP, YEAR_, NIZ, REG, NKIZ, VID) values ('0000001', 0, 12, '50', 'Склад', 1)",
                 "insert into B0302 (KODP, YEAR_, NIZ, REG, NKIZ, VID) values ('0000001', 0, 13, '50', 'Отвал', 3)",
                 "insert into NORMSPTABLE (KODP, NIZ, KDZV, YEAR_, MOS, MOG) values ('0000001', 11, '0303', 1, 0.3, 3)",
                 "insert into NORMSPTABLE (KODP, NIZ, KDZV, YEAR_, MOS, MOG) values ('0000001', 11, '0303', 2, 0.2, 2)",
                 "insert into NORMSPTABLE (KODP, NIZ, KDZV, YEAR_, MOS, MOG) values ('0000001', 12, '0303', 2, 0.1, 1)",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }

    void SetUp() override
    {
        AirWindowFixture::SetUp();
        AppType = 1;
        TaskMode = -1;
        CurKODP.clear();
    }
    void TearDown() override
    {
        delete card.data();
        delete project.data();
        CurKODP = DemoEnterprise;
        AirWindowFixture::TearDown();
    }

    TB302SForm* openCard()
    {
        card = new TB302SForm(nullptr);
        card->show();
        QApplication::processEvents();
        return card;
    }

    QStringList listed() const
    {
        QStringList codes;
        TDataSet* list = card->SpisokDS;
        const TBookmark here = list->GetBookmark();
        for (list->First(); !list->Eof(); list->Next())
            codes << list->FieldByName(QStringLiteral("KODP"))->AsString();
        list->GotoBookmark(here);
        return codes;
    }
    QString current() const { return card->SpisokDS->FieldByName(QStringLiteral("KODP"))->AsString(); }

    QPointer<TB302SForm> card;
    QPointer<TB302PrForm> project;
};

TEST_F(RegionCardTest, ListsEnterprisesWithSourcesAndReturnsThroughTheLevels)
{
    openCard();
    EXPECT_EQ(listed(), QStringList{DemoEnterprise});   // without sources in 2010 the others are left out
    EXPECT_EQ(card->CountLabel->text(), QStringLiteral(" Количество предприятий - 1   "));
    EXPECT_TRUE(card->RegSplitter->isHidden());          // region 50 alone
    card->UpdateCardActions();
    ASSERT_TRUE(card->PodrAct->isEnabled());

    card->PodrActExecute();
    EXPECT_EQ(listed(), QStringList{QStringLiteral("0000001001")});
    card->PodrActExecute();
    EXPECT_EQ(listed(), QStringList{QStringLiteral("0000001001001")});
    EXPECT_EQ(CurKODP, QStringLiteral("0000001001001"));
    card->UpdateCardActions();
    EXPECT_FALSE(card->PodrAct->isEnabled());
    EXPECT_TRUE(card->PerAct->isEnabled());   // the vehicles of an enterprise without subordinates

    card->UpPredprActExecute();
    EXPECT_EQ(listed(), QStringList{QStringLiteral("0000001001")});
    EXPECT_EQ(current(), QStringLiteral("0000001001"));
    card->UpPredprActExecute();
    EXPECT_EQ(current(), DemoEnterprise);
    EXPECT_EQ(CurKODP, DemoEnterprise);
    EXPECT_EQ(card->kvDataSet->RecordCount(), 3);   // the demo enterprise's sources of 2010 follow the row
}

TEST_F(RegionCardTest, HidesTheSourcesOfAnEnterpriseTheHostRefuses)
{
    SetHostCallback([](const char* code) -> std::uint8_t { return QByteArray(code) != "0000001"; });
    const auto restore = qScopeGuard([] { SetHostCallback(nullptr); });
    openCard();
    EXPECT_TRUE(card->DBGrid->isHidden());
    EXPECT_TRUE(card->ZVGrid->isHidden());
    EXPECT_FALSE(card->IstAct->isVisible());
    card->PodrActExecute();
    EXPECT_FALSE(card->DBGrid->isHidden());
}

TEST_F(RegionCardTest, ShowsCoordinatesInTheCitySystem)
{
    openCard();
    card->PodrActExecute();
    card->PodrActExecute();
    ASSERT_TRUE(card->kvDataSet->Locate(QStringLiteral("NIZ"), 7, {}));
    EXPECT_EQ(card->kvDataSet->FieldByName(QStringLiteral("KN1"))->AsInteger(), 0);
    EXPECT_EQ(card->kvDataSet->FieldByName(QStringLiteral("KN2"))->AsInteger(), -100);

    Database->Exec(QStringLiteral("update COORD set RASP = 0 where KODP = '0000001001001'"));
    Database->Transaction().Commit();
    DM->MainTR.CommitRetaining();
    card->kvDataSet->Close();
    card->kvDataSet->Open();
    EXPECT_EQ(card->kvDataSet->FieldByName(QStringLiteral("KN1"))->AsInteger(), 0);
    EXPECT_EQ(card->kvDataSet->FieldByName(QStringLiteral("KN2"))->AsInteger(), 100);
    EXPECT_FALSE(card->AddAct->isVisible() && card->AddAct->isEnabled());
    Database->Exec(QStringLiteral("update COORD set RASP = 1 where KODP = '0000001001001'"));
    Database->Transaction().Commit();
}

TEST_F(RegionCardTest, OffersInventoryPrintsForTheProjectAndTwoTpPrintsForAYear)
{
    openCard();
    EXPECT_EQ(card->PrintButton->menu(), card->PrintItem3);
    EXPECT_TRUE(card->Print2tp1Item->isVisible());
    const QString text = printedText([this] { card->Print2tp1Item->trigger(); });
    EXPECT_TRUE(text.contains(QStringLiteral("2-ТП"), Qt::CaseInsensitive)) << text.toStdString();
    delete card.data();

    CurYear = 0;
    Database->Exec(QStringLiteral("insert into B0302 (KODP, YEAR_, NIZ, REG) values ('0000001001001', 0, 1, '50')"));
    Database->Transaction().Commit();
    openCard();
    EXPECT_EQ(card->PrintButton->menu(), card->PrintItem);
    CurYear = 2010;
}

TEST_F(RegionCardTest, DispatcherOpensTheRegionCardWithoutEnterpriseOrForAGroup)
{
    for (const QString& kodp : {QString(), DemoEnterprise}) {
        CurKODP = kodp;
        QString shown;
        WhenModal([&shown](QWidget* window) {
            shown = window->objectName();
            window->close();
        });
        EXPECT_EQ(DispatchTask(3020), 1);
        EXPECT_EQ(shown, QStringLiteral("B302SForm"));
    }
}

TEST_F(RegionCardTest, ProjectCardListsOrganisedSourcesWithTheNormsOfTheYear)
{
    CurKODP = DemoEnterprise;
    project = new TB302PrForm(nullptr);
    EXPECT_TRUE(ReadOnlyMode);
    QStringList sources;
    for (project->kvDataSet->First(); !project->kvDataSet->Eof(); project->kvDataSet->Next())
        sources << project->kvDataSet->FieldByName(QStringLiteral("NIZ"))->AsString();
    EXPECT_EQ(sources, QStringList{QStringLiteral("11")});   // kinds 1 and 3 are unorganised
    project->kvDataSet->First();
    EXPECT_EQ(project->NormYearIndex(), 2);
    ASSERT_EQ(project->ZVDataSet->RecordCount(), 1);
    EXPECT_DOUBLE_EQ(project->ZVDataSet->FieldByName(QStringLiteral("MOS"))->AsFloat(), 0.2);
    EXPECT_DOUBLE_EQ(project->ZVDataSet->FieldByName(QStringLiteral("KONC2"))->AsFloat(), 100);   // 0.2 g/s in 2 m3/s
}

TEST_F(RegionCardTest, Picture)
{
    openCard();
    ASSERT_TRUE(card->kvDataSet->Locate(QStringLiteral("NIZ"), 21, {}));
    if (const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !shots.isEmpty()) {
        card->showNormal();
        card->resize(1200, 760);
        QApplication::processEvents();
        card->grab().save(shots + QStringLiteral("/air-region-source-card.png"));
    }
    EXPECT_FALSE(card->PrGrid->isHidden());
}

}   // namespace
