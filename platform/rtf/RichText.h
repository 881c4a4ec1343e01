#pragma once
// Rich text (RTF) to and from a text document: paragraphs, bold, italic, underline, font and size,
// with Windows-1251 bytes as \'xx and other characters as \uN, written through TRtfDocument.
// Reading skips what it does not show (pictures, style sheets, document information) and keeps the
// text.

#include <QByteArray>

class QTextDocument;

// Whether the bytes are rich text rather than plain text.
bool IsRichText(const QByteArray& data);
// Replaces the document's content with the rich text.
void ReadRichText(const QByteArray& rtf, QTextDocument& document);
// The document as rich text; the document's default font is the first of the font table.
QByteArray WriteRichText(const QTextDocument& document);
