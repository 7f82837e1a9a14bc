#pragma once
// Fakes for driving the chime core from tests: a clock the test sets, a local
// time that is the clock shifted by a fixed offset, a generator that returns a
// script of numbers, and a dialog that records what the core asks of it.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "core/ChimePorts.h"
#include "core/LocalCalendar.h"
#include "core/TimerDlgCore.h"

namespace velmora::testing {

class FakeClock final : public IClock {
public:
    explicit FakeClock(std::int64_t now) : m_now(now) {}
    std::int64_t Time() const override {
        ++m_reads;
        return m_now;
    }
    void Set(std::int64_t now) { m_now = now; }
    void Advance(std::int64_t seconds) { m_now += seconds; }
    int Reads() const { return m_reads; }

private:
    std::int64_t m_now;
    mutable int m_reads = 0;
};

// Local time = UTC shifted by a fixed number of seconds.
class FixedOffsetLocalTime final : public ILocalTime {
public:
    explicit FixedOffsetLocalTime(std::int64_t offsetSeconds = 0) : m_offset(offsetSeconds) {}
    LocalClockTime Breakdown(std::int64_t time) const override {
        return LocalClockTimeAt(time + m_offset, static_cast<int>(m_offset));
    }

private:
    std::int64_t m_offset;
};

// Returns the scripted numbers in order, then 0; counts the draws.
class ScriptedRandom final : public IRandom {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<int> values) : m_values(values) {}
    int Rand() override {
        ++m_draws;
        if (m_values.empty()) {
            return 0;
        }
        const int value = m_values.front();
        m_values.pop_front();
        return value;
    }
    void Push(int value) { m_values.push_back(value); }
    int Draws() const { return m_draws; }

private:
    std::deque<int> m_values;
    int m_draws = 0;
};

// A dialog without widgets: its "controls" are a second set of settings that
// UpdateData copies from or into, and every call is written to one log in order.
class RecordingTimerDlg final : public CTimerDlgCore {
public:
    explicit RecordingTimerDlg(ChimeEnvironment environment, const IShownWords& words = EnglishWords())
        : CTimerDlgCore(environment, words) {}

    ChimeSettings controls;              // what the widgets would show
    std::vector<std::string> log;        // every call, in order
    std::vector<std::string> tips;       // tooltip texts, in order
    std::string label;                   // the countdown label
    int saves = 0;
    int sounds = 0;
    int balloons = 0;
    std::string balloonText;             // the last balloon's text
    std::vector<ChimeSettings> saved;    // the settings at each save
    std::vector<ChimeOptions> savedOptions;  // the options at each save
    std::vector<ChimeEvent> events;      // what each chime moment became

protected:
    void UpdateData(bool saveAndValidate) override {
        log.push_back(saveAndValidate ? "UpdateData(true)" : "UpdateData(false)");
        if (saveAndValidate) {
            static_cast<ChimeSettings&>(*this) = controls;
        } else {
            controls = *this;
        }
    }
    void SetStatusLabel(const std::string& text) override {
        log.push_back("label:" + text);
        label = text;
    }
    void SetTrayTip(const char* text) override {
        log.push_back(std::string("tip:") + text);
        tips.emplace_back(text);
    }
    void PopupTrayBalloon(const char* text, const char* title, unsigned kind, unsigned seconds) override {
        ++balloons;
        balloonText = text;
        log.push_back(std::string("balloon:") + text + "|" + (title ? title : "<none>") + "|" +
                      std::to_string(kind) + "|" + std::to_string(seconds));
    }
    void PlayChimeSound(const char* fileName) override {
        ++sounds;
        log.push_back(std::string("sound:") + fileName);
    }
    void SaveSettings() override {
        ++saves;
        saved.push_back(*this);
        savedOptions.push_back(m_options);
        log.push_back("save");
    }
    void RecordChime(const ChimeEvent& event) override { events.push_back(event); }
};

}  // namespace velmora::testing
