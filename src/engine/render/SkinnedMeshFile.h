#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/SkinnedMesh.h"

namespace Engine {

// The skin text format (".skin"), one record a line, numbers in decimal, separated by blanks;
// lines that are empty or start with '#' are skipped:
//
//   skin 1 <bones> <vertices> <triangles>
//                                the first record: the format, its version and how many
//                                records of each kind follow (a file cut short is refused)
//   bone <path> <16 numbers>     a bone: its path below the object that draws the mesh (names
//                                joined by '/') and the inverse of its bind-pose matrix in the
//                                mesh's space, row by row; bones are numbered from 0 as listed
//   v <x y z> <nx ny nz> #RRGGBB <bone weight> ...
//                                a vertex at the bind pose (the engine's frame: +x right, +y up,
//                                +z forward), its normal, its colour and one to four bones, each
//                                with a weight of zero or more (scaled to add up to one)
//   f <a b c>                    a triangle of three vertices numbered from 0 as listed, its
//                                corners clockwise seen from its front
//
// scripts/visual_skin.py writes the game's avatar in it.
class SkinnedMeshFile {
 public:
  // Null, with the reason (and its line) in `error`, for text that is not such a mesh: no header
  // or another version, a record of another kind or with a wrong count of values, a number that
  // is not finite, other counts than the header's, a vertex with no weight or more than four
  // bones, a vertex naming a bone or a face naming a vertex that the file does not have, a bone
  // listed twice, no bone or no triangle.
  static std::shared_ptr<SkinnedMesh> Parse(std::string_view text, std::string& error);
};

}  // namespace Engine
