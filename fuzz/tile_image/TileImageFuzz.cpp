// Arbitrary bytes as a map tile: the format told from the first bytes, the image decoded and laid
// over an aerial tile as a street overlay. Any input must end in an image or a null tile, never in a
// crash, a hang or memory without bound.

#include "shared/maps/TileImage.h"

#include "fuzz/FuzzInput.h"

#include <QGuiApplication>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const TTileImage tile = LoadTileImage(InputBytes(data, size));
    if (!tile.IsNull()) {
        (void)TileFileExtension(tile.Format);
        (void)StreetOverlay(tile.Image);
    }
    return 0;
}
