#include "modules/landuse/core/ZemGraf.h"

#include "modules/landuse/core/LanduseDM.h"
#include "modules/landuse/core/LanduseState.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/text/Exception.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>

namespace landuse {

namespace {

constexpr int Step = 8;
constexpr int Margin = 10;
constexpr int MarkSize = 10;
constexpr int MaxScrollRange = 65535;

int CeilDiv(int value, int divisor)
{
    return value <= 0 ? 0 : (value + divisor - 1) / divisor;
}

QImage BlankBuffer(QSize size)
{
    QImage buffer(size, QImage::Format_RGB32);
    buffer.fill(Qt::white);
    return buffer;
}

QRect LineArea(int x1, int y1, int x2, int y2)
{
    const int left = qMin(x1, x2), right = qMax(x1, x2), top = qMin(y1, y2), bottom = qMax(y1, y2);
    return QRect(QPoint(left - 5, top - 5), QPoint(right + 4, bottom + 4));
}

}   // namespace

TZemGraf::TZemGraf() : folder_(PictureFolder()), saveBuffer_(BlankBuffer(QSize(MarkSize, MarkSize)))
{
    QDir().mkpath(folder_);
}

void TZemGraf::changed()
{
    if (OnViewChanged)
        OnViewChanged();
}

void TZemGraf::LoadPicture(const QString& fileName)
{
    PicturePath = folder_ + QLatin1Char('/') + fileName;
    loadKind_ = JpegKind;
    ReloadPicture();
    if (!QFileInfo::exists(PicturePath))
        PicturePath.clear();
}

void TZemGraf::ReloadPicture()
{
    PickMode = false;
    if (OnWait)
        OnWait(true);
    const auto endWait = [this] {
        if (OnWait)
            OnWait(false);
    };
    if (!PicturePath.isEmpty() && QFileInfo(PicturePath).isFile()) {
        QImage read;
        if (!read.load(PicturePath, loadKind_ == BitmapKind ? "BMP" : "JPEG")) {
            endWait();
            throw Exception(QStringLiteral("Не удается прочитать рисунок ") + PicturePath);
        }
        Picture = read.convertToFormat(QImage::Format_RGB32);
        ImageVisible = true;
        PanelColor = Picture.pixelColor(0, 0);
        saveBuffer_ = BlankBuffer(Picture.size());
    } else {
        Picture = QImage();
        ImageVisible = false;
        PanelColor = Qt::white;
        saveBuffer_ = BlankBuffer(QSize(MarkSize, MarkSize));
    }
    UpdateScrollBars();
    changed();
    if (OnPictureLoaded)
        OnPictureLoaded();
    endWait();
}

bool TZemGraf::ImportPicture(const QString& chosenPath, int filter)
{
    QString chosen = chosenPath;
    if (!QFileInfo(chosen).fileName().contains(QLatin1Char('.'))) {
        if (filter == JpgFilter)
            chosen += QStringLiteral(".jpg");
        else if (filter == BmpFilter)
            chosen += QStringLiteral(".bmp");
    }
    const QString extension = QLatin1Char('.') + QFileInfo(chosen).suffix().toUpper();
    if (extension != QLatin1String(".BMP") && extension != QLatin1String(".JPG"))
        return false;
    const QString target = folder_ + QLatin1Char('/') + QFileInfo(chosen).completeBaseName() + QStringLiteral(".jpg");
    if (extension == QLatin1String(".BMP")) {
        PicturePath = chosen;
        loadKind_ = BitmapKind;
        ReloadPicture();
        Picture.save(target, "JPEG");   // a picture that cannot be stored stays shown
    } else {
        if (chosen != target) {
            QFile::remove(target);
            QFile::copy(chosen, target);
        }
        PicturePath = target;
        loadKind_ = JpegKind;
        ReloadPicture();
    }
    PicturePath = target;
    return true;
}

void TZemGraf::UpdateScrollBars()
{
    const QSize picture = Picture.size();
    HorzBar.SmallChange = VertBar.SmallChange = Step;
    HorzBar.Min = VertBar.Min = 0;
    HorzBar.Max = qMax(0, CeilDiv(picture.width() - HostSize.width(), Step));
    VertBar.Max = qMax(0, CeilDiv(picture.height() - HostSize.height(), Step));
    HorzBar.LargeChange = CeilDiv(HorzBar.Max, Step);
    VertBar.LargeChange = CeilDiv(VertBar.Max, Step);
    HorzBar.Enabled = HostSize.width() < picture.width();
    VertBar.Enabled = HostSize.height() < picture.height();
}

void TZemGraf::ScrollHorz(int position)
{
    if (HorzBar.Max > MaxScrollRange)
        return;
    ImageOffset.setX(-Step * position);
    changed();
}

void TZemGraf::ScrollVert(int position)
{
    if (VertBar.Max > MaxScrollRange)
        return;
    ImageOffset.setY(-Step * position);
    changed();
}

void TZemGraf::bringIntoView(int x, int y)
{
    // One direction at a time: the offset, the picture's extent, the panel's client extent, its bar.
    const auto follow = [](int point, int& offset, int extent, int client, TScrollBarState& bar) {
        bool moved = false;
        if (point - Margin < -offset && point > Margin) {
            offset = -qMax(0, point - Margin);
            moved = true;
        }
        if (client - offset < point + Margin && point < extent - Margin) {
            offset = -qMax(0, qMin(extent - client, point - Margin));
            moved = true;
        }
        if (moved && bar.Enabled)
            bar.Position = -offset / Step;
    };
    int left = ImageOffset.x(), top = ImageOffset.y();
    follow(x, left, Picture.width(), HostClientSize.width(), HorzBar);
    follow(y, top, Picture.height(), HostClientSize.height(), VertBar);
    ImageOffset = QPoint(left, top);
}

void TZemGraf::saveUnder(const QRect& area)
{
    if (saveBuffer_.width() < area.width() || saveBuffer_.height() < area.height())
        saveBuffer_ = BlankBuffer(saveBuffer_.size().expandedTo(area.size()));
    QPainter painter(&saveBuffer_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), Picture, area);
}

