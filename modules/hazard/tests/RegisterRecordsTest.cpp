/*
 * Checks the register's rules in two groups. The plain TEST cases call functions that turn numbers
 * and texts into kinds, method ids, launch codes and picker arguments, and they use no fixture.
 * The TEST_F cases share the rows that SetUpTestSuite commits once, get their DM from SetUp, and
 * then call the register functions and read the outcome back by SQL. Expected ids and counts rest
 * on those shared rows, so a row added to the seed can change what several tests expect.
 */
#include "HazardFixture.h"

#include "modules/hazard/core/HeldraState.h"
#include "modules/hazard/core/register/AccidentRecords.h"
#include "modules/hazard/core/register/ArchivePicks.h"
#include "modules/hazard/core/register/MethodLaunch.h"

#include <QSet>

using namespace heldra;

TEST(AccidentCodes, KindsMethodsAndModes)
{
    // A kind is the method id less one, with 1000 added in the second range: kinds 0 and 1000 both
    // lead to method 1, and 1138 gives 138 + 1 = 139. KindOfMethodId goes the other way, and its
    // flag adds the 1000, so method 22 is kind 21 or 1021.
    EXPECT_EQ(MethodIdOfKind(0), 1);
    EXPECT_EQ(MethodIdOfKind(1000), 1);
    EXPECT_EQ(MethodIdOfKind(999), 0);   // names no method
    EXPECT_EQ(MethodIdOfKind(1138), 139);
    EXPECT_EQ(KindOfMethodId(22, false), 21);
    EXPECT_EQ(KindOfMethodId(22, true), 1021);
    // The mode number packs two values: 1003 splits into the project flag (1000) and section 3,
    // while a plain 3 is section 3 without the flag.
    EXPECT_EQ(RegisterModeOf(1003).Project, true);
    EXPECT_EQ(RegisterModeOf(1003).Section, 3);
    EXPECT_EQ(RegisterModeOf(3).Project, false);
    EXPECT_EQ(RegisterModeOf(0).Section, 0);
}

