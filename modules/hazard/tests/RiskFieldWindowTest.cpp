// The risk-field window on a fixture site: its entry, the scenario list by declarations and mode, the
// map with its marks, area, grid lines and drag-scrolling, the error rows and the stored grid nodes.
// The picture of the window is written by
//   VESTRA_SCREENSHOTS=docs QT_QPA_PLATFORM=offscreen build/bin/heldra_tests --gtest_filter='HeldraRiskFieldWindow.*'
#include "RiskFieldFixture.h"

#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/ui/HeldraShow.h"
#include "modules/hazard/ui/WindowEntries.h"
#include "modules/hazard/ui/riskfield/RiskFieldsWnd.h"
#include "modules/hazard/ui/riskfield/RiskMapView.h"
#include "modules/hazard/ui/riskfield/RiskSourcePage.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/grids/KVGrid.h"

#include "platform/host/Library.h"
#include "platform/testing/TestPaths.h"
#include "platform/text/Exception.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QTabBar>
#include <QEnterEvent>
#include <QLabel>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace heldra;

class HeldraRiskFieldWindow : public RiskFieldFixture
{
protected:
    void SetUp() override
    {
        clearSite();
        CurRegion = QStringLiteral("50");
        RegisterRiskFieldEntries();
    }
    void TearDown() override
    {
        TRiskFieldsWnd::DrawIsolines = nullptr;
        TRiskFieldsWnd::RedrawOverlay = nullptr;
        TRiskFieldsWnd::SetLevels = nullptr;
    }

    // Opens the window through its entry and runs Check on it while it shows.
    static int open(int mode, const QString& list, const std::function<void(TRiskFieldsWnd&)>& check, int number = -1)
    {
        bool shown = false;
        WhenModal([&](QWidget* window) {
            auto* risk = qobject_cast<TRiskFieldsWnd*>(window);
            ASSERT_NE(risk, nullptr);
            shown = true;
            check(*risk);
            risk->close();
        });
        TWindowCall call;
        call.Mode = mode;
        call.ObjectText = list;
        call.Number = number;
        OpenWindowEntry(RiskFieldsEntry, call);
        return shown ? 1 : 0;
    }
    static QColor background(TKVGrid* grid)
    {
        QFont font;
        QColor text, back = Qt::white;
        grid->OnGetCellParams(grid, nullptr, font, text, back, false);
        return back;
    }
    static QColor fontColour(TKVGrid* grid)
    {
        QFont font;
        QColor text = Qt::black, back;
        grid->OnGetCellParams(grid, nullptr, font, text, back, false);
        return text;
    }
};

TEST_F(HeldraRiskFieldWindow, AnEmptyListOpensNothing)
{
    EXPECT_EQ(ShowRiskFields(nullptr, 0, QStringLiteral("  "), -1), 0);
    RunShow(QStringLiteral("SYSDBA"), QString(), Database->Path(), QStringLiteral("0000001"), QStringLiteral("2010"),
            QStringLiteral("50"), QStringLiteral("2900;1;0;;"));
    CreateDM();   // the shell's entry frees its data module
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_FAILURE where KIND=7777")), QStringLiteral("0"));
}

