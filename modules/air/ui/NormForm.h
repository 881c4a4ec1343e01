#pragma once
// The chooser of normative and methodical documents ("Источники информации"): the documents a
// release source's emissions may come from, extended by hand or from the classifier of sources of
// information.

#include "shared/forms/Templ.h"

class TDBMemo;

class TNormForm final : public TKvForm
{
    Q_OBJECT

public:
    // ReleaseSources: the caller's release source (or group); EmissionSource its emission source.
    TNormForm(QObject* caller, TDataSet* releaseSources, TDataSet* emissionSource);
    ~TNormForm() override;

    TDBMemo* NameMemo;
    QAction* VubAct;
    QAction* OKAct;
    QAction* RefrechAct;

    // The chosen document's KOD (0 while the list is not open) and KODKL, set by "Выбор".
    int ChosenKod = 0;
    QVariant ChosenKodKl;

    void AddDocument();
    void VubActExecute();
    void OKActExecute();

private:
    TDataSource* releaseSource_;
    TDataSource* emissionSource_;
    int lastNum_ = 0;
};

// Shows the chooser modally; true with the chosen document's KOD when it closed with "Выбор".
bool ChooseNormativeDocument(QObject* caller, TDataSet* releaseSources, TDataSet* emissionSource, int& document);
