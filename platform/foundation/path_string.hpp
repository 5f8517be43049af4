#pragma once

#include <string>

namespace foundation {

// Path strings: a path is a string of components separated by "/"; a path
// that starts with "/" is absolute. These functions only look at the text,
// never at the file system.

// `path` without its last component and without the separators before it:
// "/tmp/a.app" gives "/tmp", "/tmp/a.app/" gives "/tmp", "/a.app" and "/"
// give "/", a single relative component gives "".
std::string stringByDeletingLastPathComponent(const std::string& path);

// `path` in its plain form: doubled separators folded into one, "."
// components removed, a trailing separator dropped, and in an absolute path
// each ".." taken back together with the component before it (at the root it
// stays at the root). A relative path keeps its ".." components, since what
// they stand for depends on the current folder.
std::string stringByStandardizingPath(const std::string& path);

// `component` appended to `path` with exactly one separator between them;
// "" + "a" gives "a", "/" + "a" gives "/a", "/tmp/" + "a" gives "/tmp/a".
std::string stringByAppendingPathComponent(const std::string& path, const std::string& component);

// The C string that names `path` to the file system: the path's own bytes,
// valid as long as `path` is. Null when the path cannot be named that way
// (it holds a NUL byte).
const char* fileSystemRepresentation(const std::string& path);

}  // namespace foundation
