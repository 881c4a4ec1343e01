#include "modules/pipes/ui/SpillPrint.h"

#include "modules/pipes/core/DM.h"
#include "modules/pipes/core/PipesRoutines.h"
#include "modules/pipes/core/SpillPrintTexts.h"
#include "modules/pipes/ui/HolePictures.h"
#include "modules/pipes/ui/JavaReportPrint.h"
#include "modules/pipes/ui/Window31.h"
#include "modules/pipes/ui/Window35.h"

#include "shared/data/JavaReport.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"

#include "platform/text/Exception.h"

#include <QBuffer>
#include <QFileInfo>
#include <QMessageBox>

namespace pipes {

namespace {

const QString DeleteScratch = QStringLiteral("delete from HELDRA_DESCR where IDM=?");


}   // namespace

QByteArray BitmapBytes(const QPixmap& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "BMP");
    return bytes;
}

void PrintHoleCalculation(THoleCalcWnd& window, const QString& templateFile,
                          const std::function<std::unique_ptr<THolePrint>()>& prepare)
{
    if (window.FieldText(window.HELDRA_INFO, QStringLiteral("ID")).isEmpty())
        return;
    const QString path = ProgramPath + TemplatesFolderName + templateFile;
    if (!QFileInfo(path).isFile()) {
        QMessageBox(QMessageBox::Information, QStringLiteral("Предупреждение..."), QStringLiteral("Отсутствует файл шаблона ") + path,
                    QMessageBox::Ok, &window)
            .exec();
        return;
    }
    try {
        const std::unique_ptr<THolePrint> print = prepare();
        PrintJavaReport(print->TemplatePath, print->Variables, false);
    } catch (...) {
        QMessageBox(QMessageBox::Critical, QStringLiteral("Ошибка..."), ExceptionMessage(std::current_exception()), QMessageBox::Ok,
                    &window)
            .exec();
    }
}

THolePrint::THolePrint(THoleCalcWnd& window, const QString& templateFile)
    : TemplatePath(ProgramPath + TemplatesFolderName + templateFile),
      ParamRowId(window.FieldText(window.HELDRA_INFO, QStringLiteral("ID")))
{
    Variables << QStringLiteral("PIDTI=") + ParamRowId << QStringLiteral("PID=") + window.RecordId;
    WorkDS = std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR);
    WorkDS->SetTablename(QStringLiteral("HELDRA_DESCR"));
    WorkDS->AfterPost = [](TDataSet*) { DM->MainTR.CommitRetaining(); };
    deleteRows();
}

THolePrint::~THolePrint()
{
    try {
        for (const auto& range : RangeDS)
            range->Close();
        WorkDS->Close();
        deleteRows();
    } catch (...) {
        // the next print deletes them first
    }
}

void THolePrint::deleteRows()
{
    DM->ExecSql(DeleteScratch, {ParamRowId});
}

void THolePrint::AddHoleRow(int n, int kind, const QString& name, const QString& val, const QString& val01, const QString& val02)
{
    DM->ExecSql(QStringLiteral("insert into HELDRA_DESCR (ID, IDM, EINAME, IMG, NAME, VAL, VAL01, VAL02) values (?, ?, ?, ?, ?, ?, ?, ?)"),
                {n, ParamRowId, (QString::number(n) + QStringLiteral(". ") + GetHoleShapeName(kind).toLower()).left(50),
                 BitmapBytes(HolePicture(kind)), name, val, val01, val02});
}

void THolePrint::AddRow(int id, const QStringList& columns, const QVariantList& values)
{
    QVariantList params{id, ParamRowId};
    params << values;
    DM->ExecSql(QStringLiteral("insert into HELDRA_DESCR (ID, IDM, %1) values (?, ?%2)")
                    .arg(columns.join(QStringLiteral(", ")), QStringLiteral(", ?").repeated(columns.size())),
                params);
}

void THolePrint::OpenRows()
{
    WorkDS->CloseAndClearSql();
    WorkDS->SelectSQL().SetText(QStringLiteral("select * from HELDRA_DESCR where IDM=:PIDTI order by ID"));
    WorkDS->Params().ParamByName(QStringLiteral("PIDTI")).SetAsString(ParamRowId);
    WorkDS->Open();
    AddJavaReportDataSet(QStringLiteral("HELDRA_DESCR"), WorkDS.get());
}

