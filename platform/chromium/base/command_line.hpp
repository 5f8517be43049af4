#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace base {

// A program's command line: the program, its switches ("--name" or
// "--name=value", also with a single "-") and its other arguments. A bare
// "--" ends the switches; everything after it is an argument. When a switch
// comes twice, the last value counts.
class CommandLine {
 public:
  using StringVector = std::vector<std::string>;

  // `argv` holds the program first.
  explicit CommandLine(const StringVector& argv);

  // The command line of the running process: empty until Init is called.
  // Init replaces it, so a test can start a fresh process state.
  static void Init(const StringVector& argv);
  static const CommandLine& ForCurrentProcess();

  const std::string& GetProgram() const { return program_; }
  bool HasSwitch(std::string_view name) const;
  // The switch's value; empty when the switch is absent or has none.
  std::string GetSwitchValueASCII(std::string_view name) const;
  const StringVector& GetArgs() const { return args_; }

 private:
  std::string program_;
  std::map<std::string, std::string, std::less<>> switches_;
  StringVector args_;
};

}  // namespace base
