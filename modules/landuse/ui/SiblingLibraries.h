#pragma once
// The sibling libraries the land-use windows call with the module's connection and context:
// catlib's pickers (bound while the data module lives), and module libraries loaded for one call
// only (their pickers, their tasks, the nature user's card), each handed the application window
// and given none again before it is unloaded.

#include <QString>

namespace landuse {

inline const QString DllErrorText = QStringLiteral("Ошибка в DLL");

// The code chosen in catlib's classifier (the enterprise passed first, CloseKl after); empty when
// nothing was chosen or catlib is not bound.
QString SelectFromClassifier(const QString& tableName, const QString& filter, const QString& initialCode, bool flag1,
                             bool flag2);
// The same of another library's ShowKl (the enterprise and the region "REG" passed first when it
// takes them). A library that does not load leaves Code as it was; one without ShowKl says
// "Ошибка в DLL" and gives an empty code.
void SelectFromModule(const QString& libraryName, const QString& tableName, const QString& filter,
                      const QString& initialCode, bool flag1, bool flag2, QString& code);
// Runs the task of another library (OtherModuleTaskString with the module's read-only flag).
void ShowOtherModuleTask(const QString& libraryName, const QString& task, const QString& extra = QString());
// The nature user's card of "Basicinfo.dll" on the enterprise; editable unless the module runs
// read-only. Its answer; empty without the library.
QString ShowEnterpriseCard(const QString& code);

}   // namespace landuse
