#include "modules/pipes/ui/HolePictures.h"

#include "modules/pipes/core/HoleKernels.h"

#include <QPainter>
#include <QSvgRenderer>

// Resources of a static library are registered by hand, once, outside any namespace.
static void RegisterPipesPictures()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(PipesPictures);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace pipes {

QPixmap NamedPicture(const QString& name)
{
    RegisterPipesPictures();
    QSvgRenderer drawing(QStringLiteral(":/pipes/pictures/%1.svg").arg(name));
    QPixmap picture(drawing.isValid() ? drawing.defaultSize() : QSize(1, 1));
    picture.fill(Qt::white);
    QPainter painter(&picture);
    drawing.render(&painter);
    return picture;
}

QPixmap HolePicture(int kind)
{
    return NamedPicture(QStringLiteral("H%1").arg(kind >= 0 && kind < HoleShapeCount ? kind : HoleShapeCount));
}

}   // namespace pipes
