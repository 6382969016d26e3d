/*
 * Computes UI rectangles from anchors, pivot and size, and keeps the anchored position and the
 * Transform's local position in agreement. Sync is the centre of this: it takes over moves made
 * directly on the Transform, then writes back the place the anchors ask for, after doing the same
 * for the parents. Sizes are not stored but worked out from the parent chain at each call, up to a
 * root canvas that takes its size from the screen.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace Engine {

RectTransform& RectTransform::Ensure(GameObject& go) {
  // A layout transform is a plain component: neither the transform nor a behaviour is asked.
  const Transform* own = &go.GetTransform();
  for (const auto& c : go.Components())
    if (c.get() != own && !c->AsBehaviour())
      if (auto* r = ComponentAs<RectTransform>(c.get())) return *r;
  return *go.AddComponent<RectTransform>();
}

RectTransform* RectTransform::ParentRect() const {
  const Transform* p = GetTransform().Parent();
  return p ? p->GetGameObject().GetComponent<RectTransform>() : nullptr;
}

// A canvas below another RectTransform is not a root and is laid out by its anchors like any other
// element.
bool RectTransform::IsRootCanvas() const {
  const Canvas* c = GetComponent<Canvas>();
  return c && !ParentRect() && c->renderMode == CanvasRenderMode::ScreenSpaceOverlay;
}

// Gives the spot, measured from the parent's pivot, where an anchored position of zero puts this
// pivot. In a 200 by 100 parent with a centred pivot, both anchors at (1, 1) give (100, 50);
// anchors stretched from 0 to 1 with a centred pivot give (0, 0).
Vector2 RectTransform::AnchorReference(const Vector2& parentSize, const Vector2& parentPivot) const {
  const Vector2 span = anchorMax_ - anchorMin_;
  const Vector2 within{anchorMin_.x + pivot_.x * span.x, anchorMin_.y + pivot_.y * span.y};
  return {(within.x - parentPivot.x) * parentSize.x, (within.y - parentPivot.y) * parentSize.y};
}

void RectTransform::Sync() {
  Transform& t = GetTransform();
  if (IsRootCanvas()) {
    // A root canvas covers the screen: centred on it, scaled by the canvas's factor.
    const Screen& screen = Screen::Of(GetWorld());
    const float scale = GetComponent<Canvas>()->scaleFactor;
    const Vector3 centre{screen.Width() * 0.5f, screen.Height() * 0.5f, 0};
    if (t.Position() != centre) t.SetPosition(centre);
    if (t.LocalScale() != Vector3(scale, scale, 1)) t.SetLocalScale({scale, scale, 1});
    // The screen decides these two for a root canvas, so values set from outside are overwritten
    // at the next Sync.
    pivot_ = {0.5f, 0.5f};
    anchoredPosition_ = {centre.x, centre.y};
    return;
  }
  RectTransform* parent = ParentRect();
  Vector2 reference = Vector2::zero;
  if (parent) {
    // The parent goes first because syncing a root canvas sets its pivot, which the reference is
    // measured from.
    parent->Sync();
    reference = AnchorReference(parent->Size(), parent->Pivot());
  }
  const Vector3 local = t.LocalPosition();
  const Vector2 localXY{local.x, local.y};
  // Someone moved the Transform since the last write: take that as the new place.
  if (written_ && localXY != writtenLocal_) anchoredPosition_ = localXY - writtenReference_;
  // At the first Sync a local position other than zero wins over the stored anchored position; at
  // zero the stored one stands.
  if (!written_ && !(localXY == Vector2::zero)) anchoredPosition_ = localXY - reference;
  const Vector2 want = anchoredPosition_ + reference;
  if (!(want == localXY)) t.SetLocalPosition({want.x, want.y, local.z});
  writtenLocal_ = want;
  writtenReference_ = reference;
  written_ = true;
}

Vector2 RectTransform::AnchoredPosition() {
  Sync();
  return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(const Vector2& v) {
  // Settles any outside move first. Otherwise the second Sync would still see it and replace the
  // new value with the moved position.
  Sync();
  anchoredPosition_ = v;
  Sync();
}

void RectTransform::SetAnchorMin(const Vector2& v) {
  // The anchored position is kept across a change of anchors, so the second Sync moves the element
  // to the new reference.
  Sync();
  anchorMin_ = v;
  Sync();
}

void RectTransform::SetAnchorMax(const Vector2& v) {
  Sync();
  anchorMax_ = v;
  Sync();
}

void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
  Sync();
  anchorMin_ = min;
  anchorMax_ = max;
  Sync();
}

void RectTransform::SetPivot(const Vector2& v) {
  Sync();
  pivot_ = v;
  Sync();
}

Vector2 RectTransform::Size() {
  if (IsRootCanvas()) {
    const Screen& screen = Screen::Of(GetWorld());
    const float scale = GetComponent<Canvas>()->scaleFactor;
    // In canvas units: 1920 pixels at a scale factor of 2 are 960 units.
    return {screen.Width() / scale, screen.Height() / scale};
  }
  const RectTransform* parent = ParentRect();
  const Vector2 parentSize = parent ? const_cast<RectTransform*>(parent)->Size() : Vector2::zero;
  const Vector2 span = anchorMax_ - anchorMin_;
  return {span.x * parentSize.x + sizeDelta_.x, span.y * parentSize.y + sizeDelta_.y};
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  const RectTransform* parent = ParentRect();
  const Vector2 parentSize = parent ? const_cast<RectTransform*>(parent)->Size() : Vector2::zero;
  // Takes the anchors' span out of the wanted size: in a parent 400 wide, anchors at 0.25 and 0.75
  // span 200, so a size of 250 stores 50.
  if (axis == 0) sizeDelta_.x = size - (anchorMax_.x - anchorMin_.x) * parentSize.x;
  else sizeDelta_.y = size - (anchorMax_.y - anchorMin_.y) * parentSize.y;
}

Rect RectTransform::LocalRect() {
  const Vector2 size = Size();
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Rect RectTransform::ScreenRect() {
  // Needed before Position is read, which may otherwise predate a parent's resize. The position is
  // the pivot's, so the corner lies back from it by the pivot's share of the scaled size.
  Sync();
  const Vector2 size = Size();
  const Transform& t = GetTransform();
  const Vector3 scale = t.LossyScale();
  const Vector3 pos = t.Position();
  const float w = size.x * scale.x, h = size.y * scale.y;
  return {pos.x - pivot_.x * w, pos.y - pivot_.y * h, w, h};
}

int32_t RectTransform::GetSiblingIndex() const { return GetTransform().GetSiblingIndex(); }
void RectTransform::SetSiblingIndex(int32_t index) { GetTransform().SetSiblingIndex(index); }
void RectTransform::SetAsLastSibling() { GetTransform().SetAsLastSibling(); }

}  // namespace Engine
