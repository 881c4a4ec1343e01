/*
 * Shows wind speed and frequency for eight directions in a grid, draws the frequencies as a wind
 * rose beside it, and prints the table or the rose. The constructor sets the base window's fields
 * and actions, has it build the layout, then moves the grid next to the rose and reads the rows.
 * AfterRead tops up missing directions, and DrawRose turns the dataset into the Rose image, again
 * after a post or a refill. PrintRose hands that same image to the report, so it relies on the
 * last drawing being current.
 */
#include "modules/climate/ui/WindSpeedWnd.h"

#include "modules/climate/core/ClimateState.h"
#include "modules/climate/core/ClimateTables.h"
#include "modules/climate/core/DM.h"
#include "modules/climate/ui/ClimatePrint.h"
#include "modules/climate/ui/MainForm.h"

#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"
#include "shared/forms/WaitWindow.h"
#include "shared/grids/KVGrid.h"
#include "shared/report/ReportBinding.h"

#include "platform/text/Encoding.h"
#include "platform/ui/MessageBoxes.h"

#include <QAction>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScopeGuard>
#include <QTemporaryFile>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace climate {

TWindSpeedWnd::TWindSpeedWnd(QWidget* owner, const QString&)
    : TClimateTableWnd(owner, QStringLiteral("Характеристика ветрового режима по направлениям"))
{
    setObjectName(QStringLiteral("WindSpeedWnd"));
    Table = QStringLiteral("CLIMATE_WINDROUSE");
    Order = QStringLiteral("T.AZIMUTH");
    CalculatedColumns = NamedValueColumn(QStringLiteral("AZIMUTH"),
                                         {AzimuthName(1), AzimuthName(2), AzimuthName(3), AzimuthName(4), AzimuthName(5),
                                          AzimuthName(6), AzimuthName(7), AzimuthName(8)},
                                         QStringLiteral("AZIMUTH_STR"));
    Template = QStringLiteral("Климат_331.dbr");
    CaptionText = QStringLiteral("Характеристика ветрового режима по направлениям за ");
    DeleteAct->setToolTip(QStringLiteral("Очистить результаты наблюдений"));
    // disconnect() drops the connections from all of the action's signals, so it has to stand
    // before connect(): the other way round FillWind would be unhooked too. PrintAct is rewired in
    // the same order below.
    FillAct->disconnect();
    connect(FillAct, &QAction::triggered, this, ShowingErrors(this, [this] { FillWind(); }));
    PrintTableAct = new QAction(QStringLiteral("Характеристика ветрового режима по направлениям"), this);
    PrintTableAct->setObjectName(QStringLiteral("PrintTableAct"));
    PrintRoseAct = new QAction(QStringLiteral("Роза ветров по направлениям"), this);
    PrintRoseAct->setObjectName(QStringLiteral("PrintRoseAct"));
    connect(PrintTableAct, &QAction::triggered, this, ShowingErrors(this, [this] { Print(); }));
    connect(PrintRoseAct, &QAction::triggered, this, ShowingErrors(this, [this] { PrintRose(); }));
    auto* printMenu = new QMenu(QStringLiteral("Печать"), this);
    printMenu->setObjectName(QStringLiteral("PrintMenu"));
    printMenu->addActions({PrintTableAct, PrintRoseAct});
    PrintAct->setMenu(printMenu);
    PrintAct->disconnect();
    connect(PrintAct, &QAction::triggered, this, [printMenu] { printMenu->popup(QCursor::pos()); });
    Build({FillAct, DeleteAct, PeriodAct, FindAct, PrintAct}, PeriodAct,
          {{"AZIMUTH_STR", "Направление ветра", "Направление ветра", 130, true},
           {"WINDSPEED", "Средняя скорость, м/с", "Средняя скорость, м/с", 110},
           {"NP", "Повторяемость, %", "Повторяемость, %", 110}},
          {}, 0);
    // the rose on a panel 220 pixels wide to the grid's right
    auto* layout = static_cast<QVBoxLayout*>(DocPanel->layout());
    // The grid's place is noted before it is taken out, so that the new body widget can go into
    // the same slot.
    const int gridIndex = layout->indexOf(KVGrid);
    auto* body = new QWidget(DocPanel);
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    layout->removeWidget(KVGrid);
    KVGrid->setParent(body);
    row->addWidget(KVGrid, 1);
    auto* rosePanel = new QWidget(body);
    rosePanel->setFixedWidth(220);
    RoseImage = new QLabel(rosePanel);
    RoseImage->setObjectName(QStringLiteral("RoseImage"));
    RoseImage->setGeometry(10, 10, 200, 200);
    row->addWidget(rosePanel);
    layout->insertWidget(gridIndex, body, 1);
    Data->AfterPost = [this](TDataSet*) {
        DM->MainTR.CommitRetaining();
        DrawRose();
    };
    ReadRows();
}

void TWindSpeedWnd::AfterRead()
{
    // Fewer than eight rows means that some directions have no record yet. They are added under
    // Key(), and the dataset is queried again so that the new rows appear.
    if (RowCount() < 8) {
        AddMissingRows(*DM, Table, QStringLiteral("AZIMUTH"), {1, 2, 3, 4, 5, 6, 7, 8}, Key());
        Data->ReQuery();
    }
    DrawRose();
}

