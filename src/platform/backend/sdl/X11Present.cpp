#include "platform/backend/sdl/X11Present.h"

#include <SDL_syswm.h>

#if defined(HEXPOP_X11_PRESENT) && defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib-xcb.h>
#include <X11/Xlib.h>
#include <xcb/sync.h>
#include <xcb/xcb.h>
#define HEXPOP_X11_PRESENT_BUILT 1
#endif

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/core/Log.h"

namespace engine {

#ifdef HEXPOP_X11_PRESENT_BUILT

// The puts go out through the display's XCB connection, which Xlib shares:
// xcb_flush sends them and reads nothing, where XFlush would also read the
// connection for events (two reads a frame that find nothing), and Xlib
// sends whatever it holds first, so the order of requests is kept.
struct X11Present::Connection {
    xcb_connection_t* xcb = nullptr;
    xcb_window_t window = 0;
    xcb_gcontext_t gc = 0;
    std::uint8_t depth = 0;
    std::uint32_t redMask = 0, greenMask = 0, blueMask = 0;
    std::size_t maxRequestBytes = 0;
    std::vector<std::uint8_t> rows;  // one request's rows, packed
    xcb_sync_counter_t serverTime = 0;  // the SYNC extension's SERVERTIME, 0 when the display has none

    ~Connection() {
        if (!xcb) return;  // given up on before it had a connection
        if (gc) xcb_free_gc(xcb, gc);
        xcb_flush(xcb);
    }
    bool fits(const SDL_Surface* s) const {
        const SDL_PixelFormat* f = s->format;
        return f->BytesPerPixel == 4 && f->Rmask == redMask && f->Gmask == greenMask && f->Bmask == blueMask;
    }
    // Puts the rectangle in as few requests as the server's request size allows.
    void put(const SDL_Surface* s, int x0, int y0, int width, int height) {
        const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
        constexpr std::size_t kHeader = 24;  // a PutImage request without its pixels
        const int rowsAtOnce = std::max(1, static_cast<int>((maxRequestBytes - kHeader) / rowBytes));
        for (int y = y0; y < y0 + height; y += rowsAtOnce) {
            const int count = std::min(rowsAtOnce, y0 + height - y);
            rows.resize(rowBytes * static_cast<std::size_t>(count));
            for (int k = 0; k < count; ++k)
                std::memcpy(rows.data() + rowBytes * static_cast<std::size_t>(k),
                            static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y + k) * s->pitch +
                                static_cast<std::ptrdiff_t>(x0) * 4,
                            rowBytes);
            xcb_put_image(xcb, XCB_IMAGE_FORMAT_Z_PIXMAP, window, gc, static_cast<std::uint16_t>(width),
                          static_cast<std::uint16_t>(count), static_cast<std::int16_t>(x0), static_cast<std::int16_t>(y),
                          0, depth, static_cast<std::uint32_t>(rows.size()), rows.data());
        }
    }
};

namespace {

// The display's SERVERTIME counter (milliseconds), or 0. The counters' list
// is read by hand: an entry is 14 bytes and its name, padded to four, where
// XCB's own accessor looks two bytes too far on.
xcb_sync_counter_t serverTimeCounter(xcb_connection_t* xcb) {
    const xcb_query_extension_reply_t* sync = xcb_get_extension_data(xcb, &xcb_sync_id);
    if (!sync || !sync->present) return 0;
    xcb_sync_initialize_reply_t* version = xcb_sync_initialize_reply(
        xcb, xcb_sync_initialize(xcb, XCB_SYNC_MAJOR_VERSION, XCB_SYNC_MINOR_VERSION), nullptr);
    if (!version) return 0;
    std::free(version);
    xcb_sync_list_system_counters_reply_t* list =
        xcb_sync_list_system_counters_reply(xcb, xcb_sync_list_system_counters(xcb), nullptr);
    if (!list) return 0;
    xcb_sync_counter_t found = 0;
    const auto* at = reinterpret_cast<const std::uint8_t*>(list + 1);
    const auto* end = reinterpret_cast<const std::uint8_t*>(list) + 32 + std::size_t{list->length} * 4;
    constexpr char kName[] = "SERVERTIME";
    for (std::uint32_t i = 0; i < list->counters_len && at + 14 <= end; ++i) {
        std::uint32_t counter = 0;
        std::uint16_t nameLength = 0;
        std::memcpy(&counter, at, 4);
        std::memcpy(&nameLength, at + 12, 2);
        if (at + 14 + nameLength > end) break;
        if (nameLength == sizeof kName - 1 && std::memcmp(at + 14, kName, nameLength) == 0) found = counter;
        at += (14 + nameLength + 3) & ~std::size_t{3};
    }
    std::free(list);
    return found;
}

// The bits a pixel of `depth` takes in the server's images.
int bitsPerPixel(Display* display, int depth) {
    int count = 0;
    XPixmapFormatValues* formats = XListPixmapFormats(display, &count);
    int bits = 0;
    for (int i = 0; i < count; ++i)
        if (formats[i].depth == depth) bits = formats[i].bits_per_pixel;
    if (formats) XFree(formats);
    return bits;
}

}  // namespace

