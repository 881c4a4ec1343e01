// The application for state registration on the demo database as a user works it: docked in the
// navigator on the ammonia shop's object page; a new enterprise gets the rows the application
// needs; attributes, criteria, sea or shelf, expertise conclusions, programmes, products and points
// are entered with clicks and the classifier library's answers.
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/impactreg_tests --gtest_filter='DemoApplication*'

#include "ApplicationWindowFixture.h"

#include "modules/impact/ui/ImpactregKoor.h"
#include "modules/impact/ui/ImpactregZ.h"
#include "modules/impact/ui/RadioGroup.h"
#include "modules/impact/ui/SiblingLibraries.h"

#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"
#include "shared/nav/RFormObj.h"

#include "platform/data/Field.h"
#include "platform/text/Encoding.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/ControlTag.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

// The applicant's fields stand in the groups that title them (the addresses inside "Адреса").
TEST_F(DemoApplication, ApplicantFieldsStandInTheirGroups)
{
    // The window is neither shown nor opened on a record here. The test reads only its widgets, so
    // the groups and edits must already stand once the constructor is done.
    TFImpactregZ window;
    // Searches the whole tree under the given widget, not just its direct children, and returns
    // the first box with that title, or null when none has it.
    const auto group = [&](const QString& title, QWidget* within) -> QGroupBox* {
        for (QGroupBox* box : within->findChildren<QGroupBox*>())
            if (box->title() == title)
                return box;
        return nullptr;
    };
    // Each pair is a group's title and one field that must be edited inside it; the field is a
    // sample of the group, not its full list.
    const std::pair<const char*, const char*> cases[] = {
        {"Регистрация в налоговом органе", "KPP"}, {"Регистрация в ЕГРЮЛ/ЕГРИЛ", "NNSV"},
        {"Государственная регистрация", "OKPO"}, {"Юридический", "POSTCODE"}, {"Фактический", "OKATO"},
        {"Контактная информация", "TELR"}, {"ОКВЭД2", "OK29"}, {"Банковские реквизиты", "BIK"},
        {"Руководитель", "DOK"}};
    QGroupBox* addresses = group(QStringLiteral("Адреса"), window.TabSheet1);
    ASSERT_NE(addresses, nullptr);
    for (const auto& [title, field] : cases) {
        // The rows for POSTCODE and OKATO are looked up from the "Адреса" box, so their groups
        // must lie inside it. The other titles are looked up from the whole sheet.
        const bool address = QLatin1String(field) == QLatin1String("POSTCODE") || QLatin1String(field) == QLatin1String("OKATO");
        QGroupBox* box = group(QString::fromUtf8(title), address ? addresses : window.TabSheet1);
        ASSERT_NE(box, nullptr) << title;
        bool found = false;
        // A group passes when at least one edit in it is bound to the field. Letter case is
        // ignored, so the case in which a field name is written does not matter.
        for (TDBEdit* edit : box->findChildren<TDBEdit*>())
            found = found || edit->DataField().compare(QLatin1String(field), Qt::CaseInsensitive) == 0;
        EXPECT_TRUE(found) << title << " " << field;
    }
}

