#pragma once
// OrbitCamera: a camera that orbits the node, drawn as a flat approximation.
//
// The camera sits on a sphere around the node's anchor point: `angleZ` is its angle away from
// straight in front (degrees; 90 sees the node edge-on, 180 from behind, mirrored) and `angleX`
// the direction it moves off towards, measured in the node's plane from its x axis (0 turns
// the node about its y axis, a card flip; 90 about its x axis). The node is drawn foreshortened
// by cos(angleZ) along that direction, which reads as the turn without a perspective
// projection: there is no vanishing point, so near and far edges keep their length. `radius`
// is the camera's distance in units of the default distance; a farther camera draws the node
// smaller (scale 1 / radius).
//
// The view stays on the node after the action ends (clearAdditionalTransform removes it).

#include <memory>

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace eng {

class Node;

// The flat transform of the camera view (about the anchor point, see Node::setAdditionalTransform).
AffineTransform orbitViewTransform(float radius, float angleZDegrees, float angleXDegrees);
// Sets a fixed camera view on a node (a tilted perspective that does not move).
void setOrbitView(Node& node, float radius, float angleZDegrees, float angleXDegrees);

class OrbitCamera : public ActionInterval {
 public:
  static std::shared_ptr<OrbitCamera> create(double duration, float radius, float deltaRadius, float angleZ,
                                             float deltaAngleZ, float angleX, float deltaAngleX);
  OrbitCamera(double duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ, float angleX,
              float deltaAngleX)
      : ActionInterval(duration),
        radius_(radius),
        deltaRadius_(deltaRadius),
        angleZ_(angleZ),
        deltaAngleZ_(deltaAngleZ),
        angleX_(angleX),
        deltaAngleX_(deltaAngleX) {}
  // Shows the starting view at once, before the first frame's time arrives.
  void startWithTarget(Node* target) override;
  void update(double t) override;

 private:
  float radius_ = 1.0f;
  float deltaRadius_ = 0.0f;
  float angleZ_ = 0.0f;
  float deltaAngleZ_ = 0.0f;
  float angleX_ = 0.0f;
  float deltaAngleX_ = 0.0f;
};

}  // namespace eng