X11Present::X11Present(SDL_Window* window, std::size_t requestBytesCap) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    Display* display = info.info.x11.display;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, info.info.x11.window, &attributes)) return;
    // The window's own visual and depth: the pixels mean what they mean in
    // SDL's own puts of the same surface.
    if (bitsPerPixel(display, attributes.depth) != 32) {
        Log::info("window: this display's pixels are not 32-bit; changes are shown SDL's way");
        return;
    }
    // XCB sends the pixels as they lie; Xlib would turn them round for a
    // server of the other byte order, this way leaves such a server to SDL.
    const int ours = SDL_BYTEORDER == SDL_LIL_ENDIAN ? LSBFirst : MSBFirst;
    if (ImageByteOrder(display) != ours) {
        Log::info("window: this display keeps its pixels in the other byte order; changes are shown SDL's way");
        return;
    }
    auto x = std::make_unique<Connection>();
    x->xcb = XGetXCBConnection(display);
    if (!x->xcb || xcb_connection_has_error(x->xcb)) return;
    x->window = static_cast<xcb_window_t>(info.info.x11.window);
    x->depth = static_cast<std::uint8_t>(attributes.depth);
    x->redMask = static_cast<std::uint32_t>(attributes.visual->red_mask);
    x->greenMask = static_cast<std::uint32_t>(attributes.visual->green_mask);
    x->blueMask = static_cast<std::uint32_t>(attributes.visual->blue_mask);
    // In 4-byte units, counting big requests where the server takes them.
    x->maxRequestBytes = static_cast<std::size_t>(xcb_get_maximum_request_length(x->xcb)) * 4;
    if (requestBytesCap) x->maxRequestBytes = std::min(x->maxRequestBytes, requestBytesCap);
    if (x->maxRequestBytes < 1024) return;
    x->gc = xcb_generate_id(x->xcb);
    xcb_create_gc(x->xcb, x->gc, x->window, 0, nullptr);
    x->serverTime = serverTimeCounter(x->xcb);
    x_ = std::move(x);
}

X11Present::~X11Present() = default;

bool X11Present::showsLater() const { return x_ && x_->serverTime; }

bool X11Present::showLater(SDL_Surface* pixels, const std::vector<SDL_Rect>& rects, int milliseconds) {
    if (!showsLater() || !pixels || !pixels->pixels || !x_->fits(pixels)) return false;
    // Relative to the counter when the server reads the request; a
    // threshold no difference reaches, so that no event comes back.
    const xcb_sync_waitcondition_t when{
        {x_->serverTime, XCB_SYNC_VALUETYPE_RELATIVE, {0, static_cast<std::uint32_t>(std::max(milliseconds, 0))},
         XCB_SYNC_TESTTYPE_POSITIVE_COMPARISON},
        {INT32_MAX, UINT32_MAX}};
    xcb_sync_await(x_->xcb, 1, &when);
    return show(pixels, rects);
}

bool X11Present::show(SDL_Surface* pixels, const std::vector<SDL_Rect>& rects) {
    if (!x_ || !pixels || !pixels->pixels || !x_->fits(pixels)) return false;
    for (const SDL_Rect& r : rects) {
        const int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
        const int x1 = std::min(r.x + r.w, pixels->w), y1 = std::min(r.y + r.h, pixels->h);
        if (x1 <= x0 || y1 <= y0) continue;
        x_->put(pixels, x0, y0, x1 - x0, y1 - y0);
    }
    xcb_flush(x_->xcb);
    return true;
}

#else  // built without Xlib, or SDL without X11: SDL's way always

struct X11Present::Connection {};
X11Present::X11Present(SDL_Window*, std::size_t) {}
X11Present::~X11Present() = default;
bool X11Present::show(SDL_Surface*, const std::vector<SDL_Rect>&) { return false; }
bool X11Present::showsLater() const { return false; }
bool X11Present::showLater(SDL_Surface*, const std::vector<SDL_Rect>&, int) { return false; }

#endif

}  // namespace engine
