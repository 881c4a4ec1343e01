// The application's pages of the ammonia shop's impact as a user works them on the demo database:
// sources added under the region and settlement rules, their extra data, diameter, marks and
// technologies; outlets with their section 55 row and pollutants before and after treatment;
// disposal objects with their wastes; the unique-documents mode; Enter in a grid; the read-only
// state reaching the pickers.
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/impactreg_tests --gtest_filter='ApplicationImpactPages*'

#include "ApplicationWindowFixture.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/data/Field.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/InplaceEdit.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace {

class ApplicationImpactPages : public DemoApplication
{
protected:
    void SetUp() override
    {
        DemoApplication::SetUp();
        IR.Region = QStringLiteral("5020101");
        IR.RegionPrefix = QStringLiteral("50");
    }
    static QStringList column(TkvIBDataSet* data, const char* field)
    {
        QStringList values;
        for (data->First(); !data->Eof(); data->Next())
            values << data->FieldByName(QString::fromLatin1(field))->AsString();
        data->First();
        return values;
    }
    static QString field(TkvIBDataSet* data, const char* name) { return data->FieldByName(QString::fromLatin1(name))->AsString(); }
    // Types into the current row's cell of the grid's column and presses Enter.
    static void typeCell(TKVGrid* grid, int columnIndex, const QString& text)
    {
        grid->setFocus();
        grid->SetSelectedIndex(columnIndex);
        grid->SetEditorMode(true);
        QWidget* editor = grid->InplaceEditor();
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
    }
};

