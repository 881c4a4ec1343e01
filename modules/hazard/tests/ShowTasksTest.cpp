#include "HazardFixture.h"

#include "modules/hazard/core/EnterpriseTree.h"
#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/PopupList.h"
#include "modules/hazard/ui/EnterpriseTreeView.h"
#include "modules/hazard/ui/HeldraShow.h"
#include "modules/hazard/ui/ImageSeveDlg.h"
#include "modules/hazard/ui/PeriodDialog.h"
#include "shared/forms/WaitWindow.h"
#include "modules/hazard/ui/ModuleCalls.h"
#include "modules/hazard/ui/SiblingLibraries.h"
#include "modules/hazard/ui/WindowEntries.h"
#include "modules/hazard/ui/ZoneEllipse.h"

#include "platform/testing/TestPaths.h"
#include "platform/text/Format.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace heldra;

namespace {

struct TRecorded
{
    QString Entry;
    TWindowCall Call;
    QString Filter;   // the kind filter as the register shows it
    bool WaitShown = false;
};

}   // namespace

class HeldraShowTasks : public HazardFixture
{
protected:
    void SetUp() override
    {
        qputenv("VESTRA_MODULE_FOLDER", folder.path().toUtf8());
        for (const QString& name : {AirCalcWindowEntry, AccidentRegisterEntry, AccidentRegisterPickerEntry,
                                    RiskFieldsEntry, MultiRiskEntry, ExcessPressureEntry})
            RegisterWindowEntry(name, [this, name](TWindowCall& call) {
                recorded.push_back({name, call, Heldra.KindFilter.DisplayTexts().join(QLatin1Char('|')),
                                    call.WaitForm && call.WaitForm->isVisible()});
                return answer;
            });
    }
    void TearDown() override { qunsetenv("VESTRA_MODULE_FOLDER"); }

    int show(const QString& task, const QString& region = QStringLiteral("50"), const QString& kodp = QStringLiteral("0000001"))
    {
        return RunShow(QStringLiteral("SYSDBA"), QString(), Database->Path(), kodp, QStringLiteral("2010"), region, task);
    }

    QTemporaryDir folder;
    std::vector<TRecorded> recorded;
    QString answer;
};

TEST_F(HeldraShowTasks, AirEmissionTasksOpenTheirListWithTheMethodCode)
{
    EXPECT_EQ(show(QStringLiteral("2013;1;0;;"), QString(), QString()), 1);
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0].Entry, AirCalcWindowEntry);
    EXPECT_EQ(recorded[0].Call.MethodCode, 1139);
    EXPECT_TRUE(recorded[0].WaitShown);
    EXPECT_EQ(CurKODP, QStringLiteral("0"));   // an empty enterprise becomes "0"
    EXPECT_EQ(DM, nullptr);                      // freed at the end

    show(QStringLiteral("2021;1;0;obj;77"));
    EXPECT_EQ(recorded.back().Call.MethodCode, 1167);
    EXPECT_EQ(recorded.back().Call.AccidentId, QStringLiteral("77"));
    EXPECT_EQ(recorded.back().Call.ObjectText, QStringLiteral("obj"));
}

TEST_F(HeldraShowTasks, TasksThatNeedARegionSayWhatIsMissing)
{
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    show(QStringLiteral("2900;1;0;900;"), QString());
    EXPECT_EQ(seen.Text, QStringLiteral("Выберите природопользователя и субъект РФ"));
    EXPECT_EQ(seen.Caption, QStringLiteral("Ошибка"));
    EXPECT_TRUE(recorded.empty());
}

TEST_F(HeldraShowTasks, RiskTasksGoByTheObjectType)
{
    show(QStringLiteral("2900;1;0;900;;3;2"));   // object 900 is of type 0
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0].Entry, RiskFieldsEntry);
    EXPECT_EQ(recorded[0].Call.Mode, 2);
    EXPECT_EQ(recorded[0].Call.Number, 3);
    show(QStringLiteral("2900;1;0;902;"));        // type 5: nothing
    show(QStringLiteral("2900;1;0;abc;"));        // no object: nothing
    EXPECT_EQ(recorded.size(), 1u);
    show(QStringLiteral("2902;1;0;900;"));
    EXPECT_EQ(recorded.back().Entry, MultiRiskEntry);
    EXPECT_EQ(recorded.back().Call.Mode, 4);
}

