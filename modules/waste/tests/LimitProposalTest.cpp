// Limit proposals from workbooks: reading the form by the stored rules, finding the nature user,
// writing a proposal of an unknown nature user, and taking back a failed upload. The tests read the
// workbooks kept in data/; this file writes them (and checks the kept ones are what it writes):
//   VESTRA_WRITE_SAMPLES=1 QT_QPA_PLATFORM=offscreen build/bin/limit_imports_tests --gtest_filter='LimitProposalSample*'
//   build/bin/limit_imports_tests --gtest_filter='*Proposal*'

#include "MessageBoxWatch.h"
#include "WasteFixture.h"

#include "modules/waste/core/imports/LimitProposal.h"
#include "modules/waste/ui/imports/ExcelLoadPLWnd.h"

#include "shared/data/kvMemoryData.h"
#include "shared/grids/KVGrid.h"

#include "platform/sheet/Workbook.h"
#include "platform/sheet/XlsxWriter.h"
#include "platform/testing/TestPaths.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

const QString Inn = QStringLiteral("7705000005");

// The kept workbooks: the proposal form, and one whose A6 does not read "ИНН".
const char* const SampleName = "limit-proposal.xlsx";
const char* const NotAFormName = "limit-proposal-not-a-form.xlsx";

QString Sample(const char* name = SampleName)
{
    return SourcePath(QStringLiteral("modules/waste/tests/data/") + QLatin1String(name));
}

// The proposal form: the card on the first sheet, the wastes on the second from row 9, ending at
// the row "ИТОГО" after it.
void WriteSample(const QString& fileName, const QString& innLabel)
{
    TXlsxWriter book(fileName);
    book.AddSheet(QStringLiteral("Сведения"));
    book.WriteText(3, 2, QStringLiteral("ООО \"Вектор\""));
    book.WriteText(5, 3, QStringLiteral("Общество с ограниченной ответственностью \"Вектор\""));
    book.WriteText(6, 1, innLabel);
    book.WriteText(6, 2, Inn);
    book.WriteText(7, 2, QStringLiteral("770501001"));
    book.WriteNumber(10, 2, 2024);
    book.WriteNumber(11, 2, 2028);
    book.WriteText(13, 2, QStringLiteral("Иванов И.И."));
    book.AddSheet(QStringLiteral("Отходы"));
    const auto waste = [&book](int row, const QStringList& cells) {
        for (int column = 0; column < cells.size(); ++column)
            if (!cells[column].isEmpty())
                book.WriteText(row, column + 1, cells[column]);
    };
    //         A    B          C              D  E  F    G       H        I  J        K    L    M          N     O    P
    waste(9, {"1", "ИТОГО", "40211001624", "", "", "4", "12,5", "ООО Сбор", "", "77-001", "1,25", "", "Полигон", "12", "3"});
    waste(10, {"2", "Ветошь", ""});
    waste(11, {"3", "Опилки", "30522003215", "Опилки натуральной чистой древесины", "30522003215", "", "0", "", "", "", "", "2",
               "Склад", "А1", "", "4"});
    waste(12, {"", " итого "});
    waste(13, {"4", "Лишнее", "99"});
    book.Close();
}

// Every sheet's name and the text of every cell in its used area.
QStringList SheetTexts(const QString& fileName)
{
    TWorkbook book;
    book.Open(fileName);
    QStringList texts;
    for (int number = 1; number <= book.SheetCount(); ++number) {
        const TWorksheet& sheet = book.Worksheets(number);
        texts << sheet.Name();
        for (int row = 1; row <= sheet.LastRow(); ++row)
            for (int column = 1; column <= sheet.LastColumn(); ++column)
                if (!sheet.Cell(row, column).IsEmpty())
                    texts << QStringLiteral("%1,%2=%3").arg(row).arg(column).arg(sheet.CellText(row, column));
    }
    return texts;
}

TEST(LimitProposalSample, TheKeptWorkbooksAreTheOnesWrittenHere)
{
    const std::pair<const char*, QString> samples[] = {{SampleName, QStringLiteral("ИНН")}, {NotAFormName, QStringLiteral("ОКПО")}};
    if (!qEnvironmentVariableIsEmpty("VESTRA_WRITE_SAMPLES")) {
        for (const auto& [name, label] : samples)
            WriteSample(Sample(name), label);
        return;
    }
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const auto& [name, label] : samples) {
        const QString written = folder.filePath(QLatin1String(name));
        WriteSample(written, label);
        EXPECT_EQ(SheetTexts(Sample(name)), SheetTexts(written)) << name;
    }
}