// The checks are handed to WhenModal before ExecuteDocked is called, because they need the
// navigator while it is open. They end by closing it, which lets ExecuteDocked return to the last
// line of the test.
TEST_F(DemoApplication, ShowsTheObjectPageDockedInTheNavigator)
{
    TFImpactregZ window;
    TImpactTask task;
    task.Task = 9;
    task.Caption = QStringLiteral("Заявка о постановке объекта на государственный учет");
    task.Navigator.Factory = IR.Factory;
    task.Navigator.Region = IR.Region;
    // Set inside the callback and checked after the run. Without it the test would pass even if
    // the navigator had never appeared and none of the checks had run.
    bool visited = false;
    WhenModal([&](QWidget* navigator) {
        visited = true;
        QApplication::processEvents();
        EXPECT_TRUE(navigator->isAncestorOf(window.PageControl1));
        ASSERT_NE(window.RF->Window(), nullptr);
        EXPECT_EQ(window.RF->Window()->ToolButton3->text(), QStringLiteral("Сервис"));
        EXPECT_TRUE(window.RF->Window()->ToolButton3->isVisibleTo(navigator));
        EXPECT_EQ(window.RF->Window()->ToolButton3->menu(), window.PopupMenu1);
        EXPECT_EQ(window.ApplicantCode, QStringLiteral("0000001"));
        EXPECT_EQ(window.RadioGroup1->ItemIndex(), 3);   // medium
        EXPECT_TRUE(window.CheckBox3->isChecked());
        EXPECT_EQ(window.RadioGroup2->ItemIndex(), 0);
        EXPECT_EQ(window.RadioGroup5->ItemIndex(), 0);
        EXPECT_EQ(window.RadioGroup4->ItemIndex(), 2);
        EXPECT_EQ(window.ComboBox1->currentIndex(), 0);
        // The memo's tag is an attribute id: the test of attributes finds the same 1003 stored in
        // nu_attr for this shop. The 3002 of Memo2 is an id of the same kind.
        EXPECT_EQ(ControlTag(window.Memo1), 1003);
        EXPECT_EQ(ControlTag(window.Memo2), 3002);
        EXPECT_EQ(window.DS8->RecordCount(), 1);
        const TGeoPoint centre = window.Koor->ComputeObjectCentre();   // of the two demo points
        // Degrees, minutes and seconds become a fraction: 55 + 0.6 + 0.012778 = 55.612778. The
        // divisors are written 60.0 and 3600.0 because 36/60 in whole numbers would give 0.
        EXPECT_NEAR(centre.Latitude, 55 + 36 / 60.0 + 46 / 3600.0, 1e-9);
        EXPECT_NEAR(centre.Longitude, 37 + 59 / 60.0 + 1 / 3600.0, 1e-9);
        EXPECT_FALSE(window.Panel10->isVisibleTo(&window));
        window.PageControl1->setCurrentWidget(window.TabSheet2);
        // The picture is saved only when the variable names a folder, so an ordinary run writes
        // nothing. The window state is reset before the resize, and events are processed so that
        // the new layout is in place before the grab.
        if (const QString shots = qEnvironmentVariable("VESTRA_SCREENSHOTS"); !shots.isEmpty()) {
            navigator->setWindowState(Qt::WindowNoState);
            navigator->resize(1440, 900);
            QApplication::processEvents();
            QApplication::processEvents();
            navigator->grab().save(shots + QStringLiteral("/impact-application-window.png"));
        }
        navigator->close();
    });
    window.ExecuteDocked(task);
    EXPECT_TRUE(visited);
}

// The window goes from no enterprise to one that lacks its rows, then opens that one again. The
// counts are read from the tables, not from the window, so they show what was stored.
TEST_F(DemoApplication, OpeningMakesTheMissingRowsAndAnEmptyCodeHidesThePages)
{
    // The window is shown first because a child of a window that was never shown is not visible,
    // and the check of PageControl1 after the second opening would fail.
    TFImpactregZ window;
    window.show();
    IR.Factory.clear();
    window.RFOpenBase();
    EXPECT_FALSE(window.PageControl1->isVisible());
    EXPECT_FALSE(window.DS1->Active());

    const QString code = QStringLiteral("0000003");
    IR.Factory = code;
    window.RFOpenBase();
    EXPECT_TRUE(window.PageControl1->isVisible());
    EXPECT_EQ(window.ApplicantCode, code);
    // In SQL a concatenation with a null is null, so this one comparison proves that both kt and
    // kp were filled: "00" and "0000".
    EXPECT_EQ(sql(QStringLiteral("select kt||'-'||kp from eren16 where kodp=:k"), {code}), QStringLiteral("00-0000"));
    EXPECT_EQ(sql(QStringLiteral("select count(*) from addresses where nucode=:k"), {code}), QStringLiteral("2"));
    EXPECT_EQ(sql(QStringLiteral("select count(*) from sprdolj where kodp=:k and kodd=1"), {code}), QStringLiteral("1"));
    EXPECT_EQ(sql(QStringLiteral("select reg from eren where kodp=:k"), {code}), IR.Region);
    // An enterprise without attributes still has a choice in RadioGroup1, its first item, while
    // RadioGroup2 and the combo box stay at -1, with nothing chosen.
    EXPECT_EQ(window.RadioGroup1->ItemIndex(), 0);
    EXPECT_EQ(window.RadioGroup2->ItemIndex(), -1);
    EXPECT_EQ(window.ComboBox1->currentIndex(), -1);

    // Reopening changes nothing stored.
    window.RFOpenBase();
    EXPECT_EQ(sql(QStringLiteral("select count(*) from addresses where nucode=:k"), {code}), QStringLiteral("2"));
    EXPECT_EQ(sql(QStringLiteral("select count(*) from eren16 where kodp=:k"), {code}), QStringLiteral("1"));
}

