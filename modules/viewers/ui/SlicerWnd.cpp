#include "modules/viewers/ui/SlicerWnd.h"

#include "shared/data/MDM.h"
#include "shared/data/ModuleSettings.h"
#include "shared/data/kvMemoryData.h"

#include "platform/data/Field.h"

#include <QColorDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScrollArea>
#include <QShortcut>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace viewers {

namespace {

const QString WarningCaption = QStringLiteral("Предупреждение...");

int MarginOf(const QLineEdit* edit)
{
    bool number = false;
    const int value = edit->text().trimmed().toInt(&number);
    return number ? value : 10;
}

QToolButton* BarButton(QToolBar* bar, const QString& caption)
{
    auto* button = new QToolButton(bar);
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addWidget(button);
    return button;
}

}   // namespace

TSlicerWnd::TSlicerWnd(TSliceOrientation orientation, bool withWindow) : orientation_(orientation), withWindow_(withWindow)
{
    setObjectName(QStringLiteral("SlicerWnd"));
    setWindowTitle(QStringLiteral("Подготовка изображений для печати"));
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    connect(BarButton(bar, QStringLiteral("Открыть файл")), &QToolButton::clicked, this, [this] {
        const QString name = QFileDialog::getOpenFileName(this, QStringLiteral("Открыть файл"), QFileInfo(fileName_).path(),
                                                          QStringLiteral("Рисунки (*.jpg *.jpeg *.bmp *.png)"));
        if (!name.isEmpty())
            LoadPicture(name);
    });
    connect(BarButton(bar, QStringLiteral("Разбить")), &QToolButton::clicked, this, [this] { CutImage(); });
    connect(BarButton(bar, QStringLiteral("Сохранить файлы")), &QToolButton::clicked, this, [this] { SaveTiles(); });
    PrintButton = BarButton(bar, QStringLiteral("Печать"));
    PrintButton->setEnabled(false);
    connect(PrintButton, &QToolButton::clicked, this, [this] { PrintTiles(); });
    connect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+P")), this), &QShortcut::activated, this, [this] {
        if (PrintButton->isEnabled())
            PrintTiles();
    });
    connect(BarButton(bar, QStringLiteral("Выход")), &QToolButton::clicked, this, [this] { close(); });
    layout->addWidget(bar);

    auto* settings = new QHBoxLayout;
    settings->addWidget(new QLabel(QStringLiteral("Текущий принтер: "), this));
    PrinterEdit = new QLineEdit(this);
    PrinterEdit->setReadOnly(true);
    settings->addWidget(PrinterEdit, 1);
    auto* setup = new QToolButton(this);
    setup->setText(QStringLiteral("..."));
    connect(setup, &QToolButton::clicked, this, [this] {
        QPrinter printer;
        QPrintDialog dialog(&printer, this);
        if (dialog.exec() == QDialog::Accepted)
            ReadPrinter();
    });
    settings->addWidget(setup);
    const auto marginEdit = [this, settings](const QString& caption) {
        settings->addWidget(new QLabel(caption, this));
        auto* edit = new QLineEdit(QStringLiteral("10"), this);
        edit->setMaximumWidth(50);
        settings->addWidget(edit);
        connect(edit, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
        return edit;
    };
    LeftEdit = marginEdit(QStringLiteral("Поля, мм: слева"));
    RightEdit = marginEdit(QStringLiteral("справа"));
    TopEdit = marginEdit(QStringLiteral("сверху"));
    BottomEdit = marginEdit(QStringLiteral("снизу"));
    settings->addWidget(new QLabel(QStringLiteral("Цвет линий"), this));
    ColorButton = new QToolButton(this);
    ColorButton->setObjectName(QStringLiteral("ColorButton"));
    ColorButton->setFixedSize(22, 22);
    connect(ColorButton, &QToolButton::clicked, this, [this] {
        const QColor color = QColorDialog::getColor(cutColor_, this);
        if (color.isValid())
            SetCutColor(color);
    });
    settings->addWidget(ColorButton);
    layout->addLayout(settings);

    auto* scroll = new QScrollArea(this);
    PictureLabel = new QLabel(scroll);
    PictureLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scroll->setWidget(PictureLabel);
    scroll->setWidgetResizable(true);
    layout->addWidget(scroll, 1);

    auto* status = new QHBoxLayout;
    status->addStretch(1);
    status->addWidget(new QLabel(QStringLiteral("  Всего фрагментов:"), this));
    CountLabel = new QLabel(QStringLiteral("0"), this);
    CountLabel->setMinimumWidth(40);
    status->addWidget(CountLabel);
    layout->addLayout(status);
    SetCutColor(Qt::red);
    resize(900, 640);
}

void TSlicerWnd::SetCutColor(const QColor& color)
{
    const bool again = cutColor_ != color || tile_.width() > 0;
    cutColor_ = color;
    ColorButton->setStyleSheet(QStringLiteral("background-color: %1").arg(color.name()));
    if (again && tile_.width() > 0)
        CutImage();
}

