// Start-up against the floor: each run is a fresh process that starts, shows
// its window and ends right after the window's first paint. The program's
// runs go through its real start-up sequence; the floor's build the bare
// window of floor_window.cpp. Runs alternate after a warm-up; the medians of
// the wall time to first paint and of the peak resident memory are printed
// with their ratios.
//
//   startup_bench [runs]        (default 15 of each, after 2 of each to warm up)

#include "app/catalogue.h"
#include "app/startup.h"
#include "application.h"
#include "bench/floor_window.h"
#include "tests/qt_widgets.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The window's controls counted from the rows of its catalogue.
bench::ControlCounts catalogueCounts() {
    bench::ControlCounts c{};
    const app::Catalogue& tables = app::catalogue();
    for (std::span<const app::EditRow> rows : {tables.boardEdits, tables.panelEdits}) {
        for (const app::EditRow& row : rows) {
            ++c.edits;
            c.editsShown += row.visible ? 1 : 0;
        }
    }
    for (std::span<const app::LabelRow> rows :
         {tables.frameLabels, tables.boardLabels, tables.panelLabels}) {
        for (const app::LabelRow& row : rows) {
            ++c.labels;
            c.labelsShown += row.visible ? 1 : 0;
            c.labelsOwnFont += row.font != app::Window ? 1 : 0;
        }
    }
    for (const app::OptionRow& row : tables.optionButtons) {
        ++c.options;
        c.optionsShown += row.visible ? 1 : 0;
        c.optionsOwnFont += row.font != app::Window ? 1 : 0;
    }
    return c;
}

// Child side: tell the parent through `fd` once the first paint is done.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(int fd) : fd_(fd) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Runs once the paint, and its flush, have returned.
            QTimer::singleShot(0, [this] {
                const char done = '!';
                (void)!write(fd_, &done, 1);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    int fd_;
    bool seen_ = false;
};

int runChild(const std::string& what, int fd) {
    int argc = 1;
    char name[] = "startup_bench";
    char* argv[] = {name, nullptr};
    QApplication qt(argc, argv);
    FirstPaint firstPaint(fd);
    if (what == "program") {
        vcl::TApplication application;
        app::startUp(application);
        windowOf(application.MainForm())->installEventFilter(&firstPaint);
        application.Run();
    } else {
        QWidget* window = bench::createFloorWindow(catalogueCounts());
        window->installEventFilter(&firstPaint);
        window->show();
        QApplication::exec();
    }
    return 1; // not reached: the child ends at its first paint
}

struct Run {
    double milliseconds;
    long peakKilobytes;
};

Run measure(const char* self, const char* what) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        close(pipeFds[0]);
        const std::string fd = std::to_string(pipeFds[1]);
        execl(self, self, "--child", what, fd.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    char done = 0;
    const bool painted = read(pipeFds[0], &done, 1) == 1;
    const auto painted_at = std::chrono::steady_clock::now();
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!painted || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s run failed\n", what);
        std::exit(1);
    }
    return {std::chrono::duration<double, std::milli>(painted_at - start).count(), usage.ru_maxrss};
}

template <class T> T median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc == 4 && std::strcmp(argv[1], "--child") == 0) {
        return runChild(argv[2], std::atoi(argv[3]));
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (std::getenv("XDG_RUNTIME_DIR") == nullptr) {
        const std::string runtime = "/tmp/runtime-" + std::to_string(getuid());
        mkdir(runtime.c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 0);
    }
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) {
        return 1;
    }
    self[length] = 0;

    for (int i = 0; i < 2; ++i) {
        measure(self, "program");
        measure(self, "floor");
    }
    std::vector<double> programTimes, floorTimes;
    std::vector<long> programMemory, floorMemory;
    for (int i = 0; i < runs; ++i) {
        const Run program = measure(self, "program");
        const Run floor = measure(self, "floor");
        programTimes.push_back(program.milliseconds);
        programMemory.push_back(program.peakKilobytes);
        floorTimes.push_back(floor.milliseconds);
        floorMemory.push_back(floor.peakKilobytes);
    }
    const double programTime = median(programTimes), floorTime = median(floorTimes);
    const long programPeak = median(programMemory), floorPeak = median(floorMemory);
    std::printf("start-up to first paint, median of %d runs each (%s)\n", runs,
                std::getenv("QT_QPA_PLATFORM"));
    std::printf("  program  %8.1f ms  %8ld KiB peak RSS\n", programTime, programPeak);
    std::printf("  floor    %8.1f ms  %8ld KiB peak RSS\n", floorTime, floorPeak);
    std::printf("  ratio    %8.3f     %8.3f\n", programTime / floorTime,
                static_cast<double>(programPeak) / static_cast<double>(floorPeak));
    return 0;
}
