/*
 * Runs parec as a child process that writes raw samples to a file, and works out duration and
 * levels by reading that file afresh on each call. The process and the readers share only the
 * file, so results grow while the recording runs. The arguments given to parec fix the layout the
 * arithmetic relies on: two bytes a sample, one channel, kRate samples a second.
 */
#include "tests/sound/MonitorRecorder.h"

#include <signal.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>

namespace velmora::test {

MonitorRecorder::MonitorRecorder(const std::string& server, const std::string& source,
                                 std::filesystem::path rawFile)
    : m_rawFile(std::move(rawFile)) {
    m_parec = std::make_unique<Subprocess>(
        std::vector<std::string>{"parec", "--server=" + server, "--device=" + source, "--raw",
                                 "--format=s16le", "--rate=" + std::to_string(kRate),
                                 "--channels=1", "--latency-msec=20", m_rawFile.string()},
        std::vector<std::string>{}, std::string{});
}

MonitorRecorder::~MonitorRecorder() {
    Stop();
}

void MonitorRecorder::Stop() {
    if (m_parec) {
        m_parec->Stop(SIGINT);
    }
}

double MonitorRecorder::Seconds() const {
    // A file that does not exist yet counts as 0 seconds, so callers can poll from the start;
    // 32000 bytes make one second.
    std::error_code error;
    const auto bytes = std::filesystem::file_size(m_rawFile, error);
    return error ? 0.0 : static_cast<double>(bytes) / 2.0 / kRate;
}

std::vector<double> MonitorRecorder::WindowLevels(double windowSeconds) const {
    std::ifstream in(m_rawFile, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::size_t samples = bytes.size() / 2;
    const auto window = static_cast<std::size_t>(windowSeconds * kRate);
    std::vector<double> levels;
    // A window of 0.05 s is 800 samples. An incomplete last window is left out until it fills, and
    // a length below one sample gives no levels instead of an endless loop.
    for (std::size_t start = 0; window > 0 && start + window <= samples; start += window) {
        double sum = 0.0;
        for (std::size_t i = start; i < start + window; ++i) {
            const auto low = static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[2 * i]));
            const auto high = static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[2 * i + 1]));
            // Low byte first: the bytes 0x00 0xC0 give 0xC000, which is -16384 as a signed sample
            // and -0.5 of full scale.
            const auto value = static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
            const double x = value / 32768.0;
            sum += x * x;
        }
        levels.push_back(std::sqrt(sum / static_cast<double>(window)));
    }
    return levels;
}

}  // namespace velmora::test
