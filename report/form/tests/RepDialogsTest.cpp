// The report dialogs open, take input and apply it.

#include "ViewerFixture.h"

#include "report/form/RepDialogs.h"

#include "platform/text/Exception.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

// Runs the dialog alone first, then through the row-height command and InputSize, which open it as
// a modal window.
TEST_F(ViewerFixture, TheSizeDialogConvertsBetweenUnits)
{
    TEditSizeForm dialog(nullptr, QStringLiteral("Высота строк"));
    dialog.PixelsPerInch = 96;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Высота строк"));
    // At 96 pixels per inch 17 pixels are 17 * 25.4 / 96 = 4.498 mm, shown as 4,5, and 17 / 96 =
    // 0.177 inch, shown as 0,18. The decimal separator is a comma.
    EXPECT_EQ(dialog.FormatValue(17, TEditSizeForm::unMm), QStringLiteral("4,5"));
    EXPECT_EQ(dialog.FormatValue(17, TEditSizeForm::unInch), QStringLiteral("0,18"));
    EXPECT_EQ(dialog.FormatValue(17, TEditSizeForm::unPixel), QStringLiteral("17"));
    dialog.UnitBox->setCurrentIndex(TEditSizeForm::unMm);
    dialog.ValueEdit->setText(QStringLiteral("4,5"));
    // The way back rounds to whole pixels: 4.5 * 96 / 25.4 = 17.008 gives 17, so the rounded text
    // still returns the size it came from.
    EXPECT_EQ(dialog.ValuePixels(), 17);
    dialog.UnitBox->setCurrentIndex(TEditSizeForm::unPixel);   // the entry follows the unit
    EXPECT_EQ(dialog.ValueEdit->text(), QStringLiteral("17"));
    dialog.ValueEdit->clear();
    // An empty entry counts as 0, while text that is no number throws.
    EXPECT_EQ(dialog.ValuePixels(), 0);
    dialog.ValueEdit->setText(QStringLiteral("много"));
    EXPECT_THROW(dialog.ValuePixels(), Exception);
    // LastUnit is static and outlives the dialog, so it is set to a known unit before the command
    // opens the next one, and again at the end for later tests.
    TEditSizeForm::LastUnit() = TEditSizeForm::unMm;

    // the row-height command gives every selected row the entry; cancelling changes nothing
    FillSampleReport(Grid());
    Select(1, 5, 1, 6);
    // The handler has to be in place before the trigger, because the modal dialog holds the test
    // up until something closes it.
    WhenModal([](QWidget* window) {
        auto* size = static_cast<TEditSizeForm*>(window);
        // The unit is set before the value, since a change of unit converts the entry: 40 typed
        // under millimetres would become 151 pixels.
        size->UnitBox->setCurrentIndex(TEditSizeForm::unPixel);
        size->ValueEdit->setText(QStringLiteral("40"));
        size->SaveButton->click();
    });
    Act("RowHeightAct")->trigger();
    EXPECT_EQ(Grid().GetRowHeight(5), 40);
    EXPECT_EQ(Grid().GetRowHeight(6), 40);
    WhenModal([](QWidget* window) { window->close(); });
    // Cancelling gives -1, which stays distinct from the 0 of an empty entry.
    EXPECT_EQ(InputSize(form, 30, QStringLiteral("Ширина")), -1);
    TEditSizeForm::LastUnit() = TEditSizeForm::unMm;
}

