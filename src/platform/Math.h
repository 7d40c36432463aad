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
};

struct Vec2 {
  float x = 0.f, y = 0.f;
  constexpr bool operator==(const Vec2&) const = default;
};

// Unit quaternion (w, x, y, z).
struct Quat {
  float w = 1.f, x = 0.f, y = 0.f, z = 0.f;
  constexpr bool operator==(const Quat&) const = default;
  static constexpr Quat Identity() { return {}; }
  static Quat AxisAngle(const Vec3& axis, float degrees) {
    const float half = degrees * 3.14159265358979f / 360.f;
    const float s = std::sin(half);
    return {std::cos(half), axis.x * s, axis.y * s, axis.z * s};
  }
  // Rotation turning local +z onto world +x (a side-view actor facing right).
  Quat operator*(const Quat& o) const {
    return {w * o.w - x * o.x - y * o.y - z * o.z, w * o.x + x * o.w + y * o.z - z * o.y,
            w * o.y - x * o.z + y * o.w + z * o.x, w * o.z + x * o.y - y * o.x + z * o.w};
  }
  Quat Inverse() const { return {w, -x, -y, -z}; }
  Vec3 Rotate(const Vec3& v) const {
    // v' = q v q*, expanded.
    const Vec3 u{x, y, z};
    const auto cross = [](const Vec3& a, const Vec3& b) {
      return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    };
    const Vec3 t = cross(u, v) * 2.f;
    return v + t * w + cross(u, t);
  }
};

struct Color {
  float r = 1.f, g = 1.f, b = 1.f, a = 1.f;
  constexpr bool operator==(const Color&) const = default;
};

}  // namespace eng
