#pragma once

namespace Engine {
class Collider;
class GameObject;
}  // namespace Engine

namespace Varkendel {

class DamageableHitBox;

// The first hit box on each object whose entity has registered its boxes, so an overlap hit or a
// trigger contact reaches its box without scanning the object's components. A link names only the
// box that the object's own component order puts first; a box leaving its object drops its link,
// and an object without a link is looked up the slow way. The colliders on a linked object carry
// its link in their owner slot with the table's mark, so a query hit gets to the box without the
// table while no link was dropped or changed.
class HitBoxLinks {
 public:
  // Links the box's object to the first hit box standing on it.
  static void Link(DamageableHitBox& box);
  // Drops the object's link when it names this box.
  static void Unlink(const DamageableHitBox& box);
  // The linked box of the object; none when the object was never linked, or while its linked box
  // is being destroyed (a component scan no longer finds that box either).
  static DamageableHitBox* Find(const Engine::GameObject& object);
  // The first hit box still on the object: its link, or else a scan of its components.
  static DamageableHitBox* FirstOn(const Engine::GameObject& object);
  // The same for the object of a query hit, from the collider's owner slot while that holds the
  // link under the current mark; a stale slot takes the link from the table again.
  static DamageableHitBox* FirstOn(Engine::Collider& collider);
};

}  // namespace Varkendel
