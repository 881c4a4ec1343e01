#pragma once
// The program's command-line switches, compared without regard to case; other arguments are ignored.

#include <QStringList>

namespace schemasync {

struct TSwitches
{
    bool Ext = false;       // write the structure file instead of updating
    bool Auto = false;      // update at once, then close; no closing boxes
    bool Full = false;      // every statement to UpdateRep.log
    bool Repack = false;    // only the repack
    bool NoCheck = false;   // other attachments: ask to close them instead of refusing
    bool Show = false;      // the tall window with the step list
    bool NoBody = false;    // refused procedures and triggers reported without their statement
};

TSwitches ParseCommandLine(const QStringList& arguments);

}
