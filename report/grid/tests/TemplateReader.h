#pragma once
// The report form's part in storing and reading a template, as far as the sheet tests need it: the
// root's format version, the Styles section with its style base, and one sheet's grid section.

#include "report/grid/RepGridEditing.h"
#include "report/grid/XmlValues.h"
#include "report/template/SAXDocument.h"
#include "TestOwner.h"

#include "platform/text/Encoding.h"
#include "platform/text/tests/TextTestSupport.h"

// A result sheet: its element is "ReportGrid"; after its section it rebuilds its spans and pops.
class TTestSheet : public TRepGridEditing
{
public:
    using TRepGridEditing::TRepGridEditing;

    QString GetSectionName() const override { return QStringLiteral("ReportGrid"); }
    bool EndElement(ISAXDocument& document, const QString& name, const QString& text) override
    {
        if (TRepGridEditing::EndElement(document, name, text))
            return true;
        if (name != GetSectionName())
            return false;
        RebuildSpans();
        document.PopHandler();
        return true;
    }
};

class TTestTemplateReader : public ISAXHandler
{
public:
    TTestTemplateReader(TTestSheet& sheet, TTestOwner& owner, bool fragment)
        : sheet_(sheet), owner_(owner), fragment_(fragment)
    {
    }

    bool StartElement(ISAXDocument& document, const QString& name, const IAttributeList& attributes) override
    {
        if (name == QLatin1String("repcore")) {
            document.SetFormatVersion(XmlInt(attributes.GetValueByName(QStringLiteral("Version")), 4));
        } else if (name == QLatin1String("Styles")) {
            if (!fragment_)
                owner_.Styles.Clear();
            document.SetStyleBase(owner_.Styles.Count());
        } else if (name == QLatin1String("Style")) {
            auto style = std::make_unique<TCellStyle>();
            TCellStyle* read = style.get();
            owner_.Styles.Add(std::move(style));
            document.PushHandler(read);
        } else if (name == sheet_.GetSectionName()) {
            if (!fragment_)
                sheet_.ResetGrid();
            sheet_.SetFragmentMode(fragment_);
            sheet_.ClearSpanMasters();
            document.PushHandler(&sheet_);
        }
        return true;
    }

    bool EndElement(ISAXDocument&, const QString& name, const QString&) override
    {
        if (name == QLatin1String("Styles"))
            owner_.Styles.RefreshKeys();
        return true;
    }

private:
    TTestSheet& sheet_;
    TTestOwner& owner_;
    bool fragment_;
};

// The lines inside a root element of that version, joined by CR LF.
inline QString TemplateText(const QStringList& body, int version = 6)
{
    QStringList lines{QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1251\" ?>"),
                      QStringLiteral("<repcore Version=\"%1\">").arg(version)};
    lines << body << QStringLiteral("</repcore>");
    return lines.join(QLatin1String("\r\n"));
}

// Reads a template text (encoded in Windows-1251) into the sheet.
inline void ReadTemplate(TTestSheet& sheet, TTestOwner& owner, const QString& text, bool fragment = false)
{
    TTestTemplateReader reader(sheet, owner, fragment);
    const auto document = TSAXDocument::FromString(ToWin1251(text));
    document->PushHandler(&reader);
    document->Parse();
}

// What the report form writes for one sheet: its styles compacted to those in use, then the sheet.
inline QStringList StoreSheet(TTestSheet& sheet, TTestOwner& owner)
{
    const TStyleTable old = owner.Styles.TakeAll();
    sheet.CompactStyles(old);
    QStringList lines{QStringLiteral("<Styles>")};
    for (int number = 0; number < owner.Styles.Count(); ++number)
        owner.Styles.Style(number)->WriteStyleXml(lines);
    lines << QStringLiteral("</Styles>");
    sheet.WriteSection(lines);
    return lines;
}
