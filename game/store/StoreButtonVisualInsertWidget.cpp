/*
 * Lays an insert into a store button and gives its mesh holder one of two authored poses, chosen
 * by the item's selected flag. SetUp keeps the button, subscribes to its state callback and
 * attaches the insert; the callback then runs ReactToButtonState again. The subscription ends when
 * the insert is disabled and is renewed when it is enabled.
 */
#include "game/store/StoreButtonVisualInsertWidget.h"

#include "engine/content/Registry.h"
#include "engine/ui/RectTransform.h"

namespace lumette {

LUMETTE_REGISTER_COMPONENT(MeshVisualInsertWidget);

namespace {

// A pose copied between two objects: the transform's, and in a canvas the element's place as well
// (layout reads the anchored position, not the transform's).
void CopyPose(const Transform& from, Transform& to) {
    to.localPosition = from.localPosition;
    to.localRotation = from.localRotation;
    to.localScale = from.localScale;
    auto* a = from.gameObject()->GetComponent<RectTransform>();
    auto* b = to.gameObject()->GetComponent<RectTransform>();
    if (a && b) b->anchoredPosition = a->anchoredPosition;
}

}  // namespace

void StoreButtonVisualInsertWidget::SetUp(StoreItemButtonWidget& button) {
    my_button = &button;
    Subscribe();
    AttachAndLayout();
}

void StoreButtonVisualInsertWidget::OnEnable() {
    Subscribe();
}

void StoreButtonVisualInsertWidget::OnDisable() {
    state_.Remove();
}

void StoreButtonVisualInsertWidget::Subscribe() {
    // Removed before the checks, so a replaced button no longer drives this insert even when no
    // new subscription follows.
    state_.Remove();
    if (!my_button || !isActiveAndEnabled()) return;
    state_ = my_button->ButtonStateChangedCallback.Add(this, [this] { ReactToButtonState(); });
}

void MeshVisualInsertWidget::AttachAndLayout() {
    if (!my_button) return;
    gameObject()->SetParent(my_button->gameObject(), false);
    Transform& t = transform();
    t.localPosition = Vec3(0);
    t.localScale = Vec3(1);
    t.localRotation = Quat(1, 0, 0, 0);
    if (auto* r = GetComponent<RectTransform>()) r->anchoredPosition = Vec2(0);
    // An insert that was inactive got no subscription in SetUp; activating it lets OnEnable make
    // one.
    gameObject()->SetActive(true);
    // The callback only reports later redraws, so the first pose is taken here.
    ReactToButtonState();
}

void MeshVisualInsertWidget::ReactToButtonState() {
    const StoreItemMetaData_SO* item = my_button ? my_button->meta_data.get() : nullptr;
    shows_selected_ = item && item->selected;
    Transform* pose =
        shows_selected_ ? selected_positioning_transform.get() : unselected_positioning_transform.get();
    // With either reference missing the holder keeps its earlier pose, though shows_selected_ has
    // already changed.
    if (pose && internal_mesh_holder) CopyPose(*pose, *internal_mesh_holder);
}

void MeshVisualInsertWidget::SetColor(const Color& color) {
    if (internal_renderer) internal_renderer->color = color;
}

}  // namespace lumette