TEST_F(HeldraShowTasks, ResolvedTasksOpenTheRegisterFilteredOnTheirKinds)
{
    show(QStringLiteral("P5;1;0;;123"));
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0].Entry, AccidentRegisterEntry);
    EXPECT_EQ(recorded[0].Call.ObjectFilter, QStringLiteral("P123"));
    EXPECT_EQ(recorded[0].Call.Mode, 1004);
    EXPECT_EQ(recorded[0].Filter, QStringLiteral("(KIND=1011) or  (KIND=0) or  (KIND=1014)"));
    EXPECT_FALSE(recorded[0].Call.OpenAtOnce);

    show(QStringLiteral("1000;1;0;;101"));        // kind 138: method 139 of the air-emission section
    EXPECT_EQ(recorded.back().Entry, AirCalcWindowEntry);
    EXPECT_EQ(recorded.back().Call.MethodCode, 1138);
    EXPECT_EQ(recorded.back().Call.AccidentId, QStringLiteral("101"));

    Database->Exec(QStringLiteral("insert into HELDRA_FAILURE (ID, KIND) values ('104', 3)"));
    Database->Transaction().Commit();
    show(QStringLiteral("1000;1;0;;104"));
    EXPECT_EQ(recorded.back().Entry, AccidentRegisterEntry);
    EXPECT_TRUE(recorded.back().Call.OpenAtOnce);
    EXPECT_EQ(recorded.back().Call.Mode, 3);      // method 4 of section 3

    show(QStringLiteral("1000;1;0"));              // as the host lists it: the whole register
    EXPECT_EQ(recorded.back().Entry, AccidentRegisterEntry);
    EXPECT_FALSE(recorded.back().Call.OpenAtOnce);
    EXPECT_EQ(recorded.back().Filter, QString());
    EXPECT_EQ(recorded.back().Call.Mode, 0);      // every section

    show(QStringLiteral("20001;1;0;;55"));
    EXPECT_EQ(recorded.back().Call.Mode, 20001);
    EXPECT_EQ(recorded.back().Call.ObjectFilter, QStringLiteral("55"));

    const size_t before = recorded.size();
    show(QStringLiteral("77;1;0;;"));             // no such task
    EXPECT_EQ(recorded.size(), before);
}

TEST_F(HeldraShowTasks, AConversionErrorIsShown)
{
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    EXPECT_EQ(show(QStringLiteral("x;1")), 1);
    EXPECT_TRUE(seen.Text.startsWith(QStringLiteral("Ошибка: ")));
    EXPECT_EQ(seen.Caption, QStringLiteral("Прогнозирование... "));
}

TEST_F(HeldraShowTasks, PickersOfShowKl)
{
    const auto showKl = [&](const QString& mode, const QString& initial) {
        return RunShowKl(QStringLiteral("SYSDBA"), QString(), Database->Path(), mode, 0, 1,
                         QStringLiteral("0000001;50;2010;#900,A1,S2;"), initial);
    };
    answer = QStringLiteral("101");
    EXPECT_TRUE(showKl(QStringLiteral("PHELDRA_FAILURE_P"), QString()).isEmpty());
    EXPECT_TRUE(recorded.empty());

    EXPECT_EQ(showKl(QStringLiteral("PHELDRA_FAILURE_P"), QStringLiteral("101")), QStringLiteral("101"));
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0].Call.Mode, 1000);
    EXPECT_EQ(recorded[0].Call.AccidentId, QStringLiteral("P101"));
    EXPECT_TRUE(Heldra.PrintMode);
    EXPECT_EQ(Heldra.PresetObject, QStringLiteral("900"));
    EXPECT_EQ(Heldra.PresetSignS, QStringLiteral("S2"));

    showKl(QStringLiteral("#3"), QString());
    EXPECT_EQ(recorded.back().Call.Mode, 1003);
    EXPECT_EQ(recorded.back().Filter, QStringLiteral("(KIND=1000) or  (KIND=1003)"));

    answer = QString(300, QLatin1Char('x'));
    EXPECT_EQ(showKl(QStringLiteral("HELDRA_FAILURE_R"), QString()).size(), 255);
}

TEST_F(HeldraShowTasks, ParametersServeOneShowKl)
{
    SetParamValue(QStringLiteral("a"), QStringLiteral("1"));
    RunShowKl(QStringLiteral("SYSDBA"), QString(), Database->Path(), QStringLiteral("none"), 0, 0, QStringLiteral(";;;"), QString());
    EXPECT_FALSE(Heldra.Params.has_value());
}

TEST_F(HeldraShowTasks, TaskNumbersAndYears)
{
    const QString tasks = RunGetTaskNumbers(QStringLiteral("SYSDBA"), QString(), Database->Path(), QStringLiteral("0000001"),
                                            QString(), QStringLiteral("50"), QStringLiteral("0;1"));
    EXPECT_EQ(tasks, QStringLiteral("1000\r\n3001\r\n2011\r\n2012\r\n2900\r\n2903\r\n751300\r\n2901\r\n5"));
    EXPECT_TRUE(RunGetTaskNumbers(QStringLiteral("SYSDBA"), QString(), Database->Path(), QString(), QString(),
                                  QString(), QStringLiteral("0;2")).isEmpty());
    EXPECT_EQ(RunGetTaskYear(QStringLiteral("50")), QStringLiteral("2010\r\n2011\r\n"));
    EXPECT_EQ(RunGetTaskYear(QStringLiteral("77")), QString::number(QDate::currentDate().year()) + QStringLiteral("\r\n"));
}