TEST_F(HeldraRiskFieldWindow, DeclarationListAndOwnerChooseScenariosAndMap)
{
    // The owner 710 holds a map of its own, smaller than the site's.
    DM->ExecSql(QStringLiteral("update or insert into OBJSTR (ID, TYP, NAME) values (710, 1, 'Владелец') matching (ID)"));
    QImage small(300, 200, QImage::Format_RGB32);
    small.fill(Qt::white);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    small.save(&buffer, "PNG");
    DM->ExecSql(QStringLiteral("update or insert into OBJSTR (ID, ID1, TYP, MAP, MAPTYPE, MX, NX, NY, KX, KY) values "
                               "(711, 710, 0, ?, 0, 50000, 10, 10, 199, 10) matching (ID)"),
                {bytes});
    TRiskFieldSite(ParseRiskObjectList(QStringLiteral("700")), 0).AddFreeScenario();
    EXPECT_EQ(open(0, QStringLiteral("700;710,D1,D2"), [](TRiskFieldsWnd& w) {
                  EXPECT_EQ(w.Map->Picture().size(), QSize(300, 200));
                  EXPECT_EQ(w.HELDRA_FAILURE->RecordCount(), 2);   // the free scenario is left out
                  EXPECT_NEAR(w.Binding.ScaleX, 50 / 5.0, 0.01);
                  EXPECT_EQ(w.HeaderLabel->text().left(9), QStringLiteral("АО \"Демох"));
              }),
              1);
    // Keyboard insertion in the scenario grid makes nothing.
    EXPECT_EQ(open(3, QStringLiteral("700"), [](TRiskFieldsWnd& w) {
                  const int rows = w.HELDRA_FAILURE->RecordCount();
                  EXPECT_EQ(rows, 3);
                  EXPECT_THROW(w.HELDRA_FAILURE->Insert(), EAbort);
                  w.DBGrid->setFocus();
                  w.HELDRA_FAILURE->Last();
                  QTest::keyClick(w.DBGrid, Qt::Key_Down);   // past the last row the grid would append one
                  EXPECT_EQ(w.HELDRA_FAILURE->State(), dsBrowse);
                  EXPECT_EQ(w.HELDRA_FAILURE->RecordCount(), rows);
                  // Mode 3 works as the grid mode with the scenario grid tinted 12639424.
                  EXPECT_EQ(w.Mode, 0);
                  EXPECT_EQ(background(w.DBGrid), QColor(0xC0, 0xDC, 0xC0));
                  EXPECT_EQ(background(w.KVGrid), QColor(Qt::white));
              }),
              1);
    EXPECT_EQ(open(0, QStringLiteral("700"), [](TRiskFieldsWnd& w) { EXPECT_EQ(background(w.DBGrid), QColor(Qt::white)); }), 1);
    EXPECT_EQ(value(QStringLiteral("select count(*) from HELDRA_FAILURE where KIND=7777")), QStringLiteral("3"));
}

TEST_F(HeldraRiskFieldWindow, StoredNodesAboveFiftyThousandAskBeforeTheIsolines)
{
    int drawn = 0;
    TRiskFieldsWnd::DrawIsolines = [&](TRiskFieldsWnd&, bool, bool) { ++drawn; };
    const auto nodes = [](int count) {
        DM->ExecSql(QStringLiteral("delete from FAILURE_FIELDS"));
        Database->Exec(QStringLiteral("execute block as declare i integer = 0; begin while (i < %1) do begin "
                                      "insert into FAILURE_FIELDS (IDM, XM, YM, PA) values ('700', :i, 0, 0); i = i + 1; end end")
                           .arg(count));
        Database->Transaction().Commit();
    };
    TRiskFieldsWnd window(ParseRiskObjectList(QStringLiteral("700")), 0, -1);
    window.UpdateData();
    nodes(50000);
    window.DrawStoredFields();
    EXPECT_EQ(drawn, 1);
    nodes(50001);
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    window.DrawStoredFields();
    EXPECT_EQ(seen.Caption, QStringLiteral("Вопрос..."));
    EXPECT_TRUE(seen.Text.startsWith(QStringLiteral("Расчет содержит 50001 точек"))) << seen.Text.toStdString();
    EXPECT_EQ(drawn, 1);
    DM->ExecSql(QStringLiteral("delete from FAILURE_FIELDS"));
}

