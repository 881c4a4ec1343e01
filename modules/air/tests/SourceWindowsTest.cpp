// The windows of an emission source beside its release sources: norms, gas-cleaning units,
// protection zone, coordinate conversion, correction cards (date dialog and card window) and the
// prints of norms and cards, under the offscreen platform with the report engine printing into PDF.

#include "AirFixture.h"

#include "modules/air/core/DM.h"
#include "modules/air/ui/AirModuleData.h"
#include "modules/air/ui/AirShow.h"
#include "modules/air/ui/B302korForm.h"
#include "modules/air/ui/B303Form.h"
#include "modules/air/ui/B3052Form.h"
#include "modules/air/ui/B305Form.h"
#include "modules/air/ui/DateKorForm.h"
#include "modules/air/ui/NormSPKPrint.h"
#include "modules/air/ui/SZZForm.h"
#include "modules/air/ui/TaskDispatch.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/debugUnit.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/MessageForm.h"
#include "shared/grids/KVGrid.h"
#include "shared/grids/LookupList.h"

#include "platform/data/Field.h"
#include "platform/testing/PdfText.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAction>
#include <QKeyEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

namespace {

class SourceWindowsTest : public AirWindowFixture
{
protected:
    static void SetUpTestSuite()
    {
        AirWindowFixture::SetUpTestSuite();
        for (const char* statement : {
                 "update KLZAV set AGR = 1 where KDZV in ('0303', '0349')",
                 "insert into B0302 (KODP, YEAR_, NIZ, REG, NKIZ, OB, VID, VS) values ('0000001', 2010, 11, '50', "
                 "'Дымовая труба', 1000, 0, 45)",
                 "insert into B0302 (KODP, YEAR_, NIZ, REG, NKIZ, OB, VID) values ('0000001', 2010, 12, '50', "
                 "'Склад угля', 1000, 1)",
                 "insert into B0302 (KODP, YEAR_, NIZ, REG, NKIZ, VS) values ('0000001', 0, 11, '50', 'Дымовая труба', 40)",
                 "insert into B0302 (KODP, YEAR_, NIZ, REG, NKIZ, VS) values ('0000001', 0, 13, '50', 'Старая печь', 12)",
                 "insert into B0304 (KODP, YEAR_, NIZ, KV, KDZV, MOS, MOG) values ('0000001', 2010, 11, -1, '0303', 1, 2)",
                 "insert into B0304 (KODP, YEAR_, NIZ, KV, KDZV, MOS, MOG) values ('0000001', 2010, 11, -1, '0349', 2, 3)",
                 "insert into B0304 (KODP, YEAR_, NIZ, KV, KDZV, MOS, MOG) values ('0000001', 2010, 12, -1, '0303', "
                 "0.000003, 0)",
                 "insert into B03051 (YEAR_, KODP, NIZ, KDZV, RSS1, RSG1, RSS2, RSG2) values (2010, '0000001', 11, "
                 "'0303', 3, 10, 0, 0)",
                 "insert into B03051 (YEAR_, KODP, NIZ, KDZV, RSS1, RSG1, RSS2, RSG2, GODPDV) values (2010, '0000001', "
                 "11, '0349', 4, 2, 1.5, 0, 2015)",
                 "insert into B03051 (YEAR_, KODP, NIZ, KDZV, RSS1, RSG1) values (2010, '0000001', 12, '0303', 1, 1)",
             })
            Database->Exec(QString::fromUtf8(statement));
        Database->Transaction().Commit();
    }


