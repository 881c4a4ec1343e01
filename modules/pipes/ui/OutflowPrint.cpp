#include "modules/pipes/ui/OutflowPrint.h"

#include "modules/pipes/core/OutflowPrintTexts.h"
#include "modules/pipes/core/SpillPrintTexts.h"
#include "modules/pipes/ui/HolePictures.h"
#include "modules/pipes/ui/SpillPrint.h"
#include "modules/pipes/ui/Window42.h"

#include "shared/data/kvIBDataSet.h"

#include "platform/text/Format.h"

#include <QLabel>

namespace pipes {

namespace {

const QString TemplateFile = QStringLiteral("CalcBlank2.jdbr");

void AddHoleRows(THolePrint& print, TWindow42& window, const TOutflowValues& v)
{
    const TSpillPipe pipe{v.S(QStringLiteral("GL_FDIAMETER")), v.S(QStringLiteral("GL_FOPRESSURE")), v.S(QStringLiteral("VPR"))};
    const TSpillLiquid liquid{v.R(QStringLiteral("P")), v.R(QStringLiteral("C0")), v.R(QStringLiteral("K5")), v.R(QStringLiteral("T"))};
    const TPipeFlow flow{0, v.R(QStringLiteral("SF"))};
    TkvIBDataSet* holes = window.kvIBDataSet3002HOLE.get();
    int n = 0;
    for (holes->First(); !holes->Eof(); holes->Next()) {
        ++n;
        if (holes->FieldByName(QStringLiteral("S"))->IsNull())
            continue;
        const TSpillHole hole = window.CurrentHole();
        // the outflow's sizes, τ and SF have no display format
        const THoleScratch texts = SpillHoleScratch(hole, pipe, liquid, flow, window.HoleShown(true));
        print.AddHoleRow(n, hole.Kind, texts.Name, texts.Val, texts.Val01, texts.Val02);
    }
}

}   // namespace

std::unique_ptr<THolePrint> PrepareOutflowPrint(TWindow42& window, int tag)
{
    auto print = std::make_unique<THolePrint>(window, TemplateFile);
    print->Variables << QStringLiteral("PMODE=") + QString::number(window.MethodCode)
                     << QStringLiteral("_Заголовок1=Полный расчет массы и объема разлитой жидкости согласно методике определения ущерба "
                                       "окружающей природной среде при авариях на магистральных нефтепроводах (Утв. Минтопэнерго РФ "
                                       "01.11.95 г.)");
    const TOutflowValues v = window.Values();
    for (int sheet = 2; sheet <= 7; ++sheet) {
        const bool built = tag == 0 || tag == sheet - 1;
        if (sheet == 2)
            print->Variables << QStringLiteral("_Стр01=Параметры аварийных отверстий");
        print->Variables << QStringLiteral("_Лист%1=%2").arg(sheet, 2, 10, QLatin1Char('0')).arg(built ? 1 : 0);
        if (!built)
            continue;
        switch (sheet) {
        case 2: AddHoleRows(*print, window, v); break;
        case 3: print->Variables << OutflowSheet03(v); break;
        case 4:
            print->Variables << OutflowSheet04(v);
            for (int n = 1; n <= int(v.Segments.size()); ++n) {
                const TSegmentScratch texts = OutflowSegmentScratch(v, n);
                print->AddRow(2000 + n, {QStringLiteral("EINAME"), QStringLiteral("VAL"), QStringLiteral("VAL01"), QStringLiteral("VAL02"),
                                         QStringLiteral("VAL03"), QStringLiteral("VAL04")},
                              {FloatToStr(v.Segments[size_t(n - 1)].A), texts.Val, texts.Val01, texts.Val02, texts.Val03, texts.Val04});
            }
            break;
        case 5:
            print->AddRow(5000, {QStringLiteral("IMG")}, {BitmapBytes(window.Image1->pixmap())});
            print->AddRow(6000, {QStringLiteral("IMG")}, {BitmapBytes(window.Image2->pixmap())});
            print->Variables << OutflowSheet05(v);
            break;
        case 6: print->Variables << OutflowSheet06(v); break;
        default: print->Variables << OutflowSheet07(v); break;
        }
    }
    print->OpenRows();
    print->OpenRows(QStringLiteral("HOLES"), 1, 2000);
    print->OpenRows(QStringLiteral("SEGMENTS"), 2001, 4999);
    return print;
}

void PrintOutflow(TWindow42& window, int tag)
{
    PrintHoleCalculation(window, TemplateFile, [&window, tag] { return PrepareOutflowPrint(window, tag); });
}

}   // namespace pipes
