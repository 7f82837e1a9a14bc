// velmora-start-to-map: starts a program and tells how long it took until its
// window was mapped on the X display, from the X server's own MapNotify event.
//
//   velmora-start-to-map [--window-name NAME] [--] PROGRAM [ARGS...]
//
// Prints "pid PID" as soon as the program runs and, with --window-name, then
// "mapped_ms MS window 0xID" once a top-level window of that process with that
// title (WM_NAME) is mapped; lines are flushed as written. It then leaves the X
// display and waits for the program, and exits with its status (127 when it
// cannot be started, 126 when the display cannot be opened).
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

xcb_atom_t Atom(xcb_connection_t* c, std::string_view name) {
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(name.size()), name.data()), nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// A property of a window as bytes; empty when it is missing.
std::string Property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property) {
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr));
    if (!reply) {
        return {};
    }
    const auto* data = static_cast<const char*>(xcb_get_property_value(reply.get()));
    const int bytes = xcb_get_property_value_length(reply.get());
    return std::string(data, static_cast<std::size_t>(bytes > 0 ? bytes : 0));
}

std::uint32_t Cardinal(const std::string& bytes) {
    std::uint32_t value = 0;
    if (bytes.size() >= sizeof value) {
        std::memcpy(&value, bytes.data(), sizeof value);
    }
    return value;
}

int WaitForExit(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            return 1;
        }
    }
    if (WIFEXITED(status)) {
        return WEXITSTATUS(status);
    }
    return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

int Usage() {
    std::fprintf(stderr, "usage: velmora-start-to-map [--window-name NAME] [--] PROGRAM [ARGS...]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string windowName;
    int first = 1;
    while (first < argc) {
        const std::string_view arg = argv[first];
        if (arg == "--window-name" && first + 1 < argc) {
            windowName = argv[first + 1];
            first += 2;
        } else if (arg == "--") {
            ++first;
            break;
        } else if (arg.starts_with("-")) {
            return Usage();
        } else {
            break;
        }
    }
    if (first >= argc) {
        return Usage();
    }

    // Watch the root window's children before the program can map anything.
    xcb_connection_t* x = nullptr;
    if (!windowName.empty()) {
        x = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(x) != 0) {
            std::fprintf(stderr, "velmora-start-to-map: cannot open the X display\n");
            return 126;
        }
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(x);
    }
    const xcb_atom_t pidAtom = x != nullptr ? Atom(x, "_NET_WM_PID") : static_cast<xcb_atom_t>(XCB_ATOM_NONE);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("velmora-start-to-map: fork");
        return 127;
    }
    if (child == 0) {
        if (x != nullptr) {
            close(xcb_get_file_descriptor(x));
        }
        execvp(argv[first], argv + first);
        std::perror("velmora-start-to-map: exec");
        _exit(127);
    }
    std::printf("pid %d\n", static_cast<int>(child));
    std::fflush(stdout);
    if (x == nullptr) {
        return WaitForExit(child);
    }

    // Events from the X server, or the end of the program if it never maps.
    const int childFd = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
    bool mapped = false;
    while (!mapped) {
        std::vector<pollfd> fds{{xcb_get_file_descriptor(x), POLLIN, 0}};
        if (childFd >= 0) {
            fds.push_back({childFd, POLLIN, 0});
        }
        while (auto* event = xcb_poll_for_event(x)) {
            const Reply<xcb_generic_event_t> owned(event);
            if ((event->response_type & 0x7F) != XCB_MAP_NOTIFY) {
                continue;
            }
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
            if (map->override_redirect != 0 ||
                Cardinal(Property(x, map->window, pidAtom)) != static_cast<std::uint32_t>(child) ||
                Property(x, map->window, XCB_ATOM_WM_NAME) != windowName) {
                continue;
            }
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            std::printf("mapped_ms %.1f window 0x%x\n", took.count(), map->window);
            std::fflush(stdout);
            mapped = true;
            break;
        }
        if (mapped || xcb_connection_has_error(x) != 0) {
            break;
        }
        if (poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR) {
            break;
        }
        if (fds.size() > 1 && (fds[1].revents & POLLIN) != 0) {
            break;  // the program ended without its window
        }
    }
    xcb_disconnect(x);
    if (childFd >= 0) {
        close(childFd);
    }
    return WaitForExit(child);
}