TEST_F(HeldraShowTasks, PopupListIsRestoredAtTheLastRestore)
{
    TPopupList* process = ActivePopupList();
    StorePopupList();
    TPopupList* own = ActivePopupList();
    EXPECT_NE(own, process);
    StorePopupList();
    EXPECT_EQ(ActivePopupList(), own);
    RestorePopupList();
    EXPECT_EQ(ActivePopupList(), own);
    RestorePopupList();
    EXPECT_EQ(ActivePopupList(), process);
    RestorePopupList();   // one too many changes nothing
    EXPECT_EQ(ActivePopupList(), process);
}

TEST_F(HeldraShowTasks, MissingCatalogueLibraryAnswersWithItsStandBy)
{
    SetModuleFolder();
    BindSiblingLibraries();
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    unsigned char output[256] = {3, 'a', 'b', 'c'};
    Libraries.CatShowKl(output, "", "", "", "KLSV", 0, 0, "", output);
    EXPECT_EQ(output[0], 0);
    EXPECT_EQ(seen.Text, QStringLiteral("Библиотека работы с классификаторами catlib.dll отсутствует или повреждена"));
    EXPECT_EQ(seen.Caption, QStringLiteral("Ошибка..."));
    EXPECT_FALSE(Libraries.RiskShowKl);   // no stand-by: callers skip it
    FreeSiblingLibraries();
}

TEST_F(HeldraShowTasks, SiblingCallsAndReportLines)
{
    // a sibling library that is not there is not called
    Heldra.LastSiblingResult = 7;
    ShowModuleWithParams(QStringLiteral("paperflow.dll"), QStringLiteral("5"), 2000, QStringLiteral("0"), QStringLiteral("0000001"));
    EXPECT_EQ(Heldra.LastSiblingResult, 7);
    EXPECT_TRUE(ShowSiblingPicker(QStringLiteral("pipes.dll"), QStringLiteral("pipes"), 1, QString(), QString(), 1).isEmpty());

    CurRegion.clear();
    PredprName.clear();
    CurKODP = QStringLiteral("0000001");
    CurYear = 2010;
    EXPECT_EQ(JavaReportParams({QStringLiteral("PID=12"), QStringLiteral("EMPTY=")}),
              (QStringList{QStringLiteral("_Год=2010"), QStringLiteral("KODP=0000001"), QStringLiteral("YEAR_=2010"),
                           QStringLiteral("PID=12")}));
    CreateDM();
    CurRegion = QStringLiteral("50");
    EXPECT_TRUE(JavaReportParams({}).startsWith(QStringLiteral("_Регион=Московская область")));
    FreeDM();
}

TEST(HeldraZoneEllipse, EqualAxesDrawACircleAroundThePivotWhateverTheAngle)
{
    for (const float angle : {0.0f, 0.7f, 2.5f}) {
        const QPolygon points = ZoneEllipsePoints(40, 40, 100, 80, angle);
        ASSERT_EQ(points.size(), 2 * 81);
        for (const QPoint& p : points)
            EXPECT_NEAR(std::hypot(p.x() - 100, p.y() - 80), 40, 1.0) << angle;
    }
    // a long ellipse along the axis: its far end is 2A - B ahead of the pivot, its rear B behind
    const QPolygon points = ZoneEllipsePoints(50, 10, 0, 0, 0);
    int minX = 0, maxX = 0;
    for (const QPoint& p : points)
        minX = std::min(minX, p.x()), maxX = std::max(maxX, p.x());
    EXPECT_EQ(maxX, 90);
    EXPECT_EQ(minX, -10);
}

