#include "report/form/ValuePicture.h"

#include "report/expr/BuiltinFunctions.h"
#include "report/grid/CellPicture.h"
#include "report/template/CustomItem.h"

#include <QFileInfo>
#include <algorithm>

namespace {

constexpr int PictureFunction = 68;   // "Рисунок"

}   // namespace

std::optional<TValuePicture> ReadValuePicture(TCustomItem& item)
{
    if (item.Func != PictureFunction || (item.Kind != ikVariable && !item.GetField()))
        return std::nullopt;
    const QString path = OperandValueText(item).value_or(QString()).trimmed();
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return std::nullopt;
    TCellProp reader(nullptr);
    reader.LoadPicture(path);
    const TRepPicture* loaded = reader.Picture();
    if (!loaded || !loaded->HasGraphic())
        return std::nullopt;
    TValuePicture picture;
    picture.Picture = *loaded;
    const bool vector = loaded->Image.isNull() && IsVectorPicture(loaded->Data);
    picture.Natural = vector ? VectorPictureSize(loaded->Data).toSize() : loaded->Image.size();
    if (picture.Natural.isEmpty())
        return std::nullopt;
    const QString arguments = item.GetParamsText();
    picture.Picture.Transparent = GetArgument(arguments, 2) == QLatin1String("1");
    picture.Stretch = GetArgument(arguments, 3) == QLatin1String("1");
    return picture;
}

QSize FitValuePicture(const TValuePicture& picture, int room)
{
    const int width = std::max(1, picture.Width);
    room = std::max(1, room);
    QSize size = picture.Natural;
    if (picture.Stretch || size.width() > width)
        size = QSize(width, std::max(1, qRound(double(size.height()) * width / size.width())));
    if (size.height() > room)
        size = QSize(std::max(1, qRound(double(size.width()) * room / size.height())), room);
    return size;
}

void PutValuePicture(TCellProp& cell, const TValuePicture& picture, QSize size)
{
    cell.Text.clear();
    TRepPicture& shown = *cell.GetPicture();
    shown = picture.Picture;
    const bool vector = shown.Image.isNull();
    if (!vector && size != shown.Image.size())
        shown.Image = shown.Image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // a vector picture is drawn into the cell, which has its width; a raster one at its own size
    cell.SetStretch(vector);
}
