#pragma once
// Enter in a grid outside its cell editor stores the row being edited (the editor's own Enter only
// writes the cell); with no pending edit Enter keeps its usual meaning and opens the editor.

class TDBGrid;

void PostRowOnEnter(TDBGrid* grid);
