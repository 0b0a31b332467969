/*
 * Turns a radius and two angles into a flat view matrix and hands it to the node as its additional
 * transform. The action works the view out afresh at every update as start plus delta times
 * progress, so no rounding builds up, and it goes through the same function as a fixed view.
 */
#include "engine/actions/OrbitCamera.h"

#include <cmath>
#include <numbers>

#include "engine/nodes/Node.h"

namespace eng {

AffineTransform orbitViewTransform(float radius, float angleZDegrees, float angleXDegrees) {
  const double z = static_cast<double>(angleZDegrees) * std::numbers::pi / 180.0;
  const double x = static_cast<double>(angleXDegrees) * std::numbers::pi / 180.0;
  const float k = static_cast<float>(std::cos(z)) - 1.0f;
  const float ux = static_cast<float>(std::cos(x));
  const float uy = static_cast<float>(std::sin(x));
  // A radius of zero or less draws at normal size instead of dividing by zero; 2 gives half size.
  const float zoom = radius > 0.0f ? 1.0f / radius : 1.0f;
  // Identity plus (cos z - 1) along the unit direction u: u u^T foreshortens along u only.
  AffineTransform t;
  // With angleX 0, angleZ 90 gives k = -1 and a = 0 (edge-on), and 180 gives k = -2 and a = -1
  // (mirrored), while d stays 1.
  t.a = (1.0f + k * ux * ux) * zoom;
  t.b = k * ux * uy * zoom;
  t.c = k * ux * uy * zoom;
  t.d = (1.0f + k * uy * uy) * zoom;
  return t;
}

void setOrbitView(Node& node, float radius, float angleZDegrees, float angleXDegrees) {
  node.setAdditionalTransform(orbitViewTransform(radius, angleZDegrees, angleXDegrees));
}

std::shared_ptr<OrbitCamera> OrbitCamera::create(double duration, float radius, float deltaRadius, float angleZ,
                                                 float deltaAngleZ, float angleX, float deltaAngleX) {
  return std::make_shared<OrbitCamera>(duration, radius, deltaRadius, angleZ, deltaAngleZ, angleX, deltaAngleX);
}

void OrbitCamera::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  update(0.0);
}

void OrbitCamera::update(double t) {
  if (!target_) return;
  const float f = static_cast<float>(t);
  setOrbitView(*target_, radius_ + deltaRadius_ * f, angleZ_ + deltaAngleZ_ * f, angleX_ + deltaAngleX_ * f);
}

}  // namespace eng
