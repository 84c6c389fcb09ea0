#pragma once
// The platform half of a complete-or-nothing file replace.

#include <string>

// Pushes what was written to the closed file at `path` down to the disk.
bool FlushFileToDisk(const std::string& path);
// Moves `from` over `to` in one step, replacing `to` if it exists, and waits until the move
// itself is on the disk.
bool MoveFileOver(const std::string& from, const std::string& to);
// Moves the file or folder `from` to `to` in one step, never over anything already at `to`,
// and waits until the move is on the disk: how a folder written under a temporary name
// takes its final one.
bool MoveWithoutReplacing(const std::string& from, const std::string& to);
