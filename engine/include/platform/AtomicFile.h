#pragma once
// Replacing a file so that a crash at any moment leaves the old content or
// the new one, never a torn mix: write "<file>.tmp" in the same folder,
// fsync it, rename it over the file, fsync the folder.
#include <filesystem>
#include <functional>
#include <string_view>

namespace platform {

/// The points of the sequence at which a test may stop it, as a crash would.
enum class AtomicWriteStep { TempWritten, TempSynced, BeforeRename, Renamed };
/// Returns false to stop the write at that step, leaving the files as they are.
using AtomicWriteHook = std::function<bool(AtomicWriteStep)>;

/// Replaces `file` with `text`. The folder must exist. False (with a trace
/// naming the file and the reason) on failure, or when the hook stopped it.
bool writeFileAtomically(const std::filesystem::path& file, std::string_view text,
                         const AtomicWriteHook& hook = {});

}  // namespace platform
