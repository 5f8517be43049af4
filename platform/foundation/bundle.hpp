#pragma once

#include <optional>
#include <string>

namespace foundation {

// An application bundle: a folder with the program and its resources.
class Bundle {
 public:
  // The bundle of the running executable; empty when the executable's own
  // path cannot be found.
  static std::optional<Bundle> mainBundle();

  // The bundle that holds the executable at `executablePath` (absolute): the
  // nearest enclosing folder whose name ends in ".app", else the folder the
  // executable stands in.
  static Bundle forExecutable(const std::string& executablePath);

  const std::string& bundlePath() const { return path_; }

  // The bundle as a file URL ("file:///…/Name.app/"); empty for a bundle
  // without a path.
  std::optional<std::string> bundleURL() const;

  // The path of the resource `name`.`type`, or empty when there is none.
  // An ".app" bundle keeps its resources in Contents/Resources; any other
  // bundle in its own folder.
  std::optional<std::string> pathForResource(const std::string& name, const std::string& type) const;

 private:
  explicit Bundle(std::string path) : path_(std::move(path)) {}
  std::string path_;
};

}  // namespace foundation
