// The two registries offscreen over a fresh database: the stored passport type, passports without a
// date in any period, sorting up then down within the period, the print menu, the parameter that
// refreshes, and the objects' own rows with their wear.

#include "PowerdocDatabaseTest.h"

#include "modules/energy/ui/PowerRegistry.h"
#include "modules/energy/ui/PowerShow.h"

#include "shared/data/MDM.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/DTree.h"
#include "shared/grids/KVGrid.h"
#include "shared/objpar/ObjParTab.h"

#include "platform/data/Field.h"
#include "platform/text/DateTime.h"
#include "platform/testing/PdfText.h"
#include "platform/host/Library.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QMenu>

#include <gtest/gtest.h>

using namespace powerdoc;

namespace {

// The six seeded passports fall on different sides of the registries' filters: 1 and 2 carry
// variant 0 and never show in the passport list, 3 is dated this year, 4 three years back, 5 has
// no date, and 6 belongs to task 1830. Adding or redating a row changes the expected lists of
// several tests.
class PowerRegistry : public PowerdocDatabaseTest
{
protected:
    QStringList seed() const override
    {
        // The dates follow the clock because passport 3 has to fall inside the period that SetInit
        // opens with, and passport 4 outside it. In 2025 they would be 2025-03-01 and 2022-03-01.
        const int year = QDate::currentDate().year();
        // CONST 180000 holds the stored index of the type box, and 5 lies past its end on purpose.
        // Passport 5 has STATE 9, a state without a text, which gives the blank STATESTR expected
        // later.
        return {
            QStringLiteral("insert into KLREG (KOD, NAME, TIP) values ('50', 'Московская область', 1)"),
            QStringLiteral("insert into B0002 (KOD, SNAZ) values ('7000001', 'Демохимзавод')"),
            QStringLiteral("insert into SPISOKKR (KODP, NGDU) values ('7000001', '50')"),
            QStringLiteral("insert into OBJSTR (ID, TYP, NAME, KODP) values (10, 1, 'Корпус А', '7000001')"),
            QStringLiteral("insert into OBJSTR (ID, TYP, NAME, KODP) values (11, 1, 'Корпус Б', '7000001')"),
            QStringLiteral("insert into EN_PASP_BUILD (ID, KODP, BUILDID, VARIANT, KOD, TASK) values (1, '7000001', 10, 0, 'Эксплуатационный', 1820)"),
            QStringLiteral("insert into EN_PASP_BUILD (ID, KODP, BUILDID, VARIANT, KOD, TASK) values (2, '7000001', 11, 0, 'Эксплуатационный', 1820)"),
            QStringLiteral("insert into EN_PASP_BUILD (ID, KODP, BUILDID, VARIANT, KOD, TASK, DATEO, STATE) values (3, '7000001', 10, 1, 'Б-1', 1820, '%1-03-01', 1)").arg(year),
            QStringLiteral("insert into EN_PASP_BUILD (ID, KODP, BUILDID, VARIANT, KOD, TASK, DATEO, STATE) values (4, '7000001', 10, 2, 'А-2', 1820, '%1-03-01', 0)").arg(year - 3),
            QStringLiteral("insert into EN_PASP_BUILD (ID, KODP, BUILDID, VARIANT, KOD, TASK, STATE) values (5, '7000001', 11, 1, 'В-3', 1820, 9)"),
            QStringLiteral("insert into EN_PASP_BUILD (ID, KODP, BUILDID, VARIANT, KOD, TASK) values (6, '7000001', 11, 2, 'Т-1', 1830)"),
            QStringLiteral("insert into OBJ_PAR (ID, PARID, TYP, VARIANT, BLKNUM, VAL) values (10, 74, 1, 0, -1, '35')"),
            QStringLiteral("insert into OBJ_PRINTDOC (ID, TASK, SNAME, PRINTFORM) values (1, 1820, 'Паспорт', 'energy_passport.jdbr')"),
            QStringLiteral("insert into CONST (ID, VAL) values (180000, '5')")};
    }
    // Walks the dataset from First to Eof, so the cursor is left at the end. A caller that needs a
    // current row afterwards must move to it again.
    static QStringList column(TkvIBDataSet* list, const char* name)
    {
        QStringList values;
        for (list->First(); !list->Eof(); list->Next())
            values << list->FieldByName(QLatin1String(name))->AsString();
        return values;
    }

};

}   // namespace

