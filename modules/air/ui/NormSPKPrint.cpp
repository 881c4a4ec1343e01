#include "modules/air/ui/NormSPKPrint.h"

#include "modules/air/core/DM.h"
#include "modules/air/core/EmissionNorms.h"
#include "modules/air/ui/ReportParts.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"

#include "platform/data/Field.h"
#include "platform/text/Exception.h"

#include <QMessageBox>

namespace {

void ShowNumbersAsPrinted(TDataSet* dataSet)
{
    for (const char* name : {"RSS1", "RSG1", "MOS", "MOG"})
        if (TField* field = dataSet->FindField(QLatin1String(name)))
            field->OnGetText = [](TField* sender, QString& text, bool) {
                text = sender->IsNull() ? QString() : NormPrintText(sender->AsFloat());
            };
}

}   // namespace

struct TNormSPKDM::Sets
{
    TkvIBDataSet list{&DM->MainDB, &DM->MainTR};
    TkvIBDataSet summary{&DM->MainDB, &DM->MainTR};
};

TNormSPKDM::TNormSPKDM() : sets_(new Sets)
{
    kvDataSet = &sets_->list;
    PrintDS2 = &sets_->summary;
    sets_->list.SelectSQL().SetText(QStringLiteral("select * from normsp_and_pdvk(:YEAR_,:KODP,:REG) order by kdzv,vid,niz"));
    sets_->summary.SelectSQL().SetText(QStringLiteral(
        "select kdzv,nzv,agr,sum(rss1) rss1, sum(rsg1) rsg1, sum(mos) mos,sum(mog) mog, max(godpdv) godpdv from "
        "normsp_and_pdvk(:YEAR_,:KODP,:REG) group by kdzv,nzv,agr order by agr,kdzv"));
    for (TkvIBDataSet* dataSet : {&sets_->list, &sets_->summary})
        dataSet->AfterOpen = [](TDataSet* d) {
            ShowNumbersAsPrinted(d);
            if (TField* vid = d->FindField(QStringLiteral("VID")))
                vid->OnGetText = [](TField* sender, QString& text, bool) { text = SourceKindText(sender->AsInteger()); };
            if (TField* agr = d->FindField(QStringLiteral("AGR")))
                agr->OnGetText = [](TField* sender, QString& text, bool) { text = AggregateStateText(sender->AsInteger()); };
        };
}

TNormSPKDM::~TNormSPKDM()
{
    delete sets_;
}

void TNormSPKDM::Open()
{
    for (TkvIBDataSet* dataSet : {&sets_->list, &sets_->summary}) {
        dataSet->Close();
        dataSet->Params().ParamByName(QStringLiteral("YEAR_")).SetAsInteger(CurYear);
        dataSet->Params().ParamByName(QStringLiteral("KODP")).SetAsString(CurKODP);
        dataSet->Params().ParamByName(QStringLiteral("REG")).SetAsString(CurRegion);
        dataSet->Open();
    }
}

void PrintNormsByPollutantAndSourceKind()
{
    TNormSPKDM data;
    try {
        data.Open();
    } catch (...) {
        QMessageBox::critical(nullptr, QStringLiteral("Ошибка"), ExceptionMessage(std::current_exception()));
        return;
    }
    PrintReportParts({{QStringLiteral("NormSPK.dbr"), data.kvDataSet}, {QStringLiteral("NormSP2K.dbr"), data.PrintDS2}},
                     {QStringLiteral("_ГОДПДВ=%1").arg(CurYear)}, TReportFailure::ShowError);
}
