#pragma once
// The emission-entry window: the pollutants of a release source (or of a group of like release
// sources) typed by hand, for emissions from a measurement or a normative document.

#include "shared/forms/VestraForm.h"

class QAction;
class QLabel;
class TDataSet;
class TDataSource;
class TDBEdit;
class TKVGrid;

class TEditVbrForm final : public TVestraForm
{
    Q_OBJECT

public:
    // The caller's data sets: the pollutants, the release source (or group) and the emission source.
    TEditVbrForm(QObject* caller, TDataSet* pollutants, TDataSet* releaseSources, TDataSet* emissionSource);
    ~TEditVbrForm() override;

    TKVGrid* KVGrid1;
    QLabel* KOBLabel;       // "Источник выделения"; none when the release data set has no NKOB
    TDBEdit* KOBEdit;
    TDBEdit* VRGEdit;
    TDBEdit* VRSEdit;
    QAction* AddAct;
    QAction* VubZVAct;
    QAction* DelAct;
    QAction* CloseAct;

    void UpdateEntryActions();

private:
    TDataSource* pollutantSource_;
    TDataSource* releaseSource_;
    TDataSource* emissionSource_;
    TDataSet* releaseSources_;
};
