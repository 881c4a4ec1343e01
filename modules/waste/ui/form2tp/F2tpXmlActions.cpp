// The entry form's commands for the regulator: the service request ("Сохранить в XML"), the report
// packets, loading a packet, and the OKTMO picker of the report row.

#include "modules/waste/ui/form2tp/F2tpForm.h"

#include "modules/waste/core/DM.h"
#include "modules/waste/core/WasteState.h"
#include "modules/waste/core/form2tp/F2tpXml.h"
#include "modules/waste/core/form2tp/F2tpXmlLoad.h"
#include "modules/waste/ui/form2tp/OktmoWnd.h"
#include "modules/waste/ui/host/DockWnd.h"
#include "modules/waste/ui/project/ProjectSectionWnd.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/text/FormatSettings.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScopeGuard>
#include <QToolBar>
#include <QToolButton>

namespace waste {

namespace {

const QString FolderCaption = QStringLiteral("Укажите место выгрузки отчета 2-тп(отходы)");

void Warn(QWidget* parent, const QString& text)
{
    QMessageBox::warning(parent, QStringLiteral("Предупреждение..."), text);
}

void Inform(QWidget* parent, const QString& caption, const QString& text)
{
    QMessageBox::information(parent, caption, text);
}

}   // namespace

void TF2tpForm::buildXmlCommands(QToolBar* toolBar, QMenu* file)
{
    ChooseFolder = [this](const QString& caption) { return QFileDialog::getExistingDirectory(this, caption); };
    ChooseXmlFile = [this] {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Укажите файл отчета 2-тп(отходы)"), QString(),
                                            QStringLiteral("xml-files (*.xml)"));
    };
    SaveToXMLAct = AddWindowAction(this, QStringLiteral("Сохранить в XML"), "SaveToXMLAct", QKeySequence(),
                                   [this] { SaveToXMLActExecute(); });
    DownloadToXMLAct = AddWindowAction(this, QStringLiteral("Выгрузить в XML-файл"), "DownloadToXMLAct", QKeySequence(),
                                       [this] { DownloadToXMLActExecute(); });
    XMLItem = AddWindowAction(this, QStringLiteral("Загрузить из XML-файла"), "XMLItem", QKeySequence(),
                              [this] { Load2tpFromXML(); });
    // after "Удалить"
    const QList<QAction*> tools = toolBar->actions();
    const qsizetype at = tools.indexOf(DelAct);
    toolBar->insertAction(at >= 0 && at + 1 < tools.size() ? tools[at + 1] : nullptr, SaveToXMLAct);
    file->addSeparator();
    file->addAction(DownloadToXMLAct);
    file->addAction(XMLItem);
    DownloadToXMLAct->setVisible(false);
    XMLItem->setVisible(false);
}

void TF2tpForm::updateXmlCommands()
{
    DownloadToXMLAct->setEnabled(Mode != 3);
    XMLItem->setEnabled(Mode == 0 || Mode == 77 || Mode == 99 || (Mode >= 101 && Mode <= 105));
    OktmoButton->setEnabled(Mode != 3);
}

TF2tpXmlContext TF2tpForm::xmlContext(QChar separator)
{
    TF2tpXmlContext c;
    c.Kodp = WS.Kodp;
    c.Region = WS.Region;
    c.Year = WS.Year;
    c.RpnCode = RpnEdit->text();
    c.Today = QDate::currentDate();
    c.Separator = separator;
    const TField* kod = Card->Active() && !Card->IsEmpty() ? Card->FindField(QStringLiteral("KOD")) : nullptr;
    c.Card = ReadF2tpCard(kod ? kod->AsString() : WS.Kodp);
    c.ReportOktmo = Report->Active() && !Report->IsEmpty() ? Report->FieldByName(QStringLiteral("OKTMO"))->AsString()
                                                           : QString();
    c.RegionName = DM->GetRegionFullName(WS.Region);
    c.YearText = YearEdit->text();
    c.Warn = [this](const QString& text) { Warn(this, text); };
    if (DockWnd)
        c.Progress = [](int minimum, int maximum, int position, const QString& status) {
            if (DockWnd)
                DockWnd->ShowProgress(minimum, maximum, position, status);
        };
    return c;
}

bool TF2tpForm::xmlPrechecked(bool needOktmo)
{
    if (RpnEdit->text().isEmpty()) {
        Warn(this, QStringLiteral("Укажите код РосПриродНадзора (РПН)"));
        return false;
    }
    if (needOktmo && (!Report->Active() || Report->IsEmpty() || Report->FieldByName(QStringLiteral("OKTMO"))->IsNull() ||
                      Report->FieldByName(QStringLiteral("OKTMO"))->AsString().isEmpty())) {
        Warn(this, QStringLiteral("Укажите код ОКТМО"));
        return false;
    }
    return true;
}