class LimitProposalTest : public WasteFixture
{
public:
    void SetUp() override { UseHeadEnterprise(); }
    void TearDown() override { FreeDataModule(); }

    static TProposal Read(const QString& fileName, int expected = ProposalRead)
    {
        TWorkbook book;
        book.Open(fileName);
        TProposal proposal;
        EXPECT_EQ(ReadProposal(book, ProposalRules(), proposal), expected);
        return proposal;
    }

    static QString Value(const char* sql, const QVariantList& params = {})
    {
        return DM->GetSqlValue(QString::fromUtf8(sql), params);
    }
};

TEST_F(LimitProposalTest, TheFormIsReadByItsRules)
{
    const TProposal proposal = Read(Sample());
    // XLS_ROW 3 and XLS_COL 5: column C of row 5
    EXPECT_EQ(proposal.Fields.value(2), QStringLiteral("Общество с ограниченной ответственностью \"Вектор\""));
    EXPECT_EQ(proposal.Fields.value(3), Inn);
    EXPECT_EQ(proposal.Fields.value(31), "2024");
    // row 9 is read although it says "ИТОГО"; a row without a code is passed over
    ASSERT_EQ(proposal.Wastes.size(), 2u);
    EXPECT_EQ(proposal.Wastes[0].Nktv, "ИТОГО");
    EXPECT_EQ(proposal.Wastes[0].KlOp, "4");
    EXPECT_EQ(proposal.Wastes[0].YearObr, 12.5);
    EXPECT_EQ(proposal.Wastes[0].KotExt, 1.25);
    EXPECT_EQ(proposal.Wastes[1].Ktv, "30522003215");
    EXPECT_EQ(proposal.Wastes[1].StInt, 4);

    Read(Sample(NotAFormName), ProposalUnknown);
    EXPECT_TRUE(ProposalReadMessage(ProposalUnknown).startsWith(QStringLiteral("Загружаемый файл не опознан как предложения по лимиту.\n")));
    TWorkbook book;
    book.Open(Sample());
    TProposal proposal2;
    EXPECT_EQ(ReadProposal(book, {}, proposal2), ProposalNoRules);
}

TEST_F(LimitProposalTest, CandidatesPutTheCodeOfTheInnFirst)
{
    for (const char* sql : {"insert into B0002 (KOD, SNAZ, INN) values ('0000771', 'Филиал 1', '7706000006')",
                            "insert into B0002 (KOD, SNAZ, INN) values ('7706000006', 'Головное', '7706000006')",
                            "insert into B0002 (KOD, SNAZ, INN) values ('0000772', 'Филиал 2', '7706000006')"})
        DM->ExecSql(QString::fromUtf8(sql));
    const QStringList candidates = ProposalCandidates(QStringLiteral(" 7706000006 "));
    ASSERT_EQ(candidates.size(), 3);
    EXPECT_EQ(candidates[0], QStringLiteral("7706000006 Головное ИНН: 7706000006"));
    EXPECT_TRUE(ProposalCandidates(QString()).isEmpty());
}

TEST_F(LimitProposalTest, AnUnknownNatureUserIsCreatedWithItsWastesAndProject)
{
    const TProposal proposal = Read(Sample());
    std::vector<TProposalWaste> wastes = proposal.Wastes;
    const auto rules = ProposalRules();
    TProposalUpload upload(proposal, rules, QString(), WS.Region);
    upload.Accepted = {2};
    ASSERT_TRUE(upload.Run(wastes)) << upload.Errors.join('\n').toStdString();
    EXPECT_EQ(WS.Kodp, Inn);
    EXPECT_EQ(Value("select PNAZ || '|' || coalesce(SNAZ, '-') from B0002 where KOD = ?", {Inn}),
              QStringLiteral("Общество с ограниченной ответственностью \"Вектор\"|-"));
    EXPECT_EQ(Value("select count(*) from SPISOKKR where KODP = ? and NGDU = '46'", {Inn}), "1");
    EXPECT_EQ(Value("select count(*) from RIZOZUR_UVURE where TASK = '6001' and WID = ?", {Inn}), "1");
    EXPECT_EQ(Value("select count(*) from KLOTX where KODP = ?", {Inn}), "2");
    EXPECT_EQ(Value("select YEAR_ || '-' || GOD_END from LIM_TIT where ID = ?", {upload.Project}), "2024-2028");
    EXPECT_EQ(Value("select count(*) from LIMIT_PHSV where ID_LIMIT = ?", {upload.Project}), "2");
    // the waste of standard 0 has no calculation; the disposal objects keep a numeric number only
    EXPECT_EQ(Value("select count(*) from WASTE_CALCRESULT where ID_LIMIT = ? and N3 = 12.5", {upload.Project}), "1");
    EXPECT_EQ(Value("select count(*) from WASTE_CALCRESULT where ID_LIMIT = ?", {upload.Project}), "1");
    EXPECT_EQ(Value("select list(coalesce(NOB, '-')) from (select NOB from POLIGONS where KODP = ? order by NAME)", {Inn}), "12,-");
    EXPECT_EQ(Value("select count(*) from WASTE_PURPOSES p join WASTE_SUPPLIERS s on s.ID = p.IDM "
                    "where s.ID_LIMIT = ? and p.KCP = 4 and p.KOLOTX = 1.25",
                    {upload.Project}),
              "1");

    // a proposal without wastes creates no project and succeeds
    TProposal empty = proposal;
    empty.Wastes.clear();
    std::vector<TProposalWaste> none;
    TProposalUpload nothing(empty, rules, Inn, WS.Region);
    EXPECT_TRUE(nothing.Run(none));
    EXPECT_TRUE(nothing.Project.isEmpty());
}

