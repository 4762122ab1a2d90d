// Counts the ticks of the display tester's vertical line sweep from the screen: the red
// column moves one pixel per tick, so the distance it travels, read from one pixel row of the
// root window every few milliseconds, is the number of ticks.
// Usage: sweep_probe SECONDS [ROW]     prints "ticks N seconds S"
//        sweep_probe --timer SECONDS   a bare 1 ms timer for comparison: how many wake-ups a
//                                      program without any work gets here and now, and how
//                                      many 1 ms intervals ended meanwhile; prints
//                                      "wakeups N seconds S intervals M"

#include <poll.h>
#include <sys/timerfd.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

namespace {

struct Free {
    void operator()(void* p) const { std::free(p); }
};

// The red column of `row`, or `width` when none shows (the tick at the screen's width).
int RedColumn(xcb_connection_t* c, xcb_window_t root, int width, int row) {
    const auto cookie =
        xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, 0, static_cast<int16_t>(row),
                      static_cast<uint16_t>(width), 1, ~0u);
    std::unique_ptr<xcb_get_image_reply_t, Free> reply(xcb_get_image_reply(c, cookie, nullptr));
    if (!reply) return -1;
    const uint8_t* bgrx = xcb_get_image_data(reply.get());
    if (xcb_get_image_data_length(reply.get()) < width * 4) return -1;
    for (int x = 0; x < width; ++x)
        if (bgrx[4 * x] == 0 && bgrx[4 * x + 1] == 0 && bgrx[4 * x + 2] == 0xFF) return x;
    return width;
}

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

int BareTimer(double seconds) {
    const int fd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    const itimerspec every1ms{{0, 1'000'000}, {0, 1'000'000}};
    if (fd < 0 || timerfd_settime(fd, 0, &every1ms, nullptr) != 0) {
        std::perror("timerfd");
        return 1;
    }
    long long wakeups = 0;
    std::uint64_t intervals = 0;
    const auto start = Clock::now();
    while (Since(start) < seconds) {
        pollfd p{fd, POLLIN, 0};
        std::uint64_t expired = 0;
        if (poll(&p, 1, -1) == 1 && read(fd, &expired, sizeof expired) == sizeof expired) {
            ++wakeups;
            intervals += expired;
        }
    }
    std::printf("wakeups %lld seconds %.3f intervals %llu\n", wakeups, Since(start),
                static_cast<unsigned long long>(intervals));
    close(fd);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s SECONDS [ROW] | --timer SECONDS\n", argv[0]);
        return 2;
    }
    if (std::strcmp(argv[1], "--timer") == 0) return BareTimer(argc > 2 ? std::atof(argv[2]) : 5);
    const double seconds = std::atof(argv[1]);
    const int row = argc > 2 ? std::atoi(argv[2]) : 10;
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "cannot open the X display\n");
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (screen->root_depth != 24) {
        std::fprintf(stderr, "needs a 24-bit screen\n");
        return 1;
    }
    const int width = screen->width_in_pixels;
    const auto start = Clock::now();
    int previous = RedColumn(c, screen->root, width, row);
    long long ticks = 0;
    while (Since(start) < seconds) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const int now = RedColumn(c, screen->root, width, row);
        if (now < 0 || previous < 0) {
            std::fprintf(stderr, "cannot read the screen\n");
            return 1;
        }
        // Positions run 1 .. width and start again, so the way forward is taken modulo width.
        ticks += (now - previous + width) % width;
        previous = now;
    }
    std::printf("ticks %lld seconds %.3f\n", ticks, Since(start));
    xcb_disconnect(c);
    return 0;
}
