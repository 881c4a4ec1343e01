// The unified register (order 553): its numbers, entries, removal and actualisation, the register's
// filter over them, and what its prints hand the templates.

#include "ImpactFixture.h"

#include "modules/impact/core/RegisterQuery.h"
#include "modules/impact/core/UnifiedRegister.h"
#include "modules/impact/core/UnifiedRegisterPrints.h"

#include "shared/data/kvIBDataSet.h"

using namespace impactreg;

namespace {

// Adds to the shared database fixture a cleanup of the tables these tests fill, plus shorthand for
// running a statement, reading one value, building an entry and listing what the register shows.
// The helpers are static and go through the global DM, so they all work on its one connection.
class UnifiedRegisterTest : public ImpactFixture
{
protected:
    // The entries commit as they are written, so every row a test made goes again.
    void TearDown() override
    {
        // Uncommitted work left by a test is thrown away first; otherwise the commit that ends the
        // cleanup would make it permanent.
        DM->MainTR.Rollback();
        // Some tables are emptied whole, but b0002, spisokkr and rizozur_uvure lose just the named
        // keys. A test that adds another code there must add it to this list. The last statement
        // clears the columns that tests set on b0002 rows which are not deleted here.
        for (const char* statement :
             {"delete from eren16", "delete from erenkoor", "delete from komdatar", "delete from komdatad",
              "delete from komdata", "delete from nu_attr", "delete from rizozur_uvure where table_name='EREN16'",
              "delete from spisokkr where kodp in ('0000001','0000002','0000003')",
              "delete from b0002 where kod in ('0000001003','0000002','0000003')",
              "update b0002 set regr=null,okpo=null,pnaz=null,oktmo=null,okoh1=null,okveds=null"})
            exec(statement);
        // The cleanup is committed before the base teardown runs, so it does not depend on what
        // that does with the transaction.
        DM->MainTR.Commit();
        ImpactFixture::TearDown();
    }
    static void exec(const char* statement) { DM->ExecQuerySQL(QString::fromUtf8(statement)); }
    static QString value(const char* select) { return DM->GetSQL(QString::fromUtf8(select)); }
    // With the defaults, pn 000012 becomes 86-0186-000012-П. Both dates lie in March 2024, inside
    // the period that shown() asks for, and the filter test relies on this.
    static TEntry553 entry(const QString& pn, const QString& po = QStringLiteral("П"))
    {
        return TEntry553{QStringLiteral("86"), AuthorityPart(QStringLiteral("01"), QStringLiteral("86")), pn, po,
                         QDate(2024, 3, 5), QDate(2024, 3, 1), QStringLiteral("1010"), QString()};
    }
    // The codes the mode's register shows at the top level of region 46 under the condition.
    static QStringList shown(TRegisterMode mode, ERegisterFilter choice)
    {
        // The condition comes back as text with named parameters, and the values travel beside it
        // in where.Values. The period is the whole of 2024.
        const TBoundCondition where = RegisterWhere(
            QString(), QStringLiteral("46"), RegisterFilterCondition(mode, choice, QDate(2024, 1, 1), QDate(2024, 12, 31)));
        TkvIBDataSet data(&DM->MainDB, &DM->MainTR);
        // The left join keeps enterprises with no eren16 row, which the "not registered" filter
        // has to find. The condition is appended straight after b.kodp, so its text must bring its
        // own leading space and keyword.
        data.SelectSQL().SetText(QStringLiteral("select b0002.kod kodp,b.regn,b.dater,b.prich from b0002 left join eren16 b "
                                                "on b0002.kod=b.kodp")
                                 + where.Text + QStringLiteral(" order by b0002.KOD"));
        // The parameters belong to the SQL text, so they are filled after SetText and before Open.
        for (const auto& [name, v] : where.Values)
            data.Params().ParamByName(name).SetValue(v);
        data.Open();
        QStringList codes;
        for (; !data.Eof(); data.Next())
            codes << data.FieldByName(QStringLiteral("kodp"))->AsString();
        return codes;
    }
};

TEST_F(UnifiedRegisterTest, NumbersComposedCheckedAndCountedOn)
{
    EXPECT_EQ(ComposeNumber553(QStringLiteral("86"), AuthorityPart(QStringLiteral("01"), QStringLiteral("86")),
                               QStringLiteral("000012"), QStringLiteral("П")),
              QStringLiteral("86-0186-000012-П"));
    // A four-character authority code comes back unchanged, while the two-character 01 is
    // completed with the region 86 to 0186.
    EXPECT_EQ(AuthorityPart(QStringLiteral("1718"), QStringLiteral("86")), QStringLiteral("1718"));
    const struct
    {
        const char* number;
        // An empty fault means the number is accepted. The second case is one digit short. The
        // third has the full 16 characters but a letter among the digits, so it gets past the
        // length check and fails on structure.
        const char* fault;
    } checks[] = {{"86-0186-000012-П", ""},
                  {"86-0186-00012-П", "Неправильная длина кода!"},
                  {"86-0186-0000А2-П", "Неправильная структура кода!"}};
    for (const auto& c : checks)
        EXPECT_EQ(CheckNumber553(QString::fromUtf8(c.number)), QString::fromUtf8(c.fault)) << c.number;

    EXPECT_EQ(NextOrderNumber553(*DM, QStringLiteral("86"), QStringLiteral("0186")), QStringLiteral("000001"));
    WriteEntry553(*DM, QStringLiteral("0000001001"), entry(QStringLiteral("000009")));
    // The next number follows the highest one in use, not the row count: a single entry numbered
    // 000009 gives 000010, padded to six digits.
    EXPECT_EQ(NextOrderNumber553(*DM, QStringLiteral("86"), QStringLiteral("0186")), QStringLiteral("000010"));
    // Counting is separate for each authority part, so the entry under 0186 leaves 1718 at its
    // first number.
    EXPECT_EQ(NextOrderNumber553(*DM, QStringLiteral("86"), QStringLiteral("1718")), QStringLiteral("000001"));
}

TEST_F(UnifiedRegisterTest, EntriesSharedNumbersMemoAndRemoval)
{
    TEntry553 first = entry(QStringLiteral("000012"));
    first.Dops = QStringLiteral("Цех 'А'");
    WriteEntry553(*DM, QStringLiteral("0000001001"), first);
    // Apostrophes are stored as backticks and turned back on reading, so the raw column and
    // ReadEntry553 differ here on purpose.
    EXPECT_EQ(value("select regn||'|'||dops from eren16 where kodp='0000001001'"), QStringLiteral("86-0186-000012-П|Цех `А`"));
    EXPECT_EQ(ReadEntry553(*DM, QStringLiteral("0000001001"))->Dops, QStringLiteral("Цех 'А'"));

    // another object under the same number: it is asked about, then gets a row of its own
    EXPECT_EQ(OtherHolder553(*DM, first, QStringLiteral("0000001002")), QStringLiteral("0000001001"));
    // The object asking is left out of the search, so saving an entry again under its own number
    // finds no other holder.
    EXPECT_EQ(OtherHolder553(*DM, first, QStringLiteral("0000001001")), QString());
    WriteEntry553(*DM, QStringLiteral("0000001002"), first);
    EXPECT_EQ(value("select count(*) from eren16 where regn='86-0186-000012-П'"), QStringLiteral("2"));
    // a new number for the same object replaces its row
    WriteEntry553(*DM, QStringLiteral("0000001002"), entry(QStringLiteral("000013"), QStringLiteral("Т")));
    // list() joins the numbers of all rows found, so an old row left behind would show up as a
    // second number.
    EXPECT_EQ(value("select list(regn) from eren16 where kodp='0000001002'"), QStringLiteral("86-0186-000013-Т"));

    ApplyRemoval553(*DM, QStringLiteral("0000001002"), ERemovalAction::Remove,
                    {QStringLiteral("З-1"), QDate(2024, 5, 1), QStringLiteral("А-1"), QDate(2024, 5, 2),
                     QStringLiteral("ликвидацией")});
    EXPECT_EQ(ReadRemoval553(*DM, QStringLiteral("0000001002"))->Reason, QStringLiteral("ликвидацией"));
    ApplyRemoval553(*DM, QStringLiteral("0000001002"), ERemovalAction::UndoRemoval, {});
    // Undoing a removal sets its fields back to null and keeps the row. The coalesce calls are
    // needed because a null operand would make the whole concatenation null.
    EXPECT_EQ(value("select coalesce(prich,'-')||coalesce(nzay,'-') from eren16 where kodp='0000001002'"),
              QStringLiteral("--"));
    Actualise553(*DM, QStringLiteral("0000001002"), {QStringLiteral("А-7"), QDate(2024, 6, 1), QStringLiteral("адрес\nОКТМО")});
    // The bare line feed is stored as CR LF, and the last line gets a closing CR LF too.
    EXPECT_EQ(value("select aktu from eren16 where kodp='0000001002'"), QStringLiteral("адрес\r\nОКТМО\r\n"));
    // Unlike a removal, which marks the row, cancelling the registration deletes it.
    ApplyRemoval553(*DM, QStringLiteral("0000001002"), ERemovalAction::CancelRegistration, {});
    EXPECT_EQ(value("select count(*) from eren16 where kodp='0000001002'"), QStringLiteral("0"));
    // The journal has no row for 0000001001, so a first write alone is not logged. The AKTU row
    // comes from the actualisation and the one after it from the cancellation. The inner select
    // sorts by id because the order of list() follows the order in which rows are read.
    EXPECT_EQ(value("select list(note||'/'||task||'/'||table_name||'/'||action_type||'/'||kodp, ';') from "
                    "(select * from rizozur_uvure where table_name='EREN16' order by id)"),
              QStringLiteral("Рег.№ по 553 REGN/12/EREN16/1/0000001002;Рег.№ по 553 REGN/12/EREN16/1/0000001002;"
                             "Рег.№ по 553 AKTU/12/EREN16/6/0000001002;Рег.№ по 553 REGN/12/EREN16/1/0000001002"));
}

// Mode 8: registered means a number without a removal, dated in the period; an enterprise with units
// passes every filter.
TEST_F(UnifiedRegisterTest, FilterOfTheUnifiedRegisterFollowsRemoval)
{
    exec("insert into b0002 (kod,snaz) values ('0000002','Одиночка')");
    exec("insert into b0002 (kod,snaz) values ('0000003','Без записи')");
    // The spisokkr rows place the three enterprises in region 46, the one shown() queries.
    exec("insert into spisokkr (kodp,ngdu) values ('0000001','46')");
    exec("insert into spisokkr (kodp,ngdu) values ('0000002','46')");
    exec("insert into spisokkr (kodp,ngdu) values ('0000003','46')");
    // 0000002 gets an entry and 0000003 stays without one, so each should appear under just one of
    // the two narrower filters.
    WriteEntry553(*DM, QStringLiteral("0000002"), entry(QStringLiteral("000001")));
    EXPECT_EQ(shown(Mode553, ERegisterFilter::All),
              (QStringList{QStringLiteral("0000001"), QStringLiteral("0000002"), QStringLiteral("0000003")}));
    EXPECT_EQ(shown(Mode553, ERegisterFilter::Registered), (QStringList{QStringLiteral("0000001"), QStringLiteral("0000002")}));
    EXPECT_EQ(shown(Mode553, ERegisterFilter::NotRegistered),
              (QStringList{QStringLiteral("0000001"), QStringLiteral("0000003")}));
    ApplyRemoval553(*DM, QStringLiteral("0000002"), ERemovalAction::Remove,
                    {QString(), QDate(2024, 5, 1), QString(), QDate(2024, 5, 2), QStringLiteral("консервацией")});
    // The registration date still lies in the period, yet the removal takes 0000002 off the list.
    // 0000001 stays because of its units, not through an entry of its own.
    EXPECT_EQ(shown(Mode553, ERegisterFilter::Registered), QStringList{QStringLiteral("0000001")});
    ApplyRemoval553(*DM, QStringLiteral("0000002"), ERemovalAction::UndoRemoval, {});
    EXPECT_EQ(shown(Mode553, ERegisterFilter::Registered), (QStringList{QStringLiteral("0000001"), QStringLiteral("0000002")}));
    // In ModeAll the choice adds no condition, so the invalid dates passed here do no harm.
    EXPECT_TRUE(RegisterFilterCondition(ModeAll, ERegisterFilter::Registered, {}, {}).IsEmpty());
}

TEST_F(UnifiedRegisterTest, CertificateListsThePlacesOfObjectsSharingTheNumber)
{
    exec("insert into komdata (id,reg,nkom,padress,tel) values (7,'46','Департамент области','Москва','123')");
    // The reg value 7 ties this person to komdata row 7. The padding spaces must be gone from the
    // printed text.
    exec("insert into komdatad (id,kod,reg,dolj,fio) values (71,1,'7',' Начальник ',' Иванов И.И. ')");
    exec("insert into nu_attr (code,id) values ('0000001001',17)");
    exec("insert into nu_attr (code,id) values ('0000001001',15)");
    exec("insert into b0002 (kod,snaz,ownerid) values ('0000001003','Склад','0000001')");
    // These details are set on the enterprise, while the certificate is requested for its object
    // 0000001001, so they must be fetched through the owner.
    exec("update b0002 set regr='102',okpo='55',pnaz='АО Демо' where kod='0000001'");
    exec("update b0002 set oktmo='46000000' where kod='0000001001'");
    // Point 2 is inserted before point 1, so the expected order in the print has to come from
    // sorting, not from insertion.
    exec("insert into erenkoor (id,kodp,num,shirg,shirm,shirs,dolgg,dolgm,dolgs) values "
         "('k2','0000001001',2,55,46,0,37,38,0)");
    exec("insert into erenkoor (id,kodp,num,shirg,shirm,shirs,dolgg,dolgm,dolgs) values "
         "('k1','0000001001',1,55,45,18,37,37,3)");
    TEntry553 shared = entry(QStringLiteral("000012"));
    for (const char* kodp : {"0000001001", "0000001002", "0000001003"}) {
        // The last digit of the code gives each object its own place text under the shared number,
        // for example Участок '3' for 0000001003.
        shared.Dops = QStringLiteral("Участок '%1'").arg(QString::fromLatin1(kodp).right(1));
        WriteEntry553(*DM, QString::fromLatin1(kodp), shared);
    }
    const int committee = 7;
    int layout = 0;
    const QString text = CertificateParameters(*DM, QStringLiteral("0000001001"), QStringLiteral("46"), &committee, layout);
    EXPECT_TRUE(text.startsWith(QStringLiteral("dolj=Начальник~fio=Иванов И.И.~tk=ДЕПАРТАМЕНТ ОБЛАСТИ~atk=Москва~ttk=123"
                                               "~yur=АО Демо~inn=7701000001~ogrn=102~okpo=55~kato=II~obj=")))
        << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("~regn=86-0186-000012-П~typo=площадной~mesto=")));
    // Seven is the length of "~mesto=". Everything after it is taken, so the places have to be the
    // last parameter.
    const QString places = text.mid(text.indexOf(QStringLiteral("~mesto=")) + 7);
    // A blank line separates the places. Parts without data are dropped together with their
    // semicolon, so the second and third objects show just their text.
    EXPECT_EQ(places.split(QStringLiteral("\r\n\r\n")),
              (QStringList{QStringLiteral("Участок '1'; ОКТМО: 46000000; Координаты: 1) 55°45'18'' с.ш. 37°37'3'' в.д. "
                                          "2) 55°46'0'' с.ш. 37°38'0'' в.д."),
                           QStringLiteral("Участок '2'"), QStringLiteral("Участок '3'")}));

    // without an entry: the blank-form registration, no number, kind or places; no committee
    layout = 2;
    // The layout starts at 2 to prove that the call overwrites it with 0.
    const QString blank = CertificateParameters(*DM, QStringLiteral("0000009"), QStringLiteral("46"), nullptr, layout);
    EXPECT_EQ(layout, 0);
    EXPECT_EQ(blank, QStringLiteral("fio=~yur=~inn=~ogrn=~okpo=~obj=~davv="));
    EXPECT_EQ(CertificateTemplate(layout), QStringLiteral("s553b.jdbr"));
}

