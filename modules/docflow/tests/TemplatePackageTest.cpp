// The templates' package: its index byte for byte, a second export replacing the first, an import
// into the source changing nothing, and a template of a known ID in another section added.

#include "modules/docflow/tests/DocflowFixture.h"

#include "modules/docflow/core/TemplatePackage.h"

#include "platform/text/Encoding.h"

#include <QDir>
#include <QFile>

namespace paperflow {
namespace {

class TemplatePackageTest : public DocflowFixture
{
protected:
    void SetUp() override
    {
        DocflowFixture::SetUp();
        DataModuleDocs->ExecSql(QStringLiteral("delete from DOCS_TEMPLATES"));
        DM->ExecSql(QStringLiteral("delete from EXPERT_BOOKNARKS"));
        DataModuleDocs->ExecSql(QStringLiteral("insert into DOCS_TEMPLATES (ID, KIND, MARK, DESCRIPTION) values (1, 2, 1, 'Письмо')"));
        DM->ExecSql(QStringLiteral("insert into EXPERT_BOOKNARKS (ID, SELECT_TEXT) values ('PAPERFLOW_X', 'select 1 from RDB$DATABASE')"));
    }
    static QString Rows()
    {
        QStringList rows;
        for (const QVariantList& row : DataModuleDocs->GetRows(QStringLiteral("select ID, KIND, MARK, DESCRIPTION from DOCS_TEMPLATES order by ID, KIND")))
            rows << row.value(0).toString() + QLatin1Char('/') + row.value(1).toString() + QLatin1Char('/') + row.value(2).toString() +
                        QLatin1Char('/') + row.value(3).toString();
        for (const QVariantList& row : DM->GetRows(QStringLiteral("select ID, SELECT_TEXT from EXPERT_BOOKNARKS order by ID")))
            rows << row.value(0).toString() + QLatin1Char('/') + row.value(1).toString();
        return rows.join(QLatin1Char(';'));
    }
    static void NoStep(const QString&, int) {}

    QTemporaryDir folder;
};

TEST_F(TemplatePackageTest, TheIndexHoldsItsFourteenLines)
{
    const QString file = folder.filePath(QStringLiteral("TableList.inf"));
    ASSERT_TRUE(TemplatePackageIndex(2024).SaveToFile(file));
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(),
              ToWin1251(QStringLiteral("Caption=Шаблоны документов блока \"Документооборот\"\r\nLabel=0\r\nCode=951\r\n"
                                       "Program=tarvik\r\nVersion=5.9\r\nREG=\r\nKODP=\r\nUPDATE1=1,ID\r\nUPDATE2=1,ID\r\n"
                                       "YEAR=2024\r\nYEAR_=2024\r\nTable1=EXPERT_BOOKNARKS.xml\r\nTable2=DOCS_TEMPLATES.xml\r\n"
                                       "Tables=2\r\n")));
}

TEST_F(TemplatePackageTest, ASecondExportReplacesThePackageAndAnImportIntoTheSourceChangesNothing)
{
    const QString package = ExportTemplatePackage(*DM, *DataModuleDocs, folder.path(), 2024, NoStep);
    DataModuleDocs->ExecSql(QStringLiteral("update DOCS_TEMPLATES set DESCRIPTION = 'Письмо 2'"));
    EXPECT_EQ(ExportTemplatePackage(*DM, *DataModuleDocs, folder.path(), 2024, NoStep), package);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{TemplatePackageName});   // the packets are gone
    const QString before = Rows();
    ImportTemplatePackage(*DM, *DataModuleDocs, package, folder.path(), NoStep);
    EXPECT_EQ(Rows(), before);
    EXPECT_TRUE(before.contains(QStringLiteral("Письмо 2")));
}

TEST_F(TemplatePackageTest, ATemplateOfAKnownIdInAnotherSectionIsAdded)
{
    const QString package = ExportTemplatePackage(*DM, *DataModuleDocs, folder.path(), 2024, NoStep);
    DataModuleDocs->ExecSql(QStringLiteral("update DOCS_TEMPLATES set KIND = 3, DESCRIPTION = 'Своё'"));
    DM->ExecSql(QStringLiteral("update EXPERT_BOOKNARKS set SELECT_TEXT = 'старый'"));
    ImportTemplatePackage(*DM, *DataModuleDocs, package, folder.path(), NoStep);
    EXPECT_EQ(Rows(), QStringLiteral("1/2/1/Письмо;1/3/1/Своё;PAPERFLOW_X/select 1 from RDB$DATABASE"));
}

}   // namespace
}   // namespace paperflow
