/*
 * Registers one adapter per math value type, so save records can hold such values directly.
 */
#include "definitions/save/ValueTypeSurrogates.h"

#include <memory>

namespace Varkendel {

// Storage and world saves both start their adapter sets here. A value type added to this list
// becomes available to both; one removed can no longer be stored by either, such as the Vector3
// position of a building.
void SurrogateSelectorExtension::AddAllValueTypeSurrogates(Engine::SaveAdapters& adapters) {
  adapters.Add<Engine::Color>(std::make_shared<const ColorSerializationSurrogate>());
  adapters.Add<Engine::Quaternion>(std::make_shared<const QuaternionSerializationSurrogate>());
  adapters.Add<Engine::Vector2Int>(std::make_shared<const Vector2IntSerializationSurrogate>());
  adapters.Add<Engine::Vector2>(std::make_shared<const Vector2SerializationSurrogate>());
  adapters.Add<Engine::Vector3Int>(std::make_shared<const Vector3IntSerializationSurrogate>());
  adapters.Add<Engine::Vector3>(std::make_shared<const Vector3SerializationSurrogate>());
  adapters.Add<Engine::Vector4>(std::make_shared<const Vector4SerializationSurrogate>());
}

}  // namespace Varkendel
