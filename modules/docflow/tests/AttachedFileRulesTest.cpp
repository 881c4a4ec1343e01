// Which attached files are Word documents, and the names their copies get.

#include "modules/docflow/core/AttachedFiles.h"

#include <gtest/gtest.h>

namespace paperflow {
namespace {

TEST(AttachedFileRulesTest, WordDocumentsAndTheNamesOfTheirCopies)
{
    for (const auto& [name, word] : std::initializer_list<std::pair<const char*, int>>{
             {"report.RTF", 1}, {"report.rtf", 1}, {"C:/Документы/письмо.Doc", 1}, {"report.pdf", 0}, {"report.docx", 0}, {"report", 0}})
        EXPECT_EQ(ItsWordOf(QString::fromUtf8(name)), word) << name;
    // A stored name never leads out of the folder; a template stored as .docx keeps its extension.
    EXPECT_EQ(CopyFileName(QStringLiteral("../x.doc"), QStringLiteral("x.doc")), QStringLiteral("x.doc"));
    EXPECT_EQ(CopyFileName(QStringLiteral("..\\..\\x.doc"), QStringLiteral("x.doc")), QStringLiteral("x.doc"));
    EXPECT_EQ(CopyFileName(QStringLiteral("Письмо.doc"), QStringLiteral("шаблон.docx")), QStringLiteral("Письмо.docx"));
    EXPECT_EQ(CopyFileName(QStringLiteral("отчет.pdf"), QStringLiteral("шаблон.docx")), QStringLiteral("отчет.pdf"));
}

TEST(AttachedFileRulesTest, ATemplatesFileNameKeepsWithinItsColumn)
{
    EXPECT_EQ(TemplateFileName(QStringLiteral("Уведомление"), 250), QStringLiteral("Уведомление.doc"));
    EXPECT_EQ(TemplateFileName(QStringLiteral("Ответ"), 9), QStringLiteral("Ответ.doc"));
    EXPECT_EQ(TemplateFileName(QStringLiteral("Ответ"), 8), QStringLiteral("Отве.doc"));
    const QString caption = QString(250, QChar(0x0416));   // a caption of the whole DESCRIPTION column
    EXPECT_EQ(TemplateFileName(caption, 250), QString(246, QChar(0x0416)) + QStringLiteral(".doc"));
}

}   // namespace
}   // namespace paperflow