TEST_F(ApplicationImpactPages, SourcesAreAddedUnderTheSettlementRuleAndKeepTheirData)
{
    DM->ExecQuerySQL(QStringLiteral("update pek set reg=:r where kodp=:k and nt=2"), {IR.Region, Shop});
    DM->MainTR.CommitRetaining();
    TFImpactregZ window;
    window.show();
    window.RFOpenBase();
    window.PageControl1->setCurrentWidget(window.TabSheet3);
    EXPECT_EQ(column(window.DS15, "NIZ"), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(window.DS14->RecordCount(), 1);
    EXPECT_EQ(column(window.DS16, "KDZV"), QStringList{QStringLiteral("0303")});
    EXPECT_EQ(field(window.DS16, "KOP"), QString());

    // The shop has no units: its own code, no enterprise picker; a region-level code asks for a settlement.
    IR.Region = QStringLiteral("50");
    TMessageBoxSeen told;
    WhenMessageBox(told);
    click(window.ToolButton14);
    EXPECT_EQ(told.Text, QStringLiteral("Необходимо выбрать населенный пункт или район, а не область!"));
    EXPECT_EQ(PickerCalls, QStringList{QStringLiteral("KLCITY|")});
    EXPECT_EQ(window.DS15->RecordCount(), 2);   // cancelled
    WhenMessageBox(told);
    Answers = QStringList{QStringLiteral("5020101")};
    click(window.ToolButton14);
    EXPECT_EQ(field(window.DS15, "NIZ"), QStringLiteral("3"));
    EXPECT_EQ(field(window.DS15, "REG"), QStringLiteral("5020101"));
    EXPECT_EQ(field(window.DS15, "TIZ"), QStringLiteral("1"));
    IR.Region = QStringLiteral("5020101");
    PickerCalls.clear();
    click(window.ToolButton14);
    EXPECT_TRUE(PickerCalls.isEmpty());
    EXPECT_EQ(field(window.DS15, "NIZ"), QStringLiteral("4"));
    EXPECT_EQ(window.DS16->RecordCount(), 0);

    // Only the greenhouse-gas mass makes the section 54 row, keyed by the source's number.
    window.DS15->Locate(QStringLiteral("NIZ"), 3, {});
    auto* mass = window.TabSheet3->findChildren<TDBEdit*>().at(4);   // territory, iski, address, p4, p5
    ASSERT_EQ(mass->DataField(), QStringLiteral("P5"));
    mass->setFocus();
    QTest::keyClicks(mass, QStringLiteral("12,5"));
    QTest::keyClick(mass, Qt::Key_Return);
    EXPECT_EQ(sql(QStringLiteral("select p5 from pek where kodp=:k and nt=54 and num='3'"), {Shop}), QStringLiteral("12.5"));
    EXPECT_EQ(window.DS15->State(), dsEdit);   // Enter posts and edits again

    // The calculator: length 2 and width 3 give the diameter 2.4.
    window.DS15->FieldByName(QStringLiteral("DL"))->SetAsFloat(2);
    window.DS15->FieldByName(QStringLiteral("SH"))->SetAsFloat(3);
    click(window.ToolButton22);
    EXPECT_DOUBLE_EQ(window.DS15->FieldByName(QStringLiteral("DI"))->AsFloat(), 2.4);
    EXPECT_EQ(sql(QStringLiteral("select cast(di*10 as integer) from b0302 where kodp=:k and year_=0 and niz=3"), {Shop}),
              QStringLiteral("24"));

    // A pollutant picked from the classifier.
    Answers = QStringList{QStringLiteral("0303")};
    click(window.ToolButton16);
    EXPECT_EQ(column(window.DS16, "NZV"), QStringList{QStringLiteral("Аммиак")});
    EXPECT_EQ(PickerCalls.last(), QStringLiteral("KLzav|"));

    // Marked sources draw red and take the technology chosen; none marked: the current one takes it.
    window.DS15->Locate(QStringLiteral("NIZ"), 1, {});
    click(window.ToolButton51);
    window.DS15->Locate(QStringLiteral("NIZ"), 3, {});
    click(window.ToolButton51);
    EXPECT_EQ(window.MarkedSources, (QStringList{Shop + QStringLiteral(";1"), Shop + QStringLiteral(";3")}));
    QFont font;
    QColor colour = Qt::black, background;
    window.KVGrid6->OnGetCellParams(window.KVGrid6, nullptr, font, colour, background, false);
    EXPECT_EQ(colour, QColor(Qt::red));
    click(window.SpeedButton17);
    EXPECT_EQ(window.PageControl1->currentWidget(), window.TabSheet2);
    EXPECT_EQ(window.PageControl2->currentWidget(), window.TabSheet7);
    EXPECT_FALSE(window.PageControl1->tabBar()->isVisible());
    EXPECT_FALSE(window.ProductsPanel->isVisible());
    click(window.ToolButton20);
    EXPECT_EQ(window.PageControl1->currentWidget(), window.TabSheet3);
    EXPECT_TRUE(window.PageControl1->tabBar()->isVisible());
    EXPECT_TRUE(window.MarkedSources.isEmpty());
    const QString technology = QStringLiteral("Синтез аммиака на железном катализаторе");
    EXPECT_EQ(sql(QStringLiteral("select list(niz) from b0302 where kodp=:k and year_=0 and techproc=:t"), {Shop, technology}),
              QStringLiteral("1,3"));
    window.DS15->Locate(QStringLiteral("NIZ"), 4, {});
    click(window.SpeedButton17);
    click(window.ToolButton20);
    EXPECT_EQ(field(window.DS15, "TECHPROC"), technology);
    EXPECT_EQ(sql(QStringLiteral("select count(*) from b0302 where kodp=:k and year_=0 and techproc=:t"), {Shop, technology}),
              QStringLiteral("3"));

    // The unique-documents mode lists the distinct permits and refuses new ones.
    click(window.ToolButton49);
    EXPECT_EQ(window.ToolButton49->text(), QStringLiteral("Все документы"));
    EXPECT_FALSE(window.ToolButton39->isEnabled());
    EXPECT_FALSE(window.ToolButton43->isEnabled());
    EXPECT_EQ(field(window.DS14, "NUMREG"), QStringLiteral("50-0263/Р"));
    click(window.ToolButton49);
    EXPECT_TRUE(window.ToolButton39->isEnabled());
    click(window.ToolButton53);
    EXPECT_EQ(window.IndexOfMarkedPermit(), 0);

    if (const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !shots.isEmpty()) {
        window.resize(1440, 900);
        QApplication::processEvents();
        window.grab().save(shots + QStringLiteral("/impact-application-sources.png"));
    }
}

TEST_F(ApplicationImpactPages, OutletsTakeTheirKindsAndPollutantsBeforeThenAfterTreatment)
{
    DM->ExecQuerySQL(QStringLiteral("insert into water_obj (kodp,id,reg,num,klass,naim,wind) values "
                                    "(:k,31,'5020101',3,1,'Ручей',3)"),
                     {Shop});
    DM->MainTR.CommitRetaining();
    TFImpactregZ window;
    window.show();
    window.RFOpenBase();
    window.PageControl1->setCurrentWidget(window.TabSheet4);
    EXPECT_EQ(column(window.DS18, "ID"), (QStringList{QStringLiteral("11"), QStringLiteral("31")}));
    EXPECT_EQ(window.DS17->RecordCount(), 1);
    EXPECT_EQ(window.RadioGroup8->ItemIndex(), 2);   // the demo outlet's section 55 row
    EXPECT_EQ(column(window.DS19, "BP"), QStringList{QStringLiteral("1")});   // the after-treatment row only
    EXPECT_DOUBLE_EQ(window.DS19->FieldByName(QStringLiteral("TG"))->AsFloat(), 365000 * 0.5 / 1e9);
    EXPECT_TRUE(window.ToolButton33->isChecked());

    window.DS18->Locate(QStringLiteral("ID"), 31, {});
    EXPECT_EQ(window.RadioGroup8->ItemIndex(), 2);
    EXPECT_EQ(window.RadioGroup9->ItemIndex(), -1);
    EXPECT_EQ(sql(QStringLiteral("select p7||p8||p9 from pek where kodp=:k and nt=55 and p10='31'"), {Shop}),
              QStringLiteral("130"));
    EXPECT_FALSE(window.CheckBox7->isChecked());
    tick(window.CheckBox7);
    EXPECT_EQ(sql(QStringLiteral("select worktime from water_obj_char where kodp=:k and id=31 and year_=:y"), {Shop, IR.Year}),
              QStringLiteral("1"));
    clickItem(window.RadioGroup9, 1);
    EXPECT_EQ(sql(QStringLiteral("select p9 from pek where kodp=:k and nt=55 and p10='31'"), {Shop}), QStringLiteral("2"));
    EXPECT_EQ(sql(QStringLiteral("select wind from water_obj where kodp=:k and id=31"), {Shop}), QStringLiteral("1"));

    // The discharge within the standards, typed into the list: its yearly row.
    typeCell(window.KVGrid9, 6, QStringLiteral("1000"));
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("select lim from water_obj_volume where kodp=:k and id=31 and monthid=0 and "
                                        "n_stat=-1"),
                         {Shop})
                         .toDouble(),
                     1000);
    EXPECT_EQ(window.DS18->State(), dsEdit);

    for (int i = 0; i < 3; ++i) {
        Answers = QStringList{QStringLiteral("23")};
        click(window.ToolButton30);
    }
    EXPECT_EQ(sql(QStringLiteral("select list(bp) from (select bp from water_qual where kodp=:k and idwo=31 and kzw='23' "
                                 "order by bp)"),
                  {Shop}),
              QStringLiteral("0,1"));
    EXPECT_EQ(window.DS19->RecordCount(), 1);   // before treatment hidden by the after-treatment row
    window.DS19->Edit();
    window.DS19->FieldByName(QStringLiteral("CY"))->SetAsFloat(500);
    window.DS19->Post();
    EXPECT_DOUBLE_EQ(window.DS19->FieldByName(QStringLiteral("TG"))->AsFloat(), 0.0005);
    EXPECT_EQ(window.DS19->FieldByName(QStringLiteral("KOP"))->AsString(), QStringLiteral("3"));

    // A new outlet: the next number, id 10n + 1, its section 55 row and the shop marked as having data.
    click(window.ToolButton25);
    EXPECT_EQ(field(window.DS18, "NUM"), QStringLiteral("4"));
    EXPECT_EQ(field(window.DS18, "ID"), QStringLiteral("41"));
    EXPECT_EQ(sql(QStringLiteral("select p7||p8||p9 from pek where kodp=:k and nt=55 and p10='41'"), {Shop}),
              QStringLiteral("100"));
}