TEST_F(PowerRegistry, PassportsOfTheTypeAndPeriodSortedUpThenDown)
{
    TPaspReestrForm w(QString(), QStringLiteral("50"), 2025);
    w.SetInit();
    // A stored type past the list opens on the energy passport.
    EXPECT_EQ(w.TypeBox->currentIndex(), 0);
    ASSERT_NE(w.RegionTree->currentItem(), nullptr);
    // This year's passport and the one without a date; the one of three years ago is outside.
    EXPECT_EQ(column(w.List, "KOD"), (QStringList{QStringLiteral("Б-1"), QStringLiteral("В-3")}));
    // STATE 1 of passport 3 reads as a text, while STATE 9 of passport 5 comes out blank instead
    // of failing.
    EXPECT_EQ(column(w.List, "STATESTR"), (QStringList{QStringLiteral("Введен"), QString()}));
    EXPECT_EQ(column(w.List, "BUILDNAME"), (QStringList{QStringLiteral("Корпус А"), QStringLiteral("Корпус Б")}));
    // The first call sorts upwards, which gives the order the list already had, Б-1 before В-3.
    // The second call on the same column reverses it, so that is the step that shows the sort at
    // work.
    w.SortByColumn(1);
    EXPECT_EQ(column(w.List, "KOD"), (QStringList{QStringLiteral("Б-1"), QStringLiteral("В-3")}));
    w.SortByColumn(1);
    EXPECT_EQ(column(w.List, "KOD"), (QStringList{QStringLiteral("В-3"), QStringLiteral("Б-1")}));
    // The one OBJ_PRINTDOC row belongs to task 1820. After the switch to task 1830 below, the
    // print ids must therefore be empty.
    ASSERT_EQ(w.PrintIds, QStringList{QStringLiteral("1")});
    w.PrintForm(QStringLiteral(" "));   // a blank form does nothing

    // Index 1 stands for task 1830, whose single passport Т-1 has no date and so passes the period
    // filter.
    w.TypeBox->setCurrentIndex(1);
    w.TypeChanged();
    EXPECT_EQ(column(w.List, "KOD"), QStringList{QStringLiteral("Т-1")});
    EXPECT_TRUE(w.PrintIds.isEmpty());
    // A QPointer turns null when its object is destroyed, so it can still be asked after the
    // window has gone. No event loop runs here, which is why the deferred deletions are sent by
    // hand before the check.
    const QPointer<TObjParTab> parameters = w.Parameters;
    // Closing stores the current type index, so the seeded 5 is replaced by 1.
    w.reject();
    EXPECT_EQ(mdm::DM->GetSQL(QStringLiteral("select VAL from CONST where ID = 180000")), QStringLiteral("1"));
    // The parameter window goes with the registry.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(parameters.isNull());
}