TEST(HeldraSmallDialogs, PeriodDialogOpensOnTheKindTheDatesSpan)
{
    const struct { TDateTime Start, End; TIntervalDlgWnd::TKind Kind; } cases[] = {
        {EncodeDate(2010, 1, 1), EncodeDate(2010, 3, 31), TIntervalDlgWnd::KindQuarter},
        {EncodeDate(2010, 1, 1), EncodeDate(2010, 12, 31), TIntervalDlgWnd::KindQuarter},
        {EncodeDate(2010, 5, 1), EncodeDate(2010, 5, 31), TIntervalDlgWnd::KindMonth},
        {EncodeDate(2010, 5, 5), EncodeDate(2010, 5, 5), TIntervalDlgWnd::KindMonth},
        {EncodeDate(2010, 5, 3), EncodeDate(2010, 5, 17), TIntervalDlgWnd::KindMonth},
        {EncodeDate(2010, 5, 3), EncodeDate(2010, 8, 17), TIntervalDlgWnd::KindInterval},
        {EncodeDate(2010, 12, 1), EncodeDate(2011, 1, 31), TIntervalDlgWnd::KindInterval},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PeriodDialogKind(c.Start, c.End), c.Kind) << DateToStr(c.Start).toStdString() << " "
                                                            << DateToStr(c.End).toStdString();
}

TEST(HeldraSmallDialogs, SavedPictureNamesEndInJpg)
{
    TImageSeveDlg dialog;
    dialog.SetFileName(QStringLiteral("/tmp/map.bmp"));
    EXPECT_EQ(dialog.FileName(), QStringLiteral("/tmp/map.jpg"));
    dialog.FileEdit->setText(QStringLiteral("/tmp/map.bmp"));   // typed over
    dialog.reject();
    EXPECT_EQ(dialog.FileName(), QStringLiteral("/tmp/map.jpg"));
    EXPECT_EQ(WithImageExtension(QStringLiteral("scheme"), 3), QStringLiteral("scheme.emf"));
}

TEST(HeldraSmallDialogs, WaitWindowAtTheModuleSize)
{
    QPointer<QWidget> wait = BuildWaitWindow(SearchingDataText);
    ASSERT_TRUE(wait);
    EXPECT_EQ(wait->size(), QSize(300, 80));
    EXPECT_TRUE(wait->isVisible());
    FreeWaitForm(wait);
    EXPECT_FALSE(wait);
}

TEST_F(HeldraShowTasks, LibrariesOfTheModuleFolderAreBound)
{
    for (const char* name : {"vura.so", "risk.so", "wastecat.so"})
        ASSERT_TRUE(QFile::link(BuildPath(QStringLiteral("bin/") + QLatin1String(name)),
                                folder.path() + QLatin1Char('/') + QLatin1String(name)));
    SetModuleFolder();
    BindSiblingLibraries();
    EXPECT_TRUE(Libraries.VuraShow && Libraries.VuraShowKl && Libraries.VuraShowKlM && Libraries.VuraSetParam);
    EXPECT_TRUE(Libraries.RiskShowKl && Libraries.RiskSetFactory);
    EXPECT_TRUE(Libraries.WasteShowKl && Libraries.WasteShow && Libraries.WasteSetHandle);
    EXPECT_FALSE(Libraries.CatShowKl);   // catlib is not there: its stand-by stays
    FreeSiblingLibraries();
    EXPECT_FALSE(Libraries.VuraShow);
}

TEST(HeldraEnterpriseTree, OutlineCodesFollowTheDisplayOrder)
{
    CurKODP = QStringLiteral("0");
    Heldra.GroupCode.clear();
    const QStringList lines = EnterpriseTreeLines({{QStringLiteral("0000002"), QStringLiteral(" Завод Б "), 0},
                                                   {QStringLiteral("0000002001"), QStringLiteral("Цех_1"), 1},
                                                   {QStringLiteral("0000009"), QString(), 0},
                                                   {QStringLiteral("0000001"), QStringLiteral("Завод А"), 0}});
    EXPECT_EQ(lines, (QStringList{QStringLiteral("Все предприятия региона"), QStringLiteral("\t0000002_Завод Б"),
                                  QStringLiteral("\t\t0000002001_Цех_1"), QStringLiteral("\t0000001_Завод А")}));
    QTreeWidget tree;
    QStringList codes;
    FillEnterpriseTree(&tree, lines, codes);
    QTreeWidgetItem* all = tree.topLevelItem(0);
    ASSERT_EQ(all->childCount(), 2);
    EXPECT_EQ(all->child(0)->text(0), QStringLiteral("Завод А"));   // sorted by text
    EXPECT_EQ(all->child(1)->child(0)->text(0), QStringLiteral("Цех"));
    EXPECT_EQ(codes, (QStringList{QStringLiteral("0"), QStringLiteral("0000001"), QStringLiteral("0000002"),
                                  QStringLiteral("0000002001")}));
    const QTreeWidgetItem* workshop = all->child(1)->child(0);
    EXPECT_EQ(codes[workshop->data(0, NodeStateRole).toInt()], QStringLiteral("0000002001"));
    EXPECT_EQ(all->data(0, NodeImageRole).toInt(), GroupNodeImage);
    EXPECT_EQ(workshop->data(0, NodeImageRole).toInt(), LeafNodeImage);
}
