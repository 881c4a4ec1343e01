// The technological norms pages of the permit application's Section II on the demo database, driven
// as a user drives them: the emission data page of the acid production with its technique's
// indicators and the linked stack, "Сформировать" cancelled and done, and the discharge data page
// with the outlets' hours and volume typed, the measurements and the deleting of outlets.
// Pictures for docs/:
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/impactreg_norms_tests

#include "ApplicationWindowFixture.h"

#include "modules/impact/ui/ImpactregZk.h"

#include "shared/data/JbridgeFunc.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/data/kvMemoryData.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/host/Library.h"
#include "platform/testing/PdfText.h"
#include "platform/testing/TestPaths.h"
#include "platform/text/FormatSettings.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QMenu>
#include <QMessageBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>

namespace {

const QString AcidShop = QStringLiteral("0000001002");
const QString AcidShopSite = QStringLiteral("5020101");

class TechnologicalNormsWindow : public DemoApplication
{
protected:
    void SetUp() override
    {
        DemoApplication::SetUp();
        IR.Factory = AcidShop;
        IR.Region = AcidShopSite;
        FormatSettings().DecimalSeparator = QLatin1Char(',');
    }
    static QStringList column(TDataSet* data, const char* field)
    {
        QStringList values;
        for (data->First(); !data->Eof(); data->Next())
            values << data->FieldByName(QString::fromLatin1(field))->AsString();
        data->First();
        return values;
    }
    static QString text(TDataSet* data, const char* field) { return data->FieldByName(QString::fromLatin1(field))->AsString(); }
    // The report window the bridge shows for Print prints itself into a file of the folder; its text.
    static QString printShown(const QTemporaryDir& folder, const std::function<void()>& print)
    {
        const QString pdf = folder.filePath(QStringLiteral("print.pdf"));
        QFile::remove(pdf);
        PrintShownReportInto(pdf);
        print();
        for (int wait = 0; wait < 100 && !QFile::exists(pdf); ++wait)
            QTest::qWait(20);
        StopPrintingShownReports();
        return PdfTextLines(pdf).join(QLatin1Char(' '));
    }
    // The item of Section II's menu: 2.2 (1) or 2.3 (2), its first item or the results.
    static void openPage(TFImpactregZk& window, int section, int item)
    {
        QAction* sub = window.SectionIIMenu->actions().at(section);
        QAction* chosen = sub->menu()->actions().at(item);
        if (chosen->menu())
            chosen = chosen->menu()->actions().at(0);
        chosen->trigger();
        QApplication::processEvents();
    }
    static void answer(QMessageBox::StandardButton button, QString* asked = nullptr)
    {
        WhenModal([button, asked](QWidget* shown) {
            auto* box = qobject_cast<QMessageBox*>(shown);
            ASSERT_NE(box, nullptr);
            if (asked)
                *asked = box->text();
            box->done(button);
        });
    }
    static void saveShot(QWidget* window, const char* picture)
    {
        if (const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !shots.isEmpty()) {
            window->setWindowState(Qt::WindowNoState);
            window->resize(1440, 900);
            QApplication::processEvents();
            QApplication::processEvents();
            window->grab().save(shots + QLatin1Char('/') + QString::fromLatin1(picture));
        }
    }
    TFormatSettingsScope settings_;
};

TEST_F(TechnologicalNormsWindow, TheEmissionDataPageComparesTheStackWithTheTechniqueAndWritesTheNorms)
{
    TFImpactregZk window;
    window.show();
    window.RFOpenBase();
    openPage(window, 1, 0);
    ASSERT_EQ(window.PageControl3->currentIndex(), 1);
    window.DS25->Locate(QStringLiteral("ID"), QStringLiteral("demo-ndt-1"), {});
    // The stack emits ammonia, the second indicator: 11.8 t/year on 120000 t against 0.1 kg/t.
    EXPECT_EQ(column(window.DS26, "KODZW"), (QStringList{QStringLiteral("0301,0304"), QStringLiteral("0303")}));
    window.DS26->Last();
    EXPECT_EQ(text(window.DS26, "P2"), QStringLiteral("9,83333333333333E-5"));
    EXPECT_EQ(text(window.DS26, "P4"), QStringLiteral("1"));
    EXPECT_EQ(column(window.DS26a, "NIZ"), QStringList{QStringLiteral("1")});
    EXPECT_EQ(column(window.DS26b, "KDZV"), QStringList{QStringLiteral("0303")});
    EXPECT_EQ(text(window.DS26b, "P1"), QStringLiteral("11,8"));
    EXPECT_EQ(column(window.DS26c, "MOG"), QStringList{QStringLiteral("11,8")});
    // Twice the volume typed and Enter: the object's indicator 11.8 / 236000 t is half as much.
    window.KVGrid44->setFocus();
    window.DS25->Edit();
    window.DS25->FieldByName(QStringLiteral("P15"))->SetAsString(QStringLiteral("236000"));
    QTest::keyClick(window.KVGrid44, Qt::Key_Return);
    QApplication::processEvents();
    window.DS26->Last();
    EXPECT_EQ(text(window.DS26, "P2"), QStringLiteral("5E-5"));
    DM->ExecQuerySQL(QStringLiteral("update pek set p15='120000' where id='demo-ndt-1'"));
    DM->MainTR.CommitRetaining();
    window.DS25->Refresh();
    // The markers filter keeps the stack, which emits one of the technique's pollutants.
    click(window.ToolButton125);
    EXPECT_EQ(window.ToolButton125->text(), QStringLiteral("Все источники"));
    EXPECT_EQ(window.DS26a->RecordCount(), 1);
    click(window.ToolButton125);
    EXPECT_EQ(window.ToolButton125->text(), QStringLiteral("Только с маркерными веществами"));
    saveShot(&window, "impact-emission-norms.png");

    // "Сформировать" cancelled deletes nothing; confirmed, it writes and shows the screen form.
    const auto rows = [] {
        return sql(QStringLiteral("select count(*) from pek where kodp=:k and nt in (67,68,78)"), {AcidShop}).toInt();
    };
    DM->ExecQuerySQL(QStringLiteral("insert into pek (id,kodp,reg,nt,year_,num) values ('old-67',:k,:r,67,:y,'9')"),
                     {AcidShop, AcidShopSite, IR.Year});
    DM->MainTR.CommitRetaining();
    QString asked;
    answer(QMessageBox::Cancel, &asked);
    click(window.ToolButton130);
    EXPECT_EQ(asked, QStringLiteral("Все записи результирующих таблиц будут удалены!\r\nВы уверены в удалении записей?"));
    EXPECT_EQ(rows(), 1);
    answer(QMessageBox::Ok);
    click(window.ToolButton130);
    EXPECT_EQ(window.PageControl3->currentIndex(), 2);
    EXPECT_EQ(column(window.DS13, "P7"), (QStringList{QStringLiteral("НДТ 5"), QStringLiteral("НДТ 6")}));
    EXPECT_EQ(column(window.DS13, "P8"), (QStringList{QStringLiteral("ИТС 2-2019"), QStringLiteral("ИТС 2-2019")}));
    window.DS13->First();
    EXPECT_EQ(column(window.DS13c, "P16"), (QStringList{QStringLiteral("0,00000000"), QStringLiteral("11,80000000")}));
    EXPECT_EQ(column(window.DS13c, "P19"), (QStringList{QStringLiteral("Т.п.объекта лучше НДТ"), QStringLiteral("Т.п.объекта лучше НДТ")}));
    EXPECT_EQ(column(window.DS13d, "P14"), QStringList{QStringLiteral("в т.ч. 1 Выхлопная труба агрегата УКЛ")});
    EXPECT_EQ(column(window.ds13b, "P18"), QStringList{QStringLiteral("0303")});
    EXPECT_EQ(sql(QStringLiteral("select count(*) from pek where id='old-67'")), QStringLiteral("0"));
    DM->ExecQuerySQL(QStringLiteral("delete from pek where kodp=:k and nt in (67,68,78)"), {AcidShop});
    DM->MainTR.CommitRetaining();
}

TEST_F(TechnologicalNormsWindow, OutletsKeepTheHoursAndVolumeTypedAndHandEnteredOnesGoWhenDeleted)
{
    DM->ExecQuerySQL(QStringLiteral("insert into water_obj (kodp,id,reg,num,klass,naim) values (:k,21,:r,2,0,'Выпуск 2')"),
                     {AcidShop, AcidShopSite});
    DM->ExecQuerySQL(QStringLiteral("insert into water_obj_volume (kodp,id,year_,monthid,n_stat,lim,slim) values "
                                    "(:k,21,:y,0,-1,500,200)"),
                     {AcidShop, IR.Year});
    DM->ExecQuerySQL(QStringLiteral("insert into kerndt (id,id1,niz,kod) values ('link-21','demo-ndt-1','21',1)"));
    DM->MainTR.CommitRetaining();
    TFImpactregZk window;
    window.show();
    window.RFOpenBase();
    openPage(window, 2, 0);
    ASSERT_EQ(window.PageControl3->currentIndex(), 4);
    window.DS25->Locate(QStringLiteral("ID"), QStringLiteral("demo-ndt-1"), {});
    ASSERT_TRUE(window.DS27a->Active());
    EXPECT_EQ(column(window.DS27a, "NIZ"), QStringList{QStringLiteral("2")});
    // A hand-entered outlet takes the next number of the enterprise's own outlets.
    window.N42->trigger();
    EXPECT_EQ(column(window.DS27a, "NIZ"), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));

