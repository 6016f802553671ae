// Writing a picture as a GIF file through giflib.
#pragma once

#include <QByteArray>
#include <QImage>

namespace pictures {

// The GIF89a file of an indexed image: one frame, its colour table padded with black to a power
// of two, and the first fully transparent colour table entry (if any) marked as transparent.
// Throws std::invalid_argument for an image that is not Format_Indexed8 and std::runtime_error
// when giflib fails.
QByteArray encodegif(const QImage& picture);

} // namespace pictures
