/*
 * Runs the viewer window of a report: its first sheet, host commands and callbacks, sending by
 * mail and saving back to the host. When a document is read, StartElement notes in templateFlag_
 * whether it holds a result or a template, and at the end of each template sheet EndElement has a
 * result sheet built. That build first asks the module for the data sets, then fills the sheet
 * chosen by LoadOrigin and the reading state.
 */
#include "report/form/DocRepForm.h"

#include "report/form/DesGridReport.h"
#include "report/form/RepDialogs.h"
#include "report/form/RepFormCommands.h"
#include "report/form/RepcoreGrid.h"
#include "report/form/ReportContainer.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryFile>
#include <QUrl>
#include <QUrlQuery>

namespace {

// True means that the desktop accepted the mailto link, not that a message was sent.
bool OpenDesktopMail(const QString& address, const QString& subject, const QString& body, const QString& attachment)
{
    QUrl url(QStringLiteral("mailto:") + address);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), subject);
    query.addQueryItem(QStringLiteral("body"), body);
    query.addQueryItem(QStringLiteral("attach"), attachment);
    url.setQuery(query);
    return QDesktopServices::openUrl(url);
}

}   // namespace

QString& TDocRepForm::MailAddress()
{
    // One address serves all windows until the program ends, so the next mail dialog starts with
    // the last one accepted.
    static QString address;
    return address;
}

TDocRepForm::TDocRepForm(QWidget* owner) : TCustomRepForm(owner)
{
    // Closing the window deletes it, so it must be created with new, and pointers to it are
    // invalid after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Новый отчет"));
    DocRepGrid = CreateResultGrid();
    DocRepGrid->setObjectName(QStringLiteral("DocRepGrid"));
    DocRepGrid->SetDefaultColWidth(50);
    DocRepGrid->SetDefaultRowHeight(17);
    DocRepGrid->Font.Name = QStringLiteral("Times New Roman");
    DocRepGrid->Font.Charset = 204;
    DocRepGrid->SetOptions(DefaultGridOptions & ~goDrawFocusSelected);
    DocRepGrid->ReportTitle = RepGrid->ReportTitle;
    AppendSheet(DocRepGrid);
    ServiceItem = menuBar()->addMenu(QStringLiteral("Сервис"));
    ServiceItem->setObjectName(QStringLiteral("ServiceItem"));
    ServiceItem->menuAction()->setVisible(false);
    Commands()->UseViewerCaptions();
    Commands()->UpdateActions();
}

TDocRepForm::~TDocRepForm() = default;

QString TDocRepForm::GetReportElementName() const
{
    return QStringLiteral("DocReport");
}

int TDocRepForm::AddSheet()
{
    const int index = TCustomRepForm::AddSheet();
    GetSheetGrid(index)->Template = RepGrid;
    return index;
}

void TDocRepForm::DeleteSheet(int index)
{
    // DocRepGrid must point to a living sheet, so it and its object name move to the second sheet
    // before the first is deleted.
    if (index == 0 && SheetCount() > 1) {
        DocRepGrid->setObjectName(QString());
        DocRepGrid = GetSheetGrid(1);
        DocRepGrid->setObjectName(QStringLiteral("DocRepGrid"));
    }
    TCustomRepForm::DeleteSheet(index);
}

void TDocRepForm::SetRefreshCallback(TRefreshCallback callback)
{
    refresh_ = std::move(callback);
    Commands()->UpdateActions();
}

int TDocRepForm::AddCommand(const QString& caption)
{
    QAction* action = ServiceItem->addAction(caption);
    // The callback gets the entry's position in the menu, counted from 0. CommandCallback is
    // looked up when the entry is chosen, so it may be set later.
    const int index = static_cast<int>(ServiceItem->actions().size()) - 1;
    ServiceItem->menuAction()->setVisible(true);
    connect(action, &QAction::triggered, this, [this, index] {
        if (!CommandCallback)
            return;
        const TCustomReportGrid* grid = LastGrid();
        CommandCallback(index, grid ? grid->CurrentCol : 0, grid ? grid->CurrentRow : 0);
    });
    return index;
}

void TDocRepForm::SetCellAction(TRepGridEditing::TCellAction action, int which)
{
    TRepcoreGrid* grid = GetActiveGrid();
    if (!grid)
        return;
    // Another value of which stores no action, but the handlers below are installed all the same.
    if (which == 0 || which == 1)
        grid->SetCellAction(std::move(action), which);
    // Double click and Enter run the actions of the grid that had the focus last.
    grid->OnDblClick = [this] {
        if (TCustomReportGrid* last = LastGrid())
            last->RunCellActions();
    };
    grid->OnKeyPress = [this](QChar& ch) {
        if (ch == QChar(13))
            if (TCustomReportGrid* last = LastGrid())
                last->RunCellActions();
    };
}

void TDocRepForm::SetReadOnlyMode(bool readOnly)
{
    for (int i = 0; i < SheetCount(); ++i)
        GetSheetGrid(i)->SetReadOnly(readOnly);
    RepGrid->SetReadOnly(readOnly);
    Commands()->UpdateActions();
}

