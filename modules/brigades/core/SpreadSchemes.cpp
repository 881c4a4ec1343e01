/*
 * Maps a scheme code to its Russian name. Codes 3 and 4 share a name, as do 5 and 6: the scenario
 * calculation separates them by the source of the spread speed. The letters do not follow the
 * codes.
 */
#include "modules/brigades/core/SpreadSchemes.h"

namespace brigadeplan {

QString SchemeName(int code)
{
    switch (code) {
    case 1:
        return QStringLiteral("г) горение ЛВЖ и ГЖ, а также расплавов твердых горючих материалов на постоянной площади (в обваловании)");
    case 2:
        return QStringLiteral("в) горение свободно растекающихся ЛВЖ и ГЖ, а также расплавов твердых горючих материалов");
    case 3:
    case 4:
        return QStringLiteral("а) круговое распространение пламени по поверхности твердых веществ и материалов");
    case 5:
    case 6:
        return QStringLiteral("б) горение твердых веществ и материалов на площади в виде полосы с постоянной шириной");
    default:
        return {};
    }
}

}   // namespace brigadeplan
