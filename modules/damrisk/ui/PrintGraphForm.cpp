/*
 * Prints or saves the breach charts ticked in a list. The pictures come from the owning window:
 * SelectChart makes it show a chart, and Chart2 is then rendered. Printing stores the pictures in
 * PRINTIMAGE under a fresh TASK number and opens a report on that number; the rows live until the
 * next print or until the dialog ends. Saving bypasses the database and writes one BMP per chart
 * into a chosen folder.
 */
#include "modules/damrisk/ui/PrintGraphForm.h"

#include "modules/damrisk/core/BreachCharts.h"
#include "modules/damrisk/ui/RD0360703Unit.h"

#include "shared/data/MDM.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/kvIBDataSet.h"

#include "platform/chart/DBChart.h"
#include "platform/data/Field.h"
#include "platform/text/Exception.h"

#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace damrisk {

namespace {

constexpr int PictureSide = 600;

QByteArray Bitmap(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

}   // namespace

TPrintGraphForm::TPrintGraphForm(TRD0360703* window) : TVestraForm(window), window_(window)
{
    setObjectName(QStringLiteral("PrintGraphForm"));
    setWindowTitle(QStringLiteral("Выбор графиков для печати"));
    auto* layout = new QVBoxLayout(this);
    CheckListBox1 = new QListWidget(this);
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    // A row's position in the list serves as the chart number for SelectChart and as the index
    // into the names in SaveCharts, so the list must keep the order of BreachChartNames() and stay
    // unsorted.
    for (const QString& name : BreachChartNames()) {
        auto* item = new QListWidgetItem(name, CheckListBox1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    layout->addWidget(CheckListBox1, 1);
    auto* buttons = new QHBoxLayout;
    BitBtn1 = new QPushButton(QStringLiteral("Печать"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn3 = new QPushButton(QStringLiteral("Сохранить"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    BitBtn2 = new QPushButton(QStringLiteral("Выход"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    for (QPushButton* button : {BitBtn1, BitBtn3, BitBtn2})
        buttons->addWidget(button);
    layout->addLayout(buttons);
    connect(BitBtn1, &QPushButton::clicked, this, ShowingErrors(this, [this] { BitBtn1Click(); }));
    connect(BitBtn3, &QPushButton::clicked, this, ShowingErrors(this, [this] { BitBtn3Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::close);
    resize(520, 380);
}

QList<int> TPrintGraphForm::checkedCharts() const
{
    QList<int> charts;
    for (int i = 0; i < CheckListBox1->count(); ++i)
        if (CheckListBox1->item(i)->checkState() == Qt::Checked)
            charts << i;
    return charts;
}

void TPrintGraphForm::deleteLastPrint()
{
    // A negative number means there is no print to remove, the state done() restores.
    if (PrintNumber < 0)
        return;
    mdm::DM->ExecSQL(QStringLiteral("delete from PRINTIMAGE where TASK = ?"), {PrintNumber});
    mdm::DM->MainTR.CommitRetaining();
}

void TPrintGraphForm::BitBtn1Click()
{
    deleteLastPrint();
    // Taken after the previous print is deleted, so a number can come round again: if this
    // dialog's print 5 was the highest and 4 remains, the new one is 5 once more. It is kept in
    // the member before any row is written, which lets deleteLastPrint() clear up a print that
    // failed halfway.
    PrintNumber = mdm::DM->GetIntSQL(QStringLiteral("select max(TASK) + 1 from PRINTIMAGE"), 0);
    TkvIBDataSet images(&mdm::DM->MainDB, &mdm::DM->MainTR);
    images.SetTablename(QStringLiteral("PRINTIMAGE"));
    images.AutoGen = true;
    images.SelectSQL().SetText(QStringLiteral("select * from PRINTIMAGE where TASK = :TASK"));
    images.Params().ParamByName(QStringLiteral("TASK")).SetAsInteger(PrintNumber);
    images.Open();
    const QList<int> charts = checkedCharts();
    for (int chart : charts) {
        // The chart has to be selected before Chart2 is rendered below, or the row would hold the
        // picture of the chart shown before. The window is left on the last ticked chart.
        window_->SelectChart(chart);
        images.Append();
        images.FieldByName(QStringLiteral("TASK"))->SetAsInteger(PrintNumber);
        images.FieldByName(QStringLiteral("NUM"))->SetAsInteger(chart);
        images.FieldByName(QStringLiteral("IMAGE"))->SetAsBytes(Bitmap(window_->Chart2->ToImage(QSize(PictureSide, PictureSide))));
        images.Post();
        // Each picture is committed by itself, so all of them are stored before the report opens.
        // If a later one fails, the earlier ones remain under PrintNumber until the cleanup.
        mdm::DM->MainTR.CommitRetaining();
    }
    images.Close();
    // With nothing ticked no rows were written, and no report is opened.
    if (!charts.isEmpty())
        mdm::JReportShowList(ProgramPath + TemplatesFolderName + QStringLiteral("Damrisk_Graph.jdbr"),
                             {{QStringLiteral("Task=%1").arg(PrintNumber), nullptr}});
}

void TPrintGraphForm::BitBtn3Click()
{
    QFileDialog dialog(this, QStringLiteral("Выберите путь для сохранения"),
                       QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    dialog.setObjectName(QStringLiteral("FolderDialog"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    SaveCharts(dialog.selectedFiles().first());
}

void TPrintGraphForm::SaveCharts(const QString& folder)
{
    const QStringList names = BreachChartNames();
    for (int chart : checkedCharts()) {
        window_->SelectChart(chart);
        const QString file = QDir(folder).filePath(names[chart] + QStringLiteral(".bmp"));
        QSize size = window_->Chart2->size();
        // The size on screen is kept only from 600 wide and 300 high upwards: 900 by 400 is saved
        // as it is, while 800 by 250 becomes 600 by 600.
        if (size.width() < PictureSide || size.height() < PictureSide / 2)
            size = QSize(PictureSide, PictureSide);
        // The first file that cannot be written ends the whole run; files saved before it stay in
        // the folder.
        if (!window_->Chart2->SaveToFile(file, size))
            throw Exception(QStringLiteral("Не удалось записать файл %1").arg(QDir::toNativeSeparators(file)));
    }
}

// The exit button and the window's own close control arrive here too, since QDialog answers a
// close with reject(). That makes it the one place to remove the last print's rows.
void TPrintGraphForm::done(int result)
{
    try {
        deleteLastPrint();
    } catch (...) {
        // The error is shown but not passed on, so a failed deletion cannot keep the dialog from
        // closing.
        ShowCurrentException(this);
    }
    PrintNumber = -1;
    TVestraForm::done(result);
}

void ShowChartSelection(TRD0360703* window)
{
    TPrintGraphForm dialog(window);
    dialog.ShowModal();
}

}   // namespace damrisk
