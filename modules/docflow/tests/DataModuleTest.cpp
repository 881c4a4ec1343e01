// The data modules over a test database and a document store: the enterprise's name, the journal
// row, and the names the database keeps beside the case's codes.

#include "modules/docflow/tests/DocflowFixture.h"

#include "modules/docflow/core/CardQueries.h"
#include "modules/docflow/core/DocumentHistory.h"

namespace paperflow {
namespace {

using DataModuleTest = DocflowFixture;

TEST_F(DataModuleTest, BothDatabasesOpenAndTheJournalRowCarriesTheModuleContext)
{
    EXPECT_EQ(PredprName, QStringLiteral("АО \"Демохимзавод\""));
    EXPECT_EQ(DataModuleDocs->GetSqlValue(QStringLiteral("select count(*) from DOCS_STORAGE")), QStringLiteral("0"));
    DM->WriteJournalRecord(QStringLiteral("Выгрузка шаблонов документов"), QStringLiteral("951"), QString(), QString(), 5);
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select PUSER || '|' || APPTYPE || '|' || ACTION_TYPE || '|' || KODP || '|' "
                                             "|| SNAZ || '|' || TASK from RIZOZUR_UVURE where NOTE = ?"),
                              {QStringLiteral("Выгрузка шаблонов документов")}),
              QStringLiteral("ivanov|1|5|0000001|АО \"Демохимзавод\"|951"));
    EXPECT_EQ(DM->CountChildFactories(QStringLiteral("0000001")), 1);
    EXPECT_EQ(DM->CountChildFactories(QStringLiteral("0000002")), 0);
}

TEST_F(DataModuleTest, CaseKeepsTheNamesOfItsActionAndPerson)
{
    DM->ExecSql(QStringLiteral("insert into DOCS_MAIN (ID, JOB_CODE, JOB_NAME, PERSON_CODE) values (1, 7, 'старое', '12')"));
    DM->ExecSql(QStringLiteral("insert into DOCS_MAIN (ID, JOB_CODE, JOB_NAME) values (2, 55, 'Своё имя отходов')"));
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select JOB_NAME || '|' || PERSON_NAME from DOCS_MAIN where ID = 1")),
              QStringLiteral("Проверка|Соколова И. П."));
    // a code without an action keeps the name its writer gave
    EXPECT_EQ(DM->GetSqlValue(QStringLiteral("select JOB_NAME from DOCS_MAIN where ID = 2")),
              QStringLiteral("Своё имя отходов"));
}

TEST_F(DataModuleTest, WithoutAStoreTheDocumentModuleStaysUnconnected)
{
    FreeDataModules();
    Paperflow.DocsDatabasePath.clear();
    CreateDataModules();
    EXPECT_FALSE(DataModuleDocs->MainDB.Connected());
    EXPECT_TRUE(DM->MainDB.Connected());
}

TEST_F(DataModuleTest, HistoryOfACaseAndOfAMaterial)
{
    DM->ExecSql(QStringLiteral("insert into DOCS_MAIN (ID, INNMB, BDATE) values (11, '101', '2024-03-05')"));
    DM->ExecSql(QStringLiteral("insert into DOCS_MAIN (ID, INNMB) values (12, '102')"));
    EXPECT_EQ(HistoryTitle(*DM, QStringLiteral("11")), QStringLiteral("История действий с документом № 101 от 05.03.2024"));
    EXPECT_EQ(HistoryTitle(*DM, QStringLiteral("12")), QStringLiteral("История действий с документом № "));
    EXPECT_EQ(HistoryTitle(*DM, QStringLiteral("777")), QString());   // a material

    EXPECT_EQ(ActionName(*DM, QString()), NotAssigned);
    const QString before = ActionName(*DM, QStringLiteral("55"));
    WriteHistory(*DM, QStringLiteral("11"), before, ActionName(*DM, QStringLiteral("7")));
    const QDate today = QDate::currentDate();
    const std::vector<QVariantList> rows =
        DM->GetRows(HistorySelectSql, {QStringLiteral("11"), QDate(today.year(), 1, 1), QDate(today.year(), 12, 31)});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].mid(2, 2), (QVariantList{NotAssigned, QStringLiteral("Проверка")}));
    EXPECT_TRUE(DM->GetRows(HistorySelectSql, {QStringLiteral("11"), QDate(2000, 1, 1), QDate(2000, 12, 31)}).empty());
}

TEST_F(DataModuleTest, AWasteLimitCaseSendsOnlyItsGivenFields)
{
    const QVariantMap fields{{QStringLiteral("ZNUM"), QStringLiteral("З-7")}, {QStringLiteral("INNMB"), QString()},
                             {QStringLiteral("PERSON_CODE"), 3}};
    const TCardStatement update = WasteLimitUpdate(5, [&](const QString& name) { return fields.value(name); });
    EXPECT_EQ(update.Sql, QStringLiteral("update WASTE_PMAIN set ZNUM = :ZNUM, TPERSON4 = (select NAME from EXPERT_PERSON "
                                         "where FKIND = 1 and ID = :TPERSON4) where ID = :ID"));
    EXPECT_EQ(update.Params, (QVariantList{QStringLiteral("З-7"), 3, 5}));
    DM->ExecSql(update.Sql, update.Params);   // the statement fits the tables
    EXPECT_TRUE(WasteLimitUpdate(5, [](const QString&) { return QVariant(); }).Sql.isEmpty());
}

TEST_F(DataModuleTest, NewStatusCodeFollowsTheHighest)
{
    EXPECT_EQ(NextStatusCode(*DM), 0);
    DM->ExecSql(QStringLiteral("insert into DOCS_ACTIONS (ID, NAME) values (0, 'Принят')"));
    DM->ExecSql(QStringLiteral("insert into DOCS_ACTIONS (ID, NAME) values (1, 'В работе')"));
    DM->ExecSql(QStringLiteral("insert into DOCS_ACTIONS (ID, NAME) values (2, 'Исполнен')"));
    DM->ExecSql(QStringLiteral("delete from DOCS_ACTIONS where ID = 1"));
    EXPECT_EQ(NextStatusCode(*DM), 3);
    EXPECT_EQ(StatusName(*DM, QStringLiteral("2")), QStringLiteral("Исполнен"));
    EXPECT_EQ(StatusName(*DM, QStringLiteral("1")), NotAssigned);
}

}   // namespace
}   // namespace paperflow
