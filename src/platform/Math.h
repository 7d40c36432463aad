#pragma once
// Small vector, quaternion and colour types for the engine layer.
#include <cmath>

namespace eng {

struct Vec3 {
  float x = 0.f, y = 0.f, z = 0.f;
  constexpr Vec3() = default;
  constexpr Vec3(float ax, float ay, float az) : x(ax), y(ay), z(az) {}
  constexpr Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vec3& operator+=(const Vec3& o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  constexpr bool operator==(const Vec3&) const = default;
  constexpr Vec3 Scaled(const Vec3& o) const { return {x * o.x, y * o.y, z * o.z}; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  static float Distance(const Vec3& a, const Vec3& b) { return (a - b).Length(); }
  // Moves `current` straight towards `target` by at most `maxDistanceDelta`,
  // landing exactly on the target when it is that close or closer. A negative
  // step moves away; a non-finite step leaves `current` where it is.
  static Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistanceDelta) {
    if (!std::isfinite(maxDistanceDelta)) return current;
    const Vec3 d = target - current;
    const float dist = d.Length();
    if (dist <= maxDistanceDelta || dist == 0.f) return target;
    return current + d * (maxDistanceDelta / dist);
  }
};

struct Vec2 {
  float x = 0.f, y = 0.f;
  constexpr bool operator==(const Vec2&) const = default;
};

namespace detail {
// The float nearest to sqrt(1/2): the cosine and sine of 45°.
inline constexpr float kSqrtHalf = 0.70710678118654752f;
// a * b, except that two factors of magnitude kSqrtHalf stand for sqrt(1/2)
// exactly and give ±1/2, so that products of right-angle rotations stay exact.
constexpr float ExactMul(float a, float b) {
  const bool halfA = a == kSqrtHalf || a == -kSqrtHalf;
  const bool halfB = b == kSqrtHalf || b == -kSqrtHalf;
  if (halfA && halfB) return (a < 0.f) == (b < 0.f) ? 0.5f : -0.5f;
  return a * b;
}
}  // namespace detail

// Unit quaternion (w, x, y, z). Rotations by whole multiples of 90° are exact:
// their axes map onto exact axes (forward of a 90° turn about y is (1, 0, 0)).
struct Quat {
  float w = 1.f, x = 0.f, y = 0.f, z = 0.f;
  constexpr bool operator==(const Quat&) const = default;
  static constexpr Quat Identity() { return {}; }
  static Quat AxisAngle(const Vec3& axis, float degrees) {
    float c, s;
    if (std::isfinite(degrees) && std::fmod(degrees, 90.f) == 0.f) {
      // The half angle is a whole multiple of 45°: cosine and sine from a table.
      constexpr float h = detail::kSqrtHalf;
      constexpr float kCos[8] = {1.f, h, 0.f, -h, -1.f, -h, 0.f, h};
      constexpr float kSin[8] = {0.f, h, 1.f, h, 0.f, -h, -1.f, -h};
      const int k = static_cast<int>(std::fmod(degrees / 90.f, 8.f) + 8.f) % 8;
      c = kCos[k];
      s = kSin[k];
    } else {
      const float half = degrees * 3.14159265358979f / 360.f;
      c = std::cos(half);
      s = std::sin(half);
    }
    return {c, axis.x * s, axis.y * s, axis.z * s};
  }
  Quat operator*(const Quat& o) const {
    using detail::ExactMul;
    return {ExactMul(w, o.w) - ExactMul(x, o.x) - ExactMul(y, o.y) - ExactMul(z, o.z),
            ExactMul(w, o.x) + ExactMul(x, o.w) + ExactMul(y, o.z) - ExactMul(z, o.y),
            ExactMul(w, o.y) - ExactMul(x, o.z) + ExactMul(y, o.w) + ExactMul(z, o.x),
            ExactMul(w, o.z) + ExactMul(x, o.y) - ExactMul(y, o.x) + ExactMul(z, o.w)};
  }
  Quat Inverse() const { return {w, -x, -y, -z}; }
  // Through the rotation matrix, whose entries are exact for right angles.
  Vec3 Rotate(const Vec3& v) const {
    using detail::ExactMul;
    const float xx = 2.f * ExactMul(x, x), yy = 2.f * ExactMul(y, y), zz = 2.f * ExactMul(z, z);
    const float xy = 2.f * ExactMul(x, y), xz = 2.f * ExactMul(x, z), yz = 2.f * ExactMul(y, z);
    const float wx = 2.f * ExactMul(w, x), wy = 2.f * ExactMul(w, y), wz = 2.f * ExactMul(w, z);
    return {(1.f - yy - zz) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
            (xy + wz) * v.x + (1.f - xx - zz) * v.y + (yz - wx) * v.z,
            (xz - wy) * v.x + (yz + wx) * v.y + (1.f - xx - yy) * v.z};
  }
};

struct Color {
  float r = 1.f, g = 1.f, b = 1.f, a = 1.f;
  constexpr bool operator==(const Color&) const = default;
};

}  // namespace eng
