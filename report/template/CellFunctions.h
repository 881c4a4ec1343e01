#pragma once
// The cell functions a template item may carry, with the predicates over their codes, and the other
// constants of the report vocabulary: built-in variable names, month names, the design-mode switch.

#include <QString>
#include <array>

struct TFuncParam
{
    const char* Name;        // shown to users and in display texts (UTF-8)
    const char* SqlName;     // the name in query texts, empty for most
    int ParamCount;
    const char* ParamNames;  // parameter captions separated by ';'
};

constexpr int FuncCount = 69;   // codes 0..68; code 0 means no function

const std::array<TFuncParam, FuncCount>& ReportFunctionTable();

// An unknown code (outside 0..68) has no name, no SQL name and no parameters.
QString GetFuncName(int code);
QString GetFuncSqlName(int code);
QString GetFuncParamNames(int code);
// The code (1..68) of the first function with exactly this name; 0 when none has it.
int FindFuncCode(const QString& name);
bool HasFuncParams(int code);

bool IsSqlAggregateFunc(int code);   // computed by the query as an aggregate
bool IsSqlFunc(int code);            // computed by the query
bool IsStringFunc(int code);
bool IsDateFunc(int code);
bool IsTimeFunc(int code);
bool IsNumberFunc(int code);
bool IsFormatFunc(int code);

// Value kinds are the tens of an object kind: 1 text, 2 number, 3 date.
constexpr int vkText = 1;
constexpr int vkNumber = 2;
constexpr int vkDate = 3;
int ValueKindOf(int objectKind);
// The value kind of a function's result; 0 when the result keeps the item's own value kind.
int FuncResultKind(int code);

// The functions the function picker offers, in its order.
const std::array<int, 37>& PickerFuncCodes();

// The first seven lines of every template's variable list (variable codes 10000..10006).
constexpr int FirstVarCode = 10000;
const std::array<QString, 7>& BuiltinVarNames();
// Month names in the genitive, for dates in words.
const std::array<QString, 12>& MonthNames();

// The program's folder with a trailing separator.
QString ProgramFolder();

// The expression design mode: on in the report designer, off in the report engine.
bool IsDesignMode();
void SetExprDesignMode(bool on);
