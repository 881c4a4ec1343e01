/*
 * Works out how an object is drawn and converts colours and font styles between their stored
 * numbers and Qt values. ReadObjParam finds the object's type, fills the result from that type's
 * row and then lets the object's own rows overwrite part of it, so the order of the two queries
 * decides which value wins. The small readers at the top turn absent columns into neutral values.
 */
#include "shared/maps/ObjParam.h"

#include "platform/data/Field.h"
#include "shared/data/TabUtil.h"
#include "shared/data/kvIBDataSet.h"

#include <memory>

namespace {

// A missing column and a NULL both read as 0, so callers can't tell them from a stored 0.
int intOf(const TkvIBDataSet& row, const char* name)
{
    const TField* field = row.FindField(QString::fromLatin1(name));
    return field && !field->IsNull() ? field->AsInteger() : 0;
}

QString textOf(const TkvIBDataSet& row, const char* name)
{
    const TField* field = row.FindField(QString::fromLatin1(name));
    return field ? field->AsString() : QString();
}

// A pattern or icon stored as picture bytes; a null image when they do not decode.
QImage imageOf(const TkvIBDataSet& row, const char* name)
{
    const TField* field = row.FindField(QString::fromLatin1(name));
    if (!field || field->IsNull())
        return {};
    return QImage::fromData(field->AsBytes());
}

}   // namespace

// Style 5 is 1 + 4, so it gives bold and underline. A size of 0 or less keeps the default size of
// QFont.
QFont TObjParam::fontOf(const QString& name, int size, int style)
{
    QFont font(name.isEmpty() ? QStringLiteral("Arial") : name);
    if (size > 0)
        font.setPointSize(size);
    font.setBold(style & 1);
    font.setItalic(style & 2);
    font.setUnderline(style & 4);
    font.setStrikeOut(style & 8);
    return font;
}

// Red sits in the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255. Bits above the lower
// 24 are ignored.
QColor ColorFromStored(int value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// Inverse of ColorFromStored for opaque colours; the alpha value is not kept.
int ColorToStored(const QColor& color)
{
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

int FontStyleBits(const QFont& font)
{
    return (font.bold() ? 1 : 0) | (font.italic() ? 2 : 0) | (font.underline() ? 4 : 0) | (font.strikeOut() ? 8 : 0);
}

TObjParam ReadObjParam(const QString& task, const QString& objectId)
{
    TObjParam param;
    // An object without a row gets type 0, and both queries below then run with that number.
    const int type = GetIntSQL(QStringLiteral("select TYP from OBJSTR where ID = ?"), 0, {objectId});
    std::unique_ptr<TkvIBDataSet> row;
    OpenTab(QStringLiteral("select * from SPROBJTYP where TASK = ? and ID = ? and ACTIV = 1"), QString(), row,
            {task, type});
    if (row && !row->IsEmpty()) {
        param.MainColor = ColorFromStored(intOf(*row, "MAINCOLOR"));
        param.SelColor = ColorFromStored(intOf(*row, "SELCOLOR"));
        param.MainLine = intOf(*row, "MAINLINE");
        param.SelLine = intOf(*row, "SELLINE");
        param.MainFontName = textOf(*row, "MAINFONTNAME");
        param.SelFontName = textOf(*row, "SELFONTNAME");
        param.MainFontSize = intOf(*row, "MAINFONTSIZE");
        param.SelFontSize = intOf(*row, "SELFONTSIZE");
        param.MainFontStyle = intOf(*row, "MAINFONTTYPE");
        param.SelFontStyle = intOf(*row, "SELFONTTYPE");
        param.NPOSX = intOf(*row, "NPOSX");
        param.NPOSY = intOf(*row, "NPOSY");
        param.FillMode = intOf(*row, "FILLMODE");
        param.LinkParent = intOf(*row, "LINKPARENT") == 1;
        param.LinkEqual = intOf(*row, "LINKEQUAL") == 1;
        param.Brush = imageOf(*row, "BRUSH");
        param.CanEdit = intOf(*row, "CANEDIT") == 1;
        param.RectWidth = intOf(*row, "RECTWIDTH");
    }
    // Matching on the type as well as the object leaves out overrides that were stored under a
    // different type.
    OpenTab(QStringLiteral("select * from OBJSTRNASTR where ID = ? and TYP = ? order by IND"), QString(), row,
            {objectId, type});
    for (; row && !row->Eof(); row->Next()) {
        const bool selected = intOf(*row, "IND") == 1;
        // Only IND 0 and 1 are drawing states; without this skip, another row would be taken as
        // the normal state.
        if (!selected && intOf(*row, "IND") != 0)
            continue;
        (selected ? param.SelColor : param.MainColor) = ColorFromStored(intOf(*row, "COLOR"));
        (selected ? param.SelLine : param.MainLine) = intOf(*row, "WIDTH");
        (selected ? param.SelFontSize : param.MainFontSize) = intOf(*row, "FSIZE");
        (selected ? param.SelFontStyle : param.MainFontStyle) = intOf(*row, "FTYPE");
        (selected ? param.SelFontName : param.MainFontName) = textOf(*row, "FNAME");
        // Both states share one label offset, so only the normal row may replace it.
        if (!selected) {
            param.NPOSX = intOf(*row, "NPOSX");
            param.NPOSY = intOf(*row, "NPOSY");
        }
    }
    CloseTab(row);
    return param;
}

// The type name is looked up without the ACTIV test, so an object of an inactive type still gets
// its type name, as in "Pump: P1".
QString GetObjectCaption(const QString& task, const QString& objectId)
{
    return GetSQL(QStringLiteral("select t.NAME from OBJSTR o join SPROBJTYP t on t.ID = o.TYP and t.TASK = ? "
                                 "where o.ID = ?"),
                  {task, objectId}) +
           QStringLiteral(": ") + GetSQL(QStringLiteral("select NAME from OBJSTR where ID = ?"), {objectId});
}
