/*
 * Keeps the debug lines in one process-wide list, made on first use, that stays valid by reference
 * while its contents change.
 */
#include "platform/engine/DebugDraw.h"

namespace engine {
namespace {

std::vector<DebugDraw::Line>& Lines() {
    static std::vector<DebugDraw::Line> lines;
    return lines;
}

}  // namespace

void DebugDraw::DrawLine(const Vector3& start, const Vector3& end, const Color& color) {
    Lines().push_back({start, end, color});
}

const std::vector<DebugDraw::Line>& DebugDraw::lines() {
    return Lines();
}

void DebugDraw::Clear() {
    Lines().clear();
}

}  // namespace engine
