#pragma once

namespace Engine {

// A world is made of many small blocks and a few large lists; the heap's default hands freed
// memory back to the system (and maps each large list afresh), so the next world of the same
// size pays a page fault per page again. After this call the process keeps what it frees instead,
// up to a bound: a server's maps and a game's scenes come and go at much the same size. A
// process-wide choice, made once by a program's start-up. Returns whether the heap took it (not
// on a C library without these settings, nor under the address sanitizer's own heap).
bool KeepFreedHeap();

}  // namespace Engine