TEST(AccidentCodes, SubstanceOfPickerText)
{
    // A leading * or space is the sign, the code runs to the first semicolon, and the rest is
    // dropped. Text without a sign gets a space, so even empty text yields the sign " " and an
    // empty code. The code stays text because 0303 would lose its leading zero as a number.
    const struct { const char* Text; const char* Sign; const char* Kod; } cases[] = {
        {"*77", "*", "77"},
        {"77;Аммиак;x", " ", "77"},
        {" 77", " ", "77"},
        {"*0303;Хлор", "*", "0303"},
        {"", " ", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SubstanceOfPickerText(QString::fromUtf8(c.Text)),
                  (TSubstanceRef{QString::fromUtf8(c.Sign), QString::fromUtf8(c.Kod)}))
            << c.Text;
}

TEST(MethodLaunchTable, CodesByModeAndShape)
{
    // The project flag does not simply add 1000: task 1086 goes from 226 to 1226, but 1068 answers
    // 1136 either way. The code therefore has to come from LaunchCode and the entry. Shape Own
    // goes with -1 here, which is no launch code.
    const struct { int Task; bool Project; int Code; TLaunchShape Shape; } cases[] = {
        {1086, false, 226, TLaunchShape::E},
        {1086, true, 1226, TLaunchShape::E},
        {1068, false, 1136, TLaunchShape::E},
        {1068, true, 1136, TLaunchShape::E},
        {2002, true, 1000, TLaunchShape::O},
        {1037, false, 1195, TLaunchShape::R},
        {4001, true, 1036, TLaunchShape::S},
        {1081, false, 221, TLaunchShape::T},
        {1008, false, 204, TLaunchShape::ENoDecl},
        {2100, false, 31, TLaunchShape::ESubstance},
        {2011, true, -1, TLaunchShape::Own},
    };
    for (const auto& c : cases) {
        const TLaunchEntry* entry = FindLaunchEntry(c.Task);
        // ASSERT leaves the test on a missing entry, because the next lines dereference the
        // pointer.
        ASSERT_NE(entry, nullptr) << c.Task;
        EXPECT_EQ(LaunchCode(*entry, c.Project), c.Code) << c.Task;
        EXPECT_EQ(entry->Shape, c.Shape) << c.Task;
    }
    // A task outside the table gives a null pointer, which callers must check before reading the
    // entry.
    EXPECT_EQ(FindLaunchEntry(1003), nullptr);
    EXPECT_EQ(FindLaunchEntry(9999), nullptr);
    EXPECT_STREQ(FindLaunchEntry(9907)->Entry, "ShowReleasedAmountCalc");
}

TEST(MethodLaunchTable, SwitchingMethods)
{
    // The first argument is the stored kind, the second the id of the method wanted, so equal
    // numbers do not mean the same method: kind 20 already is method 21. With no kind stored there
    // is nothing to convert and the answer is Keep.
    EXPECT_EQ(MethodSwitchOf(std::nullopt, 40), TMethodSwitch::Keep);
    EXPECT_EQ(MethodSwitchOf(20, 21), TMethodSwitch::Keep);       // the same method
    // The project's 1000 is left out of the comparison: 1020 is method 21 as well.
    EXPECT_EQ(MethodSwitchOf(1020, 21), TMethodSwitch::Keep);
    EXPECT_EQ(MethodSwitchOf(20, 22), TMethodSwitch::Relabel);    // code 20 to code 21
    EXPECT_EQ(MethodSwitchOf(1025, 25), TMethodSwitch::Relabel);  // code 25 to code 24
    EXPECT_EQ(MethodSwitchOf(21, 23), TMethodSwitch::Replace);    // 21 and 22 are no pair
    // Kind 0 is a real kind, method 1, and must not be treated like a missing one, which gives
    // Keep above.
    EXPECT_EQ(MethodSwitchOf(0, 5), TMethodSwitch::Replace);
}

TEST(ArchivePicks, FieldsNameKindsAndModes)
{
    // QVariantList compares in order, so the sequence of the kinds is checked as well as their
    // values.
    EXPECT_EQ(ArchivePickOfTag(43).Kinds, (QVariantList{1075, 1169, 1170, 1174, 1195}));
    // The mode is a number of the form RegisterModeOf splits: 1003 stands for projects of section
    // 3.
    EXPECT_EQ(ArchivePickOfTag(62).Mode, 1003);
    EXPECT_EQ(ArchivePickOfTag(48).Mode, 1002);
    EXPECT_EQ(ArchivePickOfTag(999).Kinds.size(), 7);
    EXPECT_EQ(ArchivePickOfTag(999).Mode, 1004);
}

TEST(ArchivePicks, PickerArguments)
{
    TKindFilter module;
    module.Add({QStringLiteral("KIND"), {1016}});

    // The first text argument has two uses. One that parses as a kind condition takes the place of
    // the module's own KIND condition, so a single condition with 1007 is left and 1016 is gone.
    TPickerArguments replaced = PickerArgumentsOf(module, QStringLiteral("(KIND=1007)"), QString(), QString(), QString());
    ASSERT_EQ(replaced.Filter.Conditions().size(), 1u);
    EXPECT_EQ(replaced.Filter.Conditions()[0].Values, (QVariantList{1007}));
    EXPECT_TRUE(replaced.DeclarationFilter.isEmpty());

    // A text that is no condition, such as 17, is handed on as the declaration filter and leaves
    // the module's condition alone. The next argument is split into its kod and zv_sign parts.
    TPickerArguments declared = PickerArgumentsOf(module, QStringLiteral("17"), QStringLiteral("kod=0303 zv_sign=*"),
                                                  QString(), QString());
    EXPECT_EQ(declared.DeclarationFilter, QStringLiteral("17"));
    EXPECT_EQ(declared.Filter.Conditions().size(), 1u);   // the module's, kept
    EXPECT_EQ(declared.Kod, QStringLiteral("0303"));
    EXPECT_EQ(declared.ZvSign, QStringLiteral("*"));

    TKindCondition condition;
    // The column name may be in either case and the spaces around "or" may vary. TKindFilter's
    // DisplayTexts writes two spaces after "or", so that form has to be readable again.
    EXPECT_TRUE(ParseKindConditionText(QStringLiteral("(KIND=1009) or  (kind=1072)"), condition));
    EXPECT_EQ(condition.Values, (QVariantList{1009, 1072}));
    EXPECT_TRUE(ParseKindConditionText(QStringLiteral("(KOD=77)"), condition));
    EXPECT_EQ(condition.Column, QStringLiteral("KOD"));
    // One part that is not a bracketed column=value pair makes the whole text fail, and the good
    // part is not accepted alone.
    EXPECT_FALSE(ParseKindConditionText(QStringLiteral("(KIND=1) or 1=1"), condition));
    // A TKindCondition has one Column for its list of values, so two different columns cannot be
    // joined in it.
    EXPECT_FALSE(ParseKindConditionText(QStringLiteral("(KIND=1) or (KOD=2)"), condition));
}

// Each seeded record differs from its neighbours in the field a filter looks at: 110 has a project
// kind, 111 the sign A4, 112 the object O1, 113 the test-example enterprise, and 114 a kind with
// three detail rows. Ids 102 and 103 in the expectations are not inserted by this class.
class AccidentRegisterRecords : public HazardFixture
{
public:
    static void SetUpTestSuite()
    {
        // This static method hides the base one and GoogleTest calls just the derived version, so
        // the base setup has to be called here, ahead of the inserts.
        HazardFixture::SetUpTestSuite();
        ExecAndCommit({
                 "insert into KLSV (KOD, NAME) values ('77', 'Аммиак')",
                 "insert into KLSVP (KODP, KOD, NAME) values ('0000001', '77', 'Аммиак технический')",
                 "insert into HELDRA_FAILURE (ID, KODP, FDATE, KIND) values ('110', '0000001', '2011-04-01', 1000)",
                 "insert into HELDRA_FAILURE (ID, KODP, FDATE, SIGNA) values ('111', '0000001', '2011-04-02', 'A4')",
                 "insert into HELDRA_FAILURE (ID, KODP, FDATE, IDM) values ('112', '0000001', '2011-04-03', 'O1')",
                 "insert into HELDRA_FAILURE (ID, KODP, FDATE) values ('O1', '0000001', '2001-01-01')",
                 "insert into HELDRA_FAILURE (ID, KODP, FDATE, KIND) values ('113', 'TEST_EXAMPLE', '2011-05-01', 3)",
                 "insert into HELDRA_FAILURE (ID, KODP, FDATE, KIND) values ('114', '0000001', '2011-06-01', 20)",
                 "insert into HELDRA_INFO (ID, IDM, PKIND, K1) values ('301', '114', 20, 1.5)",
                 "insert into HELDRA_INFO (ID, IDM, PKIND, K1) values ('302', '114', 21, 2.5)",
                 "insert into HELDRA_INFO (ID, IDM, PKIND, K1) values ('303', '114', 7, 3.5)",
                 "insert into B3009 (ID, IDM, KLSV_CODE) values ('PIPE0001', null, '11')",
                 "insert into B3009 (ID, IDM, KLSV_CODE) values ('PIPE00001', 'PIPE0001', null)",
                 "insert into B3009 (ID, IDM, KLSV_CODE) values ('PIPE00002', null, '*22')",
                 "insert into B3009 (ID, IDM, KLSV_CODE, FDIRECT) values ('PIPE000021', 'PIPE00002', '', 'Узел 2')",
                 "insert into FAILURE_CLCPARAMS (ID, KOD, ZV_SIGN) values ('O2', '0303', '*')",
                 "insert into LARNDAT (ID, SHIFRA, SHIFRS, PRIZ_OV, KOD_OV) values ('D1', 'A1', 'C1', '1', '77')",
        });
    }

protected:
    void SetUp() override { CreateDM(); }

    // Runs the built statement and takes the id from the second column, so BuildRegisterSelect
    // must keep ID in that place. The set drops order and repeats, which means sorting is not
    // compared here.
    static QSet<QString> Listed(const TRegisterSelection& selection)
    {
        const TSqlStatement statement = BuildRegisterSelect(selection);
        QSet<QString> ids;
        for (const QVariantList& row : DM->GetRows(statement.Sql, statement.Params))
            ids << row.value(1).toString();
        return ids;
    }
    // The common starting point of the listing cases: one enterprise, one year and the default
    // mode. Each case then changes the fields it is about.
    static TRegisterSelection Year2011()
    {
        TRegisterSelection selection;
        selection.PeriodStart = QDate(2011, 1, 1);
        selection.PeriodEnd = QDate(2011, 12, 31);
        selection.Enterprise = QStringLiteral("0000001");
        return selection;
    }
};

TEST_F(AccidentRegisterRecords, ListsByModeSectionAndFilters)
{
    // 110 drops out by its project kind 1000, 113 by its enterprise and O1 by its date in 2001.
    TRegisterSelection accidents = Year2011();
    EXPECT_EQ(Listed(accidents), (QSet<QString>{"103", "112", "114"}));   // null KIND counts as an accident; A4 hidden

    TRegisterSelection section = Year2011();
    section.Mode = RegisterModeOf(3);
    EXPECT_TRUE(Listed(section).isEmpty());   // no method of section 3 among them, null KIND left out

    TRegisterSelection projects = Year2011();
    projects.Mode = RegisterModeOf(1003);
    EXPECT_EQ(Listed(projects), (QSet<QString>{"110"}));
    // Records without a kind, such as 112, now join 110. 111 has no kind either but still stays
    // out because of its A4.
    projects.WithoutCalculation = true;
    EXPECT_EQ(Listed(projects), (QSet<QString>{"102", "103", "110", "112"}));

    TRegisterSelection object = Year2011();
    // The object filter matches the object's own record as well as those whose IDM names it, here
    // 112.
    object.ObjectFilter = QStringLiteral("O1");
    EXPECT_EQ(Listed(object), (QSet<QString>{"112", "O1"}));   // O1 itself lies outside the period

    TRegisterSelection all = Year2011();
    all.AllObjects = true;
    EXPECT_TRUE(Listed(all).contains(QStringLiteral("113")));
    TRegisterSelection examples = Year2011();
    // Test examples are found by the enterprise TEST_EXAMPLE, even though the selection still
    // names 0000001.
    examples.TestExamples = true;
    EXPECT_EQ(Listed(examples), (QSet<QString>{"113"}));

    TKindFilter filter;
    filter.Add({QStringLiteral("KIND"), {20, 138}});
    TRegisterSelection filtered = Year2011();
    // The selection keeps a pointer, so the filter has to live until the statement is built.
    filtered.Filter = &filter;
    filtered.SortField = QStringLiteral("KIND; drop table B0002");   // not a column: sorted by FDATE
    EXPECT_EQ(Listed(filtered), (QSet<QString>{"114"}));
}

TEST_F(AccidentRegisterRecords, SubstanceOfPipelineSections)
{
    // PIPE0001 has a code of its own, 11, yet the answer is empty because the lookup starts at 9
    // characters.
    EXPECT_EQ(GetZVCode(QStringLiteral("PIPE0001")), QString());        // 8 characters: never looked up
    EXPECT_EQ(GetZVCode(QStringLiteral("PIPE00001")), QString());       // its parent is too short
    // Its own code is empty, so the search goes up through IDM to PIPE00002 and returns *22 from
    // there, sign included.
    EXPECT_EQ(GetZVCode(QStringLiteral("PIPE000021")), QStringLiteral("*22"));
    EXPECT_EQ(GetZVCode(QStringLiteral("NOSUCHPIPE")), QString());
}

TEST_F(AccidentRegisterRecords, NewRecordDefaults)
{
    // With a declaration given, its LARNDAT row supplies the sign and the substance: SHIFRA
    // becomes SignA, PRIZ_OV 1 becomes a space as ZvSign, and KOD_OV becomes the code.
    const TNewRecord declared = NewRecordDefaults(QStringLiteral("O1"), QStringLiteral("D1"));
    EXPECT_EQ(declared.Idm, QStringLiteral("O1"));
    EXPECT_EQ(declared.SignA, QStringLiteral("A1"));
    EXPECT_EQ(declared.ZvSign, QStringLiteral(" "));
    EXPECT_EQ(declared.Kod, QStringLiteral("77"));

    // Without a declaration the substance comes from the object's row in FAILURE_CLCPARAMS.
    // CountNmb is optional and stays unset for O2, while O1 below gets 1.
    const TNewRecord object = NewRecordDefaults(QStringLiteral("O2"), QString());
    EXPECT_EQ(object.Kod, QStringLiteral("0303"));
    EXPECT_FALSE(object.CountNmb.has_value());

    const TNewRecord numbered = NewRecordDefaults(QStringLiteral("O1"), QString());
    EXPECT_EQ(numbered.CountNmb, 1);

    // PresetObject is shared state, so it is emptied straight after the call and before the
    // checks, or later calls would pick it up.
    Heldra.PresetObject = QStringLiteral("PIPE000021");
    const TNewRecord preset = NewRecordDefaults(QString(), QString());
    Heldra.PresetObject.clear();
    EXPECT_EQ(preset.AddId, QStringLiteral("PIPE000021"));
    EXPECT_EQ(preset.Place, QStringLiteral("Узел 2"));
    // The section has no code itself; this one comes from its parent, as in GetZVCode.
    EXPECT_EQ(preset.Kod, QStringLiteral("*22"));
}

TEST_F(AccidentRegisterRecords, SubstanceNameFollowsCodeAndList)
{
    // The update sets no name. ZV_NAME still has to follow: the sign * takes it from the
    // enterprise's list KLSVP, a space from the common list KLSV, and code 77 is in both under
    // different names.
    DM->ExecSql(QStringLiteral("update HELDRA_FAILURE set KOD=?, ZV_SIGN=? where ID=?"),
                {QStringLiteral("77"), QStringLiteral("*"), QStringLiteral("103")});
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select ZV_NAME from HELDRA_FAILURE where ID='103'")),
              QStringLiteral("Аммиак технический"));
    DM->ExecSql(QStringLiteral("update HELDRA_FAILURE set ZV_SIGN=? where ID=?"), {QStringLiteral(" "), QStringLiteral("103")});
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select ZV_NAME from HELDRA_FAILURE where ID='103'")), QStringLiteral("Аммиак"));
}

