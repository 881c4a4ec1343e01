#pragma once
// The module's diagnostic trace. Every line goes to the platform's debug channel (standard error,
// or the system log when VESTRA_TRACE=syslog is set; the debugger output on Windows) with the time,
// an indent that follows "+"/"-" pairs, the message and the code position of the caller.

#include <QString>
#include <QStringList>
#include <functional>

// The current indent: two blanks a level, deepened by a "+" trace and taken back by a "-" trace.
extern QString TraceIndent;

// Writes one trace line. A message beginning with "+" opens a level (a bare "+" reads "begin"),
// one beginning with "-" closes it after its line (a bare "-" reads "end"); an empty message writes
// only the indent and the caller's position. With Depth above 0 the chain of callers follows, one
// line a frame. LongTime switches the time text to milliseconds for this and every later line.
void TraceLog(const QString& msg, int depth = 0, bool longTime = false);

// Hands one line to the debug channel, or to the sink set below.
void WriteTraceLine(const QString& line);

// Lets a host or a test take the lines instead of the debug channel; an empty sink restores it.
void SetTraceSink(std::function<void(const QString& line)> sink);

// The call stack as trace lines, innermost first, starting inside the trace: the entry at
// TraceLocationEntry is the code that called TraceLog. A test may replace the walker (empty restores).
inline constexpr int TraceLocationEntry = 2;
void SetTraceStackSource(std::function<QStringList()> source);