bool TDocRepForm::ReadOnlyMode() const
{
    const TCustomReportGrid* grid = LastGrid();
    return grid && grid->ReadOnly();
}

void TDocRepForm::Refresh()
{
    if (!refresh_)
        return;
    // The active sheet is emptied before the callback runs, so the callback starts from a blank
    // sheet; without a callback the sheet keeps its content.
    TRepcoreGrid* grid = GetActiveGrid();
    grid->ResetGrid();
    grid->SetCellText(1, 1, QString());
    refresh_(*this);
}

void TDocRepForm::SendByMail()
{
    const QString title = GetActiveGrid()->ReportTitle;
    // The report title stands in only for an empty field. It is stored before the dialog opens, so
    // it stays even after a cancel.
    if (MailSubject.isEmpty())
        MailSubject = title;
    if (MailBody.isEmpty())
        MailBody = title;
    TInitMessageForm dialog(this);
    dialog.SetAddress(MailAddress());
    dialog.SetSubject(MailSubject);
    dialog.SetBody(MailBody);
    if (dialog.exec() != QDialog::Accepted)
        return;
    MailAddress() = dialog.Address();
    MailSubject = dialog.Subject();
    MailBody = dialog.Body();

    // The report goes as a file of the temporary folder, named after the attachment when one is set.
    QString fileName;
    {
        // The temporary file serves only to get an unused name and is removed at the end of this
        // block.
        QTemporaryFile file(QDir::tempPath() + QStringLiteral("/repXXXXXX"));
        file.setAutoRemove(true);
        if (file.open())
            fileName = file.fileName();
    }
    // Only the attachment's file name is taken: the file stays in the temporary folder.
    if (const QString attachment = QFileInfo(AttachmentName).fileName(); !attachment.isEmpty())
        fileName = QDir::tempPath() + QLatin1Char('/') + attachment;
    const QFileInfo info(fileName);
    // Only the last extension is replaced: an attachment name of out/bill.v2.xls becomes
    // bill.v2.htm in the temporary folder.
    fileName = info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".htm");
    QFile::remove(fileName);
    SaveAsHTML(fileName);
    // The file is left in place, because a mail program may read it after this call returns.
    const bool sent = (OpenMailClient ? OpenMailClient : OpenDesktopMail)(MailAddress(), MailSubject, MailBody, fileName);
    if (sent)
        QMessageBox::information(this, QStringLiteral("Email"), QStringLiteral("Письмо передано почтовой программе"));
    else
        QMessageBox::critical(this, QStringLiteral("Email"), QStringLiteral("Ошибка при отправке: 1"));
}

QStringList TDocRepForm::SaveFilters() const
{
    // The order matters, since SaveChosenFile tells the two .xml filters apart by position: the
    // first (1) writes a workbook, the fourth (4) the report XML.
    return {QStringLiteral("Excel таблица XML (*.xml)"), QStringLiteral("Web-страница (*.htm)"),
            QStringLiteral("Отчет (*.rpt)"), QStringLiteral("XML документ (*.xml)"),
            QStringLiteral("Форматированный текст (*.rtf)")};
}

bool TDocRepForm::SaveToHost()
{
    if (!SaveCallback)
        return false;
    const int active = ActiveSheet();
    // Compacting comes before the XML is made, so the host gets the compacted styles. The modified
    // mark is cleared only after the callback returns.
    CompactStyles();
    SaveCallback(PackReportArchive(ReportXml(false)));
    if (active > 0)
        SetActiveSheet(active);
    SetModified(false);
    return true;
}

bool TDocRepForm::StartElement(ISAXDocument& document, const QString& name, const IAttributeList& attributes)
{
    const bool known = TCustomRepForm::StartElement(document, name, attributes);
    if (name == QLatin1String("repcore"))
        templateFlag_ = false;
    else if (name == QLatin1String("DesignReport"))
        templateFlag_ = true;
    return known;
}

bool TDocRepForm::EndElement(ISAXDocument& document, const QString& name, const QString& text)
{
    const bool known = TCustomRepForm::EndElement(document, name, text);
    if (name == QLatin1String("Sheet") && templateFlag_)
        BuildSheetFromTemplate();
    return known;
}

void TDocRepForm::BuildSheetFromTemplate()
{
    // The built report has no file yet: with the name cleared, saving asks for one instead of
    // writing over the template.
    FileName.clear();
    TRepcoreGrid* grid = nullptr;
    // A negative origin builds into the active sheet without a reset here. Otherwise a single
    // sheet being loaded is emptied first, and with loadSheet_ at -1 the sheet now being read is
    // the target.
    if (LoadOrigin < 0) {
        grid = GetActiveGrid();
    } else {
        grid = GetSheetGrid(loadSheet_ >= 0 ? loadSheet_ : currentSheet_);
        if (grid && loadSheet_ >= 0)
            grid->ResetGrid();
    }
    if (!grid)
        return;
    AskDataSets();
    grid->BuildReport(LoadOrigin);
}
