#pragma once

namespace Engine {

// A world is made of many small blocks and a few large lists; the heap's default hands freed
// memory back to the system (and maps each large list afresh), so the next world of the same
// size pays a page fault per page again. After this call the process keeps what it frees instead,
// up to a bound: a server's maps and a game's scenes come and go at much the same size. A
// process-wide choice, made once by a program's start-up. Returns whether the heap took it (not
// on a C library without these settings, nor under the address sanitizer's own heap).
bool KeepFreedHeap();

// A server's choice, after KeepFreedHeap: the heap grows by a room of 1 GiB at once, marked for
// the system's 2 MiB pages, so a map of tens of thousands of entities lies on a few hundred pages
// whose addresses the processor's translation caches hold, instead of on hundreds of thousands of
// 4 KiB ones. The price: the process keeps up to that room of heap it freed, and its first map
// takes its memory in 2 MiB steps. Not for the game's client, whose memory is the player's. Made
// once by a server program's start-up (the map server and the benchmarks of its tick). Returns
// whether the heap and the system took it.
bool UseLargePageHeap();

}  // namespace Engine