    const struct
    {
        const char* typed;
        double perDay, days;
        const char* shown;
    } hours[] = {{"300", 1, 300, "300"}, {"8760", 24, 365, "8760"}, {"1000", 2, 365, "730"}};
    for (const auto& c : hours) {
        window.DS27a->Locate(QStringLiteral("NIZ"), 2, {});
        window.DS27a->Edit();
        window.DS27a->FieldByName(QStringLiteral("VR"))->SetText(QString::fromLatin1(c.typed));
        window.DS27a->Post();
        QApplication::processEvents();
        EXPECT_EQ(sql(QStringLiteral("select cast(hourondayfact as integer)||'/'||cast(dayonyearfact as integer) from water_obj_char where kodp=:k and id=21"),
                      {AcidShop}),
                  QStringLiteral("%1/%2").arg(c.perDay).arg(c.days))
            << c.typed;
        window.DS27a->Locate(QStringLiteral("NIZ"), 2, {});
        EXPECT_EQ(window.DS27a->FieldByName(QStringLiteral("VR"))->DisplayText(), QString::fromLatin1(c.shown)) << c.typed;
    }
    window.DS27a->Edit();
    window.DS27a->FieldByName(QStringLiteral("OB"))->SetText(QStringLiteral("1200"));
    window.DS27a->Post();
    QApplication::processEvents();
    EXPECT_EQ(sql(QStringLiteral("select blim from water_obj_volume where kodp=:k and id=21"), {AcidShop}).toDouble(), 500);
    window.DS27a->Locate(QStringLiteral("NIZ"), 2, {});
    EXPECT_EQ(window.DS27a->FieldByName(QStringLiteral("OB"))->DisplayText(), QStringLiteral("1200,00"));

