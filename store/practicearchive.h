#pragma once

#include <QString>

#include <functional>

// What the whole-practice archive holds and how its entries are named; shared by the writer and
// the reader. The archive is a zip of the data root: "data.db" (a consistent copy), the "data"
// folder, every client folder, the practice logo, and the manifest below.
namespace PracticeArchive {

// Reports bytes done out of the total; returning false cancels the run.
using Progress = std::function<bool(qint64 done, qint64 total)>;

// The manifest: which program wrote the archive, in which format, when, and for how many clients.
inline const char *manifestName() { return "oculora-practice.json"; }
inline const char *programName() { return "Oculora Iridology Suit"; }
constexpr int formatVersion = 1;

// Client folders as the file store names them: "[" + at least six digits + "]".
bool isClientFolderName(const QString &name);

// Files that are compressed already (photographs, PDF) are stored as they are: deflating them
// again costs time and saves nothing.
bool isStoredAsIs(const QString &fileName);

// The entry name `name` as a clean path below the target folder ("a/b/c"), or an empty text when
// it is not safe to unpack: absolute, with a drive letter or backslash, or climbing out with "..".
// `reason` then tells which.
QString safeRelativePath(const QString &name, QString *reason = nullptr);

} // namespace PracticeArchive
