// Measures what a user waits for: the time until the screen is painted and quiet, seen from
// outside the program through the X server's DAMAGE events on the root window.
//
//   screen_probe launch QUIET_MS PROGRAM [ARGS...]
//       starts PROGRAM and prints the microseconds from just before its exec to the last
//       screen change before QUIET_MS milliseconds without any; then ends PROGRAM (SIGTERM).
//       The pointer is first moved to the screen's bottom-right corner, so that wherever an
//       earlier measurement left it, no control of the new window is drawn again as hovered.
//   screen_probe click X Y QUIET_MS [--expect-map]
//       moves the pointer to X,Y, waits until the screen is quiet, presses and releases the
//       first button there, and prints the microseconds from the press to the last change
//       before QUIET_MS quiet milliseconds. With --expect-map a window must be mapped too.
//   screen_probe find WIDTH HEIGHT
//       prints "X Y" of the shown top-level window of that size (exit code 1 when none).
//
// Changes of at most 2 pixels' width (a blinking text cursor) are not counted. Exit code 1
// with a message on stderr when the program ended, or nothing was drawn, within 15 s.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

long long micros(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration_cast<std::chrono::microseconds>(to - from).count();
}

[[noreturn]] void fail(const std::string& message) {
    std::fprintf(stderr, "screen_probe: %s\n", message.c_str());
    std::exit(1);
}

struct Screen {
    xcb_connection_t* c = nullptr;
    xcb_window_t root = 0;
    uint16_t width = 0, height = 0;
    uint8_t damageEvent = 0;

    Screen() {
        c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c))
            fail("no X display (DISPLAY is not set or the server is not running)");
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        root = screen->root;
        width = screen->width_in_pixels;
        height = screen->height_in_pixels;
        const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_damage_id);
        if (ext == nullptr || !ext->present)
            fail("the X server has no DAMAGE extension");
        damageEvent = ext->first_event + XCB_DAMAGE_NOTIFY;
        free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
        const xcb_damage_damage_t damage = xcb_generate_id(c);
        xcb_damage_create(c, damage, root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(c);
    }
    ~Screen() { xcb_disconnect(c); }

    void movePointer(int x, int y) {
        xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root,
                            static_cast<int16_t>(x), static_cast<int16_t>(y), 0);
        xcb_flush(c);
    }

    // Reads what has arrived; true when something visible was drawn. Counts mapped windows.
    bool drain(int& maps) {
        bool drawn = false;
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            const uint8_t type = e->response_type & 0x7f;
            if (type == damageEvent) {
                const auto* d = reinterpret_cast<xcb_damage_notify_event_t*>(e);
                if (d->area.width > 2)
                    drawn = true;
            } else if (type == XCB_MAP_NOTIFY) {
                ++maps;
            }
            free(e);
        }
        if (xcb_connection_has_error(c))
            fail("lost the X display");
        return drawn;
    }

    // Waits until nothing has been drawn for quietMs; returns the time of the last drawing
    // (or `since` when nothing was drawn). `child`, when given, must stay alive.
    Clock::time_point waitQuiet(Clock::time_point since, int quietMs, int& maps, bool& drawnAny,
                                pid_t child = 0, bool needDrawing = false) {
        Clock::time_point last = since;
        const auto deadline = since + std::chrono::seconds(15);
        for (;;) {
            const auto now = Clock::now();
            if (drawnAny && now - last >= std::chrono::milliseconds(quietMs))
                return last;
            if (!needDrawing && !drawnAny && now - since >= std::chrono::milliseconds(quietMs))
                return since;
            if (now > deadline) {
                fail(drawnAny ? "the screen did not become quiet within 15 s"
                              : "nothing was drawn within 15 s");
            }
            if (child != 0) {
                int status = 0;
                if (waitpid(child, &status, WNOHANG) == child) {
                    std::string how =
                        WIFEXITED(status)
                            ? "ended with exit code " + std::to_string(WEXITSTATUS(status))
                            : "was killed by signal " + std::to_string(WTERMSIG(status));
                    fail("the program " + how + " before its window was painted and idle" +
                         (WIFEXITED(status) && WEXITSTATUS(status) == 0
                              ? " (is another instance of it running?)"
                              : ""));
                }
            }
            pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
            poll(&p, 1, 5);
            if (drain(maps)) {
                last = Clock::now();
                drawnAny = true;
            }
        }
    }
};