    // A measurement of the technique's nitrate: before treatment, then after it.
    Answers << QStringLiteral("23") << QStringLiteral("23");
    click(window.ToolButton134);
    click(window.ToolButton134);
    EXPECT_EQ(sql(QStringLiteral("select list(bp) from (select bp from water_qual where kodp=:k and idwo=21 order by bp)"),
                  {AcidShop}),
              QStringLiteral("0,1"));
    EXPECT_TRUE(PickerCalls.value(0).startsWith(QStringLiteral("KLzw|kzw='23'"))) << qPrintable(PickerCalls.value(0));
    EXPECT_EQ(column(window.DS27b, "BP"), QStringList{QStringLiteral("1")});
    EXPECT_TRUE(window.ToolButton137->isChecked());

    // A code from 9000 is a sum of other pollutants: the totals list it without values.
    DM->ExecQuerySQL(QStringLiteral("insert into sprndtvp (id,idm,kodzw,namezv,eikonc,konc) values "
                                    "('tmp-9001','ИТС2-В1','9001','Сумма','мг/дм3',1)"));
    DM->ExecQuerySQL(QStringLiteral("insert into water_qual (kodp,idwo,monid,year_,kzw,bp,cy) values (:k,21,'2',:y,'9001',0,5)"),
                     {AcidShop, IR.Year});
    DM->MainTR.CommitRetaining();
    window.DS25->Refresh();
    window.SectionIIMenu->actions().at(2)->menu()->actions().at(0)->trigger();
    window.DS27c->Locate(QStringLiteral("KDZV"), QStringLiteral("9001"), {});
    EXPECT_EQ(text(window.DS27c, "KDZV"), QStringLiteral("9001"));
    EXPECT_EQ(text(window.DS27c, "MOG"), QString());
    window.DS27c->Locate(QStringLiteral("KDZV"), QStringLiteral("23"), {});
    EXPECT_FALSE(text(window.DS27c, "MOG").isEmpty());
    DM->ExecQuerySQL(QStringLiteral("delete from sprndtvp where id='tmp-9001'"));
    DM->MainTR.CommitRetaining();

