// The cost of saving and loading the settings, next to one plain rewrite of
// the same file (temporary file, flush to disk, rename): the floor for any
// write that cannot leave a torn file.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "settings/SettingsFile.h"

namespace {

using velmora::ChimeSettings;
using velmora::CIniStore;

// A fresh folder for one benchmark, removed with its content at the end of the scope. It cannot be
// copied, since the first copy destroyed would delete the folder under the other.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "velmora-bench-XXXXXX").string();
        // mkdtemp replaces the six X's in place, so it needs the string's own writable buffer;
        // afterwards pattern holds the real path.
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        m_path = pattern;
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        // The overload with an error code does not throw when a removal fails, which matters
        // inside a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    std::string File(const char* name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

void WriteBytes(const std::string& path, const std::string& bytes) {
    // The unnamed stream is destroyed at the end of this statement, which closes the file, so a
    // reader that follows finds the bytes written.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string ReadBytes(const std::string& path) {
    std::string bytes(static_cast<std::size_t>(std::filesystem::file_size(path)), '\0');
    std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// The starting point of every save benchmark. The loops below rely on their changed values
// differing from these.
ChimeSettings Defaults() {
    ChimeSettings s;
    s.m_strMinMinutes = "23";
    s.m_strMaxMinutes = "43";
    s.m_bChimeSound = s.m_bChimePopup = 1;
    return s;
}

// A file as the program writes it.
std::string TypicalFile() {
    ScratchFolder folder;
    CIniStore store;
    store.SetFileName(folder.File("settings.ini"));
    velmora::SaveSettings(store, Defaults());
    return ReadBytes(folder.File("settings.ini"));
}

// About 1 MB: hand-made sections before and after, and hand-made keys among
// the settings.
std::string LargeFile() {
    std::string text;
    auto handMade = [&text](int from, int to) {
        for (int i = from; i < to; ++i) {
            // A new section starts every 50 keys. Numbers follow from i, so the second call, from
            // 12000, goes on at section240 and repeats no name.
            if (i % 50 == 0) {
                text += "[section" + std::to_string(i / 50) + "]\r\n";
            }
            text += "hand_key_" + std::to_string(i) + "=some value of a hand-made key\r\n";
        }
    };
    handMade(0, 12000);
    text += "[settings]\r\n";
    for (int i = 0; i < 1000; ++i) {
        text += "extra_" + std::to_string(i) + "=hand-made key among the settings\r\n";
    }
    // The header is cut off the typical file so that its keys continue the [settings] section
    // opened above, after the thousand extra keys. This relies on the file starting with exactly
    // that line.
    text += TypicalFile().substr(std::string("[settings]\r\n").size());
    handMade(12000, 24000);
    return text;
}

// Saves whose one changed field alternates, as a keystroke in an interval box.
void SaveOneChanged(benchmark::State& state, const std::string& initial) {
    ScratchFolder folder;
    const std::string path = folder.File("settings.ini");
    WriteBytes(path, initial);
    CIniStore store;
    store.SetFileName(path);
    ChimeSettings settings = Defaults();
    int round = 0;
    for (auto _ : state) {
        // The file starts with "23"; round 1 saves "24", round 2 "23" again, so every save, the
        // first included, has one changed value.
        settings.m_strMinMinutes = (++round % 2) != 0 ? "24" : "23";
        velmora::SaveSettings(store, settings);
    }
    // The size of the file before the first save, not the bytes written per save.
    state.counters["file_bytes"] = static_cast<double>(initial.size());
}

void BM_SaveTypical(benchmark::State& state) {
    SaveOneChanged(state, TypicalFile());
}

void BM_SaveLarge(benchmark::State& state) {
    SaveOneChanged(state, LargeFile());
}

// Every one of the ten keys changes: ten rewrites.
void BM_SaveTypicalAllChanged(benchmark::State& state) {
    ScratchFolder folder;
    const std::string path = folder.File("settings.ini");
    WriteBytes(path, TypicalFile());
    CIniStore store;
    store.SetFileName(path);
    int round = 0;
    for (auto _ : state) {
        // Odd rounds save the other values and even rounds go back to the defaults, so each save
        // differs from the one before it.
        const bool odd = (++round % 2) != 0;
        ChimeSettings s = Defaults();
        if (odd) {
            // assign(1, '9') gives "9", and assign(2, '5') below gives "55".
            s.m_strMinMinutes.assign(1, '9');
            s.m_strMaxMinutes.assign(1, '9');
            s.m_strStartHour.assign(1, '9');
            s.m_strEndHour.assign(1, '9');
            s.m_strStartMinute.assign(2, '5');
            s.m_strEndMinute.assign(2, '5');
            s.m_bChimeSound = s.m_bChimePopup = 0;
            s.m_bStartPM = 1;
            s.m_bEndPM = 0;
        }
        velmora::SaveSettings(store, s);
    }
}

void BM_LoadTypical(benchmark::State& state) {
    ScratchFolder folder;
    WriteBytes(folder.File("settings.ini"), TypicalFile());
    CIniStore store;
    store.SetFileName(folder.File("settings.ini"));
    ChimeSettings settings;
    for (auto _ : state) {
        velmora::LoadSettings(store, settings);
        // Keeps the compiler from dropping a load whose result nobody reads.
        benchmark::DoNotOptimize(settings);
    }
}

void BM_LoadLarge(benchmark::State& state) {
    ScratchFolder folder;
    WriteBytes(folder.File("settings.ini"), LargeFile());
    CIniStore store;
    store.SetFileName(folder.File("settings.ini"));
    ChimeSettings settings;
    for (auto _ : state) {
        velmora::LoadSettings(store, settings);
        benchmark::DoNotOptimize(settings);
    }
}

// One plain rewrite of the same bytes: temporary file, fsync (when `sync`), rename.
void PlainRewrite(benchmark::State& state, const std::string& bytes, bool sync = true) {
    ScratchFolder folder;
    const std::string path = folder.File("settings.ini");
    // In the same folder as the target, because rename cannot move a file across file systems.
    const std::string temporary = folder.File("settings.ini.tmp");
    WriteBytes(path, bytes);
    for (auto _ : state) {
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        // The order matters: || stops at the first failure, so the rename happens only after a
        // complete write, the flush (if asked for) and the close. A short write counts as a
        // failure too.
        if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
            (sync && ::fsync(fd) != 0) || ::close(fd) != 0 || ::rename(temporary.c_str(), path.c_str()) != 0) {
            // SkipWithError only marks the run as failed; the break is what leaves the loop.
            state.SkipWithError("plain rewrite failed");
            break;
        }
    }
}

void BM_PlainRewriteTypical(benchmark::State& state) {
    PlainRewrite(state, TypicalFile());
}

// Without the flush to disk: what the rename alone costs (not crash-safe on power loss).
void BM_PlainRewriteTypicalNoSync(benchmark::State& state) {
    PlainRewrite(state, TypicalFile(), false);
}

void BM_PlainRewriteLarge(benchmark::State& state) {
    // The same starting bytes as BM_SaveLarge, so the two times can be compared directly.
    PlainRewrite(state, LargeFile());
}

}  // namespace

// Real time is used because waiting for the disk takes hardly any processor time and would
// otherwise go missing from the result.
BENCHMARK(BM_SaveTypical)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainRewriteTypical)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainRewriteTypicalNoSync)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveTypicalAllChanged)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadTypical)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveLarge)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainRewriteLarge)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadLarge)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Supplies main, which runs the benchmarks registered above.
BENCHMARK_MAIN();