TEST_F(UnifiedRegisterTest, CommitteesOfTheLongestRegionCodeAndTheExtract)
{
    exec("insert into komdatar (id,rn) values (1,'46')");
    exec("insert into komdatar (id,rn) values (2,'4620')");
    exec("insert into komdatar (id,rn) values (3,'4620')");
    // Both 46 and 4620 are prefixes of 46203; the longer one wins, and both of its committees are
    // returned.
    const TCommittees found = FindCommittees(*DM, QStringLiteral("46203"));
    EXPECT_EQ(found.Rn, QStringLiteral("4620"));
    EXPECT_EQ(found.Ids, (QList<int>{2, 3}));
    EXPECT_EQ(FindCommittees(*DM, QStringLiteral("46")).Ids, QList<int>{1});

    exec("insert into komdata (id,reg,nkom) values (8,'46',' Департамент ')");
    exec("update b0002 set pnaz='АО Демо',okoh1='20.14',okveds='20.15' where kod='0000001'");
    WriteEntry553(*DM, QStringLiteral("0000001002"), entry(QStringLiteral("000003")));
    // The committee name is trimmed but keeps its case, unlike the capitals on the certificate.
    // The two activity codes are joined with a semicolon, and the date is the one passed in, with
    // the month in words.
    EXPECT_EQ(Extract553Parameters(*DM, QStringLiteral("0000001002"), QStringLiteral("46"), QDate(2024, 3, 5)),
              QStringLiteral("nkom1=Департамент~nameu=АО Демо~inn=7701000001~okved=20.14;20.15~dat=5 марта 2024"));
    EXPECT_EQ(Extract553Rows(*DM, QStringLiteral("0000001002")),
              (QList<QStringList>{{QString(), QStringLiteral("выбросы вредных веществ в атмосферный воздух; хранение отходов "
                                                             "производства"),
                                   QString(), QString(), QStringLiteral("86-0186-000003-П")}}));
}

}   // namespace