    // Deleting: the hand-entered outlet leaves water_obj, the inventory's stays.
    for (int niz : {1, 2}) {
        window.DS27a->Locate(QStringLiteral("NIZ"), niz, {});
        answer(QMessageBox::Ok);
        click(window.ToolButton132);
    }
    EXPECT_EQ(window.DS27a->RecordCount(), 0);
    EXPECT_EQ(sql(QStringLiteral("select list(id) from water_obj where kodp=:k"), {AcidShop}), QStringLiteral("21"));
    DM->ExecQuerySQL(QStringLiteral("delete from water_qual where kodp=:k"), {AcidShop});
    DM->ExecQuerySQL(QStringLiteral("delete from water_obj_char where kodp=:k"), {AcidShop});
    DM->ExecQuerySQL(QStringLiteral("delete from water_obj_volume where kodp=:k"), {AcidShop});
    DM->ExecQuerySQL(QStringLiteral("delete from water_obj where kodp=:k"), {AcidShop});
    DM->MainTR.CommitRetaining();
}

TEST_F(TechnologicalNormsWindow, TheEmissionCalculationsPrintThroughTheJavaBridgeWithTheirNorms)
{
    QTemporaryDir folder;
    QFile::link(SourcePath(QStringLiteral("modules/impact/templates")), folder.filePath(QStringLiteral("шаблоны")));
    IR.ModuleFolder = folder.path();
    ProgramPath = QFileInfo(BuildPath(QStringLiteral("bin/jbridge.so"))).absolutePath() + QLatin1Char('/');
    // 10 t of acid: the stack's 11.8 t/year of ammonia is over the technique's 0.1 kg/t, the norm 1 t/year.
    DM->ExecQuerySQL(QStringLiteral("update pek set p15='10' where id='demo-ndt-1'"));
    DM->MainTR.CommitRetaining();
    TFImpactregZk window;
    window.show();
    window.RFOpenBase();
    impactreg::WriteNormTables(*DM, window.Scope(), TNormMedium::Emissions);

    const auto printed = [&folder](const std::function<void()>& print) { return printShown(folder, print); };
    const QString calculations = printed([&window] { click(window.ToolButton105); });
    EXPECT_EQ(window.PageControl3->currentIndex(), 3);
    ASSERT_NE(JbridgeHandle, nullptr);
    const auto lastCall = LibraryFunction<const char* (*)()>(JbridgeHandle, "LastCall");
    const auto lastReport = LibraryFunction<const char* (*)()>(JbridgeHandle, "LastReport");
    ASSERT_TRUE(lastCall && lastReport);
    EXPECT_TRUE(FromWin1251(lastCall()).contains(QStringLiteral("kompz222.jdbr"))) << qPrintable(FromWin1251(lastCall()));
    const QString report = FromWin1251(lastReport());
    EXPECT_TRUE(report.contains(QStringLiteral("[DS]"))) << qPrintable(report);
    EXPECT_TRUE(report.contains(QStringLiteral("Т.п.объекта > НДТ в 11,800000 раз"))) << qPrintable(report);
    EXPECT_TRUE(calculations.contains(QStringLiteral("1,00000000"))) << qPrintable(calculations);

    // 3.1: the stack with its class II benzene on its row, masses with 8 decimals.
    printed([&window] {
        window.PrintSection(QStringLiteral("3.1. Отчет по инвентаризации выбросов высокотоксичных веществ, веществ, "
                                           "обладающих канцерогенными, мутагенными свойствами (веществ I, II классов опасности"));
    });
    EXPECT_TRUE(FromWin1251(lastReport()).contains(QStringLiteral(";0602;0,01200000;0,31000000;")))
        << qPrintable(FromWin1251(lastReport()));

    // 3.9: the stack's 15 % under regime 1 on each of its pollutants.
    printed([&window] {
        window.PrintSection(QStringLiteral("3.9. План регулирования выбросов загрязняющих веществ в атмосферный воздух при "
                                           "неблагоприятных метеорологических условиях"));
    });
    EXPECT_TRUE(FromWin1251(lastReport()).contains(QStringLiteral(";0,012;0,0102;0,0018;1 режим;")))
        << qPrintable(FromWin1251(lastReport()));

    // 1.6.1 passes the year and the earliest accident year; 1.1 and 1.2 their tables.
    printed([&window] { window.PrintSection(QStringLiteral("1.6.1. Сведения об авариях")); });
    EXPECT_TRUE(FromWin1251(lastCall()).contains(QStringLiteral("kompz161.jdbr|y=%1~yn=").arg(IR.Year)))
        << qPrintable(FromWin1251(lastCall()));
    for (const char* part : {"1.1. Виды и объем производимой продукции", "1.2. Информация об использовании сырья",
                             "1.3. Информация об использовании воды", "1.4. Информация об использовании электрической энергии",
                             "1.5. Информация об использовании тепловой энергии",
                             "3.3. Расчеты показателей удельных выбросов высокотоксичных веществ",
                             "3.4. Данные о физико-климатических характеристиках района расположения, данные о фоновом "
                             "загрязнении атмосферного воздуха",
                             "3.7. Перечень источников, создающих основной вклад в загрязнение атмосферного воздуха",
                             "3.8. Оценка снижения воздействия выбросов от конкретного стационарного источника после "
                             "реализации мероприятий",
                             "5.3. Сводные данные по образованию отходов производства и потребления и запрашиваемым "
                             "лимитам на их размещение"}) {
        printed([&window, part] { window.PrintSection(QString::fromUtf8(part)); });
        EXPECT_TRUE(FromWin1251(lastReport()).contains(QStringLiteral("[DS]\nP1;P2;P3"))) << part;
    }

    // 3.2: the enterprise's class I-II pollutants from its inventory.
    printed([&window] {
        window.PrintSection(QStringLiteral("3.2. Перечень высокотоксичных веществ, веществ, обладающих канцерогенными, "
                                           "мутагенными свойствами (веществ I, II классов опасности)"));
    });
    EXPECT_TRUE(FromWin1251(lastReport()).contains(QStringLiteral("\n0602;"))) << qPrintable(FromWin1251(lastReport()));

    // The Sections VI to VIII print passes the contact line as y.
    printed([&window] { window.PrintSection(QStringLiteral("Раздел VIII Иная информация")); });
    EXPECT_TRUE(FromWin1251(lastCall()).contains(QStringLiteral("kompz78.jdbr"))) << qPrintable(FromWin1251(lastCall()));
    DM->ExecQuerySQL(QStringLiteral("update pek set p15='120000' where id='demo-ndt-1'"));
    DM->ExecQuerySQL(QStringLiteral("delete from pek where kodp=:k and nt in (67,68,78)"), {AcidShop});
    DM->MainTR.CommitRetaining();
}

}   // namespace

