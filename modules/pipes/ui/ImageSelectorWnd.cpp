#include "modules/pipes/ui/ImageSelectorWnd.h"

#include "modules/pipes/core/PipesRoutines.h"
#include "modules/pipes/ui/HolePictures.h"

#include "platform/host/WindowHandle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace pipes {

namespace {

// The first and last index of each gallery.
struct TGalleryRange
{
    int First, Last;
};

TGalleryRange RangeOf(int gallery)
{
    return gallery == 0 ? TGalleryRange{0, 7} : gallery == 1 ? TGalleryRange{1, 6} : TGalleryRange{1, 9};
}

}   // namespace

TImageSelectorWnd::TImageSelectorWnd(int gallery, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::FramelessWindowHint), Gallery(gallery),
      Index(RangeOf(gallery).First)
{
    setObjectName(QStringLiteral("ImageSelectorWnd"));
    auto* column = new QVBoxLayout(this);
    Picture = new QLabel(this);
    Picture->setObjectName(QStringLiteral("Picture"));
    Picture->setAlignment(Qt::AlignCenter);
    Picture->setFixedWidth(gallery == 1 ? 322 : 155);
    column->addWidget(Picture, 0, Qt::AlignHCenter);
    Caption = new QLabel(this);
    Caption->setObjectName(QStringLiteral("Caption"));
    Caption->setAlignment(Qt::AlignCenter);
    column->addWidget(Caption);
    auto* steps = new QHBoxLayout;
    for (const auto& [tag, hint, arrow] : {std::tuple{0, "Предидущий рисунок", Qt::LeftArrow},
                                           std::tuple{1, "Следующий рисунок", Qt::RightArrow}}) {
        auto* button = new QToolButton(this);
        button->setObjectName(tag == 0 ? QStringLiteral("PriorButton") : QStringLiteral("NextButton"));
        button->setArrowType(arrow);
        button->setToolTip(QString::fromUtf8(hint));
        connect(button, &QToolButton::clicked, this, [this, tag = tag] { Step(tag); });
        steps->addWidget(button);
    }
    steps->addStretch(1);
    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setObjectName(QStringLiteral("OkButton"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] {
        Chosen = Index;
        accept();
    });
    steps->addWidget(ok);
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    steps->addWidget(cancel);
    column->addLayout(steps);
    setFixedWidth(gallery == 1 ? 338 : 178);
    LoadHole();
}

void TImageSelectorWnd::LoadHole()
{
    if (Gallery == 0) {
        Picture->setPixmap(HolePicture(Index));
        Caption->setText(GetHoleShapeName(Index));
    } else if (Gallery == 1) {
        Picture->setPixmap(NamedPicture(QStringLiteral("P0%1").arg(Index)));
        Caption->clear();
    } else {
        Picture->setPixmap(NamedPicture(QStringLiteral("T0%1").arg(Index)));
        Caption->setText(GetHoleAngleName(Index));
    }
}

void TImageSelectorWnd::Step(int tag)
{
    const TGalleryRange range = RangeOf(Gallery);
    Index += tag == 0 ? -1 : 1;
    if (Index < range.First)
        Index = range.Last;
    else if (Index > range.Last)
        Index = range.First;
    LoadHole();
}

int SelectHoleShape(const QPoint& screenPoint, int gallery)
{
    TImageSelectorWnd selector(gallery, ApplicationWindow());
    selector.move(screenPoint);
    selector.exec();
    return selector.Chosen;
}

}   // namespace pipes
