/*
 * Table tests for path functions: bringing a path into its plain form, dropping its last
 * component, appending one, and handing a path to C interfaces. The tests create no files, so the
 * expected values follow from the text of the paths. Each table row holds the input and the
 * result, and a parameterised test compares them.
 */
#include "platform/foundation/path_string.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace foundation {
namespace {

struct PathCase {
  std::string path;
  std::string expected;
};

// The quotes make empty paths and stray spaces visible in a failure message.
void PrintTo(const PathCase& c, std::ostream* out) { *out << '"' << c.path << "\" -> \"" << c.expected << '"'; }

class Standardizing : public ::testing::TestWithParam<PathCase> {};

TEST_P(Standardizing, GivesThePlainForm) { EXPECT_EQ(stringByStandardizingPath(GetParam().path), GetParam().expected); }

// Each ".." in an absolute path removes the component before it: in /a/b/c/../../d they take away
// c and then b, which leaves /a/d. At the root there is nothing to remove, so /../../a becomes /a.
// A leading ".." in a relative path has to stay, and the empty path stays empty while "./" becomes
// ".".
INSTANTIATE_TEST_SUITE_P(
    Table, Standardizing,
    ::testing::Values(PathCase{"/Applications/Tovanu", "/Applications/Tovanu"},
                      PathCase{"/Applications/./Tovanu", "/Applications/Tovanu"},
                      PathCase{"/./././Applications/.", "/Applications"},
                      PathCase{"/Applications/Old/../Tovanu", "/Applications/Tovanu"},
                      PathCase{"/a/b/c/../../d", "/a/d"}, PathCase{"/a/b/..", "/a"}, PathCase{"/..", "/"},
                      PathCase{"/../../a", "/a"}, PathCase{"/Applications//Tovanu", "/Applications/Tovanu"},
                      PathCase{"//Applications///Tovanu//", "/Applications/Tovanu"},
                      PathCase{"/Applications/Tovanu/", "/Applications/Tovanu"}, PathCase{"/a/./../b/.//c/", "/b/c"},
                      PathCase{"/a/..b/.c/...", "/a/..b/.c/..."},  // dotted names are plain names
                      PathCase{"/", "/"}, PathCase{"//", "/"}, PathCase{"/.", "/"}, PathCase{"", ""},
                      PathCase{"a/./b//c/", "a/b/c"},
                      PathCase{"../a/../b", "../a/../b"},  // relative: ".." depends on the current folder
                      PathCase{"./", "."}, PathCase{"/Caf\xC3\xA9 Apps/ /x", "/Caf\xC3\xA9 Apps/ /x"}));

class DeletingLastComponent : public ::testing::TestWithParam<PathCase> {};

// Unlike standardizing, this changes only the end of the path: /a/./b.app gives /a/. with the dot
// kept. Extra slashes next to the last component go with it, a bare name leaves the empty string,
// and the root stays the root.
TEST_P(DeletingLastComponent, GivesTheFolder) {
  EXPECT_EQ(stringByDeletingLastPathComponent(GetParam().path), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, DeletingLastComponent,
                         ::testing::Values(PathCase{"/Applications/Tovanu Login Launcher.app", "/Applications"},
                                           PathCase{"/Applications/Tovanu Login Launcher.app/", "/Applications"},
                                           PathCase{"/Applications//Tovanu Login Launcher.app", "/Applications"},
                                           PathCase{"/a/./b.app", "/a/."}, PathCase{"/a/../b.app", "/a/.."},
                                           PathCase{"/b.app", "/"}, PathCase{"/", "/"}, PathCase{"//", "/"},
                                           PathCase{"b.app", ""}, PathCase{"a/b.app", "a"}, PathCase{"", ""}));

struct AppendCase {
  std::string path;
  std::string component;
  std::string expected;
};

void PrintTo(const AppendCase& c, std::ostream* out) {
  *out << '"' << c.path << "\" + \"" << c.component << "\" -> \"" << c.expected << '"';
}

class AppendingComponent : public ::testing::TestWithParam<AppendCase> {};

TEST_P(AppendingComponent, JoinsWithOneSeparator) {
  EXPECT_EQ(stringByAppendingPathComponent(GetParam().path, GetParam().component), GetParam().expected);
}

// Slashes where the two parts meet become one, so "/tmp//" and "/a" give "/tmp/a". An empty part
// adds no separator: "" and "a" stay relative, and "/tmp" and "" get no trailing slash.
INSTANTIATE_TEST_SUITE_P(Table, AppendingComponent,
                         ::testing::Values(AppendCase{"/tmp", "a.app/b", "/tmp/a.app/b"},
                                           AppendCase{"/tmp/", "a.app/b", "/tmp/a.app/b"},
                                           AppendCase{"/tmp//", "/a", "/tmp/a"}, AppendCase{"/", "a", "/a"},
                                           AppendCase{"", "a", "a"}, AppendCase{"tmp", "a", "tmp/a"},
                                           AppendCase{"/tmp", "", "/tmp"}));

TEST(FileSystemRepresentation, IsThePathsOwnBytes) {
  // The byte FF occurs in no UTF-8 text, so this also shows that the path is neither checked nor
  // converted. The string is a named variable and so outlives the use of the returned pointer.
  const std::string path = "/tmp/caf\xC3\xA9 \xFF/Tovanu Login";
  const char* representation = fileSystemRepresentation(path);
  ASSERT_NE(representation, nullptr);
  EXPECT_EQ(std::string(representation), path);
}

TEST(FileSystemRepresentation, IsNullForAPathWithANulByte) {
  // The length of 8 keeps the NUL and the b: six bytes of "/tmp/a" and two more. As a C string
  // this would silently name /tmp/a, a different file, hence the null.
  EXPECT_EQ(fileSystemRepresentation(std::string("/tmp/a\0b", 8)), nullptr);
}

}  // namespace
}  // namespace foundation