void THolePrint::OpenRows(const QString& name, int firstId, int lastId)
{
    auto& range = RangeDS.emplace_back(std::make_unique<TkvIBDataSet>(&DM->MainDB, &DM->MainTR));
    range->SelectSQL().SetText(QStringLiteral("select * from HELDRA_DESCR where IDM=:PIDTI and ID between :F and :L order by ID"));
    range->Params().ParamByName(QStringLiteral("PIDTI")).SetAsString(ParamRowId);
    range->Params().ParamByName(QStringLiteral("F")).SetAsInteger(firstId);
    range->Params().ParamByName(QStringLiteral("L")).SetAsInteger(lastId);
    range->Open();
    AddJavaReportDataSet(name, range.get());
}

QString THolePrint::Params() const
{
    return PipesReportParams(Variables);
}

std::unique_ptr<THolePrint> PrepareSpillPrint(TWindow31& window)
{
    auto print = std::make_unique<THolePrint>(window, QStringLiteral("CalcBlank1.jdbr"));
    const TSpillPipe pipe = window.Pipe();
    const TSpillLiquid liquid = window.Liquid();
    const TPipeFlow flow{window.Param(QStringLiteral("HISP")), window.Param(QStringLiteral("SF"))};
    print->Variables << SpillHeadVariables(pipe, liquid, flow);
    std::vector<TSpillHole> holes;
    TkvIBDataSet* list = window.kvIBDataSet3002HOLE.get();
    int n = 0;
    for (list->First(); !list->Eof(); list->Next()) {
        ++n;
        const TSpillHole hole = window.CurrentHole();
        holes.push_back(hole);
        if (list->FieldByName(QStringLiteral("S"))->IsNull())
            continue;
        const THoleScratch texts = SpillHoleScratch(hole, pipe, liquid, flow, window.HoleShown(false));
        print->AddHoleRow(n, hole.Kind, texts.Name, texts.Val, texts.Val01, texts.Val02);
    }
    print->Variables << SpillSumVariables(holes, window.Param(QStringLiteral("QE1")), window.Param(QStringLiteral("QE2")));
    print->OpenRows();
    return print;
}

std::unique_ptr<THolePrint> PrepareAccidentTypePrint(TWindow35& window)
{
    auto print = std::make_unique<THolePrint>(window, QStringLiteral("CalcBlank.jdbr"));
    const QString type = window.FieldText(window.HELDRA_INFO, QStringLiteral("FLAGS"));
    const double rate = window.FieldValue(window.kvIBDataSet3009.get(), QStringLiteral("VPR"));
    // the template's second sheet belongs to the spill panel's conversion
    print->Variables << QStringLiteral("_Пересчет=0");
    print->Variables << AccidentTypeHeadVariables(type, rate, window.Param(QStringLiteral("P")), window.Param(QStringLiteral("HISP")),
                                                  window.Param(QStringLiteral("D")));
    TkvIBDataSet* list = window.kvIBDataSet3002HOLE.get();
    double largest = 0;
    int n = 0;
    for (list->First(); !list->Eof(); list->Next()) {
        const TSpillHole hole = window.CurrentHole();
        if (list->FieldByName(QStringLiteral("ISMAX"))->AsString().toUpper() == QLatin1String("X"))
            largest = hole.S;
        const THoleScratch texts = AccidentTypeHoleScratch(hole);
        print->AddHoleRow(++n, hole.Kind, texts.Name, texts.Val, QString(), QString());
    }
    print->Variables << AccidentTypeAreaVariables(type, largest,
                                                  window.FieldValue(window.kvIBDataSet3009.get(), QStringLiteral("GL_FDIAMETER")));
    print->OpenRows();
    return print;
}

void PrintSpillCalculation(TWindow31& window)
{
    PrintHoleCalculation(window, QStringLiteral("CalcBlank1.jdbr"), [&window] { return PrepareSpillPrint(window); });
}

void PrintAccidentTypeCalculation(TWindow35& window)
{
    PrintHoleCalculation(window, QStringLiteral("CalcBlank.jdbr"), [&window] { return PrepareAccidentTypePrint(window); });
}

}   // namespace pipes