namespace {

TEST_F(TechnologicalNormsWindow, EveryPagesPrintButtonPrintsItsSectionsTemplate)
{
    QTemporaryDir folder;
    QFile::link(SourcePath(QStringLiteral("modules/impact/templates")), folder.filePath(QStringLiteral("шаблоны")));
    IR.ModuleFolder = folder.path();
    ProgramPath = QFileInfo(BuildPath(QStringLiteral("bin/jbridge.so"))).absolutePath() + QLatin1Char('/');
    TFImpactregZk window;
    window.show();
    window.RFOpenBase();
    const auto printed = [&folder](const std::function<void()>& print) { return printShown(folder, print); };
    // A product whose standard and its name make a name of more than 1000 characters.
    const QList<QVariantList> kept = DM->SelectRows(QStringLiteral("select id,gost,namegost from sprppr where kodp=:k"), {AcidShop});
    ASSERT_FALSE(kept.isEmpty());
    const QString longName(1000, QChar(0x41D));
    DM->ExecQuerySQL(QStringLiteral("update sprppr set gost=:g,namegost=:n where id=:id"),
                     {QString(200, QLatin1Char('G')), longName, kept.first().value(0)});
    DM->MainTR.CommitRetaining();
    printed([&window] { window.Button1->click(); });
    ASSERT_NE(JbridgeHandle, nullptr);
    const auto lastCall = LibraryFunction<const char* (*)()>(JbridgeHandle, "LastCall");
    const std::pair<QToolButton*, const char*> buttons[] = {
        {window.Button1, "kompztit.jdbr"},       {window.ToolButton100, "kompz11.jdbr"}, {window.ToolButton99, "kompz12.jdbr"},
        {window.ToolButton96, "kompz13.jdbr"},   {window.ToolButton97, "kompz14.jdbr"},  {window.ToolButton98, "kompz15.jdbr"},
        {window.ToolButton101, "kompz161.jdbr"}, {window.ToolButton102, "kompz162.jdbr"}, {window.ToolButton103, "kompz17.jdbr"},
        {window.ToolButton112, "kompz21.jdbr"},  {window.ToolButton110, "kompz241.jdbr"}, {window.ToolButton111, "kompz242.jdbr"},
        {window.ToolButton114, "kompz33.jdbr"},  {window.ToolButton115, "kompz34.jdbr"}, {window.ToolButton116, "kompz37.jdbr"},
        {window.ToolButton117, "kompz38.jdbr"},  {window.BitBtn1, "kompz39.jdbr"},       {window.ToolButton118, "kompz51.jdbr"},
        {window.BitBtn2, "kompz52.jdbr"},        {window.ToolButton119, "kompz53.jdbr"}, {window.BitBtn3, "kompz78.jdbr"},
        {window.BitBtn4, "kompz78.jdbr"}};
    for (const auto& [button, templateName] : buttons) {
        printed([button = button] { button->click(); });
        EXPECT_TRUE(FromWin1251(lastCall()).contains(QLatin1String(templateName)))
            << templateName << ": " << qPrintable(FromWin1251(lastCall()));
    }
    // 1.1 prints that name whole.
    printed([&window] { window.ToolButton100->click(); });
    const auto lastReport = LibraryFunction<const char* (*)()>(JbridgeHandle, "LastReport");
    EXPECT_TRUE(FromWin1251(lastReport()).contains(QString(200, QLatin1Char('G')) + QStringLiteral(". ") + longName));
    DM->ExecQuerySQL(QStringLiteral("update sprppr set gost=:g,namegost=:n where id=:id"),
                     {kept.first().value(1), kept.first().value(2), kept.first().value(0)});
    DM->MainTR.CommitRetaining();
    // Section III's "Печать" drops down 3.1 and 3.2.
    printed([&window] { window.N31III3->trigger(); });
    EXPECT_TRUE(FromWin1251(lastCall()).contains(QStringLiteral("kompz31.jdbr")));
    printed([&window] { window.N32III3->trigger(); });
    EXPECT_TRUE(FromWin1251(lastCall()).contains(QStringLiteral("kompz32.jdbr")));
    // The quotas page prints Sections VI to VIII and stays on the quotas page.
    window.findChild<QToolButton*>(QStringLiteral("SectionVIIButton"))->click();
    printed([&window] { window.ToolButton145->click(); });
    EXPECT_TRUE(FromWin1251(lastCall()).contains(QStringLiteral("kompz78.jdbr")));
    EXPECT_EQ(window.PageControl1->currentWidget(), window.QuotasPage);
}

}   // namespace

