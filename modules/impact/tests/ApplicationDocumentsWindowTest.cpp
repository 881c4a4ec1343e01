// The application window writes its XML documents on the demo ammonia shop, completed with what the
// authority requires: into the folder of the file chosen in the dialog under the generated name,
// from the window's own rows (the sources, outlets and disposal objects walked with their details)
// and the reference tables of the database.

#include "ApplicationDocumentsWindowFixture.h"

#include "modules/impact/ui/ImpactShow.h"

#include "shared/data/AuthorityDocument.h"

#include "platform/testing/GoldenDocument.h"
#include "platform/ui/testing/ModalWindows.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QApplication>
#include <QMessageBox>

TEST_F(ApplicationDocuments, TheServiceRequestGoesIntoTheChosenFolderUnderItsOwnName)
{
    TFImpactregZ window;
    window.show();
    window.RFOpenBase();
    QTemporaryDir folder;
    QString proposed;
    window.ChooseDocumentFile = [&](const QString& name) {
        proposed = name;
        return folder.filePath(QStringLiteral("typed.xml"));
    };
    window.ToolButton49->click();   // the air permits' unique-documents view
    ASSERT_TRUE(window.DS14->FieldByName(QStringLiteral("NORGAN"))->IsNull());
    TMessageBoxSeen told;
    WhenMessageBox(told);   // none is expected; a box would otherwise hold the test
    window.xml1->trigger();
    EXPECT_EQ(told.Text, QString());
    EXPECT_TRUE(window.DS14->FieldByName(QStringLiteral("NORGAN"))->IsNull());   // the view is back
    EXPECT_TRUE(proposed.startsWith(QStringLiteral("46_онв_АО Демохимзавод_"))) << qPrintable(proposed);
    QString name;
    const QByteArray bytes = onlyFile(folder, name);
    EXPECT_TRUE(name.startsWith(QStringLiteral("46_онв_АО Демохимзавод_"))) << qPrintable(name);
    ExpectWellFormed(bytes, qPrintable(name));
    const QString text = QString::fromUtf8(bytes);
    EXPECT_TRUE(text.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<response ")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("</applied_technologies>\r\n</service_request>\r\n</data>\r\n</response>\r\n")));
    for (const char* line : {
             "<oktmo>46000000</oktmo>", "<name>Центральный федеральный округ</name>",
             "<name>Объекты I категории, подлежащие федеральному государственному экологическому надзору</name>",
             "<index_number>2</index_number>", "<air_pollutant_code>0303</air_pollutant_code>",
             "<source_facts_annual_value_sum>11.8</source_facts_annual_value_sum>",
             "<water_pollutant_code>0203</water_pollutant_code>", "<code>3 12 112 01 39 4</code>",
             "<name>Тонна (метрическая)</name>", "<name>50-0263/Р</name>", "<okved>20.14</okved>",
             "<is_best_practices type=\"boolean\">true</is_best_practices>"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line;
    // the permit with its issuing body, read with every document
    EXPECT_TRUE(text.contains(QStringLiteral("ref=\"Rpn.Services.Nsi.Models.TerritoryOrg\" readonly=\"true\">\r\n<code>50</code>")));
    // the outlet's controls are those of its own row
    EXPECT_TRUE(text.contains(QStringLiteral("<name>Вторая категория</name>")));
}

TEST_F(ApplicationDocuments, TheApplicationDocumentWritesTheLatitudeFirstWhenAsked)
{
    TFImpactregZ window;
    window.show();
    window.RFOpenBase();
    QTemporaryDir folder;
    window.ChooseDocumentFile = [&](const QString&) { return folder.filePath(QStringLiteral("x.xml")); };
    // A file of the name the document will take is replaced as a whole: longer garbage under the
    // names of the next few seconds leaves nothing behind the document.
    const QDateTime now = QDateTime::currentDateTime();
    for (int second = 0; second < 4; ++second) {
        QFile garbage(folder.filePath(AuthorityDocumentFileName(QStringLiteral("46409000000"), QStringLiteral("АО Демохимзавод"),
                                                                  now.addSecs(second))));
        ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
        garbage.write(QByteArray(200000, 'x'));
    }
    TMessageBoxSeen told;
    WhenMessageBox(told);
    window.N17Click();
    EXPECT_EQ(told.Text, QString());
    QByteArray bytes;
    QString name;
    for (const QString& file : QDir(folder.path()).entryList(QDir::Files)) {
        QFile written(folder.filePath(file));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        if (const QByteArray content = written.readAll(); content.startsWith("<?xml")) {
            bytes = content;
            name = file;
        }
    }
    ASSERT_FALSE(name.isEmpty());
    ExpectWellFormed(bytes, qPrintable(name));
    const QString text = QString::fromUtf8(bytes);
    EXPECT_TRUE(text.contains(QStringLiteral("<DATA_PACKET_NI Version=\"1.8\" Program=\"Вестра 7.0\"")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("</WASTE_DOC>\r\n</ORG_INFO>\r\n</DATA_PACKET_NI>\r\n")));
    // the stack at 55.8542 N, 38.4431 E
    EXPECT_TRUE(text.contains(QStringLiteral("<POINT_X>55.854200</POINT_X>\r\n<POINT_Y>38.443100</POINT_Y>")));
    EXPECT_EQ(text.count(QStringLiteral("<EMISS_DEP_OBJECT>")), 2);
    EXPECT_TRUE(text.contains(QStringLiteral("<OCC_ID>NSI_CRITERIA_NVOS</OCC_ID>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<UM_CODE>Т</UM_CODE>")));

    // a cancelled dialog writes nothing
    const QStringList before = QDir(folder.path()).entryList(QDir::Files);
    window.ChooseDocumentFile = [](const QString&) { return QString(); };
    window.N15Click();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), before);
}

namespace {

// The next save dialog answers the file (an empty one cancels).
void AnswerSaveDialog(const QString& file)
{
    ForgetModalWatches();
    WhenModal([file](QWidget* window) {
        auto* dialog = qobject_cast<QFileDialog*>(window);
        ASSERT_NE(dialog, nullptr);
        if (file.isEmpty())
            return dialog->reject();
        dialog->selectFile(file);
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

QString OnlyDocumentText(const QTemporaryDir& folder)
{
    const QStringList files = QDir(folder.path()).entryList(QDir::Files);
    EXPECT_EQ(files.size(), 1);
    QFile file(folder.filePath(files.value(0)));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}   // namespace

TEST_F(ApplicationDocuments, ExportDataWritesTheApplicationOfVersion16ForTask101Only)
{
    for (const char* task : {"101", "101;x"}) {
        QTemporaryDir folder;
        AnswerSaveDialog(folder.filePath(QStringLiteral("a.xml")));
        EXPECT_EQ(RunExportData({}, {}, {}, Shop, QStringLiteral("2024"), QStringLiteral("46"), QString::fromLatin1(task)), 1);
        const QString text = OnlyDocumentText(folder);
        EXPECT_TRUE(text.contains(QStringLiteral("<DATA_PACKET_NI Version=\"1.6\""))) << task;
        EXPECT_TRUE(text.endsWith(QStringLiteral("</DATA_PACKET_NI>\r\n"))) << task;
        EXPECT_EQ(TFImpactregZ::Existing(), nullptr);   // the window of the call is gone
    }
    // another task: nothing read, not even the database named
    TMessageBoxSeen told;
    WhenMessageBox(told);
    EXPECT_EQ(RunExportData({}, {}, QStringLiteral("/nowhere/none.fdb"), Shop, {}, {}, QStringLiteral("100")), 0);
    EXPECT_EQ(RunExportData({}, {}, {}, Shop, {}, {}, QStringLiteral("x;1")), 0);
    EXPECT_EQ(told.Text, QString());
    // a cancelled dialog still answers 1; an empty year is year 0
    AnswerSaveDialog(QString());
    EXPECT_EQ(RunExportData({}, {}, {}, Shop, QString(), QStringLiteral("46"), QStringLiteral("101")), 1);
    EXPECT_EQ(IR.Year, 0);
}

TEST_F(ApplicationDocuments, ExportDataWritesFromTheOpenWindowWhateverTheTask)
{
    TFImpactregZ window;
    window.show();
    window.RFOpenBase();
    QTemporaryDir folder;
    window.ChooseDocumentFile = [&](const QString&) { return folder.filePath(QStringLiteral("x.xml")); };
    // the 1.6 document's own notes on the shop's sources are not what is tested here
    QTimer closeBoxes;
    closeBoxes.setInterval(10);
    QObject::connect(&closeBoxes, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->done(QMessageBox::Ok);
    });
    closeBoxes.start();
    EXPECT_EQ(RunExportData({}, {}, {}, QStringLiteral("nobody"), {}, {}, QStringLiteral("5")), 1);
    closeBoxes.stop();
    EXPECT_TRUE(OnlyDocumentText(folder).contains(QStringLiteral("<DATA_PACKET_NI Version=\"1.6\"")));
    EXPECT_EQ(TFImpactregZ::Existing(), &window);
    EXPECT_TRUE(window.isVisible());
}
