#pragma once

namespace Varkendel {

// Registers every record class and component of the game data with the content tables, by
// class name, so content files can name them. Call before content loads; repeat calls do nothing.
void RegisterGameDataKinds();

// The sphere collider as a content component whose copies keep radius, centre and trigger flag
// (pooled damage objects rely on it). Part of the above; repeat calls do nothing.
void RegisterSphereColliderKind();

}  // namespace Varkendel
