#include "outside/catlib/ClassifierCaptions.h"
#include "outside/catlib/ClassifierDialog.h"

#include "platform/db/FilterCondition.h"
#include "platform/db/IBError.h"
#include "platform/db/IBSQL.h"
#include "platform/db/testing/TempDatabase.h"
#include "platform/text/Exception.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A database with a few regions and the enterprise lists of two enterprises.
class ClassifierTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        db = new TempDatabase;
        for (const char* text :
             {"insert into KLREG (KOD, NAME, LEV) values ('50', 'Московская область', 0)",
              "insert into KLREG (KOD, NAME, LEV) values ('50201', 'Люберецкий район', 1)",
              "insert into KLREG (KOD, NAME, LEV) values ('5020101', 'г. Дзержинский', 2)",
              "insert into SPISOKKR (KODP, NGDU) values ('0001', '50')",
              "insert into SPISOKKR (KODP, NGDU) values ('0001', '50201')",
              "insert into SPISOKKR (KODP, NGDU) values ('0002', '5020101')"}) {
            TIBSQL sql(&db->Database());
            sql.SetSQL(QString::fromUtf8(text));
            sql.ExecQuery();
        }
        db->Transaction().Commit();
    }
    static void TearDownTestSuite() { delete db; }

    static TDatabaseAccount Account() { return {QStringLiteral("SYSDBA"), QString(), db->Path()}; }

    static TempDatabase* db;
};

TempDatabase* ClassifierTest::db = nullptr;

TEST_F(ClassifierTest, ReadsAKnownTableInKeyOrderWithTheConditionsItHasColumnsFor)
{
    TClassifierRows regions;
    ASSERT_TRUE(ReadClassifier(db->Database(), QStringLiteral(" klreg "),
                               {{QStringLiteral("KODP"), QStringLiteral("0001")}}, QString(), regions));
    EXPECT_EQ(regions.TableName, QStringLiteral("KLREG"));
    EXPECT_EQ(regions.Columns, QStringList({"KOD", "NAME", "LEV", "TIP", "OKATO", "POSTCODE"}));
    ASSERT_EQ(regions.Rows.size(), 3u);   // KLREG has no KODP: the condition does not apply
    EXPECT_EQ(regions.Code(1), QStringLiteral("50201"));
    EXPECT_EQ(regions.Rows[2][1], QStringLiteral("г. Дзержинский"));
    EXPECT_EQ(regions.IndexOfCode(QStringLiteral("5020101")), 2);
    EXPECT_EQ(regions.IndexOfCode(QStringLiteral("99")), -1);

    TClassifierRows lists;
    ASSERT_TRUE(ReadClassifier(db->Database(), QStringLiteral("SPISOKKR"),
                               {{QStringLiteral("kodp"), QStringLiteral("0001")}}, QString(), lists));
    ASSERT_EQ(lists.Rows.size(), 2u);
    EXPECT_EQ(lists.Code(0), QStringLiteral("0001"));   // the key's first column
    EXPECT_EQ(lists.Rows[1][1], QStringLiteral("50201"));
}

// The air inventory's sources are offered for the current year alone, on every site of the
// enterprise, and answered as "niz;kodp".
TEST_F(ClassifierTest, EmissionSourcesAnswerTheirNumberAndEnterprise)
{
    for (const char* text : {"insert into B0302 (KODP, YEAR_, NIZ, REG) values ('0002', 0, 7, '50')",
                             "insert into B0302 (KODP, YEAR_, NIZ, REG) values ('0002', 2020, 8, '50')"}) {
        TIBSQL sql(&db->Database());
        sql.SetSQL(QString::fromUtf8(text));
        sql.ExecQuery();
    }
    TClassifierRows sources;
    ASSERT_TRUE(ReadClassifier(db->Database(), QStringLiteral("b0302"),
                               {{QStringLiteral("KODP"), QStringLiteral("0002")}, {QStringLiteral("REG"), QStringLiteral("5")}},
                               QString(), sources));
    ASSERT_EQ(sources.Rows.size(), 1u);
    EXPECT_EQ(sources.Code(0), QStringLiteral("7;0002"));
    db->Transaction().Rollback();
}

