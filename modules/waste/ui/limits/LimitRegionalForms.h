#pragma once
// The regional forms of limits a region adds to a limit window's print menu: the items appended at
// the end of the menu, their set-up in the classifier library's editor of the list, and the print of
// a form for a limit over its period.

#include <QDate>
#include <QString>
#include <functional>

class QMenu;

namespace waste {

// Removes the items appended earlier (those at the end of the menu with a positive "tag"), then
// appends a separator (tag 1) and one item per offered form (tag: its number) when there are any.
void RebuildRegionalFormItems(QMenu* menu, const std::function<void(int num)>& print);
// The classifier library's editor of the list of regional forms of limits.
void EditRegionalLimitForms();
// The form's template with the limit and its period as the report's parameters; nothing for a form
// without a template.
void PrintRegionalLimitForm(int num, const QString& limitId, const QDate& start, const QDate& end);

}   // namespace waste
