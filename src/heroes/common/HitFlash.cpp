#include "heroes/common/HitFlash.h"

#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace triada {

void HitFlash::setup(GameObject& obj) {
    renderer_ = obj.getComponent<SpriteRenderer>();
    blink_ = Material::load("Blink");
    if (renderer_) own_ = renderer_->sharedMaterial();
}

void HitFlash::flash() {
    renderer_->setMaterial(blink_);
}

void HitFlash::reset() {
    renderer_->setMaterial(own_);
}

void HitFlash::tint(Color c) {
    own_.color = c;
    // The own material is the one on show unless a flash is under way.
    if (renderer_ && renderer_->sharedMaterial().name == own_.name) renderer_->material().color = c;
}

} // namespace triada
