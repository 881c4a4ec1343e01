// The windows of the permissible-emission project under the offscreen platform: coefficients,
// norms, norms by years, adverse-weather measures, texts, developer, quotas, their prints and the
// volume. The picture of the volume is written with
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/airguard_tests --gtest_filter='*Volume*Picture*'

#include "AirFixture.h"
#include "GridKeys.h"

#include "modules/air/core/AirShell.h"
#include "modules/air/ui/B302nmuForm.h"
#include "modules/air/ui/B307Form.h"
#include "modules/air/ui/BKFVForm.h"
#include "modules/air/ui/Norm5YearsForm.h"
#include "modules/air/ui/NormSPForm.h"
#include "modules/air/ui/PdvIsForm.h"
#include "modules/air/ui/TaskDispatch.h"
#include "modules/air/ui/TomPDVForm.h"
#include "modules/air/ui/VolumeTexts.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/text/Exception.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QTreeWidget>

namespace {

const QString NormEnterprise = QStringLiteral("0000009");

class PermissibleWindowsTest : public AirWindowFixture
{
protected:
    static void SetUpTestSuite()
    {
        AirFixture::SetUpTestSuite();
        for (const char* statement : {
                 "insert into B0002 (KOD, PNAZ, SNAZ, GODRASPDV) values ('0000009', 'ООО \"Котельная\"', 'Котельная', '2010')",
                 "insert into KLZAV (KDZV, NAMEK) values ('0333', 'Сероводород')",
                 "insert into SPISOKKR (KODP, NGDU) values ('0000009', '50')",
                 "insert into B0302 (KODP, YEAR_, NIZ, REG, NKIZ, VID, OB, NP) values ('0000009', 0, 51, '50', 'Труба котельной', 0, 2, 1)",
                 "insert into B0302 (KODP, YEAR_, NIZ, REG, NKIZ, VID, OB, NP) values ('0000009', 0, 52, '50', 'Склад угля', 1, 0, 1)",
                 "insert into B0304 (KODP, YEAR_, NIZ, KV, KDZV, NZV, MOS, MOG) values ('0000009', 0, 51, -1, '0303', 'Аммиак', 0.5, 10)",
                 "insert into B0304 (KODP, YEAR_, NIZ, KV, KDZV, NZV, MOS, MOG) values ('0000009', 0, 51, -1, '0333', 'Сероводород', 0.1, 1)",
                 "insert into B0304 (KODP, YEAR_, NIZ, KV, KDZV, NZV, MOS, MOG) values ('0000009', 0, 52, -1, '0303', 'Аммиак', 0.2, 2)",
                 "insert into B03051 (YEAR_, KODP, NIZ, KDZV, RSS1, RSG1, GODPDV) values (0, '0000009', 51, '0303', 0.4, 8, 2014)",
                 "insert into TEXT (YEAR_, KODP, ID, REG, TEXT) values (0, '99999999', 14, '', 'Введение по умолчанию')",
                 "insert into TEXT (YEAR_, KODP, ID, REG, TEXT) values (0, '99999999', 4, '', 'Технология по умолчанию')",
                 "insert into TEXT (YEAR_, KODP, ID, REG, TEXT) values (0, '0000009', 4, '50', '')",
                 "insert into TEXT (YEAR_, KODP, ID, REG, TEXT) values (0, '0000009', 2, '50', 'Оглавление тома')",
                 "insert into B0302 (KODP, YEAR_, NIZ, REG, NKIZ) values ('0000001', 0, 61, '50', 'Труба синтеза')",
                 "insert into B0302 (KODP, YEAR_, NIZ, REG, NKIZ) values ('0000001001', 0, 1, '50', 'Труба цеха')",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }

    void SetUp() override
    {
        AirWindowFixture::SetUp();
        CurKODP = NormEnterprise;
        CurYear = 0;
        PredprName = QStringLiteral("ООО \"Котельная\"");
    }

    static QString sql(const QString& statement) { return DM->GetSQL(statement); }
};

TEST_F(PermissibleWindowsTest, CoefficientWindowsFollowTheYearOfDevelopment)
{
    {
        ReadOnlyMode = true;
        TBKFVForm readOnly(nullptr);
        EXPECT_TRUE(readOnly.kvDataSet->IsEmpty());
        ReadOnlyMode = false;
    }
    TBKFVForm coefficients(nullptr);
    EXPECT_EQ(StdText(coefficients.YearEdit->text()), "2010");
    EXPECT_EQ(StdText(DM->GetMSQL(QStringLiteral("select year_ from bkfv where kodp='0000009' order by year_"), {QStringLiteral(" "), QString()})),
              "2011 2012 2013 2014 2015");
    coefficients.SetProjectYear(QStringLiteral("2012"));
    EXPECT_EQ(StdText(DM->GetMSQL(QStringLiteral("select year_ || ':' || f from bkfv where kodp='0000009' order by year_"),
                               {QStringLiteral(" "), QString()})),
              "2013:1.00 2014:1.00 2015:1.00 2016:1.00 2017:1.00");
    EXPECT_EQ(coefficients.kvDataSet->RecordCount(), 5);

    TKFNIZForm sources(&coefficients, 2012);
    EXPECT_EQ(StdText(sources.DBGrid->Column(1)->Title()), "2013");
    EXPECT_EQ(StdText(sources.DBGrid->Column(5)->Title()), "2017");
    ASSERT_TRUE(sources.kvDataSet->Locate(QStringLiteral("NIZ"), 51, {}));
    sources.kvDataSet->Edit();
    sources.kvDataSet->FieldByName(QStringLiteral("Y2"))->SetText(QStringLiteral("1,25"));
    sources.kvDataSet->Post();
    EXPECT_EQ(StdText(sql(QStringLiteral("select f from bkfvniz where kodp='0000009' and year_=2014 and niz=51"))), "1,25");
    EXPECT_EQ(StdText(sources.kvDataSet->FieldByName(QStringLiteral("Y2"))->Text()), "1,25");
    EXPECT_TRUE(sources.kvDataSet->FieldByName(QStringLiteral("Y1"))->Text().isEmpty());
    DM->ExecSQL(QStringLiteral("delete from bkfvniz"));
    DM->ExecSQL(QStringLiteral("delete from bkfv"));
    DM->ExecSQL(QStringLiteral("update b0002 set godraspdv='2010' where kod='0000009'"));
}

TEST_F(PermissibleWindowsTest, NormsAreFormedShownSortedAndPrinted)
{
    TBNormSPForm norms(nullptr);
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    norms.FormActExecute();
    EXPECT_EQ(StdText(seen.Text), "Формирование закончено.");
    ASSERT_EQ(norms.kvDataSet->RecordCount(), 3);
    ASSERT_TRUE(norms.kvDataSet->Locate(QStringLiteral("NIZ;KDZV"), QVariantList{51, QStringLiteral("0303")}, {}));
    EXPECT_EQ(StdText(norms.kvDataSet->FieldByName(QStringLiteral("AGR"))->Text()), "Т");
    EXPECT_EQ(StdText(norms.kvDataSet->FieldByName(QStringLiteral("VID"))->Text()), "Организованный");
    norms.VubrDS->FetchAll();
    ASSERT_EQ(norms.VubrDS->RecordCount(), 6);
    norms.VubrDS->First();
    EXPECT_EQ(StdText(norms.VubrDS->FieldByName(QStringLiteral("YEAR_"))->Text()), "2011");
    norms.VubrDS->Last();
    EXPECT_EQ(StdText(norms.VubrDS->FieldByName(QStringLiteral("YEAR_"))->Text()), "ПДВ");
    EXPECT_DOUBLE_EQ(norms.VubrDS->FieldByName(QStringLiteral("MOG"))->AsFloat(), 8);

    norms.DBGridTitleClick(0);
    norms.DBGridTitleClick(0);
    EXPECT_TRUE(norms.kvDataSet->SelectSQL().Text().endsWith(QStringLiteral("\norder by kdzv desc,vid,niz")));
    norms.kvDataSet->First();
    EXPECT_EQ(StdText(norms.kvDataSet->FieldByName(QStringLiteral("KDZV"))->AsString()), "0333");
    norms.DBGridTitleClick(1);
    EXPECT_TRUE(norms.kvDataSet->SelectSQL().Text().endsWith(QStringLiteral("\norder by niz,vid,kdzv")));

    const QString text = printedText([&norms] { norms.PrintNorms(false); });
    for (const char* value : {"Труба котельной", "Сероводород", "Всего по веществам", "2014"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(value))) << value << ": " << text.toStdString();
    EXPECT_TRUE(printedText([&norms] { norms.PrintNorms(true); }).contains(QStringLiteral("по площадкам")));
}

TEST_F(PermissibleWindowsTest, NormsWindowOfItsOwnTaskFormsFromTheServiceMenu)
{
    TMessageBoxSeen seen;
    bool inServiceMenu = false;
    WhenModal([&](QWidget* window) {
        auto* service = window->findChild<QMenu*>(QStringLiteral("FileItem"));
        for (QAction* action : service ? service->actions() : QList<QAction*>{})
            if (action->objectName() == QLatin1String("FormAct")) {
                inServiceMenu = true;
                WhenMessageBox(seen);
                action->trigger();
            }
        window->close();
    });
    TaskNumber = 3120;
    EXPECT_EQ(DispatchTask(312), 1);
    EXPECT_TRUE(inServiceMenu);
    EXPECT_EQ(StdText(seen.Text), "Формирование закончено.");
}

TEST_F(PermissibleWindowsTest, NormsByYearsLeaveConcentrationsWithoutEmissionOrVolumeEmpty)
{
    FormEnterpriseNorms(NormEnterprise, QStringLiteral("50"));
    TNorm5YearsForm years(nullptr);
    EXPECT_EQ(StdText(years.YearEdit->text()), "2010");
    EXPECT_EQ(StdText(years.ZVGrid->Column(2)->Title()), "2010г., мг/м3");
    ASSERT_TRUE(years.kvDataSet->Locate(QStringLiteral("NIZ"), 51, {}));
    ASSERT_TRUE(years.ZvDS->Locate(QStringLiteral("KDZV"), QStringLiteral("0303"), {}));
    EXPECT_DOUBLE_EQ(years.ZvDS->FieldByName(QStringLiteral("KONC0"))->AsFloat(), 200);   // 0.4 g/s in 2 m3/s
    ASSERT_TRUE(years.ZvDS->Locate(QStringLiteral("KDZV"), QStringLiteral("0333"), {}));
    EXPECT_TRUE(years.ZvDS->FieldByName(QStringLiteral("KONC0"))->IsNull());   // no existing-state emission
    EXPECT_EQ(StdText(years.TotalEdits[0]->text()), "8,00000000");
    EXPECT_EQ(StdText(years.TotalEdits[6]->text()), "9,00000000");
    ASSERT_TRUE(years.kvDataSet->Locate(QStringLiteral("NIZ"), 52, {}));
    EXPECT_TRUE(years.ZvDS->FieldByName(QStringLiteral("KONC1"))->IsNull());   // no volume of the mixture
    EXPECT_EQ(StdText(years.TotalEdits[0]->text()), "0,00000000");

    years.ShowBySources(false);
    EXPECT_EQ(StdText(years.DBGrid->Column(0)->FieldName()), "KDZV");
    EXPECT_EQ(StdText(years.ZVGrid->Column(1)->Title()), "Наименование источника");
}

TEST_F(PermissibleWindowsTest, AdverseWeatherMeasuresTakeTheRegimeDefaultsAndOwnMeasures)
{
    TB302nmuForm measures(nullptr);
    const auto addSource = [&measures](int source) {
        measures.kvDataSet->Append();
        measures.kvDataSet->FieldByName(QStringLiteral("NIZ"))->SetAsInteger(source);
        measures.kvDataSet->Post();
    };
    measures.SetRegime(2);
    addSource(51);
    measures.SetRegime(3);
    addSource(52);
    EXPECT_EQ(StdText(DM->GetMSQL(QStringLiteral("select rejim || ':' || niz || ':' || cast(sn as integer) from b0302nmu "
                                              "where kodp='0000009' order by rejim"),
                               {QStringLiteral(" "), QString()})),
              "2:51:20 3:52:40");

    measures.SetRegime(1);
    addSource(51);
    ASSERT_TRUE(measures.kvDataSet->Locate(QStringLiteral("NIZ"), 51, {}));
    {
        TVubMer23Form picker(&measures);
        EXPECT_EQ(StdText(DM->GetMSQL(QStringLiteral("select kod from mernmu where kod > 100 and kod < 200 order by kod"),
                                   {QStringLiteral(" "), QString()})),
                  "101 102 103");
        QStringList offered;
        for (picker.MerDS->First(); !picker.MerDS->Eof(); picker.MerDS->Next())
            offered << picker.MerDS->FieldByName(QStringLiteral("KOD"))->AsString();
        EXPECT_EQ(StdText(offered.join(QLatin1Char(' '))), "101 102 103");
        picker.MerDS->First();
        picker.VubActExecute();
    }
    EXPECT_EQ(StdText(measures.kvDataSet->FieldByName(QStringLiteral("NMER"))->AsString()), "Усиление контроля");
    EXPECT_FALSE(measures.kvDataSet->FieldByName(QStringLiteral("NAMEMER"))->AsString().isEmpty());

    TB304nmuForm emissions(&measures);
    ASSERT_TRUE(emissions.kvDataSet->Locate(QStringLiteral("KDZV"), QStringLiteral("0303"), {}));
    EXPECT_DOUBLE_EQ(emissions.kvDataSet->FieldByName(QStringLiteral("DMOS"))->AsFloat(), 0.075);
    EXPECT_DOUBLE_EQ(emissions.kvDataSet->FieldByName(QStringLiteral("MOSP"))->AsFloat(), 0.425);

    const QString text = printedText([&measures] { measures.PrintNmuAct->trigger(); });
    EXPECT_TRUE(text.contains(QStringLiteral("Труба котельной"))) << text.toStdString();
}

// Enter on a measure's source and in the release sources opens their pickers.
TEST_F(PermissibleWindowsTest, EnterInTheAdverseWeatherGridsOpensTheirPickers)
{
    TB302nmuForm measures(nullptr);
    measures.show();
    measures.SetRegime(1);
    EXPECT_EQ(ListShownByKey(measures.DBGrid, QStringLiteral("NIZ")), measures.SourceList);
    EXPECT_EQ(ListShownByKey(measures.DBGrid, QStringLiteral("NMER")), nullptr);
    measures.kvDataSet->Append();
    measures.kvDataSet->FieldByName(QStringLiteral("NIZ"))->SetAsInteger(51);
    measures.kvDataSet->Post();
    EXPECT_EQ(ListShownByKey(measures.KobGrid, QString()), measures.KobList);
    measures.kvDataSet->Delete();
}

TEST_F(PermissibleWindowsTest, TextPartsTakeTheirDefaultsAsTheirRulesSay)
{
    {
        TVvedPDVForm introduction(nullptr);
        EXPECT_EQ(StdText(introduction.RichEdit->toPlainText()), "Введение по умолчанию");
    }
    EXPECT_EQ(StdText(sql(QStringLiteral("select text from text where kodp='0000009' and id=14 and year_=0"))), "Введение по умолчанию");
    {
        TKrHarTPForm technology(nullptr);
        EXPECT_TRUE(technology.RichEdit->toPlainText().isEmpty());
    }
    {
        TAnnotacForm annotation(nullptr);
        EXPECT_TRUE(annotation.RichEdit->toPlainText().isEmpty());
    }
    EXPECT_EQ(StdText(sql(QStringLiteral("select count(*) from text where kodp='0000009' and id=1"))), "0");
    TSodForm contents(nullptr, 2);
    EXPECT_EQ(StdText(contents.TemplateName), "SoderV2.dbr");
    const QString text = printedText([&contents] { contents.PrintText(); });
    EXPECT_TRUE(text.contains(QStringLiteral("Оглавление тома"))) << text.toStdString();
}

TEST_F(PermissibleWindowsTest, DeveloperRecordExistsAfterTheFirstOpening)
{
    {
        TPDV_ISF developer(nullptr);
        EXPECT_EQ(developer.PDV_IS->RecordCount(), 1);
    }
    EXPECT_EQ(StdText(sql(QStringLiteral("select kodp || '/' || reg || '/' || year_ from pdv_is"))), "0000009/50/0");
}

TEST_F(PermissibleWindowsTest, QuotaIsInsertedThenUpdatedAndPrintedWithTheGroups)
{
    TB307F quotas(nullptr);
    ASSERT_TRUE(quotas.kvDataSet->Locate(QStringLiteral("KDZV"), QStringLiteral("0303"), {}));
    EXPECT_TRUE(quotas.kvDataSet->FieldByName(QStringLiteral("MX"))->IsNull());
    for (const char* share : {"0,5", "0,75"}) {
        quotas.kvDataSet->Edit();
        quotas.kvDataSet->FieldByName(QStringLiteral("MX"))->SetText(QString::fromLatin1(share));
        quotas.kvDataSet->Post();
    }
    EXPECT_EQ(StdText(sql(QStringLiteral("select count(*) || '/' || max(mx) from b0307 where kodp='0000009'"))), "1/0.750");
    ASSERT_EQ(quotas.B3071->RecordCount(), 1);
    EXPECT_EQ(StdText(quotas.B3071->FieldByName(QStringLiteral("GRSUM"))->AsString()), "6003");
    quotas.B3071->Edit();
    quotas.B3071->FieldByName(QStringLiteral("MX"))->SetText(QStringLiteral("0,3"));
    quotas.B3071->Post();
    EXPECT_EQ(StdText(sql(QStringLiteral("select kdzv || '/' || mx from b03071 where kodp='0000009'"))), "6003/0.300");

    const QString text = printedText([&quotas] { quotas.PrintActExecute(); });
    for (const char* value : {"Сероводород", "Аммиак, сероводород", "0,75"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(value))) << value << ": " << text.toStdString();
}

TEST_F(PermissibleWindowsTest, PollutantListAddsTheGroupsOnlyWhenThereAreAny)
{
    QString text = printedText([] { PrintPollutantList(QStringLiteral("TA31.dbr")); });
    EXPECT_TRUE(text.contains(QStringLiteral("Сероводород"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Аммиак, сероводород"))) << text.toStdString();
    CurKODP = QStringLiteral("0000001001");
    text = printedText([] { PrintPollutantList(QStringLiteral("TA31.dbr")); });
    EXPECT_FALSE(text.contains(QStringLiteral("эффектом суммации"))) << text.toStdString();
}

// ---- the volume ----

class VolumeWindowTest : public PermissibleWindowsTest
{
protected:
    std::unique_ptr<TTomPDVForm> openVolume()
    {
        auto volume = std::make_unique<TTomPDVForm>(nullptr);
        volume->showNormal();
        volume->resize(1200, 800);
        QApplication::processEvents();
        return volume;
    }
    static void choose(TTomPDVForm& volume, int part)
    {
        volume.TreeView1->setCurrentItem(volume.NodeOfPart(part));
    }
};

TEST_F(VolumeWindowTest, TitlePageKeepsThePreviousChoiceAndAllRegionsRunWithAnEmptyRegion)
{
    auto volume = openVolume();
    EXPECT_EQ(CurYear, 0);
    EXPECT_EQ(volume->NodeOfPart(30), nullptr);
    choose(*volume, 3);
    ASSERT_TRUE(qobject_cast<TAnnotacForm*>(volume->DockedWindow.data()));
    EXPECT_TRUE(static_cast<TAnnotacForm*>(volume->DockedWindow.data())->TitlePanel->isVisibleTo(volume.get()));
    choose(*volume, 1);
    EXPECT_EQ(TTomPDVForm::PartOf(volume->TreeView1->currentItem()), 3);
    EXPECT_TRUE(volume->DockedWindow);

    volume->CheckBox1->setChecked(true);
    volume->CheckBox1Click();
    choose(*volume, 5);
    EXPECT_TRUE(CurRegion.isEmpty());
    EXPECT_TRUE(qobject_cast<TVvedPDVForm*>(volume->DockedWindow.data()));
}

TEST_F(VolumeWindowTest, WindowLargerThanThePanelShowsModally)
{
    auto volume = openVolume();
    volume->resize(260, 160);
    QApplication::processEvents();
    QString shown;
    WhenModal([&shown](QWidget* window) {
        shown = window->objectName();
        window->close();
    });
    choose(*volume, 21);
    EXPECT_EQ(StdText(shown), "B307F");
    EXPECT_FALSE(volume->DockedWindow);
}

TEST_F(VolumeWindowTest, ReadOnlyKeepsTheWeatherNodeAndTheShortCaption)
{
    ReadOnlyMode = true;
    auto volume = openVolume();
    EXPECT_NE(volume->NodeOfPart(30), nullptr);
    EXPECT_EQ(StdText(volume->windowTitle()), "Проект нормативов ПДВ");
    choose(*volume, 30);
    EXPECT_FALSE(volume->DockedWindow);
}

TEST_F(VolumeWindowTest, SubdivisionsPrintSomePartsAtOnceAndListOthers)
{
    CurKODP = DemoEnterprise;
    auto volume = openVolume();
    ASSERT_TRUE(volume->Subdivisions);
    const QString text = printedText([&volume] { choose(*volume, 13); });
    EXPECT_TRUE(text.contains(QStringLiteral("залпов"), Qt::CaseInsensitive)) << text.toStdString();
    EXPECT_FALSE(volume->DockedWindow);

    choose(*volume, 12);
    auto* list = qobject_cast<TSpisokPrForm*>(volume->DockedWindow.data());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->kvDataSet->RecordCount(), 2);
    EXPECT_THROW(list->ForChosenSubdivision([] { throw Exception(QStringLiteral("отказ печати")); }), Exception);
    EXPECT_EQ(StdText(CurKODP), StdText(DemoEnterprise));
}

TEST_F(VolumeWindowTest, Picture)
{
    FormEnterpriseNorms(NormEnterprise, QStringLiteral("50"));
    auto volume = openVolume();
    choose(*volume, 20);
    ASSERT_TRUE(qobject_cast<TBNormSPForm*>(volume->DockedWindow.data()));
    if (const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !shots.isEmpty()) {
        QApplication::processEvents();
        volume->grab().save(shots + QStringLiteral("/air-volume-window.png"));
    }
}

}   // namespace
