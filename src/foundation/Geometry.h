#pragma once

#include "foundation/Forward.h"
#include "platform/core/Math.h"

#include <vector>

namespace Utils {

/// By the even-odd rule; the polygon's last point is joined to its first.
bool IsPointInPolygon(const std::vector<Vec2>& polygon, Vec2 position);
/// The polygon with each corner moved `offset` along both of its edges, inwards or outwards.
std::vector<Vec2> offsetLine(const std::vector<Vec2>& positions, bool isInside, float offset);

} // namespace Utils

namespace SmootherLines {

bool IsSame(float a, float b);
std::vector<Vec2> RemoveDulicapte(const std::vector<Vec2>& positions);
/// The right-angled corners of a closed line.
std::vector<Vec2> Smooth(const std::vector<Vec2>& positions);

} // namespace SmootherLines

namespace ListExtensionTmp {

bool IsExistValue(const std::vector<Vec2>& list, Vec2 element);

} // namespace ListExtensionTmp

namespace AngleUtil {

/// In degrees, from -180 to 180.
float ToAngle(Vec2 vector);

} // namespace AngleUtil

namespace TransformUtil {

/// Turns an object whose picture points at `angleSprite` degrees to point along `direction`.
void RotateWithDirection(Ref<Object> object, Vec2 direction, float angleSprite);

} // namespace TransformUtil

/// Whether an interface rectangle is on the screen, judged by its corners.
namespace RendererExtensions {

int CountCornersVisibleFrom(Ref<Object> rectangle);
bool IsVisibleFrom(Ref<Object> rectangle);
bool IsFullyVisibleFrom(Ref<Object> rectangle);

} // namespace RendererExtensions
