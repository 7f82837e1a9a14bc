// velmora-virtual-pointer: a pointer for a wlroots compositor that has no input
// devices (a headless sway). It adds a virtual pointer to the seat and keeps it
// while it runs, reading one command a line from standard input:
//
//   move X Y          put the pointer at X, Y of the output (in its pixels)
//   click BUTTON [N]  press and release left, right or middle, N times
//   quit
//
// It answers each command with "done" once the compositor has had it.
#define _POSIX_C_SOURCE 200809L
#include <linux/input-event-codes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <wayland-client.h>

#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

// Drives a virtual pointer through three stages: find the compositor's globals, create the
// pointer, then turn lines of standard input into pointer requests. The registry listener fills
// this struct during the first roundtrip, and main reads it only after that. Each later roundtrip
// waits until the compositor has handled what was sent, which is what lets "ready" and "done"
// serve as signals to the caller. The exit status is 2 for wrong usage, 1 for a failed setup, a
// lost connection or a line that was not understood, and 0 otherwise.
struct globals {
    struct wl_seat* seat;
    struct zwlr_virtual_pointer_manager_v1* manager;
};

// Called once for each global the compositor announces; name is the number that binding needs. The
// first seat is kept if there are several. Both are bound at version 1 whatever is offered, so
// only requests of version 1 may be used on them.
static void on_global(void* data, struct wl_registry* registry, uint32_t name, const char* interface,
                      uint32_t version) {
    struct globals* globals = data;
    (void)version;
    if (strcmp(interface, wl_seat_interface.name) == 0 && globals->seat == NULL) {
        globals->seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
    } else if (strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0) {
        globals->manager = wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
    }
}

// Does nothing, but must exist: libwayland aborts when an event arrives for an empty listener
// slot.
static void on_global_remove(void* data, struct wl_registry* registry, uint32_t name) {
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registry_listener = {on_global, on_global_remove};

// Milliseconds for event timestamps, e.g. 5 s and 250000000 ns give 5250. The monotonic clock does
// not jump when the wall time is set; the 32-bit value wraps after about 49 days.
static uint32_t now_ms(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (uint32_t)(ts.tv_sec * 1000 + ts.tv_nsec / 1000000);
}

// Returns -1 for an unknown name. The codes themselves are positive, so main can test for a
// negative result before it casts to unsigned.
static int button_code(const char* name) {
    if (strcmp(name, "left") == 0) return BTN_LEFT;
    if (strcmp(name, "right") == 0) return BTN_RIGHT;
    if (strcmp(name, "middle") == 0) return BTN_MIDDLE;
    return -1;
}

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: %s OUTPUT_WIDTH OUTPUT_HEIGHT < commands\n", argv[0]);
        return 2;
    }
    const uint32_t width = (uint32_t)strtoul(argv[1], NULL, 10);
    const uint32_t height = (uint32_t)strtoul(argv[2], NULL, 10);

    struct wl_display* display = wl_display_connect(NULL);
    if (display == NULL) {
        fprintf(stderr, "virtual-pointer: no Wayland display\n");
        return 1;
    }
    // Both start as NULL because on_global takes a seat only while there is none, and main tells a
    // missing manager by it.
    struct globals globals = {NULL, NULL};
    struct wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, &globals);
    // The announcements arrive during this roundtrip; before it the manager is still NULL.
    wl_display_roundtrip(display);
    if (globals.manager == NULL) {
        fprintf(stderr, "virtual-pointer: the compositor offers no zwlr_virtual_pointer_manager_v1\n");
        return 1;
    }
    // The protocol lets the seat be NULL, so only the manager is checked above.
    struct zwlr_virtual_pointer_v1* pointer =
        zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.manager, globals.seat);
    wl_display_roundtrip(display);
    printf("ready\n");
    // Standard output into a pipe is buffered in full, so without the flush a waiting caller would
    // not see the line.
    fflush(stdout);

    char line[256];
    int status = 0;
    while (fgets(line, sizeof line, stdin) != NULL) {
        char verb[32] = "";
        char arg1[32] = "";
        char arg2[32] = "";
        // Each width of 31 leaves room for the terminating zero in 32 bytes. "move 10 20" gives 3
        // fields, "click left" gives 2, and a blank line gives none and is skipped without an
        // answer.
        const int fields = sscanf(line, "%31s %31s %31s", verb, arg1, arg2);
        if (fields < 1) continue;
        if (strcmp(verb, "quit") == 0) break;
        if (strcmp(verb, "move") == 0 && fields == 3) {
            // The position is a fraction of the given extent: X 640 with a width of 1280 is the
            // middle.
            zwlr_virtual_pointer_v1_motion_absolute(pointer, now_ms(), (uint32_t)atoi(arg1),
                                                    (uint32_t)atoi(arg2), width, height);
            zwlr_virtual_pointer_v1_frame(pointer);
        } else if (strcmp(verb, "click") == 0 && fields >= 2 && button_code(arg1) >= 0) {
            const int count = fields == 3 ? atoi(arg2) : 1;
            for (int i = 0; i < count; ++i) {
                zwlr_virtual_pointer_v1_button(pointer, now_ms(), (uint32_t)button_code(arg1),
                                               WL_POINTER_BUTTON_STATE_PRESSED);
                // Press and release each get a frame of their own, so they count as two separate
                // steps and not as one.
                zwlr_virtual_pointer_v1_frame(pointer);
                zwlr_virtual_pointer_v1_button(pointer, now_ms(), (uint32_t)button_code(arg1),
                                               WL_POINTER_BUTTON_STATE_RELEASED);
                zwlr_virtual_pointer_v1_frame(pointer);
                wl_display_roundtrip(display);
            }
        } else {
            fprintf(stderr, "virtual-pointer: cannot understand: %s", line);
            // The loop goes on after a bad line, which gets no "done"; the failure shows in the
            // exit status at the end.
            status = 1;
            continue;
        }
        if (wl_display_roundtrip(display) < 0) {
            fprintf(stderr, "virtual-pointer: lost the compositor\n");
            return 1;
        }
        printf("done\n");
        fflush(stdout);
    }
    zwlr_virtual_pointer_v1_destroy(pointer);
    zwlr_virtual_pointer_manager_v1_destroy(globals.manager);
    // Sends the queued destroy requests before the connection closes.
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return status;
}
