// A library that loads but offers none of the Java bridge's functions.
#include <QtGlobal>

extern "C" Q_DECL_EXPORT int Version()
{
    return 1;
}
