#pragma once

namespace velmora::testdesktop {

// How many notifications the session's dunst shows on the screen right now,
// as dunstctl tells; -1 when dunst does not answer.
int DunstShows();

}  // namespace velmora::testdesktop
