#pragma once
// The lower half of the release-source windows: the pollutants of the current release source (or
// group) under a caption, with the pollutant list on their first two columns, and beside them the
// method the emissions were calculated with.

#include <QString>

class QVBoxLayout;
class QWidget;
class TDataSource;
class TDBMemo;
class TKVGrid;
class TVestraForm;

struct TPollutantPanel
{
    QWidget* Panel = nullptr;
    TKVGrid* Grid = nullptr;              // "ZVGrid": KDZV, NZV, KONC, MOS, MOG
    TDBMemo* MethodMemo = nullptr;        // "MetodMemo": NAMEMETOD of the release source
    QVBoxLayout* MethodColumn = nullptr;  // the column of the memo, for the window's buttons
};

TPollutantPanel MakePollutantPanel(TVestraForm* form, QWidget* parent, const QString& caption,
                                   TDataSource* pollutants, TDataSource* releaseSources);