TEST_F(HeldraRiskFieldWindow, MapMarksAreaGridAndDragging)
{
    TRiskFieldSite(ParseRiskObjectList(QStringLiteral("700")), 0).FillFromDeclarations();
    DM->ExecSql(QStringLiteral("update or insert into HELDRA_ADDONS (ID, IDM, VAR3) values ('700', 'A700', 30) matching (ID)"));
    TRiskFieldsWnd w(ParseRiskObjectList(QStringLiteral("700")), 0, -1);
    w.UpdateData();
    w.resize(900, 600);
    w.show();
    ASSERT_TRUE(w.HELDRA_FAILURE->Locate(QStringLiteral("ID_DECL"), QStringLiteral("D1"), {}));
    w.SetMarks();
    // The source's mark names its object when the mouse enters it.
    ASSERT_TRUE(w.Map->Marks().contains(QStringLiteral("701")));
    TRiskMark* mark = w.Map->Marks().value(QStringLiteral("701"));
    EXPECT_EQ(mark->geometry().topLeft(), QPoint(220 - 8, 135 - 8));
    QEnterEvent enter(QPointF(8, 8), QPointF(8, 8), QPointF(8, 8));
    QApplication::sendEvent(mark, &enter);
    EXPECT_EQ(mark->toolTip(), QStringLiteral("Резервуар РВС-5000"));

    // The step typed on the map page is stored with Enter; the status bar names the grid's column.
    w.StepEdit->setFocus();
    w.StepEdit->selectAll();
    QTest::keyClicks(w.StepEdit, QStringLiteral("10"));
    QTest::keyClick(w.StepEdit, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(number(QStringLiteral("select VAR3 from HELDRA_ADDONS where ID='700'")), 10);
    w.DBGrid->setFocus();
    w.CountRecActUpdate();
    EXPECT_EQ(w.StatusPanel1->text(), QStringLiteral("Номер сценария"));

    // The area by two clicks, then the grid lines in white inside it.
    w.SetAreaAct->trigger();
    EXPECT_EQ(w.InstructionLabel->text(), QStringLiteral("Щелчком левой кнопки мыши задайте верхний левый угол области расчета"));
    QTest::mouseClick(w.Map->Canvas(), Qt::RightButton, {}, QPoint(10, 10));   // the right button sets nothing
    QTest::mouseClick(w.Map->Canvas(), Qt::LeftButton, {}, QPoint(100, 80));
    QTest::mouseClick(w.Map->Canvas(), Qt::LeftButton, {}, QPoint(400, 300));
    EXPECT_EQ(w.CalcRect, (TCalcRect{100, 80, 400, 300}));
    EXPECT_TRUE(w.InstructionLabel->text().isEmpty());
    EXPECT_EQ(value(QStringLiteral("select cast(VAR10 as integer) from HELDRA_ADDONS where ID='700'")), QStringLiteral("400"));
    const QRgb inside = w.Map->Drawn().pixel(100 + 38, 200);
    w.ShowNetAct->trigger();   // 10 m at about 10 m per cm: a line every 38 pixels
    EXPECT_EQ(w.Map->Drawn().pixel(100 + 38, 200), qRgb(255, 255, 255));
    EXPECT_NE(inside, qRgb(255, 255, 255));
    EXPECT_EQ(w.Map->Drawn().pixel(100, 150), qRgb(255, 0, 0));   // the area's frame

    // Corners in the wrong order give the empty area and say so.
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    w.SetAreaAct->trigger();
    QTest::mouseClick(w.Map->Canvas(), Qt::LeftButton, {}, QPoint(400, 300));
    QTest::mouseClick(w.Map->Canvas(), Qt::LeftButton, {}, QPoint(100, 80));
    EXPECT_EQ(seen.Caption, QStringLiteral("Внимание..."));
    EXPECT_EQ(w.CalcRect, TCalcRect{});

    // A map larger than its area follows the mouse.
    w.PageControl->setCurrentIndex(0);
    w.Map->resize(300, 200);
    QApplication::processEvents();
    w.Map->horizontalScrollBar()->setValue(0);
    w.Map->verticalScrollBar()->setValue(0);
    QTest::mousePress(w.Map->Canvas(), Qt::LeftButton, {}, QPoint(250, 150));
    EXPECT_TRUE(w.Map->Dragging());
    QTest::mouseRelease(w.Map->Canvas(), Qt::LeftButton, {}, QPoint(200, 120));
    EXPECT_FALSE(w.Map->Dragging());
    EXPECT_EQ(w.Map->horizontalScrollBar()->value(), 50);
    EXPECT_EQ(w.Map->verticalScrollBar()->value(), 30);

    // An overlay drawn over the map survives its redraws.
    TRiskFieldsWnd::RedrawOverlay = [](TRiskFieldsWnd& window) {
        window.Map->Paint([](QPainter& painter) { painter.fillRect(QRect(5, 5, 3, 3), Qt::blue); });
    };
    w.FullRedraw();
    EXPECT_EQ(w.Map->Drawn().pixel(6, 6), qRgb(0, 0, 255));

    // A metafile map shows a placeholder sheet.
    w.Map->SetPicture(QByteArray("\x01\x00\x00\x00", 4), 2);
    EXPECT_EQ(w.Map->Picture().size(), QSize(600, 400));

    // The map panel floats in its own window and comes back.
    w.CutMapAct->trigger();
    EXPECT_NE(w.MapPanel->window(), &w);
    w.CutMapAct->trigger();
    EXPECT_EQ(w.MapPanel->window(), &w);
}

TEST_F(HeldraRiskFieldWindow, ErrorRowsShowInRedAndSourcesKeepTheirPages)
{
    TRiskFieldSite(ParseRiskObjectList(QStringLiteral("700")), 0).FillFromDeclarations();
    const QString picture = qEnvironmentVariable("VESTRA_SCREENSHOTS");
    EXPECT_EQ(open(0, QStringLiteral("700"), [&](TRiskFieldsWnd& w) {
                  ASSERT_TRUE(w.HELDRA_FAILURE->Locate(QStringLiteral("ID_DECL"), QStringLiteral("D2"), {}));
                  const QString scenario = w.CurrentScenarioId();
                  const QString source = w.CurrentSourceId();
                  ASSERT_FALSE(source.isEmpty());
                  EXPECT_EQ(fontColour(w.DBGrid), QColor(Qt::black));
                  w.AppendError(QStringLiteral("Не задана частота"), source, scenario);
                  w.AppendError(QStringLiteral("Не задан опасный фактор"), source, scenario);
                  EXPECT_EQ(w.ErrorTexts.size(), 2);
                  EXPECT_EQ(w.ErrorSourceIds, QStringList{source});
                  EXPECT_EQ(fontColour(w.DBGrid), QColor(Qt::red));
                  EXPECT_EQ(fontColour(w.KVGrid), QColor(Qt::red));
                  // A pipeline source's page shows the pipeline tab; its type clears the cause.
                  w.PageControl->setCurrentIndex(1);
                  EXPECT_EQ(w.PageControl->currentIndex(), 1);
                  EXPECT_TRUE(w.SourcePage->CNTPageControl->isTabVisible(4));
                  w.SourcePage->GetPPActExecute();
                  EXPECT_EQ(w.SourcePage->PNEdit->text(), QStringLiteral("Налив"));
                  EXPECT_EQ(w.SourcePage->FailComboBox->count(), 4);
                  w.SourcePage->FailComboBoxChange(1);
                  EXPECT_EQ(w.HELDRA_INFO->FieldByName(QStringLiteral("CL03"))->AsInteger(), 2);
                  EXPECT_TRUE(w.HELDRA_INFO->FieldByName(QStringLiteral("K6"))->IsNull());
                  if (!picture.isEmpty()) {
                      w.setWindowState(Qt::WindowNoState);
                      w.resize(1500, 900);
                      w.PageControl->setCurrentIndex(0);
                      w.HELDRA_ADDONS->Edit();
                      w.HELDRA_ADDONS->FieldByName(QStringLiteral("VAR3"))->SetAsFloat(20);
                      w.HELDRA_ADDONS->Post();
                      w.CalcRect = {70, 70, 560, 370};
                      w.ShowNet = true;
                      w.FullRedraw();
                      for (int turn = 0; turn < 3; ++turn)
                          QApplication::processEvents();
                      w.grab().save(picture + QStringLiteral("/hazard-risk-field.png"));
                  }
              }),
              1);
}

TEST_F(HeldraRiskFieldWindow, SourcesAreTiedToObjectsGivenAFactorAndSwitched)
{
    // A site without an oil-spill plan starts without scenarios.
    DM->ExecSql(QStringLiteral("update LARNSTR set KODP='9999999'"));
    TRiskFieldsWnd w(ParseRiskObjectList(QStringLiteral("700")), 0, -1);
    w.UpdateData();
    DM->ExecSql(QStringLiteral("update LARNSTR set KODP='0000001'"));
    ASSERT_TRUE(w.HELDRA_FAILURE->IsEmpty());
    // No scenario yet: an object cannot be tied.
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    w.PlaceItemClick(QStringLiteral("701"));
    EXPECT_EQ(seen.Text, QStringLiteral("Для начала надо создать сценарий"));

    w.AddFreeScenario();
    ASSERT_EQ(w.HELDRA_FAILURE->RecordCount(), 1);
    EXPECT_EQ(w.PlaceMenu->actions().size(), 3);   // two installations and the pipeline
    w.PlaceItemClick(QStringLiteral("704"));
    ASSERT_EQ(w.HELDRA_INFO->RecordCount(), 1);
    EXPECT_EQ(w.HELDRA_INFO->FieldByName(QStringLiteral("NAME"))->AsString(), QStringLiteral("Насосная"));
    EXPECT_TRUE(w.SelectAct->isEnabled());
    w.SelectItemClick(1023);
    EXPECT_EQ(w.HELDRA_INFO->FieldByName(QStringLiteral("CNT_MODE_STR"))->AsString(), QStringLiteral("Тепловое излучение пожара пролива"));
    EXPECT_DOUBLE_EQ(w.HELDRA_INFO->FieldByName(QStringLiteral("G"))->AsFloat(), 5);
    EXPECT_EQ(w.PageControl->currentIndex(), 1);
    EXPECT_EQ(w.SourcePage->CNTPageControl->currentIndex(), 1);
    EXPECT_FALSE(w.SourcePage->CNTPageControl->tabBar()->isVisible());   // no pipeline: no tabs
    EXPECT_FALSE(w.SelectAct->isEnabled());
    EXPECT_EQ(w.CheckAct->text(), QStringLiteral("Выключить"));
    w.CheckActExecute();
    EXPECT_EQ(w.CheckAct->text(), QStringLiteral("Включить"));
    EXPECT_TRUE(w.Map->Marks().isEmpty());   // an excluded source has no mark
    w.CheckActExecute();
    EXPECT_TRUE(w.Map->Marks().contains(QStringLiteral("704")));
}

TEST_F(HeldraRiskFieldWindow, ACalculationOfAnotherModuleOpensInItsLibrary)
{
    // The calculation behind the source belongs to a library that is neither this module nor the
    // oil-spill-response one: that library is asked to show it.
    QTemporaryDir folder;
    ASSERT_TRUE(QFile::copy(BuildPath(QStringLiteral(TEST_RECORDING)), folder.filePath(QStringLiteral("othercalc.so"))));
    const LibraryHandle recording = LoadLibraryFile(folder.filePath(QStringLiteral("othercalc.so")));
    ASSERT_TRUE(recording);
    const QString savedPath = ProgramPath;
    ProgramPath = folder.path() + QLatin1Char('/');
    DM->ExecSql(QStringLiteral("insert into HELDRA_METODICS (ID, NAME, LIB, TASK) values (7777, 'Другая методика', 'othercalc.dll', 4321)"));
    DM->ExecSql(QStringLiteral("insert into HELDRA_FAILURE (ID, KIND) values ('OC1', 8776)"));   // method 8776 - 999

    TRiskFieldsWnd w(ParseRiskObjectList(QStringLiteral("700")), 0, -1);
    w.UpdateData();
    w.AddFreeScenario();
    w.PlaceItemClick(QStringLiteral("704"));
    const QString source = w.HELDRA_INFO->FieldByName(QStringLiteral("ID"))->AsString();
    DM->ExecSql(QStringLiteral("update HELDRA_INFO set ADD_ID='OC1' where ID=?"), {source});
    w.RereadSources(source);
    ASSERT_TRUE(w.AdvSDataAct->isEnabled());
    w.AdvSDataActExecute();

    const QString calls = QString::fromLocal8Bit(LibraryFunction<const char* (*)()>(recording, "RecordedCalls")());
    ProgramPath = savedPath;
    FreeLibraryHandle(recording);
    const QStringList shows = calls.split(QLatin1Char('\n')).filter(QStringLiteral("Show|"));
    ASSERT_EQ(shows.size(), 1) << qPrintable(calls);
    EXPECT_TRUE(shows[0].contains(QStringLiteral("|") + CurKODP + QStringLiteral("|"))) << qPrintable(shows[0]);
    EXPECT_TRUE(shows[0].contains(QStringLiteral("4321"))) << qPrintable(shows[0]);
    EXPECT_TRUE(shows[0].contains(QStringLiteral("OC1"))) << qPrintable(shows[0]);
}
