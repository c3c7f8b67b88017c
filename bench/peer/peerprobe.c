/* peerprobe: drives and watches a game on an X display of its own, from
 * outside, for bench/peer/compare.sh.
 *
 *   peerprobe launch TIMEOUT_MS -- COMMAND [ARGS...]
 *       Starts COMMAND and waits until the display shows a full picture (many
 *       colours on a sampled grid). Prints "pid N" and "first_picture_ms M"
 *       (the time from exec) and leaves the program running.
 *   peerprobe window
 *       Prints "X Y W H" of the largest window on the screen.
 *   peerprobe drag SECONDS X0 Y0 X1 Y1
 *       Holds the left button and sweeps the pointer between two screen
 *       points, 60 moves a second, then lets go.
 *   peerprobe keys SECONDS KEY1 KEY2
 *       Holds KEY1, then KEY2, switching every 0.8 s (keyboard aiming).
 *   peerprobe tap KEY
 *       Presses and releases a key.
 *
 * Build: cc -O2 -o peerprobe peerprobe.c -lX11 -lXtst
 */
#define _POSIX_C_SOURCE 200809L
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

static void sleep_ms(double ms) {
    struct timespec t = {(time_t)(ms / 1000), (long)((ms - (time_t)(ms / 1000) * 1000) * 1e6)};
    nanosleep(&t, NULL);
}

static Display* open_display(void) {
    Display* d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "peerprobe: cannot open display %s\n", getenv("DISPLAY") ? getenv("DISPLAY") : "(unset)");
        exit(2);
    }
    return d;
}

/* Distinct colours on a 16-pixel grid of the screen, read a row at a time. */
static int sampled_colours(Display* d) {
    enum { kStep = 16, kMax = 4096 };
    static unsigned long seen[kMax];
    int count = 0;
    Window root = DefaultRootWindow(d);
    int w = DisplayWidth(d, DefaultScreen(d)), h = DisplayHeight(d, DefaultScreen(d));
    for (int y = kStep / 2; y < h; y += kStep) {
        XImage* row = XGetImage(d, root, 0, y, (unsigned)w, 1, AllPlanes, ZPixmap);
        if (!row) continue;
        for (int x = kStep / 2; x < w; x += kStep) {
            unsigned long p = XGetPixel(row, x, 0);
            int known = 0;
            for (int i = 0; i < count && !known; ++i) known = seen[i] == p;
            if (!known && count < kMax) seen[count++] = p;
        }
        XDestroyImage(row);
    }
    return count;
}

static int launch(int argc, char** argv) {
    if (argc < 3 || strcmp(argv[1], "--") != 0) {
        fprintf(stderr, "usage: peerprobe launch TIMEOUT_MS -- COMMAND [ARGS...]\n");
        return 2;
    }
    double timeout = atof(argv[0]);
    Display* d = open_display();
    /* A frame with this many colours on the grid is a picture, not a blank or half-mapped window. */
    const int kPicture = 40;
    double start = now_ms();
    pid_t pid = fork();
    if (pid == 0) {
        /* The program's own output would mix with ours. */
        int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0) {
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
        }
        execvp(argv[2], argv + 2);
        perror("peerprobe: exec");
        _exit(127);
    }
    if (pid < 0) {
        perror("peerprobe: fork");
        return 2;
    }
    printf("pid %d\n", (int)pid);
    fflush(stdout);
    while (now_ms() - start < timeout) {
        int status;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            fprintf(stderr, "peerprobe: the program ended before showing a picture\n");
            return 1;
        }
        if (sampled_colours(d) >= kPicture) {
            printf("first_picture_ms %.0f\n", now_ms() - start);
            return 0;
        }
        sleep_ms(4);
    }
    fprintf(stderr, "peerprobe: no picture within %.0f ms\n", timeout);
    return 1;
}

/* The largest viewable top-level window; 0 when there is none. */
static int largest_window(Display* d, int* x, int* y, int* w, int* h) {
    Window root = DefaultRootWindow(d), parent, *children = NULL;
    unsigned n = 0;
    if (!XQueryTree(d, root, &root, &parent, &children, &n)) return 0;
    long best = 0;
    int bx = 0, by = 0, bw = 0, bh = 0;
    for (unsigned i = 0; i < n; ++i) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(d, children[i], &a) || a.map_state != IsViewable) continue;
        if ((long)a.width * a.height > best) {
            best = (long)a.width * a.height;
            bx = a.x, by = a.y, bw = a.width, bh = a.height;
        }
    }
    if (children) XFree(children);
    *x = bx, *y = by, *w = bw, *h = bh;
    return best > 0;
}