// The enterprise and its unit 0000001002 each get a source with the same number, 901, so that the
// owner's code alone tells which of the two is listed.
TEST_F(DemoApplication, AUnitsSourceIsListedOnlyWhenTheUserTickedTheUnit)
{
    IR.Factory = QStringLiteral("0000001");
    IR.glUser = QStringLiteral("inspector");
    for (const char* kodp : {"0000001", "0000001002"})
        DM->ExecQuerySQL(QStringLiteral("insert into b0302 (kodp,year_,niz,reg,name) values (:k,0,901,'50','Труба')"),
                         {QString::fromLatin1(kodp)});
    // This tick belongs to another user. The unit's source must stay out of the list until the
    // same row exists for IR.glUser, which proves that the tick is matched by user as well as by
    // unit.
    DM->ExecQuerySQL(QStringLiteral("insert into zaya_factorylist (kodp,username,flag) values ('0000001002','другой',1)"));
    DM->MainTR.CommitRetaining();
    TFImpactregZ window;
    // Reopens the window's data on each call, so it sees the ticks as they are then. Sources with
    // other numbers are left out, and the codes keep the order of DS15, which the comparisons rely
    // on.
    const auto listed = [&] {
        window.RFOpenBase();
        QStringList codes;
        for (window.DS15->First(); !window.DS15->Eof(); window.DS15->Next())
            if (window.DS15->FieldByName(QStringLiteral("NIZ"))->AsInteger() == 901)
                codes << window.DS15->FieldByName(QStringLiteral("KODP"))->AsString();
        return codes;
    };
    EXPECT_EQ(listed(), QStringList{QStringLiteral("0000001")});
    DM->ExecQuerySQL(QStringLiteral("insert into zaya_factorylist (kodp,username,flag) values ('0000001002',:u,1)"),
                     {IR.glUser});
    DM->MainTR.CommitRetaining();
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("0000001"), QStringLiteral("0000001002")}));
    EXPECT_TRUE(window.RFGetHasData(QStringLiteral("0000001002")));   // the navigator's mark
    EXPECT_FALSE(window.RFGetHasData(QStringLiteral("0000003")));
    // The rows were committed, so a rollback could not take them back. They are deleted by hand,
    // and the deletion is committed too.
    DM->ExecQuerySQL(QStringLiteral("delete from b0302 where year_=0 and niz=901"));
    DM->ExecQuerySQL(QStringLiteral("delete from zaya_factorylist"));
    DM->MainTR.CommitRetaining();
}

