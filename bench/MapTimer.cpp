// SPDX-License-Identifier: MIT
// Starts a program and times it to its first mapped top-level window on the X display in
// DISPLAY, then kills it. Prints the wall time in milliseconds and the program's peak resident
// memory in KiB, or exits non-zero when no window maps within ten seconds.
//
//   map_timer program [arguments...]

// Std
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: map_timer program [arguments...]\n");
        return 2;
    }
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "map_timer: cannot open the display\n");
        return 2;
    }
    // Every top-level window is a child of the root: its mapping shows there.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_void_cookie_t selected =
        xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK, &mask);
    if (xcb_generic_error_t* error = xcb_request_check(x, selected)) {
        std::fprintf(stderr, "map_timer: cannot watch the root window (%d)\n",
                     int(error->error_code));
        return 2;
    }

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        std::perror("map_timer: exec");
        _exit(127);
    }

    double milliseconds = -1;
    pollfd watched{xcb_get_file_descriptor(x), POLLIN, 0};
    while (milliseconds < 0) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
            const bool mapped =
                (event->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
            std::free(event);
            if (mapped) {
                milliseconds = std::chrono::duration<double, std::milli>(
                                   std::chrono::steady_clock::now() - start)
                                   .count();
                break;
            }
        }
        if (milliseconds >= 0)
            break;
        const auto waited = std::chrono::steady_clock::now() - start;
        if (waited > std::chrono::seconds(10) || xcb_connection_has_error(x))
            break;
        if (poll(&watched, 1, 100) < 0 && errno != EINTR)
            break;
    }

    kill(child, SIGKILL);
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    xcb_disconnect(x);
    if (milliseconds < 0) {
        std::fprintf(stderr, "map_timer: %s mapped no window\n", argv[1]);
        return 1;
    }
    std::printf("%.2f %ld\n", milliseconds, usage.ru_maxrss);
    return 0;
}
