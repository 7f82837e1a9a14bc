/*
 * Splits paths at their last slash by text alone, and follows a symbolic link at the end of a path
 * so that a write can go to the file behind it. FinalLinkTarget uses FolderOf to read a relative
 * link from the link's own folder. Errors are not reported: the path reached so far comes back.
 */
#include "settings/FilePaths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace velmora {

std::string FolderOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) {
        return ".";
    }
    if (slash == 0) {
        return "/";
    }
    return std::string(path.substr(0, slash));
}

std::string_view LastComponentOf(std::string_view path) noexcept {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string FinalLinkTarget(std::string path) {
    constexpr int kMaxLinks = 40;  // as the kernel's own limit
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return path;
        }
        // One byte more than the reported length, so a full buffer shows that the link text may be
        // cut off.
        std::vector<char> buffer(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1);
        const ssize_t length = ::readlink(path.c_str(), buffer.data(), buffer.size());
        if (length < 0 || static_cast<std::size_t>(length) >= buffer.size()) {
            return path;  // vanished or grew meanwhile: the write will find out
        }
        std::string target(buffer.data(), static_cast<std::size_t>(length));
        if (target.empty()) {
            return path;
        }
        // A relative link counts from its own folder: /a/b naming c/d gives /a/c/d.
        if (target.front() != '/') {
            target = FolderOf(path) + "/" + target;
        }
        path = std::move(target);
    }
    return path;
}

}  // namespace velmora
