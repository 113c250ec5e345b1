// Times the start-up map search (FillMapChooser: the Main folder's *.pk3 found
// and each walked through its local headers) against Info-ZIP's listing of the
// same archives from their central directories, `unzip -Z1 '*.pk3'`, in one
// run, and prints the ratio walk / unzip.
//
//     pak_bench FOLDER [RUNS]
//
// Both are timed warm (one untimed run of each first), RUNS times in turn
// (default 7); the medians are compared, as elapsed time and as CPU time (user
// plus system, which other work on a shared machine disturbs less). The
// chooser here only counts what it is given, so the figure is the walk's, not
// the sorted list's.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "form/launcher_form.h"
#include "install/install_paths.h"
#include "maps/map_choices.h"
#include "platform/platform.h"
#include "support/test_platform.h"

namespace {

using Clock = std::chrono::steady_clock;

// A form that only counts the map names it is given.
class CountingForm : public brennock::LauncherForm {
public:
    std::string GetText(int, std::size_t) override { return std::string(); }
    void SetText(int, const std::string&) override {}
    void ListAdd(int id, const std::string&) override {
        if (id == IDC_MAP_CHOOSER) ++maps;
    }
    void ListSelect(int, int) override {}
    int ListSelected(int) override { return -1; }
    void CheckSet(int, int) override {}
    int CheckGet(int) override { return 0; }
    void RotationAppend(const std::string&, std::size_t) override {}
    brennock::RotationItem RotationFirst() override { return nullptr; }
    brennock::RotationItem RotationNext(brennock::RotationItem) override { return nullptr; }
    brennock::RotationItem RotationSelected() override { return nullptr; }
    std::string RotationText(brennock::RotationItem, std::size_t) override { return std::string(); }
    void RotationDelete(brennock::RotationItem) override {}
    void Hide() override {}
    void Show() override {}

    long maps = 0;
};

constexpr long kStockMapCount = 11;

struct Timing {
    double elapsed = 0;  // seconds
    double cpu = 0;      // seconds of user and system time
};

double Seconds(Clock::duration elapsed) { return std::chrono::duration<double>(elapsed).count(); }

double CpuSeconds(const rusage& usage) {
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The search as start-up runs it; returns the add-on maps found.
long TimeWalk(const std::string& folder, Timing& timing) {
    // The tests' host platform: real files, read with pread.
    brennock::test::TestPlatform platform;
    brennock::InstallPaths paths;
    paths.mainFolder = folder + "/";
    CountingForm form;
    rusage before{}, after{};
    getrusage(RUSAGE_SELF, &before);
    Clock::time_point start = Clock::now();
    brennock::FillMapChooser(form, platform, paths);
    timing.elapsed = Seconds(Clock::now() - start);
    getrusage(RUSAGE_SELF, &after);
    timing.cpu = CpuSeconds(after) - CpuSeconds(before);
    return form.maps - kStockMapCount;
}

// `unzip -Z1 '*.pk3'` in the folder, its listing and summary thrown away.
bool TimeUnzip(const std::string& folder, Timing& timing) {
    Clock::time_point start = Clock::now();
    pid_t child = fork();
    if (child == 0) {
        int null = open("/dev/null", O_WRONLY);
        if (null < 0 || dup2(null, STDOUT_FILENO) < 0 || dup2(null, STDERR_FILENO) < 0 ||
            chdir(folder.c_str()) != 0) {
            _exit(127);
        }
        execlp("unzip", "unzip", "-Z1", "*.pk3", static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child) return false;
    timing.elapsed = Seconds(Clock::now() - start);
    timing.cpu = CpuSeconds(usage);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s FOLDER [RUNS]\n", argv[0]);
        return 2;
    }
    char* absolute = realpath(argv[1], nullptr);
    if (!absolute) {
        std::perror(argv[1]);
        return 2;
    }
    const std::string folder = absolute;
    std::free(absolute);
    const int runs = argc == 3 ? std::max(1, std::atoi(argv[2])) : 7;

    Timing timing;
    long archives = static_cast<long>(brennock::test::TestPlatform().FindFiles(folder + "/*.pk3").size());
    long maps = TimeWalk(folder, timing);  // warms the cache for both
    if (!TimeUnzip(folder, timing)) {
        std::fprintf(stderr, "unzip -Z1 failed in %s (is Info-ZIP unzip installed?)\n",
                     folder.c_str());
        return 1;
    }
    std::vector<double> walkElapsed, walkCpu, unzipElapsed, unzipCpu;
    for (int run = 0; run < runs; ++run) {
        TimeWalk(folder, timing);
        walkElapsed.push_back(timing.elapsed);
        walkCpu.push_back(timing.cpu);
        TimeUnzip(folder, timing);
        unzipElapsed.push_back(timing.elapsed);
        unzipCpu.push_back(timing.cpu);
    }
    const double walk[] = {Median(walkElapsed), Median(walkCpu)};
    const double unzip[] = {Median(unzipElapsed), Median(unzipCpu)};
    std::printf("%ld archives, %ld add-on maps found, %d runs each (medians)\n", archives, maps,
                runs);
    std::printf("                       elapsed       CPU\n");
    std::printf("walk (FillMapChooser)  %7.1f ms  %7.1f ms\n", walk[0] * 1000, walk[1] * 1000);
    std::printf("unzip -Z1 '*.pk3'      %7.1f ms  %7.1f ms\n", unzip[0] * 1000, unzip[1] * 1000);
    std::printf("ratio walk / unzip     %7.2f     %7.2f     (goal: at most 1.0)\n",
                walk[0] / unzip[0], walk[1] / unzip[1]);
    return 0;
}