TEST_F(LimitProposalTest, ClearTakesBackEveryRowOfAFailedUpload)
{
    TProposal proposal = Read(Sample());
    proposal.Wastes[1].Ktv = QString(30, QLatin1Char('9'));   // longer than the waste code column
    std::vector<TProposalWaste> wastes = proposal.Wastes;
    const auto rules = ProposalRules();
    TProposalUpload upload(proposal, rules, QStringLiteral("0000002"), WS.Region);
    EXPECT_FALSE(upload.Run(wastes));
    EXPECT_EQ(upload.Errors, QStringList{QStringLiteral("Ошибка загрузки в таблицу KLOTX, отход ") + proposal.Wastes[1].Ktv +
                                         QStringLiteral(" Опилки")});
    EXPECT_EQ(Value("select count(*) from KLOTX where PRIM starting 'Загружен из' and KODP = '0000002'"), "1");
    upload.Clear();
    EXPECT_EQ(Value("select count(*) from KLOTX where PRIM starting 'Загружен из' and KODP = '0000002'"), "0");
    EXPECT_EQ(Value("select count(*) from B1001OT where ID1 = ?", {wastes[0].IdWaste}), "0");
}

// The window on a database of its own: the nature user of the sample is unknown there.
class ProposalWindowTest : public LimitProposalTest
{
};

TEST_F(ProposalWindowTest, ReadsTheFormUploadsAndRepeatsAFailedUpload)
{
    TExcelLoadPLWnd window;
    window.resize(1000, 700);
    window.show();
    window.FileEdit->setText(Sample(NotAFormName));
    {
        MessageBoxWatch boxes;
        window.OpenExelFileAct->trigger();
        ASSERT_EQ(boxes.Boxes.size(), 1);
        EXPECT_TRUE(boxes.Boxes[0].startsWith(QStringLiteral("Предупреждение...|Загружаемый файл не опознан")));
        EXPECT_TRUE(window.Progress->isHidden());
    }

    window.FileEdit->setText(Sample());
    window.OpenExelFileAct->trigger();
    EXPECT_EQ(window.Edits.value(2)->text(), QStringLiteral("Общество с ограниченной ответственностью \"Вектор\""));
    EXPECT_EQ(window.KodLabel->text(), QStringLiteral("Предприятие в базе отсутствует"));
    EXPECT_EQ(window.Progress->value(), 9 + 2);   // the fields the rules fill and the two wastes
    // the current waste's names in full below the grid, whose two name columns share the room left
    window.Pages->setCurrentIndex(2);
    window.WasteDB->Next();
    EXPECT_EQ(window.WasteNames[0]->text(), QStringLiteral("Опилки"));
    EXPECT_EQ(window.WasteNames[1]->text(), QStringLiteral("Опилки натуральной чистой древесины"));
    // (the first of them also takes the grid lines' pixels)
    EXPECT_LE(std::abs(window.WasteGrid->ColumnWidth(1) - window.WasteGrid->ColumnWidth(3)), 6);
    EXPECT_GT(window.WasteGrid->ColumnWidth(1), 250);

    // the counterpart of the first waste's contract is refused: the upload stops in its last step
    DM->ExecSql(QStringLiteral("alter table INVDOG add constraint TEST_NO_COUNTERPART check (NAIP is distinct from 'ООО Сбор')"));
    window.Accept.value(2)->setChecked(true);
    ASSERT_TRUE(window.UploadInfoAct->isEnabled());
    window.UploadInfoAct->trigger();
    EXPECT_EQ(window.Pages->currentWidget(), window.ErrorsPage);
    EXPECT_TRUE(window.ErrorList->toPlainText().startsWith(QStringLiteral("Ошибка загрузки в таблицу INVDOG, отход 40211001624 ИТОГО")))
        << qPrintable(window.ErrorList->toPlainText());
    EXPECT_TRUE(window.Result);   // the project's wastes were written, in part
    EXPECT_FALSE(window.UploadInfoAct->isEnabled());
    EXPECT_EQ(Value("select count(*) from KLOTX where KODP = ?", {Inn}), "2");

    // "Очистить" takes the wastes and the project back; the nature user made stays and is not made twice
    window.ClearAct->trigger();
    DM->ExecSql(QStringLiteral("alter table INVDOG drop constraint TEST_NO_COUNTERPART"));
    EXPECT_EQ(Value("select count(*) from KLOTX where KODP = ?", {Inn}), "0");
    ASSERT_TRUE(window.UploadInfoAct->isEnabled());
    window.UploadInfoAct->trigger();
    EXPECT_EQ(window.result(), int(QDialog::Accepted)) << qPrintable(window.ErrorList->toPlainText());
    EXPECT_TRUE(window.Result);
    EXPECT_EQ(Value("select count(*) from KLOTX where KODP = ?", {Inn}), "2");
    EXPECT_EQ(Value("select count(*) from RIZOZUR_UVURE where TASK = '6001' and WID = ?", {Inn}), "1");
    EXPECT_EQ(WS.Kodp, Inn);
}

