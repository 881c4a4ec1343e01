#pragma once
// A font in element form, as a sheet stores its own font and the font list kept for older readers:
// <Font><Name>..</Name><Size>..</Size><Color>..</Color><Height>..</Height><Charset>..</Charset>
// and <bold>, <italic>, <underline>, <strikeout> with "true" for the styles the font has.

#include "report/grid/CellStyle.h"
#include "report/template/SAXIntf.h"

#include <QStringList>
#include <functional>

// Reads the children of a font element into its font; at the element's end tag it hands itself to
// the callback and pops itself.
class TFontSAXLoader final : public ISAXHandler
{
public:
    using TCallback = std::function<void(TFontSAXLoader& loader)>;

    explicit TFontSAXLoader(TCallback onLoaded) : onLoaded_(std::move(onLoaded)) {}

    TRepFont Font;

    bool StartElement(ISAXDocument& document, const QString& name, const IAttributeList& attributes) override;
    bool EndElement(ISAXDocument& document, const QString& name, const QString& text) override;

private:
    TCallback onLoaded_;
};

// The element on one line.
void WriteFontElement(const TRepFont& font, QStringList& lines);
