#pragma once
// Cutting items out of texts whose items are separated by a one-character separator.

#include <QString>

// The Index-th item (from 1) of Text: the text between the (Index-1)-th and the Index-th
// separator, a separator being appended first when Text does not end with one. Index 0, an index
// beyond the last item and an empty Text give an empty item.
QString ExtractSeparatedItem(const QString& text, const QString& separator, int index);

// The text before the first separator, Text keeping what follows it; without a separator the whole
// Text, and Text becomes empty.
QString CutFirstItem(QString& text, const QString& separator);