// The steps build on one another: each starts from the attributes and picker answers left by the
// one before, so moving or removing a click changes what the later checks find.
TEST_F(DemoApplication, AttributesAndCriteriaFollowTheClicksAndPickers)
{
    TFImpactregZ window;
    window.show();
    window.RFOpenBase();
    const QString object = IR.Factory;
    // Two codes are in play. The check box on the first sheet writes its attribute to the
    // applicant, the controls on the second sheet write to the object, and the test looks under
    // both for 61.
    const QString applicant = window.ApplicantCode;
    window.PageControl1->setCurrentWidget(window.TabSheet1);
    // Three ticks go on, off and on again, so the attribute must be written, removed and written
    // once more. The fourth tick, after the checks, removes it.
    tick(window.CheckBox1);
    tick(window.CheckBox1);
    tick(window.CheckBox1);
    EXPECT_TRUE(attribute(applicant, 61));
    EXPECT_FALSE(attribute(object, 61));
    tick(window.CheckBox1);
    EXPECT_FALSE(attribute(applicant, 61));

    window.PageControl1->setCurrentWidget(window.TabSheet2);
    tick(window.CheckBox12);
    EXPECT_TRUE(attribute(object, 74));
    tick(window.CheckBox12);
    EXPECT_FALSE(attribute(object, 74));

    QString told;
    // The reply to the message must be arranged before the click that raises it, because the click
    // does not return while the box is open.
    WhenModal([&](QWidget* box) {
        told = static_cast<QMessageBox*>(box)->text();
        static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
    });
    // 16 is refused with the message, and the criterion stored before, 1003, must still be there
    // afterwards.
    Answers = QStringList{QStringLiteral("16")};
    click(window.SpeedButton11);
    EXPECT_EQ(told, QStringLiteral("Необходимо выбрать критерии отнесения объектов к 1-4 категории, а не категории"));
    EXPECT_TRUE(attribute(object, 1003));
    // 1012 is accepted. The combo box follows to index 1, the object then has 15 and 1011, and
    // 1003, still present a step earlier, is gone together with 14.
    Answers = QStringList{QStringLiteral("1012")};
    click(window.SpeedButton11);
    EXPECT_EQ(window.ComboBox1->currentIndex(), 1);
    EXPECT_EQ(window.Memo1->toPlainText(), QStringLiteral("Выбросы веществ I и II классов опасности"));
    EXPECT_TRUE(attribute(object, 15) && attribute(object, 1011) && !attribute(object, 14) && !attribute(object, 1003));
    // Nothing after the bar means that the picker was called with an empty filter.
    EXPECT_EQ(PickerCalls.last(), QStringLiteral("ATTR_ONV|"));

    // The second item stores 9 and takes away 10 along with 3001 and 3002. The memo's tag falls to
    // 0 because no criterion is left to point to.
    clickItem(window.RadioGroup5, 1);
    EXPECT_FALSE(attribute(object, 3001) || attribute(object, 3002) || attribute(object, 10));
    EXPECT_TRUE(attribute(object, 9));
    EXPECT_EQ(ControlTag(window.Memo2), 0);
    // This one answer serves both clicks. The first must not reach the picker, or it would use the
    // answer up and the second click would get an empty one; 3011 is stored only after the first
    // item is chosen again.
    Answers = QStringList{QStringLiteral("3011")};
    click(window.SpeedButton27);   // only under federal supervision
    EXPECT_FALSE(attribute(object, 3011));
    clickItem(window.RadioGroup5, 0);
    click(window.SpeedButton27);
    EXPECT_TRUE(attribute(object, 3011) && attribute(object, 10));

    // Reads the column from the database at each call, so the checks below see the stored value
    // and not the one held by the window's dataset.
    const auto kt = [&] { return sql(QStringLiteral("select kt from eren16 where kodp=:k"), {object}); };
    clickItem(window.RadioGroup6, 1);
    // The third item stores "Ш" with a question mark in the place of the part still to be picked.
    // The answer 4 then replaces the mark and gives "Ш4".
    clickItem(window.RadioGroup6, 2);
    EXPECT_EQ(kt(), QStringLiteral("Ш?"));
    Answers = QStringList{QStringLiteral("4")};
    click(window.SpeedButton10);
    EXPECT_EQ(kt(), QStringLiteral("Ш4"));
    EXPECT_EQ(PickerCalls.last(), QStringLiteral("SPR02_SEA|id=34"));
    EXPECT_EQ(window.DS7->FieldByName(QStringLiteral("KTT"))->AsString(), QStringLiteral("Ш4"));
    clickItem(window.RadioGroup6, 0);
    EXPECT_EQ(kt(), QStringLiteral("00"));

    // Typing is posted by Enter, and the row stays in edit.
    auto* imo = window.TabSheet6->findChild<TDBEdit*>(QStringLiteral("IMOEdit"));
    ASSERT_NE(imo, nullptr);
    imo->setFocus();
    QTest::keyClicks(imo, QStringLiteral("9074729"));
    QTest::keyClick(imo, Qt::Key_Return);
    EXPECT_EQ(sql(QStringLiteral("select imo from eren16 where kodp=:k"), {object}), QStringLiteral("9074729"));
    EXPECT_EQ(window.DS7->State(), dsEdit);

    // A cancelled picker changes nothing.
    setAddressCity(window, QStringLiteral("г. Дзержинский"));
    // The earlier clicks have used up the answers, so the picker returns an empty string, which
    // counts as a cancel. The check of the last call proves that the button did open the picker.
    click(window.SpeedButton8);
    EXPECT_EQ(window.DS6->FieldByName(QStringLiteral("CITY"))->AsString(), QStringLiteral("г. Дзержинский"));
    EXPECT_EQ(PickerCalls.last(), QStringLiteral("klcity|"));
}

