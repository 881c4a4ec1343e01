#pragma once
// The built-in functions of report expressions: an operand's value text with the cell function it
// carries applied. Every function works on texts and gives a text and none raises an error: a value
// it cannot read gives an empty text, or leaves the value unchanged where the function edits a text.
// The codes and their groups are those of the function table (report/template/CellFunctions.h).

#include <QChar>
#include <QString>
#include <optional>

class TCustomItem;

// The operand's value (its own text, its variable's value or its data-set field's value) with its
// function applied. An error while a variable is read passes through as
// "Неопределена переменная - <text>".
QString ItemValueText(TCustomItem& operand);
// The operand's value without its function; none when its data-set field is not found.
std::optional<QString> OperandValueText(TCustomItem& operand);
// Code 0 gives the value itself; codes outside the groups below give an empty text.
QString ApplyFunction(int code, const QString& value, const QString& arguments);

// The n-th (1-based) comma-separated argument, trimmed of blanks, then of an opening and a closing
// apostrophe; empty when there are fewer arguments.
QString GetArgument(const QString& arguments, int n);
// The text without leading and trailing blanks (the blank character only).
QString TrimBlanks(const QString& text);
// A text shorter than length gets copies of the character before it (left) or after it; a length
// of 0 counts 10.
QString PadText(const QString& text, int length, bool left, QChar character);

// The groups of ApplyFunction. The date, number and time groups read the value by the platform's
// date, number and time conversions.
QString ApplyDateFunction(int code, const QString& value, const QString& arguments);
QString ApplyTextFunction(int code, const QString& value, const QString& arguments);
QString ApplyNumberFunction(int code, const QString& value, const QString& arguments);
QString ApplyTimeFunction(int code, const QString& value, const QString& arguments);