    static void answerNextBox(QMessageBox::StandardButton button)
    {
        WhenModal([button](QWidget* window) {
            if (auto* box = qobject_cast<QMessageBox*>(window))
                box->button(button)->click();
        });
    }
};

TEST_F(SourceWindowsTest, NormsShowTotalsAndRowsAboveTheirNormsInRed)
{
    QPointer<TB305Form> norms = new TB305Form(nullptr, -1);
    norms->show();
    ASSERT_TRUE(norms->IstDS->Active());
    EXPECT_EQ(norms->IstDS->FieldByName(QStringLiteral("NIZ"))->AsInteger(), 1);   // no norms there
    EXPECT_EQ(norms->kvDataSet->RecordCount(), 0);
    EXPECT_TRUE(norms->TotalLabels.front()->text().isEmpty());
    ASSERT_TRUE(norms->IstDS->Locate(QStringLiteral("NIZ"), 11, {}));
    ASSERT_EQ(norms->kvDataSet->RecordCount(), 2);
    QStringList totals;
    for (QLabel* label : norms->TotalLabels)
        totals << label->text();
    EXPECT_EQ(totals, (QStringList{"3", "7", "12", "1,5", "0", "3", "5"}));   // KONC 1 + 2, RSS1 3 + 4, ...

    QStringList colours;
    for (norms->kvDataSet->First(); !norms->kvDataSet->Eof(); norms->kvDataSet->Next()) {
        QFont font;
        QColor colour = Qt::black;
        QColor background;
        norms->DBGrid->OnGetCellParams(norms->DBGrid, nullptr, font, colour, background, false);
        colours << (colour == Qt::red ? QStringLiteral("red") : QStringLiteral("black"));
    }
    // Ammonia stays under its norms; chlorine's MOG 3 is above both RSG1 2 and RSG2 0.
    EXPECT_EQ(colours, (QStringList{"black", "red"}));
    norms->kvDataSet->First();
    norms->UpdateGodPdv();
    EXPECT_TRUE(norms->GodPdvEdit->isReadOnly());   // RSS2 and RSG2 both 0
    norms->kvDataSet->Next();
    norms->UpdateGodPdv();
    EXPECT_FALSE(norms->GodPdvEdit->isReadOnly());

    norms->ZVAct->trigger();
    EXPECT_EQ(norms->IstDS->FieldByName(QStringLiteral("KDZV"))->AsString(), QStringLiteral("0303"));
    EXPECT_EQ(norms->kvDataSet->RecordCount(), 2);   // ammonia of sources 11 and 12

    const QString printed = printedText([&] { norms->PrintAct1->trigger(); });
    for (const char* text : {"Нормативы выбросов (по источникам выбросов)", "Дымовая труба", "Аммиак", "Склад угля"})
        EXPECT_TRUE(printed.contains(QString::fromUtf8(text))) << text << "\n" << qPrintable(printed);
    norms->close();
}

TEST_F(SourceWindowsTest, NormsPrintByPollutantAndSourceKind)
{
    const QString printed = printedText([] { PrintNormsByPollutantAndSourceKind(); });
    for (const char* text : {"Нормативы выбросов загрязняющих веществ по веществам и видам источников",
                             "Организованные", "Неорганизованные", "3,000E-0006", "Нормативы выбросов по загрязняющим "
                             "веществам", "Аммиак", "Хлор", "2015"})
        EXPECT_TRUE(printed.contains(QString::fromUtf8(text))) << text << "\n" << qPrintable(printed);
}

TEST_F(SourceWindowsTest, DateDialogBuildsChoosesAndDeletesCards)
{
    CurYear = 2011;   // no card and no source in that year
    {
        TDateKorForm dialog;
        EXPECT_EQ(dialog.DateBox->count(), 0);
        EXPECT_FALSE(dialog.VubButton->isEnabled());
        EXPECT_FALSE(dialog.DelButton->isEnabled());
        EXPECT_TRUE(dialog.FormButton->isEnabled());
    }
    CurYear = 2010;
    {
        TDateKorForm dialog;
        dialog.DateKor->setDate(QDate(2026, 12, 1));
        dialog.FormButton->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.ChosenDate, QDate(2026, 12, 1));
    }
    // 11 changed, 12 new, 13 removed, 1 and 2 new (the fixture's sources without project data).
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select list(NIZ || ':' || TIPIZM, ' ') from (select NIZ, TIPIZM from B0302KOR "
                                        "where DATEIZM = '01.12.2026' order by NIZ)")),
              QStringLiteral("1:2 2:2 11:1 12:2 13:3"));

    CorrectionCardDate = QDate(2026, 12, 1);
    QPointer<TB302korForm> card = new TB302korForm;
    card->show();
    ASSERT_TRUE(card->kvDataSet->Locate(QStringLiteral("NIZ"), 11, {}));
    const auto sides = [&card] {
        auto* year = card->findChild<QGroupBox*>(QStringLiteral("YearParameters"));
        auto* project = card->findChild<QGroupBox*>(QStringLiteral("ProjectParameters"));
        return QStringLiteral("%1/%2").arg(year->isVisibleTo(card)).arg(project->isVisibleTo(card));
    };
    EXPECT_EQ(sides(), QStringLiteral("1/1"));
    EXPECT_EQ(card->ProjectSource->FieldByName(QStringLiteral("VS"))->AsInteger(), 40);
    card->kvDataSet->Locate(QStringLiteral("NIZ"), 12, {});
    EXPECT_EQ(sides(), QStringLiteral("1/0"));
    card->kvDataSet->Locate(QStringLiteral("NIZ"), 13, {});
    EXPECT_EQ(sides(), QStringLiteral("0/1"));
    card->PageControl->setCurrentIndex(1);
    card->kvDataSet->Locate(QStringLiteral("NIZ"), 11, {});
    EXPECT_EQ(card->ZVKor->RecordCount(), 2);
    EXPECT_EQ(card->ProjectZV->RecordCount(), 0);
    const QString printed = printedText([&] { card->PrintAct->trigger(); });
    for (const char* text : {"Изменение параметров выбросов ЗВ", "01.12.2026", "Дымовая труба", "Старая печь"})
        EXPECT_TRUE(printed.contains(QString::fromUtf8(text))) << text << "\n" << qPrintable(printed);
    QStringList traced;
    SetTraceSink([&traced](const QString& line) { traced << line; });
    card->HelpAct->trigger();
    SetTraceSink({});
    EXPECT_EQ(traced.filter(QStringLiteral("ShowHelp(")).join(QString()).contains(QStringLiteral("ShowHelp(\"air\\corr\",\"\")")), true)
        << qPrintable(traced.join(QLatin1Char('\n')));
    card->close();

    // A card of the same date in another year goes with it.
    DM->ExecQuerySQL(QStringLiteral("update B0302KOR set YEAR_ = 2009 where NIZ = 13"));
    TDateKorForm dialog;
    ASSERT_EQ(dialog.DateBox->count(), 1);
    EXPECT_TRUE(dialog.VubButton->isEnabled());
    answerNextBox(QMessageBox::Yes);
    dialog.DelButton->click();
    EXPECT_EQ(dialog.DateBox->count(), 0);
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select count(*) from B0302KOR")), QStringLiteral("0"));
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select count(*) from B0304KOR")), QStringLiteral("0"));
}

