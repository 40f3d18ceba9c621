// SPDX-License-Identifier: GPL-3.0-or-later
// window_mapped TITLE PROGRAM [ARGUMENT...]
// Starts PROGRAM, waits until it maps a top-level window whose title contains TITLE, then ends
// it and waits for it to exit. The wait reacts to the map event itself: xdotool's
// `search --sync` polls only twice a second, coarser than the start-up it would measure.
// Exit status: 0 once the window was mapped, 1 if the program died or took too long, 2 on
// misuse or without a display.

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

extern char** environ;

namespace {

constexpr auto kTimeout = std::chrono::seconds(10);
// How long a quiet wait lasts before checking again that the program still runs.
constexpr int kLivenessCheckMilliseconds = 20;

template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPointer<Reply> Owned(Reply* reply) {
    return ReplyPointer<Reply>(reply, &std::free);
}

xcb_atom_t InternAtom(xcb_connection_t* connection, std::string_view name) {
    const auto reply = Owned(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data()),
        nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

std::string TextProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property) {
    constexpr uint32_t kMaximumLongs = 1024;
    const auto reply = Owned(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, kMaximumLongs),
        nullptr));
    if (!reply) return {};
    return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                       static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

// The UTF-8 title a current toolkit sets, else the legacy one.
std::string WindowTitle(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t netWmName) {
    std::string title = TextProperty(connection, window, netWmName);
    return title.empty() ? TextProperty(connection, window, XCB_ATOM_WM_NAME) : title;
}

xcb_window_t RootWindow(xcb_connection_t* connection, int screenNumber) {
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (; screenNumber > 0 && screens.rem > 0; --screenNumber) xcb_screen_next(&screens);
    return screens.data->root;
}

// Map events of the root's children reach this client from now on.
bool WatchTopLevelMaps(xcb_connection_t* connection, xcb_window_t root) {
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    const auto error = Owned(xcb_request_check(
        connection, xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask)));
    return !error;
}

bool HasExited(pid_t child) {
    int status = 0;
    return waitpid(child, &status, WNOHANG) == child;
}

void EndAndReap(pid_t child) {
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
}

// Returns once a window with the title is mapped; false if the program died first, the
// display went away or the time ran out.
bool WaitForWindow(xcb_connection_t* connection, std::string_view title, pid_t child,
                   bool& childExited) {
    const xcb_atom_t netWmName = InternAtom(connection, "_NET_WM_NAME");
    const auto deadline = std::chrono::steady_clock::now() + kTimeout;
    pollfd display{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (std::chrono::steady_clock::now() < deadline) {
        while (const auto event = Owned(xcb_poll_for_event(connection))) {
            if ((event->response_type & ~0x80) != XCB_MAP_NOTIFY) continue;
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
            if (WindowTitle(connection, map->window, netWmName).find(title) != std::string::npos) {
                return true;
            }
        }
        if (xcb_connection_has_error(connection)) return false;
        if (poll(&display, 1, kLivenessCheckMilliseconds) == 0 && HasExited(child)) {
            childExited = true;
            return false;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TITLE PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    const std::string_view title = argv[1];

    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection) ||
        !WatchTopLevelMaps(connection, RootWindow(connection, screenNumber))) {
        std::fprintf(stderr, "%s: cannot watch the display\n", argv[0]);
        xcb_disconnect(connection);
        return 2;
    }

    pid_t child = 0;
    if (const int error = posix_spawn(&child, argv[2], nullptr, nullptr, argv + 2, environ)) {
        std::fprintf(stderr, "%s: cannot start %s: %s\n", argv[0], argv[2], std::strerror(error));
        xcb_disconnect(connection);
        return 2;
    }

    bool childExited = false;
    const bool mapped = WaitForWindow(connection, title, child, childExited);
    if (!childExited) EndAndReap(child);
    xcb_disconnect(connection);
    if (!mapped) {
        std::fprintf(stderr, "%s: %s mapped no window titled like \"%s\"\n", argv[0], argv[2],
                     argv[1]);
        return 1;
    }
    return 0;
}
