#pragma once
#include <string>
#include <string_view>

namespace velmora {

// The folder part of a path ("." for a bare name) and its last component.
std::string FolderOf(std::string_view path);
std::string_view LastComponentOf(std::string_view path) noexcept;

// The file that a write to `path` must change: `path` itself, or, when it is a
// symbolic link (or a chain of them), the file the link finally names, whether
// that exists yet or not. The link stays as it is.
std::string FinalLinkTarget(std::string path);

}  // namespace velmora