TEST_F(ClassifierTest, TheSourcesPickerLeavesOutLinkedSourcesAndKeepsThoseWithMarkers)
{
    for (const char* text : {"insert into B0302 (KODP, YEAR_, NIZ, REG) values ('0002', 0, 7, '50')",
                             "insert into B0302 (KODP, YEAR_, NIZ, REG) values ('0002', 0, 8, '50')",
                             "insert into B0302 (KODP, YEAR_, NIZ, REG) values ('0002', 0, 9, '50')",
                             "insert into B0304 (KODP, YEAR_, NIZ, KDZV) values ('0002', 0, 8, '0301')",
                             "insert into B0304 (KODP, YEAR_, NIZ, KDZV) values ('0002', 0, 9, '0303')",
                             "insert into WATER_OBJ (KODP, ID, NUM, NAIM) values ('0002', 31, 3, 'Выпуск')"}) {
        TIBSQL sql(&db->Database());
        sql.SetSQL(QString::fromUtf8(text));
        sql.ExecQuery();
    }
    const auto codes = [](const QString& table, const QString& filter) {
        TClassifierRows rows;
        EXPECT_TRUE(ReadClassifier(db->Database(), table, {{QStringLiteral("KODP"), QStringLiteral("0002")}}, filter, rows));
        QStringList found;
        for (int row = 0; row < static_cast<int>(rows.Rows.size()); ++row)
            found << rows.Code(row);
        return found;
    };
    EXPECT_EQ(codes(QStringLiteral("b0302"), QStringLiteral("!7;8")), QStringList{QStringLiteral("9;0002")});
    EXPECT_EQ(codes(QStringLiteral("b0302"), QStringLiteral("!7/0301,0304;0337")), QStringList{QStringLiteral("8;0002")});
    EXPECT_EQ(codes(QStringLiteral("b0302"), QStringLiteral("/0303")), QStringList{QStringLiteral("9;0002")});
    EXPECT_EQ(codes(QStringLiteral("water_out"), QString()), QStringList{QStringLiteral("31")});
    db->Transaction().Rollback();
}

TEST_F(ClassifierTest, MonitoringPointsAnswerThePointsNumberUnderTheSoilPagesFilter)
{
    for (const char* text : {"insert into MONT (KODP, REG, NT, SREDA, IDPOL, MESTO) values ('0001', '50', '12', 9, '-', 'У ограды')",
                             "insert into MONT (KODP, REG, NT, SREDA, IDPOL) values ('0001', '50', '13', 4, '-')"}) {
        TIBSQL sql(&db->Database());
        sql.SetSQL(QString::fromUtf8(text));
        sql.ExecQuery();
    }
    TClassifierRows points;
    ASSERT_TRUE(ReadClassifier(db->Database(), QStringLiteral("mont"), {},
                               QStringLiteral("kodp='0001' and reg='50' and sreda=9 and idpol='-'"), points));
    ASSERT_EQ(points.Rows.size(), 1u);
    EXPECT_EQ(points.Code(0), QStringLiteral("12"));
    db->Transaction().Rollback();
}

TEST_F(ClassifierTest, TheEnterpriseListReadsByItsKodpAndAQuotedCode)
{
    for (const char* text : {"insert into SPISOK (KODP, NAIP) values ('0000001001', 'Цех')",
                             "insert into SPISOK (KODP, NAIP) values ('1001', 'Другой')"}) {
        TIBSQL sql(&db->Database());
        sql.SetSQL(QString::fromUtf8(text));
        sql.ExecQuery();
    }
    TClassifierRows enterprises;
    ASSERT_TRUE(ReadClassifier(db->Database(), QStringLiteral("SPISOK"), {}, QStringLiteral("kodp='0000001001'"),
                               enterprises));
    ASSERT_EQ(enterprises.Rows.size(), 1u);
    EXPECT_EQ(enterprises.Code(0), QStringLiteral("0000001001"));
    // the list has no column KOD, and an unquoted code is a number: the codes are compared as numbers,
    // as the database compares a text column with a number literal, leading zeros or not
    EXPECT_THROW(ReadClassifier(db->Database(), QStringLiteral("SPISOK"), {}, QStringLiteral("kod=0000001001"), enterprises),
                 EFilterConditionError);
    ASSERT_TRUE(ReadClassifier(db->Database(), QStringLiteral("SPISOK"), {}, QStringLiteral("kodp=0000001001"), enterprises));
    ASSERT_EQ(enterprises.Rows.size(), 2u);
    EXPECT_EQ(enterprises.Code(0), QStringLiteral("0000001001"));
    EXPECT_EQ(enterprises.Code(1), QStringLiteral("1001"));
    db->Transaction().Rollback();
}

TEST_F(ClassifierTest, NamesThatAreNoTableAreRefused)
{
    TClassifierRows rows;
    for (const char* name : {"NO_SUCH_TABLE", "KLREG; delete from KLREG", "RDB$RELATIONS", ""})
        EXPECT_FALSE(ReadClassifier(db->Database(), QString::fromUtf8(name), {}, QString(), rows)) << name;

    TClassifierPicker picker;
    EXPECT_THROW(picker.Pick(Account(), QStringLiteral("NO_SUCH_TABLE"), QString(), QString(), false), Exception);
    EXPECT_THROW(picker.Pick({QStringLiteral("SYSDBA"), QString(), db->Path() + QStringLiteral(".missing")},
                             QStringLiteral("KLREG"), QString(), QString(), false),
                 EIBError);
}