TEST_F(ViewerFixture, ThePropertiesDialogAppliesToTheSheetAndTheForm)
{
    FillSampleReport(Grid());
    TReportPropForm dialog(*form, Grid());
    EXPECT_FALSE(dialog.TitleEdit->isVisibleTo(&dialog));   // one sheet: no page title
    EXPECT_FALSE(dialog.NameFileEdit->isEnabled());
    // Button 2 selects the text file as print target, and the file name can be edited only after
    // that choice.
    dialog.PrintSelGroup->button(2)->click();
    EXPECT_TRUE(dialog.NameFileEdit->isEnabled());
    dialog.NameFileEdit->setText(QStringLiteral("/tmp/report.txt"));
    dialog.CaptionEdit->setText(QStringLiteral("Сводный отчет"));
    dialog.ReadOnlyBox->setChecked(true);
    dialog.NotChangeRowBox->setChecked(true);
    dialog.HCellSpEdit->setText(QStringLiteral("5"));
    dialog.LeftEdit->setText(QStringLiteral("20,50"));
    dialog.OkButton->click();
    // The one caption goes both to the form's name and to the sheet's title.
    EXPECT_EQ(form->ReportName, QStringLiteral("Сводный отчет"));
    EXPECT_EQ(Grid().ReportTitle, QStringLiteral("Сводный отчет"));
    EXPECT_EQ(Grid().PrintTarget, TCustomReportGrid::ptTextFile);
    EXPECT_EQ(Grid().PrintFileName, QStringLiteral("/tmp/report.txt"));
    EXPECT_TRUE(Grid().ReadOnly());
    EXPECT_TRUE(Grid().NotChangeRow);
    EXPECT_EQ(Grid().HCellSp, 5);
    EXPECT_NEAR(static_cast<double>(Grid().Page.GetPageValue(TRepPage::pvLeftMargin)), 20.5, 1e-9);

    // a margin that is no number stops the OK; what came before it is applied
    Grid().HideHeaderColumn(true);
    Grid().HideHeaderRow(true);
    // A new dialog is made after the headers are hidden, so its box has to pick that state up from
    // the grid.
    TReportPropForm second(*form, Grid());
    EXPECT_TRUE(second.HeadInVisibleBox->isChecked());
    second.CaptionEdit->setText(QStringLiteral("Второй"));
    second.TopEdit->setText(QStringLiteral("x"));
    // Apply is called directly so that the exception reaches the test without passing through a Qt
    // signal, which does not support exceptions.
    EXPECT_THROW(second.Apply(), Exception);
    EXPECT_EQ(form->ReportName, QStringLiteral("Второй"));
    // shown again, the headers take the default sizes
    second.TopEdit->setText(QStringLiteral("15"));
    second.HeadInVisibleBox->setChecked(false);
    second.Apply();
    // Row 0 and column 0 are the headers.
    EXPECT_EQ(Grid().GetRowHeight(0), Grid().DefaultRowHeight());
    EXPECT_EQ(Grid().GetColWidth(0), Grid().DefaultColWidth());
}

TEST_F(ViewerFixture, TheFindWindowSearchesTheActiveSheet)
{
    FillSampleReport(Grid());
    form->show();
    // The wrapper reorders the arguments and keeps FindText's third and fourth options off.
    const auto find = [&](const QString& text, bool fromCurrent, bool forward, bool matchCase = false) {
        return form->FindText(text, matchCase, false, false, fromCurrent, forward);
    };
    Grid().GoToCell(4, Grid().RowCount() - 1, true);
    EXPECT_FALSE(find(QStringLiteral("Вещество"), true, true));   // nothing after the last cell
    // Without fromCurrent the search ignores the current cell, here in the last row, and starts at
    // the sheet's beginning. Substance 1 stands in row 4, so substance 7 is in row 10.
    EXPECT_TRUE(find(QStringLiteral("вещество 7"), false, true));
    EXPECT_EQ(Grid().CurrentCol, 2);
    EXPECT_EQ(Grid().CurrentRow, 10);
    EXPECT_FALSE(find(QStringLiteral("вещество 7"), false, true, true));   // case counts when asked
    Grid().GoToCell(1, 1, true);
    EXPECT_FALSE(find(QStringLiteral("Выбросы"), true, false));   // nothing before the first cell
    // A backward search that does not start at the current cell begins at the sheet's end, so the
    // same text is now found.
    EXPECT_TRUE(find(QStringLiteral("Выбросы"), false, false));

    TFindStrForm* window = form->FindForm();
    // Repeated calls return the same window, so a caller must not delete it.
    EXPECT_EQ(window, form->FindForm());
    EXPECT_FALSE(window->OkButton->isEnabled());
    window->FindEdit->setText(QStringLiteral("нет такого"));
    ASSERT_TRUE(window->OkButton->isEnabled());
    TMessageBoxSeen seen;
    WhenMessageBox(seen);
    window->OkButton->click();
    EXPECT_EQ(seen.Caption, QStringLiteral("Информация"));
    EXPECT_EQ(seen.Text, QStringLiteral("Текст \"нет такого\" не найден."));
}

