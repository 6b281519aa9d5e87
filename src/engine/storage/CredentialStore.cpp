/*
 * Keeps each secret in a file of its own, adding entry-name checks and private permissions to what
 * FileStorage provides. Reading, writing and removing first turn the entry name into a full path
 * through one shared helper, and a refused name ends the call before the disk is touched.
 */
#include "engine/storage/CredentialStore.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

#include "engine/storage/FileStorage.h"
#include "engine/storage/detail/Leftovers.h"
#include "engine/storage/LocalRecord.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

Result<fs::path> entryPath(std::string_view entry) {
    // Entry names follow the rule of record names: one plain file name.
    if (!LocalRecord::validName(entry)) return Error{"refused credential entry name"};
    return FileStorage::resolve(Root::Storage, CredentialStore::relativePath(entry));
}

}  // namespace

std::string CredentialStore::relativePath(std::string_view entry) {
    return std::string(FOLDER) + "/" + std::string(entry);
}

Result<std::optional<std::string>> CredentialStore::read(std::string_view entry) {
    auto path = entryPath(entry);
    if (!path) return Error{path.error()};
    // Swept ahead of the existence test, because a missing entry returns early and would not reach
    // the sweep inside readText.
    detail::removeCopiesOf(*path);  // a secret's copy an interrupted write left
    std::error_code ec;
    // A failed test sets ec and falls through to the read, so an entry that cannot be examined is
    // not mistaken for a missing one.
    if (!fs::exists(*path, ec) && !ec) return std::optional<std::string>{};
    auto text = FileStorage::readText(Root::Storage, relativePath(entry));
    if (!text) return Error{"cannot read the credential entry " + std::string(entry)};
    return std::optional<std::string>{std::move(*text)};
}

Status CredentialStore::write(std::string_view entry, std::string_view secret) {
    auto path = entryPath(entry);
    if (!path) return Error{path.error()};
    std::error_code ec;
    fs::create_directories(path->parent_path(), ec);
    if (ec) return Error{"cannot create the credential folder: " + ec.message()};
    ::chmod(path->parent_path().c_str(), 0700);
    // Passing FILE_MODE each time keeps wider permissions of an older file from being carried
    // over.
    auto written = FileStorage::writeAtomic(*path, secret.data(), secret.size(), FILE_MODE);
    if (!written) return Error{"cannot write the credential entry " + std::string(entry)};
    return Done{};
}

Status CredentialStore::remove(std::string_view entry) {
    auto path = entryPath(entry);
    if (!path) return Error{path.error()};
    std::error_code ec;
    fs::remove(*path, ec);
    if (ec) return Error{"cannot remove the credential entry " + std::string(entry) + ": " + ec.message()};
    return Done{};
}

}  // namespace engine
