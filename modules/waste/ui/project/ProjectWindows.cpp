/*
 * Connects names to the project's windows, so callers can open them without knowing their classes.
 * Openers show a window themselves and return an empty string, while factories hand back a window
 * for the caller to show. Arguments travel as a positional list of variants, so their order is
 * part of each entry's contract.
 */
#include "modules/waste/ui/project/ProjectWindows.h"

#include "modules/waste/ui/WasteOpeners.h"
#include "modules/waste/ui/project/AbstractWnd.h"
#include "modules/waste/ui/project/EditTextWnd.h"
#include "modules/waste/ui/project/MainForm.h"
#include "modules/waste/ui/project/SvedWnd.h"
#include "modules/waste/ui/project/TitleFormWnd.h"

using namespace waste;

namespace {

// An empty list gives an empty id rather than an error.
QString ProjectOf(const QVariantList& args)
{
    return args.value(0).toString();
}

}   // namespace

void RegisterProjectWindows()
{
    // Here the mode comes first and the project id second, unlike the entries below, which take
    // the project id first.
    RegisterOpener(QStringLiteral("ShowMainForm"), [](const QVariantList& args) {
        ShowMainForm(args.value(0).toInt(), args.value(1).toString());
        return QString();
    });
    RegisterOpener(QStringLiteral("ShowAbstractWnd"), [](const QVariantList& args) {
        ShowAbstractWnd(ProjectOf(args));
        return QString();
    });
    RegisterWindowFactory(QStringLiteral("TTitleFormWnd"), [](const QVariantList& args) -> TVestraForm* {
        return TTitleFormWnd::CreateForProject(nullptr, ProjectOf(args));
    });
    RegisterWindowFactory(QStringLiteral("TSvedWnd"), [](const QVariantList& args) -> TVestraForm* {
        return TSvedWnd::CreateForProject(nullptr, ProjectOf(args));
    });
    RegisterWindowFactory(QStringLiteral("TAbstractWnd"), [](const QVariantList& args) -> TVestraForm* {
        return TAbstractWnd::CreateForProject(nullptr, ProjectOf(args));
    });
    // The section number follows the project id. A missing or non-numeric value becomes 0, and the
    // cast does not check that the number is a valid TTextSection.
    RegisterWindowFactory(QStringLiteral("TEditTextWnd"), [](const QVariantList& args) -> TVestraForm* {
        return CreateTextSectionWnd(static_cast<TTextSection>(args.value(1).toInt()), ProjectOf(args));
    });
}
