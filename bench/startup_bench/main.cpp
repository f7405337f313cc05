// How long a program takes from its start to its first window on the screen,
// beside a minimal Qt window (a main window with one label, as idle_bench's)
// started the same way.
//
//   startup_bench [--runs N] [--home DIR] PROGRAM [ARG ...]
//
// Each run starts PROGRAM, then the minimal window (this program with
// --minimal), each as a process of its own in a settings and data folder of
// this call or DIR (Tracelens' file association is registered there first, so no
// question comes before its window), and takes the time from just before
// the process starts to the X server's MapNotify of its first top-level
// window; then the process is ended. The medians of both and the median of
// the pairs' ratios are printed. Run it on an X display of its own without a
// window manager:
//
//   xvfb-run -a -s "-screen 0 1366x768x24" env QT_QPA_PLATFORM=xcb
//       build/bench/startup_bench/startup_bench build/viewer/Tracelens
//
// (one line).
//
// The goal: each program within 1.5 times the minimal window.

#include "FileAssociation.h"
#include "ViewerStartup.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QTemporaryDir>

#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

int minimalWindow(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Minimal window")));
    window.resize(1060, 641);
    window.show();
    return app.exec();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0.0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Listens on the root window for the mapping of its children, the top-level
// windows of every client.
class MapWatch
{
public:
    MapWatch()
    {
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection))
            return;
        xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, screen->root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
        m_ok = true;
    }
    ~MapWatch() { xcb_disconnect(m_connection); }

    bool ok() const { return m_ok; }

    void drain()
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection))
            std::free(event);
    }

    // Waits up to timeoutMs for a top-level window other than an override-
    // redirect one (a tool tip, a menu) to be mapped; its title goes to
    // `title` when given.
    bool waitForMap(int timeoutMs, std::string *title = nullptr)
    {
        const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
        pollfd fd{xcb_get_file_descriptor(m_connection), POLLIN, 0};
        for (;;) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
                const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
                const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY && !map->override_redirect;
                const xcb_window_t window = mapped ? map->window : 0;
                std::free(event);
                if (mapped) {
                    if (title)
                        *title = windowTitle(window);
                    return true;
                }
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0 || xcb_connection_has_error(m_connection))
                return false;
            poll(&fd, 1, static_cast<int>(left));
        }
    }

private:
    std::string windowTitle(xcb_window_t window)
    {
        const xcb_get_property_cookie_t cookie
            = xcb_get_property(m_connection, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
        xcb_get_property_reply_t *reply = xcb_get_property_reply(m_connection, cookie, nullptr);
        std::string title;
        if (reply) {
            title.assign(static_cast<const char *>(xcb_get_property_value(reply)),
                         static_cast<std::size_t>(xcb_get_property_value_length(reply)));
            std::free(reply);
        }
        return title;
    }

    xcb_connection_t *m_connection = nullptr;
    bool m_ok = false;
};

// Milliseconds from the start of the command to its first window, or a
// negative number when none came within 20 s.
double timeToWindow(MapWatch &watch, const std::vector<std::string> &command, std::string *title = nullptr)
{
    watch.drain();
    std::vector<char *> argv;
    for (const std::string &arg : command)
        argv.push_back(const_cast<char *>(arg.c_str()));
    argv.push_back(nullptr);
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", argv[0]);
        return -1;
    }
    const bool mapped = watch.waitForMap(20000, title);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return mapped ? ms : -1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "--minimal") == 0)
        return minimalWindow(argc, argv);

    int runs = 11;
    QString homePath;
    int first = 1;
    for (; first + 1 < argc; first += 2) {
        if (std::strcmp(argv[first], "--runs") == 0)
            runs = std::max(1, std::atoi(argv[first + 1]));
        else if (std::strcmp(argv[first], "--home") == 0)
            homePath = QFileInfo(QString::fromLocal8Bit(argv[first + 1])).absoluteFilePath();
        else
            break;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: startup_bench [--runs N] [--home DIR] PROGRAM [ARG ...]\n");
        return 2;
    }
    std::vector<std::string> program(argv + first, argv + argc);
    program[0] = QFileInfo(QString::fromLocal8Bit(argv[first])).absoluteFilePath().toStdString();

    // The settings and data of this call only, or of --home (kept, to start
    // the programs in by hand).
    QTemporaryDir temporary;
    const QString home = homePath.isEmpty() ? temporary.path() : homePath;
    qputenv("HOME", home.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home + QStringLiteral("/.local/share")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (home + QStringLiteral("/.cache")).toLocal8Bit());
    qputenv("GEARWARDEN_UPDATE_SERVER", "127.0.0.1:9");
    QDir().mkpath(home + QStringLiteral("/.config"));
    QDir().mkpath(home + QStringLiteral("/.local/share"));
    {
        QCoreApplication app(argc, argv);
        registerFileAssociation(*platformAssociationStore(), QString::fromLatin1(kViewerApplicationName),
                                QString::fromStdString(program[0]));
    }

    MapWatch watch;
    if (!watch.ok()) {
        std::fprintf(stderr, "no X display to watch (run it under xvfb-run with QT_QPA_PLATFORM=xcb)\n");
        return 1;
    }
    const std::vector<std::string> minimal{QFileInfo(QString::fromLocal8Bit(argv[0])).absoluteFilePath().toStdString(),
                                           "--minimal"};
    // One run of each that is not counted: the files come into the cache.
    std::string title;
    timeToWindow(watch, program, &title);
    std::printf("first window of %s: \"%s\"\n", program[0].c_str(), title.c_str());
    timeToWindow(watch, minimal);

    std::vector<double> programMs, minimalMs, ratios;
    for (int i = 0; i < runs; ++i) {
        const double a = timeToWindow(watch, program);
        const double b = timeToWindow(watch, minimal);
        if (a < 0 || b < 0) {
            std::fprintf(stderr, "run %d: no window within 20 s\n", i + 1);
            return 1;
        }
        programMs.push_back(a);
        minimalMs.push_back(b);
        ratios.push_back(a / b);
    }
    std::printf("%s: first window after %.1f ms (median of %d)\n", program[0].c_str(), median(programMs), runs);
    std::printf("minimal Qt window: first window after %.1f ms\n", median(minimalMs));
    std::printf("ratio (median of the pairs): %.2f\n", median(ratios));
    return 0;
}
