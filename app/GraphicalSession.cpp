/*
 * Checks whether the environment names a desktop and creates the QApplication so that a refused
 * display ends in one plain line. While the constructor runs, HoldOrGiveUp stands in as Qt's
 * message handler: it queues messages through two file-level pointers and ends the process on a
 * fatal one. Once construction succeeds, the previous handler returns and the queue is replayed
 * through it.
 */
#include "app/GraphicalSession.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

namespace {

// A variable that is set but empty counts as unset.
bool EnvironmentSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// Messages Qt writes while the application is made; shown only when making it works.
struct HeldMessage {
    QtMsgType type;
    std::string file;
    int line;
    std::string function;
    std::string category;
    QString text;
};

// Undoes OrEmpty, so a context field that was null is null again on replay.
const char* OrNull(const std::string& text) { return text.empty() ? nullptr : text.c_str(); }
std::string OrEmpty(const char* text) { return text == nullptr ? std::string() : std::string(text); }
// A Qt message handler is a plain function and carries no state, so these point at
// CreateApplicationOrExit's locals, and only while the constructor runs.
std::vector<HeldMessage>* g_heldMessages = nullptr;
const QString* g_noSessionLine = nullptr;

void HoldOrGiveUp(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        ReportNoGraphicalSession(g_noSessionLine != nullptr ? *g_noSessionLine
                                                            : QString::fromUtf8(kNeedsGraphicalSession));
        // Returning from a fatal message would let Qt abort. _Exit also skips static destructors
        // and exit handlers, which must not run around a half-built application.
        std::_Exit(kNoGraphicalSessionStatus);
    }
    if (g_heldMessages != nullptr) {
        g_heldMessages->push_back({type, OrEmpty(context.file), context.line, OrEmpty(context.function),
                                   OrEmpty(context.category), text});
    }
}

}  // namespace

bool GraphicalSessionNamed() {
    if (EnvironmentSet("DISPLAY") || EnvironmentSet("WAYLAND_DISPLAY")) {
        return true;
    }
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform == nullptr) {
        return false;
    }
    const std::string_view name(platform);
    // Matching by prefix accepts platform arguments too: "vnc:size=800x600" passes, while "xcb"
    // does not and still needs a display variable.
    for (const std::string_view headless : {"offscreen", "minimal", "vnc"}) {
        if (name.starts_with(headless)) {
            return true;
        }
    }
    return false;
}

void ReportNoGraphicalSession(const QString& line) {
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

std::unique_ptr<QApplication> CreateApplicationOrExit(int& argc, char** argv, const QString& noSessionLine) {
    std::vector<HeldMessage> held;
    g_heldMessages = &held;
    g_noSessionLine = &noSessionLine;
    const QtMessageHandler previous = qInstallMessageHandler(HoldOrGiveUp);
    auto application = std::make_unique<QApplication>(argc, argv);
    // Must precede the replay: with HoldOrGiveUp still installed and its queue pointer cleared,
    // the replayed messages would be dropped.
    qInstallMessageHandler(previous);
    g_heldMessages = nullptr;
    g_noSessionLine = nullptr;
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(OrNull(message.file), message.line, OrNull(message.function),
                                         OrNull(message.category));
        qt_message_output(message.type, context, message.text);
    }
    return application;
}

}  // namespace velmora
