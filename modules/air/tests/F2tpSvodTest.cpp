// The consolidated 2-TP (air): the subdivisions browser, the list of subdivisions' forms and the
// sum of the picked ones.

#include "F2tpFixture.h"

#include "modules/air/ui/F2tpForm.h"
#include "modules/air/ui/F2tpFormsWnd.h"
#include "modules/air/ui/F2tpSvod.h"
#include "modules/air/ui/PrZVForm.h"
#include "modules/air/ui/Sved2tp.h"

#include "platform/host/Library.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QPlainTextEdit>
#include <QScopeGuard>

namespace {

const QString Workshop = QStringLiteral("0000077001");
const QString SecondWorkshop = QStringLiteral("0000077002");

class F2tpSvodTest : public F2tpFixture
{
protected:
    void SetUp() override
    {
        F2tpFixture::SetUp();
        for (const QString& code : {Workshop, SecondWorkshop}) {
            DM->ExecSQL(QStringLiteral("update or insert into B0002 (KOD, PNAZ, SNAZ, OWNERID) values (:K, :P, :S, "
                                       "'0000077') matching (KOD)"),
                        {code, QStringLiteral("Цех ") + code.right(1), QStringLiteral("Цех ") + code.right(1)});
            DM->ExecSQL(QStringLiteral("update or insert into SPISOKKR (KODP, NGDU) values (:K, '50') matching (KODP, NGDU)"),
                        {code});
        }
    }
    // A form of the enterprise whose row 101 emits Emitted; a consistent one passes its checks.
    static void FormOf(const QString& code, double emitted, bool consistent = true)
    {
        const QString own = CurKODP;
        CurKODP = code;
        ZeroForm();
        SetValue("F2TPR1", 101, "C7", emitted);
        if (consistent) {
            SetValue("F2TPR1", 101, "C2", emitted);
            SetValue("F2TPR1", 101, "C3", emitted);
            SetValue("F2TPR3", 301, "C4", emitted);
        }
        CurKODP = own;
    }
};

TEST_F(F2tpSvodTest, BrowserShowsTheConsolidatedFormOfAParentAndTheEntryWindowOfALeaf)
{
    FormOf(Workshop, 2);
    FormOf(SecondWorkshop, 3);
    dm2.reset();
    TSved2tpForm browser;
    auto* consolidated = qobject_cast<TSvodForm*>(browser.DockedForm());
    ASSERT_NE(consolidated, nullptr);
    EXPECT_EQ(consolidated->CountLabel->text(), QStringLiteral("Количество организаций - 2"));
    consolidated->Query1->First();
    EXPECT_DOUBLE_EQ(consolidated->Query1->FieldByName(QStringLiteral("C7"))->AsFloat(), 5);

    browser.PodrActExecute();
    EXPECT_EQ(CurKODP, Workshop);
    auto* entry = qobject_cast<TF2tpForm*>(browser.DockedForm());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(qobject_cast<TSvodForm*>(entry), nullptr);
    EXPECT_FALSE(entry->Panel3->isVisibleTo(entry));

    browser.kvDataSet->Next();   // the second workshop keeps the same entry window
    EXPECT_EQ(CurKODP, SecondWorkshop);
    EXPECT_EQ(browser.DockedForm(), entry);
    EXPECT_DOUBLE_EQ(Value(DM2->R1Table, 101, "C7"), 3);
}

TEST_F(F2tpSvodTest, OrganisationsEmittingThePollutantOfAConsolidatedRow)
{
    FormOf(Workshop, 2);
    FormOf(SecondWorkshop, 3);
    const QString own = CurKODP;
    CurKODP = SecondWorkshop;
    SetSection2Row(204, 303, 1.25);
    CurKODP = own;
    TSvodForm consolidated;
    ASSERT_TRUE(consolidated.Query2->Locate(QStringLiteral("C1"), 303, {}));
    EXPECT_EQ(consolidated.Query2->FieldByName(QStringLiteral("CA"))->AsInteger(), 204);
    consolidated.PageControl1->setCurrentIndex(1);
    consolidated.UpdateActions();
    ASSERT_TRUE(consolidated.PrZVAct->isEnabled());
    consolidated.PrZVAct->trigger();
    ASSERT_NE(consolidated.PrZVForm, nullptr);
    EXPECT_EQ(consolidated.PrZVForm->CodeEdit->text(), QStringLiteral("303"));
    EXPECT_EQ(consolidated.PrZVForm->CountLabel->text(), QStringLiteral("Количество организаций - 1"));
    consolidated.Query2->First();   // the window follows the row: code 703 is emitted by none
    EXPECT_EQ(consolidated.PrZVForm->CountLabel->text(), QStringLiteral("Количество организаций - 0"));
}

TEST_F(F2tpSvodTest, SumWithoutPicksAsksForThem)
{
    FormOf(Workshop, 2);
    TF2tpFormsWnd list(nullptr, FormEnterprise);
    EXPECT_EQ(list.spisok->RecordCount(), 1);
    QString box;
    OnMessageBox(box);
    list.SummAllActExecute();
    EXPECT_EQ(box, QStringLiteral("Необходимо отметить отчеты для суммации"));
}

// The viewer of general information is called for the subdivision of the list row.
TEST_F(F2tpSvodTest, GeneralInformationShowsTheSubdivisionOfTheRow)
{
    LinkModuleFolder(folder.path(), {QStringLiteral("basicinfo.so")});
    // Kept loaded, so that the stand-in's record outlives the call.
    const LibraryHandle recording = LoadLibraryFile(folder.filePath(QStringLiteral("basicinfo.so")));
    ASSERT_NE(recording, nullptr);
    const auto freeRecording = qScopeGuard([recording] { FreeLibraryHandle(recording); });
    LibraryFunction<void (*)()>(recording, "ClearRecordedCalls")();
    FormOf(Workshop, 2);
    TF2tpFormsWnd list(nullptr, FormEnterprise);
    ASSERT_TRUE(list.spisok->Locate(QStringLiteral("KODP"), Workshop, {}));
    list.ShowCommonInfoAct->trigger();
    const QString calls = QString::fromUtf8(LibraryFunction<const char* (*)()>(recording, "RecordedCalls")());
    EXPECT_TRUE(calls.contains(QStringLiteral("|") + Workshop + QStringLiteral("|"))) << qPrintable(calls);
    EXPECT_FALSE(calls.contains(QStringLiteral("|") + FormEnterprise + QStringLiteral("|"))) << qPrintable(calls);
}

// A subdivision whose form fails its check cannot be picked; the sum covers the picked ones only,
// whatever an earlier sum of this connection picked.
TEST_F(F2tpSvodTest, SumCoversThePickedFormsThatPassTheirCheck)
{
    FormOf(Workshop, 2);
    FormOf(SecondWorkshop, 3, false);
    DM->ExecSQL(QStringLiteral("update B0002 set INN = '1', OKPO = '1', OKOH1 = '1', ADRI = 'г. Северск' where KOD "
                               "starting '0000077'"));
    TF2tpFormsWnd list(nullptr, FormEnterprise);
    list.CheckActExecute();
    EXPECT_EQ(list.Failed, QStringList{SecondWorkshop});
    EXPECT_EQ(list.Picked, QStringList{Workshop});
    EXPECT_EQ(list.SelectAllAct->text(), QStringLiteral("Исключить все"));
    ASSERT_TRUE(list.spisok->Locate(QStringLiteral("KODP"), SecondWorkshop, {}));
    list.SelectOneActExecute();   // a failed form stays unpicked
    EXPECT_EQ(list.Picked, QStringList{Workshop});
    EXPECT_FALSE(list.ErrorsMemo->toPlainText().isEmpty());

    // What an earlier sum of this connection picked does not count.
    DM->ExecSQL(QStringLiteral("insert into TMPSPISOK (KODP) values ('0000077002')"));
    TSum2tpForm sum(nullptr, list.Picked);
    sum.Query1->First();
    EXPECT_DOUBLE_EQ(sum.Query1->FieldByName(QStringLiteral("C7"))->AsFloat(), 2);
    EXPECT_EQ(sum.CountLabel->text(), QStringLiteral("Количество организаций - 1"));
    EXPECT_FALSE(sum.NewYearAct->isVisible());
}

}   // namespace
