// Commands per second through the FIFO line framing and JSON parsing, on one
// core, fed in reads of the size the daemon uses.
#include "notifications_helper/command_line_framer.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using notifications_helper::CommandLineFramer;

std::string stream(const std::string& line, std::size_t count) {
  std::string out;
  out.reserve(line.size() * count);
  for (std::size_t i = 0; i < count; ++i) out += line;
  return out;
}

// Builds the input once, outside the timed loop, so only framing and parsing are measured.
void frameStream(benchmark::State& state, const std::string& line) {
  constexpr std::size_t kLines = 10'000;
  const std::string bytes = stream(line, kLines);
  for (auto _ : state) {
    // A new framer for each pass keeps a partial line or other state from carrying over into the
    // next.
    CommandLineFramer framer;
    std::size_t accepted = 0;
    // The pieces ignore line ends, so commands get split across feeds: with the 31-byte short
    // command, 132 lines fill 4092 bytes and the first piece ends three bytes into the next line.
    // substr shortens the last piece to what is left.
    for (std::size_t at = 0; at < bytes.size(); at += 4095) {
      framer.feed(std::string_view(bytes).substr(at, 4095), [&](foundation::JSONValue&& command) {
        benchmark::DoNotOptimize(command);
        ++accepted;
      });
    }
    // A dropped or doubled command would make the rate meaningless, so the run is reported as an
    // error instead.
    if (accepted != kLines) state.SkipWithError("lost a command");
  }
  // An item is one command, 10,000 in each pass, which makes the reported item rate commands per
  // second.
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kLines));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void BM_ShortCommand(benchmark::State& state) { frameStream(state, "{\"command\":\"CHECK_PERMISSION\"}\n"); }

void BM_ShowNotification(benchmark::State& state) {
  frameStream(state,
              "{\"command\":\"SHOW_NOTIFICATION\",\"id\":\"msg-18c2f0a1\",\"title\":\"Ana Souza\","
              "\"subtitle\":\"Quarterly numbers\",\"body\":\"Here are the figures we talked about\","
              "\"accountId\":\"ana@example.com\",\"messageId\":\"18c2f0a1b2c3d4e5\"}\n");
}

BENCHMARK(BM_ShortCommand);
BENCHMARK(BM_ShowNotification);

}  // namespace

BENCHMARK_MAIN();
