/*
 * Keeps the active cameras in one process-wide list that OnEnable joins and OnDisable leaves;
 * `main` is its first entry.
 */
#include "platform/engine/Camera.h"

#include <stdexcept>

namespace engine {
namespace {

ActiveList<Camera>& ActiveCameras() {
    static ActiveList<Camera> cameras;
    return cameras;
}

}  // namespace

// Leaves the list here too, so that a camera destroyed without OnDisable does not stay in it.
Camera::~Camera() {
    ActiveCameras().Remove(_slot);
}

void Camera::fieldOfView(float degrees) {
    if (!(degrees > 0.0f && degrees < 180.0f))
        throw std::invalid_argument("a camera's field of view lies between 0 and 180 degrees");
    _fieldOfView = degrees;
}

Camera* Camera::main() {
    return ActiveCameras().First();
}

void Camera::OnEnable() {
    ActiveCameras().Add(*this, _slot);
}

void Camera::OnDisable() {
    ActiveCameras().Remove(_slot);
}

}  // namespace engine
