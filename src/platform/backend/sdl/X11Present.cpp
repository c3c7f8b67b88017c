#include "platform/backend/sdl/X11Present.h"

#include <SDL_syswm.h>

#if defined(HEXPOP_X11_PRESENT) && defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#define HEXPOP_X11_PRESENT_BUILT 1
#endif

#include <algorithm>

#include "platform/core/Log.h"

namespace engine {

#ifdef HEXPOP_X11_PRESENT_BUILT

struct X11Present::Connection {
    Display* display = nullptr;
    ::Window window = 0;
    Visual* visual = nullptr;
    int depth = 0;
    GC gc = nullptr;
    // A header over the surface's own pixels (no copy); remade when the
    // window's surface is (a resize).
    XImage* image = nullptr;
    const void* imagePixels = nullptr;
    int imageWidth = 0, imageHeight = 0, imagePitch = 0;

    ~Connection() {
        dropImage();
        if (gc) XFreeGC(display, gc);
    }
    void dropImage() {
        if (!image) return;
        image->data = nullptr;  // the surface's pixels are SDL's to free
        XDestroyImage(image);
        image = nullptr;
    }
    bool fits(const SDL_Surface* s) const {
        const SDL_PixelFormat* f = s->format;
        return f->BytesPerPixel == 4 && f->Rmask == visual->red_mask && f->Gmask == visual->green_mask &&
               f->Bmask == visual->blue_mask;
    }
    bool imageOf(SDL_Surface* s) {
        if (image && imagePixels == s->pixels && imageWidth == s->w && imageHeight == s->h && imagePitch == s->pitch)
            return true;
        dropImage();
        image = XCreateImage(display, visual, static_cast<unsigned>(depth), ZPixmap, 0, static_cast<char*>(s->pixels),
                             static_cast<unsigned>(s->w), static_cast<unsigned>(s->h), 32, s->pitch);
        if (!image) return false;
        // The pixels are in this machine's order; Xlib turns them round for a server of the other.
        image->byte_order = SDL_BYTEORDER == SDL_LIL_ENDIAN ? LSBFirst : MSBFirst;
        imagePixels = s->pixels, imageWidth = s->w, imageHeight = s->h, imagePitch = s->pitch;
        return true;
    }
};

namespace {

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

X11Present::X11Present(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    auto x = std::make_unique<Connection>();
    x->display = info.info.x11.display;
    x->window = info.info.x11.window;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(x->display, x->window, &attributes)) return;
    // The window's own visual and depth: the pixels mean what they mean in
    // SDL's own puts of the same surface.
    if (bitsPerPixel(x->display, attributes.depth) != 32) {
        Log::info("window: this display's pixels are not 32-bit; changes are shown SDL's way");
        return;
    }
    x->visual = attributes.visual;
    x->depth = attributes.depth;
    x->gc = XCreateGC(x->display, x->window, 0, nullptr);
    if (!x->gc) return;
    x_ = std::move(x);
}

X11Present::~X11Present() = default;

bool X11Present::show(SDL_Surface* pixels, const std::vector<SDL_Rect>& rects) {
    if (!x_ || !pixels || !pixels->pixels || !x_->fits(pixels) || !x_->imageOf(pixels)) return false;
    for (const SDL_Rect& r : rects) {
        const int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
        const int x1 = std::min(r.x + r.w, pixels->w), y1 = std::min(r.y + r.h, pixels->h);
        if (x1 <= x0 || y1 <= y0) continue;
        XPutImage(x_->display, x_->window, x_->gc, x_->image, x0, y0, x0, y0, static_cast<unsigned>(x1 - x0),
                  static_cast<unsigned>(y1 - y0));
    }
    XFlush(x_->display);
    return true;
}

#else  // built without Xlib, or SDL without X11: SDL's way always

struct X11Present::Connection {};
X11Present::X11Present(SDL_Window*) {}
X11Present::~X11Present() = default;
bool X11Present::show(SDL_Surface*, const std::vector<SDL_Rect>&) { return false; }

#endif

}  // namespace engine
