#include "modules/landuse/ui/ZemGrafView.h"

#include "modules/landuse/ui/LanduseShow.h"

#include <QEvent>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QScrollBar>
#include <QSignalBlocker>

namespace landuse {

namespace {

void ShowBar(QScrollBar* bar, const TScrollBarState& state)
{
    if (!bar)
        return;
    const QSignalBlocker blocker(bar);
    bar->setRange(state.Min, state.Max);
    bar->setSingleStep(1);
    bar->setPageStep(qMax(1, state.LargeChange));
    bar->setValue(state.Position);
    bar->setEnabled(state.Enabled);
}

}   // namespace

TZemGrafView::TZemGrafView(QWidget* panel, QLabel* image, QScrollBar* horzBar, QScrollBar* vertBar)
    : panel_(panel), image_(image), horzBar_(horzBar), vertBar_(vertBar)
{
    Graf.OnViewChanged = [this] { show(); };
    Graf.OnWait = [](bool busy) { busy ? ShowWaitWindow() : HideWaitWindow(); };
    panel->installEventFilter(this);
    panel->setAutoFillBackground(true);
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    connect(horzBar, &QScrollBar::valueChanged, this, [this](int value) {
        Graf.HorzBar.Position = value;
        Graf.ScrollHorz(value);
    });
    connect(vertBar, &QScrollBar::valueChanged, this, [this](int value) {
        Graf.VertBar.Position = value;
        Graf.ScrollVert(value);
    });
    takePanelSize();
    show();
}

void TZemGrafView::takePanelSize()
{
    Graf.HostSize = panel_->frameGeometry().size();
    Graf.HostClientSize = panel_->contentsRect().size();
    Graf.UpdateScrollBars();
}

void TZemGrafView::show()
{
    if (!panel_ || !image_)
        return;
    QPalette palette = panel_->palette();
    palette.setColor(QPalette::Window, Graf.PanelColor);
    panel_->setPalette(palette);
    image_->setVisible(Graf.ImageVisible);
    if (Graf.ImageVisible) {
        image_->setPixmap(QPixmap::fromImage(Graf.Picture));
        image_->setGeometry(QRect(Graf.ImageOffset, Graf.Picture.size()));
    }
    ShowBar(horzBar_, Graf.HorzBar);
    ShowBar(vertBar_, Graf.VertBar);
}

bool TZemGrafView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == panel_ && event->type() == QEvent::Resize) {
        takePanelSize();
        show();
    }
    return QObject::eventFilter(watched, event);
}

void TZemGrafView::ImportPicture()
{
    QFileDialog dialog(panel_, QStringLiteral("Открытие"), Graf.Folder(), PictureFilterText);
    dialog.setOption(QFileDialog::ReadOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    ImportFile(dialog.selectedFiles().constFirst(), dialog.nameFilters().indexOf(dialog.selectedNameFilter()));
}

void TZemGrafView::ImportFile(const QString& path, int filter)
{
    if (Graf.ImportPicture(path, filter))
        return;
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Ошибка"), UnsupportedPictureText, QMessageBox::Ok);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
}

}   // namespace landuse