void TF2tpForm::TotallDownload(const QString& code, const QStringList& codes)
{
    if (code.isEmpty())
        return;
    XmlWarningFlag = false;
    if (!xmlPrechecked(false))
        return;
    const QString folder = ChooseFolder(FolderCaption);
    if (folder.isEmpty())
        return;
    TF2tpXmlWriter writer(xmlContext(FormatSettings().DecimalSeparator));
    auto progressOver = qScopeGuard([] {
        if (DockWnd)
            DockWnd->HideProgress();
    });
    const QStringList pieces = writer.ReportPacket(code, codes);
    const bool written = writer.Write(folder, pieces, TF2tpXmlWriter::ReportPacketLayout);
    XmlWarningFlag = writer.WarningFlag;
    if (written)
        Inform(this, QStringLiteral("Результат..."), writer.ResultText());
}

void TF2tpForm::TotallDownload2022(const QString& code, const QStringList& /*codes*/)
{
    if (code.isEmpty())
        return;
    XmlWarningFlag = false;
    if (!xmlPrechecked(true))
        return;
    const QString folder = ChooseFolder(FolderCaption);
    if (folder.isEmpty())
        return;
    TF2tpXmlWriter writer(xmlContext(FormatSettings().DecimalSeparator));
    auto progressOver = qScopeGuard([] {
        if (DockWnd)
            DockWnd->HideProgress();
    });
    const QStringList pieces = writer.ServiceRequest(code);
    const bool written = writer.Write(folder, pieces, TF2tpXmlWriter::ServiceRequestLayout);
    XmlWarningFlag = writer.WarningFlag;
    if (written)
        Inform(this, QStringLiteral("Результат..."), writer.ResultText());
}

void TF2tpForm::SaveToXMLActExecute()
{
    if (DockedTag)
        Inform(this, QStringLiteral("Информация"),
               QStringLiteral("Выгружается текущий отчет.\r\nДля выгрузки суммарного отчета произведите суммацию, "
                              "встав на верхний уровень, и выгрузите полученный отчет."));
    TotallDownload2022(WS.Kodp, {WS.Kodp});
}

void TF2tpForm::DownloadToXMLActExecute()
{
    if (!xmlPrechecked(false) || !Card->Active())
        return;
    XmlWarningFlag = false;
    TF2tpXmlWriter writer(xmlContext(QLatin1Char('.')));
    const QStringList pieces = writer.SingleReportPacket(Lines);
    XmlWarningFlag = writer.WarningFlag;
    const QString folder = ChooseFolder(FolderCaption);
    if (folder.isEmpty())
        return;
    const QString path = QDir(folder).filePath(writer.FileName());
    QFile file(path);
    const QByteArray bytes = XmlDocumentBytes(pieces, TF2tpXmlWriter::SingleReportLayout);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        QMessageBox::critical(this, QStringLiteral("Ошибка..."), file.errorString());
        return;
    }
    file.close();
    Inform(this, QStringLiteral("Сообщение..."), QStringLiteral("Выгрузка отчета завершена успешно"));
}

void TF2tpForm::Load2tpFromXML()
{
    const QString fileName = ChooseXmlFile();
    if (fileName.isEmpty() || !QFileInfo::exists(fileName))
        return;
    const TF2tpLoadResult result = Load2tpFromXmlFile(fileName);
    if (!result.Message.isEmpty()) {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Сообщение..."), result.Message, QMessageBox::Ok, this);
        box.raise();
        box.exec();
    }
    if (result.Result == TF2tpLoadResult::Loaded) {
        UpdateTable(QStringLiteral("KTV"));
        SetCaption();
    }
}

void TF2tpForm::ChooseOktmo()
{
    const QString current = Report->Active() && !Report->IsEmpty() ? Report->FieldByName(QStringLiteral("OKTMO"))->AsString()
                                                                   : QString();
    const QString code = SelectOktmo(current, QString(), 0, true);
    if (code.isEmpty()) {
        OktmoName->clear();
        return;
    }
    if (Report->IsEmpty())
        Report->Append();
    else if (Report->State() == dsBrowse)
        Report->Edit();
    Report->FieldByName(QStringLiteral("OKTMO"))->SetAsString(code);
    OktmoName->setText(DM->GetSqlValue(QStringLiteral("select first 1 NAME from KLOKTMO where KOD = ?"), {code}));
    Report->Post();
}

}   // namespace waste
