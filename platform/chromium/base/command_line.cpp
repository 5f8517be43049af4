/*
 * Splits an argument vector into program, switches and plain arguments in one left-to-right pass,
 * and keeps one parsed result for the process in a function-local static. Init assigns over that
 * object, so a reference from ForCurrentProcess stays valid and shows the new contents afterwards.
 */
#include "platform/chromium/base/command_line.hpp"

namespace base {
namespace {

CommandLine& CurrentProcessCommandLine() {
  static CommandLine command_line{CommandLine::StringVector{}};
  return command_line;
}

// The length of the switch prefix of `arg` ("--" or "-"), or 0 when `arg`
// is no switch.
std::size_t SwitchPrefixLength(std::string_view arg) {
  // The size tests leave a lone "-" as an argument.
  if (arg.size() > 2 && arg.substr(0, 2) == "--") return 2;
  if (arg.size() > 1 && arg[0] == '-' && arg[1] != '-') return 1;
  return 0;
}

}  // namespace

CommandLine::CommandLine(const StringVector& argv) {
  if (argv.empty()) return;
  program_ = argv.front();
  bool parsing_switches = true;
  for (std::size_t i = 1; i < argv.size(); ++i) {
    const std::string_view arg = argv[i];
    if (parsing_switches && arg == "--") {
      parsing_switches = false;
      continue;
    }
    const std::size_t prefix = parsing_switches ? SwitchPrefixLength(arg) : 0;
    if (prefix == 0) {
      args_.emplace_back(arg);
      continue;
    }
    const std::string_view body = arg.substr(prefix);
    // Only the first '=' splits: "--a=b=c" gives the name "a" and the value "b=c". Without one,
    // `equals` is npos and substr(0, npos) takes the whole body as the name.
    const std::size_t equals = body.find('=');
    std::string name(body.substr(0, equals));
    std::string value(equals == std::string_view::npos ? std::string_view() : body.substr(equals + 1));
    switches_.insert_or_assign(std::move(name), std::move(value));
  }
}

void CommandLine::Init(const StringVector& argv) { CurrentProcessCommandLine() = CommandLine(argv); }

const CommandLine& CommandLine::ForCurrentProcess() { return CurrentProcessCommandLine(); }

bool CommandLine::HasSwitch(std::string_view name) const { return switches_.find(name) != switches_.end(); }

std::string CommandLine::GetSwitchValueASCII(std::string_view name) const {
  const auto it = switches_.find(name);
  return it == switches_.end() ? std::string() : it->second;
}

}  // namespace base
