#pragma once
// The method call: which methods the Java bridge serves, the forwarding to it, and the course of a
// call from the parameter text to the window that shows the calculations.

#include "platform/host/MethodExports.h"

#include <QString>
#include <functional>

namespace methodbook {

// Above 37 and none of 60, 61, 140, 141, 143 to 146, 168, 169 and 172 to 174.
bool IsJavaMethod(int number);

// Hands the call to the Java bridge's CallMetodic with the stored connection settings. The bridge
// is loaded on first use from the host program's folder, else from Folder, and stays loaded; a
// missing bridge or export does nothing.
void ForwardToJavaBridge(const QString& folder, const QString& params, MethodResultCallback callback);
// Unloads the bridge (when the library goes).
void ReleaseJavaMethodBridge();

// The connection arguments of the export; Given false when the caller passed nil for the database.
struct TCallConnection
{
    bool Given = false;
    QString User, Password, Database;
};

// The whole call: the program folder; "-M" (no whole number: EConvertError before anything opens);
// a Java method goes to the bridge; otherwise the data module opens, the text is parsed, the
// callback stored and Run shows the windows for the parsed method number; the data module is
// released whatever happens. Errors reach the caller.
void RunCallMetodic(const TCallConnection& connection, const QString& folder, const QString& params,
                    MethodResultCallback callback, const std::function<void(int method)>& run);

}   // namespace methodbook
