// The substance's additional information window on a seeded database: the common list's mapped
// fields and the enterprise's own table with its parameter table, allowed values over their cell,
// the grid of two column sets, view mode, the source catalogue (a recording stand-in as catlib),
// the drawing page and the printed sheet; the library's refusal of an unknown table; and benzene
// of the demo database with the catalogue of the reference data.

#include "modules/viewers/ui/FormulaPicture.h"
#include "modules/viewers/ui/SubstInfoForm.h"

#include "shared/data/ModuleSettings.h"
#include "shared/forms/tests/ShellFixture.h"

#include "platform/db/testing/TestDatabases.h"
#include "platform/testing/PdfText.h"
#include "platform/text/Exception.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

using namespace viewers;

namespace {

class SubstInfo : public ShellFixture
{
protected:
    static void SetUpTestSuite()
    {
        ShellFixture::SetUpTestSuite();
        for (const char* text : {
                 "insert into KLNMDN (KOD, NAME) values (1, 'Справочник химика')",
                 "insert into KLNMDN (KOD, NAME) values (2, 'Вредные вещества в промышленности')",
                 "insert into KLSV (KOD, NAME, FORM, PLOTN, NMDPLOTN, STRUCG) values ('T1', 'Этанол', 'C2H6O', 789, 1, "
                 "'3,10,20' || ascii_char(13) || ascii_char(10) || '1,0,0,X' || ascii_char(13) || ascii_char(10) || '4')",
                 "insert into KLSVP (KODP, KOD, NAME, FORM) values ('0000001', 'T1', 'Этанол технический', 'C2H6O')",
                 "insert into NAMEPARAM (ID, N1, N2, N3, N4, NPAR, NAME) values (1, 1, 0, 0, 0, null, 'Общие сведения')",
                 "insert into NAMEPARAM (ID, N1, N2, N3, N4, NPAR, NAME, NAMEK) values (2, 1, 0, 1, 1, 901, 'Код вещества', 'Код')",
                 "insert into NAMEPARAM (ID, N1, N2, N3, N4, NPAR, NAME, NAMEK, EDIZM, NAME66) "
                 "values (3, 1, 0, 2, 1, 908, 'Плотность жидкости', 'Плотность', 'кг/м3', ' 3.1 Плотность')",
                 "insert into NAMEPARAM (ID, N1, N2, N3, N4, NPAR, NAME, NAMEK) values (4, 1, 0, 3, 1, 950, 'Без поля', 'Прочее')",
                 "insert into NAMEPARAM (ID, N1, N2, N3, N4, NPAR, NAME, NAMEK, ZNACH, NAME66) "
                 "values (5, 1, 0, 4, 1, 102, 'Класс опасности вещества', 'Класс', 'a;b;c', ' 4.2 Класс опасности')",
                 "insert into NAMEPARAM (ID, N1, N2, N3, N4, NPAR, NAME) values (6, 2, 0, 0, 0, -2, 'Структурная формула')",
                 "insert into NAMEPARAM (ID, N1, N2, N3, N4, NPAR, NAME) values (7, 3, 0, 0, 0, null, 'Растворимость')",
                 "insert into NAMEPARAM (ID, N1, N2, N3, N4, NPAR, NAME, NAMEK) values (8, 3, 0, 1, 1, 910, 'Растворимость в воде', 'В воде')",
                 "insert into NAMEPARAM (ID, N1, N2, N3, N4, NPAR, NAME, NAMEK) values (9, 3, 0, 1, 2, 911, 'Температура', 'при')",
                 "insert into NAMEPARAM (ID, N1, N2, N3, N4, NPAR, NAME) values (10, 4, 0, 0, 0, null, 'Пустая группа')",
                 "insert into NAMEPARAM (ID, NPAR, NAME, NAME66) values (11, -2, 'Структурная формула', ' 2.2 Структурная формула')",
             })
            db->Exec(QString::fromUtf8(text));
        db->Transaction().Commit();
    }
    void SetUp() override
    {
        ShellFixture::SetUp();
        QFile::link(BuildPath(QStringLiteral("bin/repcore.so")), folder.filePath(QStringLiteral("repcore.so")));
        QFile::link(BuildPath(QStringLiteral("bin/шаблоны")), folder.filePath(QStringLiteral("шаблоны")));
        installRecording(QStringLiteral(TEST_SOURCES), QStringLiteral("catlib.so"));
        ProgramPath = folder.path() + QLatin1Char('/');
        // Each test starts from the seeded substance.
        db->Exec(QStringLiteral("update KLSV set PLOTN = 789, NMDPLOTN = 1, TERASTV = null, STRUCG = '3,10,20' || "
                                "ascii_char(13) || ascii_char(10) || '1,0,0,X' || ascii_char(13) || ascii_char(10) || '4' "
                                "where KOD = 'T1'"));
        db->Exec(QStringLiteral("delete from KLSVPAR where KOD = 'T1'"));
        db->Exec(QStringLiteral("delete from KLSVPARP where KOD = 'T1'"));
        db->Transaction().Commit();
    }
    std::unique_ptr<TSubstInfoForm> open(const QString& table, const QString& key, bool editable = true)
    {
        auto form = std::make_unique<TSubstInfoForm>(
            TSubstInfoArgs{QStringLiteral("SYSDBA"), QString(), db->Path(), table, editable, ParseSubstanceKey(key)});
        form->resize(1000, 700);
        form->show();
        return form;
    }
    static QString value(const QString& select)
    {
        if (db->Transaction().InTransaction())
            db->Transaction().Commit();
        return db->FirstValue(select);
    }
    static void select(TSubstInfoForm& form, const QString& group)
    {
        form.Tree->setCurrentItem(form.Tree->findItems(group, Qt::MatchExactly | Qt::MatchRecursive).value(0));
    }
    static void edit(TSubstInfoForm& form, int row, int column, const QString& text)
    {
        form.Grid->setCurrentCell(row, column);
        form.Grid->item(row, column)->setText(text);
    }
};

TEST_F(SubstInfo, CommonListKeepsMappedFieldsInItsRowAndOthersInItsParameterTable)
{
    auto form = open(QStringLiteral("KLSV"), QStringLiteral("'T1'"));
    EXPECT_EQ(form->EditName->text(), QStringLiteral("Этанол"));
    EXPECT_EQ(form->EditForm->text(), QStringLiteral("C2H6O"));
    ASSERT_EQ(form->Tree->topLevelItemCount(), 4);
    EXPECT_EQ(form->Grid->columnCount(), 5);
    EXPECT_EQ(form->Grid->item(1, 3)->text(), QStringLiteral("789"));
    EXPECT_EQ(form->Grid->item(1, 4)->text(), QStringLiteral("1"));
    // The code is the key, 950 has no field: both read-only.
    EXPECT_FALSE(form->Grid->item(0, 3)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(form->Grid->item(2, 3)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(form->Grid->item(1, 3)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(form->Grid->item(1, 1)->flags() & Qt::ItemIsSelectable);

    edit(*form, 1, 3, QStringLiteral("790,5"));
    form->Grid->setCurrentCell(1, 4);   // moving on stores the value
    EXPECT_EQ(value(QStringLiteral("select PLOTN from KLSV where KOD='T1'")), QStringLiteral("790,5"));
    edit(*form, 1, 4, QStringLiteral("2"));
    form->SaveCellEdit();
    EXPECT_EQ(value(QStringLiteral("select NMDPLOTN from KLSV where KOD='T1'")), QStringLiteral("2"));
    edit(*form, 1, 3, QStringLiteral("много"));
    EXPECT_THROW(form->SaveCellEdit(), Exception);
    EXPECT_EQ(value(QStringLiteral("select PLOTN from KLSV where KOD='T1'")), QStringLiteral("790,5"));
}

TEST_F(SubstInfo, AllowedValuesDropDownOverTheirCellAndTheChoiceIsStored)
{
    auto form = open(QStringLiteral("KLSV"), QStringLiteral("'T1'"));
    form->Grid->setCurrentCell(3, 3);
    ASSERT_TRUE(form->ValueCombo->isVisible());
    EXPECT_EQ(form->ValueCombo->geometry(), form->Grid->visualItemRect(form->Grid->item(3, 3)));
    EXPECT_EQ(form->ValueCombo->count(), 3);
    EXPECT_EQ(form->ValueCombo->itemText(2), QStringLiteral("c"));
    EXPECT_EQ(form->MemoName->toPlainText(), QStringLiteral("Класс опасности вещества"));
    form->ValueCombo->setCurrentIndex(1);
    emit form->ValueCombo->activated(1);
    EXPECT_EQ(form->Grid->item(3, 3)->text(), QStringLiteral("b"));
    form->Grid->setCurrentCell(1, 3);
    EXPECT_FALSE(form->ValueCombo->isVisible());
    EXPECT_EQ(value(QStringLiteral("select VELPAR from KLSVPAR where KOD='T1' and PARID=102 and EI=0")), QStringLiteral("b"));
}

TEST_F(SubstInfo, SuffixTableReadsAndWritesItsParameterTableWithTheEnterprise)
{
    auto form = open(QStringLiteral("klsvp"), QStringLiteral("'T1';'0000001'"));
    EXPECT_EQ(form->EditName->text(), QStringLiteral("Этанол технический"));
    EXPECT_EQ(form->Grid->item(1, 3)->text(), QString());   // 908 too comes from KLSVPARP
    edit(*form, 1, 3, QStringLiteral("800"));
    edit(*form, 1, 4, QStringLiteral("1"));
    form->Grid->setCurrentCell(0, 3);
    EXPECT_EQ(value(QStringLiteral("select VELPAR || '|' || KNMD from KLSVPARP where KODP='0000001' and KOD='T1' and PARID=908")),
              QStringLiteral("800|1"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from KLSVPAR where KOD='T1' and PARID=908")), QStringLiteral("0"));
    // The enterprise's 901 is stored too.
    EXPECT_TRUE(form->Grid->item(0, 3)->flags() & Qt::ItemIsEditable);

    form.reset();
    auto again = open(QStringLiteral("KLSVP"), QStringLiteral("'T1';'0000001'"));
    EXPECT_EQ(again->Grid->item(1, 3)->text(), QStringLiteral("800"));
    EXPECT_THROW(open(QStringLiteral("KLSVX"), QStringLiteral("'T1'")), Exception);
    EXPECT_THROW(open(QStringLiteral("KLSV where 1=1 --"), QStringLiteral("'T1'")), Exception);
}

TEST_F(SubstInfo, TwoColumnSetsGiveEightColumnsAndAnEmptyGroupNoGrid)
{
    auto form = open(QStringLiteral("KLSV"), QStringLiteral("'T1'"));
    select(*form, QStringLiteral("Растворимость"));
    ASSERT_EQ(form->Grid->columnCount(), 8);
    EXPECT_EQ(form->Grid->horizontalHeaderItem(6)->text(), QStringLiteral("Значение"));
    EXPECT_EQ(form->Grid->horizontalHeaderItem(7)->text(), QStringLiteral("Источник"));
    EXPECT_EQ(form->Grid->item(0, 4)->text(), QStringLiteral("при"));
    edit(*form, 0, 6, QStringLiteral("25"));   // the second set's value
    form->Grid->setCurrentCell(0, 3);
    EXPECT_EQ(value(QStringLiteral("select TERASTV from KLSV where KOD='T1'")), QStringLiteral("25"));
    select(*form, QStringLiteral("Пустая группа"));
    EXPECT_TRUE(form->Grid->isHidden());
    EXPECT_TRUE(form->MemoName->toPlainText().isEmpty());
}

TEST_F(SubstInfo, ViewModeHasNoToolsNoEditingAndOnlyShowsTheSources)
{
    auto form = open(QStringLiteral("KLSV"), QStringLiteral("'T1'"), false);
    EXPECT_TRUE(form->ToolBar->isHidden());
    EXPECT_TRUE(form->BtnEnter->isHidden());
    EXPECT_FALSE(form->Grid->item(1, 3)->flags() & Qt::ItemIsEditable);
    form->Grid->setCurrentCell(1, 4);
    EXPECT_EQ(form->MemoName->toPlainText(), QStringLiteral("Справочник химика"));
    qputenv("VESTRA_TEST_PICK", "2");
    LibraryFunction<void (*)()>(recording, "ClearRecordedCalls")();
    form->BtnSource->click();
    EXPECT_EQ(recorded(), QStringLiteral("ShowIST|KLSV|0|0|1\n"));
    EXPECT_EQ(form->Grid->item(1, 4)->text(), QStringLiteral("1"));
    qunsetenv("VESTRA_TEST_PICK");
}

TEST_F(SubstInfo, TheSourceCatalogueChoosesInEditMode)
{
    auto form = open(QStringLiteral("KLSV"), QStringLiteral("'T1'"));
    form->Grid->setCurrentCell(1, 4);
    qputenv("VESTRA_TEST_PICK", "2");
    LibraryFunction<void (*)()>(recording, "ClearRecordedCalls")();
    form->BtnSource->click();
    qunsetenv("VESTRA_TEST_PICK");
    EXPECT_EQ(recorded(), QStringLiteral("ShowIST|KLSV|1|1|1\n"));
    EXPECT_EQ(form->Grid->item(1, 4)->text(), QStringLiteral("2"));
    EXPECT_EQ(form->MemoName->toPlainText(), QStringLiteral("Вредные вещества в промышленности"));
    EXPECT_EQ(value(QStringLiteral("select NMDPLOTN from KLSV where KOD='T1'")), QStringLiteral("2"));
    // Nothing chosen: the question, answered OK, clears the source.
    answering([&] { form->BtnSource->click(); return 0; });
    EXPECT_EQ(Boxes, QStringList{QStringLiteral("Запрос на очистку поля|Вы отказались от выбора источника информации. "
                                                "Очистить поле \"Источник\"?")});
    EXPECT_EQ(value(QStringLiteral("select NMDPLOTN from KLSV where KOD='T1'")), QStringLiteral(""));
}

TEST_F(SubstInfo, DrawnLinesAreStoredWhenTheUserMovesOn)
{
    auto form = open(QStringLiteral("KLSV"), QStringLiteral("'T1'"));
    select(*form, QStringLiteral("Структурная формула"));
    ASSERT_EQ(form->Pages->currentIndex(), 1);
    EXPECT_EQ(form->Picture->Lines(), (QStringList{"3,10,20", "1,0,0,X", "4"}));
    form->BtnLine->click();
    QTest::mousePress(form->Picture, Qt::LeftButton, {}, QPoint(5, 6));
    QTest::mouseMove(form->Picture, QPoint(40, 50));
    QTest::mouseRelease(form->Picture, Qt::LeftButton, {}, QPoint(40, 50));
    select(*form, QStringLiteral("Общие сведения"));
    EXPECT_FALSE(form->BtnLine->isChecked());
    EXPECT_EQ(value(QStringLiteral("select STRUCG from KLSV where KOD='T1'")),
              QStringLiteral("3,10,20\r\n1,0,0,X\r\n4\r\n0,5,6,40,50"));
}

TEST_F(SubstInfo, ThePrintedDrawingStartsFivePixelsInsideItsPicture)
{
    const QFont font;
    const QImage bitmap = FormulaBitmap({"3,10,20", "1,0,0,X", "4"}, font, Qt::white);
    const QSize box = QFontMetrics(font).size(Qt::TextSingleLine, QStringLiteral("X"));
    ASSERT_EQ(bitmap.size(), box + QSize(10, 10));
    int inked = 0;
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            if (bitmap.pixel(x, y) != qRgb(255, 255, 255)) {
                ++inked;
                EXPECT_TRUE(QRect(QPoint(5, 5), box).contains(x, y)) << x << "," << y;
            }
    EXPECT_GT(inked, 0);
}

TEST_F(SubstInfo, ThePrintedSheetHoldsTheParameterLines)
{
    auto form = open(QStringLiteral("KLSV"), QStringLiteral("'T1'"), false);
    QTemporaryDir pdfFolder;
    const QString pdf = pdfFolder.filePath(QStringLiteral("sheet.pdf"));
    PrintShownReportInto(pdf);
    form->PrintSubstanceInfo();
    StopPrintingShownReports();
    const QString printed = PdfTextLines(pdf).join(QLatin1Char(' '));
    EXPECT_TRUE(printed.contains(QStringLiteral("3.1 Плотность"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("кг/м3"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("4.2 Класс опасности"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("2.2 Структурная формула"))) << printed.toStdString();

    // Without the template the sheet names the file it misses.
    QFile::remove(folder.filePath(QStringLiteral("шаблоны")));
    answering([&] { form->PrintSubstanceInfo(); return 0; });
    ASSERT_EQ(Boxes.size(), 1);
    EXPECT_TRUE(Boxes[0].startsWith(QStringLiteral("Сообщение|Отсутствует файл шаблона: "))) << qPrintable(Boxes[0]);
    EXPECT_TRUE(Boxes[0].endsWith(QStringLiteral("XP_T66.dbr"))) << qPrintable(Boxes[0]);
}

TEST_F(SubstInfo, TheLibraryShowsWhyItCannotOpen)
{
    load("substinfo");
    EXPECT_EQ(bound<SetHandleFunc>("SetHandle")(nullptr), 0);
    const QByteArray path = ToWin1251(db->Path());
    answering([&] {
        bound<ShowKlFunc>("ShowKl")(nullptr, "SYSDBA", "", path.constData(), "KLSVX", 1, 0, "'T1'", nullptr);
        return 0;
    });
    ASSERT_EQ(Boxes.size(), 1);
    EXPECT_TRUE(Boxes[0].endsWith(QStringLiteral("Таблица веществ KLSVX не найдена"))) << qPrintable(Boxes[0]);
}

}   // namespace

// VESTRA_SCREENSHOTS=<folder> saves the window as substinfo-window.png and its formula page as
// substinfo-formula.png.
TEST(SubstInfoDemo, BenzeneWithTheReferenceCatalogue)
{
    QTemporaryDir folder;
    const QString demo = folder.filePath(QStringLiteral("demo.fdb"));
    ASSERT_EQ(CopyDemoDatabase(demo), QString());
    ProgramPath = folder.path() + QLatin1Char('/');
    TSubstInfoForm w(TSubstInfoArgs{QStringLiteral("SYSDBA"), QString(), demo, QStringLiteral("KLSV"), true,
                                    ParseSubstanceKey(QStringLiteral("'6'"))});
    w.resize(1100, 640);
    w.show();
    EXPECT_EQ(w.EditName->text(), QStringLiteral("Бензол"));
    ASSERT_EQ(w.Tree->topLevelItemCount(), 4);
    EXPECT_EQ(w.Tree->topLevelItem(2)->childCount(), 2);
    w.Tree->setCurrentItem(w.Tree->findItems(QStringLiteral("Токсикологические свойства"), Qt::MatchExactly).value(0));
    EXPECT_EQ(w.Grid->item(1, 3)->text(), QStringLiteral("2"));
    EXPECT_EQ(w.Grid->item(1, 4)->text(), QStringLiteral("3"));
    w.Tree->setCurrentItem(w.Tree->findItems(QStringLiteral("Плотность и растворимость"), Qt::MatchExactly | Qt::MatchRecursive).value(0));
    ASSERT_EQ(w.Grid->columnCount(), 8);
    EXPECT_EQ(w.Grid->item(0, 3)->text(), QStringLiteral("879"));
    EXPECT_EQ(w.Grid->item(0, 6)->text(), QStringLiteral("20"));
    w.Grid->setCurrentCell(0, 3);
    const QString pictures = qEnvironmentVariable("VESTRA_SCREENSHOTS");
    if (!pictures.isEmpty())
        EXPECT_TRUE(w.grab().save(pictures + QStringLiteral("/substinfo-window.png")));
    w.Tree->setCurrentItem(w.Tree->findItems(QStringLiteral("Структурная формула"), Qt::MatchExactly).value(0));
    EXPECT_EQ(w.Picture->Lines().size(), 11);
    if (!pictures.isEmpty())
        EXPECT_TRUE(w.grab().save(pictures + QStringLiteral("/substinfo-formula.png")));
    w.close();
}