TEST_F(ClassifierTest, WithoutWindowsTheStartRowIsChosenAndItsValuesKept)
{
    TClassifierPicker picker;
    picker.SetFactory(QStringLiteral("0002"));
    EXPECT_EQ(picker.Pick(Account(), QStringLiteral("SPISOKKR"), QString(), QStringLiteral("0002 "), false),
              QStringList{QStringLiteral("0002")});
    QString value;
    ASSERT_TRUE(picker.ChosenValue(QStringLiteral("ngdu"), value));
    EXPECT_EQ(value, QStringLiteral("5020101"));
    EXPECT_FALSE(picker.ChosenValue(QStringLiteral("NAME"), value));

    // Another enterprise's row is not offered; nothing is chosen and nothing is kept.
    EXPECT_TRUE(picker.Pick(Account(), QStringLiteral("SPISOKKR"), QString(), QStringLiteral("0001"), false).isEmpty());
    EXPECT_FALSE(picker.ChosenValue(QStringLiteral("NGDU"), value));

    picker.SetParam(QStringLiteral("lev"), QStringLiteral("1"));
    EXPECT_TRUE(picker.Pick(Account(), QStringLiteral("KLREG"), QString(), QStringLiteral("50"), false).isEmpty());
    picker.SetParam(QStringLiteral("LEV"), QString());
    EXPECT_EQ(picker.Pick(Account(), QStringLiteral("KLREG"), QString(), QStringLiteral("50"), false).value(0),
              QStringLiteral("50"));
    picker.Close();
    EXPECT_FALSE(picker.ChosenValue(QStringLiteral("KOD"), value));
}

// Works the picker window that opens next: checks what it shows, then runs the action.
void OnDialog(std::function<void(TClassifierDialog&)> action)
{
    QTimer::singleShot(0, [action] {
        auto* dialog = qobject_cast<TClassifierDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        action(*dialog);
    });
}

// The picker is titled with the classifier's name and shows the columns it has headings for.
TEST_F(ClassifierTest, TheWindowShowsNoDatabaseNames)
{
    TClassifierPicker picker;
    picker.Choose = InteractiveChooser();
    QString title;
    QStringList shown;
    OnDialog([&](TClassifierDialog& dialog) {
        title = dialog.windowTitle();
        for (int column = 0; column < dialog.Grid->model()->columnCount(); ++column)
            if (!dialog.Grid->isColumnHidden(column))
                shown << dialog.Grid->model()->headerData(column, Qt::Horizontal).toString();
        dialog.CancelButton->click();
    });
    picker.Pick(Account(), QStringLiteral("KLREG"), QString(), QString(), false);
    EXPECT_EQ(title, QStringLiteral("Классификатор: Субъекты РФ и районы"));
    EXPECT_EQ(shown, (QStringList{"Код", "Наименование", "ОКАТО"}));
    EXPECT_EQ(ClassifierTitle(QStringLiteral("b0002")), QStringLiteral("Классификатор: Природопользователи"));
    EXPECT_EQ(ClassifierTitle(QStringLiteral("KLWHATEVER")), QStringLiteral("Классификатор"));
}

TEST_F(ClassifierTest, TheWindowStartsOnThePositionFiltersAndReturnsTheChoice)
{
    TClassifierPicker picker;
    picker.Choose = InteractiveChooser();
    ASSERT_TRUE(picker.Choose);

    OnDialog([](TClassifierDialog& dialog) {
        EXPECT_EQ(dialog.FilterEdit->text(), QString());
        EXPECT_EQ(dialog.Grid->model()->rowCount(), 3);
        EXPECT_EQ(dialog.Grid->currentIndex().row(), 1);   // the start position
        dialog.OkButton->click();
    });
    EXPECT_EQ(picker.Pick(Account(), QStringLiteral("KLREG"), QString(), QStringLiteral("50201"), false),
              QStringList{QStringLiteral("50201")});

    // The caller's filter narrows the rows; the search text is the user's.
    OnDialog([](TClassifierDialog& dialog) {
        EXPECT_EQ(dialog.FilterEdit->text(), QString());
        EXPECT_EQ(dialog.Grid->model()->rowCount(), 2);
        dialog.FilterEdit->setText(QStringLiteral("дзерж"));
        ASSERT_EQ(dialog.Grid->model()->rowCount(), 1);
        dialog.Grid->selectRow(0);
        dialog.OkButton->click();
    });
    EXPECT_EQ(picker.Pick(Account(), QStringLiteral("KLREG"), QStringLiteral("LEV>0 "), QString(), false),
              QStringList{QStringLiteral("5020101")});
    QString name;
    ASSERT_TRUE(picker.ChosenValue(QStringLiteral("NAME"), name));
    EXPECT_EQ(name, QStringLiteral("г. Дзержинский"));

    OnDialog([](TClassifierDialog& dialog) { dialog.CancelButton->click(); });
    EXPECT_TRUE(picker.Pick(Account(), QStringLiteral("KLREG"), QString(), QStringLiteral("50"), false).isEmpty());
    EXPECT_FALSE(picker.ChosenValue(QStringLiteral("NAME"), name));

    OnDialog([](TClassifierDialog& dialog) {
        dialog.Grid->selectRow(2);
        dialog.Grid->selectionModel()->select(dialog.Grid->model()->index(0, 0),
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
        dialog.OkButton->click();
    });
    EXPECT_EQ(picker.Pick(Account(), QStringLiteral("KLREG"), QString(), QString(), true),
              QStringList({"50", "5020101"}));
}

}   // namespace
