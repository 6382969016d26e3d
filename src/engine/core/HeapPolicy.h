#pragma once

namespace Engine {

// A world is made of many small blocks and a few large lists; the heap's default hands freed
// memory back to the system (and maps each large list afresh), so the next world of the same
// size pays a page fault per page again. After this call the process keeps what it frees instead,
// up to a bound (the 2 GiB the heap takes its room in at once): a server's maps and a game's scenes
// come and go at much the same size. That room is marked for the system's 2 MiB pages, so a world
// of a million objects costs fewer address translations. A process-wide choice, made once by a
// program's start-up.
void KeepFreedHeap();

}  // namespace Engine
