#pragma once
// The standard texts of a project of waste-generation standards and disposal limits: its contents,
// introduction and list of literature, and the default texts of its annotation. The texts follow
// the guideline mode the module works in.

#include <QString>
#include <QStringList>

namespace waste {

// The table of contents, a line each.
QStringList ProjectContentsLines();
// The introduction for the enterprise, with the normative documents it rests on.
QStringList ProjectIntroductionLines(const QString& factoryName, bool guideline2014);
// The numbered list of literature.
QStringList ProjectLiteratureLines();

// The annotation's first text (purpose, basis and inventory) and its second (storage and measures).
QString AnnotationPurposeText(const QString& factoryName, bool guideline2014);
QString AnnotationStorageText();

}   // namespace waste