static int window(void) {
    Display* d = open_display();
    int x, y, w, h;
    if (!largest_window(d, &x, &y, &w, &h)) {
        fprintf(stderr, "peerprobe: no window on the screen\n");
        return 1;
    }
    printf("%d %d %d %d\n", x, y, w, h);
    return 0;
}

static int drag(int argc, char** argv) {
    if (argc < 5) {
        fprintf(stderr, "usage: peerprobe drag SECONDS X0 Y0 X1 Y1\n");
        return 2;
    }
    double seconds = atof(argv[0]);
    int x0 = atoi(argv[1]), y0 = atoi(argv[2]), x1 = atoi(argv[3]), y1 = atoi(argv[4]);
    Display* d = open_display();
    XTestFakeMotionEvent(d, -1, x0, y0, 0);
    XTestFakeButtonEvent(d, 1, True, 0);
    XFlush(d);
    double start = now_ms(), period = 2000; /* one sweep there and back every two seconds */
    while (now_ms() - start < seconds * 1000) {
        double phase = (now_ms() - start) / period;
        double f = phase - (long)phase;
        f = f < 0.5 ? f * 2 : 2 - f * 2;
        XTestFakeMotionEvent(d, -1, (int)(x0 + (x1 - x0) * f), (int)(y0 + (y1 - y0) * f), 0);
        XFlush(d);
        sleep_ms(1000.0 / 60);
    }
    XTestFakeButtonEvent(d, 1, False, 0);
    XFlush(d);
    XCloseDisplay(d);
    return 0;
}

static KeyCode keycode(Display* d, const char* name) {
    KeySym sym = XStringToKeysym(name);
    if (sym == NoSymbol) {
        fprintf(stderr, "peerprobe: unknown key %s\n", name);
        exit(2);
    }
    return XKeysymToKeycode(d, sym);
}

static int keys(int argc, char** argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: peerprobe keys SECONDS KEY1 KEY2\n");
        return 2;
    }
    double seconds = atof(argv[0]);
    Display* d = open_display();
    KeyCode k[2] = {keycode(d, argv[1]), keycode(d, argv[2])};
    /* Without a window manager the keyboard follows the pointer: put it on the game. */
    int x, y, w, h;
    if (largest_window(d, &x, &y, &w, &h)) XTestFakeMotionEvent(d, -1, x + w / 2, y + h / 2, 0);
    double start = now_ms();
    int held = 0;
    XTestFakeKeyEvent(d, k[held], True, 0);
    XFlush(d);
    while (now_ms() - start < seconds * 1000) {
        sleep_ms(800);
        XTestFakeKeyEvent(d, k[held], False, 0);
        held = 1 - held;
        XTestFakeKeyEvent(d, k[held], True, 0);
        XFlush(d);
    }
    XTestFakeKeyEvent(d, k[held], False, 0);
    XFlush(d);
    XCloseDisplay(d);
    return 0;
}

static int tap(int argc, char** argv) {
    if (argc < 1) {
        fprintf(stderr, "usage: peerprobe tap KEY\n");
        return 2;
    }
    Display* d = open_display();
    KeyCode k = keycode(d, argv[0]);
    int x, y, w, h;
    if (largest_window(d, &x, &y, &w, &h)) XTestFakeMotionEvent(d, -1, x + w / 2, y + h / 2, 0);
    XTestFakeKeyEvent(d, k, True, 0);
    XFlush(d);
    sleep_ms(60);
    XTestFakeKeyEvent(d, k, False, 0);
    XFlush(d);
    XCloseDisplay(d);
    return 0;
}

int main(int argc, char** argv) {
    if (argc >= 2 && strcmp(argv[1], "launch") == 0 && argc >= 3) return launch(argc - 2, argv + 2);
    if (argc >= 2 && strcmp(argv[1], "window") == 0) return window();
    if (argc >= 2 && strcmp(argv[1], "drag") == 0) return drag(argc - 2, argv + 2);
    if (argc >= 2 && strcmp(argv[1], "keys") == 0) return keys(argc - 2, argv + 2);
    if (argc >= 2 && strcmp(argv[1], "tap") == 0) return tap(argc - 2, argv + 2);
    fprintf(stderr, "usage: peerprobe launch|window|drag|keys|tap ... (see the top of peerprobe.c)\n");
    return 2;
}
