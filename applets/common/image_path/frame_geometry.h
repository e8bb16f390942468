// The image geometry of an area camera read through the line sorter: the
// camera's lines pass the full configuration's tap-geometry sorter as a line
// camera's do (line_geometry.h), and the frame is gathered in the image
// buffer, whose own window takes the height and the Y offset; the two
// together stay within the most lines a frame may have.
#pragma once

#include "engine/process_layout.h"
#include "image_path/line_geometry.h"

namespace velk::applets {

namespace frame_geometry_detail {
std::int64_t frameLimit(AppletBase& applet, int process, const LineGeometryConfig& config, LineGeometryField field);
bool frameFits(AppletBase& applet, int process, const LineGeometryConfig& config);
void writeFrame(AppletBase& applet, int process, const LineGeometryConfig& config, LineGeometryField field,
                std::int32_t value);
}  // namespace frame_geometry_detail

// The frame's rows: the buffer's Y length and Y offset, their sum within
// limits.maxHeight.
inline constexpr VerticalPlacement kBufferFrame{&frame_geometry_detail::frameLimit, &frame_geometry_detail::frameFits,
                                                &frame_geometry_detail::writeFrame, true};

// The camera type, tap geometry and region of interest of every camera of a
// layout whose frames are gathered in the buffer.
template <const AppletShape& kShape, const ProcessLayout& kLayout, const LineGeometryConstants& kConstants>
using FrameGeometryBinding = PlacedLineGeometryBinding<kShape, kLayout, kConstants, kBufferFrame>;

}  // namespace velk::applets