TEST_F(AccidentRegisterRecords, CopiesAndTestExamples)
{
    QString error;
    // The copy's new id is not handed back, so its detail rows are counted through the target
    // enterprise. All three rows of 114 must come along, whatever their PKIND.
    ASSERT_TRUE(CopyCalculation(QStringLiteral("114"), QStringLiteral("0000001001"), error)) << error.toStdString();
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from HELDRA_INFO I join HELDRA_FAILURE F on F.ID=I.IDM "
                                             "where F.KODP='0000001001'")),
              QStringLiteral("3"));
    // A missing source gives false and leaves the reason in error, which the caller can show.
    EXPECT_FALSE(CopyCalculation(QStringLiteral("none"), QStringLiteral("0000001"), error));
    EXPECT_TRUE(error.contains(QStringLiteral("Копируемый расчет не найден")));

    const QString example = SaveAsTestExample(QStringLiteral("114"));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select KODP || '|' || NOTE || '|' || KIND from HELDRA_FAILURE where ID=?"), {example}),
              QStringLiteral("TEST_EXAMPLE|Тестовый пример|20"));
    // The three K1 values add up to 1.5 + 2.5 + 3.5 = 7.5; doubling makes 15, so the cast to
    // integer loses nothing. The distinct count shows that the copied rows got separate ids.
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(distinct ID) || '|' || cast(sum(K1) * 2 as integer) from HELDRA_INFO where IDM=?"), {example}),
              QStringLiteral("3|15"));
}

