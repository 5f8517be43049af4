// Time and allocations of the blocked chrome URL head check, the first step
// of every navigation's throttle list.
#include "login_browser/navigation/tovanu_blocked_chrome_url_throttle.hpp"
#include "login_browser/navigation/tovanu_chrome_url_allow_list.hpp"
#include "platform/chromium/browser/chrome_content_browser_client.hpp"
#include "platform/chromium/content/navigation_request.hpp"
#include "platform/chromium/content/navigation_throttle_registry_impl.hpp"
#include "platform/chromium/content/web_contents_impl.hpp"
#include "platform/chromium/url/gurl.hpp"

#include "bench/login_browser/allocation_counter.hpp"

#include <benchmark/benchmark.h>

#include <cstddef>

namespace {

void ReportAllocations(benchmark::State& state, std::size_t allocations) {
  state.counters["allocs_per_check"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

// The head check as the builder runs it: on the navigation's own registry,
// made fresh for each check as the platform does per navigation. A blocked
// navigation's throttle is created, added and destroyed with the registry.
void HeadCheck(benchmark::State& state, const char* url) {
  ChromeContentBrowserClient client;
  content::WebContentsImpl contents(client);
  content::NavigationRequest navigation(contents, contents.primary_main_frame(), GURL(url));

  const std::size_t before = bench::AllocationCount();
  for (auto _ : state) {
    content::NavigationThrottleRegistryImpl registry(navigation);
    TovanuBlockedChromeURLThrottle::MaybeCreateAndAdd(registry);
    benchmark::DoNotOptimize(registry.throttles().data());
  }
  ReportAllocations(state, bench::AllocationCount() - before);
}

// The comparison alone: scheme and host read in place from the URL.
void BlockedURLTest(benchmark::State& state, const char* url) {
  const GURL gurl(url);
  const std::size_t before = bench::AllocationCount();
  for (auto _ : state) {
    benchmark::DoNotOptimize(&gurl);
    benchmark::DoNotOptimize(IsTovanuBlockedChromeURL(gurl));
  }
  ReportAllocations(state, bench::AllocationCount() - before);
}

}  // namespace

BENCHMARK_CAPTURE(HeadCheck, allowed, "chrome://new-tab-page-third-party/");
BENCHMARK_CAPTURE(HeadCheck, blocked, "chrome://settings/");
BENCHMARK_CAPTURE(HeadCheck, non_chrome, "https://mail.example.com/mail/u/0/");
BENCHMARK_CAPTURE(BlockedURLTest, allowed, "chrome://new-tab-page-third-party/");
BENCHMARK_CAPTURE(BlockedURLTest, blocked, "chrome://settings/");
BENCHMARK_CAPTURE(BlockedURLTest, non_chrome, "https://mail.example.com/mail/u/0/");

BENCHMARK_MAIN();
