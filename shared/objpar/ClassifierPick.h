#pragma once
// The classifier picks of a module's object windows (the parameter table's cells, object pickers,
// new-passport dialogs): one binding of the classifier library for the module, which nested picks
// share and the last one to end unloads.

#include <QString>

class TKLObj;
class TStringList;

// One more use of the binding; the first loads the library (catlib unless another is named).
void BindClassifierLibrary();
// One use fewer; the last ends the library's work and frees it. The name goes back to catlib.
void ReleaseClassifierLibrary();
void SetClassifierLibraryName(const QString& name);
QString GetClassifierLibraryName();
// The binding while a use is open; none otherwise.
TKLObj* ClassifierLibrary();

// A pick in the classifier's window. Each Name=Value line of ParamsText goes to the library first:
// KODP (in any case) to SetFactory, the others to SetParam. When a code was chosen, each Name=Value
// line of Fields gets the chosen row's value of that field. The chosen code, empty when none ("0"
// from a missing library).
QString SelectClassifierCode(const QString& classifierName, const QString& filter, const QString& position,
                             const QString& paramsText, TStringList* fields, bool flag1, bool flag2);
// The same pick for the enterprise Kodp, written to the trace, and Fields filled whatever was chosen.
QString GetSPR1(const QString& classifierName, const QString& kodp, const QString& filter, const QString& position,
                const QString& paramsText, TStringList* fields, bool flag1, bool flag2);
