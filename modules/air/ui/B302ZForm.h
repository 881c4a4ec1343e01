#pragma once
// "Перечень источников залповых выбросов": the sources of an enterprise (or of a group of
// enterprises) with salvo emissions, and for each pollutant the salvo emission beside the regular
// one; editing a salvo value of a pollutant makes its salvo row the first time.

#include "shared/forms/Templ.h"

class TLookupList;

class TB302ZForm final : public TKvForm
{
    Q_OBJECT

public:
    // GroupMode: the group's sources with each row's enterprise, nothing editable.
    TB302ZForm(QObject* caller, bool groupMode);
    ~TB302ZForm() override;

    TkvIBDataSet* ZVDataSet;
    TKVGrid* ZVGrid;
    QWidget* PredprPanel;   // "Предприятие"
    QAction *VubAct, *PrintAct, *Print2Act;
    TLookupList* SourceList;

    bool GroupMode() const { return groupMode_; }
    void VubActExecute();
    void UpdateSalvoActions();

private:
    bool groupMode_;
    TDataSource* zvSource_;
};