void TZemGraf::restoreUnder(const QRect& area)
{
    QPainter painter(&Picture);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(area.topLeft(), saveBuffer_, QRect(QPoint(0, 0), area.size()));
}

void TZemGraf::ShowPointMark(int x, int y)
{
    bringIntoView(x, y);
    if (x <= 0 || y <= 0) {
        changed();
        return;
    }
    const QRect area(x - 5, y - 5, MarkSize, MarkSize);
    saveUnder(area);
    QImage mark = BlankBuffer(area.size());
    {
        QPainter painter(&mark);
        painter.setPen(Qt::black);
        painter.setBrush(Qt::red);
        painter.drawEllipse(0, 0, MarkSize - 1, MarkSize - 1);
    }
    QPainter(&Picture).drawImage(area.topLeft(), mark);
    markDrawn_ = true;
    changed();
}

void TZemGraf::HidePointMark(int x, int y)
{
    if (!markDrawn_)
        return;
    restoreUnder(QRect(x - 5, y - 5, MarkSize, MarkSize));
    markDrawn_ = false;
    changed();
}

void TZemGraf::ShowLineMark(int x1, int y1, int x2, int y2)
{
    if (x1 >= 0 && y1 >= 0 && x2 == 0 && y2 == 0)
        return ShowPointMark(x1, y1);
    if (x2 > 0 && y2 > 0 && x1 == 0 && y1 == 0)
        return ShowPointMark(x2, y2);
    bringIntoView(qMin(x1, x2), qMin(y1, y2));
    saveUnder(LineArea(x1, y1, x2, y2));
    {
        QPainter painter(&Picture);
        painter.setPen(QPen(Qt::red, 4));
        painter.drawLine(x1, y1, x2, y2);
    }
    markDrawn_ = true;
    changed();
}

void TZemGraf::HideLineMark(int x1, int y1, int x2, int y2)
{
    if (!markDrawn_)
        return;
    if (x1 >= 0 && y1 >= 0 && x2 == 0 && y2 == 0)
        return HidePointMark(x1, y1);
    if (x2 > 0 && y2 > 0 && x1 == 0 && y1 == 0)
        return HidePointMark(x2, y2);
    restoreUnder(LineArea(x1, y1, x2, y2));
    markDrawn_ = false;
    changed();
}

void TZemGraf::StorePoint(TDataSet& dataSet, const QString& xField, const QString& yField, int x, int y)
{
    if (dataSet.IsEmpty())
        return;
    TField* xColumn = dataSet.FieldByName(xField);
    TField* yColumn = dataSet.FieldByName(yField);
    if (!xColumn->IsNull() && markDrawn_)
        HidePointMark(xColumn->AsInteger(), yColumn->AsInteger());
    TModuleData::StartEdit(dataSet);
    xColumn->SetAsInteger(x);
    yColumn->SetAsInteger(y);
    if (DM)
        DM->PostAndCommit(dataSet, true);
    else
        dataSet.Post();
    PickMode = false;
    ShowPointMark(x, y);
}

}   // namespace landuse
