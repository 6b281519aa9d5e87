#pragma once
// The copies an interrupted atomic write leaves beside its file
// ("<name>.tmp<digits>"; FileStorage::writeAtomic).
#include <filesystem>

namespace engine::detail {

// Removes the copies of that file left beside it: regular files of this user,
// never through a link, once per file and run. The storage's reads and writes
// do it first, so only copies of files the program itself reads or writes
// ever go (never a user's file of that shape where the storage setting names
// a folder of theirs).
void removeCopiesOf(const std::filesystem::path& file);

}  // namespace engine::detail
