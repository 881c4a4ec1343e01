#pragma once
// "Сведения о проектах нормативов ПДВ": the register of an enterprise's projects of
// permissible-emission norms (number, region, years of development and end, developer, licence and
// the sanitary conclusion), with its print.

#include "shared/forms/Templ.h"

class TLookupList;

inline const QString ProjectWithoutNumberText = QStringLiteral("Не заполнен Номер");
inline const QString WholeEnterpriseRegionText = QStringLiteral("По региону");

class TSvedTomPDVFormN final : public TKvForm
{
    Q_OBJECT

public:
    explicit TSvedTomPDVFormN(QObject* caller = nullptr);
    ~TSvedTomPDVFormN() override;

    QAction *InputAct, *DeleteAct, *PrintAct, *ViewAct;
    TLookupList* RegionList;   // the regions a project may cover

    void OpenEnterprise(const QString& code);
    // "Субъект РФ" chosen from the list of the enterprise's regions (nothing in read-only mode).
    void ChooseRegion();
    void DeleteActExecute();
    void PrintActExecute();
};

// The register docked in the enterprise navigator (task 343).
void OpenVolumeRegister();