TEST_F(ViewerFixture, TheCellEditorStoresTheTextWithoutCarriageReturns)
{
    FillSampleReport(Grid());
    Grid().GoToCell(3, 1, true);   // under the merged title
    WhenModal([](QWidget* window) {
        auto* editor = static_cast<TEditForm*>(window);
        // The current cell is (3, 1), but the editor opens the top-left cell of the merged area,
        // which holds the text.
        EXPECT_EQ(editor->windowTitle(), QStringLiteral("Ячейка (1:1)"));
        editor->CellMemo->setPlainText(QStringLiteral("первая\r\nвторая"));
        editor->OkButton->click();
    });
    Act("EditorAct")->trigger();
    EXPECT_EQ(Grid().GetCellText(1, 1), QStringLiteral("первая\nвторая"));
    Act("UndoAct")->trigger();
    EXPECT_EQ(Grid().GetCellText(1, 1), Grid().ReportTitle);
}

TEST_F(ViewerFixture, TheDescriptionEditorOpensFilesOnlyWhenItHasText)
{
    QTemporaryDir folder;
    TEditDopInfForm editor(form);
    EXPECT_FALSE(editor.OpenAct->isEnabled());
    EXPECT_FALSE(editor.SaveAct->isEnabled());
    editor.SetText(QStringLiteral("Описание"));
    EXPECT_TRUE(editor.OpenAct->isEnabled());
    const QString path = folder.filePath(QStringLiteral("dos.txt"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(ToCp866(QStringLiteral("Текст DOS")));
    file.close();
    // The code page is chosen before the files are opened, because the bytes on disk are CP866.
    editor.DosAct->setChecked(true);
    editor.OpenFiles({path, path});
    // The opened files replace the text set before, and several files are joined in order with
    // nothing between them.
    EXPECT_EQ(editor.Text(), QStringLiteral("Текст DOSТекст DOS"));

    WhenModal([](QWidget* window) {
        auto* dialog = static_cast<TEditDopInfForm*>(window);
        dialog->SetText(QStringLiteral("Новое описание"));
        dialog->WriteAct->trigger();
    });
    Act("DescriptionAct")->trigger();
    EXPECT_EQ(Grid().DopInf, QStringLiteral("Новое описание"));
}

TEST_F(ViewerFixture, SendingByMailHandsTheSavedReportToTheMailProgram)
{
    FillSampleReport(Grid());
    // Static, so the lambda can reach it without a capture; cleared because it would keep its
    // contents if the test ran again in the same process.
    static QStringList handed;
    handed.clear();
    TDocRepForm::OpenMailClient = [](const QString& address, const QString& subject, const QString& body,
                                     const QString& attachment) {
        handed << address << subject << body << attachment;
        // Succeeds only if the attachment is already on disk, so the report must be saved before
        // the mail program is called.
        return QFile::exists(attachment);
    };
    form->AttachmentName = QStringLiteral("../выбросы.dat");   // a folder in the name is not taken
    WhenModal([](QWidget* window) {
        auto* dialog = static_cast<TInitMessageForm*>(window);
        EXPECT_EQ(dialog->Subject(), QStringLiteral("Выбросы загрязняющих веществ за 2024 год"));
        dialog->EMailEdit->setText(QStringLiteral("eco@example.org"));
        // Set inside the first handler and before the click, so that it catches the window that
        // the OK brings up.
        WhenModal([](QWidget* box) { box->close(); });
        dialog->OkButton->click();
    });
    form->SendByMail();
    // The hook is static and is reset before the ASSERT below, which would leave the test early
    // and let the hook reach later tests.
    TDocRepForm::OpenMailClient = nullptr;
    ASSERT_EQ(handed.size(), 4);
    EXPECT_EQ(handed[0], QStringLiteral("eco@example.org"));
    // Of "../выбросы.dat" only the base name is kept: the folder is dropped and the extension
    // becomes .htm.
    EXPECT_TRUE(handed[3].endsWith(QStringLiteral("/выбросы.htm")));   // the report as an HTML page
    EXPECT_EQ(TDocRepForm::MailAddress(), QStringLiteral("eco@example.org"));
    QFile::remove(handed[3]);
}