void TWindSpeedWnd::FillWind()
{
    SaveAll();
    if (HasRows() && !Ask(QStringLiteral("Заполнить таблицу заново?")))
        return;
    // The wait window is passed in as a wrapper around the work. Its scope guard closes the window
    // even when the work throws.
    FillWindRegime(*DM, Key(), PeriodStart, PeriodEnd, [](const std::function<void()>& work) {
        const int slot = ShowWaitWindow(QStringLiteral("Подождите, идет обработка данных..."));
        const auto free = qScopeGuard([slot] { FreeWaitWindow(slot); });
        work();
    });
    Data->ReQuery();
    DrawRose();
}

void TWindSpeedWnd::DeleteRow()
{
    if (!Ask(QStringLiteral("Удалить результаты наблюдений по направлению ") +
             Data->FieldByName(QStringLiteral("AZIMUTH_STR"))->AsString() + QStringLiteral(" в ") +
             QString::number(TableYear()) + QStringLiteral("г.?")))
        return;
    // The row itself stays and only its two values are cleared, so the table keeps its eight
    // directions. DrawRose counts the emptied NP as 0.
    ClearRowValues(QStringLiteral("WINDSPEED, NP"));
}

QString TWindSpeedWnd::CaptionLine() const
{
    return TClimateTableWnd::CaptionLine() + QLatin1Char('.');
}

void TWindSpeedWnd::DrawRose()
{
    Rose.fill(Qt::white);
    QPainter painter(&Rose);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRect(QPoint(20, 20), QPoint(179, 179)));
    painter.drawLine(100, 10, 100, 190);
    painter.drawLine(10, 100, 190, 100);
    painter.drawLine(40, 40, 160, 160);
    painter.drawLine(40, 160, 160, 40);
    const struct { const char* text; int x, y; } labels[] = {
        {"С", 97, 5}, {"Ю", 97, 185}, {"З", 5, 93}, {"В", 185, 93},
        {"СЗ", 33, 33}, {"СВ", 163, 33}, {"ЮЗ", 33, 163}, {"ЮВ", 163, 163},
    };
    QFont font = painter.font();
    font.setPixelSize(10);
    painter.setFont(font);
    for (const auto& label : labels)
        painter.drawText(QRect(label.x, label.y, 30, 14), Qt::AlignLeft | Qt::AlignTop, QString::fromUtf8(label.text));
    // Azimuth 1 goes to index 0 and 8 to index 7; other values are skipped, as they would fall
    // outside the array. A direction without a row stays an invalid QVariant, while a row with a
    // null NP counts as 0.
    std::array<QVariant, 8> frequencies;
    if (Data->Active()) {
        // The loop below runs the dataset to its end, so the current ID is remembered here and
        // located again afterwards; otherwise each redraw would lose the user's place in the grid.
        const QString current = HasRows() ? Data->FieldByName(QStringLiteral("ID"))->AsString() : QString();
        for (Data->First(); !Data->Eof(); Data->Next()) {
            const int azimuth = Data->FieldByName(QStringLiteral("AZIMUTH"))->AsInteger();
            if (azimuth >= 1 && azimuth <= 8) {
                const QVariant np = Data->FieldByName(QStringLiteral("NP"))->AsVariant();
                frequencies[azimuth - 1] = np.isNull() ? QVariant(0) : np;
            }
        }
        if (!current.isEmpty())
            Data->Locate(QStringLiteral("ID"), current, {});
    }
    painter.drawPolyline(RoseLine(frequencies));
    // Painting has to end before the image is converted. The null check lets the rose be drawn
    // before its label exists.
    painter.end();
    if (RoseImage)
        RoseImage->setPixmap(QPixmap::fromImage(Rose));
}

void TWindSpeedWnd::PrintRose()
{
    // Saving first lets a pending edit pass through AfterPost, which redraws Rose before it is
    // printed.
    SaveAll();
    Climate.PeriodStart = QDateTime(PeriodStart, QTime(0, 0));
    Climate.PeriodEnd = QDateTime(PeriodEnd, QTime(23, 59, 59, 999));
    if (!ReportLibraryHandle)
        LoadReportLibrary(ProgramPath);
    if (NewReportForm() == 0)
        return;
    // any failure ends the print without a message
    try {
        ReportQueryCallback = QueryTemplateDataSet;
        // The guard clears the callback on every way out of the try block. After an exception that
        // happens before the catch block releases the form, on the normal path after the release.
        const auto unregister = qScopeGuard([] { ReportQueryCallback = nullptr; });
        AddReportVariables(ReportVariables());
        LoadReportTemplateFile(GetTemplatesFolder() + QStringLiteral("Климат_331рв.dbr"), -1);
        {
            // The temporary file is deleted at the end of this block, before the report window
            // opens, so the library has to read the picture during the call. It is closed first so
            // that the BMP is fully written. If the file cannot be created or saved, the report
            // still opens, without this picture being set.
            QTemporaryFile picture(QDir::tempPath() + QStringLiteral("/_XXXXXX.bmp"));
            if (picture.open() && Rose.save(&picture, "BMP")) {
                picture.close();
                if (Repcore.SetGraphicFromFile)
                    Repcore.SetGraphicFromFile(1, 4, ToWin1251(picture.fileName()).constData(), 1, 1);
            }
        }
        OpenReportWindow(true, 2);   // modal and maximised
        ReleaseReportForm(true);
    } catch (...) {
        ReleaseReportForm(true);
    }
}

void RegisterWindSpeedWindow()
{
    RegisterSectionWindow(310, [](QWidget* owner, const QString& variant) { return new TWindSpeedWnd(owner, variant); });
}

}   // namespace climate