void TSlicerWnd::ReadPrinter()
{
    PrinterEdit->setText(QPrinterInfo::defaultPrinterName());
    for (QLineEdit* edit : {LeftEdit, RightEdit, TopEdit, BottomEdit})
        edit->setText(QStringLiteral("10"));
}

TSliceMargins TSlicerWnd::Margins() const
{
    return {MarginOf(LeftEdit), MarginOf(RightEdit), MarginOf(TopEdit), MarginOf(BottomEdit)};
}

void TSlicerWnd::LoadPicture(const QString& fileName)
{
    fileName_ = fileName;
    picture_ = QImage();
    tile_ = QSize(0, 0);
    QImage loaded;
    if (QFile::exists(fileName) && loaded.load(fileName)) {
        picture_ = QImage(loaded.size(), QImage::Format_RGB32);
        picture_.fill(Qt::white);
        QPainter(&picture_).drawImage(0, 0, loaded);
    }
    showPicture();
}

void TSlicerWnd::showPicture()
{
    PictureLabel->setPixmap(QPixmap::fromImage(picture_));
}

void TSlicerWnd::CutImage()
{
    orientation_ = DecidedOrientation(orientation_, picture_.size());
    const QSize tile = TileSize(orientation_, Margins(), logicalDpiX());
    if (tile.width() <= 0 || tile.height() <= 0) {
        // Margins that leave no piece cut nothing.
        QMessageBox::warning(this, WarningCaption, QStringLiteral("Поля слишком велики: на листе не остается места для фрагмента"));
        return;
    }
    tile_ = tile;
    QPainter painter(&picture_);
    painter.setPen(QPen(cutColor_, 1));
    for (int x = tile_.width(); x <= picture_.width(); x += tile_.width())
        painter.drawLine(x, 0, x, picture_.height());
    for (int y = tile_.height(); y <= picture_.height(); y += tile_.height())
        painter.drawLine(0, y, picture_.width(), y);
    painter.end();
    showPicture();
}

bool TSlicerWnd::SaveTiles(const QString& chosenFolder)
{
    if (withWindow_ && (tile_.width() <= 0 || tile_.height() <= 0)) {
        QMessageBox::warning(this, WarningCaption, QStringLiteral("Необходимо \"разбить\" изображение"));
        return false;
    }
    QString folder = chosenFolder.isEmpty() ? QFileInfo(fileName_).absolutePath() : chosenFolder;
    if (withWindow_ && chosenFolder.isEmpty()) {
        folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Укажите папку для выгрузки файлов"), folder);
        if (folder.isEmpty())
            return false;
    }
    saved_.clear();
    counter_ = 1;
    const int digit = orientation_ == soLandscape ? 2 : 1;
    QSize last;
    for (const TSlicePiece& piece : SlicePieces(picture_.size(), tile_)) {
        QImage image(piece.Rect.size(), QImage::Format_RGB32);
        QPainter painter(&image);
        // From one pixel inside the piece's corner, stretched over the piece.
        const QRect source(piece.Rect.topLeft() + QPoint(1, 1), piece.Rect.bottomRight());
        painter.drawImage(image.rect(), picture_, source);
        painter.setPen(Qt::black);
        painter.drawText(image.width() - 30, image.height() - 20, QStringLiteral("%1-%2").arg(piece.Column).arg(piece.Row));
        painter.end();
        const QString path = PieceFileName(folder, digit, fileName_, counter_);
        QFile::remove(path);
        image.save(path, "JPG");
        saved_ << QFileInfo(path).absoluteFilePath();
        last = image.size();
        ++counter_;
    }
    sheetOrientation_ = last.width() > last.height() ? 1 : 2;
    CountLabel->setText(QString::number(counter_ - 1));
    PrintButton->setEnabled(!saved_.isEmpty());
    return true;
}

void TSlicerWnd::PrintTiles()
{
    if (saved_.isEmpty())
        return;
    const QString name = sheetOrientation_ == 1 ? QStringLiteral("SheetA4L.jdbr") : QStringLiteral("SheetA4P.jdbr");
    try {
        TkvMemoryData rows;
        rows.FieldDefs().Add(QStringLiteral("FN"), ftString, 250);
        rows.Open();
        for (const QString& path : saved_)
            if (QFile::exists(path)) {
                rows.Append();
                rows.FieldByName(QStringLiteral("FN"))->SetAsString(path);
                rows.Post();
            }
        mdm::JReportShow(GetTemplatesFolder() + name, {}, {{QStringLiteral("ds1"), &rows}});
    } catch (...) {
        // Printing failures are silent.
    }
}

int RunSlicer(const QString& fileName, bool withWindow, TSliceOrientation orientation, QStringList& saved)
{
    TSlicerWnd window(orientation, withWindow);
    window.ReadPrinter();
    window.LoadPicture(fileName);
    if (withWindow) {
        window.setWindowState(Qt::WindowMaximized);
        window.exec();
    } else {
        window.CutImage();
        window.SaveTiles();
    }
    saved = window.SavedFiles();
    return window.Counter() - 1;
}

}   // namespace viewers