TEST_F(PowerRegistry, AStoredTypeOutsideTheListOrNoneOpensOnTheEnergyPassport)
{
    // The casts give both list elements the type const char*, without which the braced list has no
    // common type to deduce. A null pointer stands for the case where the CONST row is missing
    // altogether.
    for (const char* stored : {static_cast<const char*>("-1"), static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(stored ? stored : "none");
        if (stored)
            mdm::DM->ExecSQL(QStringLiteral("update CONST set VAL = ? where ID = 180000"), {QLatin1String(stored)});
        else
            mdm::DM->ExecSQL(QStringLiteral("delete from CONST where ID = 180000"));
        TPaspReestrForm w(QString(), QStringLiteral("50"), 2025);
        // The box is moved off 0 first, so that finding 0 afterwards is the work of SetInit and
        // not just the box's initial state.
        w.TypeBox->setCurrentIndex(1);
        w.SetInit();
        EXPECT_EQ(w.TypeBox->currentIndex(), 0);
    }
}

TEST_F(PowerRegistry, APassportWithoutDateShowsInAnyPeriodAndOnlyItsStateRefreshes)
{
    TPaspReestrForm w(QString(), QStringLiteral("50"), 2025);
    w.SetInit();
    // The period is set directly and ReadList queries again. No dated passport lies in 2001, so
    // only the undated one of task 1820 with a variant above 0 remains.
    w.PeriodStart = EncodeDate(2001, 1, 1);
    w.PeriodEnd = EncodeDate(2001, 12, 31);
    w.ReadList();
    EXPECT_EQ(column(w.List, "KOD"), QStringList{QStringLiteral("В-3")});

    // A passport made meanwhile shows only after a stored state (parameter 991).
    mdm::DM->ExecSQL(QStringLiteral("insert into EN_PASP_BUILD (ID, KODP, BUILDID, VARIANT, KOD, TASK) "
                                    "values (7, '7000001', 10, 3, 'Г-4', 1820)"));
    mdm::DM->ExecSQL(QStringLiteral("insert into OBJ_PAR (ID, PARID, TYP, VARIANT, BLKNUM, VAL) values (10, 991, 1, 1, -1, '1')"));
    // ParamChanged is given the UID of an OBJ_PAR row, which the inserts do not set, so both are
    // read back. The wear has to be reported first: once the state has refreshed the list, Г-4 is
    // in it and an unwanted refresh by the wear would go unnoticed.
    const QString wear = mdm::DM->GetSQL(QStringLiteral("select UID from OBJ_PAR where ID = 10 and PARID = 74"));
    const QString state = mdm::DM->GetSQL(QStringLiteral("select UID from OBJ_PAR where ID = 10 and PARID = 991"));
    w.ParamChanged(wear);
    EXPECT_EQ(column(w.List, "KOD"), QStringList{QStringLiteral("В-3")});
    w.ParamChanged(state);
    EXPECT_EQ(column(w.List, "KOD"), (QStringList{QStringLiteral("В-3"), QStringLiteral("Г-4")}));
}

// The registry's print form through the Java bridge's stand-in: the building and its passport's values.
TEST_F(PowerRegistry, ThePassportPrintFormHoldsTheBuildingAndItsPassport)
{
    // Building 10 and variant 1 are the keys of passport 3, the row made current before printing.
    // Values under another variant would belong to a different passport.
    for (const char* statement :
         {"insert into OBJ_PAR (ID, PARID, TYP, VARIANT, BLKNUM, VAL) values (10, 992, 1, 1, 0, '01.03.2025')",
          "insert into OBJ_PAR (ID, PARID, TYP, VARIANT, BLKNUM, VAL) values (10, 995, 1, 1, 0, 'Б-1')",
          "insert into OBJ_PAR (ID, PARID, TYP, VARIANT, BLKNUM, VAL) values (10, 996, 1, 1, 0, 'ООО \"Аудит\"')"})
        mdm::DM->ExecSQL(QString::fromUtf8(statement));
    QTemporaryDir folder;
    const QString savedPath = ProgramPath;
    ProgramPath = folder.path() + QLatin1Char('/');
    ASSERT_TRUE(QFile::copy(BuildPath(QStringLiteral(TEST_JBRIDGE)), folder.filePath(QStringLiteral("jbridge.so"))));
    // A bridge loaded by an earlier test would stay in use whatever ProgramPath says. Releasing it
    // and clearing the handle makes the next use load the copy from the temporary folder.
    FreeLibraryHandle(JbridgeHandle);
    JbridgeHandle = nullptr;
    QDir(folder.path()).mkpath(QStringLiteral("шаблоны"));
    // OBJ_PRINTDOC names only the .jdbr file, but the .dbr of the same name has to lie beside it.
    for (const char* name : {"energy_passport.jdbr", "energy_passport.dbr"})
        ASSERT_TRUE(QFile::copy(BuildPath(QStringLiteral(TEST_POWERDOC_FOLDER)) + QStringLiteral("/шаблоны/") + QLatin1String(name),
                                folder.filePath(QStringLiteral("шаблоны/") + QLatin1String(name))));
    TPaspReestrForm w(QString(), QStringLiteral("50"), 2025);
    w.SetInit();
    ASSERT_TRUE(w.List->Locate(QStringLiteral("ID"), QStringLiteral("3"), {}));
    const QString pdf = folder.filePath(QStringLiteral("passport.pdf"));
    // Set up before PrintForm because the report is shown during that call. The PDF is read right
    // after it returns, so it must be complete by then.
    PrintShownReportInto(pdf);
    // value(0) yields an empty string when no print form was found, so the test then fails on the
    // printed text and not on an index out of range.
    w.PrintForm(w.PrintIds.value(0));
    const QString printed = PdfTextLines(pdf).join(QLatin1Char('\n'));
    for (const char* text : {"Корпус А", "01.03.2025", "Б-1", "ООО \"Аудит\""})
        EXPECT_TRUE(printed.contains(QString::fromUtf8(text))) << text << qPrintable(printed);
    // The bridge is released while its temporary folder still exists, and the handle is cleared so
    // that later tests do not go on using this copy.
    FreeLibraryHandle(JbridgeHandle);
    JbridgeHandle = nullptr;
    ProgramPath = savedPath;
}

// Both rows come from the variant 0 entries of the buildings, with the wear taken from parameter
// 74. Only building 10 has that value seeded, so building 11 must show a blank and still keep its
// row.
TEST_F(PowerRegistry, ObjectsAreTheOwnRowsWithTheirWear)
{
    TObjReestrForm w(QString(), QStringLiteral("50"), 2025);
    w.SetInit();
    // Qt holds back resize events for a hidden widget, so the column widths checked below need a
    // shown window.
    w.show();
    EXPECT_EQ(column(w.List, "BUILDNAME"), (QStringList{QStringLiteral("Корпус А"), QStringLiteral("Корпус Б")}));
    EXPECT_EQ(column(w.List, "IZNOS"), (QStringList{QStringLiteral("35"), QString()}));
    EXPECT_EQ(column(w.List, "VARIANT"), (QStringList{QStringLiteral("0"), QStringLiteral("0")}));
    // Widening leaves the wear's width and shares the rest between the two names.
    w.resize(900, 600);
    // Pending layout and resize work has to run before the widths are read, or the old ones would
    // be compared.
    QApplication::processEvents();
    const int wear = w.Grid->Column(2)->Width();
    const int name = w.Grid->Column(0)->Width();
    w.resize(1300, 600);
    QApplication::processEvents();
    EXPECT_GT(w.Grid->Column(0)->Width(), name);
    EXPECT_EQ(w.Grid->Column(2)->Width(), wear);
    // An odd remainder cannot be halved evenly: 401 pixels, for example, split into 200 and 201,
    // hence the tolerance of one.
    EXPECT_LE(std::abs(w.Grid->Column(0)->Width() - w.Grid->Column(1)->Width()), 1);
}

TEST_F(PowerRegistry, TheDockedParametersFollowTheCurrentRow)
{
    // The wear of both buildings in the parameter window's one row, for the object registry's task
    // under the objects' variant 0 and for the energy passports' task under the passports' variant 1.
    for (const auto& [task, variant] : {std::pair{1830, 0}, {1820, 1}}) {
        // The parameter window's layout is entered per task, and the third row reaches parameter
        // 74 through LID. The parameter's name comes from SPROBJPAR, which is not tied to a task
        // and is therefore filled once, after the loop.
        mdm::DM->ExecSQL(QStringLiteral("insert into SPROBJPAR_LINK (TASK, TYP, ID, NAME, GR) values (?, 1, -1, 'Общие сведения', -1)"), {task});
        mdm::DM->ExecSQL(QStringLiteral("insert into SPROBJPAR_LINK (TASK, TYP, ID, NAME, GR, IND) values (?, 1, 0, 'Значение=VAL', 0, 0)"), {task});
        mdm::DM->ExecSQL(QStringLiteral("insert into SPROBJPAR_LINK (TASK, TYP, ID, LID, GR, IND) values (?, 1, 2, 74, 0, 2)"), {task});
        // The buildings get different wear, 35 and 60, so a window that stayed on the previous row
        // would be noticed. These rows use block 0, next to the seeded wear of building 10 in
        // block -1.
        for (const auto& [building, wear] : {std::pair{10, "35"}, {11, "60"}})
            mdm::DM->ExecSQL(QStringLiteral("insert into OBJ_PAR (ID, PARID, TYP, VARIANT, BLKNUM, VAL) values (?, 74, 1, ?, 0, ?)"),
                             {building, variant, QLatin1String(wear)});
    }
    mdm::DM->ExecSQL(QStringLiteral("insert into SPROBJPAR (TYP, ID, NAME, PARTYPE, PREC) values (1, 74, 'Износ здания, %', 2, 0)"));
    // Takes the base class so that the same walk down and back up serves both registries.
    const auto follows = [](TPowerRegistry& w) {
        // Runs through the parameter window's own rows, not the registry's list, so the current
        // building is left alone. One row gives "Износ здания, %=35"; a second would add a "|" on
        // each side of the equals sign.
        const auto shown = [&w] {
            TkvIBDataSet* rows = w.Parameters->Obj_par();
            return column(rows, "NAME").join(QLatin1Char('|')) + QLatin1Char('=') + column(rows, "VAL").join(QLatin1Char('|'));
        };
        w.List->First();
        EXPECT_EQ(w.List->FieldByName(QStringLiteral("BUILDID"))->AsString(), QStringLiteral("10"));
        EXPECT_EQ(shown(), QStringLiteral("Износ здания, %=35"));
        // No events are processed between this move and the check, so the parameters have to
        // follow the row at once.
        w.List->Next();
        EXPECT_EQ(w.List->FieldByName(QStringLiteral("BUILDID"))->AsString(), QStringLiteral("11"));
        EXPECT_EQ(shown(), QStringLiteral("Износ здания, %=60"));
        w.List->First();
        EXPECT_EQ(shown(), QStringLiteral("Износ здания, %=35"));
    };
    TObjReestrForm objects(QString(), QStringLiteral("50"), 2025);
    objects.SetInit();
    follows(objects);
    // The list opens with Б-1 of building 10 and then В-3 of building 11, both under variant 1.
    // This matches the wear rows stored for that variant above.
    TPaspReestrForm passports(QString(), QStringLiteral("50"), 2025);
    passports.SetInit();
    follows(passports);
}