namespace {

TEST_F(TechnologicalNormsWindow, AClickOnTheNumbersTitleNumbersEachResultTableAnewAndKeepsTheCurrentRow)
{
    impactreg::WriteNormTables(*DM, ModuleScope(true), TNormMedium::Emissions);
    // Two more rows of 2.2.1 and 2.2.2 with numbers out of order.
    for (int nt : {67, 68})
        for (const char* number : {"7", "9"})
            DM->ExecQuerySQL(QStringLiteral("insert into pek (id,kodp,reg,year_,nt,num,p2,p14) values "
                                            "(:id,:k,:r,:y,:nt,:num,:p2,'Строка')"),
                             {QStringLiteral("tmp-%1-%2").arg(nt).arg(QLatin1String(number)), AcidShop, AcidShopSite, IR.Year,
                              nt, QString::fromLatin1(number).toInt(), QString::fromLatin1(number)});
    DM->MainTR.CommitRetaining();
    TFImpactregZk window;
    window.show();
    window.RFOpenBase();
    openPage(window, 1, 1);   // "Результирующие таблицы": the screen form
    window.SectionIIMenu->actions().at(1)->menu()->actions().at(1)->menu()->actions().at(1)->trigger();   // the print form
    QApplication::processEvents();
    ASSERT_EQ(window.PageControl3->currentIndex(), 3);
    for (const auto& [grid, data] : {std::pair{window.EmissionSummaryGrid, window.DS13}, std::pair{window.KVGrid13, window.DS13a}}) {
        ASSERT_GE(data->RecordCount(), 3);
        data->Last();
        const QString last = text(data, "ID");
        clickTitle(grid, 0);
        QStringList expected;
        for (int number = 1; number <= data->RecordCount(); ++number)
            expected << QString::number(number);
        EXPECT_EQ(text(data, "ID"), last);
        EXPECT_EQ(column(data, "P2"), expected);
        EXPECT_EQ(column(data, "NUM"), expected);
        EXPECT_EQ(column(data, "P2A"), column(data, "P14"));
    }
    DM->ExecQuerySQL(QStringLiteral("delete from pek where kodp=:k and nt in (67,68,78)"), {AcidShop});
    DM->MainTR.CommitRetaining();
}

}   // namespace