TEST_F(DemoApplication, ListsAddTheirRowsThroughTheirButtons)
{
    TFImpactregZ window;
    window.show();
    IR.Factory = QStringLiteral("0000002");
    window.RFOpenBase();
    const QString code = IR.Factory;

    // DS8 is empty for this enterprise, so the delete button must leave it as it is and raise no
    // message; none is awaited here.
    click(window.ToolButton45);   // nothing to delete
    EXPECT_TRUE(window.DS8->IsEmpty());
    click(window.ToolButton44);
    EXPECT_EQ(sql(QStringLiteral("select count(*) from expert_object where kodp=:k and exp_nmb_concl is null"), {code}),
              QStringLiteral("1"));
    // The row just added has no conclusion number yet, and while it stands like this the dataset
    // must not allow another insert.
    EXPECT_FALSE(window.DS8->CanInsert);

    window.PageControl2->setCurrentWidget(window.TabSheet8);
    // Each click takes the next free year. The first programme gets IR.Year and the second the
    // year after, so 2024 would give "2024,2025".
    click(window.ToolButton57);
    click(window.ToolButton57);
    EXPECT_EQ(sql(QStringLiteral("select list(year_, ',') from (select year_ from pek where kodp=:k and nt=0 order by year_)"),
                  {code}),
              QStringLiteral("%1,%2").arg(IR.Year).arg(IR.Year + 1));
    // The second click leaves the cursor on the new row, whose P1 is 2: the numbering goes on from
    // the row before.
    click(window.ToolButton26);
    click(window.ToolButton26);
    EXPECT_EQ(window.DS9->FieldByName(QStringLiteral("P1"))->AsString(), QStringLiteral("2"));

    window.PageControl2->setCurrentWidget(window.TabSheet7);
    click(window.ToolButton2);
    // Only the code is picked. The name in NAME34 is filled in from the classifier, not typed.
    Answers = QStringList{QStringLiteral("20.15.31")};
    click(window.ToolButton11);
    EXPECT_EQ(window.DS10->FieldByName(QStringLiteral("NAME34"))->AsString(), QStringLiteral("Мочевина"));
    const QString product = window.DS10->FieldByName(QStringLiteral("ID"))->AsString();
    // The volume is posted twice for the same product and year. The second post must update the
    // row in sprppry and not add one, hence one row with 150 and not two with 120 and 150.
    for (const double volume : {120.0, 150.0}) {
        window.DS10->Edit();
        window.DS10->FieldByName(QStringLiteral("VIP"))->SetAsFloat(volume);
        window.DS10->Post();
    }
    EXPECT_EQ(sql(QStringLiteral("select count(*)||'/'||cast(max(vip) as integer) from sprppry where id1=:id and year_=:y"),
                  {product, IR.Year}),
              QStringLiteral("1/150"));
    EXPECT_EQ(window.DS10->FieldByName(QStringLiteral("VIP"))->AsFloat(), 150);
}

