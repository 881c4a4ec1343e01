#pragma once
// The ticks of a contents set-up (a waste project's, an ecological passport's) kept consistent with
// the sections' levels: a section left out takes its subsections with it, a subsection taken in
// brings its section along.

#include <QList>

struct TContentsLine
{
    int Level = 0;   // leading blanks of the line
    bool Checked = false;
};

// Applies the rule for the line at Index after its tick changed to its present state.
void KeepLevelsConsistent(QList<TContentsLine>& lines, int index);
