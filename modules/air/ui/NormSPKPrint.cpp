#include "modules/air/ui/NormSPKPrint.h"

#include "modules/air/core/DM.h"
#include "modules/air/core/EmissionNorms.h"
#include "modules/air/ui/TemplatePrint.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/MessageForm.h"
#include "shared/report/ReportBinding.h"

#include "platform/data/Field.h"
#include "platform/text/Encoding.h"
#include "platform/text/Exception.h"

#include <QMessageBox>
#include <QScopeGuard>

namespace {

constexpr int MaximizedWindow = 2;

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
    ShowMessageWindow(QStringLiteral("Подождите, идет обработка данных..."));
    TNormSPKDM data;
    const auto release = qScopeGuard([] {
        ReleaseReportForm(true);
        FreeMessageWindow();
    });
    try {
        if (!ReportLibraryHandle)
            LoadReportLibrary(ProgramPath);
        if (NewReportForm() == 0)
            return;
        data.Open();
        AddReportDataSet(data.kvDataSet, 1, false);
        AddReportVariables({QStringLiteral("_ГОДПДВ=%1").arg(CurYear)});
        AddStandardReportVariables(nullptr);
        LoadReportTemplateFile(GetTemplatesFolder() + QStringLiteral("NormSPK.dbr"), -1);
        ClearReportDataSets();
        AddReportDataSet(data.PrintDS2, 1, false);
        if (Repcore.AddFile)
            Repcore.AddFile(ToWin1251(GetTemplatesFolder() + QStringLiteral("NormSP2K.dbr")).constData(), nullptr);
        HideMessageWindow();
        OpenReportWindow(true, MaximizedWindow);
    } catch (...) {
        QMessageBox::critical(nullptr, QStringLiteral("Ошибка"), ExceptionMessage(std::current_exception()));
    }
}
