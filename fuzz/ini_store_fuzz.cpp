// The INI reader and writer on arbitrary file bytes: one write of a key,
// section and value taken from the input, through the text model and through
// the store on a real file. Checks: no crash; a write the format can hold
// succeeds and reads back; a refused write changes no byte; every other key
// reads as before.
#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "settings/CIniStore.h"
#include "settings/IniLines.h"
#include "settings/IniText.h"

namespace {

using velmora::EqualsIgnoringCase;

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "check failed: %s\n", what);
        std::abort();
    }
}

// Every (section, key) that a reader can address in the text.
std::vector<std::pair<std::string_view, std::string_view>> AddressableKeys(std::string_view text) {
    std::vector<std::pair<std::string_view, std::string_view>> keys;
    velmora::IniLineScanner scanner(text);
    velmora::IniLine line;
    std::optional<std::string_view> section;
    while (scanner.Next(line)) {
        if (line.kind == velmora::IniLineKind::Section) {
            section = line.name;
        } else if (line.kind == velmora::IniLineKind::Key && section) {
            keys.emplace_back(*section, line.name);
        }
    }
    return keys;
}

// The key's value by the plain definition: every line in order, the first
// section of the name, the first key in it; the value stops at a CR or NUL.
std::optional<std::string_view> ReferenceFind(std::string_view text, std::string_view section,
                                              std::string_view key) {
    velmora::IniLineScanner scanner(text);
    velmora::IniLine line;
    bool inSection = false;
    while (scanner.Next(line)) {
        if (line.kind == velmora::IniLineKind::Section) {
            if (inSection) {
                return std::nullopt;
            }
            inSection = EqualsIgnoringCase(line.name, section);
        } else if (inSection && line.kind == velmora::IniLineKind::Key && EqualsIgnoringCase(line.name, key)) {
            const std::string_view value = text.substr(line.valueBegin, line.contentEnd - line.valueBegin);
            return value.substr(0, value.find_first_of(std::string_view("\r\0", 2)));
        }
    }
    return std::nullopt;
}

// A scratch folder for the store's file, removed when the fuzzer exits.
class ScratchFolder {
public:
    ScratchFolder() {
        const char* base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        std::string pattern = std::string(base) + "/velmora-ini-fuzz-XXXXXX";
        Check(::mkdtemp(pattern.data()) != nullptr, "scratch folder");
        m_path = pattern;
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    std::string File() const { return m_path + "/settings.ini"; }

private:
    std::string m_path;
};

const std::string& FilePath() {
    static const ScratchFolder folder;
    static const std::string path = folder.File();
    return path;
}

void WriteFile(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const auto mode = input.ConsumeIntegral<std::uint8_t>();
    const auto pick = input.ConsumeIntegral<std::uint16_t>();
    std::string section = input.ConsumeRandomLengthString(64);
    std::string key = input.ConsumeRandomLengthString(64);
    const std::string value = input.ConsumeRandomLengthString(400);
    const std::string before = input.ConsumeRemainingBytesAsString();

    const auto keys = AddressableKeys(before);
    if ((mode & 1) != 0 && !keys.empty()) {
        // Aim at a key the file holds, in a letter case of the input's choosing.
        const auto& chosen = keys[pick % keys.size()];
        section = std::string(chosen.first);
        key = std::string(chosen.second);
        if ((mode & 2) != 0) {
            for (char& c : key) {
                c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
            }
        }
    }

    // The text model.
    Check(velmora::FindIniValue(before, section, key) == ReferenceFind(before, section, key),
          "lookup follows the plain definition");
    const bool storable = velmora::IsStorableIniEntry(section, key, value);
    std::string after = before;
    if (storable) {
        after = velmora::WithIniValue(before, section, key, value);
        const auto back = velmora::FindIniValue(after, section, key);
        Check(back.has_value() && *back == value, "written value reads back");
    }
    for (const auto& [otherSection, otherKey] : keys) {
        if (storable && EqualsIgnoringCase(otherSection, section) && EqualsIgnoringCase(otherKey, key)) {
            continue;
        }
        Check(velmora::FindIniValue(before, otherSection, otherKey) ==
                  velmora::FindIniValue(after, otherSection, otherKey),
              "other keys unchanged");
    }

    // The store on a real file: the same bytes, or none changed when refused.
    const std::string& path = FilePath();
    WriteFile(path, before);
    velmora::CIniStore store;
    store.SetFileName(path);
    errno = 0;
    const int written = store.WriteValue(value, key, section);
    if ((written != 0) != storable) {
        std::fprintf(stderr, "storable %d, written %d, errno %d (%s), file of %zu bytes\n", storable ? 1 : 0,
                     written, errno, std::strerror(errno), before.size());
    }
    Check((written != 0) == storable, "store accepts exactly what the format holds");
    Check(ReadFile(path) == after, "store writes what the model gives");
    if (storable) {
        Check(store.ReadValue(key, section, "") == value.substr(0, velmora::CIniStore::kMaxValueLength),
              "store reads back the value, cut");
    }
    return 0;
}
