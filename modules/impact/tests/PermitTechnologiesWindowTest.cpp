// The reference of best available techniques and Section II and VII of the permit application on
// the demo database, driven as a user drives them: the reference opened for air and for water,
// its ITS list with the latest editions, the technologies list taking a technique from it, the
// renumbering, the physical impacts, the approved quotas and the spreadsheet export.
// Pictures for docs/:
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/impactreg_bat_tests

#include "ApplicationWindowFixture.h"

#include "modules/impact/ui/ImpactShow.h"
#include "modules/impact/ui/ImpactregNDT.h"
#include "modules/impact/ui/ImpactregZk.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/sheet/Workbook.h"
#include "platform/testing/TestPaths.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <cstring>

namespace {

// The demo nitric acid shop and its site, whose Section II and quotas the demo fills.
const QString AcidShop = QStringLiteral("0000001002");
const QString AcidShopSite = QStringLiteral("5020101");

class PermitTechnologiesWindow : public DemoApplication
{
protected:
    // The acid shop on its site, as the navigator hands it over.
    void SetUp() override
    {
        DemoApplication::SetUp();
        IR.Factory = AcidShop;
        IR.Region = AcidShopSite;
    }
    static QStringList column(TDataSet* data, const char* field)
    {
        QStringList values;
        for (data->First(); !data->Eof(); data->Next())
            values << data->FieldByName(QString::fromLatin1(field))->AsString();
        data->First();
        return values;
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
    // The reference the module's ShowKl opens, the answer of the command clicked in it.
    static QString reference(const char* table, const QString& filter, const char* command, QStringList& processes)
    {
        WhenModal([&](QWidget* window) {
            auto* reference = qobject_cast<TFImpactregNDT*>(window);
            ASSERT_NE(reference, nullptr);
            processes = column(reference->DS, "ID");
            click(reference->findChild<QToolButton*>(QString::fromLatin1(command)));
        });
        return RunShowKl(QStringLiteral("SYSDBA"), QStringLiteral("masterkey"), path(), QString::fromLatin1(table), false, true,
                         filter, QString())
            .value_or(QStringLiteral("<none>"));
    }
};

TEST_F(PermitTechnologiesWindow, TheReferenceOpensForAirOrWaterAndListsTheLatestEditions)
{
    ReleaseDataModule();   // ShowKl makes the module's data module itself
    QStringList processes;
    EXPECT_EQ(reference("SPRNDTA", QStringLiteral("kod='2' and sreda=1"), "ToolButton4", processes), QStringLiteral("ИТС2-А1"));
    EXPECT_EQ(processes, (QStringList{QStringLiteral("ИТС2-А1"), QStringLiteral("ИТС2-А2")}));
    EXPECT_EQ(reference("SPRNDTB", QStringLiteral("kod='2' and sreda=2"), "ToolButton11", processes), QString());
    EXPECT_EQ(processes, QStringList{QStringLiteral("ИТС2-В1")});
    AcquireDataModule([](TDM& dm) { dm.ConnectDatabase(QStringLiteral("SYSDBA"), QStringLiteral("masterkey"), path()); });

    // The ITS list above the processes: "Применяемые" keeps the latest edition of each document.
    IR.RefEditable = true;
    TFImpactregNDT window;
    window.EnvironmentMode = 2;
    window.ShowItsList(false);
    window.PrepareReference();
    window.show();
    EXPECT_EQ(column(window.DS2, "KOD"), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(column(window.DS2, "VIBROS"), (QStringList{QStringLiteral("да"), QStringLiteral("да"), QStringLiteral("нет")}));
    EXPECT_EQ(column(window.DS2, "SBROS"), (QStringList{QStringLiteral("нет"), QStringLiteral("да"), QStringLiteral("да")}));
    click(window.ToolButton38);
    EXPECT_EQ(window.ToolButton38->text(), QStringLiteral("Все"));
    EXPECT_EQ(column(window.DS2, "KOD"), (QStringList{QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(column(window.DS, "ID"), QStringList{QStringLiteral("ИТС2-В1")});
    saveShot(&window, "impact-bat-reference.png");
    // Escape gives the list the whole window; Enter on "Выбросы" comes back with the air processes.
    QTest::keyClick(window.KVGrid3, Qt::Key_Escape);
    EXPECT_TRUE(window.FullList());
    EXPECT_FALSE(window.PageControl1->isVisible());
    window.KVGrid3->SetSelectedIndex(9);
    QTest::keyClick(window.KVGrid3, Qt::Key_Return);
    EXPECT_FALSE(window.FullList());
    QTest::keyClick(window.KVGrid3, Qt::Key_Return);
    EXPECT_EQ(window.EnvironmentMode, 1);
    EXPECT_EQ(column(window.DS, "ID"), (QStringList{QStringLiteral("ИТС2-А1"), QStringLiteral("ИТС2-А2")}));
    // "Ввод" of the indicators makes a group per pollutant chosen; "Классификатор" adds to the group.
    Catlib.ShowKlM = [](const char*, const char*, const char*, const char* table, char* buffer, std::uint8_t,
                        std::uint8_t, const char*, const unsigned char*) -> std::int32_t {
        PickerCalls << FromWin1251(table);
        const QByteArray lines = Answers.isEmpty() ? QByteArray() : ToWin1251(Answers.takeFirst());
        std::strcpy(buffer, lines.constData());
        return lines.isEmpty() ? 0 : static_cast<std::int32_t>(lines.count('\n') + 1);
    };
    window.DS->Locate(QStringLiteral("ID"), QStringLiteral("ИТС2-А2"), {});
    Answers << QStringLiteral("0301\r\n0303");
    click(window.ToolButton15);
    EXPECT_EQ(column(window.DS1, "KODZW"), (QStringList{QStringLiteral("0301"), QStringLiteral("0303")}));
    EXPECT_EQ(column(window.DS1, "NAMEZV"), (QStringList{QStringLiteral("Азота диоксид"), QStringLiteral("Аммиак")}));
    Answers << QStringLiteral("0303\r\n0301");
    click(window.ToolButton8);
    EXPECT_EQ(window.DS1->FieldByName(QStringLiteral("KODZW"))->AsString(), QStringLiteral("0301,0303"));
    EXPECT_EQ(window.DS1->FieldByName(QStringLiteral("NAMEZV"))->AsString(), QStringLiteral("Азота диоксид"));
    EXPECT_EQ(PickerCalls, (QStringList{QStringLiteral("klzav"), QStringLiteral("klzav")}));
    DM->ExecQuerySQL(QStringLiteral("delete from sprndtvp where idm='ИТС2-А2'"));
    DM->MainTR.CommitRetaining();
    // A new document gets the next code.
    click(window.ToolButton38);
    click(window.ToolButton20);
    EXPECT_EQ(window.DS2->FieldByName(QStringLiteral("KOD"))->AsString(), QStringLiteral("4"));
    DM->ExecQuerySQL(QStringLiteral("delete from sprndt where kod='4'"));
    DM->MainTR.CommitRetaining();
}

TEST_F(PermitTechnologiesWindow, ATechnologyTakesItsTechniqueAndTheListIsRenumberedAndExported)
{
    TFImpactregZk window;
    window.show();
    window.RFOpenBase();
    window.SectionIIMenu->actions().at(0)->trigger();
    ASSERT_TRUE(window.DS25->Active());
    EXPECT_EQ(column(window.DS25, "P2"), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(window.DS25->FieldByName(QStringLiteral("C5"))->AsString(),
              QStringLiteral("Опасные выбросы: Азота оксиды (в пересчете на NO2), Аммиак;\r\nОпасные сбросы: Нитрат-анион"));
    EXPECT_EQ(window.DS25->FieldByName(QStringLiteral("C11"))->AsInteger(), 1);
    EXPECT_EQ(window.DS25->FieldByName(QStringLiteral("C12"))->AsInteger(), 3);
    EXPECT_TRUE(window.ToolButton120->isChecked());
    EXPECT_TRUE(window.N39->isChecked());
    saveShot(&window, "impact-permit-technologies.png");

    // "Ввод" makes row 3 and drops the technique menu; the emission technique comes from the reference.
    click(window.ToolButton90);
    EXPECT_EQ(window.DS25->FieldByName(QStringLiteral("P2"))->AsString(), QStringLiteral("3"));
    EXPECT_FALSE(window.ToolButton120->isChecked());
    WhenModal([](QWidget* shown) {
        auto* reference = qobject_cast<TFImpactregNDT*>(shown);
        ASSERT_NE(reference, nullptr);
        EXPECT_EQ(reference->ToolButton38->text(), QStringLiteral("Все"));   // the applied editions
        reference->DS2->Locate(QStringLiteral("KOD"), QStringLiteral("2"), {});
        reference->DS->Locate(QStringLiteral("ID"), QStringLiteral("ИТС2-А2"), {});
        click(reference->ToolButton4);
    });
    window.ToolButton120->trigger();
    window.BatMenu->hide();
    QApplication::processEvents();
    EXPECT_EQ(window.DS25->FieldByName(QStringLiteral("P10"))->AsString(), QStringLiteral("ИТС2-А2"));
    EXPECT_EQ(window.DS25->FieldByName(QStringLiteral("P1"))->AsString(), QStringLiteral("Каталитическая очистка хвостовых газов"));
    EXPECT_EQ(window.DS25->FieldByName(QStringLiteral("P17"))->AsString(), QStringLiteral("ИТС 2-2019"));
    EXPECT_EQ(window.DS25->FieldByName(QStringLiteral("C5"))->AsString(), QString());
    EXPECT_TRUE(window.ToolButton120->isChecked());
    EXPECT_FALSE(window.N39->isChecked());

    // The reference opens on the row's ITS and technique; "Назад" leaves the row as it was.
    window.DS25->Locate(QStringLiteral("P2"), QStringLiteral("1"), {});
    WhenModal([](QWidget* shown) {
        auto* reference = qobject_cast<TFImpactregNDT*>(shown);
        ASSERT_NE(reference, nullptr);
        EXPECT_EQ(reference->DS2->FieldByName(QStringLiteral("KOD"))->AsString(), QStringLiteral("2"));
        EXPECT_EQ(reference->DS->FieldByName(QStringLiteral("ID"))->AsString(), QStringLiteral("ИТС2-В1"));
        click(reference->ToolButton11);
    });
    window.N39->trigger();
    EXPECT_EQ(window.DS25->FieldByName(QStringLiteral("P11"))->AsString(), QStringLiteral("ИТС2-В1"));
    EXPECT_TRUE(window.N39->isChecked());

    // Deleting row 2, then a click on the number's title closes the gap.
    window.DS25->Locate(QStringLiteral("P2"), QStringLiteral("2"), {});
    QString asked;
    WhenModal([&asked](QWidget* shown) {
        auto* box = qobject_cast<QMessageBox*>(shown);
        ASSERT_NE(box, nullptr);
        asked = box->text();
        box->done(QMessageBox::Ok);
    });
    click(window.ToolButton91);
    EXPECT_EQ(asked, QStringLiteral("Вы уверены в удалении данной записи?"));
    EXPECT_EQ(column(window.DS25, "P2"), (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
    clickTitle(window.KVGrid41, 0);
    EXPECT_EQ(column(window.DS25, "P2"), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));

    // The export: the two rows into the template's rows 4 and 5, columns 1 to 7.
    QTemporaryDir folder;
    QFile::link(SourcePath(QStringLiteral("modules/impact/templates")), folder.filePath(QStringLiteral("шаблоны")));
    IR.ModuleFolder = folder.path();
    QString opened;
    OpenExportedWorkbook = [&opened](const QString& file) {
        opened = file;
        return true;
    };
    window.N215->trigger();
    ASSERT_FALSE(opened.isEmpty());
    TWorkbook workbook;
    workbook.Open(opened);
    const TWorksheet& sheet = workbook.Worksheets(1);
    EXPECT_EQ(sheet.CellText(5, 1), QStringLiteral("2"));
    EXPECT_EQ(sheet.CellText(5, 3), QStringLiteral("Каталитическая очистка хвостовых газов"));
    EXPECT_EQ(sheet.CellText(4, 4).left(16), QStringLiteral("Опасные выбросы:"));
    EXPECT_EQ(sheet.CellText(4, 7), QStringLiteral("2021"));
    EXPECT_TRUE(sheet.CellText(6, 1).isEmpty());
    // Without the template the user is told, and nothing opens.
    IR.ModuleFolder = folder.filePath(QStringLiteral("none"));
    opened.clear();
    TMessageBoxSeen missing;
    WhenMessageBox(missing);
    window.N215->trigger();
    EXPECT_TRUE(missing.Text.startsWith(QStringLiteral("Отсутствует файл шаблона: "))) << qPrintable(missing.Text);
    EXPECT_TRUE(opened.isEmpty());
    OpenExportedWorkbook = [](const QString&) { return true; };

    // 2.4: a new row of each table is numbered on.
    window.SectionIIMenu->actions().last()->trigger();
    ASSERT_TRUE(window.DS15->Active());
    click(window.ToolButton44);
    EXPECT_EQ(column(window.DS15, "P2"), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    DM->ExecQuerySQL(QStringLiteral("delete from pek where nt in (77,80) and kodp=:k and id not in ('demo-ndt-1','demo-ndt-2',"
                                    "'demo-ndt-noise-1')"),
                     {AcidShop});
    DM->MainTR.CommitRetaining();
}

TEST_F(PermitTechnologiesWindow, QuotasOfTheClassOneOrTwoSourcesKeepWhatWasTyped)
{
    TFImpactregZk window;
    window.show();
    window.RFOpenBase();
    click(window.findChild<QToolButton*>(QStringLiteral("SectionVIIButton")));
    ASSERT_TRUE(window.DS28->Active());
    EXPECT_EQ(window.DS28->RecordCount(), 1);
    EXPECT_EQ(window.DS28a->FieldByName(QStringLiteral("PC12"))->AsFloat(), 0.3);
    // The totals line up under the quotas: the name takes the free width, the totals follow it.
    window.KVGrid57->resize(window.KVGrid57->width() + 30, window.KVGrid57->height());
    QApplication::processEvents();
    ASSERT_EQ(window.KVGrid56->Columns().Count(), window.KVGrid57->Columns().Count());
    EXPECT_GE(window.KVGrid57->Columns()[4]->Width(), 150);
    for (int column = 0; column < window.KVGrid57->Columns().Count(); ++column)
        EXPECT_EQ(window.KVGrid56->Columns()[column]->Width(), window.KVGrid57->Columns()[column]->Width()) << column;
    EXPECT_EQ(window.KVGrid56->Columns()[5]->FieldName(), QStringLiteral("P7"));
    // The selection mode of Section III.I takes the stack: its benzene row keeps its quotas.
    window.QuotaAddMenu->actions().at(1)->trigger();
    EXPECT_EQ(window.PageControl1->currentWidget(), window.SectionIII);
    window.DS16->Locate(QStringLiteral("NIZ"), 1, {});
    click(window.ToolButton56);
    EXPECT_EQ(window.PageControl1->currentWidget(), window.QuotasPage);
    window.DS28->Close();
    window.OpenActivePage();
    EXPECT_EQ(window.DS28->RecordCount(), 1);
    EXPECT_EQ(window.DS28->FieldByName(QStringLiteral("P10"))->AsString(), QStringLiteral("0,01"));
    EXPECT_EQ(window.DS28->FieldByName(QStringLiteral("P5"))->AsString(),
              QStringLiteral("Выхлопная труба агрегата УКЛ; высота 100 м; диаметр 3,2 м; скорость 9,1 м/с; температура 110 град.С"));
    // A second quota of benzene typed with a point adds to the total.
    DM->ExecQuerySQL(QStringLiteral("insert into pek (id,kodp,reg,nt,year_,p7,p15,p12,p14,p4) values "
                                    "('quota-2',:k,'5020101',8,:y,'Бензол','0602','2.5',:k,'5999')"),
                     {AcidShop, IR.Year});
    DM->MainTR.CommitRetaining();
    window.DS28->Close();
    window.OpenActivePage();
    EXPECT_EQ(window.DS28a->RecordCount(), 1);
    EXPECT_DOUBLE_EQ(window.DS28a->FieldByName(QStringLiteral("PC12"))->AsFloat(), 0.3 + 2.5);
    DM->ExecQuerySQL(QStringLiteral("delete from pek where id='quota-2'"));
    DM->MainTR.CommitRetaining();
}

}   // namespace
