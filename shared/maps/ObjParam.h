#pragma once
// How one object of a scheme is drawn: the defaults of its type in the task (SPROBJTYP) with the
// object's own overrides (OBJSTRNASTR), and the caption hints and menus show for it.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

struct TObjParam
{
    QColor MainColor, SelColor;
    int MainLine = 0, SelLine = 0;
    QString MainFontName, SelFontName;
    int MainFontSize = 0, SelFontSize = 0;
    int MainFontStyle = 0, SelFontStyle = 0;   // bits: 1 bold, 2 italic, 4 underline, 8 strike-out
    int NPOSX = 0, NPOSY = 0;                  // label offset, screen pixels
    int FillMode = 0;   // -1 none, 0 solid, 1 clear, 2-7 hatches, 8 the pattern in Brush
    bool LinkParent = false, LinkEqual = false;
    QImage Brush;       // the loaded pattern
    bool CanEdit = false;
    int RectWidth = 0;

    QFont MainFont() const { return fontOf(MainFontName, MainFontSize, MainFontStyle); }
    QFont SelFont() const { return fontOf(SelFontName, SelFontSize, SelFontStyle); }

private:
    static QFont fontOf(const QString& name, int size, int style);
};

// Stored colours are 0x00BBGGRR.
QColor ColorFromStored(int value);
int ColorToStored(const QColor& color);
int FontStyleBits(const QFont& font);

// The type's drawing defaults for the object (its OBJSTR.TYP, active in the task), then the
// object's overrides: IND 0 for the normal state with the label offsets, IND 1 for the selected
// state. An object without a type row gets zeros and empty names.
TObjParam ReadObjParam(const QString& task, const QString& objectId);

// "<type name>: <object name>", for hints and the pick menu.
QString GetObjectCaption(const QString& task, const QString& objectId);