TEST_F(AccidentRegisterRecords, SwitchingMethodMovesDetailRows)
{
    DM->ExecSql(QStringLiteral("insert into HELDRA_FAILURE (ID, KODP, FDATE, KIND) values ('120', '0000001', '2011-06-01', 1020)"));
    DM->ExecSql(QStringLiteral("insert into HELDRA_INFO (ID, IDM, PKIND) values ('320', '120', 1020)"));
    DM->ExecSql(QStringLiteral("insert into HELDRA_INFO (ID, IDM, PKIND) values ('321', '120', 1021)"));
    // Method 22 with the project flag is kind 1021. Row 320 moves from 1020 to 1021, and row 321,
    // which already had 1021, is removed so that the two do not end up under one kind.
    RelabelDetailRows(QStringLiteral("120"), 1020, 22, true);
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select list(ID || ':' || PKIND) from HELDRA_INFO where IDM='120'")),
              QStringLiteral("320:1021"));
    // The deletion goes by kind, so it finds row 320 under its new label 1021.
    DeleteDetailRows(QStringLiteral("120"), 1021);
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select count(*) from HELDRA_INFO where IDM='120'")), QStringLiteral("0"));
}

TEST_F(AccidentRegisterRecords, ValuesOfChosenCalculations)
{
    // The tag decides which column is read. The three columns hold different numbers, so a mix-up
    // between tags would show.
    DM->ExecSql(QStringLiteral("insert into HELDRA_INFO (ID, IDM, PKIND, HISP, DT, ANGLE_DELTA) values ('401', '140', 1075, 1, 2, 3)"));
    DM->ExecSql(QStringLiteral("insert into HELDRA_INFO (ID, IDM, PKIND) values ('402', '141', 1100)"));
    DM->ExecSql(QStringLiteral("insert into HELDRA_INFO (ID, IDM, PKIND) values ('403', '142', 1146)"));
    DM->ExecSql(QStringLiteral("insert into HELDRA_DESCR (IDM, ID, VAL) values ('142', 1, 4.5)"));
    EXPECT_EQ(ArchiveValueOf(QStringLiteral("140"), 61), 1);
    EXPECT_EQ(ArchiveValueOf(QStringLiteral("140"), 64), 2);
    EXPECT_EQ(ArchiveValueOf(QStringLiteral("140"), 53), 3);
    EXPECT_EQ(ArchiveValueOf(QStringLiteral("142"), 50), 4.5);
    // An unknown calculation answers 0, so a caller cannot tell it from a stored zero.
    EXPECT_EQ(ArchiveValueOf(QStringLiteral("none"), 50), 0);
    // Tag 40 answers with the kind of the calculation instead of a measured value, and also leaves
    // its id in CONST under that kind with OUT 777, which the next line reads.
    EXPECT_EQ(ArchiveValueOf(QStringLiteral("141"), 40), 1100);
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select TEXT from CONST where ID=1100 and OUT=777")), QStringLiteral("141"));

    // An evaporation calculation answers with the amount of its last time step.
    DM->ExecSql(QStringLiteral("insert into HELDRA_INFO (ID, IDM, PKIND) values ('404', '143', 1013)"));
    // These rows hang on the detail row 404, not on calculation 143. VAR1 orders the steps, and
    // the greatest, 30, is inserted in the middle, so taking the first or the last row inserted
    // would give 7.5 or 8 instead of 9.25.
    DM->ExecSql(QStringLiteral("insert into HELDRA_ADDONS (ID, IDM, VAR1, VAR4) values ('601', '404', 10, 7.5)"));
    DM->ExecSql(QStringLiteral("insert into HELDRA_ADDONS (ID, IDM, VAR1, VAR4) values ('602', '404', 30, 9.25)"));
    DM->ExecSql(QStringLiteral("insert into HELDRA_ADDONS (ID, IDM, VAR1, VAR4) values ('603', '404', 20, 8)"));
    EXPECT_EQ(ArchiveValueOf(QStringLiteral("143"), 51), 9.25);
}
