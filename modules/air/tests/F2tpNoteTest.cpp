// The explanatory note to the 2-TP (air): its title row and the list of emission sources.

#include "F2tpFixture.h"

#include "modules/air/core/ListIstDM.h"
#include "modules/air/ui/F2tpPSForm.h"

#include "shared/report/ReportBinding.h"

#include "platform/text/Encoding.h"

namespace {

class F2tpNoteTest : public F2tpFixture
{
protected:
    int titleRows()
    {
        return DM->GetSQL(QStringLiteral("select count(*) from ZAP_TITL where KODP = :K and YEAR_ = :Y"), {CurKODP, CurYear})
            .toInt();
    }
    // The report variable of the report window Print opens; the window is closed.
    QString printedVariable(const char* name, const std::function<void()>& print)
    {
        QString value;
        WhileReportShown(print, [&] { value = FromWin1251(Repcore.GetVar(name)); });
        return value;
    }
};

TEST_F(F2tpNoteTest, OpeningTheNoteMakesItsTitleRowUnlessReadOnly)
{
    DM->ExecSQL(QStringLiteral("delete from ZAP_TITL"));
    ReadOnlyMode = true;
    {
        TF2tpPSForm note;
        note.OpenBase();
        EXPECT_TRUE(note.ZAPTIT->IsEmpty());
    }
    EXPECT_EQ(titleRows(), 0);
    ReadOnlyMode = false;
    TF2tpPSForm note;
    note.OpenBase();
    EXPECT_EQ(titleRows(), 1);
    EXPECT_EQ(note.YearLabel->text(), QStringLiteral("0000077  ООО \"Северный котельный завод\""));
    note.OpenBase();   // a second time finds it
    EXPECT_EQ(titleRows(), 1);
}

TEST_F(F2tpNoteTest, SourceListNamesSubdivisionsOnlyForAnEnterpriseWithThem)
{
    EXPECT_EQ(printedVariable("LIST", PrintSourceListReport), QString());
    EXPECT_EQ(printedVariable("SUMZV", PrintSourceListReport), QStringLiteral("27,1234"));

    DM->ExecSQL(QStringLiteral("insert into B0002 (KOD, SNAZ, OWNERID) values ('0000077009', 'Цех 9', '0000077')"));
    DM->ExecSQL(QStringLiteral("insert into B0302 (KODP, YEAR_, NIZ, REG) values ('0000077009', 2010, 1, '50')"));
    const QStringList variables = TListIstDM(CurKODP, CurYear, CurRegion).Variables(true);
    EXPECT_EQ(variables.first(), QStringLiteral("LIST= ООО \"Севкотел\", Цех 9"));
    DM->ExecSQL(QStringLiteral("delete from B0302 where KODP = '0000077009'"));
    DM->ExecSQL(QStringLiteral("delete from B0002 where KOD = '0000077009'"));
}

}   // namespace

// Task 338: the note runs docked in the enterprise navigator, which opens the enterprise's note.
TEST_F(F2tpNoteTest, NoteRunsInTheNavigator)
{
    DM->ExecSQL(QStringLiteral("delete from ZAP_TITL"));
    QString shown;
    QTimer::singleShot(300, [&] {
        if (QWidget* navigator = QApplication::activeModalWidget()) {
            shown = navigator->metaObject()->className();
            navigator->close();
        }
    });
    ShowF2tpExplanatoryNote();
    EXPECT_EQ(shown, QStringLiteral("TRF"));
    EXPECT_EQ(titleRows(), 1);
}
