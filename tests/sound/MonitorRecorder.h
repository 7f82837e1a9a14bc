#pragma once
#include "tests/sound/Subprocess.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace velmora::test {

// Records a PulseAudio source (a null sink's monitor) with parec into a raw file:
// signed 16-bit, mono, 16000 Hz. Levels can be read while the recording runs.
class MonitorRecorder {
public:
    static constexpr int kRate = 16000;

    MonitorRecorder(const std::string& server, const std::string& source,
                    std::filesystem::path rawFile);
    ~MonitorRecorder();
    MonitorRecorder(const MonitorRecorder&) = delete;
    MonitorRecorder& operator=(const MonitorRecorder&) = delete;

    bool Started() const { return m_parec && m_parec->Started(); }
    // Seconds of sound recorded so far.
    double Seconds() const;
    // RMS level (0 to 1 of full scale) of each window of the given length, from the start.
    std::vector<double> WindowLevels(double windowSeconds) const;
    void Stop();

private:
    std::filesystem::path m_rawFile;
    std::unique_ptr<Subprocess> m_parec;
};

}  // namespace velmora::test