TEST_F(DemoApplication, ReadOnlyHidesTheEntryOfPoints)
{
    IR.ReadOnly = true;
    TFImpactregZ window;
    window.show();
    window.RFOpenBase();
    // The sheet has to be the current one: controls on a hidden page do not count as visible to
    // the window, so the hidden buttons would pass for the wrong reason and ToolButton4 would
    // fail.
    window.PageControl1->setCurrentWidget(window.TabSheet2);
    EXPECT_FALSE(window.Koor->ToolButton2->isVisibleTo(&window));
    EXPECT_FALSE(window.Koor->ToolButton3->isVisibleTo(&window));
    // This button only switches how coordinates are shown, as the next test does with it, so it
    // stays available when nothing may be entered.
    EXPECT_TRUE(window.Koor->ToolButton4->isVisibleTo(&window));
    EXPECT_TRUE(window.Koor->KVGrid1->ReadOnly);
}

TEST_F(DemoApplication, PointsAreTypedCentredAndLoaded)
{
    TFImpactregZ window;
    window.show();
    IR.Factory = QStringLiteral("0000002");
    window.RFOpenBase();
    TFImpactregKoor& koor = *window.Koor;
    window.PageControl1->setCurrentWidget(window.TabSheet2);
    EXPECT_TRUE(koor.ToolButton2->isVisibleTo(&window));
    click(koor.ToolButton4);
    EXPECT_TRUE(koor.DecimalMode());
    // The caption names the form the button leads to: in decimal mode it offers degrees, minutes
    // and seconds.
    EXPECT_EQ(koor.ToolButton4->text(), QStringLiteral("° ' '' "));
    click(koor.ToolButton2);
    // One value is typed with a comma and the other with a point; both must be taken. 55.755
    // splits into 55 degrees, 0.755 * 60 = 45.3, so 45 minutes, and 0.3 * 60 = 18 seconds.
    koor.DS->FieldByName(QStringLiteral("DSHIRG"))->SetText(QStringLiteral("55,755"));
    koor.DS->FieldByName(QStringLiteral("DDOLGG"))->SetText(QStringLiteral("37.6"));
    // The seconds come from binary fractions and may miss 18 by a tiny amount, so they are rounded
    // before the text is compared.
    EXPECT_EQ(sql(QStringLiteral("select shirg||':'||shirm||':'||cast(round(shirs, 6) as numeric(9,6)) from erenkoor "
                                 "where kodp=:k"),
                  {IR.Factory}),
              QStringLiteral("55:45:18.000000"));
    click(koor.ToolButton4);
    // Outside decimal mode the field holds whole degrees only. The .9 is dropped and the minutes
    // stay at 45; in decimal mode it would have given 54.
    koor.DS->FieldByName(QStringLiteral("DSHIRG"))->SetText(QStringLiteral("56.9"));
    EXPECT_EQ(sql(QStringLiteral("select shirg||':'||shirm from erenkoor where kodp=:k"), {IR.Factory}),
              QStringLiteral("56:45"));
    // The first line has no pair of numbers and makes no point. Brackets and the trailing comma
    // are accepted. The typed point is gone afterwards: just two rows remain, numbered 2 and 3.
    koor.LoadPointsFromLines({QStringLiteral("points"), QStringLiteral("[55.0, 37.5],"), QStringLiteral("[56.0, 37.7],")});
    EXPECT_EQ(sql(QStringLiteral("select list(num, ',') from (select num from erenkoor where kodp=:k order by num)"),
                  {IR.Factory}),
              QStringLiteral("2,3"));
    const TGeoPoint centre = koor.ComputeObjectCentre();
    // Halfway between the two loaded points: (55 + 56) / 2 and (37.5 + 37.7) / 2. If the typed
    // point were still counted, the latitude would come out higher.
    EXPECT_NEAR(centre.Latitude, 55.5, 1e-9);
    EXPECT_NEAR(centre.Longitude, 37.6, 1e-9);
    QStringList opened;
    // Replaces the opening of a browser by a list, so the test can tell that no address was
    // opened.
    OpenWebAddress = [&](const QString& address) { opened << address; };
    QString told;
    WhenModal([&](QWidget* box) {
        told = static_cast<QMessageBox*>(box)->text();
        static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
    });
    window.MapMenu->actions()[0]->trigger();   // no base address set
    EXPECT_TRUE(told.contains(QStringLiteral("YANDEXMAP"))) << told.toStdString();
    EXPECT_TRUE(opened.isEmpty());
}

}   // namespace
