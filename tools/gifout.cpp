#include "gifout.h"

#include <gif_lib.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace pictures {

namespace {

int append(GifFileType* gif, const GifByteType* bytes, int length) {
    static_cast<QByteArray*>(gif->UserData)
        ->append(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(length));
    return length;
}

[[noreturn]] void fail(const char* what, int error) {
    const char* reason = GifErrorString(error);
    throw std::runtime_error(std::string("GIF encoding failed: ") + what + ": " +
                             (reason != nullptr ? reason : "unknown error"));
}

} // namespace

QByteArray encodegif(const QImage& picture) {
    if (picture.format() != QImage::Format_Indexed8 || picture.isNull()) {
        throw std::invalid_argument("encodegif needs an indexed image");
    }
    const QList<QRgb> table = picture.colorTable();
    if (table.isEmpty() || table.size() > 256) {
        throw std::invalid_argument("encodegif needs a colour table of 1 to 256 colours");
    }
    int bits = 1;
    while ((1 << bits) < table.size()) {
        ++bits;
    }
    std::vector<GifColorType> colours(static_cast<std::size_t>(1) << bits, GifColorType{0, 0, 0});
    int transparent = NO_TRANSPARENT_COLOR;
    for (qsizetype k = 0; k < table.size(); ++k) {
        const QRgb c = table[k];
        colours[static_cast<std::size_t>(k)] = {static_cast<GifByteType>(qRed(c)),
                                                static_cast<GifByteType>(qGreen(c)),
                                                static_cast<GifByteType>(qBlue(c))};
        if (transparent == NO_TRANSPARENT_COLOR && qAlpha(c) == 0) {
            transparent = static_cast<int>(k);
        }
    }

    QByteArray out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, append, &error);
    if (gif == nullptr) {
        fail("open", error);
    }
    // From here on the file must be closed whatever happens, to free giflib's state.
    const char* step = nullptr;
    EGifSetGifVersion(gif, true);
    ColorMapObject* map = GifMakeMapObject(static_cast<int>(colours.size()), colours.data());
    if (map == nullptr) {
        step = "colour table";
    } else if (EGifPutScreenDesc(gif, picture.width(), picture.height(), bits, 0, map) != GIF_OK) {
        step = "screen";
    }
    GifFreeMapObject(map);

    if (step == nullptr) {
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSAL_UNSPECIFIED;
        control.UserInputFlag = false;
        control.DelayTime = 0;
        control.TransparentColor = transparent;
        GifByteType extension[4];
        const auto length = EGifGCBToExtension(&control, extension);
        if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) !=
            GIF_OK) {
            step = "graphics control";
        }
    }
    if (step == nullptr &&
        EGifPutImageDesc(gif, 0, 0, picture.width(), picture.height(), false, nullptr) != GIF_OK) {
        step = "image";
    }
    std::vector<GifPixelType> line(static_cast<std::size_t>(picture.width()));
    for (int y = 0; step == nullptr && y < picture.height(); ++y) {
        const uchar* row = picture.constScanLine(y);
        line.assign(row, row + picture.width());
        if (EGifPutLine(gif, line.data(), picture.width()) != GIF_OK) {
            step = "pixels";
        }
    }
    const int lasterror = gif->Error;
    if (EGifCloseFile(gif, &error) != GIF_OK && step == nullptr) {
        fail("close", error);
    }
    if (step != nullptr) {
        fail(step, lasterror);
    }
    return out;
}

} // namespace pictures