int launch(int quietMs, char** argv) {
    Screen screen;
    screen.movePointer(screen.width - 1, screen.height - 1);
    int maps = 0;
    bool drawn = false;
    Clock::time_point idle = screen.waitQuiet(Clock::now(), 200, maps, drawn);  // settle
    (void)idle;
    maps = 0;
    drawn = false;
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child < 0)
        fail("cannot start a process");
    if (child == 0) {
        execv(argv[0], argv);
        std::fprintf(stderr, "screen_probe: cannot run %s\n", argv[0]);
        _exit(127);
    }
    const auto last = screen.waitQuiet(start, quietMs, maps, drawn, child, true);
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    if (maps == 0)
        fail("something was drawn, but the program mapped no window");
    std::printf("%lld\n", micros(start, last));
    return 0;
}

int click(int x, int y, int quietMs, bool expectMap) {
    Screen screen;
    screen.movePointer(x, y);
    int maps = 0;
    bool drawn = false;
    screen.waitQuiet(Clock::now(), quietMs, maps, drawn);  // hover effects end first
    maps = 0;
    drawn = false;
    const auto start = Clock::now();
    xcb_test_fake_input(screen.c, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(screen.c, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(screen.c);
    const auto last = screen.waitQuiet(start, quietMs, maps, drawn, 0, true);
    if (expectMap && maps == 0)
        fail("the click mapped no window");
    std::printf("%lld\n", micros(start, last));
    return 0;
}

int find(int width, int height) {
    Screen screen;
    xcb_query_tree_reply_t* tree =
        xcb_query_tree_reply(screen.c, xcb_query_tree(screen.c, screen.root), nullptr);
    if (tree == nullptr)
        fail("cannot list the windows");
    const xcb_window_t* children = xcb_query_tree_children(tree);
    int found = 0;
    for (int i = 0; i < xcb_query_tree_children_length(tree) && found == 0; ++i) {
        xcb_get_window_attributes_reply_t* a = xcb_get_window_attributes_reply(
            screen.c, xcb_get_window_attributes(screen.c, children[i]), nullptr);
        xcb_get_geometry_reply_t* g =
            xcb_get_geometry_reply(screen.c, xcb_get_geometry(screen.c, children[i]), nullptr);
        if (a != nullptr && g != nullptr && a->map_state == XCB_MAP_STATE_VIEWABLE &&
            g->width == width && g->height == height) {
            std::printf("%d %d\n", g->x, g->y);
            found = 1;
        }
        free(a);
        free(g);
    }
    free(tree);
    if (found == 0)
        fail("no shown window of " + std::to_string(width) + " x " + std::to_string(height));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 4 && std::strcmp(argv[1], "launch") == 0)
        return launch(std::atoi(argv[2]), argv + 3);
    if ((argc == 5 || argc == 6) && std::strcmp(argv[1], "click") == 0)
        return click(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]),
                     argc == 6 && std::strcmp(argv[5], "--expect-map") == 0);
    if (argc == 4 && std::strcmp(argv[1], "find") == 0)
        return find(std::atoi(argv[2]), std::atoi(argv[3]));
    std::fprintf(stderr,
                 "usage: screen_probe launch QUIET_MS PROGRAM [ARGS...]\n"
                 "       screen_probe click X Y QUIET_MS [--expect-map]\n"
                 "       screen_probe find WIDTH HEIGHT\n");
    return 2;
}