TEST_F(SourceWindowsTest, ReadOnlyDialogOnlyChoosesAnExistingDate)
{
    DM->ExecQuerySQL(QStringLiteral("execute procedure updatekor('02.12.2026', 2010, '0000001', '50')"));
    ReadOnlyMode = true;
    TDateKorForm dialog;
    EXPECT_TRUE(dialog.VubButton->isEnabled());
    EXPECT_FALSE(dialog.DelButton->isEnabled());
    EXPECT_FALSE(dialog.FormButton->isEnabled());
    dialog.VubButton->click();
    EXPECT_EQ(dialog.ChosenDate, QDate(2026, 12, 2));
}

}   // namespace

namespace {

std::unique_ptr<TkvIBDataSet> EmissionSources(const QString& where)
{
    auto sources = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    sources->SetTablename(QStringLiteral("B0302"));
    sources->AutoGen = true;
    sources->SelectSQL().SetText(QStringLiteral("select * from B0302 where KODP = '0000001' and YEAR_ = 2010 and ") + where +
                                 QStringLiteral(" order by NIZ"));
    sources->Open();
    return sources;
}

TEST_F(SourceWindowsTest, GasCleaningUnitsTakeTheirProvisionAndOfferTheSourcesPollutants)
{
    auto source = EmissionSources(QStringLiteral("NIZ = 11"));
    QPointer<TB303Form> units = new TB303Form(nullptr, source.get());
    units->show();
    units->kvDataSet->Append();
    units->kvDataSet->FieldByName(QStringLiteral("NGOU"))->SetAsString(QStringLiteral("Циклон"));
    units->kvDataSet->FieldByName(QStringLiteral("KOGF"))->SetAsFloat(10);
    units->kvDataSet->FieldByName(QStringLiteral("VRT"))->SetText(QStringLiteral("0"));
    EXPECT_EQ(units->kvDataSet->FieldByName(QStringLiteral("KOGF"))->AsFloat(), 10);   // VRT 0 keeps it
    units->kvDataSet->FieldByName(QStringLiteral("VRT"))->SetText(QStringLiteral(" 8000 "));
    units->kvDataSet->FieldByName(QStringLiteral("VRG"))->SetText(QStringLiteral("6000"));
    EXPECT_EQ(units->kvDataSet->FieldByName(QStringLiteral("KOGF"))->AsFloat(), 75);
    if (units->kvDataSet->State() != dsBrowse)
        units->kvDataSet->Post();
    EXPECT_EQ(units->kvDataSet->FieldByName(QStringLiteral("NIZ"))->AsInteger(), 11);

    const auto offered = [&units] {
        TLookupList* list = nullptr;
        units->ZVGrid->OnSelectedList(units->ZVGrid, list);
        QStringList codes;
        if (!list)
            return codes;
        TDataSet* rows = list->DataSource()->DataSet();
        for (rows->First(); !rows->Eof(); rows->Next())
            codes << rows->FieldByName(QStringLiteral("KDZV"))->AsString();
        return codes;
    };
    EXPECT_EQ(offered(), (QStringList{"0303", "0349"}));
    units->ZVDataSet->Append();
    units->ZVDataSet->FieldByName(QStringLiteral("KDZV"))->SetAsString(QStringLiteral("0303"));
    units->ZVDataSet->Post();
    EXPECT_EQ(offered(), QStringList{"0349"});
    units->close();
}

TEST_F(SourceWindowsTest, ProtectionZoneGoesToEverySourceOnlyWhenChanged)
{
    auto sources = EmissionSources(QStringLiteral("NIZ in (11, 12)"));
    sources->Last();
    TSZZForm zone(nullptr, sources.get());
    const QString widths = QStringLiteral("select coalesce(list(coalesce(SSS, -1)), '') from B0302 where YEAR_ = 2010 and "
                                          "NIZ in (11, 12)");
    zone.SZZEditExit();   // left without a change
    EXPECT_EQ(DM->GetSQL(widths), QStringLiteral("-1,-1"));
    zone.SZZEdit->setText(QStringLiteral("300"));
    zone.SZZEditExit();
    EXPECT_EQ(DM->GetSQL(widths), QStringLiteral("300,300"));
    EXPECT_EQ(sources->FieldByName(QStringLiteral("NIZ"))->AsInteger(), 12);   // the current source is kept
    zone.SZZEdit->setText(QStringLiteral("три"));
    EXPECT_ANY_THROW(zone.SZZEditExit());
    EXPECT_EQ(DM->GetSQL(widths), QStringLiteral("300,300"));
}

TEST_F(SourceWindowsTest, CoordinatesOfTheSourcesFollowTheSiteAxes)
{
    DM->ExecQuerySQL(QStringLiteral("update B0302 set KN1 = 10, KN2 = 0, KK1 = 150, KK2 = 80 where YEAR_ = 2010 and NIZ = 11"));
    DM->ExecQuerySQL(QStringLiteral("insert into COORD (KODP, UGOL, OX, OY, RASP) values ('0000001', 90, 0, 0, 1)"));
    TCoordForm coordinates;
    ASSERT_TRUE(coordinates.Converted->Locate(QStringLiteral("NIZ"), 11, {}));
    const auto point = [&coordinates](const char* x, const char* y) {
        return QPoint(coordinates.Converted->FieldByName(QLatin1String(x))->AsInteger(),
                      coordinates.Converted->FieldByName(QLatin1String(y))->AsInteger());
    };
    EXPECT_EQ(point("X1", "Y1"), QPoint(0, -10));
    EXPECT_EQ(coordinates.RaspBox->currentIndex(), 1);
    coordinates.RaspBox->setCurrentIndex(0);
    emit coordinates.RaspBox->activated(0);
    ASSERT_TRUE(coordinates.Converted->Locate(QStringLiteral("NIZ"), 11, {}));
    EXPECT_EQ(point("X1", "Y1"), QPoint(0, 10));   // angle 270
    EXPECT_EQ(DM->GetSQL(QStringLiteral("select RASP from COORD where KODP = '0000001'")), QStringLiteral("0"));
}

TEST_F(SourceWindowsTest, NormsByPollutantTakeTheUtilisedQuantity)
{
    QPointer<TB3052Form> sums = new TB3052Form(nullptr, -1);
    sums->show();
    ASSERT_EQ(sums->kvDataSet->RecordCount(), 2);
    EXPECT_EQ(sums->TotalLabels[0]->text(), QStringLiteral("8"));   // RSS1: 3 + 1 and 4
    EXPECT_EQ(sums->Region(), QStringLiteral("50"));
    sums->KLTDataSet->Append();
    sums->KLTDataSet->FieldByName(QStringLiteral("KLT"))->SetAsFloat(5);
    sums->KLTDataSet->Post();
    const QString stored = QStringLiteral("select coalesce(KLT, -1) from B0305 where KODP = '0000001' and YEAR_ = 2010 "
                                          "and KV = -1 and REG = '50' and KDZV = '0303'");
    EXPECT_EQ(DM->GetSQL(stored), QStringLiteral("5"));
    QKeyEvent deleteKey(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(sums->KLTEdit, &deleteKey);
    EXPECT_EQ(DM->GetSQL(stored), QStringLiteral("-1"));
    sums->close();
}

TEST_F(SourceWindowsTest, TasksOpenTheNormsTheCardsAndTheNormsPrint)
{
    const auto show = [](const char* task) {
        return RunShow(DBUser, DBPassword, DBName, DemoEnterprise, QStringLiteral("2010"), QStringLiteral("50"),
                       QString::fromLatin1(task));
    };
    QStringList opened;
    const auto closeNext = [&opened] {
        WhenModal([&opened](QWidget* window) {
            // The norms come docked in the navigator: their selector lies inside its window.
            opened << (window->findChild<QWidget*>(QStringLiteral("IstGrid")) ? QStringLiteral("norms in ") : QString()) +
                          window->metaObject()->className();
            window->close();
        });
    };
    closeNext();
    EXPECT_EQ(show("3050;2"), 1);
    closeNext();
    EXPECT_EQ(show("3210;2"), 1);
    EXPECT_EQ(opened, (QStringList{"norms in TRF", "TDateKorForm"}));
    EXPECT_TRUE(printedText([&show] { show("3330;2"); }).contains(QStringLiteral("Организованные")));
}

// Notes the wait windows still on screen whenever a modal window shows.
struct TWaitBesideModal : QObject
{
    QStringList Seen;
    TWaitBesideModal() { qApp->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto* window = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && window && window->isWindow() && window->isModal())
            for (QWidget* top : QApplication::topLevelWidgets())
                if (qobject_cast<TMessageForm*>(top) && top->isVisible())
                    Seen << top->windowTitle();
        return false;
    }
};

TEST_F(SourceWindowsTest, NoWaitWindowStaysBesideTheDateDialogOrTheReportOfATask)
{
    const auto show = [](const char* task) {
        return RunShow(DBUser, DBPassword, DBName, DemoEnterprise, QStringLiteral("2010"), QStringLiteral("50"),
                       QString::fromLatin1(task));
    };
    TWaitBesideModal watch;
    WhenModal([](QWidget* window) { window->close(); });
    EXPECT_EQ(show("3211;2"), 1);
    EXPECT_FALSE(printedText([&show] { show("3261;2"); }).isEmpty());
    EXPECT_EQ(watch.Seen, QStringList());
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<TMessageForm*>(top), nullptr);
}

}   // namespace
