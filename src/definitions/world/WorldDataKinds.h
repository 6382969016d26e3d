#pragma once

namespace Varkendel {

// Registers the record classes of this folder with the content tables by class name.
void RegisterWorldDataKinds();

}  // namespace Varkendel
