/*
 * Decodes the first image of an in-memory GIF by walking giflib's records one at a time.
 * Extensions before the image may set the transparent index; the first image descriptor then leads
 * to its pixels being read line by line into a clear, screen-sized picture, which is returned at
 * once. Each failure leaves through refuse, and a local guard closes the giflib handle on every
 * path.
 */
#include "platform/image/GifDecoder.hpp"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace platform::image {

namespace {

struct Source {
    std::span<const uint8_t> bytes;
    // Stays at or below bytes.size(), so the subtraction in readSource cannot wrap.
    size_t at = 0;
};

int readSource(GifFileType* gif, GifByteType* out, int length) {
    auto* s = static_cast<Source*>(gif->UserData);
    // With 5 bytes left and 8 asked for, 5 are copied; giflib takes the short count as the end of
    // the data. A negative length copies nothing.
    size_t n = std::min(size_t(std::max(length, 0)), s->bytes.size() - s->at);
    std::memcpy(out, s->bytes.data() + s->at, n);
    s->at += n;
    return int(n);
}

std::optional<Picture> refuse(std::string* why, const std::string& text) {
    if (why) *why = text;
    return std::nullopt;
}

}  // namespace

std::optional<Picture> decodeGif(std::span<const uint8_t> bytes, std::string* why) {
    Source source{bytes, 0};
    int error = 0;
    GifFileType* gif = DGifOpen(&source, readSource, &error);
    if (!gif) return refuse(why, std::string("the GIF could not be read: ") + GifErrorString(error));
    // Declared after source, so the handle is closed while the data it points to still exists.
    struct Close {
        GifFileType* gif;
        ~Close() {
            int ignored = 0;
            DGifCloseFile(gif, &ignored);
        }
    } close{gif};
    const int width = gif->SWidth, height = gif->SHeight;
    if (width <= 0 || height <= 0) return refuse(why, "the GIF's screen has no size");
    // Colour indices run from 0 to 255, so -1 matches none of them.
    int transparent = -1;
    GifRecordType type = UNDEFINED_RECORD_TYPE;
    while (type != TERMINATE_RECORD_TYPE) {
        if (DGifGetRecordType(gif, &type) == GIF_ERROR) return refuse(why, "the GIF is cut short or damaged");
        if (type == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) return refuse(why, "a GIF extension is damaged");
            // giflib puts the block's length in its first byte. Bit 0 of the flags says whether
            // the transparent index is in use.
            if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4 && (block[1] & 1)) transparent = block[4];
            // The remaining sub-blocks must be drained before the next record type can be read; a
            // null block marks their end.
            while (block)
                if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) return refuse(why, "a GIF extension is damaged");
            continue;
        }
        if (type != IMAGE_DESC_RECORD_TYPE) continue;
        if (DGifGetImageDesc(gif) == GIF_ERROR) return refuse(why, "a GIF image header is damaged");
        const GifImageDesc& d = gif->Image;
        // The row pointers below rely on this check: without it, pixels could be written outside
        // the picture.
        if (d.Width <= 0 || d.Height <= 0 || d.Left < 0 || d.Top < 0 || d.Left + d.Width > width ||
            d.Top + d.Height > height)
            return refuse(why, "a GIF image outside its screen is refused");
        // An image's own colour table takes precedence over the screen's.
        const ColorMapObject* colours = d.ColorMap ? d.ColorMap : gif->SColorMap;
        if (!colours) return refuse(why, "the GIF has no colour table");
        Picture picture{width, height, std::vector<uint32_t>(size_t(width) * size_t(height), 0)};
        std::vector<GifPixelType> line(size_t(d.Width));
        // Interlaced rows come in four passes.
        static const int start[4] = {0, 4, 2, 1}, step[4] = {8, 8, 4, 2};
        const int passes = d.Interlace ? 4 : 1;
        // With 10 interlaced rows the passes fill 0 and 8, then 4, then 2 and 6, then the odd
        // rows.
        for (int pass = 0; pass < passes; ++pass)
            for (int y = d.Interlace ? start[pass] : 0; y < d.Height; y += d.Interlace ? step[pass] : 1) {
                if (DGifGetLine(gif, line.data(), d.Width) == GIF_ERROR) return refuse(why, "the GIF's pixels are damaged");
                uint32_t* row = picture.pixels.data() + size_t(d.Top + y) * size_t(width) + size_t(d.Left);
                for (int x = 0; x < d.Width; ++x) {
                    int index = line[size_t(x)];
                    // A skipped pixel keeps the initial 0, which is fully transparent. An index
                    // beyond the table must not be looked up.
                    if (index == transparent || index >= colours->ColorCount) continue;
                    const GifColorType& c = colours->Colors[index];
                    row[x] = 0xFF000000u | uint32_t(c.Red) << 16 | uint32_t(c.Green) << 8 | c.Blue;
                }
            }
        return picture;
    }
    return refuse(why, "the GIF has no image");
}

}  // namespace platform::image
