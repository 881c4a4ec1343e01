#pragma once
// The select of the docked host window's enterprise list: the row source and the enterprise and
// region conditions follow the section shown (mode), the code, the group flag and the tree kind.
// Every statement returns KODP, NGDU, INN, OKPO, NAIP and PRFLAG (the number of subdivisions); the values go in as the named parameters
// pCODE, pREG (the region, or the OKATO prefix) and pBD, pED (the period).

#include <QString>

struct TDockListRequest
{
    int Mode = 0;
    QString Code;               // empty: the top-level enterprises of the region
    bool GroupFlag = false;     // list the subdivisions of the code
    int TreeKind = 1;           // 0: list with drill-down, 1 and 2: trees of their own
    bool OkatoMode = false;     // the region is an OKATO prefix of B0002.OKCM
    bool FirstRegionNode = false;   // the region tree's first node is selected
};

struct TDockListSelect
{
    QString Sql;
    bool HasCode = false;
    bool HasRegion = false;
    bool HasPeriod = false;
};

TDockListSelect BuildDockListSelect(const TDockListRequest& request);

// The list's order after a click on the title of the column (0 the marker, 1 INN, 2 OKPO, 3 the
// name): a second click on the same title orders descending. Sorted keeps the sorted column,
// negative for descending; a click on the marker column keeps the order.
QString DockListOrderClause(int clickedColumn, int& sorted);
