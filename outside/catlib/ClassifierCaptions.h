#pragma once
// What the classifier picker shows a user instead of the database's names: a title for the
// classifier and a heading for each column it shows. A column without a heading of its own is
// left out of the picker (its value still comes back with the choice), so no column or table name
// ever reaches the screen.

#include <QString>

// "Классификатор: " and the classifier's name for a table the picker knows, else "Классификатор".
QString ClassifierTitle(const QString& table);

// The heading of a column (names in upper case): the key column is always shown, as "Код" when its
// name has no heading of its own; empty for a column the picker leaves out.
QString ClassifierColumnCaption(const QString& column, bool key);
