// Limit proposals from workbooks: reading the form by the stored rules, finding the nature user,
// writing a proposal of an unknown nature user, and taking back a failed upload.
//   build/bin/limit_imports_tests --gtest_filter='LimitProposal*'

#include "MessageBoxWatch.h"
#include "WasteFixture.h"

#include "modules/waste/core/imports/LimitProposal.h"
#include "modules/waste/ui/imports/ExcelLoadPLWnd.h"

#include "platform/sheet/Workbook.h"
#include "platform/sheet/XlsxWriter.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>

namespace {

const QString Inn = QStringLiteral("7705000005");

// The proposal form: the card on the first sheet, the wastes on the second from row 9, ending at
// the row "ИТОГО" after it.
QString WriteSample(const QString& fileName, const QString& innLabel = QStringLiteral("ИНН"))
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
    waste(11, {"3", "Опилки", "30522003215", "", "", "", "0", "", "", "", "", "2", "Склад", "А1", "", "4"});
    waste(12, {"", " итого "});
    waste(13, {"4", "Лишнее", "99"});
    book.Close();
    return fileName;
}

class LimitProposalTest : public WasteFixture
{
public:
    void SetUp() override
    {
        UseHeadEnterprise();
        ASSERT_TRUE(folder.isValid());
    }
    void TearDown() override { FreeDataModule(); }

    TProposal Read(const QString& fileName, int expected = ProposalRead)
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

    QTemporaryDir folder;
};

TEST_F(LimitProposalTest, TheFormIsReadByItsRules)
{
    const TProposal proposal = Read(WriteSample(folder.filePath("p.xlsx")));
    // XLS_ROW 3 and XLS_COL 5: column C of row 5
    EXPECT_EQ(proposal.Fields.value(2), QStringLiteral("Общество с ограниченной ответственностью \"Вектор\""));
    EXPECT_EQ(proposal.Fields.value(3), Inn);
    EXPECT_EQ(proposal.Fields.value(31), "2024");
    ASSERT_EQ(proposal.Wastes.size(), 2u);
    EXPECT_EQ(proposal.Wastes[0].Nktv, "ИТОГО");
    EXPECT_EQ(proposal.Wastes[0].KlOp, "4");
    EXPECT_EQ(proposal.Wastes[0].YearObr, 12.5);
    EXPECT_EQ(proposal.Wastes[0].KotExt, 1.25);
    EXPECT_EQ(proposal.Wastes[1].Ktv, "30522003215");
    EXPECT_EQ(proposal.Wastes[1].StInt, 4);

    Read(WriteSample(folder.filePath("other.xlsx"), QStringLiteral("ОКПО")), ProposalUnknown);
    EXPECT_TRUE(ProposalReadMessage(ProposalUnknown).startsWith(QStringLiteral("Загружаемый файл не опознан как предложения по лимиту.\n")));
    TWorkbook book;
    book.Open(folder.filePath("p.xlsx"));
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
    const TProposal proposal = Read(WriteSample(folder.filePath("p.xlsx")));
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
    TProposal proposal = Read(WriteSample(folder.filePath("p.xlsx")));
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

TEST_F(LimitProposalTest, TheWindowReadsTheFormAndUploadsTheAcceptedValues)
{
    TExcelLoadPLWnd window;
    window.FileEdit->setText(WriteSample(folder.filePath("other.xlsx"), QStringLiteral("ОКПО")));
    {
        MessageBoxWatch boxes;
        window.OpenExelFileAct->trigger();
        ASSERT_EQ(boxes.Boxes.size(), 1);
        EXPECT_TRUE(boxes.Boxes[0].startsWith(QStringLiteral("Предупреждение...|Загружаемый файл не опознан")));
    }

    const QString inn = QStringLiteral("7707000007");
    TXlsxWriter book(folder.filePath("w.xlsx"));
    book.AddSheet(QStringLiteral("Сведения"));
    book.WriteText(5, 3, QStringLiteral("ООО \"Окно\""));
    book.WriteText(6, 1, QStringLiteral("ИНН"));
    book.WriteText(6, 2, inn);
    book.AddSheet(QStringLiteral("Отходы"));
    book.Close();
    window.FileEdit->setText(folder.filePath("w.xlsx"));
    window.OpenExelFileAct->trigger();
    EXPECT_EQ(window.Edits.value(2)->text(), QStringLiteral("ООО \"Окно\""));
    EXPECT_EQ(window.KodLabel->text(), QStringLiteral("Предприятие в базе отсутствует"));
    ASSERT_TRUE(window.UploadInfoAct->isEnabled());
    // nothing accepted for an unknown nature user: the errors page
    window.UploadInfoAct->trigger();
    EXPECT_TRUE(window.ErrorList->toPlainText().startsWith(QStringLiteral("Природопользователь в базе не найден")));
    EXPECT_FALSE(window.UploadInfoAct->isEnabled());
    window.ClearAct->trigger();
    window.Accept.value(2)->setChecked(true);
    window.UploadInfoAct->trigger();
    EXPECT_EQ(Value("select PNAZ from B0002 where KOD = ?", {inn}), QStringLiteral("ООО \"Окно\""));
    // a proposal without wastes succeeds
    EXPECT_EQ(window.result(), int(QDialog::Accepted));
}

}   // namespace
