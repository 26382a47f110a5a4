#pragma once
// The element a collider belongs to, as the shield and the helper dragon judge it: on the collider's
// own object, else on the object of its rigid body; null for anything that is no track element.
namespace lumette {

class Collider;
class IDetectionInfo;

IDetectionInfo* DetectionInfoOf(Collider& collider);

}  // namespace lumette