// catlib's multiple pick with a selection: it answers the klotx rows of the filter's enterprise.
QString LastShowKlMsTable;
QString LastShowKlMsSelection;
std::int32_t AnswerShowKlMs(const char*, const char*, const char*, const char* table, char* buffer, std::uint8_t,
                            std::uint8_t, std::uint8_t, const char*, const unsigned char*)
{
    LastShowKlMsTable = QString::fromLatin1(table);
    LastShowKlMsSelection = QString::fromLatin1(buffer);
    const QByteArray answer = "906371\n906391";
    std::copy(answer.begin(), answer.end() + 1, buffer);
    return 2;
}

TEST_F(ApplicationImpactPages, DisposalObjectsListTheirWastesByYear)
{
    DM->ExecQuerySQL(QStringLiteral("insert into klotx (id,kodp,ktv786,kl_op) values (906391,:k,'40000000003',3)"), {Shop});
    DM->ExecQuerySQL(QStringLiteral("insert into waste_accomodation (id,idm,id_polig) values (906392,906391,906361)"));
    DM->MainTR.CommitRetaining();
    Catlib.ShowKlMs = AnswerShowKlMs;
    TFImpactregZ window;
    window.show();
    window.RFOpenBase();
    window.PageControl1->setCurrentWidget(window.TabSheet5);
    EXPECT_EQ(window.DS20->RecordCount(), 1);
    EXPECT_TRUE(window.CheckBox10->isChecked());
    EXPECT_EQ(field(window.DS22, "TG"), QStringLiteral("120.000000"));   // 2400 t over 20 years
    DM->StartEdit(*window.DS21);
    window.DS21->FieldByName(QStringLiteral("RAS"))->SetAsInteger(0);
    DM->PostAndCommit(*window.DS21, true);
    window.DS22->ReQuery();
    EXPECT_EQ(field(window.DS22, "TG"), QStringLiteral("2400.000000"));

    const auto fill = [&] {
        QMenu* menu = window.ToolButton47->menu();
        menu->actions()[0]->trigger();
    };
    fill();
    fill();
    QStringList wastes = column(window.DS22, "ID2");
    wastes.sort();
    EXPECT_EQ(wastes, (QStringList{QStringLiteral("906371"), QStringLiteral("906391")}));

    click(window.ToolButton36);
    EXPECT_EQ(LastShowKlMsTable, QStringLiteral("klotx"));
    QStringList selection = LastShowKlMsSelection.split(QLatin1Char('\n'));
    selection.sort();
    EXPECT_EQ(selection, wastes);
    EXPECT_EQ(window.DS22->RecordCount(), 4);   // every returned id appended

    IR.ReadOnly = true;
    tick(window.CheckBox10);
    EXPECT_TRUE(window.CheckBox10->isChecked());
    IR.ReadOnly = false;
    tick(window.CheckBox10);
    EXPECT_EQ(sql(QStringLiteral("select coalesce(indus,0) from poligons where id=906361")), QStringLiteral("0"));
}

TEST_F(ApplicationImpactPages, ReadOnlyReachesThePickersAndTheServiceMenuHasItsItems)
{
    TFImpactregZ window;
    window.show();
    window.RFOpenBase();
    QStringList items;
    for (QAction* action : window.PopupMenu1->actions())
        items << action->text();
    EXPECT_EQ(items, (QStringList{QStringLiteral("Общие сведения"), QStringLiteral("Выгрузка в xml-файл"),
                                  QStringLiteral("Печать заявки"), QStringLiteral("Загрузка из XML"),
                                  QStringLiteral("Загрузка  координат")}));
    window.PageControl1->setCurrentWidget(window.TabSheet3);
    click(window.ToolButton19);
    IR.ReadOnly = true;
    click(window.ToolButton19);
    EXPECT_EQ(PickerCalls, (QStringList{QStringLiteral("KLtiz|"), QStringLiteral("KLtiz|")}));
    EXPECT_EQ(PickerEditable, (QList<bool>{true, false}));
}

}   // namespace
