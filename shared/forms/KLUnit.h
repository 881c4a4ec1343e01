#pragma once
// Picking codes from the classifier library (catlib unless another is named) and from the
// production reference (prodref) for the windows of the modules that carry these bindings. Both are
// loaded by file name from the module folder; an entry the library lacks (all of them when it is
// missing) answers through a stand-by: the pickers of the classifier library say that the library is
// missing or damaged and answer the code "0", those of the production reference say once per
// process that the classifier library is missing and answer nothing.

#include <QString>
#include <QStringList>

class TStringList;

namespace klunit {

// One more use of the classifier library (LibraryName, empty for catlib); the first loads it.
void BindClassifierLibrary(const QString& libraryName = QString());
// One use fewer; the last ends its work and unloads it. The name goes back to catlib either way.
void ReleaseClassifierLibrary();
void SetClassifierLibraryName(const QString& name);
// "catlib.dll" while no other is named.
QString GetClassifierLibraryName();
bool ClassifierLibraryLoaded();

// One pick: each NAME=VALUE line of ParamsText goes to the library first (KODP to SetFactory, the
// others to SetParam), then its picker over the module's account. When a code was chosen, each line
// of Fields gets the chosen row's value of that field. The code ("0" from a missing library).
QString SelectClassifierCode(const QString& classifierName, const QString& filter, const QString& position,
                             const QString& paramsText, TStringList* fields, bool flag1, bool flag2);
// A multiple pick into Codes (one a line); a KODP line also goes to SetParam. The picker's answer.
int SelectClassifierCodes(const QString& classifierName, QStringList& codes, const QString& filter,
                          const QString& position, const QString& paramsText, bool flag1, bool flag2);
// The chosen row's value of the field; empty when the library has none.
QString GetClassifierValue(const QString& fieldName);
void SetClassifierFactory(const QString& kodp);
void SetClassifierParam(const QString& name, const QString& value);
// The pick with both flags 0, after which the library's work ends; the library stays loaded.
QString ShowClassifierAndClose(const QString& classifierName, const QString& filter, const QString& position,
                               const QString& paramsText);

// The Index-th item (from 1) of Text cut at the one-character Separator, the last one running to
// the end of the text; empty beyond the last item; Current unchanged for an index below 1.
QString ExtractItem(const QString& text, QChar separator, int index, const QString& current = QString());

// ---- the production reference ----
// Loads prodref from the module folder, else by its plain name, and hands it the application window.
void BindProdrefLibrary();
void ReleaseProdrefLibrary();
// A pick of the enterprise's object: SetFactory(Kodp), each NAME=VALUE line to SetParam, the picker
// with Flag1 and 0; empty when nothing was chosen.
QString SelectProdrefCode(const QString& kodp, const QString& classifierName, const QString& filter,
                          const QString& position, const QString& paramsText, bool flag1);
// A multiple pick (both flags 1, no start position) into Codes; the picker's answer.
int SelectProdrefCodes(const QString& kodp, const QString& classifierName, const QString& filter,
                       const QString& paramsText, QStringList& codes);

}   // namespace klunit