TEST_F(ProposalWindowTest, CancelAfterAFailedUploadAnswersFalse)
{
    DM->ExecSql(QStringLiteral("alter table INVDOG add constraint TEST_NO_COUNTERPART check (NAIP is distinct from 'ООО Сбор')"));
    DM->ExecSql(QStringLiteral("insert into B0002 (KOD, SNAZ, INN) values ('0000773', 'Вектор-3', '7705000005')"));
    TExcelLoadPLWnd window;
    window.FileEdit->setText(Sample());
    window.OpenExelFileAct->trigger();
    for (QAction* candidate : window.Candidates->actions())
        if (candidate->text().startsWith(QStringLiteral("0000773")))
            candidate->trigger();
    ASSERT_EQ(window.OpenCode, QStringLiteral("0000773"));
    window.UploadInfoAct->trigger();
    DM->ExecSql(QStringLiteral("alter table INVDOG drop constraint TEST_NO_COUNTERPART"));
    ASSERT_TRUE(window.Result);
    window.CancelAct->trigger();
    EXPECT_FALSE(window.Result);
}

// The nature users an INN names: the upload waits for a choice, and one whose waste list is not
// empty is warned of and cannot be uploaded to.
class ProposalCandidatesWindowTest : public LimitProposalTest
{
};

TEST_F(ProposalCandidatesWindowTest, AChoiceIsNeededAndANatureUserWithWastesIsRefused)
{
    for (const char* sql : {"insert into B0002 (KOD, SNAZ, INN) values ('0000781', 'Вектор-1', '7705000005')",
                            "insert into B0002 (KOD, SNAZ, INN) values ('0000782', 'Вектор-2', '7705000005')",
                            "insert into KLOTX (ID, KODP, KOD, NAME) values (781, '0000781', '73310001724', 'Мусор')"})
        DM->ExecSql(QString::fromUtf8(sql));
    TExcelLoadPLWnd window;
    window.show();
    window.FileEdit->setText(Sample());
    window.OpenExelFileAct->trigger();
    EXPECT_EQ(window.KodLabel->text(), QStringLiteral("<= Выберите код предприятия"));
    ASSERT_EQ(window.Candidates->actions().size(), 2);
    EXPECT_TRUE(window.SelectKODAct->isVisible());
    {
        MessageBoxWatch boxes;
        window.UploadInfoAct->trigger();
        EXPECT_EQ(boxes.Boxes, QStringList{QStringLiteral("Предупреждение...|Необходимо выбрать предприятие к которому относятся "
                                                          "загружаемые данные")});
    }
    {
        MessageBoxWatch boxes;
        window.Candidates->actions().value(0)->trigger();
        ASSERT_EQ(boxes.Boxes.size(), 1);
        EXPECT_TRUE(boxes.Boxes[0].startsWith(QStringLiteral("Сообщение...|Справочник отходов по выбранному природопользователю")));
    }
    EXPECT_EQ(window.KodEdit->text(), QStringLiteral("0000781"));
    EXPECT_FALSE(window.UploadInfoAct->isVisible());
    window.Candidates->actions().value(1)->trigger();
    EXPECT_EQ(window.KodEdit->text(), QStringLiteral("0000782"));
    EXPECT_TRUE(window.UploadInfoAct->isVisible());
}

}   // namespace
