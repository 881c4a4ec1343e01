#include "platform/sheet/NumberFormats.h"

bool IsBuiltInDateFormat(int formatId)
{
    // 14-22 and 45-47 everywhere; 27-36 and 50-58 are the East Asian date forms.
    return (formatId >= 14 && formatId <= 22) || (formatId >= 27 && formatId <= 36)
           || (formatId >= 45 && formatId <= 47) || (formatId >= 50 && formatId <= 58);
}

bool IsDateFormatCode(QStringView code)
{
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        switch (c.unicode()) {
        case ';':
            return false;   // the first section decides
        case '"':
            i = code.indexOf(u'"', i + 1);
            if (i < 0)
                return false;
            break;
        case '\\':
        case '_':
        case '*':
            ++i;            // the next character is shown, spaced or repeated, not read as a code
            break;
        case '[': {
            const qsizetype end = code.indexOf(u']', i + 1);
            if (end < 0)
                return false;
            // Elapsed times ([h], [mm], [ss]) are times; colours, conditions and locales are not.
            const QChar first = code.size() > i + 1 ? code[i + 1].toLower() : QChar();
            if (first == u'h' || first == u'm' || first == u's')
                return true;
            i = end;
            break;
        }
        default:
            if (code.mid(i, 7).compare(u"General", Qt::CaseInsensitive) == 0) {
                i += 6;
                break;
            }
            switch (c.toLower().unicode()) {
            case 'd':
            case 'm':
            case 'y':
            case 'h':
            case 's':
                return true;
            default:
                break;
            }
        }
    }
    return false;
}
