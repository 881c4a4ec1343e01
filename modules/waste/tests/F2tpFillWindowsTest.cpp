// The windows over filled and summed reports offscreen: the subdivisions window's control, ticks
// and summation, the small business form's check and print guard (its check sheet printed to PDF),
// the list of receiving organisations and the disposal objects form.
// The picture of the small business form:
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/limit_tests --gtest_filter='F2tpFillWindowsTest.SmallBusiness*'

#include "ClassifierPickerAnswer.h"
#include "EngineReportCapture.h"
#include "MessageBoxWatch.h"
#include "WasteFixture.h"

#include "modules/waste/ui/SiblingLibraries.h"
#include "modules/waste/ui/form2tp/F2tpForm.h"
#include "modules/waste/ui/form2tp/F2tpFormsWnd.h"
#include "modules/waste/ui/form2tp/F2tpObjectsForm.h"
#include "modules/waste/ui/form2tp/SMPAcceptorWnd.h"
#include "modules/waste/ui/form2tp/SMPForm.h"
#include "modules/waste/ui/host/DockWnd.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/data/Field.h"
#include "platform/testing/TestPaths.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace {

class F2tpFillWindowsTest : public WasteFixture
{
public:
    static void SetUpTestSuite()
    {
        WasteFixture::SetUpTestSuite();
        for (const char* statement : {
                 "select gen_id(GEN_GENID, 200000) from RDB$DATABASE",
                 // a head with a complete card and a subdivision whose card lacks its codes
                 "insert into B0002 (KOD, PNAZ, SNAZ, ADR, OKPO, INN, OKCM, COOG, KOPF, KFS, OKOH1) values "
                 "('6000001', 'Головное полное', 'Головное', 'Москва', '1', '7706000001', '45', '1', '1', '1', '1')",
                 "insert into B0002 (KOD, PNAZ, SNAZ, INN, OWNERID) values ('6000002', 'Цех', 'Цех', '7706000001', "
                 "'6000001')",
                 "insert into O2TPR1 (ID, KODP, REG, YEAR_, KTV, NKTV, KL_OP, FACTOB, ENDOTX) values (6101, '6000001', "
                 "'46', 2024, '73310001724', 'Мусор', 4, 2, 2)",
                 "insert into O2TPR1 (ID, KODP, REG, YEAR_, KTV, NKTV, KL_OP, FACTOB) values (6102, '6000002', '46', "
                 "2024, '73310001724', 'Мусор', 4, 5)",
                 // the small business report of 0000002: one waste in order, one with line 2's parts above it
                 "insert into O2TPR1 (ID, KODP, REG, YEAR_, PQ, KTV, NKTV, KL_OP, KOLOTX, KOLOTX1) values (6201, "
                 "'0000002', '46', 2024, 7, '73310001724', 'Мусор', 4, 5, 1)",
                 "insert into O2TPR1 (ID, KODP, REG, YEAR_, PQ, KTV, NKTV, KL_OP, KOLOTX, KOLOTX2, KOLOTX3) values "
                 "(6202, '0000002', '46', 2024, 7, '40211001624', 'Спецодежда', 4, 1, 1, 1)",
                 "insert into O2TPR4 (ID, IDM, KODP, REG, YEAR_, TYPE_, INN, NAME, VOL) values (6301, 6201, "
                 "'0000002', '46', 2024, 1, '7707000001', 'Переработчик', 0.5)",
                 "update B0002 set PNAZ = 'ООО Полигон', ADR = 'Балашиха', OKPO = '2', OKOH1 = '38', OKCM = '46', "
                 "KOPF = '1', KFS = '1' where KOD = '0000002'",
                 // receivers of 0000002 and a transfer of another enterprise to the same INN
                 "insert into INVDOG (ID, VID, KODPD, KODP, NAIP) values (6401, 77, '0000002', '7707000001', "
                 "'Переработчик')",
                 "insert into INVDOG (ID, VID, KODPD, KODP, NAIP) values (6402, 77, '0000002', '7707000002', 'Другой')",
                 "insert into O2TPR4 (ID, IDM, KODP, YEAR_, TYPE_, INN) values (6302, 1, '0000002', 2019, 3, "
                 "'7707000001')",
                 "insert into O2TPR4 (ID, IDM, KODP, YEAR_, TYPE_, INN) values (6303, 1, '0000001', 2024, 1, "
                 "'7707000001')",
                 "insert into KLOKATO (KOD, NAME) values ('46204000000', 'Балашиха')",
                 "insert into KLO786 (KTV, NAME) values ('73310001724', 'Мусор от офисных помещений')",
                 "insert into KLO786 (KTV, NAME) values ('40211001624', 'Спецодежда')",
                 "insert into KLO786 (KTV, NAME) values ('30000000000', 'Группа без класса')",
                 // disposal objects of 2023
                 "insert into O2TPR2 (ID, KODP, REG, YEAR_, KOLOB, KOLOBNO, PLOB) values (6501, '0000001', '46', "
                 "2023, 2, 1, 3.5)",
                 "insert into O2TPR2 (ID, KODP, REG, YEAR_, KOLOB, PLOB) values (6502, '0000001', '46203', 2023, 1, 1)",
                 "insert into O2TPR2 (ID, KODP, REG, YEAR_, KOLOB) values (6503, '0000002', '46', 2023, 0)",
                 "insert into O2TPR2 (ID, KODP, REG, YEAR_, KOLOB) values (6504, '0000002', '45', 2023, 4)",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }

protected:
    void SetUp() override
    {
        UseHeadEnterprise();
        WS.AppType = 1;
        QFile::link(BuildPath(QStringLiteral("bin/catlib.so")), folder.filePath(QStringLiteral("catlib.so")));
        WS.ModuleFolder = folder.path() + QLatin1Char('/');
        LoadSiblingLibraries();
    }
    void TearDown() override
    {
        FreeSiblingLibraries();
        FreeDataModule();
    }
    static QString value(const char* sql) { return DM->GetSqlValue(QString::fromUtf8(sql)); }

    QTemporaryDir folder;
};

TEST_F(F2tpFillWindowsTest, EntryFormAddsFromTheCatalogueAndFillsFromTheFeeCalculation)
{
    WS.Kodp = QStringLiteral("0000001");
    WS.Year = 2030;
    TF2tpForm form(nullptr, 0);
    form.resize(1280, 800);
    form.show();
    ASSERT_TRUE(form.Lines->IsEmpty());
    AnswerClassifierPicker({QStringLiteral("73310001724"), QStringLiteral("40211001624"), QStringLiteral("30000000000")});
    form.AddFkkoAct->trigger();
    ASSERT_EQ(form.Lines->RecordCount(), 3);
    const QString last = value("select max(ID) from O2TPR1 where KODP = '0000001' and YEAR_ = 2030");
    EXPECT_EQ(form.Lines->FieldByName(QStringLiteral("ID"))->AsString(), last) << "the grid stands on the last line";
    EXPECT_EQ(value("select count(distinct ID) from O2TPR1 where KODP = '0000001' and YEAR_ = 2030 and PQ = 0"),
              QStringLiteral("3"));

    // no calculation covers 2030: the report goes and the form says it was made
    MessageBoxWatch boxes(QMessageBox::Yes);
    form.FillFeeAct->trigger();
    QTest::qWait(30);
    EXPECT_TRUE(boxes.Boxes.contains(QStringLiteral("сообщение...|Отчет успешно сформирован")));
    EXPECT_TRUE(form.Lines->IsEmpty());
}

TEST_F(F2tpFillWindowsTest, TaxpayerSummationWantsAHeadAndFlaggedCards)
{
    WS.Kodp = QStringLiteral("6000001");
    TF2tpForm form(nullptr, 1);
    form.resize(1280, 800);
    form.show();
    ASSERT_EQ(form.Inns->FieldByName(QStringLiteral("INN"))->AsString(), QStringLiteral("7706000001"));
    const QString before = value("select count(*) from O2TPR1 where KODP = '6000001' and YEAR_ = 2024");
    {
        MessageBoxWatch boxes;
        form.SumByInn(true);
        QTest::qWait(30);
        EXPECT_EQ(boxes.Boxes, QStringList(QStringLiteral("Предупреждение...|Необходимо выбрать головную организацию, "
                                                          "воспользуйтесь кнопкой \"Выбор головной организации\"")));
    }
    DM->ExecSql(QStringLiteral("insert into O2TPR3 (INN, REG, YEAR_, KODP) values ('7706000001', '46', 2024, '6000001')"));
    form.HeadOrg->ReQuery();
    {
        MessageBoxWatch boxes;
        form.SumByInn(true);
        QTest::qWait(30);
        EXPECT_EQ(boxes.Boxes, QStringList(QStringLiteral("Предупреждение...|Необходимо отметить предприятия, отчеты по "
                                                          "форме 2-тп(отходы) которых необходимо суммировать")));
    }
    EXPECT_EQ(value("select count(*) from O2TPR1 where KODP = '6000001' and YEAR_ = 2024"), before);

    DM->ExecSql(QStringLiteral("update O2TPR1 set FLAGSUMM = 1 where KODP in ('6000001', '6000002') and YEAR_ = 2024"));
    MessageBoxWatch boxes(QMessageBox::Yes);
    form.SumByInn(false);
    EXPECT_EQ(value("select count(*) from O2TPR1 where KODP = '6000001' and YEAR_ = 2024"), QStringLiteral("1"));
    EXPECT_EQ(value("select count(*) from O2TPR1 where ID = 6102"), QStringLiteral("1"));
    DM->ExecSql(QStringLiteral("update O2TPR1 set FLAGSUMM = null where KODP in ('6000001', '6000002')"));
}

TEST_F(F2tpFillWindowsTest, AnInnWithAnApostrophePicksItsHeadOrganisation)
{
    DM->ExecSql(QStringLiteral("insert into B0002 (KOD, PNAZ, SNAZ, INN) values ('6000003', 'О''Кей', 'О''Кей', '77''06')"));
    DM->ExecSql(QStringLiteral("insert into B0002 (KOD, PNAZ, SNAZ, INN) values ('6000004', 'Склад', 'Склад', '77''06')"));
    DM->ExecSql(QStringLiteral("insert into O2TPR1 (ID, KODP, REG, YEAR_, KTV, KL_OP) values (6103, '6000003', '46', 2024, "
                               "'73310001724', 4)"));
    DM->ExecSql(QStringLiteral("insert into O2TPR1 (ID, KODP, REG, YEAR_, KTV, KL_OP) values (6104, '6000004', '46', 2024, "
                               "'73310001724', 4)"));
    const auto cleanUp = qScopeGuard([] {
        DM->ExecSql(QStringLiteral("delete from O2TPR3 where INN = '77''06'"));
        DM->ExecSql(QStringLiteral("delete from O2TPR1 where ID in (6103, 6104)"));
        DM->ExecSql(QStringLiteral("delete from B0002 where KOD in ('6000003', '6000004')"));
    });
    WS.Kodp = QStringLiteral("6000003");
    TF2tpForm form(nullptr, 1);
    form.resize(1280, 800);
    form.show();
    ASSERT_TRUE(form.Inns->Locate(QStringLiteral("INN"), QStringLiteral("77'06"), {}));
    QStringList offered;
    AnswerClassifierPicker({QStringLiteral("6000004")}, &offered);
    MessageBoxWatch boxes;
    form.ChooseHeadOrganisation();
    EXPECT_EQ(boxes.Boxes, QStringList());
    EXPECT_EQ(offered.size(), 2) << offered.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(value("select KODP from O2TPR3 where INN = '77''06'"), QStringLiteral("6000004"));
}

TEST_F(F2tpFillWindowsTest, SubdivisionsAreControlledTickedAndSummed)
{
    WS.Kodp = QStringLiteral("6000001");
    TF2tpFormsWnd window(nullptr, WS.Kodp, 0);
    window.UpdateTable(false);
    window.SelectAllActExecute();   // as it opens: every row ticked
    ASSERT_EQ(window.spisok->RecordCount(), 2);
    EXPECT_EQ(window.TickList.size(), 2);
    EXPECT_EQ(window.SelectAllAct->text(), QStringLiteral("Исключить все"));

    window.CheckActExecute();   // the first control leaves nothing ticked
    EXPECT_TRUE(window.TickList.isEmpty());
    EXPECT_EQ(window.InvalidList, QStringList(QStringLiteral("6000002")));
    EXPECT_EQ(window.SelectAllAct->text(), QStringLiteral("Отметить все"));
    ASSERT_TRUE(window.spisok->Locate(QStringLiteral("KODP"), QStringLiteral("6000002"), {}));
    window.SelectOneActExecute();   // a failed row takes no tick
    EXPECT_TRUE(window.TickList.isEmpty());
    window.SelectAllActExecute();
    EXPECT_EQ(window.TickList, QStringList(QStringLiteral("6000001")));

    const QString total = value("select cast(sum(FACTOB) as integer) from O2TPR1 where KODP in ('6000001', '6000002') "
                                "and YEAR_ = 2024");
    MessageBoxWatch boxes(QMessageBox::Yes);
    window.TickList = {QStringLiteral("6000001"), QStringLiteral("6000002")};
    window.SummAllActExecute();
    QTest::qWait(30);
    EXPECT_TRUE(boxes.Boxes.contains(QStringLiteral("Сообщение...|Суммация завершена успешно")));
    EXPECT_EQ(value("select count(*) || '/' || cast(sum(FACTOB) as integer) from O2TPR1 where KODP = '6000001' and "
                    "YEAR_ = 2024"),
              QStringLiteral("1/") + total);
    EXPECT_EQ(SelectReportYear(QString(), 0), 0);
}

TEST_F(F2tpFillWindowsTest, SmallBusinessCheckGuardsPrinting)
{
    WS.Kodp = QStringLiteral("0000002");
    TSMPForm form(nullptr, 77);
    form.resize(1200, 800);
    form.show();
    ASSERT_EQ(form.Lines->RecordCount(), 2);
    EXPECT_FALSE(form.CheckReport());
    {
        MessageBoxWatch boxes;
        form.PrintActExecute();
        EXPECT_EQ(boxes.Boxes, QStringList(QStringLiteral("Предупреждение|Форма 2-тп(отходы) заполнена с ошибками, "
                                                          "воспользуйтесь кнопкой \"Контроль\"")));
        EXPECT_FALSE(form.PrintMenu->isVisible());
    }
    const QStringList sheet = PrintedByModule([&] { form.CheckActExecute(); });
    const QString text = sheet.join(QLatin1Char(' '));
    EXPECT_TRUE(text.contains(QStringLiteral("40211001624"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Сумма строк 2.1-2.4"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("73310001724"))) << text.toStdString();

    if (const QString pictures = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !pictures.isEmpty()) {
        form.Lines->Locate(QStringLiteral("ID"), QStringLiteral("6201"), {});
        form.Pages->setCurrentIndex(1);
        QTest::qWait(50);
        form.grab().save(pictures + QStringLiteral("/waste-smp-form.png"));
        form.Pages->setCurrentIndex(0);
    }

    // with line 2 mended the report passes and the print menu offers its four forms
    ASSERT_TRUE(form.Lines->Locate(QStringLiteral("ID"), QStringLiteral("6202"), {}));
    form.Lines->Edit();
    form.Lines->FieldByName(QStringLiteral("KOLOTX"))->SetAsFloat(3);
    form.Lines->Post();
    form.PrintActExecute();
    EXPECT_TRUE(form.PrintMenu->isVisible());
    EXPECT_EQ(form.PrintMenu->actions().size(), 4);
    form.PrintMenu->hide();
}

TEST_F(F2tpFillWindowsTest, ReceiversDeleteOnlyTheirOwnTransfersAndStoreTheTerritory)
{
    WS.Kodp = QStringLiteral("0000002");
    TSMPAcceptorWnd window(nullptr, false);
    window.LoadList();
    ASSERT_EQ(window.List->RecordCount(), 2);
    ASSERT_TRUE(window.List->Locate(QStringLiteral("ID"), QStringLiteral("6401"), {}));
    {
        MessageBoxWatch boxes(QMessageBox::Yes);
        window.DeleteOrganisation();
    }
    EXPECT_EQ(window.List->RecordCount(), 1);
    EXPECT_EQ(value("select count(*) from O2TPR4 where ID in (6301, 6302)"), QStringLiteral("0"));
    EXPECT_EQ(value("select count(*) from O2TPR4 where ID = 6303"), QStringLiteral("1"));

    // a territory without OKTMO keeps its OKATO code
    AnswerClassifierPicker({QStringLiteral("46204000000")});
    window.ChooseTerritory();
    EXPECT_EQ(value("select OKATO from INVDOG where ID = 6402"), QStringLiteral("46204000000"));
}

TEST_F(F2tpFillWindowsTest, DisposalObjectsFollowTheChosenRegions)
{
    WS.Year = 2023;
    WS.HostUser = QStringLiteral("tester");
    {
        TF2tpObjectsForm form(nullptr);
        EXPECT_EQ(form.Objects->RecordCount(), 0);
        EXPECT_EQ(form.CountEdit->text(), QStringLiteral("0"));
    }
    DM->ExecSql(QStringLiteral("insert into WASTE_SELECTOR (ID, MODE, VAL1, PUSER) values (6601, 3, '46', 'tester')"));
    // the dock window's mode 20 docks the form
    {
        TDockWnd dock(20, 1);
        dock.resize(1200, 800);
        dock.HookTrees();
        dock.PrepareShow();
        EXPECT_EQ(dock.windowTitle(), QStringLiteral("Сведения ооб объектах размещения отходов (из 2-тп(отходы))"));
        EXPECT_NE(qobject_cast<TF2tpObjectsForm*>(dock.DockedWindow.data()), nullptr);
    }
    TF2tpObjectsForm form(nullptr);
    ASSERT_EQ(form.Objects->RecordCount(), 1) << "KOLOB 0 and region 45 stay out";
    EXPECT_EQ(form.Objects->FieldByName(QStringLiteral("kodp"))->AsString(), QStringLiteral("0000001"));
    EXPECT_EQ(form.Objects->FieldByName(QStringLiteral("KOLOB"))->AsInteger(), 3);
    EXPECT_EQ(form.CountEdit->text(), QStringLiteral("1"));
    DM->ExecSql(QStringLiteral("delete from WASTE_SELECTOR where ID = 6601"));
}

}   // namespace