namespace {

TEST_F(TechnologicalNormsWindow, TheResultPanelsFillThePageInTurnTheirColumnsFitAndACellClickedShowsItsText)
{
    impactreg::WriteNormTables(*DM, ModuleScope(true), TNormMedium::Emissions);
    TFImpactregZk window;
    window.show();
    window.RFOpenBase();
    const struct
    {
        int page;
        QToolButton *collapse, *restore;
        TKVGrid* stays;
        std::vector<TKVGrid*> hidden;
    } panels[] = {
        {3, window.SpeedButton7, window.SpeedButton10, window.KVGrid13, {window.EmissionSummaryGrid, window.KVGrid42}},
        {3, window.SpeedButton12, window.SpeedButton11, window.KVGrid42, {window.EmissionSummaryGrid, window.KVGrid13}},
        {2, window.SpeedButton17, window.SpeedButton18, window.KVGrid59, {window.KVGrid58, window.KVGrid60}},
        {2, window.SpeedButton20, window.SpeedButton19, window.KVGrid60, {window.KVGrid58, window.KVGrid59}},
        {5, window.SpeedButton14, window.SpeedButton13, window.KVGrid15, {window.KVGrid14, window.KVGrid43}},
        {5, window.SpeedButton16, window.SpeedButton15, window.KVGrid43, {window.KVGrid14, window.KVGrid15}},
    };
    window.PageControl1->setCurrentWidget(window.SectionII);
    for (const auto& panel : panels) {
        window.PageControl3->setCurrentIndex(panel.page);
        QApplication::processEvents();
        EXPECT_TRUE(panel.collapse->isVisible());
        EXPECT_FALSE(panel.restore->isVisible());
        click(panel.collapse);
        QApplication::processEvents();
        EXPECT_TRUE(panel.stays->isVisible());
        for (TKVGrid* grid : panel.hidden)
            EXPECT_FALSE(grid->isVisible()) << grid->objectName().toStdString();
        EXPECT_FALSE(panel.collapse->isVisible()) << panel.collapse->objectName().toStdString();
        ASSERT_TRUE(panel.restore->isVisible()) << panel.restore->objectName().toStdString();
        click(panel.restore);
        QApplication::processEvents();
        for (TKVGrid* grid : panel.hidden)
            EXPECT_TRUE(grid->isVisible()) << grid->objectName().toStdString();
        EXPECT_TRUE(panel.collapse->isVisible());
    }

    // Each result grid's named column takes the grid's free width, at least its minimum.
    const struct
    {
        int page;
        TKVGrid* grid;
        int column, minimum;
    } widths[] = {{3, window.EmissionSummaryGrid, 1, 150}, {3, window.KVGrid13, 6, 50}, {3, window.KVGrid42, 0, 100},
                  {5, window.KVGrid14, 1, 180},           {5, window.KVGrid15, 5, 180}, {5, window.KVGrid43, 0, 220}};
    for (const auto& width : widths) {
        window.PageControl3->setCurrentIndex(width.page);
        width.grid->resize(width.grid->width() + 40, width.grid->height());
        QApplication::processEvents();
        int free = width.grid->viewport()->width() - 13;
        for (int i = 0; i < width.grid->Columns().Count(); ++i)
            if (i != width.column && width.grid->Columns()[i]->Visible())
                free -= width.grid->Columns()[i]->Width() + 1;
        EXPECT_EQ(width.grid->Columns()[width.column]->Width(), std::max(free, width.minimum))
            << width.grid->objectName().toStdString();
    }

    // 2.2.2's first row: a click on its pollutant shows the pollutant's name in the status bar.
    window.PageControl3->setCurrentIndex(3);
    QApplication::processEvents();
    window.DS13a->First();
    const QString pollutant = text(window.DS13a, "P1");
    ASSERT_FALSE(pollutant.isEmpty());
    const QRect cell = window.KVGrid13->CellRect(window.KVGrid13->IndicatorOffset() + 6, window.KVGrid13->TitleOffset());
    QTest::mouseClick(window.KVGrid13->viewport(), Qt::LeftButton, {}, cell.center() - window.KVGrid13->viewport()->pos());
    EXPECT_EQ(window.StatusBar1->currentMessage(), pollutant);
    // On the data page a click in the indicators names the column.
    window.PageControl3->setCurrentIndex(1);
    QApplication::processEvents();
    ASSERT_FALSE(window.DS26->IsEmpty());
    const QRect indicator = window.KVGrid45->CellRect(window.KVGrid45->IndicatorOffset() + 1, window.KVGrid45->TitleOffset());
    QTest::mouseClick(window.KVGrid45->viewport(), Qt::LeftButton, {}, indicator.center() - window.KVGrid45->viewport()->pos());
    EXPECT_EQ(window.StatusBar1->currentMessage(), window.KVGrid45->Column(1)->Title());
    // A note typed into 2.2.1 is kept when the enterprise is read again.
    window.PageControl3->setCurrentIndex(2);
    QApplication::processEvents();
    window.DS13->First();
    const QString row = text(window.DS13, "ID");
    window.DS13->Edit();
    window.DS13->FieldByName(QStringLiteral("P5"))->SetAsString(QStringLiteral("Примечание"));
    window.RFOpenBase();
    EXPECT_EQ(sql(QStringLiteral("select p5 from pek where id=:id"), {row}), QStringLiteral("Примечание"));
    // The page shown reads its results again; those of the discharges wait for their page.
    EXPECT_TRUE(window.DS13->Locate(QStringLiteral("ID"), row, {}));
    EXPECT_EQ(text(window.DS13, "P5"), QStringLiteral("Примечание"));
    for (TkvIBDataSet* results : {window.DS14, window.DS14a, window.DS14b})
        EXPECT_FALSE(results->Active()) << results->Name.toStdString();
    DM->ExecQuerySQL(QStringLiteral("delete from pek where kodp=:k and nt in (67,68,78)"), {AcidShop});
    DM->MainTR.CommitRetaining();
}

}   // namespace
