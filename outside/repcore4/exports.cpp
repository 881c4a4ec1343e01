// The converter of templates of the older binary form. The stand-in knows no such form: it converts
// nothing, and the engine then loads nothing from such a file.

#include <QtGlobal>

extern "C" {

Q_DECL_EXPORT const char* ConvertToXML(const void*, int)
{
    return nullptr;
}

}   // extern "C"
